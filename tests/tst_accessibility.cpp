// What a screen reader meets: every focusable or icon-only part of every exported widget has a
// name and a description, the tree rows report their check states, and the charts read as tables.
#include "AlarmHostStateDialog.h"
#include "CAlarmOutCtrlMenu.h"
#include "ChartTableCheck.h"
#include "Contrast.h"
#include "FakeAlarmHost.h"
#include "FakeDeviceManager.h"
#include "GolfGroupTreeCtrl.h"
#include "GroupTreeCtrl.h"
#include "QBarGraph.h"
#include "QLineChart.h"
#include "RegionTreeCtrl.h"
#include "SplitToolBar.h"
#include "StyledCopyTableView.h"
#include "TamuTableView.h"
#include "TreeModels.h"
#include "TreeNotation.h"
#include "TreeRoles.h"
#include "VideoIntercomTreeCtrl.h"
#include "alarm/AlarmOutChannelCtrl.h"
#include "alarm/AlarmOutCtrl.h"
#include "tables/QPageComponent.h"
#include "tables/QPagingControl.h"
#include "trees/TreeViewBase.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QStandardItemModel>
#include <QtTest>
#include <functional>
#include <limits>
#include <memory>

using namespace OrvexComponent;
using namespace OrvexModel;

namespace {

// Widgets a reader must be able to name: those that take focus, and buttons that show no text.
bool MustBeNamed(const QWidget* widget)
{
    // A focus policy is enough by itself, whatever text the widget shows. For the rest, a button
    // whose text is only spaces counts as one without text.
    if (widget->focusPolicy() != Qt::NoFocus)
        return true;
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->text().trimmed().isEmpty();
}

// Every part of `root` below it that a reader reaches (not other windows, such as popups).
void CollectParts(QWidget* root, QList<QWidget*>& parts)
{
    // The search takes direct children and recurses by hand, so that skipping a window also skips
    // everything inside it. A recursive search would return the contents of popups as well.
    // Parents come before their children in `parts`.
    const auto children = root->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow())
            continue;
        parts.append(child);
        CollectParts(child, parts);
    }
}

QString Describe(const QWidget* widget)
{
    // Used in failure messages: the object name tells which part failed, and the class name helps
    // when the object name is empty.
    return QStringLiteral("%1 (%2)").arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
}

using Holder = std::shared_ptr<void>;
using Build = std::function<QWidget*(std::vector<Holder>&)>;
// A widget built with its keyboard opt-in on or off.
using SetUp = std::function<QWidget*(bool)>;

// The default tree has a checked and a partly checked channel, an unchecked device with children
// and a disabled device without any, which gives the row tests their different states.
QStandardItemModel* GroupModel(std::vector<Holder>& keep, const QString& tree = QStringLiteral("[G1 [D2 [C3* C4~] D5-]]"))
{
    auto model = std::make_shared<GroupTreeModel>();
    TreeNotation::Build(*model, tree);
    // Channels of a kind the group tree shows.
    for (QStandardItem* c : model->findItems(QStringLiteral("C"), Qt::MatchStartsWith | Qt::MatchRecursive))
        c->setData(int(ChannelTypeVideo), ChannelTypeRole);
    // The returned pointer is owned by `keep`, so a control that uses the model has to be
    // destroyed before `keep` is. The tests get this by declaring `keep` first.
    keep.push_back(model);
    return model.get();
}

// States are listed by output index from 0: on, off, on. Tests rely on the second being off, so
// that switching it once turns all three on.
Pilvo::AlarmHostInfo OutputsInfo()
{
    Pilvo::AlarmHostInfo info;
    info.name = "Lobby";
    info.alarmOutStates = {true, false, true};
    return info;
}

// A window of its own, shown and active, so that focus and Tab work as for a user.
bool ShowActive(QWidget& window)
{
    // Showing a window does not by itself guarantee that it is active, and without an active
    // window setFocus gives no widget the focus. The result is false when activation times out, so
    // callers must verify it.
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Searches the rows the accessible tree exposes at the moment, so a node that is in the model but
// not exposed gives null. With equal names the first row wins.
QAccessibleInterface* RowNamed(QAccessibleInterface* tree, const QString& name)
{
    for (int i = 0; i < tree->childCount(); ++i) {
        if (tree->child(i)->text(QAccessible::Name) == name)
            return tree->child(i);
    }
    return nullptr;
}

} // namespace

// QTest stores test data in QVariant, so these function types must be registered before addColumn
// and QFETCH can use them.
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(SetUp)

class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyFocusableOrIconOnlyPartHasANameAndADescription_data();
    void everyFocusableOrIconOnlyPartHasANameAndADescription();
    void anOutputCellIsNamedAfterItsNumberAndState();
    void theStateDialogNamesItsValuesWithTheirFields();
    void treeRowsReportTheirCheckStates_data();
    void treeRowsReportTheirCheckStates();
    void treeRowsSayTheirCheckStateOpeningLevelAndPlace_data();
    void treeRowsSayTheirCheckStateOpeningLevelAndPlace();
    void openingAndClosingARowFromTheKeyboardChangesWhatItSays();
    void treeExposesTheLaidOutRowsAndTheCurrentRowOnly();
    void treeRowsAreTableCellsOfTheTree();
    void treeRowToggleActionTicksAsAClickDoes();
    void chartsReadAsATableOfTheirSeries_data();
    void chartsReadAsATableOfTheirSeries();
    void chartTableFollowsItsData();
    void aChartsSummarySaysEachSeriesAndItsExtremes_data();
    void aChartsSummarySaysEachSeriesAndItsExtremes();
    void chartTableAsLargeAsAnIntCountsAndIndexesItsCells_data();
    void chartTableAsLargeAsAnIntCountsAndIndexesItsCells();
    void aHostsNameForAChartWins();
    void tabLeavesTheSecondPageBarBothWays();
    void theAlarmOutputPanelInAMenuIsUsedFromTheKeyboard();
    void focusChangesThePixelsOfEveryPartItReaches_data();
    void focusChangesThePixelsOfEveryPartItReaches();
    void alarmOutputsAreSwitchesWithAToggleAndAState();
    void keyboardUseReachesWhatTheMouseReaches_data();
    void keyboardUseReachesWhatTheMouseReaches();
    void theRegionTreesViewSquaresReadAsUnavailable();
    void aSpaceIsAnnouncedOncePerRowInItsFinalState_data();
    void aSpaceIsAnnouncedOncePerRowInItsFinalState();
    void comboBoxesAreLabelledByTheirBuddies_data();
    void comboBoxesAreLabelledByTheirBuddies();
    void theRenameEditorIsNamedAndFocusReturnsToTheRow();
    void theSplitButtonsAreOneGroupUnderKeyboardUse();
    void theCurrentSplitReadsAsCheckedAndAPressChangesIt_data();
    void theCurrentSplitReadsAsCheckedAndAPressChangesIt();
    void theGolfTreesViewModeReadsAsAChoice();
    void theStateDialogsCloseButtonIsNamed();
    void theStateDialogsCloseButtonIsNotThePowerState();
    void tabReachesTheStateDialogsCloseButtonAndValues();
    void aPageButtonThatDisablesItselfKeepsTheFocusInItsBar_data();
    void aPageButtonThatDisablesItselfKeepsTheFocusInItsBar();
    void aPageChangeIsToldByTheFocusedPart_data();
    void aPageChangeIsToldByTheFocusedPart();
    void theTwoPageBarsButtonsAreToldApart();
    void theRecordsReadAsATable();
    void chartsAreReadPointByPointFromTheKeyboard_data();
    void chartsAreReadPointByPointFromTheKeyboard();
};

void TestAccessibility::everyFocusableOrIconOnlyPartHasANameAndADescription_data()
{
    // The column holds a function, not a widget, so that each widget is made inside the test that
    // uses it, along with the models and managers it stores in `keep`.
    QTest::addColumn<Build>("build");
    // Widgets made of Qt's inert parts only (scroll bars, headers, viewports): nothing to name.
    QTest::addColumn<bool>("leaf");
    QTest::addRow("group tree") << Build([](std::vector<Holder>& keep) {
        auto* c = new GroupTreeCtrl;
        c->SetModel(GroupModel(keep));
        c->SetKeyboardNavigation(true);
        return c;
    }) << false;
    QTest::addRow("golf group tree") << Build([](std::vector<Holder>&) { return new GolfGroupTreeCtrl(nullptr, 1); }) << false;
    // The same control again with the opt-in on. The opt-in gives the tree and the mode buttons a
    // Tab focus policy, so here the walk must ask them for names because of their focus, not only
    // when they lack text.
    QTest::addRow("golf group tree, keyboard use") << Build([](std::vector<Holder>&) {
        auto* c = new GolfGroupTreeCtrl(nullptr, 1);
        c->SetKeyboardNavigation(true);
        return c;
    }) << false;
    QTest::addRow("second page bar") << Build([](std::vector<Holder>&) {
        auto* c = new QPagingControl;
        c->SetNavigationVisible(true);
        return c;
    }) << false;
    QTest::addRow("paged table, keyboard use") << Build([](std::vector<Holder>&) {
        auto* c = new TamuTableView;
        c->SetKeyboardNavigation(true);
        return c;
    }) << false;
    QTest::addRow("region tree") << Build([](std::vector<Holder>&) { return new RegionTreeCtrl; }) << false;
    QTest::addRow("intercom tree") << Build([](std::vector<Holder>&) { return new VideoIntercomTreeCtrl; }) << false;
    QTest::addRow("paged table") << Build([](std::vector<Holder>&) { return new TamuTableView; }) << false;
    // `leaf` rows may finish without one part checked. The walk covers what lies below the widget,
    // so the widget's own name is not tested by it; the charts' names have a test further down.
    QTest::addRow("copyable table") << Build([](std::vector<Holder>&) { return new StyledCopyTableView; }) << true;
    QTest::addRow("bar graph") << Build([](std::vector<Holder>&) { return new QBarGraph; }) << true;
    QTest::addRow("line chart") << Build([](std::vector<Holder>&) { return new QLineChart; }) << true;
    QTest::addRow("split toolbar") << Build([](std::vector<Holder>&) { return new SplitToolBar; }) << false;
    QTest::addRow("state dialog") << Build([](std::vector<Holder>&) { return new AlarmHostStateDialog; }) << false;
    QTest::addRow("alarm output panel") << Build([](std::vector<Holder>& keep) -> QWidget* {
        auto dm = std::make_shared<FakeDeviceManager>();
        auto host = std::make_shared<FakeAlarmHost>();
        host->infos["42"] = OutputsInfo();
        auto menu = std::make_shared<QMenu>();
        keep.push_back(menu); // the menu goes first, with the panel, while the managers still live
        keep.push_back(host);
        keep.push_back(dm);
        auto* action = new CAlarmOutCtrlMenu(menu.get(), dm.get(), host.get(), 42, {0, 1, 2});
        menu->addAction(action);
        // The panel is found below the menu, so it has a parent and the menu deletes it. The test
        // must therefore not take ownership of what this function returns.
        auto* panel = menu->findChild<AlarmOutCtrl*>();
        panel->SetKeyboardNavigation(true);
        return panel;
    }) << false;
}

