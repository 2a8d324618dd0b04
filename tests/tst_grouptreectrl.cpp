// The group tree control: configuration, items and lists, check propagation, rename, search, drops.
#include "common/QtCompat.h"
#include "FakeDeviceManager.h"
#include "GroupTreeCtrl.h"
#include "KivMessageNotify.h"
#include "KivSearchEdit.h"
#include "TreeModels.h"
#include "TreeNotation.h"
#include "TreeProxyModels.h"
#include "trees/GroupTreeView.h"
#include "trees/TreeItemDelegate.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>
#include <functional>

using namespace OrvexComponent;
using namespace OrvexModel;
using TreeNotation::Describe;

using ManagerSetup = std::function<void(FakeDeviceManager&)>;
// QTest::addColumn and QFETCH carry every cell through a QVariant, which needs the type declared
// as a metatype. The macro specialises a Qt template, so it has to stand at global scope, ahead of
// the unnamed namespace below.
Q_DECLARE_METATYPE(ManagerSetup)
using CtrlStep = std::function<void(GroupTreeCtrl&)>;
Q_DECLARE_METATYPE(CtrlStep)

namespace {

// QObject::receivers() is protected, so a subclass is needed to ask a model how many connections
// its delay-update signal has. The fixture uses this type for its model, and the rewiring test
// reads the count on two models.
class CountingModel : public GroupTreeModel
{
public:
    // receivers() looks the signal up by the text that SIGNAL() makes. If the signature written
    // here stops matching the one in the model, the code still compiles but the count is 0.
    int DelayUpdateReceivers() const { return receivers(SIGNAL(SignalDelayUpdate(bool))); }
};

// One control wired to a fake device manager and a model built from a bracket text. In that text
// the letter gives the kind of node (G group, D device, C channel, E e-map, X some other node) and
// the digits give its identifier; a star marks a checked node and a tilde a partly checked one.
// Member order matters: the pointers below are looked up inside ctrl, so ctrl must be built before
// them, and the manager and the model, declared before ctrl, outlive it.
struct Fixture
{
    FakeDeviceManager dm;
    CountingModel model;
    GroupTreeCtrl ctrl;
    GroupTreeView* view = ctrl.findChild<GroupTreeView*>(QStringLiteral("tvDevTree"));
    KivGUI::KivSearchEdit* search = ctrl.findChild<KivGUI::KivSearchEdit*>(QStringLiteral("wgtSearch"));
    GroupTreeProxyModel* proxy = qobject_cast<GroupTreeProxyModel*>(view->model());
    TreeItemDelegate* delegate = qobject_cast<TreeItemDelegate*>(view->itemDelegate());
    // Declared last so that it is destroyed first, while the proxy it watches still exists inside
    // ctrl.
    std::unique_ptr<QAbstractItemModelTester> tester;

