// What the four tree controls share: the nesting layout bracket and its relay, teardown while a
// name editor is open, the translation context of their messages, and the misuse diagnostics.
#include "FakeDeviceManager.h"
#include "GolfGroupTreeCtrl.h"
#include "GroupTreeCtrl.h"
#include "KivMessageNotify.h"
#include "KivSearchEdit.h"
#include "RegionTreeCtrl.h"
#include "TreeModels.h"
#include "TreeNotation.h"
#include "TreeRoles.h"
#include "VideoIntercomTreeCtrl.h"
#include "trees/DeferredLayout.h"
#include "trees/GroupTreeView.h"
#include "trees/TreeItemDelegate.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QScrollBar>
#include <QStringListModel>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using namespace OrvexComponent;
using namespace OrvexModel;

namespace {

// Drives four tree controls (group, golf, region and intercom) on small in-memory models with a
// fake device manager, and reads the result back from the view. The fixtures fill a model, hand it
// to a control and translate node names into items and into indexes of the view's proxy. The
// layout tests open a bracket on the view, change rows inside it, count the layouts that cost, and
// then force a full layout, which must change nothing. Other tests click, press keys or emit
// signals as a user or host would and check the recorded manager calls, notifications or log
// lines. The fixtures declare model and manager ahead of the control, so that the control is
// destroyed first.
enum class Tree { Group, Golf, Region, Intercom };
// Who holds the control: nobody (it is its own window), a plain window, or a dialog.
enum class Holder { None, Window, Dialog };

// One control of any kind on a small site, reached through the pieces every control has.
struct Site
{
    // Members are destroyed in reverse order: `owner` takes the control down while `model` and
    // `dm` are still alive. Moving `owner` above them would leave the control pointing at
    // destroyed objects during its own teardown.
    FakeDeviceManager dm;
    std::unique_ptr<TreeModelBase> model;
    // A QPointer, because the control belongs to `owner` or to its parent widget, and some tests
    // delete it early; it then reads as null instead of dangling.
    QPointer<QWidget> ctrl;
    std::unique_ptr<QWidget> owner; // the control itself, or the window holding it
    TreeNotation::Letters letters;

    // Shorthand for the constructor below: true means a plain window around the control. Holder is
    // a scoped enum and does not convert to bool, so the two overloads cannot be mixed up.
    Site(Tree tree, bool asChild = false)
        : Site(tree, asChild ? Holder::Window : Holder::None)
    {
    }
    // Builds from the inside out: model and rows first, then the holder, then the control as the
    // holder's child. The control therefore receives a model that is already filled.
    Site(Tree tree, Holder holder)
    {
        QString text;
        switch (tree) {
        case Tree::Group:
        case Tree::Golf:
            // The casts to unique_ptr<TreeModelBase> give both branches of the conditional one
            // type; pointers to the two model classes alone have no common type to convert to.
            model = tree == Tree::Group ? std::unique_ptr<TreeModelBase>(new GroupTreeModel)
                                        : std::unique_ptr<TreeModelBase>(new GolfGroupTreeModel);
            letters = TreeNotation::GroupLetters();
            text = QStringLiteral("[G1 [D2 [C3] E4 G5]]");
            break;
        case Tree::Region:
            model = std::make_unique<RegionTreeModel>();
            letters = TreeNotation::RegionLetters();
            text = QStringLiteral("[R1 [C2 E3 R4]]");
            break;
        case Tree::Intercom:
            model = std::make_unique<VideoIntercomTreeModel>();
            letters = TreeNotation::IntercomLetters();
            text = QStringLiteral("[A1 [D2 D3]]");
            break;
        }
        TreeNotation::Build(*model, text, letters);
        // Marks the channels as video before the control sees the model, because the group tree's
        // white list hides other channels. For Group and Golf that is C3, for Region C2; the
        // intercom site has no such node and the loop does nothing.
        for (QStandardItem* c : model->findItems(QStringLiteral("C"), Qt::MatchStartsWith | Qt::MatchRecursive))
            c->setData(int(ChannelTypeVideo), ChannelTypeRole);
        if (holder == Holder::Window)
            owner = std::make_unique<QWidget>();
        else if (holder == Holder::Dialog)
            owner = std::make_unique<QDialog>();
        // Null when there is no holder, which makes the control a top-level window of its own.
        QWidget* parent = owner.get();
        switch (tree) {
        case Tree::Group: ctrl = Init(new GroupTreeCtrl(parent)); break;
        case Tree::Golf: ctrl = Init(new GolfGroupTreeCtrl(parent)); break;
        case Tree::Region: ctrl = Init(new RegionTreeCtrl(parent)); break;
        case Tree::Intercom: ctrl = Init(new VideoIntercomTreeCtrl(parent)); break;
        }
        // Without a holder nothing owns the control yet, so `owner` takes it. With a holder the
        // parent widget deletes it, and putting it into `owner` as well would delete it twice.
        if (!owner)
            owner.reset(ctrl);
        owner->resize(300, 400);
    }
    // A template so that SetDeviceManager and SetModel are called on the concrete control class,
    // and the pointer comes back with that class.
    template <class Ctrl>
    Ctrl* Init(Ctrl* c)
    {
        c->SetDeviceManager(&dm);
        c->SetModel(model.get());
        return c;
    }
    // Finds the view by its object name in the form, so renaming it there makes this return null
    // and breaks every test that goes through it.
    TreeViewBase* view() const { return ctrl->findChild<TreeViewBase*>(QStringLiteral("tvDevTree")); }
    TreeItemDelegate* delegate() const { return qobject_cast<TreeItemDelegate*>(view()->itemDelegate()); }
    // Where a click on the row's check box lands, in the viewport, as the delegate lays the row out.
    QPoint CheckBoxCenter(const QModelIndex& row) const
    {
        QStyleOptionViewItem option;
        option.initFrom(view()->viewport());
        option.widget = view();
        option.rect = view()->visualRect(row);
        return delegate()->LayoutRow(option, row).geometry.rcCheckBox.center();
    }
    QStandardItem* item(const QString& name) const { return TreeNotation::Find(*model, name); }
    // The view shows a proxy, not the model itself, so the source index has to be mapped before
    // the view or control can use it. A row that the filter hides gives an invalid index, which
    // several tests use as the sign that it is hidden.
    QModelIndex index(const QString& name) const
    {
        auto* proxy = qobject_cast<QAbstractProxyModel*>(view()->model());
        return proxy->mapFromSource(model->indexFromItem(item(name)));
    }
    // Calls a member every control has, whatever its class.
    template <class Call>
    void Apply(Call call) const
    {
        if (auto* c = qobject_cast<GroupTreeCtrl*>(ctrl))
            call(c);
        else if (auto* c = qobject_cast<GolfGroupTreeCtrl*>(ctrl))
            call(c);
        else if (auto* c = qobject_cast<RegionTreeCtrl*>(ctrl))
            call(c);
        else if (auto* c = qobject_cast<VideoIntercomTreeCtrl*>(ctrl))
            call(c);
    }
    // Keeps the recorded calls that would change something in the device manager, judged by their
    // prefix, so that lookups the control makes on the way do not upset an exact comparison.
    QStringList writes() const
    {
        QStringList result;
        for (const QString& call : dm.calls) {
            if (call.startsWith(QLatin1String("Rename")) || call.startsWith(QLatin1String("Modify")) || call.startsWith(QLatin1String("Move")))
                result << call;
        }
        return result;
    }
};

// A group control on a small site for searches: two groups below the root, three devices, five
// channels. `open()` names the nodes the view has open, in tree order.
struct SearchSite
{
    // The control comes last and so is destroyed first, while the model and the manager it points
    // to still exist.
    GroupTreeModel model;
    FakeDeviceManager dm;
    GroupTreeCtrl ctrl;
    TreeViewBase* view = nullptr;

    explicit SearchSite(bool bListGroups)
    {
        TreeNotation::Build(model, QStringLiteral("[G1 [G2 [D3 [C4 C5] D6 [C7]] G8 [D9 [C10]]]]"));
        for (QStandardItem* c : model.findItems(QStringLiteral("C"), Qt::MatchStartsWith | Qt::MatchRecursive))
            c->setData(int(ChannelTypeVideo), ChannelTypeRole);
        // Searching first closes the groups that the device manager lists. With an empty list that
        // step has nothing to close, so tests choose here whether it takes part.
        if (bListGroups) {
            for (const char* group : {"G1", "G2", "G8"})
                dm.groupIds.push_back(item(QLatin1String(group))->data(NodeIdRole).toLongLong());
        }
        ctrl.SetDeviceManager(&dm);
        ctrl.SetModel(&model);
        ctrl.show();
        view = ctrl.findChild<TreeViewBase*>();
    }
    QStandardItem* item(const QString& name) const { return TreeNotation::Find(model, name); }
    QModelIndex index(const QString& name) const
    {
        return qobject_cast<QAbstractProxyModel*>(view->model())->mapFromSource(model.indexFromItem(item(name)));
    }
    // A filtered-out node has an invalid index and is left out even if it was open before.
    // Ancestors are not looked at: a node open below a closed parent is still named. The fixed
    // list is in depth-first order, which is what the expected lists must follow.
    QStringList open() const
    {
        QStringList names;
        for (const char* name : {"G1", "G2", "D3", "D6", "G8", "D9"}) {
            const QModelIndex i = index(QLatin1String(name));
            if (i.isValid() && view->isExpanded(i))
                names << QLatin1String(name);
        }
        return names;
    }
    // Takes the text by value because the slot wants a QString&: the copy gives it a variable to
    // bind to, whatever the caller passed. The type in Q_ARG has to spell the slot's parameter
    // exactly, or the call by name finds nothing.
    void search(QString text) { QMetaObject::invokeMethod(&ctrl, "OnSearch", Q_ARG(QString&, text)); }
};

// Counts the item layouts since a mark.
class CountingView : public GroupTreeView
{
public:
    // Layouts since the last mark: the rows laid out afresh, not a scheduled layout dropped.
    int layouts() const { return RowLayouts() - m_iMark; }
    // The view's counter runs on for its whole life, so a test marks it after the setup, and
    // layouts made while showing, expanding and scrolling are not counted.
    void mark() { m_iMark = RowLayouts(); }

private:
    int m_iMark = 0;
};

// What a widget painted since it was watched.
struct PaintWatch : QObject
{
    QRegion painted;
    // Adds up the regions of all paint events, since one change may be painted in several pieces.
    // Returning false lets the event go on to the widget, which still has to paint itself.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Records which context every text was asked for in, and marks the texts it translates.
class RecordingTranslator : public QTranslator
{
public:
    // Mutable because Qt's translate() is const, yet the record has to grow inside it.
    mutable QStringList asked;
    // Nothing was loaded from a file, so the base class would call itself empty, and Qt looks at
    // this when a translator is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        const QString ctx = QString::fromLatin1(context);
        // Texts from other contexts, Qt's own among them, get a null string, which tells Qt to
        // carry on as if this translator had no entry. They stay out of the record too, so a test
        // can compare the whole list.
        if (!ctx.startsWith(QLatin1String("OrvexComponent::")))
            return QString();
        asked << ctx + QStringLiteral(": ") + QString::fromUtf8(sourceText);
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
};

// Everything said in the library's own category while it lives.
struct CategoryLog
{
    // Static because a Qt message handler is a plain function with no object to write to. All logs
    // share the one list, so tests empty it whenever they want to count afresh.
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }
    // Replaces the previous handler completely: messages of other categories are dropped here, not
    // passed on. The category may be null in the context, hence the check before the comparison.
    static void handler(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        if (context.category && qstrcmp(context.category, "orvex.component") == 0)
            lines() << text;
    }
    QtMessageHandler previous;
    // Installs the handler first and keeps the one it replaces, then empties the shared list of
    // what an earlier log left there.
    CategoryLog()
        : previous(qInstallMessageHandler(handler))
    {
        lines().clear();
    }
    // Puts back both global settings a test changes, the handler and the filter rules, even when a
    // failed check returns early. Otherwise the category would stay switched on for the tests
    // after it.
    ~CategoryLog()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }
};