void TestAccessibility::everyFocusableOrIconOnlyPartHasANameAndADescription()
{
    QFETCH(Build, build);
    std::vector<Holder> keep;
    QWidget* widget = build(keep);
    // The panel belongs to the menu that asked for it.
    std::unique_ptr<QWidget> owned(widget->parent() ? nullptr : widget);

    QList<QWidget*> parts;
    CollectParts(widget, parts);
    int checked = 0;
    for (QWidget* part : qAsConst(parts)) {
        if (!MustBeNamed(part))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(part);
        QVERIFY2(iface, qPrintable(Describe(part)));
        // The text is trimmed first, so a name made of spaces fails like an empty one.
        QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(QStringLiteral("no accessible name: ") + Describe(part)));
        QVERIFY2(!iface->text(QAccessible::Description).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no accessible description: ") + Describe(part)));
        ++checked;
    }
    // A walk that met nothing would pass whatever the widgets do.
    QFETCH(bool, leaf);
    QVERIFY2(leaf || checked > 0, "the walk met no part that needs a name");
}

void TestAccessibility::anOutputCellIsNamedAfterItsNumberAndState()
{
    AlarmOutChannelCtrl cell;
    // Channels count from 0 and the spoken number from 1, so channel 2 is read as "Output 3".
    cell.SetChannel(2);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&cell);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Output 3, off"));
    // The interface fetched above is kept through these changes, which shows that the name is
    // worked out when it is read and not stored when the interface is made.
    cell.SetSelected(true);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Output 3, on"));
    // The second change comes from a key press instead of the setter, so the name is shown to
    // follow the user's own switching too, from on back to off.
    cell.SetKeyboardNavigation(true);
    QTest::keyClick(&cell, Qt::Key_Space);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Output 3, off"));
}

void TestAccessibility::theStateDialogNamesItsValuesWithTheirFields()
{
    FakeDeviceManager dm;
    FakeAlarmHost host;
    Pilvo::AlarmHostInfo info = OutputsInfo();
    info.capacity = 64;
    info.power = Pilvo::Power_Open;
    // The fake finds its information by the identifier as text, so "42" must match the number
    // given to SetAlarmHostDeviceID below.
    host.infos["42"] = info;
    AlarmHostStateDialog dialog;
    dialog.InitLogic(&dm, &host);
    dialog.SetAlarmHostDeviceID(42);
    auto* name = dialog.findChild<QLabel*>(QStringLiteral("m_labelHostName"));
    auto* power = dialog.findChild<QLabel*>(QStringLiteral("m_labelPower"));
    // The host and the identifier are set, but the labels hold no value until SlotGetHostInfo
    // runs. Until then a value label is read as its bare field name, so that a reader can still
    // tell which field it is on.
    QCOMPARE(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Name), QStringLiteral("Name"));
    // Calling the slot directly fills the labels at once, with no timer or signal to wait for. The
    // name then reads as field and value: with the power open and a capacity of 64 it is "Power:
    // 64%".
    dialog.SlotGetHostInfo({});
    QCOMPARE(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Name), QStringLiteral("Name: Lobby"));
    QCOMPARE(QAccessible::queryAccessibleInterface(power)->text(QAccessible::Name), QStringLiteral("Power: 64%"));
}

void TestAccessibility::treeRowsReportTheirCheckStates_data()
{
    QTest::addColumn<bool>("checkBoxes");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<bool>("expandable");
    QTest::addColumn<bool>("disabled");
    QTest::addRow("checked channel") << true << "C3" << true << true << false << false << false;
    // Partly checked means `checked` and `mixed` together. A reader that knows nothing of the
    // mixed flag thus still hears that something in the row is checked.
    QTest::addRow("partly checked channel") << true << "C4" << true << true << true << false << false;
    QTest::addRow("unchecked device with channels") << true << "D2" << true << false << false << true << false;
    // A disabled row remains checkable: the flag tells that the row has a check box, and
    // `disabled` tells that it cannot be used.
    QTest::addRow("disabled device") << true << "D5" << true << false << false << false << true;
    // The model still holds C3 as checked in this row. Without check boxes the user sees no such
    // state, so the reader must not be told of one either.
    QTest::addRow("checked channel without check boxes") << false << "C3" << false << false << false << false << false;
    QTest::addRow("partly checked without check boxes") << false << "C4" << false << false << false << false << false;
}

void TestAccessibility::treeRowsReportTheirCheckStates()
{
    QFETCH(bool, checkBoxes);
    QFETCH(QString, row);
    std::vector<Holder> keep;
    QStandardItemModel* model = GroupModel(keep);
    GroupTreeCtrl ctrl;
    ctrl.SetModel(model);
    ctrl.EnableCheckBox(checkBoxes);
    // C3 and C4 lie two levels down, so the branch is opened for them to be laid out and exposed.
    // The check that an expandable row is also expanded relies on this call too.
    ctrl.ExpandAllItem(TreeNotation::Find(*model, QStringLiteral("G1")));
    ctrl.resize(300, 400);
    ctrl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ctrl));

    auto* view = ctrl.findChild<TreeViewBase*>(QStringLiteral("tvDevTree"));
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(tree->role(), QAccessible::Tree);
    QAccessibleInterface* found = nullptr;
    // The loop does not stop at the wanted row: it also checks, for each exposed row, that index
    // and child lead to each other and that the parent is the tree. Readers move through a tree by
    // these links.
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface* child = tree->child(i);
        QVERIFY(child);
        QCOMPARE(child->role(), QAccessible::TreeItem);
        QCOMPARE(tree->indexOfChild(child), i);
        QCOMPARE(child->parent(), tree);
        if (child->text(QAccessible::Name) == row)
            found = child;
    }
    QVERIFY2(found, qPrintable(QStringLiteral("row %1 is not among the tree's children").arg(row)));
    const QAccessible::State state = found->state();
    // The state flags are bit fields, and QTEST compares a value with a column of exactly its own
    // type, hence the conversions to bool.
    QTEST(bool(state.checkable), "checkable");
    QTEST(bool(state.checked), "checked");
    QTEST(bool(state.checkStateMixed), "mixed");
    QTEST(bool(state.expandable), "expandable");
    QTEST(bool(state.disabled), "disabled");
    if (state.expandable)
        QVERIFY(state.expanded);
    QVERIFY(!found->rect().isEmpty());
    // Accessible rectangles are in screen coordinates, so the viewport's rectangle is moved to the
    // screen before the two are compared. Only the row's centre is tested, since its edges may
    // reach past the viewport.
    QVERIFY(view->viewport()->rect().translated(view->viewport()->mapToGlobal(QPoint(0, 0))).contains(found->rect().center()));
}

void TestAccessibility::treeRowsSayTheirCheckStateOpeningLevelAndPlace_data()
{
    QTest::addColumn<bool>("checkBoxes");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("description");
    // [G1 [D2 [C3* C4~] D5-]]: a device and its channel of the same name would read alike
    // without their levels.
    QTest::addRow("top group") << true << "G1" << "not checked, expanded, level 1, 1 of 1";
    QTest::addRow("first device") << true << "D2" << "not checked, expanded, level 2, 1 of 2";
    QTest::addRow("second device, disabled") << true << "D5" << "not checked, level 2, 2 of 2";
    QTest::addRow("checked channel") << true << "C3" << "checked, level 3, 1 of 2";
    QTest::addRow("partly checked channel") << true << "C4" << "partly checked, level 3, 2 of 2";
    QTest::addRow("no check boxes") << false << "C4" << "level 3, 2 of 2";
    QTest::addRow("no check boxes, a node") << false << "D2" << "expanded, level 2, 1 of 2";
}

void TestAccessibility::treeRowsSayTheirCheckStateOpeningLevelAndPlace()
{
    QFETCH(bool, checkBoxes);
    QFETCH(QString, row);
    QFETCH(QString, description);
    std::vector<Holder> keep;
    QStandardItemModel* model = GroupModel(keep);
    GroupTreeCtrl ctrl;
    ctrl.SetModel(model);
    ctrl.EnableCheckBox(checkBoxes);
    ctrl.ExpandAllItem(TreeNotation::Find(*model, QStringLiteral("G1")));
    ctrl.resize(300, 400);
    ctrl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ctrl));
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(ctrl.findChild<TreeViewBase*>(QStringLiteral("tvDevTree")));
    QAccessibleInterface* found = RowNamed(tree, row);
    QVERIFY(found);
    QCOMPARE(found->text(QAccessible::Description), description);
}