    explicit Fixture(const QString& tree = QStringLiteral("[G1 [D2 [C3 C4] E5 G6 [D7 [C8]]]]"))
    {
        // The tree and the channel types are complete before the control sees the model. The loop
        // below covers just the nodes present now, so a test that adds a channel later must set
        // ChannelTypeRole on it itself or the white list keeps it hidden.
        TreeNotation::Build(model, tree);
        // Channels are video channels, which the control's channel white list shows.
        for (QStandardItem* channel : model.findItems(QStringLiteral("C"), Qt::MatchStartsWith | Qt::MatchRecursive))
            channel->setData(int(ChannelTypeVideo), ChannelTypeRole);
        // Attached before SetModel, so the change of source model is watched as well. In QtTest
        // mode a broken model rule, such as a wrong row count during an insert, fails the test
        // that is running at that moment.
        tester = std::make_unique<QAbstractItemModelTester>(proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ctrl.SetDeviceManager(&dm);
        ctrl.SetModel(&model);
        ctrl.resize(300, 600);
    }
    // Looks a node up by its text, and gives null for a name that is not in the tree. After
    // setText() the old name no longer finds the node, so a test that renames one has to fetch the
    // pointer first.
    QStandardItem* item(const char* name) const { return TreeNotation::Find(model, QLatin1String(name)); }
    // Gives the proxy's index, which is what the view, the delegate and the control's index
    // overloads work with. A row that is filtered out, or a name that is not in the tree, yields
    // an invalid index.
    QModelIndex index(const char* name) const { return proxy->mapFromSource(model.indexFromItem(item(name))); }
    // A null entry becomes the text "(null)", so a list with a hole shows up as a readable
    // difference instead of crashing the test.
    QStringList names(const std::vector<QStandardItem*>& items) const
    {
        QStringList result;
        for (QStandardItem* i : items)
            result << (i ? i->text() : QStringLiteral("(null)"));
        return result;
    }
};

// The notifier is one instance for the whole process, so its list outlives the fixture. init()
// empties it, which lets a test compare the full list with what it expects.
QStringList notifications()
{
    return KivGUI::KivSingleton<KivGUI::KivMessageNotify>::Instance()->Notifications();
}

// A name the device manager can take whole: it survives UTF-8 and holds no control character.
bool storable(const QString& name)
{
    // Half of a surrogate pair has no UTF-8 form and is replaced on the way out, so the text that
    // comes back differs from the original. "Door" followed by a lone 0xD83D therefore fails here.
    // The second condition turns down NUL, tab, escape, DEL and the control characters from 0x80
    // to 0x9F.
    return QString::fromUtf8(name.toUtf8()) == name
        && std::none_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A name as a person reads it: without format characters (category Cf, of one or two UTF-16
// units) and without white space at both ends. Blank and duplicate names are judged on it.
QString seen(const QString& name)
{
    // Working on whole code points matters for U+E0001, which takes two UTF-16 units and would not
    // be recognised as a format character unit by unit. Trimming comes last on purpose: for a
    // blank, a BOM and " Gate" the result is "Gate", whereas trimming first would leave the blank
    // that stood behind the BOM.
    QString shown;
    for (uint c : name.toUcs4()) {
        const char32_t code = c;
        if (QChar::category(code) != QChar::Other_Format)
            shown += QString::fromUcs4(&code, 1);
    }
    return shown.trimmed();
}

// Random names of letters, blanks, characters of two, three and four UTF-8 bytes and combining
// marks; two in three also hold NULs, other control characters or halves of surrogate pairs, and
// one in eight is 10,000 characters long. Seeded, so that a failing row can be run again by its name.
// Then names with format characters (alone, around blanks, inside letters, before a taken name)
// and halves of surrogate pairs, two of them a million characters long.
void addRandomNames()
{
    QTest::addColumn<QString>("name");
    // A fixed seed yields the same names in every run. Adding, removing or reordering a draw from
    // this generator changes all the names after it, though the row titles stay the same.
    QRandomGenerator gen(20261223);
    for (int row = 0; row < 32; ++row) {
        // Rows 1, 9, 17 and 25 are the long ones. The upper bound of bounded() is exclusive, so
        // the others ask for 1 to 19 units.
        const int length = row % 8 == 1 ? 10000 : int(gen.bounded(1, 20));
        const bool bad = row % 3 != 0;
        QString name;
        // The length is a lower bound: an emoji adds two units at once, so a name can end one unit
        // past it.
        while (name.size() < length) {
            // Rows whose number divides by three draw from 0 to 7 and so hold valid characters
            // without controls. The other rows can also reach case 8 and the default, which add
            // the control characters and the surrogate halves.
            switch (gen.bounded(bad ? 10 : 8)) {
            case 0: case 1: case 2: name += QChar(char16_t(u'a' + gen.bounded(26))); break;
            case 3: name += QLatin1Char(' '); break;
            case 4: name += QChar(0x00E9); break;
            case 5: name += QChar(0x64AE); break;
            case 6: name += QString::fromUcs4(U"\U0001F600"); break;
            case 7: name += QChar(0x0301); break;
            case 8: {
                const char16_t controls[] = {0x00, 0x01, 0x09, 0x0A, 0x0D, 0x1B, 0x1F, 0x7F, 0x85, 0x9F};
                name += QChar(controls[gen.bounded(10)]);
                break;
            }
            // A high half that happens to be followed by a low one forms a valid character, so a
            // name from this branch is not certain to be refused. The tests ask storable() about
            // the finished name rather than relying on the row number.
            default: name += QChar(char16_t(gen.bounded(2) ? 0xD83D : 0xDE00)); break;
            }
        }
        QTest::addRow("seed 20261223 row %d", row) << name;
    }
    // All of these belong to Unicode category Cf. The last one lies outside the 16-bit range, so
    // it exercises code that would look at single QChars.
    const QString formats[] = {QString(QChar(0xFEFF)), QString(QChar(0x200B)), QString(QChar(0x200E)), QString(QChar(0x00AD)),
                               QString(QChar(0x2060)), QString(QChar(0x202E)), QString::fromUcs4(U"\U000E0001")};
    QRandomGenerator more(20270127);
    for (int row = 0; row < 24; ++row) {
        // Rows 5 and 17 are a million units long, rows 2, 8, 14 and 20 ten thousand, and the rest
        // ask for 1 to 15 units.
        const int length = row == 5 || row == 17 ? 1000000 : row % 6 == 2 ? 10000 : int(more.bounded(1, 16));
        QString name;
        // Rows 3, 7, 11 and so on start with a format character and "Lobby". When the drawn length
        // is 6 or less the loop below adds nothing, and the name reads exactly as the taken one.
        if (row % 4 == 3)
            name = formats[more.bounded(int(std::size(formats)))] + QStringLiteral("Lobby"); // the taken name, behind one
        while (name.size() < length) {
            // In rows 0, 4, 8 and so on the draw stays below 3, so the name consists of format
            // characters and blanks and reads as empty however long it is. The other rows mix in
            // letters, surrogate halves and emoji.
            switch (more.bounded(row % 4 == 0 ? 3 : 8)) {
            case 0: case 1: name += formats[more.bounded(int(std::size(formats)))]; break;
            case 2: name += QLatin1Char(' '); break;
            case 3: case 4: name += QChar(char16_t(u'a' + more.bounded(26))); break;
            case 5: name += QChar(0x64AE); break;
            case 6: name += QChar(char16_t(more.bounded(2) ? 0xD83D : 0xDE00)); break;
            default: name += QString::fromUcs4(U"\U0001F600"); break;
            }
        }
        QTest::addRow("seed 20270127 row %d", row) << name;
    }
}

} // namespace

// QtTest pairs the slots by name: foo_data() fills a table and foo() then runs once for each of
// its rows, reading the cells with QFETCH by column name. A renamed column therefore fails at run
// time, not when compiling.
class TestGroupTreeCtrl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function, and again before every data row, so messages shown by one
    // row cannot count in the next.
    void init() { KivGUI::KivSingleton<KivGUI::KivMessageNotify>::Instance()->ClearNotifications(); }

    void constructionBuildsTheForm();
    void setModelExpandsTheRootAndRewiresDelayUpdate();
    void dragDropModes_data();
    void dragDropModes();
    void sortTypesReachTheProxy_data();
    void sortTypesReachTheProxy();
    void listGettersAppendInPreOrder();
    void partialAndFilteredItemsAreInNoList();
    void checkItemChangesOneItemAndTellsNobody();
    void collapseAllClosesTheNodeAndAllBelowIt_data();
    void collapseAllClosesTheNodeAndAllBelowIt();
    void collapseAllClosesANodeWhoseChildrenAreHidden();
    void selectItemOpensItsAncestors();
    void selectItemScrollsTheParentsRowInAtOnce_data();
    void selectItemScrollsTheParentsRowInAtOnce();
    void nullItemsAndForeignIndexesAreIgnored();
    void enableAllItemReachesHiddenRows();
    void checkSignalsReachTheHost();

    void propagation_data();
    void propagation();
    void setCheckStateRecomputesFromShownChildren_data();
    void setCheckStateRecomputesFromShownChildren();
    void hostChangingTheModelFromACallbackLeavesTheRestSettled_data();
    void hostChangingTheModelFromACallbackLeavesTheRestSettled();

    void renames_data();
    void renames();
    void renameWithoutDeviceManagerDoesNothing();
    void uniqueNamesAreJudgedAsTheyRead_data();
    void uniqueNamesAreJudgedAsTheyRead();
    void randomNamesThroughTheSlotReachTheManagerWhole_data();
    void randomNamesThroughTheSlotReachTheManagerWhole();
    void randomNamesThroughTheEditorReachTheManagerWhole_data();
    void randomNamesThroughTheEditorReachTheManagerWhole();
    void emptySearchShowsAllAndExpandsTheRoot();
    void searchCollapsesThenOpensTheWayToMatches();
    void filterResearchRunsTheLastSearchAgain();
    void checkingARowTheSearchHidesLeavesTheProxyWhole_data();
    void checkingARowTheSearchHidesLeavesTheProxyWhole();
    void deviceNameFilterReachesTheProxy_data();
    void deviceNameFilterReachesTheProxy();
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // QRegExp left the core library with Qt 6, so this declaration and the definition further down
    // stand under the same version check. Change one and the other has to follow.
    void deviceNameFilterReachesAProxyThatTakesOnlyQRegExp();
#endif
    void drops_data();
    void drops();
    void dropTypesLimitWhatIsHandled();
};

// What the user sees of a new control: the search box across the top at a height of its own,
// the tree in the rest of it at any size, no header; a click or a double-click on a row opens no
// name editor and takes no focus, nothing can be dragged, and the rows are plain list rows.
void TestGroupTreeCtrl::constructionBuildsTheForm()
{
    Fixture f;
    QVERIFY(f.view && f.search);
    QCOMPARE(f.ctrl.objectName(), QStringLiteral("GroupTreeCtrl"));
    f.ctrl.show();
    f.ctrl.activateWindow();
    // Focus is granted in an active window. Without this wait the later check of focusWidget()
    // would depend on the window system's timing.
    QVERIFY(QTest::qWaitForWindowActive(&f.ctrl));
    int searchHeight = -1;
    // The sizes go from tight to large. At 160 by 120 the search box must still take less than 60
    // pixels, and from the second size on its height is compared with that of the size before.
    for (const QSize& size : {QSize(300, 600), QSize(160, 120), QSize(900, 1400)}) {
        f.ctrl.resize(size);
        QCoreApplication::processEvents();
        const QRect search = f.search->geometry();
        QCOMPARE(search.topLeft(), QPoint(0, 0));
        QCOMPARE(search.width(), size.width());
        QVERIFY(search.height() > 0 && search.height() < size.height() / 2);
        if (searchHeight >= 0)
            QCOMPARE(search.height(), searchHeight); // the tree takes what the control gains or loses
        searchHeight = search.height();
        // QRect::bottom() is top plus height minus one, so bottom() + 1 is the first line below
        // the search box. With a box 30 pixels high in a 300 by 600 control the tree must be at y
        // 30 and 570 high.
        QCOMPARE(f.view->geometry(), QRect(0, search.bottom() + 1, size.width(), size.height() - search.height()));
    }
    QVERIFY(f.view->header()->isHidden());
    const QModelIndex root = f.index("G1");
    QCOMPARE(f.view->indexAt(QPoint(1, 1)), root); // the first row at the top, with no header above it

    auto* field = f.search->findChild<QLineEdit*>();
    QVERIFY(field);
    field->setFocus(); // the search box's field holds the focus while the tree is clicked
    const QPoint row = f.view->visualRect(f.index("D2")).center();
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    // Qt can delay opening an editor after a click by the double-click interval. Waiting just past
    // it gives such an editor the time to appear, and also keeps the next event from being joined
    // to this click.
    QTest::qWait(QApplication::doubleClickInterval() + 1);
    QTest::mouseDClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    QCOMPARE(QApplication::focusWidget(), field);
    // An item editor is created as a child of the view, so finding no line edit there after a
    // click and a double-click means no name editor was opened.
    QVERIFY(!f.view->findChild<QLineEdit*>());
    QCOMPARE(f.ctrl.GetDragDropMode(), 0);
    QVERIFY(!f.view->dragEnabled());
    // A device that has a picture shows as a list row, as tall as a group's.
    f.item("D2")->setData(1, DeviceKindRole);
    f.item("D2")->setData(1, ChannelCountRole);
    QCOMPARE(f.view->visualRect(f.index("D2")).height(), f.view->visualRect(root).height());
    QVERIFY(!f.ctrl.IsCheckBoxEnabled());
}

// The fixture does nothing to the tree except SetModel, so the open root seen here comes from that
// call. The receiver counts show that swapping models drops the connection to the old one and
// makes a single one to the new: a connection left behind would let the old model go on driving
// the view.
void TestGroupTreeCtrl::setModelExpandsTheRootAndRewiresDelayUpdate()
{
    Fixture f;
    QVERIFY(f.view->isExpanded(f.index("G1")));
    QCOMPARE(f.proxy->sourceModel(), &f.model);
    QCOMPARE(f.model.DelayUpdateReceivers(), 1);
    CountingModel other;
    TreeNotation::Build(other, QStringLiteral("[G1 [D9]]"));
    f.ctrl.SetModel(&other);
    QCOMPARE(f.model.DelayUpdateReceivers(), 0);
    QCOMPARE(other.DelayUpdateReceivers(), 1);
    QCOMPARE(Describe(*f.proxy), QStringLiteral("[G1 [D9]]"));
}

void TestGroupTreeCtrl::dragDropModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("expected");
    QTest::addRow("0") << 0 << int(QAbstractItemView::NoDragDrop);
    QTest::addRow("1") << 1 << int(QAbstractItemView::DragOnly);
    QTest::addRow("2") << 2 << int(QAbstractItemView::DropOnly);
    QTest::addRow("3") << 3 << int(QAbstractItemView::DragDrop);
    // The last two rows expect DragOnly because the test sets mode 1 first and an ignored value
    // leaves it standing. 4 is a real value of Qt's own enumeration (InternalMove), so casting the
    // number without a range check would let it through.
    QTest::addRow("4 is ignored") << 4 << int(QAbstractItemView::DragOnly);
    QTest::addRow("-1 is ignored") << -1 << int(QAbstractItemView::DragOnly);
}

void TestGroupTreeCtrl::dragDropModes()
{
    QFETCH(int, mode);
    QFETCH(int, expected);
    Fixture f;
    // Starting from 1 instead of the default 0 makes "ignored" and "reset to 0" give different
    // results.
    f.ctrl.SetDragDropMode(1);
    f.ctrl.SetDragDropMode(mode);
    QCOMPARE(int(f.view->dragDropMode()), expected);
}

void TestGroupTreeCtrl::sortTypesReachTheProxy_data()
{
    QTest::addColumn<int>("sortType");
    QTest::addColumn<int>("proxyType");
    QTest::addRow("1") << 1 << 1;
    QTest::addRow("2") << 2 << 2;
    QTest::addRow("0") << 0 << 0;
    // Unknown sort types behave differently from unknown drag modes: 7 and -1 fall back to 0
    // instead of keeping the type set before.
    QTest::addRow("7") << 7 << 0;
    QTest::addRow("-1") << -1 << 0;
}

void TestGroupTreeCtrl::sortTypesReachTheProxy()
{
    QFETCH(int, sortType);
    QFETCH(int, proxyType);
    Fixture f;
    // Type 1 goes in first, so a final 0 proves that the call reset the proxy and not that it was
    // left at its initial value.
    f.ctrl.SetSortType(1);
    f.ctrl.SetSortType(sortType);
    QCOMPARE(f.proxy->GetSortType(), proxyType);
    QVERIFY(!f.view->isSortingEnabled()); // sorting is on only while the proxy sorts
    f.ctrl.SetTopDevice(4);
    QCOMPARE(f.proxy->GetTopDevice(), 4);
    QVERIFY(!f.view->isSortingEnabled());
}

// The getters walk a node before its children and siblings in row order, starting with the given
// node itself. They append to the caller's vector, so a caller who reuses one has to clear it.
void TestGroupTreeCtrl::listGettersAppendInPreOrder()
{
    Fixture f(QStringLiteral("[G1* [D2* [C3* C4*] E5* G6 [D7 [C8]]]]"));
    // This item belongs to no model. Its survival at the front of the vector shows that the getter
    // neither clears nor reorders what is already there.
    QStandardItem sentinel(QStringLiteral("kept"));
    std::vector<QStandardItem*> items{&sentinel};
    f.ctrl.GetAllCheckedItem(items);
    QCOMPARE(f.names(items), (QStringList{"kept", "G1", "D2", "C3", "C4", "E5"}));
    items = {&sentinel};
    f.ctrl.GetAllUnCheckedItem(items);
    QCOMPARE(f.names(items), (QStringList{"kept", "G6", "D7", "C8"}));
    items.clear();
    f.ctrl.GetAllVisibleItem(items);
    QCOMPARE(f.names(items), (QStringList{"G1", "D2", "C3", "C4", "E5", "G6", "D7", "C8"}));
    items.clear();
    // Both calls write into one vector, so the result is the D2 branch followed by the G6 branch.
    // Starting from an index limits the walk to that branch: E5 is checked too, but lies outside
    // it and must not appear.
    f.ctrl.GetCheckedItem(f.index("D2"), items);
    f.ctrl.GetUnCheckedItem(f.index("G6"), items);
    QCOMPARE(f.names(items), (QStringList{"D2", "C3", "C4", "G6", "D7", "C8"}));
    items.clear();
    // The two overloads, by proxy index and by model item, must agree on what a branch holds.
    // Asking for G6 before D2 shows that the output follows the order of the calls, not the order
    // in the tree.
    f.ctrl.GetVisibleItem(f.index("G6"), items);
    f.ctrl.GetVisibleItem(f.item("D2"), items);
    QCOMPARE(f.names(items), (QStringList{"G6", "D7", "C8", "D2", "C3", "C4"}));
    QVERIFY(f.ctrl.hasChildren(f.item("D2")));
    QVERIFY(!f.ctrl.hasChildren(f.item("C3")));
}

// A partly checked node counts as neither checked nor unchecked, so G1 and D2 are in neither list.
// D7 and C8 are checked in the model, but hiding device 7 takes its channel out of view too, which
// leaves C3 and C4.
void TestGroupTreeCtrl::partialAndFilteredItemsAreInNoList()
{
    Fixture f(QStringLiteral("[G1~ [D2~ [C3* C4] D7* [C8*]]]"));
    f.ctrl.HideNodeDevice(std::set<__int64>{7});
    std::vector<QStandardItem*> checked, unchecked, visible;
    f.ctrl.GetAllCheckedItem(checked);
    f.ctrl.GetAllUnCheckedItem(unchecked);
    QCOMPARE(f.names(checked), QStringList{"C3"});
    QCOMPARE(f.names(unchecked), QStringList{"C4"});
    f.ctrl.GetVisibleItem(f.item("D7"), visible);
    QVERIFY(visible.empty());
    // C3 and C4 are still in the model after this. hasChildren() answers for what the filters
    // show, so it is false for D2 now.
    f.ctrl.HideNodeChannel(true);
    QVERIFY(!f.ctrl.hasChildren(f.item("D2")));
}

// CheckItem() writes one state and stops there: D2 and G1 stay unchecked although C3 below them is
// checked, no signal goes out and the device manager is not asked. Propagation, refusals and
// ancestor updates belong to UpdateSelectedState().
void TestGroupTreeCtrl::checkItemChangesOneItemAndTellsNobody()
{
    Fixture f(QStringLiteral("[G1 [D2 [C3 C4]]]"));
    QSignalSpy checked(&f.ctrl, &GroupTreeCtrl::SignalChecked);
    f.ctrl.CheckItem(f.item("C3"), true);
    QCOMPARE(Describe(f.model), QStringLiteral("[G1 [D2 [C3* C4]]]"));
    f.ctrl.CheckItem(f.item("C3"), false);
    QCOMPARE(Describe(f.model), QStringLiteral("[G1 [D2 [C3 C4]]]"));
    QCOMPARE(checked.count(), 0);
    QVERIFY(f.dm.calls.isEmpty());
}

void TestGroupTreeCtrl::collapseAllClosesTheNodeAndAllBelowIt_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("collapsed");
    QTest::addColumn<QStringList>("open"); // the nodes open afterwards
    const QString one = QStringLiteral("[G1 [D2 [C3 C4] E5 G6 [D7 [C8]]]]");
    const QString two = QStringLiteral("[G1 [D2 [C3 C4] G6 [D7 [C8]]] G9 [D10 [C11]]]");
    // The open nodes are listed in the order of the names in the test below, because the two lists
    // are compared in order. Collapsing G6 closes D7 under it but leaves G1 and D2 open; with two
    // top-level nodes the G9 branch must not be touched.
    QTest::addRow("the only top-level node") << one << "G1" << QStringList{};
    QTest::addRow("a group inside") << one << "G6" << QStringList{"G1", "D2"};
    QTest::addRow("a device") << one << "D7" << QStringList{"G1", "D2", "G6"};
    QTest::addRow("one of two top-level nodes") << two << "G1" << QStringList{"G9", "D10"};
}