QStringList notifications()
{
    return KivGUI::KivSingleton<KivGUI::KivMessageNotify>::Instance()->Notifications();
}

} // namespace

// Needed for addColumn and QFETCH to carry the enums through QVariant. The macro specialises a Qt
// template and so must stand outside any namespace, and before the first use.
Q_DECLARE_METATYPE(Tree)
Q_DECLARE_METATYPE(Holder)

class TestTreeControl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this before every test function and every data row. The notifications live in a
    // singleton, so without it a message from one row would turn up in the next row's comparison.
    void init() { KivGUI::KivSingleton<KivGUI::KivMessageNotify>::Instance()->ClearNotifications(); }

    void bracketsNestAndOnlyTheOutermostEndLaysOut();
    // QtTest pairs functions by name: `x_data()` fills the table and `x()` runs once per row. Both
    // have to be private slots, and renaming one without the other leaves the test without its
    // rows.
    void bracketLaysOutOnlyWhenTheRowsNeedIt_data();
    void bracketLaysOutOnlyWhenTheRowsNeedIt();
    void deferredBracketKeepsTheRowsWhenNothingMoved_data();
    void deferredBracketKeepsTheRowsWhenNothingMoved();
    void bracketedEditsLeaveTheViewAsAFullLayoutWould();
    void clearingASearchKeepsWhatWasExpanded();
    void searchOpensWhatItsSequenceOpens_data();
    void searchOpensWhatItsSequenceOpens();
    void searchAndClearKeepWhatTheOperatorHadOnAnyTree_data();
    void searchAndClearKeepWhatTheOperatorHadOnAnyTree();
    void viewKnowsWhichNodesItOpened();
    void bracketOutlivingItsViewIsHarmless();
    void strayEndLaysOutButNeverInsideAnOpenBracket();
    void hostBracketAroundAClickAndItsPropagationLaysOutAtItsEnd_data();
    void hostBracketAroundAClickAndItsPropagationLaysOutAtItsEnd();
    void hostAnsweringAClickPropagatesInsideTheClicksBracket();
    void clickWritesInsideTheViewsBracketAndSignalsByEitherForm_data();
    void clickWritesInsideTheViewsBracketAndSignalsByEitherForm();
    void derivedGroupTreeChoosesWhatOpensFirst();
    void newModelClosesTheBracketsTheOldOneLeftOpen();

    void sameModelHandedInTwiceKeepsTheControlListening_data();
    void sameModelHandedInTwiceKeepsTheControlListening();
    void destroyingAControlWhileItsNameEditorIsOpenCommitsNothing_data();
    void destroyingAControlWhileItsNameEditorIsOpenCommitsNothing();
    void hidingTheWindowWhileTheNameEditorIsOpenStillSendsTheEdit_data();
    void hidingTheWindowWhileTheNameEditorIsOpenStillSendsTheEdit();

    void keysWorkTheTreeAsTheMouseDoes_data();
    void keysWorkTheTreeAsTheMouseDoes();
    void messagesAreTranslatedInTheControlsOwnContext_data();
    void messagesAreTranslatedInTheControlsOwnContext();

    void aModelDeletedBeforeItsControlLeavesTheControlEmpty_data();
    void aModelDeletedBeforeItsControlLeavesTheControlEmpty();

    void misuseIsExplainedOnlyWhenTheCategoryIsOn_data();
    void misuseIsExplainedOnlyWhenTheCategoryIsOn();
};

// Two brackets on one view, with a row inserted while both are open. When the inner one ends the
// view must still be deferred with 0 layouts counted; after the outer one ends at most 1 is
// allowed, and the new row must have its place.
void TestTreeControl::bracketsNestAndOnlyTheOutermostEndLaysOut()
{
    GroupTreeModel model;
    TreeNotation::Build(model, QStringLiteral("[G1 [D2]]"));
    CountingView view;
    view.setModel(&model);
    view.resize(200, 200);
    view.show();
    view.expand(model.index(0, 0));
    // Showing the view and expanding G1 have cost layouts already; counting starts here so that
    // the limits below concern the brackets alone.
    view.mark();
    {
        const DeferredLayout outer(&view);
        {
            // Ends at the inner closing brace, ahead of the checks. That end must merely lower the
            // nesting, not lay anything out.
            const DeferredLayout inner(&view);
            model.item(0)->appendRow(new QStandardItem(QStringLiteral("D3")));
        }
        QVERIFY(view.IsLayoutDeferred());
        QCOMPARE(view.layouts(), 0);
    }
    QVERIFY(!view.IsLayoutDeferred());
    QVERIFY(view.layouts() <= 1);
    // The outermost end showed the new row, below the one before it.
    const QRect d2 = view.visualRect(model.index(0, 0, model.index(0, 0)));
    // visualRect is empty for a row the view does not have laid out, so both rectangles must be
    // valid before their edges are compared. QRect's bottom() is the last pixel inside, hence the
    // + 1 for rows that touch.
    const QRect d3 = view.visualRect(model.index(1, 0, model.index(0, 0)));
    QVERIFY(d2.isValid() && d3.isValid());
    QCOMPARE(d3.top(), d2.bottom() + 1);
}

void TestTreeControl::bracketLaysOutOnlyWhenTheRowsNeedIt_data()
{
    QTest::addColumn<bool>("rowDelegate"); // the trees' row delegate: rows 30 high, whatever their names
    QTest::addColumn<QString>("write");    // "name", "check" or "icon"
    QTest::addColumn<int>("written");      // rows written inside the bracket
    QTest::addColumn<bool>("inserted");    // and a row inserted under an open node
    QTest::addColumn<int>("most");         // layouts at most; what they leave is checked against a full layout
    // No name, check state or icon moves a row of the trees' delegate: the rows stay, however many.
    QTest::addRow("one rename") << true << "name" << 1 << false << 0;
    QTest::addRow("many renames") << true << "name" << 300 << false << 0;
    QTest::addRow("many checks") << true << "check" << 300 << false << 0;
    QTest::addRow("many icons") << true << "icon" << 300 << false << 0;
    QTest::addRow("renames and an inserted row") << true << "name" << 300 << true << 1;
    // Qt's stock delegate may size a row to anything: a handful of rows are updated where they
    // are, every row of the tree costs at most one layout.
    QTest::addRow("stock: one rename") << false << "name" << 1 << false << 0;
    QTest::addRow("stock: a few renames") << false << "name" << 4 << false << 0;
    QTest::addRow("stock: every row renamed") << false << "name" << 300 << false << 1;
    QTest::addRow("stock: every row checked") << false << "check" << 300 << false << 1;
    QTest::addRow("stock: an inserted row") << false << "name" << 1 << true << 1;
}