// Left and Right close and open the current row: its state and what it says follow, and a tick
// with Space changes what it says too (the events a reader gets are counted over the real bus).
void TestAccessibility::openingAndClosingARowFromTheKeyboardChangesWhatItSays()
{
    std::vector<Holder> keep;
    QStandardItemModel* model = GroupModel(keep);
    GroupTreeCtrl ctrl;
    ctrl.SetModel(model);
    ctrl.EnableCheckBox(true);
    ctrl.SetKeyboardNavigation(true);
    ctrl.ExpandAllItem(TreeNotation::Find(*model, QStringLiteral("G1")));
    ctrl.resize(300, 400);
    QVERIFY(ShowActive(ctrl));
    auto* view = ctrl.findChild<TreeViewBase*>(QStringLiteral("tvDevTree"));
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(view);
    ctrl.SelectItem(TreeNotation::Find(*model, QStringLiteral("D2")));
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    struct Step
    {
        Qt::Key key;
        bool expanded;
        QString description;
    };
    const QList<Step> steps = {
        {Qt::Key_Left, false, QStringLiteral("not checked, collapsed, level 2, 1 of 2")},
        {Qt::Key_Right, true, QStringLiteral("not checked, expanded, level 2, 1 of 2")},
        {Qt::Key_Space, true, QStringLiteral("checked, expanded, level 2, 1 of 2")},
    };
    for (const Step& step : steps) {
        QTest::keyClick(view, step.key);
        QAccessibleInterface* row = tree->focusChild();
        QVERIFY(row);
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("D2"));
        QCOMPARE(bool(row->state().expanded), step.expanded);
        QCOMPARE(bool(row->state().collapsed), !step.expanded);
        QCOMPARE(row->text(QAccessible::Description), step.description);
    }
}

void TestAccessibility::treeExposesTheLaidOutRowsAndTheCurrentRowOnly()
{
    // A tall tree: far more rows than the viewport shows.
    QString text = QStringLiteral("[G1 [");
    // Identifiers run from 10 to 2009. D1500, used below, is made at i = 1490 and so has 1491 rows
    // above it, G1 included, which puts it far outside a 400 pixel window.
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("D%1 ").arg(i + 10);
    text += QStringLiteral("]]");
    std::vector<Holder> keep;
    QStandardItemModel* model = GroupModel(keep, text);
    GroupTreeCtrl ctrl;
    ctrl.SetModel(model);
    ctrl.resize(300, 400);
    ctrl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ctrl));
    auto* view = ctrl.findChild<TreeViewBase*>(QStringLiteral("tvDevTree"));
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(view);

    const int shown = tree->childCount();
    // How many rows fit depends on the row height, so a range is tested: more than the root alone,
    // and far fewer than the 2001 rows in the model. Exposing them all would make a reader's walk
    // through a large tree slow.
    QVERIFY2(shown > 1 && shown < 40, qPrintable(QString::number(shown)));
    QCOMPARE(tree->child(0)->text(QAccessible::Name), QStringLiteral("G1"));

    // The current row far below is reachable too, as the last child, and it is the focus child.
    ctrl.SetKeyboardNavigation(true);
    view->setFocus();
    ctrl.SelectItem(TreeNotation::Find(*model, QStringLiteral("D1500")));
    // Selecting a row may scroll to it. Going back to the top puts the current row outside the
    // viewport, which is the case wanted here: it must be exposed in addition to the visible rows.
    view->scrollToTop();
    QCOMPARE(tree->childCount(), shown + 1);
    // Indexes start at 0, so `shown` is the index just after the visible rows, where the current
    // row is added.
    QAccessibleInterface* last = tree->child(shown);
    QCOMPARE(last->text(QAccessible::Name), QStringLiteral("D1500"));
    QVERIFY(last->state().offscreen);
    // `active` marks the current row and is expected at once. `focused` also needs the view to
    // have the keyboard focus, which can arrive later, so it is tested after the wait below.
    QVERIFY(last->state().active);
    QTRY_VERIFY(view->hasFocus());
    QCOMPARE(tree->focusChild(), last);
    QVERIFY(last->state().focused);
    // The hit test must lead back to the same interface: the centre of the second child's
    // rectangle is looked up again as a screen position.
    QCOMPARE(tree->childAt(tree->child(1)->rect().center().x(), tree->child(1)->rect().center().y()), tree->child(1));
}

void TestAccessibility::treeRowsAreTableCellsOfTheTree()
{
    std::vector<Holder> keep;
    QStandardItemModel* model = GroupModel(keep);
    GroupTreeCtrl ctrl;
    ctrl.SetModel(model);
    ctrl.ExpandAllItem(TreeNotation::Find(*model, QStringLiteral("G1")));
    ctrl.resize(300, 400);
    ctrl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ctrl));
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(ctrl.findChild<TreeViewBase*>(QStringLiteral("tvDevTree")));
    // The same rows are offered a second time as a table of one column. The loop below demands
    // that both ways give the same interface objects, so that a reader does not take one row for
    // two.
    QAccessibleTableInterface* table = tree->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(table->rowCount(), tree->childCount());
    QCOMPARE(table->rowCount(), 5); // G1, D2, C3, C4, D5 and nothing else
    for (int row = 0; row < table->rowCount(); ++row) {
        QAccessibleInterface* cell = table->cellAt(row, 0);
        QCOMPARE(cell, tree->child(row));
        QAccessibleTableCellInterface* cellInterface = cell->tableCellInterface();
        QVERIFY(cellInterface);
        QCOMPARE(cellInterface->rowIndex(), row);
        QCOMPARE(cellInterface->columnIndex(), 0);
        QCOMPARE(cellInterface->table(), tree);
    }
    // Positions outside the table give null and are not moved to the nearest cell: column 1 of a
    // one-column table, and row 5 when the rows are 0 to 4.
    QVERIFY(!table->cellAt(0, 1));
    QVERIFY(!table->cellAt(table->rowCount(), 0));
}

void TestAccessibility::treeRowToggleActionTicksAsAClickDoes()
{
    std::vector<Holder> keep;
    QStandardItemModel* model = GroupModel(keep);
    GroupTreeCtrl ctrl;
    ctrl.SetModel(model);
    ctrl.EnableCheckBox(true);
    ctrl.ExpandAllItem(TreeNotation::Find(*model, QStringLiteral("G1")));
    ctrl.resize(300, 400);
    ctrl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ctrl));
    // Nothing but this spy listens to the signal, so the change of C3's state tested below is made
    // by the control itself and not by a host's answer.
    QSignalSpy checked(&ctrl, &GroupTreeCtrl::SignalChecked);
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(ctrl.findChild<TreeViewBase*>(QStringLiteral("tvDevTree")));
    QAccessibleInterface* c3 = nullptr;
    QAccessibleInterface* d5 = nullptr;
    for (int i = 0; i < tree->childCount(); ++i) {
        const QString name = tree->child(i)->text(QAccessible::Name);
        if (name == QLatin1String("C3"))
            c3 = tree->child(i);
        else if (name == QLatin1String("D5"))
            d5 = tree->child(i);
    }
    QVERIFY(c3 && d5);
    QVERIFY(c3->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // C3 starts checked, so one toggle must emit one signal, whose second argument is the new
    // state, false.
    c3->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(1).toBool(), false);
    QVERIFY(!c3->state().checked);
    // A disabled row offers no toggle, as a click on it does nothing.
    QVERIFY(!d5->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // Not listing the action is not enough, since a client may call it anyway. The call must then
    // have no effect, so the signal count stays at 1 from C3's toggle.
    d5->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(checked.count(), 1);
}

void TestAccessibility::chartsReadAsATableOfTheirSeries_data()
{
    QTest::addColumn<bool>("bars");
    QTest::addColumn<QString>("name");
    QTest::addRow("bar graph") << true << "Bar graph";
    QTest::addRow("line chart") << false << "Line chart";
}

void TestAccessibility::chartsReadAsATableOfTheirSeries()
{
    QFETCH(bool, bars);
    // The cast gives both branches of the conditional a common type; the two chart classes'
    // pointers do not convert to each other.
    std::unique_ptr<QBaseGraph> chart(bars ? static_cast<QBaseGraph*>(new QBarGraph) : new QLineChart);
    chart->setYLabel(QStringLiteral("ms"));
    // One decimal is shown and the Y label follows the number as its unit, so 12.34 is read as
    // "12.3ms" and 3 as "3.0ms".
    chart->setPrecision(1);
    chart->setYRange(0, 200);
    chart->setXTitles({QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed")}, 3);
    lineChartData cpu;
    cpu.name = QStringLiteral("CPU");
    // The first member tells whether a point is drawn. Tuesday's is not, so its cell must read "No
    // value" and not "0.0ms".
    cpu.points = {{true, 12.34, QStringLiteral("Mon CPU")}, {false, 0, QString()}, {true, 150, QStringLiteral("Wed CPU")}};
    lineChartData disk;
    disk.name = QStringLiteral("Disk");
    // Disk has one point for three X positions. The table keeps all three rows, and the cells past
    // the end of the series read "No value", just like a point that is not drawn.
    disk.points = {{true, 3, QStringLiteral("Mon disk")}};
    chart->setChartData({cpu, disk});
    chart->resize(400, 300);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(chart.get());
    QCOMPARE(iface->role(), QAccessible::Chart);
    QTEST(iface->text(QAccessible::Name), "name");
    const QString description = iface->text(QAccessible::Description);
    // The description must let a reader judge the chart before entering the table: the series, the
    // first and last X titles, the Y range and the unit.
    for (const char* part : {"CPU", "Disk", "Mon", "Wed", "0", "200", "ms"})
        QVERIFY2(description.contains(QLatin1String(part)), qPrintable(description));

    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->rowDescription(1), QStringLiteral("Tue"));
    QCOMPARE(table->columnDescription(1), QStringLiteral("Disk"));
    // Listed row by row, CPU before Disk, and looked up as row * 2 + column: Wednesday's CPU value
    // is at 2 * 2 + 0 = 4, "150.0ms".
    const QStringList expected = {QStringLiteral("12.3ms"), QStringLiteral("3.0ms"),   QStringLiteral("No value"),
                                  QStringLiteral("No value"), QStringLiteral("150.0ms"), QStringLiteral("No value")};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            QVERIFY(cell);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->text(QAccessible::Name), expected.at(row * 2 + column));
            // A cell has a place in the table and another in the flat list of children. Going to
            // the flat index and back must give the same object.
            QCOMPARE(iface->child(iface->indexOfChild(cell)), cell);
            QAccessibleTableCellInterface* cellInterface = cell->tableCellInterface();
            QCOMPARE(cellInterface->rowIndex(), row);
            QCOMPARE(cellInterface->columnIndex(), column);
            QCOMPARE(cellInterface->columnHeaderCells().value(0)->text(QAccessible::Name), column == 0 ? QStringLiteral("CPU") : QStringLiteral("Disk"));
            QCOMPARE(cellInterface->rowHeaderCells().value(0)->role(), QAccessible::RowHeader);
            QCOMPARE(cellInterface->rowHeaderCells().value(0)->text(QAccessible::Name), table->rowDescription(row));
        }
    }
    // The value is the cell's name; the point's own text, its third member, is read as the
    // description.
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Description), QStringLiteral("Mon CPU"));
    QVERIFY(!table->cellAt(3, 0));
    QVERIFY(!table->cellAt(0, 2));
    // Column headers first, then each row's header and cells.
    QCOMPARE(iface->childCount(), 2 + 3 * 3);
    QCOMPARE(iface->child(0)->role(), QAccessible::ColumnHeader);
    QCOMPARE(iface->child(2)->role(), QAccessible::RowHeader);
    QCOMPARE(iface->child(2)->text(QAccessible::Name), QStringLiteral("Mon"));
}