void TestGroupTreeCtrl::collapseAllClosesTheNodeAndAllBelowIt()
{
    QFETCH(QString, tree);
    QFETCH(QString, collapsed);
    QFETCH(QStringList, open);
    Fixture f(tree);
    f.ctrl.show();
    const QStringList nodes{"G1", "D2", "G6", "D7", "G9", "D10"};
    for (const QString& node : nodes) {
        // The table uses two trees, and G9 and D10 exist in just one of them, so a name that is
        // not found is skipped.
        if (f.item(qPrintable(node)))
            f.view->expand(f.index(qPrintable(node)));
    }
    f.ctrl.CollapseAllItem(f.item(qPrintable(collapsed)));
    QApplication::processEvents();
    QStringList opened;
    for (const QString& node : nodes) {
        if (f.item(qPrintable(node)) && f.view->isExpanded(f.index(qPrintable(node))))
            opened << node;
    }
    QCOMPARE(opened, open);
    // The rows on the screen are those of a full layout.
    QVector<QRect> rects;
    // An empty text with MatchContains matches every item, so this collects the rectangle of each
    // row in the tree, including empty ones for rows that are not on show. Comparing them with
    // those after a forced full layout catches a collapse that updates the flags but leaves rows
    // at old positions.
    for (QStandardItem* item : f.model.findItems(QString(), Qt::MatchContains | Qt::MatchRecursive))
        rects << f.view->visualRect(f.proxy->mapFromSource(item->index()));
    f.view->doItemsLayout();
    QVector<QRect> laidOut;
    for (QStandardItem* item : f.model.findItems(QString(), Qt::MatchContains | Qt::MatchRecursive))
        laidOut << f.view->visualRect(f.proxy->mapFromSource(item->index()));
    QCOMPARE(rects, laidOut);
    QCOMPARE(f.view->ExpandedNodes().size(), size_t(open.size()));
    // The count that stops at its bound agrees with the list.
    QVERIFY(!f.view->HasMoreOpenNodesThan(size_t(open.size())));
    // With two nodes open, asking for more than 2 must be false and for more than 1 true. The
    // guard keeps an empty list out, since 0 - 1 in size_t wraps to the largest value.
    if (!open.isEmpty())
        QVERIFY(f.view->HasMoreOpenNodesThan(size_t(open.size()) - 1));
}

void TestGroupTreeCtrl::collapseAllClosesANodeWhoseChildrenAreHidden()
{
    // "The index and all below it": a device left open while its channels were hidden is closed
    // too, and shows closed when its channels come back.
    Fixture f;
    f.ctrl.show();
    f.ctrl.ExpandAllItem(f.item("G1"));
    // D2 has no shown children now but is still flagged as open. A collapse that visited nothing
    // but nodes with shown children would miss it, and its channels would reappear open once the
    // filter is lifted.
    f.ctrl.HideNodeChannel(true);
    QVERIFY(f.view->isExpanded(f.index("D2")));
    f.ctrl.CollapseAllItem(f.item("G1"));
    f.ctrl.HideNodeChannel(false);
    // Opens G1 and nothing below it. The empty rectangle of C3 is then due to D2 being closed and
    // not to a closed root.
    f.ctrl.ExpandItem(f.item("G1"));
    QVERIFY(!f.view->isExpanded(f.index("D2")));
    QVERIFY(!f.view->isExpanded(f.index("D7")));
    QVERIFY(f.view->visualRect(f.index("C3")).isEmpty());
}

// Selecting a node deep in a closed tree has to open each ancestor, here G1, G6 and D7, then make
// the node current and scroll it into the viewport. The last check compares rectangles, since a
// node can be current and still lie outside the visible part.
void TestGroupTreeCtrl::selectItemOpensItsAncestors()
{
    Fixture f;
    f.ctrl.show();
    f.ctrl.CollapseAllItem(f.item("G1"));
    QVERIFY(!f.view->isExpanded(f.index("G6")));
    f.ctrl.SelectItem(f.item("C8"));
    QCOMPARE(f.view->currentIndex(), f.index("C8"));
    QVERIFY(f.view->isExpanded(f.index("G1")));
    QVERIFY(f.view->isExpanded(f.index("G6")));
    QVERIFY(f.view->isExpanded(f.index("D7")));
    QCOMPARE(f.ctrl.GetSelectedItem(), f.item("C8"));
    QVERIFY(f.view->viewport()->rect().intersects(f.view->visualRect(f.index("C8"))));
}

void TestGroupTreeCtrl::selectItemScrollsTheParentsRowInAtOnce_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("selected");
    QTest::addRow("closed ancestors, deep") << true << "C8";
    QTest::addRow("open ancestors, deep") << false << "C8";
    QTest::addRow("closed ancestors, a device") << true << "D7";
}

void TestGroupTreeCtrl::selectItemScrollsTheParentsRowInAtOnce()
{
    QFETCH(bool, closed);
    QFETCH(QString, selected);
    Fixture f(QStringLiteral("[G1 [G2 [G3 [G4 [G5 [G6 [D7 [C8]]]]]]]]"));
    // Both pointers are taken before the text changes, because the fixture finds nodes by their
    // text.
    QStandardItem* item = f.item(qPrintable(selected));
    QStandardItem* parentItem = item->parent();
    // The long name and the seven levels of indentation make the content wider than the 220 pixel
    // control, so bringing the row into view involves horizontal scrolling.
    item->setText(QStringLiteral("A node whose name is far wider than the view it is shown in"));
    f.ctrl.resize(220, 300);
    f.ctrl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.ctrl));
    if (closed)
        f.ctrl.CollapseAllItem(f.item("G1"));
    else
        f.ctrl.ExpandAllItem(f.item("G1"));
    // Finishes the layout work that expanding or collapsing left pending, so that any movement
    // seen afterwards comes from SelectItem().
    QCoreApplication::processEvents();
    const QModelIndex parent = f.proxy->mapFromSource(parentItem->index());
    f.ctrl.SelectItem(item);
    // Read straight after the call, before any event is handled. The position must already be
    // final: handling events must not move it, selecting the same item again must not shift it,
    // and in all rows the parent's left edge ends 20 pixels into the viewport.
    const int first = f.view->visualRect(parent).left();
    QCoreApplication::processEvents();
    QCOMPARE(f.view->visualRect(parent).left(), first); // nothing pending moves it later
    f.ctrl.SelectItem(item);
    QCOMPARE(f.view->visualRect(parent).left(), first);
    QCOMPARE(first, 20);
    QCOMPARE(f.view->currentIndex(), f.proxy->mapFromSource(item->index()));
}

void TestGroupTreeCtrl::nullItemsAndForeignIndexesAreIgnored()
{
    Fixture f;
    GroupTreeModel other;
    TreeNotation::Build(other, QStringLiteral("[G1 [D2]]"));
    // A real item whose model was never given to the control. It has the same text as the
    // control's own G1, so a lookup by name instead of by model would act on the wrong node.
    QStandardItem* foreign = other.item(0);
    // With the root closed, an ExpandItem() that took the foreign G1 for its own would show as an
    // open root in the check after the loop.
    f.ctrl.CollapseAllItem(f.item("G1"));
    // The cast gives both entries of the braced list the same type; a bare nullptr beside a
    // pointer would keep the compiler from deducing the list's element type.
    for (QStandardItem* item : {static_cast<QStandardItem*>(nullptr), foreign}) {
        f.ctrl.ExpandItem(item);
        f.ctrl.ExpandAllItem(item);
        f.ctrl.CollapseItem(item);
        f.ctrl.CollapseAllItem(item);
        f.ctrl.SelectItem(item);
        f.ctrl.UpdateSelectedState(item, true);
        f.ctrl.SetCheckState(item);
        f.ctrl.SetParentCheckState(3, item);
        QVERIFY(!f.ctrl.hasChildren(item));
        std::vector<QStandardItem*> items;
        f.ctrl.GetVisibleItem(item, items);
        QVERIFY(items.empty());
    }
    // These four are tried with null alone, not with the foreign item.
    f.ctrl.CheckItem(nullptr, true);
    f.ctrl.SetItemTextColor(nullptr, Qt::red);
    f.ctrl.EnableItem(nullptr, false);
    f.ctrl.EnableAllItem(nullptr, false);
    QVERIFY(!f.view->isExpanded(f.index("G1")));
    QVERIFY(!f.ctrl.GetItem(QModelIndex()));
    QVERIFY(!f.ctrl.GetItem(other.index(0, 0)));
    std::vector<QStandardItem*> items;
    f.ctrl.GetCheckedItem(other.index(0, 0), items);
    f.ctrl.GetVisibleItem(QModelIndex(), items);
    QVERIFY(items.empty());
    QCOMPARE(Describe(f.model), QStringLiteral("[G1 [D2 [C3 C4] E5 G6 [D7 [C8]]]]"));
}