// Writes rows inside one bracket and checks three things: how many layouts that cost, that the
// written rows on the screen were repainted, and that a forced full layout afterwards changes
// neither positions, scroll ranges, column width nor picture. The limit alone would also be met by
// a view that skipped work it needed; the last comparison rules that out.
void TestTreeControl::bracketLaysOutOnlyWhenTheRowsNeedIt()
{
    QFETCH(bool, rowDelegate);
    QFETCH(QString, write);
    QFETCH(int, written);
    QFETCH(bool, inserted);
    QFETCH(int, most);
    GroupTreeModel model;
    QStandardItem* group = model.AddNode(nullptr, GroupNode, 1, QStringLiteral("G1"));
    for (int i = 0; i < 300; ++i)
        model.AddNode(group, DeviceNode, 10 + i, QStringLiteral("D%1").arg(i));
    CountingView view;
    if (rowDelegate) {
        auto* delegate = new TreeItemDelegate(&view);
        delegate->EnableCheckBox(true);
        view.setItemDelegate(delegate);
    }
    view.setModel(&model);
    view.resize(200, 200);
    view.show();
    view.expand(model.indexFromItem(group));
    // Scrolls to the middle of the 301 rows, so that there are rows above and below the viewport
    // and a wrong position or range shows up in the comparison at the end.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    // Delivers the pending paints and layouts of the setup before the watch and the mark start, or
    // they would be counted as the bracket's.
    QApplication::processEvents();
    QPixmap square(16, 16);
    square.fill(Qt::red);
    PaintWatch watch;
    view.viewport()->installEventFilter(&watch);
    view.mark();
    {
        const DeferredLayout bracket(&view);
        for (int i = 0; i < written; ++i) {
            // Spreads the written rows evenly over the 300 devices: for 4 writes the rows are 0,
            // 75, 150 and 225, for 300 every row, for 1 just row 0. Some are therefore off the
            // screen. With `written` at 0 the loop does not run, so there is no division by zero.
            QStandardItem* row = group->child(i * 300 / written);
            if (write == QLatin1String("name"))
                row->setText(QStringLiteral("Renamed row number %1").arg(i)); // wider: the column widens
            else if (write == QLatin1String("check"))
                row->setCheckState(Qt::Checked);
            else
                row->setIcon(QIcon(square));
        }
        if (inserted)
            group->appendRow(new QStandardItem(QStringLiteral("New")));
    }
    // Read before the event loop runs: the first check is about the bracket's own end, the second
    // shows that it posted no layout for later.
    const int layouts = view.layouts();
    QVERIFY2(layouts <= most, qPrintable(QString::number(layouts)));
    QApplication::processEvents();
    QCOMPARE(view.layouts(), layouts); // and nothing was left for later
    // Every written row on the screen was painted again.
    for (int i = 0; i < written; ++i) {
        // Clips the row to the viewport; a row scrolled out leaves an empty rectangle and is
        // skipped, since nothing of it can be painted. The index uses the same spreading as the
        // writes, so both loops visit the same rows.
        const QRect rect = view.visualRect(model.indexFromItem(group->child(i * 300 / written))) & view.viewport()->rect();
        if (!rect.isEmpty())
            QVERIFY2((watch.painted & rect) == QRegion(rect), qPrintable(QStringLiteral("row %1 not painted").arg(i)));
    }

    // What the bracket left is what a full layout gives: the rows, the scroll ranges, the
    // column, the picture.
    auto rows = [&] {
        QVector<QRect> rects;
        for (int r = 0; r < group->rowCount(); ++r)
            rects << view.visualRect(model.indexFromItem(group->child(r)));
        return rects;
    };
    // Everything is recorded before doItemsLayout(), because that call replaces the very state
    // under test with the reference.
    const QVector<QRect> kept = rows();
    const QVector<int> scroll{view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum(),
                              view.horizontalScrollBar()->value(), view.horizontalScrollBar()->maximum(),
                              view.header()->sectionSize(0)};
    const QImage picture = view.viewport()->grab().toImage();
    view.doItemsLayout();
    QApplication::processEvents();
    QCOMPARE(rows(), kept);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE((QVector<int>{view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum(),
                           view.horizontalScrollBar()->value(), view.horizontalScrollBar()->maximum(),
                           view.header()->sectionSize(0)}),
             scroll);
    QVERIFY(view.viewport()->grab().toImage() == picture);
}

void TestTreeControl::deferredBracketKeepsTheRowsWhenNothingMoved_data()
{
    // Steps inside one bracket: "defer" is DeferFullLayout; "collapse N" and "expand N" act on
    // device N; "rename N" renames it; "insert" appends a device.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("most"); // layouts at most; what they leave is checked against a full layout
    QTest::addColumn<bool>("rowDelegate"); // the trees' row delegate, whose row heights follow no name
    QTest::addRow("deferred, nothing done") << QStringList{"defer"} << 0 << false;
    QTest::addRow("closed and opened again") << QStringList{"defer", "collapse 5", "expand 5"} << 0 << false;
    QTest::addRow("many closed and opened again")
        << QStringList{"defer", "collapse 1", "collapse 2", "collapse 3", "expand 2", "expand 3", "expand 1"} << 0 << false;
    QTest::addRow("closed") << QStringList{"defer", "collapse 5"} << 1 << false;
    QTest::addRow("closed, opened, another closed") << QStringList{"defer", "collapse 5", "expand 5", "collapse 7"} << 1 << false;
    // The close comes before "defer" and so may be laid out at once. That is why this row allows 1
    // layout, though the device ends up open as it began.
    QTest::addRow("closed at once, opened deferred") << QStringList{"collapse 5", "defer", "expand 5"} << 1 << false;
    QTest::addRow("closed and opened, a row renamed") << QStringList{"defer", "collapse 5", "expand 5", "rename 9"} << 1 << false;
    QTest::addRow("closed and opened, a row inserted") << QStringList{"defer", "collapse 5", "expand 5", "insert"} << 1 << false;
    QTest::addRow("closed and opened, a row renamed, rows as high") << QStringList{"defer", "collapse 5", "expand 5", "rename 9"} << 0 << true;
    // With the rename first, closing and reopening must cost nothing even without a "defer" step.
    // The next row leaves the device closed, so rows really move and one layout is allowed.
    QTest::addRow("renamed, closed and opened, rows as high") << QStringList{"rename 9", "collapse 5", "expand 5"} << 0 << true;
    QTest::addRow("renamed and closed, rows as high") << QStringList{"rename 9", "collapse 5"} << 1 << true;
}

// Plays the steps inside one bracket on 40 open devices with three channels each. Closing and
// reopening a device leaves the rows where they were, so it should cost no layout; any lasting
// change may cost one. As in the test before, the state left behind is then compared with that of
// a forced full layout.
void TestTreeControl::deferredBracketKeepsTheRowsWhenNothingMoved()
{
    QFETCH(QStringList, steps);
    QFETCH(int, most);
    QFETCH(bool, rowDelegate);
    GroupTreeModel model;
    QStandardItem* group = model.AddNode(nullptr, GroupNode, 1, QStringLiteral("G1"));
    QVector<QStandardItem*> devices;
    for (int d = 0; d < 40; ++d) {
        devices << model.AddNode(group, DeviceNode, 10 + d, QStringLiteral("D%1").arg(d));
        for (int c = 0; c < 3; ++c)
            model.AddNode(devices.last(), ChannelNode, 1000 + d * 10 + c, QStringLiteral("C%1-%2").arg(d).arg(c));
    }
    CountingView view;
    if (rowDelegate)
        view.setItemDelegate(new TreeItemDelegate(&view));
    view.setModel(&model);
    view.resize(200, 300);
    view.show();
    view.expand(model.indexFromItem(group));
    for (QStandardItem* device : devices)
        view.expand(model.indexFromItem(device));
    view.verticalScrollBar()->setValue(30);
    QApplication::processEvents();
    view.mark();
    {
        const DeferredLayout bracket(&view);
        for (const QString& step : steps) {
            const QStringList words = step.split(QLatin1Char(' '));
            // A step of one word has no device and gets an invalid index, which "defer" and
            // "insert" never use.
            const QModelIndex device = words.size() > 1 ? model.indexFromItem(devices[words[1].toInt()]) : QModelIndex();
            if (words[0] == QLatin1String("defer"))
                view.DeferFullLayout();
            else if (words[0] == QLatin1String("collapse"))
                view.collapse(device);
            else if (words[0] == QLatin1String("expand"))
                view.expand(device);
            else if (words[0] == QLatin1String("rename"))
                model.itemFromIndex(device)->setText(QStringLiteral("Renamed"));
            else if (words[0] == QLatin1String("insert"))
                group->appendRow(new QStandardItem(QStringLiteral("New")));
        }
    }
    const int layouts = view.layouts();
    QVERIFY2(layouts <= most, qPrintable(QString::number(layouts)));
    QApplication::processEvents();
    QCOMPARE(view.layouts(), layouts); // and nothing was left for later

    // What the bracket left is what a full layout gives: the rows, the scroll position, the picture.
    auto rows = [&] {
        QVector<QRect> rects;
        // Includes the channels. Those of a closed device have empty rectangles, so a device
        // wrongly left open or closed shows as a difference as well as one in the wrong place.
        for (int r = 0; r < group->rowCount(); ++r) {
            const QModelIndex device = model.indexFromItem(group->child(r));
            rects << view.visualRect(device);
            for (int c = 0; c < model.rowCount(device); ++c)
                rects << view.visualRect(model.index(c, 0, device));
        }
        return rects;
    };
    // This view has been through the bracket alone; rows, scroll position, range and picture are
    // taken now, before the full layout below overwrites them.
    const QVector<QRect> kept = rows();
    const int scroll = view.verticalScrollBar()->value();
    const int range = view.verticalScrollBar()->maximum();
    const QImage picture = view.viewport()->grab().toImage();
    view.doItemsLayout();
    QApplication::processEvents();
    QCOMPARE(rows(), kept);
    QCOMPARE(view.verticalScrollBar()->value(), scroll);
    QCOMPARE(view.verticalScrollBar()->maximum(), range);
    QVERIFY(view.viewport()->grab().toImage() == picture);
}