void TestAccessibility::aChartsSummarySaysEachSeriesAndItsExtremes_data()
{
    QTest::addColumn<bool>("bars");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("said");     // in the chart's description
    QTest::addColumn<QStringList>("series");   // each series header's description
    QTest::addColumn<QString>("cell");         // the first point
    const QStringList english = {"X axis: 01:00 to 05:00.", "Y axis: 0.0 /h to 10.0 /h.",
                                 "North gate: least 2.0 /h at 02:00, greatest 9.5 /h at 03:00.", "South gate: no values."};
    QTest::addRow("bars, English") << true << "en" << english << QStringList{english.at(2), english.at(3)} << "6.0 /h";
    QTest::addRow("lines, English") << false << "en" << english << QStringList{english.at(2), english.at(3)} << "6.0 /h";
    // The figures as the language writes them; the words are the catalogue's.
    QTest::addRow("lines, German figures") << false << "de" << QStringList{"0,0 /h", "10,0 /h", "2,0 /h at 02:00", "9,5 /h at 03:00"}
                                           << QStringList{"North gate: least 2,0 /h at 02:00, greatest 9,5 /h at 03:00."} << "6,0 /h";
}

void TestAccessibility::aChartsSummarySaysEachSeriesAndItsExtremes()
{
    QFETCH(bool, bars);
    QFETCH(QString, language);
    QFETCH(QStringList, said);
    QFETCH(QStringList, series);
    QFETCH(QString, cell);
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    std::unique_ptr<QBaseGraph> chart(bars ? static_cast<QBaseGraph*>(new QBarGraph) : new QLineChart);
    chart->setYLabel(QStringLiteral(" /h")); // a unit only: the axis has no name of its own
    QVERIFY(chart->setYRange(0, 10));
    chart->setXTitles({QStringLiteral("01:00"), QStringLiteral("02:00"), QStringLiteral("03:00"), QStringLiteral("04:00"), QStringLiteral("05:00")}, 5);
    lineChartData north;
    north.name = QStringLiteral("North gate");
    // The least value twice: the first is told. A point that is not drawn is no extreme.
    north.points = {{true, 6, QString()}, {true, 2, QString()}, {true, 9.5, QString()}, {true, 2, QString()}};
    north.points.append({false, 50, QString()});
    lineChartData south;
    south.name = QStringLiteral("South gate");
    south.points = {{false, 1, QString()}, {false, 3, QString()}};
    chart->setChartData({north, south});
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(chart.get());
    const QString description = iface->text(QAccessible::Description);
    for (const QString& part : qAsConst(said))
        QVERIFY2(description.contains(part), qPrintable(description));
    QVERIFY2(!description.contains(QLatin1String("  ")) && !description.contains(QLatin1String(" :")), qPrintable(description));
    QAccessibleTableInterface* table = iface->tableInterface();
    for (int column = 0; column < series.size(); ++column) {
        QAccessibleInterface* headerCell = table->cellAt(0, column)->tableCellInterface()->columnHeaderCells().value(0);
        QVERIFY(headerCell);
        QCOMPARE(headerCell->text(QAccessible::Description), series.at(column));
    }
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), cell);
}

void TestAccessibility::chartTableFollowsItsData()
{
    QLineChart chart;
    // The interface and its table are fetched once and used through all the changes below, as a
    // reader would keep them, so the table must look at the chart's present data at each call.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&chart);
    QAccessibleTableInterface* table = iface->tableInterface();
    QCOMPARE(table->columnCount(), 0);
    QCOMPARE(table->rowCount(), 1); // the one X position of an empty chart
    lineChartData series;
    series.points = {{true, 1, {}}, {true, 2, {}}};
    QCOMPARE(chart.addLineData(series), 0);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->rowDescription(1), QStringLiteral("2")); // numbered X titles
    // A series without a name is called by its position counted from 1, so the series at index 0
    // becomes "Series 1".
    QCOMPARE(table->columnDescription(0), QStringLiteral("Series 1"));
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("2.0"));
    chart.updatePoint(0, 1, 1, 7.5f);
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("7.5"));
    // Fetched before the series is removed, so that the last check can show what becomes of a cell
    // whose series is gone.
    QAccessibleInterface* cell = table->cellAt(1, 0);
    chart.removeLine(0);
    QCOMPARE(table->columnCount(), 0);
    QVERIFY(!table->cellAt(1, 0));
    QVERIFY(!cell->isValid()); // a reader that kept it reads nothing stale
}

void TestAccessibility::chartTableAsLargeAsAnIntCountsAndIndexesItsCells_data()
{
    // Rows: the X positions, as many as the chart paints (its X count or its longest series);
    // children: the column headers, then each row's header and cells, held at INT_MAX.
    QTest::addColumn<bool>("bars");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("rows");
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    for (bool bars : {true, false}) {
        const char* kind = bars ? "bars" : "lines";
        // One series needs two children for each row, a header and a cell, plus the column header,
        // so this count is far beyond an int. It must be held at INT_MAX and not wrap to a
        // negative number.
        QTest::addRow("%s: INT_MAX positions, one series", kind) << bars << most << 1 << 3 << most;
        QTest::addRow("%s: INT_MAX positions, three series", kind) << bars << most << 3 << 2 << most;
        // Without series each row has its header alone and there is no column header, so the
        // children number exactly INT_MAX and still fit.
        QTest::addRow("%s: INT_MAX positions, no series", kind) << bars << most << 0 << 0 << most;
        QTest::addRow("%s: INT_MAX - 1 positions, two series", kind) << bars << most - 1 << 2 << 1 << most - 1;
        // The children would be 1 + 2 * 2^30 = 2^31 + 1, which is just 2 more than INT_MAX, so
        // this row tests the limit from slightly above.
        QTest::addRow("%s: 2^30 positions, one series", kind) << bars << (1 << 30) << 1 << 1 << (1 << 30);
        // The largest table of one series that needs no limiting: (INT_MAX - 1) / 2 rows of two
        // children make INT_MAX - 1, and the column header makes INT_MAX.
        QTest::addRow("%s: a table of exactly INT_MAX children", kind) << bars << (most - 1) / 2 << 1 << 0 << (most - 1) / 2;
        // A negative X count is taken as no positions. A series can still bring rows of its own:
        // with INT_MIN and a series of four points, two rows further down, the table has four
        // rows.
        QTest::addRow("%s: a negative count, no series", kind) << bars << -5 << 0 << 0 << 0;
        QTest::addRow("%s: INT_MIN, one empty series", kind) << bars << least << 1 << 0 << 0;
        QTest::addRow("%s: INT_MIN, a series of four", kind) << bars << least << 1 << 4 << 4;
    }
}

void TestAccessibility::chartTableAsLargeAsAnIntCountsAndIndexesItsCells()
{
    QFETCH(bool, bars);
    QFETCH(int, count);
    QFETCH(int, series);
    QFETCH(int, points);
    QFETCH(int, rows);
    std::unique_ptr<QBaseGraph> chart(bars ? static_cast<QBaseGraph*>(new QBarGraph) : new QLineChart);
    chart->resize(400, 300);
    // The count is given without any titles, so a huge number of positions needs no huge list in
    // memory.
    chart->setXTitles({}, count);
    QList<lineChartData> data;
    for (int s = 0; s < series; ++s) {
        lineChartData d;
        d.name = QStringLiteral("S%1").arg(s);
        // Points alternate between drawn and not drawn, starting with a drawn one, so a series of
        // two or more has both kinds of cell.
        for (int p = 0; p < points; ++p)
            d.points.append({p % 2 == 0, double(p), QStringLiteral("t")});
        data.append(d);
    }
    chart->setChartData(data);
    // The helper gives back an empty text when the table is as expected and otherwise a text about
    // the fault, which becomes the failure message.
    const QString fault = ChartTableFault(chart.get(), rows, series);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestAccessibility::aHostsNameForAChartWins()
{
    QBarGraph chart;
    // Set before the interface is asked for, these texts must replace the chart's own, such as the
    // name "Bar graph" it has by default.
    chart.setAccessibleName(QStringLiteral("Alarms per day"));
    chart.setAccessibleDescription(QStringLiteral("Last week"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&chart);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Alarms per day"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Last week"));
}