void TestGroupTreeCtrl::enableAllItemReachesHiddenRows()
{
    Fixture f;
    f.ctrl.HideNodeChannel(true);
    // C8 is filtered out at this point and still has to be disabled, so this call walks the model
    // and not the shown rows. The minus signs in the expected text mark disabled nodes: G6 and all
    // below it, with D2, E5 and the channels of D2 untouched.
    f.ctrl.EnableAllItem(f.item("G6"), false);
    QCOMPARE(Describe(f.model, TreeNotation::GroupLetters(), true), QStringLiteral("[G1 [D2 [C3 C4] E5 G6- [D7- [C8-]]]]"));
    f.ctrl.EnableItem(f.item("C8"), true);
    f.ctrl.SetItemTextColor(f.item("C3"), QColor(Qt::red));
    QCOMPARE(f.item("C3")->foreground(), QBrush(QColor(Qt::red), Qt::SolidPattern));
    QVERIFY(f.item("C8")->isEnabled());
}

void TestGroupTreeCtrl::checkSignalsReachTheHost()
{
    Fixture f;
    f.ctrl.EnableCheckBox(true);
    QVERIFY(f.delegate->IsCheckBoxEnabled());
    f.ctrl.EnableVIButton(true);
    QVERIFY(f.delegate->IsVIButtonEnabled());
    QSignalSpy checked(&f.ctrl, &GroupTreeCtrl::SignalChecked);
    QSignalSpy call(&f.ctrl, &GroupTreeCtrl::SignalVIButtonClicked);
    QSignalSpy clicked(&f.ctrl, &GroupTreeCtrl::SignalClicked);
    // The signals are raised on the delegate and on the view directly, so this checks the
    // control's forwarding without depending on where the buttons are painted. The host receives
    // the proxy index as it was sent.
    emit f.delegate->SignalChecked(f.index("D2"), true);
    emit f.delegate->SignalVIButtonClicked(f.index("D2"));
    emit f.view->SignalClicked(f.index("C3"), int(Qt::RightButton));
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(0).toModelIndex(), f.index("D2"));
    QCOMPARE(call.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(1).toInt(), int(Qt::RightButton));
    // A right click makes its row current too, so a host that opens a menu on SignalClicked can
    // rely on the current index.
    QCOMPARE(f.view->currentIndex(), f.index("C3"));
}

void TestGroupTreeCtrl::propagation_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<ManagerSetup>("setup");
    QTest::addColumn<bool>("offlineFlag");
    QTest::addColumn<bool>("noUserFlag");
    QTest::addColumn<QString>("hidden");  // channel identifiers hidden by the filter
    QTest::addColumn<QString>("click");
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("asked");    // calls that must appear
    QTest::addColumn<QStringList>("notAsked"); // call names that must not

    const ManagerSetup none = [](FakeDeviceManager&) {};
    // Channels 3 and 4 of device 2 get the numbers 1 and 2, the values that appear in the
    // GetChannelStatus calls, and a last argument that makes them count as offline. Rows that need
    // a special device type build on this setup.
    const ManagerSetup offline = [](FakeDeviceManager& dm) {
        dm.AddVideoChannel(3, 2, 1, 1);
        dm.AddVideoChannel(4, 2, 2, 1);
    };
    // C4 is hidden, so it is not checked with the others, and D2 is judged on C3 alone. D2
    // therefore ends checked, not partly checked, although one of its channels in the model is
    // unchecked.
    QTest::addRow("group: shown nodes follow, hidden keep their state")
        << "[G1 [D2 [C3 C4] D5 [C6]]]" << none << false << true << "4" << "G1" << true
        << "[G1* [D2* [C3* C4] D5* [C6*]]]" << QStringList{"IsDeviceSelectable(2)", "IsDeviceSelectable(5)"} << QStringList();
    QTest::addRow("group uncheck: hidden checked channel does not count")
        << "[G1* [D2* [C3* C4*]]]" << none << false << true << "4" << "G1" << false
        << "[G1 [D2 [C3 C4*]]]" << QStringList() << QStringList{"GetChannelStatus", "GetChannelInfo"};
    // The delegate has already checked D2. Both channels are refused as offline, so recomputing
    // from them takes D2 back to unchecked, and G1 with it.
    QTest::addRow("device whose channels are all offline")
        << "[G1 [D2 [C3 C4]]]" << offline << false << true << "" << "D2" << true
        << "[G1 [D2 [C3 C4]]]" << QStringList{"GetChannelStatus(2, 1)", "GetChannelStatus(2, 2)"} << QStringList();
    // Together with the next row this shows that allowing offline channels depends on the device
    // type: type 4 skips the questions and checks everything, while type 1 is still asked about
    // its channels and ends unchecked under the same flag.
    QTest::addRow("offline check on, device type 4: no status asked")
        << "[G1 [D2 [C3 C4]]]" << ManagerSetup([=](FakeDeviceManager& dm) { offline(dm); dm.deviceTypes[2] = 4; })
        << true << true << "" << "D2" << true
        << "[G1* [D2* [C3* C4*]]]" << QStringList{"GetDeviceType(2)"} << QStringList{"GetChannelStatus", "GetChannelInfo"};
    QTest::addRow("offline check on, device type 1: status still asked")
        << "[G1 [D2 [C3 C4]]]" << ManagerSetup([=](FakeDeviceManager& dm) { offline(dm); dm.deviceTypes[2] = 1; })
        << true << true << "" << "D2" << true << "[G1 [D2 [C3 C4]]]" << QStringList{"GetChannelStatus(2, 1)"} << QStringList();
    // C3 has no record at all and C4 has one whose type is not video. Neither is a reason to
    // refuse, so both are checked and no status is requested.
    QTest::addRow("channel record missing or not video: checked without status")
        << "[G1 [D2 [C3 C4]]]" << ManagerSetup([](FakeDeviceManager& dm) { dm.AddVideoChannel(4, 2, 2, 1, 5); })
        << false << true << "" << "D2" << true
        << "[G1* [D2* [C3* C4*]]]" << QStringList{"GetChannelInfo(3)", "GetChannelInfo(4)"} << QStringList{"GetChannelStatus"};
    // A record is read afresh for every channel: nothing of the previous channel's record stays.
    QTest::addRow("a record answered but left unfilled reads as a fresh one")
        << "[G1 [D2 [C3 C4]]]" << ManagerSetup([=](FakeDeviceManager& dm) { offline(dm); dm.unfilledChannels.insert(4); })
        << false << true << "" << "D2" << true << "[G1~ [D2~ [C3 C4*]]]" << QStringList{"GetChannelStatus(2, 1)", "GetChannelInfo(4)"}
        << QStringList();
    // A refused device also loses the checks below it: C4 goes from checked to unchecked. D5 is
    // outside the clicked branch, so it stays unchecked even though its channel C6 is checked.
    QTest::addRow("unselectable device ends unchecked")
        << "[G1 [D2 [C3 C4*] D5 [C6*]]]" << ManagerSetup([](FakeDeviceManager& dm) { dm.selectable[2] = false; })
        << false << true << "" << "D2" << true << "[G1 [D2 [C3 C4] D5 [C6*]]]" << QStringList() << QStringList();
    QTest::addRow("channel of an unselectable device")
        << "[G1 [D2 [C3 C4]]]" << ManagerSetup([](FakeDeviceManager& dm) { dm.selectable[2] = false; })
        << false << true << "" << "C3" << true << "[G1 [D2 [C3 C4]]]" << QStringList{"IsDeviceSelectable(2)"} << QStringList();
    // Lacking user control ends the work earlier than being unselectable does: D2 is unchecked
    // again, but C4 keeps its check and no channel record is read. Compare with the unselectable
    // device above, where C4 is cleared.
    QTest::addRow("type 17 without user control, checked only with control")
        << "[G1~ [D2 [C3 C4*] D5*]]" << ManagerSetup([](FakeDeviceManager& dm) { dm.deviceTypes[2] = 17; dm.userControl[2] = false; })
        << false << false << "" << "D2" << true << "[G1~ [D2 [C3 C4*] D5*]]" << QStringList{"HasUserControl(2)"}
        << QStringList{"GetChannelInfo"};
    QTest::addRow("type 17 by default: user control never asked")
        << "[G1 [D2 [C3]]]" << ManagerSetup([](FakeDeviceManager& dm) { dm.deviceTypes[2] = 17; dm.userControl[2] = false; })
        << false << true << "" << "D2" << true << "[G1* [D2* [C3*]]]" << QStringList() << QStringList{"HasUserControl"};
    QTest::addRow("unchecking a channel asks no status")
        << "[G1* [D2* [C3* C4*]]]" << offline << false << true << "" << "C3" << false << "[G1~ [D2~ [C3 C4*]]]"
        << QStringList() << QStringList{"GetChannelStatus", "GetChannelInfo"};
    // The refused C3 stays unchecked, yet the ancestors are recomputed all the same: C4 was
    // checked from the start, so D2 and G1 move from unchecked to partly checked.
    QTest::addRow("checking an offline channel")
        << "[G1 [D2 [C3 C4*]]]" << offline << false << true << "" << "C3" << true << "[G1~ [D2~ [C3 C4*]]]"
        << QStringList{"GetChannelStatus(2, 1)"} << QStringList();
    // G1 stays unchecked above a checked E5, because a click on an e-map does not recompute its
    // ancestors. When a group is clicked, its e-maps do count, as the rows with E51 show.
    QTest::addRow("e-map: nothing beyond its own state")
        << "[G1 [E5 D2]]" << none << false << true << "" << "E5" << true << "[G1 [E5* D2]]" << QStringList() << QStringList{"IsDeviceSelectable"};
    QTest::addRow("device stops early: ancestors keep a stale state")
        << "[G1* [D2* [C3*]]]" << ManagerSetup([](FakeDeviceManager& dm) { dm.deviceTypes[2] = 17; dm.userControl[2] = false; })
        << false << false << "" << "D2" << true << "[G1* [D2 [C3*]]]" << QStringList() << QStringList();
    // A group is recomputed once every row below it has its new state, so the row order cannot matter.
    QTest::addRow("group: an e-map after the device counts")
        << "[G1 [G2 [D10 [C11] E51]]]" << none << false << true << "" << "G2" << true
        << "[G1* [G2* [D10* [C11*] E51*]]]" << QStringList() << QStringList();
    // The mirror of the row before. There, recomputing G2 straight after D10 would still find E51
    // unchecked and give a partial state; here E51 comes first and such an early result would
    // happen to be right. Both orders have to give the same answer.
    QTest::addRow("group: an e-map before the device counts")
        << "[G1 [G2 [E51 D10 [C11]]]]" << none << false << true << "" << "G2" << true
        << "[G1* [G2* [E51* D10* [C11*]]]]" << QStringList() << QStringList();
    QTest::addRow("group uncheck: an e-map after the device counts")
        << "[G1* [G2* [D10* [C11*] E51*]]]" << none << false << true << "" << "G2" << false
        << "[G1 [G2 [D10 [C11] E51]]]" << QStringList() << QStringList();
    // D2 is refused and D5 accepted, so G1 sees one unchecked and one checked child and becomes
    // partly checked, although it was the node clicked.
    QTest::addRow("group over a refused device shows it")
        << "[G1 [D2 [C3] D5 [C6]]]" << ManagerSetup([](FakeDeviceManager& dm) { dm.deviceTypes[2] = 17; dm.userControl[2] = false; })
        << false << false << "" << "G1" << true << "[G1~ [D2 [C3] D5* [C6*]]]" << QStringList{"HasUserControl(2)"} << QStringList();
    // With no shown child to be judged on, the clicked device keeps the state the click gave it.
    // Calling SetCheckState() directly on such a node gives unchecked instead, as its own table
    // shows.
    QTest::addRow("device whose channels are all hidden keeps its check")
        << "[G1 [D2 [C3]]]" << none << false << true << "3" << "D2" << true << "[G1* [D2* [C3]]]" << QStringList() << QStringList();
    // The update climbs from C3 through D2, G9 and G6, each of which has one checked child and
    // becomes checked, up to G1, which also holds the unchecked D5 and so becomes partly checked.
    QTest::addRow("nested groups recompute every ancestor")
        << "[G1 [G6 [G9 [D2 [C3]]] D5]]" << none << false << true << "" << "C3" << true << "[G1~ [G6* [G9* [D2* [C3*]]] D5]]"
        << QStringList() << QStringList();
}

