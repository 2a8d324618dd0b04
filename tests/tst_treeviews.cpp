// The tree views: which nodes may be dragged, auto-scroll and auto-expand, drops.
#include "FakeDeviceManager.h"
#include "TreeModels.h"
#include "TreeNotation.h"
#include "TreeProxyModels.h"
#include "trees/GroupTreeView.h"
#include "trees/RegionTreeView.h"
#include "trees/VideoIntercomTreeView.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace OrvexComponent;
using namespace OrvexModel;
using TreeNotation::Describe;

namespace {

// Opens the protected drag start for the test, and lets a test say that a drag of its own
// (synthesised events carry no source) comes from this view.
template <class View>
class Testable : public View
{
public:
    using View::View;
    using View::startDrag;
    // While false, the view's own DragSourceOf decides; tests switch it through setOwnDrag.
    bool bOwnDrag = false;

protected:
    QObject* DragSourceOf(const QDropEvent* event) const override
    {
        // The method is const but a drag source is a plain QObject pointer, hence the const_cast.
        return bOwnDrag ? const_cast<Testable*>(this) : View::DragSourceOf(event);
    }
};

// Calls the view's drag handlers directly: Qt's dispatcher would remember the view as the drop
// target of a drag that never ran, and deliver moves only after an accepted enter.
struct Drive : TreeViewBase
{
    using TreeViewBase::dragEnterEvent;
    using TreeViewBase::dragLeaveEvent;
    using TreeViewBase::dragMoveEvent;
    using TreeViewBase::dropEvent;
    // The using declarations make the protected handlers nameable through Drive, while the member
    // pointers keep the type of TreeViewBase. They can therefore be applied to any view, no Drive
    // object is needed, and the virtual call still reaches the override of the concrete view.
    static void Enter(TreeViewBase& v, QDragEnterEvent* e) { (v.*(&Drive::dragEnterEvent))(e); }
    static void Move(TreeViewBase& v, QDragMoveEvent* e) { (v.*(&Drive::dragMoveEvent))(e); }
    static void Leave(TreeViewBase& v, QDragLeaveEvent* e) { (v.*(&Drive::dragLeaveEvent))(e); }
    static void Drop(TreeViewBase& v, QDropEvent* e) { (v.*(&Drive::dropEvent))(e); }
};

// The flag lives in three unrelated Testable instantiations, so the concrete type has to be found
// by cast. A view of another type is left unchanged without any error; a new kind in makeView
// needs a branch here too.
void setOwnDrag(TreeViewBase& view, bool own)
{
    if (auto* g = dynamic_cast<Testable<GroupTreeView>*>(&view))
        g->bOwnDrag = own;
    else if (auto* r = dynamic_cast<Testable<RegionTreeView>*>(&view))
        r->bOwnDrag = own;
    else if (auto* i = dynamic_cast<Testable<VideoIntercomTreeView>*>(&view))
        i->bOwnDrag = own;
}

// Kinds other than "region" and "intercom" end at the group view, which is also how Fixture gets
// its default. The views have no parent widget, so the returned pointer is their only owner.
std::unique_ptr<TreeViewBase> makeView(const QString& kind)
{
    if (kind == QLatin1String("region"))
        return std::make_unique<Testable<RegionTreeView>>(nullptr);
    if (kind == QLatin1String("intercom"))
        return std::make_unique<Testable<VideoIntercomTreeView>>(nullptr);
    return std::make_unique<Testable<GroupTreeView>>(nullptr);
}

// Arms a drag of `row` with a left press, as the user does, and runs `during` as if the drag
// that Qt then starts came from this view.
void dragFromRow(TreeViewBase& view, const QModelIndex& row, const std::function<void()>& during)
{
    // visualRect gives a usable point only for a row that is laid out and visible, so callers show
    // and expand the view first. The button is not released here.
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(row).center());
    // The flag is set only around the callback, so events sent afterwards count as foreign again.
    setOwnDrag(view, true);
    during();
    setOwnDrag(view, false);
}

// Members are destroyed in reverse order: the view goes first, then the proxy it shows, then the
// model behind the proxy. Keep this order when adding members.
struct Fixture
{
    GroupTreeModel model;
    GroupTreeProxyModel proxy;
    std::unique_ptr<TreeViewBase> view;