void TestAccessibility::tabLeavesTheSecondPageBarBothWays()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* bar = new QPagingControl(&window);
    auto* after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(bar);
    layout->addWidget(after);
    bar->SetNavigationVisible(true);
    // Tab skips disabled buttons, so a middle page is needed: the count of six parts below holds
    // only while all four buttons can take the focus.
    bar->SetTotalPage(3);
    bar->SetCurPage(2); // all four buttons enabled
    QVERIFY(ShowActive(window));
    // The flag the bar is built with stays; the focus leaves it all the same.
    QCOMPARE(bar->windowType(), Qt::SubWindow);
    for (bool forward : {true, false}) {
        QWidget* start = forward ? before : after;
        QWidget* goal = forward ? after : before;
        start->setFocus();
        QTRY_VERIFY(start->hasFocus());
        QSet<QWidget*> met;
        // The step limit ends the loop when the focus goes round inside the bar and does not reach
        // the goal; the check after the loop then fails with the direction named. Each key goes to
        // the widget that has the focus at that step, as it would for a user.
        for (int step = 0; step < 20 && QApplication::focusWidget() != goal; ++step) {
            QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
            if (bar->isAncestorOf(QApplication::focusWidget()))
                met.insert(QApplication::focusWidget());
        }
        QVERIFY2(QApplication::focusWidget() == goal, forward ? "Tab stays in the bar" : "Shift+Tab stays in the bar");
        // The box, the page input and the four buttons, each once.
        QCOMPARE(met.size(), 6);
    }
}

namespace {

// The table's own page bar (QPageComponent, under the keyboard opt-in) or the second one
// (QPagingControl, its buttons shown), on `total` pages at `page`.
QWidget* pageBarOn(QWidget* window, bool second, int total, int page)
{
    if (second) {
        auto* paging = new QPagingControl(window);
        paging->SetNavigationVisible(true);
        paging->SetTotalPage(total);
        paging->SetCurPage(page);
        return paging;
    }
    auto* navigator = new QPageComponent(window);
    navigator->SetKeyboardNavigation(true);
    navigator->SetTotalPage(total);
    navigator->SetCurPage(page);
    return navigator;
}

} // namespace

void TestAccessibility::aPageButtonThatDisablesItselfKeepsTheFocusInItsBar_data()
{
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("focused");
    // The pages are 1 to 3; a press that reaches the first or last page disables its button.
    QTest::addRow("first bar, last page") << false << 2 << "btnLast" << "btnPre";
    QTest::addRow("first bar, next to the last page") << false << 2 << "btnNext" << "btnPre";
    QTest::addRow("first bar, first page") << false << 2 << "btnFirst" << "btnNext";
    QTest::addRow("first bar, previous to the first page") << false << 2 << "btnPre" << "btnNext";
    QTest::addRow("first bar, a step that stays enabled") << false << 1 << "btnNext" << "btnNext";
    QTest::addRow("second bar, last page") << true << 2 << "btnPageEnd" << "btnPrev";
    QTest::addRow("second bar, next to the last page") << true << 2 << "btnNext" << "btnPrev";
    QTest::addRow("second bar, first page") << true << 2 << "btnPageFirst" << "btnNext";
    QTest::addRow("second bar, previous to the first page") << true << 2 << "btnPrev" << "btnNext";
    QTest::addRow("second bar, from the first page to the last") << true << 1 << "btnPageEnd" << "btnPrev";
}

void TestAccessibility::aPageButtonThatDisablesItselfKeepsTheFocusInItsBar()
{
    QFETCH(bool, second);
    QFETCH(int, page);
    QFETCH(QString, pressed);
    QFETCH(QString, focused);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The window's first control, where Qt's own walk would take the focus.
    auto* first = new QComboBox(&window);
    layout->addWidget(first);
    QWidget* bar = pageBarOn(&window, second, 3, page);
    layout->addWidget(bar);
    QVERIFY(ShowActive(window));
    auto* button = bar->findChild<QAbstractButton*>(pressed);
    QVERIFY(button);
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    QTest::keyClick(button, Qt::Key_Space);
    QWidget* now = QApplication::focusWidget();
    QVERIFY2(now, "the focus left the window");
    QCOMPARE(now->objectName(), focused);
    QVERIFY(now->isEnabled());
}

void TestAccessibility::aPageChangeIsToldByTheFocusedPart_data()
{
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("heard");
    // Pages 1 to 20. Where the focus stays, its new description says the page; where the pressed
    // button disables itself, the button that takes the focus says it.
    QTest::addRow("first bar, next") << false << 1 << "btnNext" << "page 2 of 20";
    QTest::addRow("first bar, last") << false << 1 << "btnLast" << "page 20 of 20";
    QTest::addRow("first bar, previous to the first") << false << 2 << "btnPre" << "page 1 of 20";
    QTest::addRow("second bar, next") << true << 1 << "btnNext" << "page 2 of 20";
    QTest::addRow("second bar, last") << true << 1 << "btnPageEnd" << "page 20 of 20";
    QTest::addRow("second bar, previous") << true << 5 << "btnPrev" << "page 4 of 20";
    QTest::addRow("second bar, first") << true << 5 << "btnPageFirst" << "page 1 of 20";
}

void TestAccessibility::aPageChangeIsToldByTheFocusedPart()
{
    QFETCH(bool, second);
    QFETCH(int, page);
    QFETCH(QString, pressed);
    QFETCH(QString, heard);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QWidget* bar = pageBarOn(&window, second, 20, page);
    layout->addWidget(bar);
    QVERIFY(ShowActive(window));
    auto* button = bar->findChild<QAbstractButton*>(pressed);
    QVERIFY(button);
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    QList<QWidget*> focused;
    const QMetaObject::Connection watch = connect(qApp, &QApplication::focusChanged, &window, [&focused](QWidget*, QWidget* now) { focused << now; });
    QTest::keyClick(button, Qt::Key_Space);
    disconnect(watch);
    // The focus stays on the button, or moves once to its neighbour, and that part says the new
    // page (its description: a reader speaks it on the focus change, or when it changes under the
    // focus). The events a reader gets, once each, are counted over the real bus by the end-to-end test.
    QVERIFY(focused.size() <= 1);
    QWidget* now = QApplication::focusWidget();
    QVERIFY(now && bar->isAncestorOf(now));
    QCOMPARE(focused.isEmpty(), now == button);
    const QString description = QAccessible::queryAccessibleInterface(now)->text(QAccessible::Description);
    QVERIFY2(description.contains(heard, Qt::CaseInsensitive), qPrintable(description));
    // Every part of the bar says the same page.
    for (QWidget* part : bar->findChildren<QWidget*>()) {
        if (part->focusPolicy() == Qt::NoFocus || !part->isVisible())
            continue;
        QVERIFY2(part->accessibleDescription().contains(heard, Qt::CaseInsensitive), qPrintable(Describe(part)));
    }
}

void TestAccessibility::theTwoPageBarsButtonsAreToldApart()
{
    QPageComponent first;
    first.SetKeyboardNavigation(true);
    QPagingControl second;
    second.SetNavigationVisible(true);
    // At the same page, a reader still tells which bar a button is in.
    first.SetTotalPage(3);
    second.SetTotalPage(3);
    const QList<QPair<const char*, const char*>> pairs = {
        {"btnFirst", "btnPageFirst"}, {"btnPre", "btnPrev"}, {"btnNext", "btnNext"}, {"btnLast", "btnPageEnd"}};
    for (const auto& pair : pairs) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(first.findChild<QWidget*>(QLatin1String(pair.first)));
        QAccessibleInterface* b = QAccessible::queryAccessibleInterface(second.findChild<QWidget*>(QLatin1String(pair.second)));
        QVERIFY(a && b);
        QCOMPARE(a->text(QAccessible::Name), b->text(QAccessible::Name)); // the same step
        QVERIFY2(a->text(QAccessible::Description) != b->text(QAccessible::Description), pair.first);
        // Each says where its bar is.
        QVERIFY2(a->text(QAccessible::Description).contains(QLatin1String("page 1 of 3"), Qt::CaseInsensitive), pair.first);
        QVERIFY2(b->text(QAccessible::Description).contains(QLatin1String("Page 1 of 3")), pair.second);
    }
}

void TestAccessibility::theAlarmOutputPanelInAMenuIsUsedFromTheKeyboard()
{
    FakeDeviceManager dm;
    // `host` and `dm` are declared before the menu and so outlive it and the panel in it, which
    // was given pointers to both.
    FakeAlarmHost host;
    host.infos["42"] = OutputsInfo(); // on, off, on
    QMenu menu;
    menu.addSection(QStringLiteral("Lobby"));
    auto* action = new CAlarmOutCtrlMenu(&menu, &dm, &host, 42, {0, 1, 2});
    action->SetKeyboardNavigation(true);
    menu.addAction(action);
    QVERIFY(!action->text().isEmpty()); // the entry a reader meets is named
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // The section title is a separator and cannot be chosen, so the first Down lands on the
    // panel's entry, which passes the focus to the box for all outputs. The focus may arrive a
    // little later, hence the retrying comparison.
    QTest::keyClick(&menu, Qt::Key_Down);
    auto* all = menu.findChild<QCheckBox*>();
    QVERIFY(all);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(all));
    const QList<AlarmOutChannelCtrl*> outputs = menu.findChildren<AlarmOutChannelCtrl*>();
    QCOMPARE(outputs.size(), 3);
    // Tab, then the arrows, go along the outputs; Space switches the one reached.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(outputs.at(0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(outputs.at(1)));
    QVERIFY(!outputs.at(1)->IsSelected());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(outputs.at(1)->IsSelected());
    // The states were on, off, on. With the second output switched on all three are on, so the
    // common box must have become checked without being touched.
    QCOMPARE(all->checkState(), Qt::Checked);
    // Round the panel and back to the box, which switches them all off.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Two presses lead from the second of the three outputs to the box, so the arrows do not stop
    // at the end of the panel.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(all));
    // The box is checked at this point, so Space clears it, and the outputs must follow.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    for (const AlarmOutChannelCtrl* output : outputs)
        QVERIFY(!output->IsSelected());
    // In a plain menu Space triggers the entry and closes the menu. Here it belongs to the panel,
    // and the menu must stay open so that several outputs can be switched in one visit.
    QVERIFY(menu.isVisible());
    menu.close();
}