void TestTreeControl::bracketedEditsLeaveTheViewAsAFullLayoutWould()
{
    // Two controls on one host model: the first lays out only what its brackets need, the
    // second is laid out completely after every step, as Qt's view is after doItemsLayout().
    GroupTreeModel model;
    FakeDeviceManager dm;
    QStandardItem* root = model.AddNode(nullptr, GroupNode, 1, QStringLiteral("Site"));
    QVector<QStandardItem*> groups, devices;
    for (int g = 0; g < 3; ++g) {
        groups << model.AddNode(root, GroupNode, 100 + g, QStringLiteral("Group %1").arg(g));
        for (int d = 0; d < 12; ++d) {
            // The ids tell the place: 1000 + g * 100 + d makes 1003 the fourth device of group 0,
            // and its channels run from 100030 to 100033. The renames and moves below rely on
            // this.
            QStandardItem* device = model.AddNode(groups.last(), DeviceNode, 1000 + g * 100 + d, QStringLiteral("NVR %1-%2").arg(g).arg(d));
            devices << device;
            for (int c = 0; c < 4; ++c) {
                QStandardItem* channel = model.AddNode(device, ChannelNode, 100000 + g * 1000 + d * 10 + c, QStringLiteral("Camera %1").arg(c + 1));
                channel->setData(int(ChannelTypeVideo), ChannelTypeRole);
            }
        }
    }
    GroupTreeCtrl lazy, full;
    // Both controls get the same size, expansion and scroll position, so that from here on any
    // difference comes from how their layouts are done.
    for (GroupTreeCtrl* c : {&lazy, &full}) {
        c->SetDeviceManager(&dm);
        c->SetModel(&model);
        c->EnableCheckBox(true);
        c->resize(260, 420);
        c->show();
        c->ExpandAllItem(root);
        c->findChild<TreeViewBase*>()->verticalScrollBar()->setValue(200);
    }
    QApplication::processEvents();
    TreeViewBase* lazyView = lazy.findChild<TreeViewBase*>();
    TreeViewBase* fullView = full.findChild<TreeViewBase*>();
    // Lays out the second control completely, lets both finish their pending work and compares
    // rows, rectangles, expansion, scroll value and picture. Each control has its own proxy, so an
    // item is mapped once through each. A failed check returns from the lambda alone: the test is
    // marked failed, but the steps after it still run.
    auto compare = [&](const QString& step) {
        fullView->doItemsLayout();
        QApplication::processEvents();
        std::vector<QStandardItem*> a, b;
        lazy.GetAllVisibleItem(a);
        full.GetAllVisibleItem(b);
        QVERIFY2(a == b, qPrintable(step + QStringLiteral(": other rows")));
        // Items belong to the shared model and can be compared directly; indexes belong to one
        // proxy and cannot, which is why the row lists hold items.
        auto* lazyProxy = qobject_cast<QAbstractProxyModel*>(lazyView->model());
        auto* fullProxy = qobject_cast<QAbstractProxyModel*>(fullView->model());
        for (QStandardItem* item : a) {
            const QModelIndex i = lazyProxy->mapFromSource(model.indexFromItem(item));
            const QModelIndex j = fullProxy->mapFromSource(model.indexFromItem(item));
            QVERIFY2(lazyView->visualRect(i) == fullView->visualRect(j), qPrintable(step + QStringLiteral(": row ") + item->text()));
            QVERIFY2(lazyView->isExpanded(i) == fullView->isExpanded(j), qPrintable(step + QStringLiteral(": expansion of ") + item->text()));
        }
        QCOMPARE(lazyView->verticalScrollBar()->value(), fullView->verticalScrollBar()->value());
        QVERIFY2(lazyView->viewport()->grab().toImage() == fullView->viewport()->grab().toImage(),
                 qPrintable(step + QStringLiteral(": pictures differ")));
    };
    compare(QStringLiteral("start"));
    // Renames and checks move no row: the lazy control lays nothing out for them.
    const int laidOut = lazyView->RowLayouts();
    for (int i = 0; i < 6; ++i) {
        // The id 100000 + i * 10 is the first channel of device i in group 0, so the six renames
        // fall on six different devices.
        model.RenameNode(ChannelNode, 100000 + i * 10, QStringLiteral("Renamed camera %1").arg(i));
        QCOMPARE(lazyView->RowLayouts(), laidOut);
        compare(QStringLiteral("rename %1").arg(i));
    }
    // A move lays the rows out once at most, however the host's model brackets it.
    for (const auto& [group, step] : {std::pair<__int64, QString>{102, QStringLiteral("drop")}, {100, QStringLiteral("drop back")}}) {
        const int before = lazyView->RowLayouts();
        model.MoveNode(DeviceNode, 1003, GroupNode, group);
        // Lets a layout that was merely posted happen before the count is read, so the limit of
        // one covers it too.
        QApplication::processEvents();
        QVERIFY2(lazyView->RowLayouts() - before <= 1, qPrintable(step + QStringLiteral(": laid out more than once")));
        compare(step);
    }
    // From a device to a group to the root, so that each propagation covers more rows than the
    // last. The state is written to the shared model and then passed on through the first control;
    // the second one sees it as model changes.
    for (QStandardItem* item : {devices[2], groups[1], root}) {
        const int before = lazyView->RowLayouts();
        item->setCheckState(Qt::Checked);
        lazy.UpdateSelectedState(item, true);
        QCOMPARE(lazyView->RowLayouts(), before);
        compare(QStringLiteral("check ") + item->text());
    }
    const int beforeUncheck = lazyView->RowLayouts();
    root->setCheckState(Qt::Unchecked);
    lazy.UpdateSelectedState(root, false);
    QCOMPARE(lazyView->RowLayouts(), beforeUncheck);
    compare(QStringLiteral("uncheck the root"));
    // Searches and their clearing, on both controls (each has its own proxy). With every node
    // open, the first text keeps every row and opens what is open, so that neither its search nor
    // its clearing lays anything out.
    for (GroupTreeCtrl* c : {&lazy, &full})
        c->ExpandAllItem(root);
    compare(QStringLiteral("all open again"));
    // The slot takes a reference, so each control gets its own copy of the text. The layouts are
    // read right after the first control's search, before the comparison runs the event loop. A
    // negative expectation means that any count up to one will do.
    auto search = [&](const QString& text, int expectedLayouts) {
        QString a = text, b = text;
        const int before = lazyView->RowLayouts();
        QMetaObject::invokeMethod(&lazy, "OnSearch", Q_ARG(QString&, a));
        const int layouts = lazyView->RowLayouts() - before;
        QMetaObject::invokeMethod(&full, "OnSearch", Q_ARG(QString&, b));
        compare(QStringLiteral("search \"%1\"").arg(text));
        // However many rows it hides, shows and opens, a search or its clearing lays out once at most.
        if (expectedLayouts >= 0)
            QCOMPARE(layouts, expectedLayouts);
        else
            QVERIFY2(layouts <= 1, qPrintable(QStringLiteral("search \"%1\" laid out %2 times").arg(text).arg(layouts)));
    };
    search(QStringLiteral("Camera"), 0);
    search(QString(), 0);
    search(QStringLiteral("Camera 2"), -1);
    search(QString(), -1);
    search(QStringLiteral("NVR 1-"), -1);
    search(QStringLiteral("Camera"), -1);
    search(QString(), -1);
}

// What a search closes by hiding stays closed after clearing: D6, G8 and D9 were open at the
// start, but the search for C4 filters them out and they do not come back open. D3, closed by hand
// during the search, stays closed too. No groups are listed here, so the closing step of the
// search has nothing to do.
void TestTreeControl::clearingASearchKeepsWhatWasExpanded()
{
    SearchSite s(false);
    s.ctrl.ExpandAllItem(s.item(QStringLiteral("G1")));
    s.search(QStringLiteral("C4"));
    QCOMPARE(s.open(), (QStringList{"G1", "G2", "D3"})); // what leads to the match
    s.view->collapse(s.index(QStringLiteral("D3")));
    s.search(QString());
    // The rows are back; what was open when the search was cleared still is, and the root.
    QCOMPARE(s.open(), (QStringList{"G1", "G2"}));
    QVERIFY(s.index(QStringLiteral("C7")).isValid() && s.index(QStringLiteral("C10")).isValid());
    // All five leaves match, so every ancestor has to be open again, including those the previous
    // search had left closed.
    s.search(QStringLiteral("C"));
    QCOMPARE(s.open(), (QStringList{"G1", "G2", "D3", "D6", "G8", "D9"}));
    s.search(QString());
    QCOMPARE(s.open(), (QStringList{"G1", "G2", "D3", "D6", "G8", "D9"}));
}

void TestTreeControl::searchOpensWhatItsSequenceOpens_data()
{
    // The sequence: show every row, close every listed group and what is below it, filter, open
    // every ancestor of a match. Clearing shows every row with what was open still open.
    QTest::addColumn<QStringList>("open");     // before the search
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("searched"); // open after the search
    QTest::addColumn<QStringList>("cleared");  // open after clearing it
    const QStringList all{"G1", "G2", "D3", "D6", "G8", "D9"};
    QTest::addRow("all open, every leaf matches") << all << "C" << all << all;
    QTest::addRow("root open, every leaf matches") << QStringList{"G1"} << "C" << all << all;
    // "G" matches G1, G2 and G8, but only G1 is an ancestor of a match, so it alone is opened.
    QTest::addRow("all open, the groups match") << all << "G" << QStringList{"G1"} << QStringList{"G1"};
    QTest::addRow("all open, one leaf matches") << all << "C4" << QStringList{"G1", "G2", "D3"} << QStringList{"G1", "G2", "D3"};
    QTest::addRow("its device closed, one leaf matches") << QStringList{"G1", "G2", "D6", "G8", "D9"} << "C4"
                                                         << QStringList{"G1", "G2", "D3"} << QStringList{"G1", "G2", "D3"};
    // With no match there is no row left to be open. Clearing brings G1 back open although it was
    // closed, because a cleared search also opens what the tree opens at first.
    QTest::addRow("all open, nothing matches") << all << "none" << QStringList{} << QStringList{"G1"};
}

// Checks the start state before searching: the control opens the root by itself, which is why G1
// stands in every `open` list. After clearing, the leaves must have valid indexes again, which
// shows that no row stayed filtered out.
void TestTreeControl::searchOpensWhatItsSequenceOpens()
{
    QFETCH(QStringList, open);
    QFETCH(QString, text);
    QFETCH(QStringList, searched);
    QFETCH(QStringList, cleared);
    SearchSite s(true); // the device manager lists the three groups
    // Goes through the expand call of the view, as a user's click on the branch would, so the
    // view's own record of open nodes is kept up to date.
    for (const QString& name : open)
        s.view->expand(s.index(name));
    QCOMPARE(s.open(), open);
    s.search(text);
    QCOMPARE(s.open(), searched);
    s.search(QString());
    QCOMPARE(s.open(), cleared);
    for (const char* name : {"C4", "C5", "C7", "C10"})
        QVERIFY2(s.index(QLatin1String(name)).isValid(), name);
}

// A group control on a site of `devices` devices with two channels each, in groups of 50 below
// one root, every node open; the device manager lists the root's group, as a host's does.
struct OpenSite
{
    GroupTreeModel model;
    FakeDeviceManager dm;
    GroupTreeCtrl ctrl;
    TreeViewBase* view = nullptr;
    QStandardItem* root = nullptr;