    explicit Fixture(const QString& tree = QStringLiteral("[G1 [G2 [D3 [C4 C5]] D6 E7]]"), const QString& kind = QString())
        : view(makeView(kind))
    {
        // The nodes must exist before expandAll below, which opens only rows that are already
        // there.
        TreeNotation::Build(model, tree);
        proxy.SetModel(&model);
        view->setModel(&proxy);
        view->resize(240, 300);
        view->expandAll();
        view->show();
    }
    // Finds a node by type and id, for example at(2, 6) for D6, and returns the proxy index, since
    // the view knows only proxy indexes. The node must be in the model: the item is used without a
    // null check.
    QModelIndex at(int type, __int64 id) const { return proxy.mapFromSource(model.GetItem(type, id)->index()); }
};

} // namespace

// Qt Test calls a slot ending in _data first to fill the table for the slot of the same name,
// which then runs once per row. The slots share no state; each builds its own view.
class TestTreeViews : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void constructionSetsTheDragSettings();
    void dragEnterRules_data();
    void dragEnterRules();
    void dragFromElsewhereIsRefused();
    void rightPressArmsNoDrag();
    void scrollZones_data();
    void scrollZones();
    void scrollTickStepsTheScrollBar();
    void restingOnARowTogglesItEverySecond();
    void leavingStopsBothTimers();
    void dropReportsSourceAndTarget();
    void dropBelowTheLastRowHasNoTarget();
    void dragImageIsIconThenName();
};

void TestTreeViews::constructionSetsTheDragSettings()
{
    GroupTreeView view(nullptr);
    QVERIFY(view.header()->isHidden());
    QVERIFY(view.acceptDrops());
    QVERIFY(view.dragEnabled());
    QCOMPARE(view.dragDropMode(), QAbstractItemView::DragDrop);
    QVERIFY(view.showDropIndicator());
    // Qt's built-in auto-scroll has to be off because the view scrolls with its own timer;
    // otherwise both would move the scroll bar during a drag.
    QVERIFY(!view.hasAutoScroll());
    QCOMPARE(view.textElideMode(), Qt::ElideNone);
    QVERIFY(!view.ScrollTimer()->isActive());
    QVERIFY(!view.ExpandTimer()->isActive());
}

void TestTreeViews::dragEnterRules_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("manager"); // 0 none, 1 map without parent, 2 map with a parent, 3 record missing
    QTest::addColumn<bool>("accepted");
    // These four rules are the same in every view: group id 1 stays put, other groups and type 2
    // may be dragged, and an unknown type may not.
    for (const char* kind : {"group", "region", "intercom"}) {
        QTest::addRow("%s: root group 1", kind) << QString::fromLatin1(kind) << 1 << qint64(1) << 1 << false;
        QTest::addRow("%s: group 2", kind) << QString::fromLatin1(kind) << 1 << qint64(2) << 1 << true;
        QTest::addRow("%s: type 2", kind) << QString::fromLatin1(kind) << 2 << qint64(3) << 1 << true;
        QTest::addRow("%s: type 9", kind) << QString::fromLatin1(kind) << 9 << qint64(3) << 1 << false;
    }
    // Type numbers mean different things per tree: 3 is a channel in the group tree and an e-map
    // in the region tree, while the intercom tree refuses it.
    QTest::addRow("group: channel") << QStringLiteral("group") << 3 << qint64(4) << 1 << true;
    QTest::addRow("intercom: type 3") << QStringLiteral("intercom") << 3 << qint64(4) << 1 << false;
    QTest::addRow("region: type 4") << QStringLiteral("region") << 4 << qint64(4) << 1 << false;
    const QList<QPair<QString, int>> emapTypes = {{QStringLiteral("group"), 4}, {QStringLiteral("region"), 3},
                                                  {QStringLiteral("intercom"), 4}};
    for (const auto& e : emapTypes) {
        // The byte array is held in a variable because constData points into it during the four
        // calls below.
        const QByteArray k = e.first.toLatin1();
        QTest::addRow("%s: free e-map", k.constData()) << e.first << e.second << qint64(7) << 1 << true;
        QTest::addRow("%s: e-map with a parent", k.constData()) << e.first << e.second << qint64(7) << 2 << false;
        QTest::addRow("%s: e-map record missing", k.constData()) << e.first << e.second << qint64(7) << 3 << false;
        QTest::addRow("%s: e-map, no manager", k.constData()) << e.first << e.second << qint64(7) << 0 << false;
    }
}