void TestAccessibility::focusChangesThePixelsOfEveryPartItReaches_data()
{
    // The widget, and the object name of the part that takes the focus in it (empty: the
    // first of the class named).
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("part");
    auto splitBar = Build([](std::vector<Holder>&) -> QWidget* { return new SplitToolBar; });
    // One widget, several rows: each names another part of the toolbar, so a missing focus mark is
    // reported for the part that lacks it.
    for (const char* part : {"btnSplit_1", "btnSplit_4", "btnSplit_64", "btnCustom", "btnFullScreen", "cmbScale"})
        QTest::addRow("split toolbar %s", part) << splitBar << QString::fromLatin1(part);
    QTest::addRow("alarm output") << Build([](std::vector<Holder>&) -> QWidget* {
        auto* cell = new AlarmOutChannelCtrl;
        cell->setObjectName(QStringLiteral("cell"));
        cell->SetChannel(0);
        cell->SetKeyboardNavigation(true);
        // A minimum size makes sure that the cell has pixels to compare, whatever space the layout
        // gives it.
        cell->setMinimumSize(24, 24);
        return cell;
    }) << "cell";
    QTest::addRow("group tree") << Build([](std::vector<Holder>& keep) -> QWidget* {
        auto* c = new GroupTreeCtrl;
        c->SetModel(GroupModel(keep));
        c->SetKeyboardNavigation(true);
        return c;
    }) << "tvDevTree";
    QTest::addRow("golf mode button") << Build([](std::vector<Holder>&) -> QWidget* {
        auto* c = new GolfGroupTreeCtrl(nullptr, 1);
        c->SetKeyboardNavigation(true);
        return c;
    }) << "btnRefresh";
    QTest::addRow("page bar button") << Build([](std::vector<Holder>&) -> QWidget* {
        auto* c = new TamuTableView;
        c->SetKeyboardNavigation(true);
        // A disabled button cannot take the focus, so there must be a further page for the Next
        // button to lead to.
        c->SetTotalPage(3);
        return c;
    }) << "btnNext";
    QTest::addRow("second page bar button") << Build([](std::vector<Holder>&) -> QWidget* {
        auto* c = new QPagingControl;
        c->SetNavigationVisible(true);
        c->SetTotalPage(3);
        return c;
    }) << "btnPageEnd";
}

void TestAccessibility::focusChangesThePixelsOfEveryPartItReaches()
{
    QFETCH(Build, build);
    QFETCH(QString, part);
    std::vector<Holder> keep;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* elsewhere = new QLineEdit(&window);
    QWidget* widget = build(keep);
    layout->addWidget(elsewhere);
    layout->addWidget(widget, 1);
    window.resize(500, 400);
    QVERIFY(ShowActive(window));
    QWidget* target = widget->objectName() == part ? widget : widget->findChild<QWidget*>(part);
    QVERIFY2(target, qPrintable(part));
    QVERIFY2(target->focusPolicy() & Qt::TabFocus, "Tab does not reach the part");
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    const QImage without = target->grab().toImage();
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    const QImage with = target->grab().toImage();
    QVERIFY2(without != with, "the focus changes no pixel");
    // Enough to see: as many pixels as a one-pixel line round the part, just inside its edge,
    // change at 3:1 or more.
    QCOMPARE(with.size(), without.size());
    int seen = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QColor a = without.pixelColor(x, y), b = with.pixelColor(x, y);
            seen += a != b && ContrastRatio(a, b) >= 3.0;
        }
    }
    // A view shows the ring on its viewport, inside its frame.
    const auto* area = qobject_cast<QAbstractScrollArea*>(target);
    const QSize surface = area ? area->viewport()->size() : with.size();
    const int needed = 2 * (surface.width() - 2 + surface.height() - 2) - 4;
    QVERIFY2(seen >= needed, qPrintable(QStringLiteral("%1 pixels change at 3:1, %2 needed").arg(seen).arg(needed)));
}

void TestAccessibility::alarmOutputsAreSwitchesWithAToggleAndAState()
{
    FakeDeviceManager dm;
    FakeAlarmHost host;
    host.infos["42"] = OutputsInfo();
    AlarmOutCtrl panel;
    panel.InitLogic(&dm, &host);
    // Outputs 0 and 1 of the host are shown, which are on and off, so the first must read as
    // checked and the second as unchecked.
    panel.SetData({0, 1}, 42);
    const QList<AlarmOutChannelCtrl*> outputs = panel.findChildren<AlarmOutChannelCtrl*>();
    QCOMPARE(outputs.size(), 2);
    QAccessibleInterface* first = QAccessible::queryAccessibleInterface(outputs.at(0));
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(outputs.at(1));
    QCOMPARE(first->role(), QAccessible::CheckBox);
    QVERIFY(first->state().checkable);
    QVERIFY(first->state().checked);
    QVERIFY(!second->state().checked);
    QVERIFY(second->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // Building the panel may have called the host already. Clearing the record leaves just the
    // calls made by the toggle to be counted.
    host.ClearCalls();
    second->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(outputs.at(1)->IsSelected());
    QVERIFY(second->state().checked);
    QCOMPARE(host.Calls().filter(QStringLiteral("SetAlarmOutState")).size(), 1); // the host is asked, as for a click
    // The name still says it too, for readers that do not read states.
    QCOMPARE(second->text(QAccessible::Name), QStringLiteral("Output 2, on"));
}

void TestAccessibility::keyboardUseReachesWhatTheMouseReaches_data()
{
    // The widget with its keyboard opt-in set as `on` says, and the parts the keyboard must
    // reach then (and must not without it).
    QTest::addColumn<SetUp>("build");
    QTest::addColumn<QStringList>("parts");
    // The function takes the opt-in as an argument, so the test can build the same control both
    // ways from one row.
    QTest::addRow("golf tree's mode buttons") << SetUp([](bool on) -> QWidget* {
        auto* c = new GolfGroupTreeCtrl(nullptr, 1);
        c->SetKeyboardNavigation(on);
        return c;
    }) << QStringList{"btnPicture", "btnVertical", "btnGrid", "btnRefresh", "tvDevTree"};
    QTest::addRow("region tree's refresh button") << SetUp([](bool on) -> QWidget* {
        auto* c = new RegionTreeCtrl;
        c->SetKeyboardNavigation(on);
        return c;
    }) << QStringList{"btnRefresh", "tvDevTree"};
    QTest::addRow("page bar's buttons") << SetUp([](bool on) -> QWidget* {
        auto* c = new TamuTableView;
        c->SetKeyboardNavigation(on);
        return c;
    }) << QStringList{"btnFirst", "btnPre", "btnNext", "btnLast"};
}

void TestAccessibility::keyboardUseReachesWhatTheMouseReaches()
{
    QFETCH(SetUp, build);
    QFETCH(QStringList, parts);
    for (bool on : {true, false}) {
        std::unique_ptr<QWidget> widget(build(on));
        for (const QString& name : parts) {
            auto* part = widget->findChild<QWidget*>(name);
            QVERIFY2(part, qPrintable(name));
            // Comparing with `on` tests both directions in one line: each part must be reached
            // with the opt-in and must not be reached without it, which would lengthen the Tab
            // order of hosts that did not ask for it.
            QVERIFY2(bool(part->focusPolicy() & Qt::TabFocus) == on, qPrintable(name + (on ? ": not reached" : ": reached without the opt-in")));
        }
    }
    // Off again after on: each part has the form's policy back.
    std::unique_ptr<QWidget> widget(build(true));
    // The call is made through each control's own type. A new data row with another class needs a
    // branch here, or its opt-in stays on and the comparison at the end fails.
    if (auto* golf = qobject_cast<GolfGroupTreeCtrl*>(widget.get()))
        golf->SetKeyboardNavigation(false);
    else if (auto* region = qobject_cast<RegionTreeCtrl*>(widget.get()))
        region->SetKeyboardNavigation(false);
    else if (auto* table = qobject_cast<TamuTableView*>(widget.get()))
        table->SetKeyboardNavigation(false);
    for (const QString& name : parts)
        QCOMPARE(widget->findChild<QWidget*>(name)->focusPolicy(), Qt::NoFocus);
}

void TestAccessibility::theRegionTreesViewSquaresReadAsUnavailable()
{
    RegionTreeCtrl ctrl;
    for (const char* name : {"btnVertical", "btnPicture", "btnGrid"}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(ctrl.findChild<QWidget*>(QLatin1String(name)));
        QVERIFY2(iface->state().disabled, name);
        QVERIFY2(iface->actionInterface() == nullptr || iface->actionInterface()->actionNames().isEmpty(), name);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    }
    auto* button = ctrl.findChild<QAbstractButton*>(QStringLiteral("btnRefresh"));
    QAccessibleInterface* refresh = QAccessible::queryAccessibleInterface(button);
    QVERIFY(!refresh->state().disabled);
    QVERIFY(!refresh->actionInterface()->actionNames().isEmpty());
    // A refresh is an action: a push button that does not latch, and no check box.
    QCOMPARE(refresh->role(), QAccessible::Button);
    for (int press = 0; press < 2; ++press) {
        refresh->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!refresh->state().checkable);
        QVERIFY(!refresh->state().checked);
        QVERIFY(!button->isChecked());
    }
    // A click lets go as well.
    button->click();
    QVERIFY(!button->isChecked());
}

void TestAccessibility::aSpaceIsAnnouncedOncePerRowInItsFinalState_data()
{
    QTest::addColumn<bool>("selectable");
    // Rows and the state a reader reads: c checked, m partly checked (checked and mixed), u unchecked.
    QTest::addColumn<QStringList>("states");
    // The device does not let itself be selected, so the check of its channel must be taken back
    // and the rows above must remain unchecked.
    QTest::addRow("a refused check") << false << QStringList{"C3 u", "D2 u", "G1 u"};
    // One of D2's two channels becomes checked, so D2 is partly checked, and so is G1 because its
    // one child is.
    QTest::addRow("a check that spreads up") << true << QStringList{"C3 c", "D2 m", "G1 m"};
}