void TestGroupTreeCtrl::propagation()
{
    QFETCH(QString, before);
    QFETCH(ManagerSetup, setup);
    QFETCH(bool, offlineFlag);
    QFETCH(bool, noUserFlag);
    QFETCH(QString, hidden);
    QFETCH(QString, click);
    QFETCH(bool, check);
    QFETCH(QString, after);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, notAsked);
    Fixture f(before);
    setup(f.dm);
    f.ctrl.SetOfflineChannelCheck(offlineFlag);
    f.ctrl.SetNoUserControlCheck(noUserFlag);
    std::set<__int64> hide;
    // Dropping empty parts matters for rows that hide nothing: splitting an empty text would
    // otherwise give one empty part, which converts to identifier 0.
    for (const QString& id : hidden.split(QLatin1Char(','), Qt::SkipEmptyParts))
        hide.insert(id.toLongLong());
    f.ctrl.HideNodeChannel(hide);
    // As the delegate does before the host hears of the click.
    QStandardItem* clicked = f.item(qPrintable(click));
    QVERIFY(clicked);
    clicked->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    // Discards what the manager logged during the preparation, so that the lists of asked and
    // unasked calls refer to UpdateSelectedState() alone.
    f.dm.ClearCalls();
    f.ctrl.UpdateSelectedState(clicked, check);
    QCOMPARE(Describe(f.model), after);
    // The two lists are matched differently: an entry here is a full call with its arguments and
    // must be present among others, while an entry of the second list is a bare function name and
    // forbids the call with any arguments.
    for (const QString& call : asked)
        QVERIFY2(f.dm.calls.contains(call), qPrintable(call + QStringLiteral(" was not asked; asked: ") + f.dm.calls.join(QStringLiteral(", "))));
    for (const QString& name : notAsked)
        QVERIFY2(f.dm.CallsOf(name).isEmpty(), qPrintable(name + QStringLiteral(" was asked: ") + f.dm.calls.join(QStringLiteral(", "))));
}

using HostChange = std::function<void(Fixture&)>;
// Stands here because the type mentions Fixture, which has to be known first, and outside any
// namespace because the macro requires it.
Q_DECLARE_METATYPE(HostChange)

void TestGroupTreeCtrl::hostChangingTheModelFromACallbackLeavesTheRestSettled_data()
{
    // `when`: a device-manager call as the manager logs it, or "itemChanged Cn" (the host's
    // itemChanged of a write to that node). The change runs once, inside that callback.
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("when");
    QTest::addColumn<HostChange>("change");
    QTest::addColumn<QString>("after");
    // The change runs long after this function has returned, so the lambda takes type and
    // identifier by value. Capturing them by reference would leave it reading dead variables.
    const auto removeNode = [](int type, __int64 id) {
        return HostChange([=](Fixture& f) { QVERIFY(f.model.RemoveNode(type, id)); });
    };
    // D6 goes while the manager is being asked about D2, that is, when a walk over G1's devices
    // may already have D6 on its list. The walk must skip it without touching the deleted item and
    // still reach D9.
    QTest::addRow("a device listed beside the one asked about goes")
        << "G1" << "IsDeviceSelectable(2)" << removeNode(DeviceNode, 6) << "[G1* [D2* [C3* C4* C5*] D9* [C10*]]]";
    QTest::addRow("the device whose channels are walked goes")
        << "G1" << "GetChannelStatus(2, 0)" << removeNode(DeviceNode, 2) << "[G1* [D6* [C7* C8*] D9* [C10*]]]";
    QTest::addRow("a written channel's sibling goes")
        << "G1" << "itemChanged C3" << removeNode(ChannelNode, 4) << "[G1* [D2* [C3* C5*] D6* [C7* C8*] D9* [C10*]]]";
    // The node passed to UpdateSelectedState() itself is deleted during the call. Its group can
    // still be settled: G1 is judged on D2 and D9, both unchecked.
    QTest::addRow("the clicked device goes; its group follows what is left")
        << "D6" << "GetChannelStatus(6, 0)" << removeNode(DeviceNode, 6) << "[G1 [D2 [C3 C4 C5] D9 [C10]]]";
    QTest::addRow("the clicked group goes")
        << "G1" << "IsDeviceSelectable(6)" << removeNode(GroupNode, 1) << "[]";
    QTest::addRow("the model is cleared")
        << "G1" << "GetChannelStatus(6, 1)" << HostChange([](Fixture& f) { f.model.clear(); }) << "[]";
    QTest::addRow("a channel is replaced in place (setChild)")
        << "G1" << "itemChanged C3" << HostChange([](Fixture& f) {
               // setChild() deletes the item it replaces, so C4 is gone while a different item
               // sits at the same row. The replacement carries the roles the proxy needs to show
               // it. It was not part of the click, so it stays unchecked and leaves D2 and G1
               // partly checked.
               auto* replacement = new QStandardItem(QStringLiteral("C11"));
               replacement->setData(int(ChannelNode), NodeTypeRole);
               replacement->setData(11, NodeIdRole);
               replacement->setData(int(ChannelTypeVideo), ChannelTypeRole);
               replacement->setCheckState(Qt::Unchecked);
               QStandardItem* c4 = f.item("C4");
               c4->parent()->setChild(c4->row(), replacement);
           })
        << "[G1~ [D2~ [C3* C11 C5*] D6* [C7* C8*] D9* [C10*]]]";
    QTest::addRow("a device is added beside those listed")
        << "G1" << "itemChanged C7" << HostChange([](Fixture& f) {
               // D11 arrives while the devices of G1 are being worked through. It is not checked
               // along with them, but it does count when G1 is recomputed at the end, which is why
               // G1 is partly checked.
               QStandardItem* device = f.model.AddNode(f.item("G1"), DeviceNode, 11, QStringLiteral("D11"));
               f.model.AddNode(device, ChannelNode, 12, QStringLiteral("C12"))->setData(int(ChannelTypeVideo), ChannelTypeRole);
           })
        << "[G1~ [D2* [C3* C4* C5*] D6* [C7* C8*] D9* [C10*] D11 [C12]]]";
}

void TestGroupTreeCtrl::hostChangingTheModelFromACallbackLeavesTheRestSettled()
{
    QFETCH(QString, click);
    QFETCH(QString, when);
    QFETCH(HostChange, change);
    QFETCH(QString, after);
    Fixture f(QStringLiteral("[G1 [D2 [C3 C4 C5] D6 [C7 C8] D9 [C10]]]"));
    // Channel numbers start at 0 within each device: C3, C4 and C5 become 0, 1 and 2 of device 2,
    // and C7 and C8 become 0 and 1 of device 6. The call texts in the table use these numbers.
    for (__int64 channel : {3, 4, 5})
        f.dm.AddVideoChannel(channel, 2, int(channel - 3));
    for (__int64 channel : {7, 8})
        f.dm.AddVideoChannel(channel, 6, int(channel - 7));
    f.dm.AddVideoChannel(10, 9, 0);
    int fired = 0;
    // The counter goes up before the change runs, so callbacks set off by the change itself cannot
    // start it a second time.
    const auto once = [&] {
        if (fired++ == 0)
            change(f);
    };
    f.dm.onCall = [&](const QString& call) {
        if (call == when)
            once();
    };
    const QString changedPrefix = QStringLiteral("itemChanged ");
    QObject::connect(&f.model, &QStandardItemModel::itemChanged, [&](QStandardItem* item) {
        if (when == changedPrefix + item->text())
            once();
    });
    QStandardItem* clicked = f.item(qPrintable(click));
    clicked->setCheckState(Qt::Checked);
    f.ctrl.UpdateSelectedState(clicked, true);
    // The hook refers to local variables of this test, and nothing after this point should trigger
    // the change.
    f.dm.onCall = nullptr;
    // Exactly one match is required. Zero would mean that the callback named in the row was never
    // reached and the row proved nothing; two would mean the same question was asked, or the same
    // node written, twice.
    QCOMPARE(fired, 1);
    QCOMPARE(Describe(f.model), after);
    // The control's rows are still those of the model (the proxy's tester watched meanwhile).
    f.view->doItemsLayout();
    QCOMPARE(Describe(*f.proxy), after);
}

void TestGroupTreeCtrl::setCheckStateRecomputesFromShownChildren_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("hideChannels");
    QTest::addColumn<QString>("after");
    QTest::addRow("one checked, one unchecked") << "[D2* [C3* C4]]" << false << "[D2~ [C3* C4]]";
    QTest::addRow("all checked") << "[D2 [C3* C4*]]" << false << "[D2* [C3* C4*]]";
    QTest::addRow("none checked") << "[D2* [C3 C4]]" << false << "[D2 [C3 C4]]";
    QTest::addRow("a partial child") << "[G1 [G6~ D2*]]" << false << "[G1~ [G6~ D2*]]";
    // With nothing shown to be judged on, this call gives unchecked whatever the state was before,
    // and the same goes for a node that has no children at all. The filtered channels keep their
    // own checks.
    QTest::addRow("all children filtered") << "[D2* [C3* C4*]]" << true << "[D2 [C3* C4*]]";
    QTest::addRow("no children") << "[D2*]" << false << "[D2]";
}

void TestGroupTreeCtrl::setCheckStateRecomputesFromShownChildren()
{
    QFETCH(QString, before);
    QFETCH(bool, hideChannels);
    QFETCH(QString, after);
    Fixture f(before);
    f.ctrl.HideNodeChannel(hideChannels);
    f.ctrl.SetCheckState(f.model.item(0));
    QCOMPARE(Describe(f.model), after);
}