void TestTreeViews::dragEnterRules()
{
    QFETCH(QString, kind);
    QFETCH(int, type);
    QFETCH(qint64, id);
    QFETCH(int, manager);
    QFETCH(bool, accepted);
    // Only the region view gets a model of its own; the intercom rows run on a GroupTreeModel.
    std::unique_ptr<TreeModelBase> model;
    if (kind == QLatin1String("region"))
        model = std::make_unique<RegionTreeModel>();
    else
        model = std::make_unique<GroupTreeModel>();
    // The dragged node is always a child of Top, whose id is 100. So "root group 1" is refused for
    // its id, not its position: group 2 in the same place is accepted.
    QStandardItem* top = model->AddNode(nullptr, 1, 100, QStringLiteral("Top"));
    model->AddNode(top, type, id, QStringLiteral("Dragged"));
    GroupTreeProxyModel proxy;
    proxy.SetModel(model.get());
    std::unique_ptr<TreeViewBase> view = makeView(kind);
    FakeDeviceManager dm;
    // Case 3 passes this by, so the view has a manager but the lookup finds no record for the
    // e-map.
    if (manager == 1 || manager == 2) {
        OrvexLogic::EmapInfo info;
        info.emapId = id;
        // A parentId of -1 marks a free e-map; 12 stands for any existing parent.
        info.parentId = manager == 1 ? -1 : 12;
        dm.emaps.insert(id, info);
    }
    if (manager)
        view->SetDeviceManager(&dm);
    view->setModel(&proxy);
    view->expandAll();
    view->resize(200, 200);
    view->show();
    // The press in dragFromRow needs real row geometry, which a window not yet exposed may lack.
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    const QModelIndex row = proxy.index(0, 0, proxy.index(0, 0));
    // Starts as the opposite of the expected answer, so the test fails if the callback never runs.
    bool enteredAccepted = !accepted;
    // The result is carried out in a variable and compared afterwards, because a failing QCOMPARE
    // inside the lambda would only leave the lambda.
    dragFromRow(*view, row, [&] {
        // The data comes from the source model, so it takes source indexes, not the proxy index in
        // row. The caller owns the returned object and deletes it below.
        auto* data = model->mimeData({model->index(0, 0, model->index(0, 0))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        Drive::Enter(*view, &enter);
        enteredAccepted = enter.isAccepted();
        delete data;
    });
    QCOMPARE(enteredAccepted, accepted);
    // The manager may be asked about e-maps only. A region row of type 3 with a missing record is
    // refused but still asks; a row of type 2 must be decided without a call.
    const bool askedEmap = !dm.CallsOf(QStringLiteral("GetEmapInfo")).isEmpty();
    const int emapType = kind == QLatin1String("region") ? 3 : 4;
    QCOMPARE(askedEmap, manager != 0 && type == emapType);
}

void TestTreeViews::dragFromElsewhereIsRefused()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QMimeData data;
    // Format and content fit the pressed node D6, so the absent drag source is the one reason left
    // for refusing.
    data.setData(QStringLiteral("GroupTree-DragDrop"), "2 6");
    // No drag of this view is running: the event has no source.
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.view->visualRect(f.at(2, 6)).center());
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    Drive::Enter(*f.view, &enter);
    QVERIFY(!enter.isAccepted());

    // Our own drag, but data without the format.
    bool accepted = true;
    dragFromRow(*f.view, f.at(2, 6), [&] {
        QMimeData other;
        // Here the source is right and only the format is wrong, the reverse of the case above.
        other.setText(QStringLiteral("D6"));
        QDragEnterEvent wrong(QPoint(5, 5), Qt::MoveAction, &other, Qt::LeftButton, Qt::NoModifier);
        Drive::Enter(*f.view, &wrong);
        accepted = wrong.isAccepted();
    });
    QVERIFY(!accepted);
}

void TestTreeViews::rightPressArmsNoDrag()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    const QPoint onD6 = f.view->visualRect(f.at(2, 6)).center();
    // The left click records D6 as the drag index, and the release does not clear it.
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, onD6);
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, onD6);
    QCOMPARE(f.view->DragIndex(), f.at(2, 6));
    // Were a drag still armed after this click, the startDrag call below would enter Qt's blocking
    // drag loop and hold up the test.
    QTest::mousePress(f.view->viewport(), Qt::RightButton, Qt::NoModifier, onD6);
    QTest::mouseRelease(f.view->viewport(), Qt::RightButton, Qt::NoModifier, onD6);
    // A drag that Qt starts now finds the view disarmed and does nothing (no drag loop runs).
    static_cast<Testable<GroupTreeView>*>(f.view.get())->startDrag(Qt::MoveAction);
    f.view->setDragEnabled(false);
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.view->visualRect(f.at(1, 2)).center());
    QCOMPARE(f.view->DragIndex(), f.at(2, 6)); // no drag armed: the old index stays
}