    // Builds the whole tree inside LoadTree, before the control has the model. A new group starts
    // at every fiftieth device: device 0 opens group id 2, device 50 group id 3, and so on.
    explicit OpenSite(int devices)
    {
        model.LoadTree([&](TreeModelBase& m) {
            root = m.AddNode(nullptr, GroupNode, 1, QStringLiteral("Site"), QIcon());
            QStandardItem* group = nullptr;
            for (int d = 0; d < devices; ++d) {
                if (d % 50 == 0)
                    group = m.AddNode(root, GroupNode, 2 + d / 50, QStringLiteral("Group %1").arg(d / 50), QIcon());
                // Padded to four digits, so device 7 is NVR-0007.
                const QString name = QStringLiteral("NVR-%1").arg(d, 4, 10, QLatin1Char('0'));
                QStandardItem* device = m.AddNode(group, DeviceNode, 10000 + d, name, QIcon());
                for (int c = 1; c <= 2; ++c) {
                    // Two ids per device without gaps: device 0 has 100001 and 100002, device 1
                    // has 100003 and 100004. Tests work out a channel's id from its device's
                    // number with the same formula.
                    QStandardItem* channel = m.AddNode(device, ChannelNode, 100000 + 2 * d + c, name + QStringLiteral(" Camera %1").arg(c), QIcon());
                    channel->setData(int(ChannelTypeVideo), ChannelTypeRole);
                }
            }
        });
        dm.groupIds.push_back(1);
        ctrl.SetDeviceManager(&dm);
        ctrl.SetModel(&model);
        ctrl.resize(300, 400);
        ctrl.show();
        ctrl.ExpandAllItem(root);
        view = ctrl.findChild<TreeViewBase*>();
    }
    QModelIndex index(const QStandardItem* item) const
    {
        return qobject_cast<QAbstractProxyModel*>(view->model())->mapFromSource(item->index());
    }
    QStandardItem* itemAt(const QModelIndex& index) const
    {
        return model.itemFromIndex(qobject_cast<QAbstractProxyModel*>(view->model())->mapToSource(index));
    }
    // The rows the view shows, top to bottom, and how many of them are open.
    std::pair<int, int> shown() const
    {
        int rows = 0, open = 0;
        for (QModelIndex i = view->model()->index(0, 0); i.isValid(); i = view->indexBelow(i)) {
            ++rows;
            open += view->isExpanded(i) ? 1 : 0;
        }
        return {rows, open};
    }
    QList<QStandardItem*> selected() const
    {
        QList<QStandardItem*> items;
        for (const QModelIndex& i : view->selectionModel()->selectedIndexes())
            items << itemAt(i);
        return items;
    }
    void search(QString text) { QMetaObject::invokeMethod(&ctrl, "OnSearch", Q_ARG(QString&, text)); }
};

void TestTreeControl::searchAndClearKeepWhatTheOperatorHadOnAnyTree_data()
{
    // A tree small enough for the proxy to bring the rows back under what it has mapped, and one
    // with so many open nodes that clearing has the proxy map its rows afresh: the operator sees
    // the same.
    QTest::addColumn<int>("devices");
    QTest::addRow("a hundred devices") << 100;
    QTest::addRow("4,200 devices, more nodes open than the proxy refilters in place") << 4200;
}

// Searches, clears and compares with counts worked out from the number of devices. The picked
// channel matches the search and so is never hidden; it must remain current, selected and
// reachable through a persistent index, whichever way the proxy brings the rows back.
void TestTreeControl::searchAndClearKeepWhatTheOperatorHadOnAnyTree()
{
    QFETCH(int, devices);
    OpenSite s(devices);
    // Rounds up, so a last group that is not full counts as well: 100 devices give 2 groups, 4,200
    // give 84.
    const int groups = (devices + 49) / 50;
    // Everything that has children: root, groups and devices. For 100 devices that is 103 open
    // nodes and 303 rows, for 4,200 it is 4,285 and 12,685.
    const int nodes = 1 + groups + devices;
    QCOMPARE(s.shown(), std::make_pair(nodes + 2 * devices, nodes));
    // The operator picks a channel that the search keeps, far down the tree; the host keeps an
    // index of it into the view's model.
    QStandardItem* picked = s.model.GetItem(ChannelNode, 100000 + 2 * (devices - 3) + 2);
    QVERIFY(picked);
    s.view->setCurrentIndex(s.index(picked));
    s.view->scrollTo(s.index(picked));
    QApplication::processEvents();
    // Persistent indexes are what a host would hold on to. The model has to keep them pointing at
    // the same row through filtering, where a plain index would become meaningless.
    const QPersistentModelIndex held(s.index(picked));
    QVERIFY(s.view->verticalScrollBar()->value() > 0);

    s.search(QStringLiteral("camera 2"));
    // Every device's second channel, with what leads to it open.
    QCOMPARE(s.shown(), std::make_pair(nodes + devices, nodes));
    QCOMPARE(s.itemAt(s.view->currentIndex()), picked);
    QCOMPARE(s.selected(), QList<QStandardItem*>{picked});
    QVERIFY(held.isValid());
    QCOMPARE(s.itemAt(held), picked);
    QCOMPARE(s.index(s.model.GetItem(ChannelNode, 100000 + 1)), QModelIndex()); // a first channel is hidden
    QVERIFY(s.view->verticalScrollBar()->value() <= s.view->verticalScrollBar()->maximum());

    s.search(QString());
    // Every row back, the same nodes open, the operator's row current and selected still.
    QCOMPARE(s.shown(), std::make_pair(nodes + 2 * devices, nodes));
    QCOMPARE(s.itemAt(s.view->currentIndex()), picked);
    QCOMPARE(s.selected(), QList<QStandardItem*>{picked});
    QVERIFY(held.isValid());
    QCOMPARE(s.itemAt(held), picked);
    QVERIFY(s.view->verticalScrollBar()->value() <= s.view->verticalScrollBar()->maximum());
    // The view shows the rows where a full layout puts them.
    const QRect before = s.view->visualRect(s.index(picked));
    const int value = s.view->verticalScrollBar()->value();
    s.view->doItemsLayout();
    QCOMPARE(s.view->verticalScrollBar()->value(), value);
    QCOMPARE(s.view->visualRect(s.index(picked)), before);
}

// Compares the view's own record of expanded nodes with a walk over the model after each way of
// opening, closing or losing nodes. The view stands on the model without a proxy, so source
// indexes can be used directly.
void TestTreeControl::viewKnowsWhichNodesItOpened()
{
    GroupTreeModel model;
    TreeNotation::Build(model, QStringLiteral("[G1 [G2 [D3 [C4 C5] D6 [C7]] G8 [D9 [C10]]]]"));
    GroupTreeView view;
    view.setModel(&model);
    view.resize(200, 300);
    view.show();
    auto same = [&](const char* step) {
        // Every node of the model the view shows open, walked the slow way.
        QSet<QModelIndex> walked;
        // Starts from the invalid index, the parent of the top rows, and visits children of closed
        // nodes too. A node that is open below a closed one, as D3 is below G2 in the first step,
        // has to be in the record as well.
        QVector<QModelIndex> pending{QModelIndex()};
        while (!pending.isEmpty()) {
            const QModelIndex parent = pending.takeLast();
            for (int row = 0; row < view.model()->rowCount(parent); ++row) {
                const QModelIndex child = view.model()->index(row, 0, parent);
                if (view.isExpanded(child))
                    walked.insert(child);
                pending << child;
            }
        }
        QSet<QModelIndex> known;
        for (const QModelIndex& node : view.ExpandedNodes())
            known.insert(node);
        QVERIFY2(known == walked, step);
    };
    auto node = [&](const char* name) { return model.indexFromItem(TreeNotation::Find(model, QLatin1String(name))); };
    same("nothing open");
    view.expand(node("G1"));
    view.expand(node("D3"));
    same("expanded");
    // Turned on so that the arrow keys below reach the tree; Right opens the current row and Left
    // closes it.
    view.SetKeyboardNavigation(true);
    view.setCurrentIndex(node("G2"));
    QTest::keyClick(&view, Qt::Key_Right);
    QVERIFY(view.isExpanded(node("G2")));
    same("opened by key");
    QTest::keyClick(&view, Qt::Key_Left);
    same("closed by key");
    view.expandRecursively(node("G8"));
    same("expanded recursively");
    {
        const DeferredLayout bracket(&view);
        view.DeferFullLayout();
        view.collapse(node("G8"));
        view.expand(node("G2"));
    }
    same("changed inside a deferred bracket");
    // Takes D3, also open, away together with G2, so the record has to forget a node below the
    // removed row as well as the row itself.
    TreeNotation::Find(model, QStringLiteral("G2"))->parent()->removeRow(node("G2").row());
    same("an open node removed");
    view.collapseAll();
    same("collapsed all");
    view.expand(node("G1"));
    GroupTreeModel other;
    TreeNotation::Build(other, QStringLiteral("[G1 [G2]]"));
    // The open nodes of the first model must not stay in the record, since their indexes mean
    // nothing in the new one.
    view.setModel(&other);
    same("another model");
    view.expand(other.index(0, 0));
    other.clear();
    same("its model reset");
}

void TestTreeControl::bracketOutlivingItsViewIsHarmless()
{
    auto* view = new GroupTreeView;
    {
        const DeferredLayout bracket(view);
        // The view goes while the bracket is open, so the bracket's destructor runs at the next
        // brace with no view left to tell.
        delete view;
    }
    QVERIFY(true); // reaching here without a use after free (the sanitizer build checks) is the point
}

void TestTreeControl::strayEndLaysOutButNeverInsideAnOpenBracket()
{
    Site s(Tree::Group);
    TreeViewBase* view = s.view();
    emit s.model->SignalDelayUpdate(false); // a stray end with nothing open
    QVERIFY(!view->IsLayoutDeferred());
    {
        const DeferredLayout bracket(view);
        // This end has no matching start. If it were allowed to lower the count, the view would
        // leave the deferred state while the bracket object still stands.
        emit s.model->SignalDelayUpdate(false);
        QVERIFY2(view->IsLayoutDeferred(), "a stray end closed a bracket it did not open");
    }
    QVERIFY(!view->IsLayoutDeferred());
}