void TestGroupTreeCtrl::renames_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QStringList>("requests"); // renames and modifications asked for
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("otherSignal");
    // This one message covers two cases: the name is taken, or the record of the device being
    // renamed cannot be read.
    const QString dup = QStringLiteral("Device Title [%1] has in list!");
    // The request carries the name without the blanks around it.
    QTest::addRow("group") << "G1" << " Site " << "G1" << QStringList{"RenameGroup(1, \"Site\")"} << QString() << false;
    QTest::addRow("channel") << "C3" << "Door" << "C3" << QStringList{"RenameChannel(3, \"Door\")"} << QString() << false;
    QTest::addRow("device, unique") << "D2" << "Yard" << "Lobby"
                                    << QStringList{"ModifyDevice(2, \"Yard\", \"10.0.0.2\", 8000, \"op\", \"pw\", 1, 2, 1)"} << QString() << false;
    // "gate" is accepted although a device called "Gate" exists, so the comparison is
    // case-sensitive. The rest of the record goes along unchanged in the same request.
    QTest::addRow("device, differs in case only") << "D2" << "gate" << "Lobby"
                                                  << QStringList{"ModifyDevice(2, \"gate\", \"10.0.0.2\", 8000, \"op\", \"pw\", 1, 2, 1)"} << QString() << false;
    // The name is trimmed for the comparison, but the message quotes it exactly as typed.
    QTest::addRow("device, taken, blanks kept in the message") << "D2" << "  Gate" << "Lobby" << QStringList() << dup.arg(QStringLiteral("  Gate")) << false;
    // Device 7 is not among the stored records. The rename cannot be sent without the rest of the
    // record, and the user sees the same message as for a taken name. An e-map without a record,
    // E9 further down, is dropped without a message.
    QTest::addRow("device, record unreadable") << "D7" << "Yard" << "D7" << QStringList() << dup.arg(QStringLiteral("Yard")) << false;
    QTest::addRow("only blanks") << "D2" << "   " << "Lobby" << QStringList() << QString() << false;
    QTest::addRow("old name with blanks") << "D2" << " Lobby " << "Lobby" << QStringList() << QString() << false;
    QTest::addRow("e-map") << "E5" << "Plan" << "E5" << QStringList{"ModifyEmap(5, \"Plan\", \"desc\", \"pic.png\")"} << QString() << false;
    QTest::addRow("e-map, record unreadable") << "E9" << "Plan" << "E9" << QStringList() << QString() << false;
    // For node kinds that the control does not rename itself, the host gets the texts as they were
    // typed, blanks included.
    QTest::addRow("other node") << "X8" << "  New  " << "X8" << QStringList() << QString() << true;
    QTest::addRow("non-ASCII name goes as UTF-8") << "C3" << "Tür" << "C3" << QStringList{"RenameChannel(3, \"Tür\")"} << QString() << false;
    // The manager reads names up to their first NUL: a name holding one would be judged whole
    // and stored cut. Names with control characters or half a character are not requested.
    const QChar nul(0);
    // A reader that stops at the NUL would see "Gate", the name of device 4, while a comparison of
    // the whole text would call it free. The name is dropped before that question arises, so no
    // message appears either.
    QTest::addRow("device, a NUL makes a taken name") << "D2" << QString(QStringLiteral("Gate") + nul + QStringLiteral("x")) << "Lobby"
                                                      << QStringList() << QString() << false;
    QTest::addRow("device, only a NUL") << "D2" << QString(nul) << "Lobby" << QStringList() << QString() << false;
    QTest::addRow("group, a NUL after the name") << "G1" << QString(QStringLiteral("Site") + nul) << "G1" << QStringList() << QString() << false;
    QTest::addRow("channel, a tab inside") << "C3" << "Do\tor" << "C3" << QStringList() << QString() << false;
    QTest::addRow("channel, half a character") << "C3" << QString(QStringLiteral("Door") + QChar(0xD83D)) << "C3" << QStringList() << QString() << false;
    // The literal is split because a hexadecimal escape takes as many hex digits as follow it:
    // written in one piece, the "a" would become part of the escape.
    QTest::addRow("e-map, an escape inside") << "E5" << "Pl\x1b" "an" << "E5" << QStringList() << QString() << false;
    QTest::addRow("other node, a NUL inside") << "X8" << QString(QStringLiteral("Ne") + nul + QStringLiteral("w")) << "X8" << QStringList() << QString() << false;
    // The accent is a separate combining mark here and must arrive as such, not merged with the
    // letter before it.
    QTest::addRow("channel, emoji and combining mark kept") << "C3" << QString::fromUtf8("Cafe\u0301\U0001F600") << "C3"
                                                            << QStringList{QString::fromUtf8("RenameChannel(3, \"Cafe\u0301\U0001F600\")")} << QString() << false;
    // Blank and taken are judged on what a person sees: format characters (Cf) and the white
    // space around them are set aside. A name that is neither goes as typed, trimmed.
    const QString bom(QChar(0xFEFF));
    const QString zwsp(QChar(0x200B));
    const QString tag = QString::fromUcs4(U"\U000E0001");
    QTest::addRow("device, a BOM before a taken name") << "D2" << QString(bom + QStringLiteral("Gate")) << "Lobby" << QStringList()
                                                       << dup.arg(bom + QStringLiteral("Gate")) << false;
    QTest::addRow("device, a zero-width space inside a taken name") << "D2" << QString(QStringLiteral("Ga") + zwsp + QStringLiteral("te"))
                                                                    << "Lobby" << QStringList() << dup.arg(QStringLiteral("Ga") + zwsp + QStringLiteral("te")) << false;
    QTest::addRow("device, blanks and format characters around a taken name")
        << "D2" << QString(QStringLiteral(" ") + bom + QStringLiteral(" Gate") + zwsp + QChar(0x00AD)) << "Lobby" << QStringList()
        << dup.arg(QStringLiteral(" ") + bom + QStringLiteral(" Gate") + zwsp + QChar(0x00AD)) << false;
    QTest::addRow("device, a tag character (two units) before a taken name") << "D2" << QString(tag + QStringLiteral("Gate")) << "Lobby"
                                                                             << QStringList() << dup.arg(tag + QStringLiteral("Gate")) << false;
    // Stored names are reduced in the same way as typed ones: the record of device 6 has a BOM in
    // front and still blocks the plain "Hall".
    QTest::addRow("device, the plain name of a record that holds a BOM") << "D2" << "Hall" << "Lobby" << QStringList() << dup.arg(QStringLiteral("Hall")) << false;
    QTest::addRow("device, the name of a record stored with a blank after it") << "D2" << "Porch" << "Lobby" << QStringList() << dup.arg(QStringLiteral("Porch")) << false;
    // Without the zero-width space this reads "Gates", which no device has, so it is accepted, and
    // the request keeps the invisible character.
    QTest::addRow("device, letters joined by a format character are another name")
        << "D2" << QString(QStringLiteral("Ga") + zwsp + QStringLiteral("tes")) << "Lobby"
        << QStringList{QStringLiteral("ModifyDevice(2, \"Ga") + zwsp + QStringLiteral("tes\", \"10.0.0.2\", 8000, \"op\", \"pw\", 1, 2, 1)")} << QString() << false;
    QTest::addRow("group, a lone BOM") << "G1" << bom << "G1" << QStringList() << QString() << false;
    QTest::addRow("group, a zero-width space") << "G1" << zwsp << "G1" << QStringList() << QString() << false;
    QTest::addRow("channel, blanks and format characters only")
        << "C3" << QString(QStringLiteral(" ") + QChar(0x200E) + QChar(0x2060) + QStringLiteral(" ") + bom + tag + QStringLiteral(" ")) << "C3"
        << QStringList() << QString() << false;
    QTest::addRow("e-map, only a soft hyphen") << "E5" << QString(QChar(0x00AD)) << "E5" << QStringList() << QString() << false;
    QTest::addRow("other node, only a BOM") << "X8" << bom << "X8" << QStringList() << QString() << false;
    QTest::addRow("group, a visible name keeps its format characters")
        << "G1" << QString(QStringLiteral(" Si") + zwsp + QStringLiteral("te ")) << "G1"
        << QStringList{QStringLiteral("RenameGroup(1, \"Si") + zwsp + QStringLiteral("te\")")} << QString() << false;
}

void TestGroupTreeCtrl::renames()
{
    QFETCH(QString, node);
    QFETCH(QString, newText);
    QFETCH(QString, oldText);
    QFETCH(QStringList, requests);
    QFETCH(QString, message);
    QFETCH(bool, otherSignal);
    Fixture f(QStringLiteral("[G1 [D2 [C3] E5 E9 D7 X8]]"));
    // Devices 6 and 8 are stored with an invisible character and a blank around their names.
    for (auto d : {std::pair<int, const char*>(2, "Lobby"), std::pair<int, const char*>(4, "Gate"),
                   std::pair<int, const char*>(6, "\xEF\xBB\xBFHall"), std::pair<int, const char*>(8, "Porch ")}) {
        OrvexLogic::DeviceInfo info;
        info.deviceId = d.first;
        info.name = d.second;
        info.address = "10.0.0." + std::to_string(d.first);
        info.port = 8000;
        info.userName = "op";
        info.password = "pw";
        info.deviceType = 1;
        info.channelCount = 2;
        info.status = 1;
        f.dm.devices.insert(d.first, info);
    }
    OrvexLogic::EmapInfo map;
    map.emapId = 5;
    map.description = "desc";
    map.picturePath = "pic.png";
    f.dm.emaps.insert(5, map);
    QSignalSpy other(&f.ctrl, &GroupTreeCtrl::SignalOtherNodeEditFinished);
    // Emitting the delegate's signal stands in for a finished edit. The old text is given by the
    // row of the table, so for D2 it is the record's name "Lobby", while the tree shows "D2".
    emit f.delegate->SignalEditFinished(f.index(qPrintable(node)), newText, oldText);
    QCOMPARE(f.dm.RenameCalls(), requests);
    QCOMPARE(notifications(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(other.count(), otherSignal ? 1 : 0);
    if (otherSignal) {
        QCOMPARE(other.at(0).at(1).toString(), newText);
        QCOMPARE(other.at(0).at(2).toString(), oldText);
    }
    // A blank or unchanged name must end the matter before the manager is involved at all: not
    // even a record may be read.
    if (newText.trimmed().isEmpty() || newText.trimmed() == oldText)
        QVERIFY(f.dm.calls.isEmpty());
    // The row keeps its name until the host's model changes.
    QCOMPARE(f.item(qPrintable(node))->text(), node);
}

void TestGroupTreeCtrl::renameWithoutDeviceManagerDoesNothing()
{
    Fixture f;
    f.ctrl.SetDeviceManager(nullptr);
    QSignalSpy other(&f.ctrl, &GroupTreeCtrl::SignalOtherNodeEditFinished);
    emit f.delegate->SignalEditFinished(f.index("D2"), QStringLiteral("x"), QStringLiteral("D2"));
    QVERIFY(f.dm.calls.isEmpty());
    QVERIFY(notifications().isEmpty());
    // Without a manager there is nothing to compare with, and the answer is "not unique", so a
    // caller will not go on with a name that was never checked.
    QVERIFY(!f.ctrl.IsUniqueDeviceName("x"));
}

void TestGroupTreeCtrl::uniqueNamesAreJudgedAsTheyRead_data()
{
    QTest::addColumn<QByteArray>("name"); // UTF-8, as the host asks
    QTest::addColumn<bool>("unique");
    QTest::addRow("a taken name") << QByteArray("Gate") << false;
    // Letter case counts, so this is a different name. A blank inside a name counts as well, as
    // "Ga te" below shows, while format characters anywhere and white space at the ends do not.
    QTest::addRow("in another letter case") << QByteArray("gate") << true;
    QTest::addRow("behind a byte order mark") << QByteArray("\xEF\xBB\xBFGate") << false;
    QTest::addRow("with blanks around it") << QByteArray(" Gate\t") << false;
    QTest::addRow("with a zero-width space inside") << QByteArray("Ga\xE2\x80\x8Bte") << false;
    QTest::addRow("with a blank inside") << QByteArray("Ga te") << true;
    QTest::addRow("the plain name of a record with a BOM") << QByteArray("Hall") << false;
    QTest::addRow("the plain name of a record with a blank after it") << QByteArray("Porch") << false;
    // A name that reads as empty is reported as not unique, though no device has it. Callers can
    // thus use this one question to turn down blank names too.
    QTest::addRow("empty") << QByteArray("") << false;
    QTest::addRow("only a zero-width space") << QByteArray("\xE2\x80\x8B") << false;
    QTest::addRow("only blanks and a direction mark") << QByteArray(" \xE2\x80\x8E ") << false;
    QTest::addRow("a free name") << QByteArray("Yard") << true;
}

void TestGroupTreeCtrl::uniqueNamesAreJudgedAsTheyRead()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, unique);
    Fixture f;
    for (const char* stored : {"Lobby", "Gate", "\xEF\xBB\xBFHall", "Porch "}) {
        OrvexLogic::DeviceInfo info;
        info.name = stored;
        // Taking the size plus one as the key gives the records the identifiers 1 to 4, without
        // overwriting one another.
        f.dm.devices.insert(f.dm.devices.size() + 1, info);
    }
    QCOMPARE(f.ctrl.IsUniqueDeviceName(name.toStdString()), unique);
}