// Each edge zone is 10 pixels deep with the limit excluded: 9 scrolls, 10 does not. A visible
// horizontal scroll bar pushes the bottom limit up by its height, so with 17 pixels it lies at 10
// + 17 = 27: 26 scrolls, 27 does not. Direction 0 is up, 1 is down.
void TestTreeViews::scrollZones_data()
{
    QTest::addColumn<bool>("wide");
    QTest::addColumn<int>("fromTop");    // y measured from the top, or -1
    QTest::addColumn<int>("fromBottom"); // bottom - y, or -1
    QTest::addColumn<int>("direction");  // -1: no scrolling
    QTest::addRow("5 below the top") << false << 5 << -1 << 0;
    QTest::addRow("9 below the top") << false << 9 << -1 << 0;
    QTest::addRow("10 below the top") << false << 10 << -1 << -1;
    QTest::addRow("5 above the bottom") << false << -1 << 5 << 1;
    QTest::addRow("10 above the bottom") << false << -1 << 10 << -1;
    QTest::addRow("scroll bar: 26 above the bottom") << true << -1 << 26 << 1;
    QTest::addRow("scroll bar: 27 above the bottom") << true << -1 << 27 << -1;
}

void TestTreeViews::scrollZones()
{
    QFETCH(bool, wide);
    QFETCH(int, fromTop);
    QFETCH(int, fromBottom);
    QFETCH(int, direction);
    Fixture f;
    if (wide) {
        // 200 wide letters exceed the 240 pixel view and bring up the horizontal scroll bar. Its
        // height is fixed so that the 26 and 27 rows do not depend on the widget style.
        f.model.GetItem(2, 6)->setText(QString(200, QLatin1Char('W')));
        f.view->horizontalScrollBar()->setFixedHeight(17);
    }
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    // The scroll bar appears only after a layout pass, hence the retry. Without wide it must stay
    // hidden, or the bottom limit would shift.
    QTRY_COMPARE(f.view->horizontalScrollBar()->isVisible(), wide);
    if (wide)
        QCOMPARE(f.view->horizontalScrollBar()->height(), 17);
    // Measured on the whole view including its scroll bar, not on the viewport. At a height of 300
    // the bottom is 299, so 5 above it gives y = 294.
    const int y = fromTop >= 0 ? fromTop : f.view->rect().bottom() - fromBottom;
    QMimeData data;
    QDragMoveEvent move(QPoint(20, y), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    Drive::Move(*f.view, &move);
    // The move is accepted inside and outside the zones, even with empty data.
    QVERIFY(move.isAccepted());
    QCOMPARE(f.view->ScrollTimer()->isActive(), direction >= 0);
    if (direction >= 0) {
        QCOMPARE(f.view->ScrollDirection(), direction);
        QCOMPARE(f.view->ScrollTimer()->interval(), 100);
    }
}

void TestTreeViews::scrollTickStepsTheScrollBar()
{
    Fixture f;
    GroupTreeModel& m = f.model;
    // Forty more rows under the already expanded group 1 overflow the 300 pixel view, giving the
    // vertical bar room for at least one step.
    for (int i = 0; i < 40; ++i)
        m.AddNode(m.GetItem(1, 1), 2, 100 + i, QStringLiteral("D%1").arg(100 + i));
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QScrollBar* bar = f.view->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    QMimeData data;
    QDragMoveEvent down(QPoint(20, f.view->rect().bottom() - 3), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    Drive::Move(*f.view, &down);
    // Read after the move, so that only the tick is measured.
    const int before = bar->value();
    // Calls the timer's slot by name instead of waiting 100 ms. No event loop runs between the
    // calls, so the real timer cannot add steps of its own.
    QMetaObject::invokeMethod(f.view.get(), "OnTimeoutScrollItem");
    QCOMPARE(bar->value(), before + bar->singleStep());
    QDragMoveEvent up(QPoint(20, 3), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    Drive::Move(*f.view, &up);
    QMetaObject::invokeMethod(f.view.get(), "OnTimeoutScrollItem");
    QCOMPARE(bar->value(), before);
}

void TestTreeViews::restingOnARowTogglesItEverySecond()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    const QModelIndex d3 = f.at(2, 3);
    // Fixture expands everything, so the row is closed first to let the first tick open it.
    f.view->collapse(d3);
    QMimeData data;
    QDragMoveEvent move(f.view->visualRect(d3).center(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    Drive::Move(*f.view, &move);
    QCOMPARE(f.view->currentIndex(), d3);
    QVERIFY(f.view->ExpandTimer()->isActive());
    QCOMPARE(f.view->ExpandTimer()->interval(), 1000);
    QMetaObject::invokeMethod(f.view.get(), "OnTimeoutExpandItem");
    QVERIFY(f.view->isExpanded(d3));
    // The timer keeps running after a tick, which is why a drag that stays on the row closes it
    // again one second later.
    QVERIFY(f.view->ExpandTimer()->isActive());
    QMetaObject::invokeMethod(f.view.get(), "OnTimeoutExpandItem");
    QVERIFY(!f.view->isExpanded(d3));
}

void TestTreeViews::leavingStopsBothTimers()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QMimeData data;
    // y = 4 is inside the top scroll zone and also on the first row, so one move starts both
    // timers.
    QDragMoveEvent move(QPoint(20, 4), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    Drive::Move(*f.view, &move);
    QVERIFY(f.view->ScrollTimer()->isActive());
    QVERIFY(f.view->ExpandTimer()->isActive());
    QDragLeaveEvent leave;
    Drive::Leave(*f.view, &leave);
    QVERIFY(!f.view->ScrollTimer()->isActive());
    QVERIFY(!f.view->ExpandTimer()->isActive());
}

void TestTreeViews::dropReportsSourceAndTarget()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QSignalSpy spy(f.view.get(), &TreeViewBase::SignalDragDropItem);
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.view->visualRect(f.at(2, 6)).center());
    QMimeData data;
    // Starts both timers first, so that the checks after the drop prove it stops them.
    QDragMoveEvent move(QPoint(20, 4), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    Drive::Move(*f.view, &move);
    QDropEvent drop(f.view->visualRect(f.at(1, 2)).center(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    Drive::Drop(*f.view, &drop);
    QVERIFY(drop.isAccepted());
    QVERIFY(!f.view->ScrollTimer()->isActive());
    QVERIFY(!f.view->ExpandTimer()->isActive());
    // The drop is reported once, as source then target, both as proxy indexes. The source is the
    // row pressed earlier, not something read from the mime data, which is empty here.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toModelIndex(), f.at(2, 6));
    QCOMPARE(spy.at(0).at(1).toModelIndex(), f.at(1, 2));
    QCOMPARE(Describe(f.model), QStringLiteral("[G1 [G2 [D3 [C4 C5]] D6 E7]]")); // the model is not touched
}

void TestTreeViews::dropBelowTheLastRowHasNoTarget()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QSignalSpy spy(f.view.get(), &TreeViewBase::SignalDragDropItem);
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.view->visualRect(f.at(2, 6)).center());
    QMimeData data;
    // The few rows of the fixture do not fill the view, so a point 2 pixels above the viewport's
    // bottom hits no row.
    QDropEvent drop(QPoint(20, f.view->viewport()->height() - 2), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    Drive::Drop(*f.view, &drop);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toModelIndex(), f.at(2, 6));
    // The signal is still sent, so its receivers must be ready for an invalid target index.
    QVERIFY(!spy.at(0).at(1).toModelIndex().isValid());
}

void TestTreeViews::dragImageIsIconThenName()
{
    Fixture f;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QStandardItem* item = f.model.GetItem(2, 6);
    item->setIcon(QIcon(red));
    // A name 100 pixels wide in the view's font.
    QString name;
    // Adds letters while the next one still fits, so the width ends at 100 or just below. With
    // letters 3 pixels wide it stops at 33 of them, 99 pixels.
    while (f.view->fontMetrics().horizontalAdvance(name + QLatin1Char('i')) <= 100)
        name += QLatin1Char('i');
    item->setText(name);
    const int width = f.view->fontMetrics().horizontalAdvance(name);
    const QPixmap pixmap = f.view->DragPixmap(f.at(2, 6));
    // 18 is the 16 pixel icon plus a gap of 2 before the text; the height is that of the icon. A
    // name of 99 pixels gives 117 by 16.
    QCOMPARE(pixmap.size(), QSize(width + 18, 16));
    const QImage image = pixmap.toImage();
    QCOMPARE(QColor(image.pixel(8, 8)), QColor(Qt::red));
    // Columns 16 and 17 form the gap, so x = 17 is its last column.
    QCOMPARE(qAlpha(image.pixel(17, 1)), 0); // transparent between icon and text
    // The literal size can be checked only where the font reaches exactly 100; other fonts rely on
    // the computed size above.
    if (width == 100)
        QCOMPARE(pixmap.size(), QSize(118, 16));
}

// Creates the application object the widgets need and runs the slots. The class with Q_OBJECT is
// defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestTreeViews)
#include "tst_treeviews.moc"