void TestTreeControl::hostBracketAroundAClickAndItsPropagationLaysOutAtItsEnd_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("node");
    QTest::addRow("group") << Tree::Group << "G1";
    QTest::addRow("golf") << Tree::Golf << "G1";
    QTest::addRow("region") << Tree::Region << "R1";
    QTest::addRow("intercom") << Tree::Intercom << "A1";
}

// Stacks brackets from three sides: the host's through the model's signal, the delegate's around
// its write, and the propagation that follows. The view must still be deferred after the inner
// ones have ended, and be released by the host's end alone.
void TestTreeControl::hostBracketAroundAClickAndItsPropagationLaysOutAtItsEnd()
{
    QFETCH(Tree, tree);
    QFETCH(QString, node);
    Site s(tree);
    TreeViewBase* view = s.view();
    emit s.model->SignalDelayUpdate(true);
    // The delegate's own bracket around its write, which it tells the view directly.
    s.delegate()->DelayUpdate(true);
    s.item(node)->setCheckState(Qt::Checked);
    s.delegate()->DelayUpdate(false);
    s.Apply([&](auto* c) { c->UpdateSelectedState(s.item(node), true); });
    QVERIFY2(view->IsLayoutDeferred(), "an inner end laid the view out inside the host's bracket");
    emit s.model->SignalDelayUpdate(false);
    QVERIFY(!view->IsLayoutDeferred());
}

// The host's handler runs during the click and passes the check state on from there. The view has
// to be still deferred at that moment, so that the clicked row and all rows below it are settled
// together.
void TestTreeControl::hostAnsweringAClickPropagatesInsideTheClicksBracket()
{
    Site s(Tree::Group);
    s.Apply([](auto* c) { c->EnableCheckBox(true); });
    s.owner->show();
    // The click needs a row with a real position, so the window must be on the screen before the
    // check box is located.
    QVERIFY(QTest::qWaitForWindowExposed(s.owner.get()));
    TreeViewBase* view = s.view();
    bool deferredWhileAnswering = false;
    auto* ctrl = qobject_cast<GroupTreeCtrl*>(s.ctrl);
    connect(ctrl, &GroupTreeCtrl::SignalChecked, this, [&](const QModelIndex& index, bool bCheck) {
        // Only recorded here and checked after the click: a failing check inside the handler would
        // return from the lambda and leave the propagation undone.
        deferredWhileAnswering = view->IsLayoutDeferred();
        ctrl->UpdateSelectedState(ctrl->GetItem(index), bCheck);
    });
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, s.CheckBoxCenter(s.index(QStringLiteral("G1"))));
    QCOMPARE(s.item(QStringLiteral("G1"))->checkState(), Qt::Checked);
    // C3 is two levels below the clicked G1, so its state shows that the propagation went all the
    // way down.
    QCOMPARE(s.item(QStringLiteral("C3"))->checkState(), Qt::Checked);
    QVERIFY2(deferredWhileAnswering, "the host's propagation ran outside the click's bracket");
    QVERIFY(!view->IsLayoutDeferred());
}

void TestTreeControl::clickWritesInsideTheViewsBracketAndSignalsByEitherForm_data()
{
    hostBracketAroundAClickAndItsPropagationLaysOutAtItsEnd_data(); // each tree's top node
}

void TestTreeControl::clickWritesInsideTheViewsBracketAndSignalsByEitherForm()
{
    QFETCH(Tree, tree);
    QFETCH(QString, node);
    Site s(tree);
    s.Apply([](auto* c) { c->EnableCheckBox(true); });
    s.owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.owner.get()));
    TreeViewBase* view = s.view();
    int writes = 0;
    bool deferredWhileWriting = true;
    // Looks at the view at the very moment the model reports a write. The flag starts true and is
    // and-ed, so a single write outside a bracket spoils it; the count checked later rules out
    // that it stayed true because nothing was written.
    connect(s.model.get(), &QStandardItemModel::itemChanged, this, [&](QStandardItem*) {
        ++writes;
        deferredWhileWriting = deferredWhileWriting && view->IsLayoutDeferred();
    });
    // The signal is the base's: the string form and a pointer to the base's member both reach it.
    QSignalSpy byName(s.ctrl.data(), SIGNAL(SignalChecked(QModelIndex,bool)));
    QSignalSpy byMember(qobject_cast<TreeCtrlBase*>(s.ctrl.data()), &TreeCtrlBase::SignalChecked);
    // Taken before the click, to be compared with the index the signal carries: that must be an
    // index of the view's model, not of the source model.
    const QModelIndex row = s.index(node);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, s.CheckBoxCenter(row));
    QCOMPARE(s.item(node)->checkState(), Qt::Checked);
    QVERIFY(writes > 0);
    QVERIFY2(deferredWhileWriting, "the delegate wrote the check state outside a bracket of the view");
    QCOMPARE(byName.count(), 1);
    QCOMPARE(byMember.count(), 1);
    QCOMPARE(byName.at(0).at(0).toModelIndex(), row);
    QVERIFY(!view->IsLayoutDeferred());
}

namespace {
// A tree kind a host derives from the group tree: it opens nothing of its own accord.
class ClosedGroupTree : public GroupTreeCtrl
{
public:
    using GroupTreeCtrl::GroupTreeCtrl;

protected:
    // Empty on purpose: whether the root is open afterwards then shows whether this override ran
    // or the base class's version.
    void InitDisplay() override {}
};
} // namespace

void TestTreeControl::derivedGroupTreeChoosesWhatOpensFirst()
{
    FakeDeviceManager dm;
    GroupTreeModel model;
    TreeNotation::Build(model, QStringLiteral("[G1 [D2 [C3] G4 [D5]]]"), TreeNotation::GroupLetters());
    GroupTreeCtrl plain;
    ClosedGroupTree closed;
    // Both controls stand on one model; what they open differs because expansion belongs to each
    // view, not to the model.
    for (GroupTreeCtrl* ctrl : {&plain, static_cast<GroupTreeCtrl*>(&closed)}) {
        ctrl->SetDeviceManager(&dm);
        ctrl->SetModel(&model);
    }
    auto rootOpen = [&](GroupTreeCtrl& ctrl) {
        auto* view = ctrl.findChild<TreeViewBase*>(QStringLiteral("tvDevTree"));
        return view->isExpanded(view->model()->index(0, 0));
    };
    QVERIFY(rootOpen(plain));
    QVERIFY2(!rootOpen(closed), "the derived tree's InitDisplay was not the one that ran");
    // A cleared search opens what InitDisplay opens, too; the rest of the group tree is as it was.
    for (GroupTreeCtrl* ctrl : {&plain, static_cast<GroupTreeCtrl*>(&closed)}) {
        // Closes the root first, so that an open root after the cleared search can only come from
        // the clearing itself.
        ctrl->CollapseAllItem(model.item(0));
        QString text;
        emit ctrl->findChild<KivGUI::KivSearchEdit*>(QStringLiteral("wgtSearch"))->SignalSearchBtnClicked(text);
    }
    QVERIFY(rootOpen(plain));
    QVERIFY(!rootOpen(closed));
    std::vector<QStandardItem*> shown, shownByPlain;
    closed.GetAllVisibleItem(shown);
    plain.GetAllVisibleItem(shownByPlain);
    QCOMPARE(shown, shownByPlain);
    // G1, D2, G4 and D5. The root of this tree is closed, so "visible" here means let through by
    // the filter, not shown on the screen.
    QCOMPARE(int(shown.size()), 4); // C3 is no video channel: the group tree's white list hides it
}

void TestTreeControl::newModelClosesTheBracketsTheOldOneLeftOpen()
{
    Site s(Tree::Group);
    // Opened and never ended: the old model could still send the matching end, but the control
    // stops listening to it. Handing in a new model therefore has to drop the open level, or the
    // view would stay deferred for good.
    emit s.model->SignalDelayUpdate(true);
    QVERIFY(s.view()->IsLayoutDeferred());
    GroupTreeModel other;
    TreeNotation::Build(other, QStringLiteral("[G1]"));
    s.Apply([&](auto* c) { c->SetModel(&other); });
    QVERIFY(!s.view()->IsLayoutDeferred());
    // The old model's signal no longer reaches the control.
    emit s.model->SignalDelayUpdate(true);
    QVERIFY(!s.view()->IsLayoutDeferred());
}

void TestTreeControl::sameModelHandedInTwiceKeepsTheControlListening_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addRow("group") << Tree::Group;
    QTest::addRow("golf") << Tree::Golf;
    QTest::addRow("region") << Tree::Region;
    QTest::addRow("intercom") << Tree::Intercom;
}

void TestTreeControl::sameModelHandedInTwiceKeepsTheControlListening()
{
    QFETCH(Tree, tree);
    Site s(tree);
    // The second call gets the pointer the control already has. If the control dropped its
    // connections to the old model after making those to the new one, it would end up with none,
    // and the checks below would fail.
    s.Apply([&](auto* c) { c->SetModel(s.model.get()); });
    // One relay of the model's brackets, not two and not none.
    emit s.model->SignalDelayUpdate(true);
    QVERIFY(s.view()->IsLayoutDeferred());
    emit s.model->SignalDelayUpdate(false);
    QVERIFY(!s.view()->IsLayoutDeferred());
    // Rows added afterwards are shown.
    QStandardItem* top = s.model->item(0);
    const int group = tree == Tree::Intercom ? 257 : 1;
    // Added after the second call, so it shows up only if the control's proxy still follows the
    // model. Id 9001 is used nowhere else on these sites, which makes the lookup below
    // unambiguous.
    s.model->AddNode(top, group, 9001, QStringLiteral("Added"));
    std::vector<QStandardItem*> shown;
    s.Apply([&](auto* c) { c->GetAllVisibleItem(shown); });
    QVERIFY(std::find(shown.begin(), shown.end(), s.model->GetItem(group, 9001)) != shown.end());
}