void TestGroupTreeCtrl::randomNamesThroughTheSlotReachTheManagerWhole_data()
{
    addRandomNames();
}

void TestGroupTreeCtrl::randomNamesThroughTheSlotReachTheManagerWhole()
{
    QFETCH(QString, name);
    Fixture f(QStringLiteral("[G1 [D2 [C3]]]"));
    OrvexLogic::DeviceInfo lobby;
    lobby.name = "Lobby";
    f.dm.devices.insert(2, lobby);
    // The expected outcome is worked out here from the rules: the trimmed name is sent if it reads
    // as non-empty and can be stored. If it reads "Lobby", the device's request is replaced by a
    // message, even though the record it collides with is its own, while the group and the channel
    // are still renamed.
    const QString stored = name.trimmed();
    const bool requested = !seen(stored).isEmpty() && storable(stored);
    const bool taken = seen(stored) == QLatin1String("Lobby");
    // Each row renames a group, a device and a channel.
    QElapsedTimer timer;
    timer.start();
    emit f.delegate->SignalEditFinished(f.index("G1"), name, QStringLiteral("G1"));
    emit f.delegate->SignalEditFinished(f.index("D2"), name, QStringLiteral("Lobby"));
    emit f.delegate->SignalEditFinished(f.index("C3"), name, QStringLiteral("C3"));
    // Linear in the name: a million characters take milliseconds, not minutes.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    const QString quoted = QLatin1Char('"') + stored + QLatin1Char('"');
    QStringList expected;
    // The list is built in the order in which the edits were emitted, since the comparison below
    // is sensitive to order.
    if (requested) {
        expected << QStringLiteral("RenameGroup(1, %1)").arg(quoted);
        if (!taken)
            expected << QStringLiteral("ModifyDevice(2, %1, \"\", 0, \"\", \"\", 0, 0, 0)").arg(quoted);
        expected << QStringLiteral("RenameChannel(3, %1)").arg(quoted);
    }
    // The fixed text keeps a name of up to a million characters out of the failure report.
    QVERIFY2(f.dm.RenameCalls() == expected, "the requests differ from what the name rules allow");
    QCOMPARE(notifications().size(), requested && taken ? 1 : 0);
}

void TestGroupTreeCtrl::randomNamesThroughTheEditorReachTheManagerWhole_data()
{
    addRandomNames();
}

void TestGroupTreeCtrl::randomNamesThroughTheEditorReachTheManagerWhole()
{
    QFETCH(QString, name);
    Fixture f(QStringLiteral("[G1 [D2 [C3]]]"));
    f.ctrl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.ctrl));
    f.ctrl.EditItem(f.index("C3"));
    // Item views create their editors as children of the viewport, so this finds the line edit
    // just opened for C3.
    auto* editor = f.view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    editor->insert(name); // as a paste does
    // Read back because the editor may refuse or cut part of the inserted text. From here on the
    // expectations rest on what it kept, not on the raw name.
    const QString typed = editor->text();
    QSignalSpy edited(f.delegate, &TreeItemDelegate::SignalEditFinished);
    QTest::keyClick(editor, Qt::Key_Return); // commits from the event loop
    QTRY_COMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(1).toString(), typed);

    // The editor holds whole characters only, within the 31-byte default limit, in the order typed.
    QVERIFY2(storable(typed), qPrintable(typed.toUtf8().toHex()));
    QVERIFY(typed.toUtf8().size() <= 31);
    // Checks that the typed text is a subsequence of the name. Each search starts behind the
    // previous hit: for a name "a", tab, "b" and the typed text "ab", the hits are at 0 and 2. A
    // character that is not found gives -1, so from becomes 0 and the check fails.
    int from = 0;
    for (const QChar c : typed) {
        from = name.indexOf(c, from) + 1;
        QVERIFY2(from > 0, qPrintable(QStringLiteral("%1 is not in the typed text").arg(c.unicode(), 4, 16)));
    }
    // The editor must not drop anything it has no reason to: a name that can be stored and fits
    // into 31 bytes has to come through complete.
    if (storable(name) && name.toUtf8().size() <= 31)
        QCOMPARE(typed, name);

    // typed has already passed storable(), so two reasons for no request remain: the name reads as
    // empty, or it is still the old name "C3".
    const QString stored = typed.trimmed();
    QCOMPARE(f.dm.RenameCalls(), seen(stored).isEmpty() || stored == QLatin1String("C3")
                                       ? QStringList()
                                       : QStringList{QStringLiteral("RenameChannel(3, \"%1\")").arg(stored)});
}

void TestGroupTreeCtrl::emptySearchShowsAllAndExpandsTheRoot()
{
    Fixture f;
    // G6 is opened under a G1 that is then closed. The empty search has to open G1 and must leave
    // G6 as it is.
    f.ctrl.ExpandItem(f.item("G6"));
    f.ctrl.CollapseItem(f.item("G1"));
    QSignalSpy changed(&f.ctrl, &GroupTreeCtrl::SignalSearchChanged);
    f.search->SetText(QStringLiteral("C8"));
    f.search->SearchButton()->click();
    QCOMPARE(changed.count(), 1);
    // Clearing the box counts as a search for an empty text, hence the second change signal
    // without another click on the button.
    f.search->ClearTextContent(); // the kit signals the cleared text
    QCOMPARE(changed.count(), 2);
    QCOMPARE(Compat::FilterPatternOf(*f.proxy), QString());
    QCOMPARE(Describe(*f.proxy), QStringLiteral("[G1 [D2 [C3 C4] E5 G6 [D7 [C8]]]]"));
    QVERIFY(f.view->isExpanded(f.index("G1")));
    QVERIFY(f.view->isExpanded(f.index("G6"))); // nothing is collapsed
}

void TestGroupTreeCtrl::searchCollapsesThenOpensTheWayToMatches()
{
    Fixture f(QStringLiteral("[G1 [D2 [C3 C4] G6 [D7 [C8]] G9 [D10]]]"));
    // Group 42 has no node in this tree, so the search has to cope with an identifier from the
    // manager that leads nowhere.
    f.dm.groupIds = {1, 6, 9, 42};
    f.ctrl.ExpandAllItem(f.item("G1"));
    QSignalSpy changed(&f.ctrl, &GroupTreeCtrl::SignalSearchChanged);
    // Lower case on purpose: it has to find the node "C8".
    QString text = QStringLiteral("c8");
    emit f.search->SignalSearchBtnClicked(text);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.dm.CallsOf(QStringLiteral("GetGroupIdList")), QStringList{"GetGroupIdList(-1)"});
    QCOMPARE(Describe(*f.proxy), QStringLiteral("[G1 [G6 [D7 [C8]]]]"));
    QVERIFY(f.view->isExpanded(f.index("G1")));
    QVERIFY(f.view->isExpanded(f.index("G6")));
    QVERIFY(f.view->isExpanded(f.index("D7")));
    // What was open before and leads to no match was collapsed.
    text = QStringLiteral("D");
    emit f.search->SignalSearchBtnClicked(text);
    // D2 was opened by ExpandAllItem() and matches the text itself, but no channel below it does.
    // The search opens the way to a match, not the match, so D2 is closed, while G9 is open
    // because it leads to D10.
    QVERIFY(!f.view->isExpanded(f.index("D2")));
    QVERIFY(f.view->isExpanded(f.index("G9")));
}

void TestGroupTreeCtrl::checkingARowTheSearchHidesLeavesTheProxyWhole_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<CtrlStep>("restyle");
    QTest::addColumn<QString>("shown"); // once the host's device is added
    const CtrlStep font = [](GroupTreeCtrl& ctrl) {
        QFont bigger = ctrl.font();
        bigger.setPointSize(bigger.pointSize() + 3);
        ctrl.setFont(bigger);
    };
    const CtrlStep style = [](GroupTreeCtrl& ctrl) { ctrl.setStyleSheet(QStringLiteral("QTreeView { padding: 2px; }")); };
    // In the first three rows G1 is expected without a mark: checking a device or a channel that
    // the search hides does not change the group above it. In the last row G1 is clicked itself
    // and keeps its check, and the device added afterwards comes in unchecked.
    QTest::addRow("a device, then the font") << "D6" << font << "[G1 [D11 [ch12]]]";
    QTest::addRow("a device, then the style") << "D6" << style << "[G1 [D11 [ch12]]]";
    QTest::addRow("a channel, then the font") << "C7" << font << "[G1 [D11 [ch12]]]";
    QTest::addRow("the group, then the style") << "G1" << style << "[G1* [D11 [ch12]]]";
}