// Offscreen, Qt delivers no accessibility events (no platform bridge is active): the count of
// events per row is taken over the real bus by the end-to-end test. Here: the states a reader
// reads once the key is handled.
void TestAccessibility::aSpaceIsAnnouncedOncePerRowInItsFinalState()
{
    QFETCH(bool, selectable);
    QFETCH(QStringList, states);
    std::vector<Holder> keep;
    QStandardItemModel* model = GroupModel(keep, QStringLiteral("[G1 [D2 [C3 C4]]]"));
    FakeDeviceManager dm;
    // Keyed by the device's identifier, so 2 stands for D2, which holds both channels.
    dm.selectable[2] = selectable;
    GroupTreeCtrl ctrl;
    ctrl.SetDeviceManager(&dm);
    ctrl.SetModel(model);
    ctrl.EnableCheckBox(true);
    ctrl.SetKeyboardNavigation(true);
    // The host answers the check, as a host does.
    connect(&ctrl, &GroupTreeCtrl::SignalChecked, &ctrl, [&ctrl](const QModelIndex& index, bool checked) {
        // The control announces the check and this handler applies it to the children and
        // ancestors. The handler runs inside the key press, so the states are final when keyClick
        // returns.
        ctrl.UpdateSelectedState(ctrl.GetItem(index), checked);
    });
    ctrl.ExpandAllItem(TreeNotation::Find(*model, QStringLiteral("G1")));
    ctrl.resize(300, 400);
    QVERIFY(ShowActive(ctrl));
    auto* view = ctrl.findChild<TreeViewBase*>(QStringLiteral("tvDevTree"));
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(view);
    ctrl.SelectItem(TreeNotation::Find(*model, QStringLiteral("C3")));
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Space);
    for (const QString& expected : qAsConst(states)) {
        // An expected text such as "D2 m" is split at its space: the part before it finds the row,
        // and the whole text is then compared.
        QAccessibleInterface* row = RowNamed(tree, expected.section(QLatin1Char(' '), 0, 0));
        QVERIFY2(row, qPrintable(expected));
        const QAccessible::State st = row->state();
        // Mixed is asked first because a partly checked row also reports `checked` and would
        // otherwise be read as "c".
        const QString read = row->text(QAccessible::Name) + (st.checkStateMixed ? QStringLiteral(" m") : st.checked ? QStringLiteral(" c") : QStringLiteral(" u"));
        QCOMPARE(read, expected);
        QVERIFY(!st.checkStateMixed || st.checked); // the one state change the bridge carries tells a mixed row too
    }
}

void TestAccessibility::comboBoxesAreLabelledByTheirBuddies_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addRow("paged table") << Build([](std::vector<Holder>&) -> QWidget* { return new TamuTableView; }) << "comboBox" << "Numbers Per Page";
    QTest::addRow("second page bar") << Build([](std::vector<Holder>&) -> QWidget* { return new QPagingControl; }) << "cmbPerPage" << "Num Per Page";
    // The split toolbar's box has no text of its own that tells its purpose, so the label beside
    // it has to be tied to it by more than its position.
    QTest::addRow("split toolbar") << Build([](std::vector<Holder>&) -> QWidget* { return new SplitToolBar; }) << "cmbScale" << "Aspect ratio";
}

void TestAccessibility::comboBoxesAreLabelledByTheirBuddies()
{
    QFETCH(Build, build);
    QFETCH(QString, box);
    std::vector<Holder> keep;
    std::unique_ptr<QWidget> widget(build(keep));
    auto* combo = widget->findChild<QComboBox*>(box);
    QVERIFY(combo);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
    // Asks for the widgets that label the box. Exactly one is expected: with none a reader meets a
    // box with no known purpose, and with two it is unclear which one to read.
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QTEST(labels.first().first->text(QAccessible::Name), "label");
}

void TestAccessibility::theRenameEditorIsNamedAndFocusReturnsToTheRow()
{
    std::vector<Holder> keep;
    QStandardItemModel* model = GroupModel(keep);
    FakeDeviceManager dm;
    GroupTreeCtrl ctrl;
    ctrl.SetDeviceManager(&dm);
    ctrl.SetModel(model);
    ctrl.SetKeyboardNavigation(true);
    ctrl.ExpandAllItem(TreeNotation::Find(*model, QStringLiteral("G1")));
    ctrl.resize(300, 400);
    QVERIFY(ShowActive(ctrl));
    auto* view = ctrl.findChild<TreeViewBase*>(QStringLiteral("tvDevTree"));
    ctrl.SelectItem(TreeNotation::Find(*model, QStringLiteral("D2")));
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QTest::keyClick(view, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    // The editor does not exist until the view opens it, so the search is part of the condition
    // and is repeated at each try. The focus is asked for only once an editor has been found.
    QTRY_VERIFY((editor = view->findChild<QLineEdit*>()) != nullptr && editor->hasFocus());
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(editor);
    QVERIFY(!field->text(QAccessible::Name).isEmpty());
    // The text being edited is the field's value. If it were also the name, a reader would say
    // "D2" without telling that this is a field for renaming.
    QVERIFY(field->text(QAccessible::Name) != QLatin1String("D2"));
    QVERIFY(!field->text(QAccessible::Description).isEmpty());
    editor->setText(QStringLiteral("Recorder"));
    // Return ends the edit and the view disposes of the editor, so `editor` and `field` must not
    // be used after this line.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(view->hasFocus());
    // The reader's focus is the renamed row (the focus event itself is taken over the bus by
    // the end-to-end test).
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface* row = tree->focusChild();
    QVERIFY(row);
    QCOMPARE(row->role(), QAccessible::TreeItem);
    // The row is still called D2 although "Recorder" was entered: in this setup nothing writes the
    // new text to the model, so the row is recognised by its old name.
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("D2"));
    QVERIFY(row->state().focused);
}

namespace {

// The Tab stops from `start` round to it again (at most `limit`), forwards or backwards.
QList<QWidget*> TabStops(QWidget* start, bool forward, int limit = 40)
{
    QList<QWidget*> stops;
    start->setFocus();
    for (int step = 0; step < limit; ++step) {
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == start)
            break;
        stops << now;
    }
    return stops;
}

} // namespace

void TestAccessibility::theSplitButtonsAreOneGroupUnderKeyboardUse()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* bar = new SplitToolBar(&window);
    layout->addWidget(before);
    layout->addWidget(bar);
    QVERIFY(ShowActive(window));
    const auto named = [bar](const char* name) { return bar->findChild<QWidget*>(QLatin1String(name)); };
    const int plainStops = TabStops(before, true).size();
    QCOMPARE(plainStops, 12); // nine splits, custom, ratio box, full screen
    bar->SetKeyboardNavigation(true);
    bar->SetCurrentSplit(9);
    // Tab enters at the current split and leaves the group for the ratio box, both ways the same.
    const QList<QWidget*> forward = TabStops(before, true);
    QCOMPARE(forward, (QList<QWidget*>{named("btnSplit_9"), named("cmbScale"), named("btnFullScreen")}));
    QList<QWidget*> backward = TabStops(before, false);
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(backward, forward);
    // The arrows move through the group, round at its ends.
    named("btnSplit_9")->setFocus();
    struct Step
    {
        Qt::Key key;
        const char* focused;
    };
    const QList<Step> steps = {{Qt::Key_Right, "btnSplit_16"}, {Qt::Key_Left, "btnSplit_9"}, {Qt::Key_Up, "btnSplit_8"},
                               {Qt::Key_End, "btnCustom"}, {Qt::Key_Right, "btnSplit_1"}, {Qt::Key_Left, "btnCustom"},
                               {Qt::Key_Home, "btnSplit_1"}, {Qt::Key_Down, "btnSplit_4"}};
    for (const Step& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QCOMPARE(QApplication::focusWidget(), named(step.focused));
    }
    // Tab leaves from where the arrows left the focus, and Shift+Tab comes back there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), named("cmbScale"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), named("btnSplit_4"));
    // Buttons that the host no longer offers are skipped, and the group stays reachable.
    before->setFocus();
    bar->ShowSplit({1, 16});
    QStringList names;
    for (QWidget* w : TabStops(before, true))
        names << w->objectName();
    QCOMPARE(names, QStringList{"btnSplit_1"});
    named("btnSplit_1")->setFocus();
    QTest::keyClick(named("btnSplit_1"), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), named("btnSplit_16"));
    QTest::keyClick(named("btnSplit_16"), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), named("btnCustom"));
    // Off again: every button is a Tab stop as before.
    bar->SetKeyboardNavigation(false);
    QCOMPARE(TabStops(before, true).size(), 3);
}

void TestAccessibility::theCurrentSplitReadsAsCheckedAndAPressChangesIt_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<int>("current");
    QTest::addRow("keyboard use, 9 current") << true << 9;
    QTest::addRow("keyboard use, none named") << true << 0;
    QTest::addRow("no keyboard use") << false << 9;
}

void TestAccessibility::theCurrentSplitReadsAsCheckedAndAPressChangesIt()
{
    QFETCH(bool, keyboard);
    QFETCH(int, current);
    SplitToolBar bar;
    bar.SetKeyboardNavigation(keyboard);
    bar.SetCurrentSplit(current);
    QSignalSpy splits(&bar, &SplitToolBar::SignalSplit);
    const auto read = [&bar](int split) {
        return QAccessible::queryAccessibleInterface(bar.findChild<QWidget*>(QStringLiteral("btnSplit_%1").arg(split)));
    };
    for (int split : {1, 4, 6, 8, 9, 16, 25, 36, 64}) {
        QAccessibleInterface* iface = read(split);
        QCOMPARE(iface->role(), keyboard ? QAccessible::RadioButton : QAccessible::Button);
        QCOMPARE(bool(iface->state().checkable), keyboard);
        QCOMPARE(bool(iface->state().checked), keyboard && split == current);
    }
    // A press through the reader's action, as Space would: the signal, and the state moves.
    read(16)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(splits.count(), 1);
    QCOMPARE(splits.at(0).at(0).toInt(), 16);
    QCOMPARE(bool(read(16)->state().checked), keyboard);
    QVERIFY(!read(9)->state().checked);
    // The custom split is no choice: it stays a push button.
    QCOMPARE(QAccessible::queryAccessibleInterface(bar.findChild<QWidget*>(QStringLiteral("btnCustom")))->role(), QAccessible::Button);
}