void TestTreeControl::destroyingAControlWhileItsNameEditorIsOpenCommitsNothing_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<Holder>("holder");
    QTest::addColumn<QString>("goes"); // "control", "holder" or "container" (a widget between them)
    QTest::addColumn<QString>("node");
    const struct
    {
        Holder holder;
        const char* goes;
        const char* name;
    } cases[] = {
        {Holder::None, "control", "the control, a window"},
        {Holder::Window, "control", "the control, in a window"},
        {Holder::Window, "holder", "the window holding the control"},
        {Holder::Dialog, "holder", "the dialog holding the control"},
        {Holder::Window, "container", "a widget between window and control"},
    };
    // Five ways of going times four trees make twenty rows. The group and region rows edit the top
    // node, the golf and intercom rows a device.
    for (const auto& c : cases) {
        QTest::addRow("group, %s", c.name) << Tree::Group << c.holder << c.goes << "G1";
        QTest::addRow("golf, %s", c.name) << Tree::Golf << c.holder << c.goes << "D2";
        QTest::addRow("region, %s", c.name) << Tree::Region << c.holder << c.goes << "R1";
        QTest::addRow("intercom, %s", c.name) << Tree::Intercom << c.holder << c.goes << "D2";
    }
}

// Opens the name editor, types a new name and then deletes the control, its window or a widget
// between them. Deleting a widget with the focus takes the focus away, and item delegates normally
// commit an editor on that, so a rename could slip out of a control that is half destroyed.
void TestTreeControl::destroyingAControlWhileItsNameEditorIsOpenCommitsNothing()
{
    QFETCH(Tree, tree);
    QFETCH(Holder, holder);
    QFETCH(QString, goes);
    QFETCH(QString, node);
    Site s(tree, holder);
    QPointer<QWidget> container;
    if (goes == QLatin1String("container")) {
        container = new QWidget(s.owner.get());
        auto* layout = new QVBoxLayout(s.owner.get());
        layout->addWidget(container);
        // Moves the control out of the window and into the container, so that deleting the
        // container deletes the control as its child while the window lives on.
        s.ctrl->setParent(container);
        (new QVBoxLayout(container))->addWidget(s.ctrl);
    }
    // Gives the manager an entry for id 2, which is the id of D2, the node that the golf and
    // intercom rows edit.
    s.dm.devices.insert(2, OrvexLogic::DeviceInfo());
    s.owner->show();
    QApplication::setActiveWindow(s.owner.get());
    // A widget has the application's focus only in an active window. Without this wait the editor
    // might never have the focus, and the test would pass without trying the case it is about.
    QVERIFY(QTest::qWaitForWindowActive(s.owner.get()));
    const QModelIndex index = s.index(node);
    QVERIFY(index.isValid());
    s.Apply([&](auto* c) { c->EditItem(index); });
    auto* editor = s.view()->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setFocus();
    QCOMPARE(QApplication::focusWidget(), editor);
    // Differs from the old name, so a commit would appear as a write and not pass for an unchanged
    // edit.
    editor->setText(QStringLiteral("Lobby"));
    // Deleting a child widget removes it from its parent, so the window does not delete it again
    // later. A control without a holder is `owner` itself and has to go through the reset below,
    // or the unique_ptr would delete it a second time.
    if (goes == QLatin1String("control") && holder != Holder::None)
        delete s.ctrl.data(); // the control goes, its window stays
    else if (goes == QLatin1String("container"))
        delete container.data();
    else
        s.owner.reset();
    QVERIFY(!s.ctrl);
    QCOMPARE(s.writes(), QStringList());
    QCoreApplication::processEvents(); // nor later
    // Compared again after the event loop has run, because a commit could also have been queued
    // and arrive late.
    QCOMPARE(s.writes(), QStringList());
}

void TestTreeControl::hidingTheWindowWhileTheNameEditorIsOpenStillSendsTheEdit_data()
{
    QTest::addColumn<Holder>("holder");
    QTest::addRow("the control, a window") << Holder::None;
    QTest::addRow("a window holding it") << Holder::Window;
    QTest::addRow("a dialog holding it") << Holder::Dialog;
}

void TestTreeControl::hidingTheWindowWhileTheNameEditorIsOpenStillSendsTheEdit()
{
    // Only a deletion cancels the edit: a window that is hidden (or closed) keeps what was typed.
    QFETCH(Holder, holder);
    Site s(Tree::Group, holder);
    s.owner->show();
    QApplication::setActiveWindow(s.owner.get());
    QVERIFY(QTest::qWaitForWindowActive(s.owner.get()));
    s.Apply([&](auto* c) { c->EditItem(s.index(QStringLiteral("G1"))); });
    auto* editor = s.view()->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setFocus();
    editor->setText(QStringLiteral("Lobby"));
    s.owner->hide();
    // Waits for the value instead of comparing at once, since the commit may come through the
    // event loop. G1 has id 1, and the list must hold exactly this one write.
    QTRY_COMPARE(s.writes(), QStringList{QStringLiteral("RenameGroup(1, \"Lobby\")")});
}

void TestTreeControl::keysWorkTheTreeAsTheMouseDoes_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<bool>("keyboard");   // SetKeyboardNavigation(true)
    QTest::addColumn<QString>("current"); // the current row
    QTest::addColumn<QString>("disabled"); // a row made disabled, or empty
    QTest::addColumn<bool>("checkBoxes");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expect"); // "checked N", "double N", "editor", "current N", "nothing"
    // The column is declared as int and QtTest insists on the exact type, so an uncast Qt::Key
    // would not be accepted; the rows below cast for the same reason.
    const int space = Qt::Key_Space;
    QTest::addRow("group: Space ticks the row") << Tree::Group << true << "D2" << "" << true << space << "checked D2";
    QTest::addRow("golf: Space ticks the row") << Tree::Golf << true << "D2" << "" << true << space << "checked D2";
    QTest::addRow("region: Space ticks the row") << Tree::Region << true << "C2" << "" << true << space << "checked C2";
    QTest::addRow("intercom: Space ticks the row") << Tree::Intercom << true << "D3" << "" << true << space << "checked D3";
    QTest::addRow("Space on a disabled row") << Tree::Group << true << "D2" << "D2" << true << space << "nothing";
    QTest::addRow("Space without check boxes") << Tree::Group << true << "D2" << "" << false << space << "nothing";
    QTest::addRow("Space with keyboard use off") << Tree::Group << false << "D2" << "" << true << space << "nothing";
    QTest::addRow("F2 renames") << Tree::Group << true << "D2" << "" << true << int(Qt::Key_F2) << "editor";
    QTest::addRow("F2 renames in the region tree") << Tree::Region << true << "R1" << "" << true << int(Qt::Key_F2) << "editor";
    QTest::addRow("Return reports a double-click") << Tree::Group << true << "C3" << "" << true << int(Qt::Key_Return) << "double C3";
    QTest::addRow("Enter reports a double-click") << Tree::Intercom << true << "D2" << "" << true << int(Qt::Key_Enter) << "double D2";
    QTest::addRow("Down moves on") << Tree::Group << true << "D2" << "" << true << int(Qt::Key_Down) << "current C3";
}

// Presses one key on the current row and checks all possible effects each time, not just the
// expected one: the signals, the tree's description, the editor and the current row. A key that
// did something extra would fail as well.
void TestTreeControl::keysWorkTheTreeAsTheMouseDoes()
{
    QFETCH(Tree, tree);
    QFETCH(bool, keyboard);
    QFETCH(QString, current);
    QFETCH(QString, disabled);
    QFETCH(bool, checkBoxes);
    QFETCH(int, key);
    QFETCH(QString, expect);
    Site s(tree);
    TreeViewBase* view = s.view();
    QCOMPARE(view->focusPolicy(), Qt::NoFocus); // as the form gives it
    s.Apply([&](auto* c) {
        c->EnableCheckBox(checkBoxes);
        c->SetKeyboardNavigation(keyboard);
        // Opens everything below the top node, so that the current row is on show and Down has C3
        // right after D2 to move to.
        c->ExpandAllItem(s.item(tree == Tree::Region ? QStringLiteral("R1") : tree == Tree::Intercom ? QStringLiteral("A1") : QStringLiteral("G1")));
    });
    QCOMPARE(view->focusPolicy(), keyboard ? Qt::StrongFocus : Qt::NoFocus);
    if (!disabled.isEmpty())
        s.item(disabled)->setEnabled(false);
    s.owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.owner.get()));
    view->setCurrentIndex(s.index(current));
    QSignalSpy checked(s.ctrl, SIGNAL(SignalChecked(QModelIndex,bool)));
    QSignalSpy doubled(s.ctrl, SIGNAL(SignalDblClicked(QModelIndex)));
    // Taken after the row was disabled and right before the key, so that any difference is due to
    // the key.
    const QString before = TreeNotation::Describe(*s.model, s.letters);
    QTest::keyClick(view, Qt::Key(key));
    // Splits "checked D2" into "checked" and "D2"; "editor" and "nothing" leave the node empty,
    // and it is not used for them.
    const QString what = expect.section(QLatin1Char(' '), 0, 0);
    const QString node = expect.section(QLatin1Char(' '), 1);
    if (what == QLatin1String("checked")) {
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0).at(0).toModelIndex(), s.index(node));
        QCOMPARE(checked.at(0).at(1).toBool(), true);
        QCOMPARE(s.item(node)->checkState(), Qt::Checked);
    } else {
        QCOMPARE(checked.count(), 0);
        QCOMPARE(TreeNotation::Describe(*s.model, s.letters), before);
    }
    if (what == QLatin1String("double")) {
        QCOMPARE(doubled.count(), 1);
        QCOMPARE(doubled.at(0).at(0).toModelIndex(), s.index(node));
    } else {
        QCOMPARE(doubled.count(), 0);
    }
    // Compares two truths, so it demands the editor after F2 and equally demands that no other key
    // opened one.
    QCOMPARE(view->viewport()->findChild<QLineEdit*>() != nullptr, what == QLatin1String("editor"));
    if (what == QLatin1String("current"))
        QCOMPARE(view->currentIndex(), s.index(node));
}