void TestGroupTreeCtrl::checkingARowTheSearchHidesLeavesTheProxyWhole()
{
    QFETCH(QString, clicked);
    QFETCH(CtrlStep, restyle);
    QFETCH(QString, shown);
    Fixture f(QStringLiteral("[G1 [D2 [C3 C4 C5] D6 [C7 C8] D9 [C10]]]"));
    f.ctrl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.ctrl));
    QString text = QStringLiteral("ch");
    emit f.search->SignalSearchBtnClicked(text);
    // No node contains "ch", so even the group is gone and the proxy has no top-level row. The
    // steps that follow start from this empty state.
    QCOMPARE(f.proxy->rowCount(), 0);
    // The host checks a row the search hides, then adds a device whose channel matches and
    // removes it again.
    QStandardItem* item = f.item(qPrintable(clicked));
    item->setCheckState(Qt::Checked);
    f.ctrl.UpdateSelectedState(item, true);
    QStandardItem* device = f.model.AddNode(f.item("G1"), DeviceNode, 11, QStringLiteral("D11"));
    // Setting the type is what lets the white list show the new channel. Its match then brings D11
    // and G1 into view with it, while D2, D6 and D9 stay hidden.
    f.model.AddNode(device, ChannelNode, 12, QStringLiteral("ch12"))->setData(int(ChannelTypeVideo), ChannelTypeRole);
    QCOMPARE(Describe(*f.proxy), shown);
    QVERIFY(f.model.RemoveNode(DeviceNode, 11));
    QCOMPARE(f.proxy->rowCount(), 0);
    // The font or style change makes the view measure and lay itself out again while the proxy has
    // no rows. It must still report one column, in step with the header, and the widget must be
    // able to paint itself.
    restyle(f.ctrl);
    QCoreApplication::processEvents();
    QCOMPARE(f.proxy->columnCount(), 1);
    QCOMPARE(f.view->header()->count(), f.proxy->columnCount());
    QVERIFY(!f.ctrl.grab().isNull());
    // The search cleared, every row is back, the checked one as the host left it.
    text.clear();
    emit f.search->SignalSearchBtnClicked(text);
    f.view->doItemsLayout();
    QCOMPARE(Describe(*f.proxy), Describe(f.model));
    QCOMPARE(f.view->header()->count(), 1);
}

void TestGroupTreeCtrl::filterResearchRunsTheLastSearchAgain()
{
    Fixture f;
    QSignalSpy changed(&f.ctrl, &GroupTreeCtrl::SignalSearchChanged);
    f.ctrl.FilterResearch(); // no search yet: nothing
    QCOMPARE(changed.count(), 0);
    QString text = QStringLiteral("C8");
    emit f.search->SignalSearchBtnClicked(text);
    // Added after the search. The text "C80" contains "C8", so the second run finds one more match
    // and opens D2 on the way to it.
    f.model.AddNode(f.item("D2"), 3, 80, QStringLiteral("C80"))->setData(int(ChannelTypeVideo), ChannelTypeRole);
    f.ctrl.FilterResearch();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(Describe(*f.proxy), QStringLiteral("[G1 [D2 [C80] G6 [D7 [C8]]]]"));
    QVERIFY(f.view->isExpanded(f.index("D2")));
}

void TestGroupTreeCtrl::deviceNameFilterReachesTheProxy_data()
{
    QTest::addColumn<CtrlStep>("filter");
    QTest::addColumn<QString>("shown");
    using Filter = CtrlStep;
    // The pattern applies to devices: D2 does not match and disappears with its channels, while E5
    // and G6 stay, although their names do not match either.
    QTest::addRow("regular expression, letter case ignored") << Filter([](GroupTreeCtrl& c) {
        c.SetAcceptDevieTypeNameFilter(true, 0, QRegularExpression(QStringLiteral("^d7$"), QRegularExpression::CaseInsensitiveOption));
    }) << QStringLiteral("[G1 [E5 G6 [D7 [C8]]]]");
    // No device matches "^d7$" once letter case counts, so both are gone, and G6 remains as a
    // group without children.
    QTest::addRow("regular expression, letter case kept") << Filter([](GroupTreeCtrl& c) {
        c.SetAcceptDevieTypeNameFilter(true, 0, QRegularExpression(QStringLiteral("^d7$")));
    }) << QStringLiteral("[G1 [E5 G6]]");
    // The filter is limited to one device type. The devices of this tree are not of type 5, so it
    // hides none of them.
    QTest::addRow("another device type") << Filter([](GroupTreeCtrl& c) {
        c.SetAcceptDevieTypeNameFilter(true, 5, QRegularExpression(QStringLiteral("^D7$")));
    }) << QStringLiteral("[G1 [D2 [C3 C4] E5 G6 [D7 [C8]]]]");
    QTest::addRow("off again") << Filter([](GroupTreeCtrl& c) {
        c.SetAcceptDevieTypeNameFilter(true, 0, QRegularExpression(QStringLiteral("^D7$")));
        c.SetAcceptDevieTypeNameFilter(false, 0, QRegularExpression(QStringLiteral("^D7$")));
    }) << QStringLiteral("[G1 [D2 [C3 C4] E5 G6 [D7 [C8]]]]");
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QTest::addRow("QRegExp") << Filter([](GroupTreeCtrl& c) {
        c.SetAcceptDevieTypeNameFilter(true, 0, QRegExp(QStringLiteral("^D2$")));
    }) << QStringLiteral("[G1 [D2 [C3 C4] E5 G6]]");
#endif
}

void TestGroupTreeCtrl::deviceNameFilterReachesTheProxy()
{
    QFETCH(CtrlStep, filter);
    QFETCH(QString, shown);
    Fixture f;
    filter(f.ctrl);
    QCOMPARE(Describe(*f.proxy), shown);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// A Qt 5 host whose proxy predates QRegularExpression gets the same pattern and letter case.
void TestGroupTreeCtrl::deviceNameFilterReachesAProxyThatTakesOnlyQRegExp()
{
    // Has just the QRegExp form of the setter and keeps what it was given, so the test can look at
    // the converted expression.
    struct OldProxy
    {
        QRegExp rx;
        void SetAcceptDevieTypeNameFilter(bool, int, const QRegExp& r) { rx = r; }
    } proxy;
    // Fails the build if the detection stops telling the two kinds of proxy apart; the calls below
    // would then not go through the conversion at all.
    static_assert(!Compat::TakesRegularExpressionFilter<OldProxy>::value, "the old proxy takes only a QRegExp");
    Compat::SetTypeNameFilter(proxy, true, 1, QRegularExpression(QStringLiteral("^cam\\d+$"), QRegularExpression::CaseInsensitiveOption));
    QCOMPARE(proxy.rx.pattern(), QStringLiteral("^cam\\d+$"));
    QCOMPARE(proxy.rx.caseSensitivity(), Qt::CaseInsensitive);
    QVERIFY(proxy.rx.exactMatch(QStringLiteral("CAM12")));
    QVERIFY(!proxy.rx.exactMatch(QStringLiteral("CAM")));
    // The expression before this ignored letter case. A second one without options has to come out
    // case-sensitive, so the conversion sets the option both ways.
    Compat::SetTypeNameFilter(proxy, true, 1, QRegularExpression(QStringLiteral("x")));
    QCOMPARE(proxy.rx.caseSensitivity(), Qt::CaseSensitive);
}
#endif

void TestGroupTreeCtrl::drops_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<bool>("message");
    QTest::addColumn<bool>("otherSignal");
    QTest::addRow("device onto group") << "D2" << "G6" << QStringList{"MoveDeviceToGroup(2, 6)"} << false << false;
    QTest::addRow("device onto device") << "D2" << "D7" << QStringList() << false << false;
    QTest::addRow("device onto nothing") << "D2" << "" << QStringList() << false << false;
    // The e-map's record is read first, because whether it may move depends on its parent: E5 has
    // parent -1 and is moved, E9 has parent 5 and the drop ends after the reading.
    QTest::addRow("free e-map onto group") << "E5" << "G6" << QStringList{"GetEmapInfo(5)", "MoveEmapToGroup(5, 6)"} << false << false;
    QTest::addRow("e-map with a parent onto group") << "E9" << "G6" << QStringList{"GetEmapInfo(9)"} << false << false;
    QTest::addRow("e-map onto device") << "E5" << "D7" << QStringList() << false << false;
    // Groups are turned down with a message whatever the target is. Devices and e-maps dropped on
    // something other than a group are ignored in silence.
    QTest::addRow("group onto group") << "G6" << "G1" << QStringList() << true << false;
    QTest::addRow("group onto channel") << "G6" << "C3" << QStringList() << true << false;
    // Channels and other nodes are passed on to the host, even without a target, so a handler of
    // that signal has to expect an invalid target index.
    QTest::addRow("channel onto group") << "C3" << "G6" << QStringList() << false << true;
    QTest::addRow("channel onto nothing") << "C3" << "" << QStringList() << false << true;
    QTest::addRow("other node") << "X8" << "G6" << QStringList() << false << true;
}

void TestGroupTreeCtrl::drops()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, requests);
    QFETCH(bool, message);
    QFETCH(bool, otherSignal);
    Fixture f(QStringLiteral("[G1 [D2 [C3] E5 E9 X8 G6 [D7]]]"));
    OrvexLogic::EmapInfo free, child;
    free.parentId = -1;
    child.parentId = 5;
    f.dm.emaps.insert(5, free);
    f.dm.emaps.insert(9, child);
    QSignalSpy other(&f.ctrl, &GroupTreeCtrl::SignalOtherNodeDragDropItem);
    const QModelIndex to = target.isEmpty() ? QModelIndex() : f.index(qPrintable(target));
    emit f.view->SignalDragDropItem(f.index(qPrintable(source)), to);
    // Compares the whole log and not a selection, so a drop that asks the manager anything beyond
    // the listed calls fails as well.
    QCOMPARE(f.dm.calls, requests);
    QCOMPARE(notifications(), message ? QStringList{QStringLiteral("Group node not support drag and drop!")} : QStringList());
    QCOMPARE(other.count(), otherSignal ? 1 : 0);
    if (otherSignal)
        QCOMPARE(other.at(0).at(1).toModelIndex(), to);
    QCOMPARE(Describe(f.model), QStringLiteral("[G1 [D2 [C3] E5 E9 X8 G6 [D7]]]")); // moves are only requested
}

void TestGroupTreeCtrl::dropTypesLimitWhatIsHandled()
{
    Fixture f(QStringLiteral("[G1 [D2 E5 G6]]"));
    OrvexLogic::EmapInfo free;
    f.dm.emaps.insert(5, free);
    // With this set, dropping an e-map or a group does nothing at all: no record is read, and even
    // the message that groups cannot be dragged stays away. The device drop that follows shows
    // that the handler still works.
    f.ctrl.SetDragDropItemType({2});
    emit f.view->SignalDragDropItem(f.index("E5"), f.index("G6"));
    emit f.view->SignalDragDropItem(f.index("G6"), f.index("G1"));
    QVERIFY(f.dm.calls.isEmpty());
    QVERIFY(notifications().isEmpty());
    emit f.view->SignalDragDropItem(f.index("D2"), f.index("G6"));
    QCOMPARE(f.dm.calls, QStringList{"MoveDeviceToGroup(2, 6)"});
    // An invalid source index is ignored; the log still holds just the call from the drop before.
    emit f.view->SignalDragDropItem(QModelIndex(), f.index("G6"));
    QCOMPARE(f.dm.calls.size(), 1);
}

// Makes the main function, which creates the application object that widgets need and runs the
// slots. The generated file included below holds the meta-object code for the Q_OBJECT class,
// because that class is defined in a source file and not in a header.
QTEST_MAIN(TestGroupTreeCtrl)
#include "tst_grouptreectrl.moc"