void TestAccessibility::theGolfTreesViewModeReadsAsAChoice()
{
    GolfGroupTreeCtrl ctrl(nullptr, 0);
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(ctrl.findChild<QWidget*>(QStringLiteral("btnPicture")));
    QAccessibleInterface* vertical = QAccessible::queryAccessibleInterface(ctrl.findChild<QWidget*>(QStringLiteral("btnVertical")));
    QCOMPARE(picture->role(), QAccessible::RadioButton);
    QCOMPARE(vertical->role(), QAccessible::RadioButton);
    struct Case
    {
        int mode;
        bool picture;
        bool vertical;
    };
    for (const Case& c : {Case{0, false, false}, Case{2, true, false}, Case{1, false, true}, Case{0, false, false}}) {
        ctrl.ChangeGroupTreeMode(c.mode);
        QCOMPARE(bool(picture->state().checked), c.picture);
        QCOMPARE(bool(vertical->state().checked), c.vertical);
    }
    // A press picks its mode.
    picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(picture->state().checked);
    QVERIFY(!vertical->state().checked);
}

void TestAccessibility::theStateDialogsCloseButtonIsNamed()
{
    AlarmHostStateDialog dialog;
    // The button is looked up by its object name; the check below it stops the test before a null
    // pointer is used if that name changes.
    auto* close = dialog.findChild<QToolButton*>(QStringLiteral("kivClose"));
    QVERIFY(close);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(close);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Close"));
    QVERIFY(!iface->text(QAccessible::Description).isEmpty());
}

// A catalogue that turns the power state "Close" into "Off" leaves the button's name alone: the
// two are different messages.
void TestAccessibility::theStateDialogsCloseButtonIsNotThePowerState()
{
    class PowerOnly : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char* disambiguation, int) const override
        {
            if (qstrcmp(context, "QObject") == 0 && qstrcmp(source, "Close") == 0 && !disambiguation)
                return QStringLiteral("Off");
            return QString();
        }
    };
    PowerOnly translator;
    QCoreApplication::installTranslator(&translator);
    const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    AlarmHostStateDialog dialog;
    QCOMPARE(QObject::tr("Close"), QStringLiteral("Off")); // the power state's message is translated
    auto* close = dialog.findChild<QToolButton*>(QStringLiteral("kivClose"));
    QCOMPARE(QAccessible::queryAccessibleInterface(close)->text(QAccessible::Name), QStringLiteral("Close"));
}

// Tab and Shift+Tab go round the whole dialog: the title bar's close button, each value and the
// two buttons, each once, in the same number of presses both ways.
void TestAccessibility::tabReachesTheStateDialogsCloseButtonAndValues()
{
    AlarmHostStateDialog dialog;
    QVERIFY(ShowActive(dialog));
    auto* close = dialog.findChild<QToolButton*>(QStringLiteral("kivClose"));
    close->setFocus();
    QTRY_VERIFY(close->hasFocus());
    QList<QWidget*> expected;
    expected << dialog.GetButton(KivGUI::KivCustomDialog::Ok) << dialog.GetButton(KivGUI::KivCustomDialog::Cancel);
    for (const char* name : {"m_labelHostName", "labelTime", "m_labelVersion", "label_7", "m_labelPowerState", "m_labelPower"})
        expected << dialog.findChild<QWidget*>(QLatin1String(name));
    QVERIFY(!expected.contains(nullptr));
    for (bool forward : {true, false}) {
        QList<QWidget*> met;
        for (int step = 0; step < 30; ++step) {
            QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now);
            if (now == close)
                break;
            met << now;
        }
        QCOMPARE(QApplication::focusWidget(), close);
        // The six values and the two buttons, each once, and nothing else.
        QCOMPARE(met.size(), expected.size());
        for (QWidget* part : qAsConst(expected))
            QVERIFY2(met.count(part) == 1, qPrintable(Describe(part)));
    }
}

void TestAccessibility::theRecordsReadAsATable()
{
    // Declared before the table view, so it is destroyed after it. The model owns the items
    // appended to it.
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Time"), QStringLiteral("Event")});
    model.appendRow({new QStandardItem(QStringLiteral("08:00")), new QStandardItem(QStringLiteral("Motion"))});
    model.appendRow({new QStandardItem(QStringLiteral("09:00")), new QStandardItem(QStringLiteral("Video loss"))});
    TamuTableView paged;
    paged.SetModel(&model);
    paged.resize(400, 300);
    QVERIFY(ShowActive(paged));
    // The table inside the paged widget is what a reader enters, so its interface is tested and
    // not the outer widget's.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(paged.GetQtableview());
    QCOMPARE(iface->role(), QAccessible::Table);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Records"));
    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 2);
    // Two column headers and two rows of two cells make 6. Unlike in the charts, rows have no
    // header among the children.
    QCOMPARE(iface->childCount(), 2 + 2 * 2);
    QAccessibleInterface* cell = table->cellAt(1, 1);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Video loss"));
    QCOMPARE(cell->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("Event"));
    QCOMPARE(iface->child(iface->indexOfChild(cell)), cell);
    QCOMPARE(iface->child(0)->role(), QAccessible::ColumnHeader);
    QVERIFY(!table->cellAt(2, 0));
    // The cell kept from above lies in the removed row, at row 1 and column 1, so its interface
    // must become invalid while the table counts one row less.
    model.removeRow(1);
    QVERIFY(!cell->isValid()); // a reader that kept it reads nothing stale
    QCOMPARE(table->rowCount(), 1);
}

void TestAccessibility::chartsAreReadPointByPointFromTheKeyboard_data()
{
    QTest::addColumn<bool>("bars");
    QTest::addRow("bar graph") << true;
    QTest::addRow("line chart") << false;
}

void TestAccessibility::chartsAreReadPointByPointFromTheKeyboard()
{
    QFETCH(bool, bars);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    QBaseGraph* chart = bars ? static_cast<QBaseGraph*>(new QBarGraph(&window)) : new QLineChart(&window);
    layout->addWidget(before);
    layout->addWidget(chart, 1);
    chart->setYLabel(QStringLiteral("ms"));
    chart->setXTitles({QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed")}, 3);
    lineChartData cpu;
    cpu.name = QStringLiteral("CPU");
    cpu.points = {{true, 10, QStringLiteral("Mon CPU")}, {true, 20, QStringLiteral("Tue CPU")}, {true, 30, QStringLiteral("Wed CPU")}};
    lineChartData disk;
    disk.name = QStringLiteral("Disk");
    disk.points = {{true, 5, QStringLiteral("Mon disk")}, {false, 0, QString()}};
    chart->setChartData({cpu, disk});
    window.resize(500, 400);
    QCOMPARE(chart->focusPolicy(), Qt::NoFocus); // nothing changes without the opt-in
    QVERIFY(ShowActive(window));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(chart);
    QVERIFY(!iface->focusChild());

    chart->SetKeyboardNavigation(true);
    QVERIFY(chart->focusPolicy() & Qt::TabFocus);
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    const QImage unfocused = chart->grab().toImage();
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(chart->hasFocus());
    QVERIFY(chart->grab().toImage() != unfocused);
    // The point a reader lands on when entering says the chart too (the chart's own focus is
    // passed on to the point at once, so a reader never speaks it); a key leaves the chart out.
    const QString entering = QStringLiteral("Mon CPU. %1: %2").arg(iface->text(QAccessible::Name), iface->text(QAccessible::Description));
    QVERIFY(iface->text(QAccessible::Description).contains(QLatin1String("least")));
    QCOMPARE(iface->focusChild()->text(QAccessible::Description), entering);
    // (key, the cell that is current after it, as row and column)
    const struct
    {
        Qt::Key key;
        int row;
        int column;
    } steps[] = {{Qt::Key_Left, 0, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Down, 1, 1}, {Qt::Key_Down, 1, 1},
                 {Qt::Key_End, 2, 1}, {Qt::Key_Right, 2, 1}, {Qt::Key_Up, 2, 0}, {Qt::Key_Home, 0, 0}};
    for (const auto& step : steps) {
        QTest::keyClick(chart, step.key);
        QAccessibleInterface* current = iface->focusChild();
        QVERIFY(current);
        QCOMPARE(current->tableCellInterface()->rowIndex(), step.row);
        QCOMPARE(current->tableCellInterface()->columnIndex(), step.column);
        QVERIFY(current->state().focused);
        QCOMPARE(current, iface->tableInterface()->cellAt(step.row, step.column));
        QVERIFY2(!current->text(QAccessible::Description).contains(iface->text(QAccessible::Name)), qPrintable(current->text(QAccessible::Description)));
    }
    QTest::keyClick(chart, Qt::Key_Right);
    QVERIFY2(QToolTip::text().contains(QLatin1String("Tue CPU")), qPrintable(QToolTip::text()));
    QTest::keyClick(chart, Qt::Key_Down);
    QCOMPARE(QToolTip::text(), QStringLiteral("No value")); // a point that is not drawn
    // Fewer series now: the point stays inside the data.
    chart->removeLine(1);
    QCOMPARE(iface->focusChild()->tableCellInterface()->columnIndex(), 0);
    // Entering again, on the point it was left on, says the chart as it is now.
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(chart->hasFocus());
    QCOMPARE(iface->focusChild()->text(QAccessible::Description),
             QStringLiteral("Tue CPU. %1: %2").arg(iface->text(QAccessible::Name), iface->text(QAccessible::Description)));
    chart->SetKeyboardNavigation(false);
    QCOMPARE(chart->focusPolicy(), Qt::NoFocus);
    QVERIFY(!iface->focusChild());
}

// Creates the QApplication that widgets need before it runs the test slots.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