void TestTreeControl::messagesAreTranslatedInTheControlsOwnContext_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("action"); // "drop": the root node dropped; "rename": a device to a taken name
    QTest::addColumn<QString>("message");
    QTest::addRow("group drop") << Tree::Group << "drop"
                                << "OrvexComponent::GroupTreeCtrl: Group node not support drag and drop!";
    QTest::addRow("group rename") << Tree::Group << "rename"
                                  << "OrvexComponent::GroupTreeCtrl: Device Title [%1] has in list!";
    QTest::addRow("golf drop") << Tree::Golf << "drop"
                               << "OrvexComponent::GolfGroupTreeCtrl: Group node not support drag and drop!";
    QTest::addRow("golf rename") << Tree::Golf << "rename"
                                 << "OrvexComponent::GolfGroupTreeCtrl: Device Title [%1] has in list!";
    QTest::addRow("region drop") << Tree::Region << "drop"
                                 << "OrvexComponent::RegionTreeCtrl: Region node not support drag and drop!";
    QTest::addRow("intercom rename") << Tree::Intercom << "rename"
                                     << "OrvexComponent::VideoIntercomTreeCtrl: Device Title [%1] has in list!";
}

// Sets off one message in each row and checks both where its text was looked up and what the user
// gets to see. The context has to be that of the control's own class, since translation files
// store the texts under it.
void TestTreeControl::messagesAreTranslatedInTheControlsOwnContext()
{
    QFETCH(Tree, tree);
    QFETCH(QString, action);
    QFETCH(QString, message);
    Site s(tree);
    RecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    OrvexLogic::DeviceInfo taken;
    taken.name = "Gate";
    // D2 has id 2, so the manager now has a device named Gate there, and the rename below asks for
    // that same name.
    s.dm.devices.insert(2, taken);
    if (action == QLatin1String("drop")) {
        const QString root = tree == Tree::Region ? QStringLiteral("R1") : QStringLiteral("G1");
        // Emits the view's signal directly, so no real drag is needed. The root is dropped on
        // itself, which the control must turn down with a message.
        emit s.view()->SignalDragDropItem(s.index(root), s.index(root));
    } else {
        emit s.delegate()->SignalEditFinished(s.index(QStringLiteral("D2")), QStringLiteral("Gate"), QStringLiteral("D2"));
    }
    QCoreApplication::removeTranslator(&translator);
    // Compares the whole record: one lookup, in one context. A second lookup under the base
    // class's name would fail here.
    QCOMPARE(translator.asked, QStringList{message});
    // Splits at the first colon followed by a space; the double colon in the class name has no
    // space after it. For a rename the expected notice is "<Device Title [Gate] has in list!>":
    // the angle brackets show that the translated text was used, and that the name was filled in.
    const QString source = message.section(QStringLiteral(": "), 1);
    QCOMPARE(notifications(), QStringList{QStringLiteral("<") + QString(source).replace(QLatin1String("%1"), QLatin1String("Gate")) + QStringLiteral(">")});
}

void TestTreeControl::aModelDeletedBeforeItsControlLeavesTheControlEmpty_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addRow("group") << Tree::Group;
    QTest::addRow("golf") << Tree::Golf;
    QTest::addRow("region") << Tree::Region;
    QTest::addRow("intercom") << Tree::Intercom;
}

void TestTreeControl::aModelDeletedBeforeItsControlLeavesTheControlEmpty()
{
    // As Qt's own views do with a model deleted under them: nothing shows, nothing crashes,
    // whatever the host calls next; one line in the library's category says why.
    QFETCH(Tree, tree);
    // Declared before the site, so it outlives it and also catches what the control says while
    // being destroyed.
    CategoryLog log;
    QLoggingCategory::setFilterRules(QStringLiteral("orvex.component=true"));
    Site s(tree);
    s.Apply([](auto* c) {
        c->EnableCheckBox(true);
        c->SetKeyboardNavigation(true);
    });
    s.owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.owner.get()));
    TreeViewBase* view = s.view();
    view->expandAll();
    // Kept as a plain index on purpose: after the model is gone it is stale, and is handed to the
    // control below the way a careless host might.
    const QModelIndex second = view->indexBelow(view->model()->index(0, 0));
    QVERIFY(second.isValid());
    view->setCurrentIndex(second);
    // Gives the tree a checked row, a current row and open nodes, so that there is state which
    // could wrongly survive the model.
    s.item(view->model()->index(0, 0).data().toString())->setCheckState(Qt::Checked);
    view->viewport()->repaint();
    CategoryLog::lines().clear();

    // Turns the fixture's usual order around: the model goes while the control is showing it.
    s.model.reset();
    QCOMPARE(CategoryLog::lines().size(), 1);
    QVERIFY2(CategoryLog::lines().first().contains(QLatin1String("was deleted")), qPrintable(CategoryLog::lines().first()));
    QCOMPARE(view->model()->rowCount(), 0);
    view->viewport()->repaint();
    s.owner->grab();
    // Mouse, keys and search come first, as from an operator who is still at the window, then the
    // calls a host might make.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Space);
    for (const QString& text : {QStringLiteral("D"), QString()}) {
        QString filter = text;
        // invokeMethod returns false when it finds no such slot, so the check makes sure the
        // search really ran on each class.
        QVERIFY(QMetaObject::invokeMethod(s.ctrl, "OnSearch", Q_ARG(QString&, filter)));
    }
    s.Apply([&](auto* c) {
        c->FilterResearch();
        c->ExpandAllItem(nullptr);
        c->CollapseAllItem(nullptr);
        c->SelectItem(nullptr);
        c->UpdateSelectedState(nullptr, true);
        c->EditItem(QModelIndex());
        QCOMPARE(c->GetItem(second), nullptr);
        QCOMPARE(c->GetSelectedItem(), nullptr);
        std::vector<QStandardItem*> items;
        c->GetAllCheckedItem(items);
        c->GetAllUnCheckedItem(items);
        c->GetAllVisibleItem(items);
        c->GetCheckedItem(second, items);
        // One vector goes through all four getters, so a row from any of them would show here.
        QVERIFY(items.empty());
    });
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(view->model()->rowCount(), 0);
    // None of the calls above may repeat the message: one deletion gives one line, however often
    // the control is used afterwards.
    QCOMPARE(CategoryLog::lines().filter(QStringLiteral("was deleted")).size(), 1);

    // A model handed in afterwards is shown as any other.
    Site other(tree);
    s.Apply([&](auto* c) { c->SetModel(other.model.get()); });
    // The site has a single top node, so one row means that the new model came through the
    // control's proxy.
    QCOMPARE(view->model()->rowCount(), 1);
}

void TestTreeControl::misuseIsExplainedOnlyWhenTheCategoryIsOn_data()
{
    QTest::addColumn<QString>("misuse");
    QTest::addColumn<QString>("line");
    QTest::addRow("index of another model") << "foreign index" << "index of another model";
    QTest::addRow("rename without a device manager") << "no manager" << "needs a device manager";
    QTest::addRow("model without standard items") << "plain model" << "holds no QStandardItem rows";
    QTest::addRow("model deleted before the control") << "deleted model" << "was deleted";
}

// Runs each misuse twice, first with the category at its default, where nothing may be logged,
// then switched on, where exactly one line must explain it.
void TestTreeControl::misuseIsExplainedOnlyWhenTheCategoryIsOn()
{
    QFETCH(QString, misuse);
    QFETCH(QString, line);
    CategoryLog log;
    // Stands outside the loop so that it outlives each control it is handed to; its rows are
    // strings, not QStandardItems.
    QStringListModel plain(QStringList{QStringLiteral("a")});
    for (bool on : {false, true}) {
        QLoggingCategory::setFilterRules(on ? QStringLiteral("orvex.component=true") : QString());
        // Also throws away whatever the control of the previous round logged while it was
        // destroyed.
        CategoryLog::lines().clear();
        GroupTreeModel model;
        TreeNotation::Build(model, QStringLiteral("[G1 [D2]]"));
        // Gets no device manager in any of the cases; the rename case depends on that.
        GroupTreeCtrl ctrl;
        ctrl.SetModel(&model);
        if (misuse == QLatin1String("foreign index")) {
            QCOMPARE(ctrl.GetItem(plain.index(0)), nullptr);
        } else if (misuse == QLatin1String("no manager")) {
            auto* delegate = qobject_cast<TreeItemDelegate*>(ctrl.findChild<TreeViewBase*>()->itemDelegate());
            auto* proxy = qobject_cast<QAbstractProxyModel*>(ctrl.findChild<TreeViewBase*>()->model());
            const QModelIndex g1 = proxy->mapFromSource(model.indexFromItem(TreeNotation::Find(model, QStringLiteral("G1"))));
            // Stands in for a finished edit: G1 was given the new name Hall. The control has
            // nobody to send it to and must say so without crashing.
            emit delegate->SignalEditFinished(g1, QStringLiteral("Hall"), QStringLiteral("G1"));
        } else if (misuse == QLatin1String("deleted model")) {
            auto* first = new GroupTreeModel;
            ctrl.SetModel(first);
            delete first;
        } else {
            ctrl.SetModel(&plain);
        }
        if (!on) {
            QVERIFY2(CategoryLog::lines().isEmpty(), qPrintable(CategoryLog::lines().join(QLatin1Char('\n'))));
            // Leaves the rest of the round out, since the checks below apply when the category is
            // on.
            continue;
        }
        QCOMPARE(CategoryLog::lines().size(), 1);
        QVERIFY2(CategoryLog::lines().first().contains(line), qPrintable(CategoryLog::lines().first()));
    }
}

// Supplies main() with the application object the widgets need and runs the test slots. The test
// class is defined in a .cpp, so its moc output has to be included after it, or the class's
// meta-object would be missing at link time.
QTEST_MAIN(TestTreeControl)
#include "tst_treecontrol.moc"
