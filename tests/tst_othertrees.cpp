// The golf group, region and video intercom tree controls: what each does differently.
#include "FakeDeviceManager.h"
#include "GolfGroupTreeCtrl.h"
#include "GroupTreeCtrl.h"
#include "KivMessageNotify.h"
#include "KivSearchEdit.h"
#include "MessageCatcher.h"
#include "RegionTreeCtrl.h"
#include "TreeModels.h"
#include "TreeNotation.h"
#include "TreeProxyModels.h"
#include "VideoIntercomTreeCtrl.h"
#include "trees/GroupTreeView.h"
#include "trees/RegionTreeView.h"
#include "trees/TreeItemDelegate.h"
#include "trees/VideoIntercomTreeView.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace OrvexComponent;
using namespace OrvexModel;
using TreeNotation::Describe;

namespace {

// A control wired to a fake manager and a model built from text. The members initialise in the
// order written: view, proxy and delegate are looked up in ctrl, so they must stay below it.
// Destruction runs in reverse, so ctrl goes before the model and the manager whose addresses it
// was given.
template <class Ctrl, class Model, class View>
struct Fixture
{
    FakeDeviceManager dm;
    Model model;
    Ctrl ctrl;
    // The view is found by object name and carries its proxy from construction, before SetModel is
    // called, so the pointers taken here stay usable only while the control keeps that same proxy
    // and delegate.
    View* view = ctrl.template findChild<View*>(QStringLiteral("tvDevTree"));
    QAbstractProxyModel* proxy = qobject_cast<QAbstractProxyModel*>(view->model());
    TreeItemDelegate* delegate = qobject_cast<TreeItemDelegate*>(view->itemDelegate());
    TreeNotation::Letters letters;

    // In the notation a bracket after a name holds that node's children, an asterisk marks a
    // checked node and a tilde a partially checked one. "[R1~ [C2* C3]]" is a partially checked R1
    // over a checked C2 and an unchecked C3.
    Fixture(const QString& tree, const TreeNotation::Letters& l, int videoChannelType)
        : letters(l)
    {
        // The rows exist and the channels carry their type before the control sees the model, so
        // SetModel meets a finished tree.
        TreeNotation::Build(model, tree, letters);
        // Channels are picked by the first letter of their text at any depth. A tree without names
        // in C, such as those of the intercom tests, passes through this loop untouched.
        for (QStandardItem* c : model.findItems(QStringLiteral("C"), Qt::MatchStartsWith | Qt::MatchRecursive))
            c->setData(videoChannelType, ChannelTypeRole);
        ctrl.SetDeviceManager(&dm);
        ctrl.SetModel(&model);
    }
    QStandardItem* item(const char* name) const { return TreeNotation::Find(model, QLatin1String(name)); }
    // The view and the delegate speak in proxy indexes, so a source row has to be mapped first. A
    // row the proxy filters out maps to an invalid index.
    QModelIndex index(const char* name) const { return proxy->mapFromSource(model.indexFromItem(item(name))); }
    QString tree() const { return Describe(model, letters); }
    // Plays the delegate's part in a click: the item's own state is written first and the control
    // is told afterwards. The control may then correct that state, as it does for a device that
    // refuses selection.
    void click(const char* name, bool check)
    {
        item(name)->setCheckState(check ? Qt::Checked : Qt::Unchecked);
        ctrl.UpdateSelectedState(item(name), check);
    }
};

// D2 is given a kind and a channel count of 1, while D4, with two channels, gets neither. This
// difference is what the row height test relies on.
struct Golf : Fixture<GolfGroupTreeCtrl, GolfGroupTreeModel, GroupTreeView>
{
    explicit Golf(const QString& tree = QStringLiteral("[G1 [D2 [C3] D4 [C5 C6]]]"))
        : Fixture(tree, TreeNotation::GroupLetters(), ChannelTypeVideo)
    {
        // Trees passed in by a test need not contain D2, so the lookup is tested for null before
        // use.
        if (QStandardItem* camera = item("D2")) {
            camera->setData(1, DeviceKindRole);
            camera->setData(1, ChannelCountRole);
        }
    }
};

struct Region : Fixture<RegionTreeCtrl, RegionTreeModel, RegionTreeView>
{
    explicit Region(const QString& tree = QStringLiteral("[R1 [C2 C3 E4 R5 [C6]]]"))
        : Fixture(tree, TreeNotation::RegionLetters(), ChannelTypeVideo)
    {
    }
};

struct Intercom : Fixture<VideoIntercomTreeCtrl, VideoIntercomTreeModel, VideoIntercomTreeView>
{
    explicit Intercom(const QString& tree = QStringLiteral("[A1 [B2 [D3 D4] B5 [D6]]]"))
        : Fixture(tree, TreeNotation::IntercomLetters(), ChannelTypeVideo)
    {
    }
};

// Picks the fixture in the table-driven test that runs one set of checks over all three trees.
enum class Tree { Golf, Region, Intercom };

// Reads the process-wide message list, which outlives any single fixture.
QStringList notifications()
{
    return KivGUI::KivSingleton<KivGUI::KivMessageNotify>::Instance()->Notifications();
}

} // namespace

// Needed before Tree can be a test data column and be read with QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Tree)

class TestOtherTrees : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before each test function and again for each data row, so a message left
    // by one case cannot satisfy or spoil the next.
    void init() { KivGUI::KivSingleton<KivGUI::KivMessageNotify>::Instance()->ClearNotifications(); }

    void golfStartsInItsModeAndStylesItself();
    void golfModesChangeRowHeights_data();
    void golfModesChangeRowHeights();
    void golfSecondClickOnTheModeButtonDoesNothing();
    void golfTakesAnyMode();
    void golfModePropertyFollowsTheModeButtons();
    void golfRefreshRenewsSnapshots();
    void toolStripTreesStartedElsewhereTakeTheSheetBesideTheApplicationSilently_data();
    void toolStripTreesStartedElsewhereTakeTheSheetBesideTheApplicationSilently();
    void golfRenamesLikeTheGroupTree();
    void golfIsNoGroupTree();

    void regionCheckSetsRegionsAndAppliesTheChannelRule();
    void regionUnreadableChannelKeepsItsState();
    void regionSortTypes_data();
    void regionSortTypes();
    void regionDrops_data();
    void regionDrops();
    void regionRenames();
    void regionToolStripDoesNothing();
    void regionSearchCollapsesTheListedRegions();

    void intercomGroupingOverUnselectableDevicesEndsUnchecked();
    void hostRemovingRowsFromACallbackLeavesTheRestSettled_data();
    void hostRemovingRowsFromACallbackLeavesTheRestSettled();

    void nodeStateMatchesItsShownRowsWhateverTheirOrder_data();
    void nodeStateMatchesItsShownRowsWhateverTheirOrder();
    void intercomOnlyDoorStationsKeepCheckBoxes_data();
    void intercomOnlyDoorStationsKeepCheckBoxes();
    void intercomUnselectableDeviceLeavesItsGroupings();
    void intercomExpandAllOfNullOpensTheWholeTree();
    void intercomRenamesDevicesAndReportsOthers();
    void intercomSearchCollapsesNothingAndDropsNothing();

    void namesTheManagerCannotTakeWholeAreNotRequested();
    void namesBlankOrTakenToTheEyeAreRefusedInEveryTree();
};

void TestOtherTrees::golfStartsInItsModeAndStylesItself()
{
    // The mode passed to the constructor has to reach both the delegate, which sizes and draws the
    // rows, and the proxy.
    GolfGroupTreeCtrl ctrl(nullptr, 1);
    QCOMPARE(ctrl.objectName(), QStringLiteral("GolfGroupTreeCtrl"));
    auto* view = ctrl.findChild<GroupTreeView*>(QStringLiteral("tvDevTree"));
    // Rows of one tree differ in height, 110 beside 30 in the picture mode, so the view must not
    // assume one height for all.
    QVERIFY(!view->uniformRowHeights());
    QCOMPARE(qobject_cast<TreeItemDelegate*>(view->itemDelegate())->GetTreeMode(), 1);
    QCOMPARE(qobject_cast<GolfGroupTreeProxyModel*>(view->model())->GetMode(), 1);
    // A child widget counts as visible only once its window is shown. Without this call the check
    // on btnGrid would pass for the wrong reason and the one on btnRefresh would fail.
    ctrl.show();
    QVERIFY(!ctrl.findChild<QPushButton*>(QStringLiteral("btnGrid"))->isVisible());
    QVERIFY(ctrl.findChild<QPushButton*>(QStringLiteral("btnRefresh"))->isVisible());
    QVERIFY(ctrl.styleSheet().contains(QLatin1String("btnPicture")));
}

void TestOtherTrees::golfModesChangeRowHeights_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("height");
    // Both rows start from mode 0, where a device row is 30 high: picture is mode 2 with 110,
    // vertical is mode 1 with 35.
    QTest::addRow("picture") << "btnPicture" << 2 << 110;
    QTest::addRow("vertical") << "btnVertical" << 1 << 35;
}

void TestOtherTrees::golfModesChangeRowHeights()
{
    QFETCH(QString, button);
    QFETCH(int, mode);
    QFETCH(int, height);
    Golf f;
    f.ctrl.resize(300, 500);
    f.ctrl.show();
    // Row rectangles are only meaningful once the view has been laid out, so the test waits until
    // the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&f.ctrl));
    // D2 lies under G1, and a row under a closed parent has an empty rectangle.
    f.ctrl.ExpandAllItem(f.item("G1"));
    QCOMPARE(f.view->visualRect(f.index("D2")).height(), 30);
    f.ctrl.findChild<QPushButton*>(button)->click();
    QCOMPARE(f.delegate->GetTreeMode(), mode);
    // The view may lay its rows out again later, from the event loop, so the height is polled
    // rather than read once.
    QTRY_COMPARE(f.view->visualRect(f.index("D2")).height(), height);
    QCOMPARE(f.view->visualRect(f.index("D4")).height(), 30); // two channels: no picture
}

// Shows that the control judges a repeated click without asking the delegate. After the mode is
// forced from 1 to 7, a second click on the same button leaves 7 in place, while the other button
// still sets 2.
void TestOtherTrees::golfSecondClickOnTheModeButtonDoesNothing()
{
    Golf f;
    auto* vertical = f.ctrl.findChild<QPushButton*>(QStringLiteral("btnVertical"));
    vertical->click();
    QCOMPARE(f.delegate->GetTreeMode(), 1);
    f.delegate->SetTreeMode(7); // a change the control did not make
    vertical->click();
    QCOMPARE(f.delegate->GetTreeMode(), 7);
    f.ctrl.findChild<QPushButton*>(QStringLiteral("btnPicture"))->click();
    QCOMPARE(f.delegate->GetTreeMode(), 2);
}

void TestOtherTrees::golfTakesAnyMode()
{
    Golf f;
    // A mode that no button offers is accepted, and asking for the mode already set also reports
    // success.
    QVERIFY(f.ctrl.ChangeGroupTreeMode(5));
    QCOMPARE(f.delegate->GetTreeMode(), 5);
    QVERIFY(f.ctrl.ChangeGroupTreeMode(5));
    QVERIFY(f.ctrl.ChangeGroupTreeMode(0));
    QCOMPARE(f.delegate->GetTreeMode(), 0);
    // The proxy keeps the mode it was created with.
    QCOMPARE(qobject_cast<GolfGroupTreeProxyModel*>(f.proxy)->GetMode(), 0);
}

void TestOtherTrees::golfModePropertyFollowsTheModeButtons()
{
    Golf f;
    f.ctrl.findChild<QPushButton*>(QStringLiteral("btnVertical"))->click();
    QCOMPARE(f.ctrl.property("groupTreeMode").toInt(), 1);
    // setProperty returns true only for a property declared in the class; for an unknown name it
    // would add a dynamic one and return false. The check therefore proves that groupTreeMode is a
    // real, writable property.
    QVERIFY(f.ctrl.setProperty("groupTreeMode", 5));
    QCOMPARE(f.delegate->GetTreeMode(), 5);
    // After a mode set from outside, a button click must still take over, and the property must
    // report the button's mode, 2, instead of the earlier 5.
    f.ctrl.findChild<QPushButton*>(QStringLiteral("btnPicture"))->click();
    QCOMPARE(f.ctrl.property("groupTreeMode").toInt(), 2);
    QCOMPARE(f.delegate->GetTreeMode(), 2);
}

void TestOtherTrees::golfRefreshRenewsSnapshots()
{
    Golf f;
    int asked = 0;
    // The provider counts its calls and returns one fixed path, so a single refresh shows both how
    // many nodes were asked about and where the answer is stored.
    f.model.SetSnapshotProvider([&asked](int, __int64) {
        ++asked;
        return QStringLiteral("/snap.png");
    });
    f.ctrl.ClickBtnRef();
    // The nodes asked about are D2, D4, C3, C5 and C6; the group G1 has no snapshot and must not
    // be counted.
    QCOMPARE(asked, 5); // two devices and three channels
    QCOMPARE(f.item("C3")->data(PicturePathRole).toString(), QStringLiteral("/snap.png"));
}

void TestOtherTrees::toolStripTreesStartedElsewhereTakeTheSheetBesideTheApplicationSilently_data()
{
    QTest::addColumn<bool>("region");
    QTest::addRow("golf tree") << false;
    QTest::addRow("region tree") << true;
}

void TestOtherTrees::toolStripTreesStartedElsewhereTakeTheSheetBesideTheApplicationSilently()
{
    QFETCH(bool, region);
    QTemporaryDir empty;
    const QString here = QDir::currentPath();
    // Moving to an empty directory makes relative skin paths lead nowhere, so the control has to
    // find its sheet beside the program.
    QVERIFY(QDir::setCurrent(empty.path()));
    MessageCatcher catcher;
    {
        // The two branches yield unrelated pointer types, so one is cast to QWidget to give the
        // conditional a common type. The inner block destroys the control before the messages are
        // read, which makes messages from its destructor count too.
        std::unique_ptr<QWidget> ctrl(region ? static_cast<QWidget*>(new RegionTreeCtrl) : new GolfGroupTreeCtrl);
        ctrl->show();
        // The host's skin path (the working directory's) has no sheet: the build's Skin/ beside
        // the program dresses the tool strip.
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/DustyBlue/");
        QVERIFY2(ctrl->styleSheet().contains(QStringLiteral("url(\"%1").arg(beside)), qPrintable(ctrl->styleSheet()));
        // The sheet must hold absolute paths throughout, since a leftover relative one would
        // resolve against the empty working directory.
        QVERIFY(!ctrl->styleSheet().contains(QLatin1String("./Skin/")));
    }
    // The working directory belongs to the whole process, so it is put back before the final
    // checks and before the temporary directory is deleted. Windows will not remove a directory
    // that is still current.
    QVERIFY(QDir::setCurrent(here));
    // Silently means two things here: no logged message and no notification to the user.
    QVERIFY2(catcher.Messages().isEmpty(), qPrintable(catcher.Messages().join(QLatin1Char('\n'))));
    QVERIFY(notifications().isEmpty());
}

void TestOtherTrees::golfRenamesLikeTheGroupTree()
{
    // Edits and drops are played by emitting the delegate's and the view's own signals, with the
    // proxy index, the new text and the row's present text, so no keyboard or mouse is involved.
    Golf f;
    OrvexLogic::DeviceInfo taken;
    taken.name = "Gate";
    f.dm.devices.insert(2, taken);
    f.dm.devices.insert(4, OrvexLogic::DeviceInfo());
    // Device 2 already holds "Gate", so " Gate" is refused in spite of its leading blank, and the
    // message quotes the text as typed, blank included.
    emit f.delegate->SignalEditFinished(f.index("D4"), QStringLiteral(" Gate"), QStringLiteral("D4"));
    QCOMPARE(notifications(), QStringList{QStringLiteral("Device Title [ Gate] has in list!")});
    // A group dropped on a device is refused with a message, the second in the list. The next
    // drop, a device on a group, is a valid move and passes the two identifiers, device 4 and
    // group 1.
    emit f.view->SignalDragDropItem(f.index("G1"), f.index("D2"));
    QCOMPARE(notifications().size(), 2);
    emit f.view->SignalDragDropItem(f.index("D4"), f.index("G1"));
    QCOMPARE(f.dm.CallsOf(QStringLiteral("MoveDeviceToGroup")), QStringList{"MoveDeviceToGroup(4, 1)"});
}

// The golf tree offers what the group tree offers, but is a tree of its own kind: a host that
// looks its group trees up by class finds no golf tree among them.
void TestOtherTrees::golfIsNoGroupTree()
{
    QWidget window;
    auto* group = new GroupTreeCtrl(&window);
    auto* golf = new GolfGroupTreeCtrl(&window);
    QVERIFY(!qobject_cast<GroupTreeCtrl*>(golf));
    QVERIFY(!golf->inherits("OrvexComponent::GroupTreeCtrl"));
    QVERIFY(!qobject_cast<GolfGroupTreeCtrl*>(group));
    // findChildren also returns subclasses of the type asked for. If the golf tree derived from
    // GroupTreeCtrl, this list would hold two widgets instead of one.
    QCOMPARE(window.findChildren<GroupTreeCtrl*>(), QList<GroupTreeCtrl*>{group});
    QCOMPARE(window.findChildren<GolfGroupTreeCtrl*>(), QList<GolfGroupTreeCtrl*>{golf});
    // Both are tree controls still.
    QCOMPARE(window.findChildren<TreeCtrlBase*>().size(), 2);
    // Walks the meta-object chain up to QObject and keeps the class names, so that a failing check
    // prints the whole ancestry.
    QStringList chain;
    for (const QMetaObject* meta = golf->metaObject(); meta; meta = meta->superClass())
        chain << QString::fromLatin1(meta->className());
    QVERIFY2(!chain.contains(QStringLiteral("OrvexComponent::GroupTreeCtrl")), qPrintable(chain.join(QStringLiteral(" < "))));
    QVERIFY2(chain.contains(QStringLiteral("OrvexComponent::TreeCtrlBase")), qPrintable(chain.join(QStringLiteral(" < "))));
    // The group trees' signals are reached through the golf tree's own name, by member and by name.
    QSignalSpy byMember(golf, &GolfGroupTreeCtrl::SignalVIButtonClicked);
    // The text form is looked up in the meta-object at run time, the member pointer at compile
    // time. Old-style connections depend on the first, so both are tested with the same emission.
    QSignalSpy byName(golf, SIGNAL(SignalVIButtonClicked(QModelIndex)));
    QVERIFY(byMember.isValid());
    QVERIFY(byName.isValid());
    emit golf->SignalVIButtonClicked(QModelIndex());
    QCOMPARE(byMember.size(), 1);
    QCOMPARE(byName.size(), 1);
}

void TestOtherTrees::regionCheckSetsRegionsAndAppliesTheChannelRule()
{
    Region f;
    // Channels 2 and 6 belong to device 20 and channel 3 to device 30. Refusing device 30
    // therefore holds back C3 alone.
    f.dm.AddVideoChannel(2, 20, 1);
    f.dm.AddVideoChannel(3, 30, 1);
    f.dm.AddVideoChannel(6, 20, 2);
    f.dm.selectable[30] = false;
    f.click("R1", true);
    // The unselectable device's channel stays unchecked, and the region shows it: partially checked.
    QCOMPARE(f.tree(), QStringLiteral("[R1~ [C2* C3 E4 R5* [C6*]]]"));
    QVERIFY(f.dm.CallsOf(QStringLiteral("GetChannelStatus")).isEmpty());
    // Unchecking C6 empties R5, but C2 is still checked, so R1 stays partial. The e-map E4 keeps
    // no check in either step.
    f.click("C6", false);
    QCOMPARE(f.tree(), QStringLiteral("[R1~ [C2* C3 E4 R5 [C6]]]"));
}

void TestOtherTrees::regionUnreadableChannelKeepsItsState()
{
    Region f(QStringLiteral("[R1 [C2 C3]]"));
    f.dm.AddVideoChannel(3, 30, 1);
    // The state is set by hand and the control is then told "unchecked", so the two disagree on
    // purpose. Without a record for channel 2 the item keeps its check, yet R1 is still worked out
    // again and becomes partial.
    f.item("C2")->setCheckState(Qt::Checked);
    f.ctrl.UpdateSelectedState(f.item("C2"), false); // no record: the delegate's state stays
    QCOMPARE(f.tree(), QStringLiteral("[R1~ [C2* C3]]"));
    // Both calls have to accept a null item; the test passes simply by getting past them.
    f.ctrl.SetParentCheckState(nullptr);
    f.ctrl.UpdateSelectedState(nullptr, true);
}

void TestOtherTrees::regionSortTypes_data()
{
    QTest::addColumn<int>("sortType");
    QTest::addColumn<int>("proxyType");
    // Zero is kept, and any other value tried here, negative ones included, reaches the proxy as
    // 1.
    QTest::addRow("0") << 0 << 0;
    QTest::addRow("1") << 1 << 1;
    QTest::addRow("2") << 2 << 1;
    QTest::addRow("-4") << -4 << 1;
}

void TestOtherTrees::regionSortTypes()
{
    QFETCH(int, sortType);
    QFETCH(int, proxyType);
    Region f;
    f.ctrl.SetSortType(sortType);
    QCOMPARE(qobject_cast<RegionTreeProxyModel*>(f.proxy)->GetSortType(), proxyType);
    f.ctrl.SetTopDevice(3);
    QVERIFY(f.view->isSortingEnabled()); // the region tree leaves sorting on
    QCOMPARE(qobject_cast<RegionTreeProxyModel*>(f.proxy)->GetTopDevice(), 3);
}

void TestOtherTrees::regionDrops_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<bool>("message");
    // Only channels and e-maps move, and only onto a region. An e-map's record is read before the
    // move is requested, which is why that row expects two calls in this order.
    QTest::addRow("channel onto region") << "C2" << "R5" << QStringList{"MoveChannelToRegion(2, 5)"} << false;
    QTest::addRow("channel onto channel") << "C2" << "C3" << QStringList() << false;
    QTest::addRow("free e-map onto region") << "E4" << "R5" << QStringList{"GetEmapInfo(4)", "MoveEmapToRegion(4, 5)"} << false;
    QTest::addRow("e-map onto channel") << "E4" << "C3" << QStringList() << false;
    // A dragged region is refused with a message whatever it is dropped on, even empty space. A
    // wrong target for a channel or an e-map is ignored without one.
    QTest::addRow("region onto region") << "R5" << "R1" << QStringList() << true;
    QTest::addRow("region onto nothing") << "R5" << "" << QStringList() << true;
}

void TestOtherTrees::regionDrops()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, requests);
    QFETCH(bool, message);
    Region f;
    f.dm.emaps.insert(4, OrvexLogic::EmapInfo());
    // An empty target name stands for a drop on no row and becomes an invalid index instead of a
    // lookup.
    emit f.view->SignalDragDropItem(f.index(qPrintable(source)), target.isEmpty() ? QModelIndex() : f.index(qPrintable(target)));
    // The full call log is compared, so an extra request fails the test as surely as a missing
    // one.
    QCOMPARE(f.dm.calls, requests);
    QCOMPARE(notifications(), message ? QStringList{QStringLiteral("Region node not support drag and drop!")} : QStringList());
}

void TestOtherTrees::regionRenames()
{
    Region f(QStringLiteral("[R1 [C2 E4 X7]]"));
    // The e-map starts with a description and a picture path so the test can show that a rename
    // hands both back unchanged beside the new title.
    OrvexLogic::EmapInfo map;
    map.description = "d";
    map.picturePath = "p";
    f.dm.emaps.insert(4, map);
    emit f.delegate->SignalEditFinished(f.index("R1"), QStringLiteral(" Site "), QStringLiteral("R1"));
    emit f.delegate->SignalEditFinished(f.index("C2"), QStringLiteral("Door"), QStringLiteral("C2"));
    emit f.delegate->SignalEditFinished(f.index("E4"), QStringLiteral("Plan"), QStringLiteral("E4"));
    emit f.delegate->SignalEditFinished(f.index("X7"), QStringLiteral("Other"), QStringLiteral("X7"));
    // Each kind of node has its own request, "Site" arrives trimmed, and X7 leads to no call at
    // all. The extra parentheses stop the macro from splitting the list at its commas.
    QCOMPARE(f.dm.calls, (QStringList{"RenameRegion(1, \"Site\")", "RenameChannel(2, \"Door\")", "GetEmapInfo(4)",
                                      "ModifyEmap(4, \"Plan\", \"d\", \"p\")"}));
}

void TestOtherTrees::regionToolStripDoesNothing()
{
    Region f;
    f.ctrl.show();
    // The rows as shown are recorded before the clicks, so a change of order or filtering would be
    // noticed as well as a change of mode or a request.
    const QString before = Describe(*f.proxy, f.letters);
    for (const char* name : {"btnVertical", "btnPicture", "btnGrid", "btnRefresh"}) {
        auto* button = f.ctrl.findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(button && button->isVisible() && button->isCheckable(), name);
        button->click();
    }
    QCOMPARE(f.delegate->GetTreeMode(), 0);
    QCOMPARE(Describe(*f.proxy, f.letters), before);
    QVERIFY(f.dm.calls.isEmpty());
    // The skin's sheet dresses the four buttons, which have no text.
    for (const char* name : {"btnVertical", "btnPicture", "btnGrid", "btnRefresh"})
        QVERIFY2(f.ctrl.styleSheet().contains(QStringLiteral("QPushButton#%1 { border-image").arg(QLatin1String(name))), name);
}

void TestOtherTrees::regionSearchCollapsesTheListedRegions()
{
    Region f;
    f.dm.regionIds = {1, 5};
    f.ctrl.ExpandAllItem(f.item("R1"));
    QSignalSpy changed(&f.ctrl, &RegionTreeCtrl::SignalSearchChanged);
    // The lower-case text has to find C6, so the match ignores case. What remains is the match
    // with its ancestors R5 and R1, and R5 must be open for the match to be seen.
    QString text = QStringLiteral("c6");
    emit f.ctrl.findChild<KivGUI::KivSearchEdit*>(QStringLiteral("wgtSearch"))->SignalSearchBtnClicked(text);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.dm.CallsOf(QStringLiteral("GetRegionIdList")), QStringList{"GetRegionIdList(-1)"});
    QCOMPARE(Describe(*f.proxy, f.letters), QStringLiteral("[R1 [R5 [C6]]]"));
    QVERIFY(f.view->isExpanded(f.index("R5")));
}

void TestOtherTrees::hostRemovingRowsFromACallbackLeavesTheRestSettled_data()
{
    // The node named `removed` goes inside the device-manager call `when`.
    QTest::addColumn<bool>("region"); // else the intercom tree
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("after");
    // R5 comes after C3 under R1, so the row disappears while the walk over R1's children has yet
    // to reach it.
    QTest::addRow("region: a region listed after the channel asked about")
        << true << "IsDeviceSelectable(30)" << "R5" << "[R1* [C2* C3*]]";
    QTest::addRow("region: a channel's sibling while its record is read")
        << true << "GetChannelInfo(6)" << "C7" << "[R1* [C2* C3* R5* [C6*]]]";
    // The hardest case: the very item being handled is deleted during the call made on its behalf.
    // The control may not use its pointer afterwards, and must still go on to check C7 and settle
    // R5 and R1.
    QTest::addRow("region: the channel whose record is read")
        << true << "GetChannelInfo(6)" << "C6" << "[R1* [C2* C3* R5* [C7*]]]";
    QTest::addRow("intercom: a device listed beside the one asked about")
        << false << "IsDeviceSelectable(3)" << "D4" << "[A1* [B2* [D3*] B5* [D6*]]]";
    // The removal happens two levels down, while B2's devices are handled, and takes away a
    // sibling of B2. A row count or list of A1's children read beforehand would be out of date.
    QTest::addRow("intercom: a grouping listed after the device asked about")
        << false << "IsDeviceSelectable(3)" << "B5" << "[A1* [B2* [D3* D4*]]]";
}

namespace {
// Clicks `clicked` checked while the host removes `removed` inside the call `when`.
template <class F>
void clickWhileTheHostRemoves(F& f, const char* clicked, const QString& when, const QString& removed)
{
    // Counts only the calls equal to `when`, because the comparison before it short-circuits. The
    // first removes the row; a second would raise the count to 2 and fail the check at the end, so
    // the call must occur exactly once.
    int fired = 0;
    f.dm.onCall = [&](const QString& call) {
        if (call != when || fired++ > 0)
            return;
        // Looked up at the moment of the call, while the row still exists. A top-level item has no
        // parent item, so its row is removed through the invisible root, and removing the row
        // deletes the item and its subtree.
        QStandardItem* gone = f.item(qPrintable(removed));
        QVERIFY(gone);
        (gone->parent() ? gone->parent() : f.model.invisibleRootItem())->removeRow(gone->row());
    };
    f.click(clicked, true);
    // The callback refers to locals of this function, while the fixture lives on in the caller, so
    // it has to be cleared before returning.
    f.dm.onCall = nullptr;
    QCOMPARE(fired, 1);
}
} // namespace

void TestOtherTrees::hostRemovingRowsFromACallbackLeavesTheRestSettled()
{
    QFETCH(bool, region);
    QFETCH(QString, when);
    QFETCH(QString, removed);
    QFETCH(QString, after);
    if (region) {
        Region f(QStringLiteral("[R1 [C2 C3 R5 [C6 C7]]]"));
        // Only channel 3 belongs to device 30, so the question about that device comes from C3 and
        // from no other row.
        f.dm.AddVideoChannel(2, 20, 1);
        f.dm.AddVideoChannel(3, 30, 1);
        f.dm.AddVideoChannel(6, 20, 2);
        f.dm.AddVideoChannel(7, 40, 1);
        clickWhileTheHostRemoves(f, "R1", when, removed);
        QCOMPARE(f.tree(), after);
    } else {
        Intercom f;
        clickWhileTheHostRemoves(f, "A1", when, removed);
        QCOMPARE(f.tree(), after);
    }
}

void TestOtherTrees::intercomGroupingOverUnselectableDevicesEndsUnchecked()
{
    Intercom f;
    // Both devices under B2 refuse, so the check that the click put on B2 has to be taken back.
    // The later click on A1 reaches D6 through B5, which makes A1 partial rather than checked.
    f.dm.selectable[3] = false;
    f.dm.selectable[4] = false;
    f.click("B2", true);
    // Every device below refused the check: the grouping node shows what they show.
    QCOMPARE(f.tree(), QStringLiteral("[A1 [B2 [D3 D4] B5 [D6]]]"));
    f.click("A1", true);
    QCOMPARE(f.tree(), QStringLiteral("[A1~ [B2 [D3 D4] B5* [D6*]]]"));
}

void TestOtherTrees::nodeStateMatchesItsShownRowsWhateverTheirOrder_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QList<int>>("unselectable"); // device identifiers; region channels C<n> belong to device 10 * n
    QTest::addColumn<QList<int>>("unreadable");   // region channels without a record
    QTest::addColumn<QString>("click");
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("after");
    const QList<int> none;
    // In the golf tree an e-map takes the group's check along with the devices, and the change is
    // carried on up to G1.
    QTest::addRow("golf: e-map after the device")
        << Tree::Golf << "[G1 [G2 [D10 [C11] E51]]]" << none << none << "G2" << true << "[G1* [G2* [D10* [C11*] E51*]]]";
    QTest::addRow("golf uncheck: e-map after the device")
        << Tree::Golf << "[G1* [G2* [D10* [C11*] E51*]]]" << none << none << "G2" << false << "[G1 [G2 [D10 [C11] E51]]]";
    // This row and the next hold the same nodes in opposite order and must both end with a partial
    // R1. If the last row alone decided, this order would leave R1 unchecked and the other would
    // leave it checked.
    QTest::addRow("region: refused channel after a region")
        << Tree::Region << "[R1 [R5 [C6] C2]]" << QList<int>{20} << none << "R1" << true << "[R1~ [R5* [C6*] C2]]";
    QTest::addRow("region: refused channel before a region")
        << Tree::Region << "[R1 [C2 R5 [C6]]]" << QList<int>{20} << none << "R1" << true << "[R1~ [C2 R5* [C6*]]]";
    // Channel 2 has no record, so the uncheck does not reach it. Its remaining check keeps R1
    // partial although R5 is now empty.
    QTest::addRow("region uncheck: unreadable channel keeps its check")
        << Tree::Region << "[R1* [R5* [C6*] C2*]]" << none << QList<int>{2} << "R1" << false << "[R1~ [R5 [C6] C2*]]";
    // Channels 6 and 7 belong to devices 60 and 70 and both refuse, so R5 loses the check the
    // click gave it and R1 never gains one.
    QTest::addRow("region: sub-region whose channels all refuse")
        << Tree::Region << "[R1 [R5 [C6 C7]]]" << QList<int>{60, 70} << none << "R5" << true << "[R1 [R5 [C6 C7]]]";
    QTest::addRow("intercom: refused device after a grouping")
        << Tree::Intercom << "[A1 [B2 [D3] D4]]" << QList<int>{4} << none << "A1" << true << "[A1~ [B2* [D3*] D4]]";
    QTest::addRow("intercom: refused device before a grouping")
        << Tree::Intercom << "[A1 [D4 B2 [D3]]]" << QList<int>{4} << none << "A1" << true << "[A1~ [D4 B2* [D3*]]]";
    // A node that is not a device takes the check without being asked about, and so does not hold
    // A1 back from fully checked.
    QTest::addRow("intercom: other node after a device")
        << Tree::Intercom << "[A1 [D3 X7]]" << none << none << "A1" << true << "[A1* [D3* X7*]]";
}

void TestOtherTrees::nodeStateMatchesItsShownRowsWhateverTheirOrder()
{
    QFETCH(Tree, tree);
    QFETCH(QString, before);
    QFETCH(QList<int>, unselectable);
    QFETCH(QList<int>, unreadable);
    QFETCH(QString, click);
    QFETCH(bool, check);
    QFETCH(QString, after);
    // The fixtures are separate types with no common base class, so the shared steps are a generic
    // lambda that is compiled once for each.
    auto run = [&](auto& f) {
        for (int id : unselectable)
            f.dm.selectable[id] = false;
        // Only the region tree needs channel records here; in the golf rows C11 follows its device
        // without one.
        if (tree == Tree::Region) {
            // Each channel C<n> belongs to device 10 * n, unless its record is to be unreadable.
            for (QStandardItem* c : f.model.findItems(QStringLiteral("C"), Qt::MatchStartsWith | Qt::MatchRecursive)) {
                // The number is cut from the node's text: "C6" gives 6, hence device 60. The
                // identifiers in the unselectable column follow the same rule.
                const int n = c->text().mid(1).toInt();
                if (!unreadable.contains(n))
                    f.dm.AddVideoChannel(n, 10 * n, 1);
            }
        }
        f.click(qPrintable(click), check);
        QCOMPARE(f.tree(), after);
    };
    switch (tree) {
    // Each case has its own block, which lets it declare a fixture and builds only the tree under
    // test.
    case Tree::Golf: { Golf f(before); run(f); break; }
    case Tree::Region: { Region f(before); run(f); break; }
    case Tree::Intercom: { Intercom f(before); run(f); break; }
    }
}

void TestOtherTrees::intercomOnlyDoorStationsKeepCheckBoxes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("keepsCheckBox");
    // With the restriction on, kinds 0 and 2 keep their check box and kinds 1 and 3 lose it.
    QTest::addRow("door station, kind 0") << 0 << true;
    QTest::addRow("indoor monitor, kind 1") << 1 << false;
    QTest::addRow("outdoor station, kind 2") << 2 << true;
    QTest::addRow("kind 3") << 3 << false;
}

void TestOtherTrees::intercomOnlyDoorStationsKeepCheckBoxes()
{
    QFETCH(int, kind);
    QFETCH(bool, keepsCheckBox);
    Intercom f;
    f.ctrl.EnableOnlyQuorCheck(true);
    // D3 and D6 are fixed at kind 0 so that they always keep their boxes; only D4 varies with the
    // data row.
    for (const char* d : {"D3", "D4", "D6"})
        f.item(d)->setData(d == QLatin1String("D4") ? kind : 0, DeviceKindRole);
    f.click("D4", true);
    // An item without a valid check state role is drawn without a check box, so validity of the
    // data is what is tested, not the state itself.
    QCOMPARE(f.item("D4")->data(Qt::CheckStateRole).isValid(), keepsCheckBox);
    // Gives D4 a check box again, so that the click on A1 has to decide anew whether to remove it
    // instead of finding the result of the first click.
    f.item("D4")->setCheckState(Qt::Unchecked);
    f.click("A1", true);
    QCOMPARE(f.item("D4")->data(Qt::CheckStateRole).isValid(), keepsCheckBox);
    QCOMPARE(f.item("D3")->checkState(), Qt::Checked);
    f.ctrl.EnableOnlyQuorCheck(false);
    // The click writes a check state itself, so what is shown here is that the control no longer
    // clears it once the restriction is off.
    f.click("D4", true);
    QVERIFY(f.item("D4")->data(Qt::CheckStateRole).isValid());
}

void TestOtherTrees::intercomUnselectableDeviceLeavesItsGroupings()
{
    Intercom f(QStringLiteral("[A1* [B2* [D3* D4*]]]"));
    f.dm.selectable[3] = false;
    // A refused click on the device itself resets D3 but does not work out its parents again, so
    // B2 and A1 stay checked. Once the device is selectable, the uncheck goes through and both
    // become partial.
    f.click("D3", true);
    QCOMPARE(f.tree(), QStringLiteral("[A1* [B2* [D3 D4*]]]"));
    f.dm.selectable[3] = true;
    f.click("D3", false);
    QCOMPARE(f.tree(), QStringLiteral("[A1~ [B2~ [D3 D4*]]]"));
}

void TestOtherTrees::intercomExpandAllOfNullOpensTheWholeTree()
{
    Intercom f;
    QVERIFY(!f.view->isExpanded(f.index("A1"))); // InitDisplay opens nothing
    f.ctrl.ExpandAllItem(nullptr);
    QVERIFY(f.view->isExpanded(f.index("A1")));
    QVERIFY(f.view->isExpanded(f.index("B2")));
    QVERIFY(f.view->isExpanded(f.index("B5")));
    // Everything is closed first, so that expanding from B5 can be seen to open that branch and
    // leave its sibling B2 shut.
    f.ctrl.CollapseAllItem(f.item("A1"));
    f.ctrl.ExpandAllItem(f.item("B5"));
    QVERIFY(f.view->isExpanded(f.index("B5")));
    QVERIFY(!f.view->isExpanded(f.index("B2")));
}

void TestOtherTrees::intercomRenamesDevicesAndReportsOthers()
{
    Intercom f;
    OrvexLogic::DeviceInfo door;
    door.name = "Door";
    f.dm.devices.insert(3, door);
    f.dm.devices.insert(4, OrvexLogic::DeviceInfo());
    QSignalSpy other(&f.ctrl, &VideoIntercomTreeCtrl::SignalOtherNodeEditFinished);
    // A grouping node is not renamed by the control. It passes the edit to the host with the text
    // as typed, trailing blank included.
    emit f.delegate->SignalEditFinished(f.index("B2"), QStringLiteral("Unit A "), QStringLiteral("B2"));
    QCOMPARE(other.count(), 1);
    QCOMPARE(other.at(0).at(1).toString(), QStringLiteral("Unit A "));
    emit f.delegate->SignalEditFinished(f.index("D4"), QStringLiteral("Door"), QStringLiteral("D4"));
    QCOMPARE(notifications(), QStringList{QStringLiteral("Device Title [Door] has in list!")});
    emit f.delegate->SignalEditFinished(f.index("D4"), QStringLiteral("Lobby door"), QStringLiteral("D4"));
    // One request in total proves two things: "Lobby door" was sent, and the earlier refused
    // "Door" was not.
    QCOMPARE(f.dm.CallsOf(QStringLiteral("ModifyDevice")).size(), 1);
    QVERIFY(f.ctrl.IsUniqueDeviceName("Gate"));
}

void TestOtherTrees::intercomSearchCollapsesNothingAndDropsNothing()
{
    Intercom f;
    f.ctrl.ExpandAllItem(nullptr);
    QString text = QStringLiteral("D3");
    emit f.ctrl.findChild<KivGUI::KivSearchEdit*>(QStringLiteral("wgtSearch"))->SignalSearchBtnClicked(text);
    // Only the match and its ancestors stay: D4 is filtered out, and so is B5 with its device D6.
    QCOMPARE(Describe(*f.proxy, f.letters), QStringLiteral("[A1 [B2 [D3]]]"));
    QVERIFY(f.dm.CallsOf(QStringLiteral("GetGroupIdList")).isEmpty());
    // A search whose matches keep every grouping node shown leaves them all open.
    f.ctrl.ExpandAllItem(nullptr);
    // This text matches D3, D4 and D6. B5, hidden by the first search, is shown again and must be
    // open as well.
    text = QStringLiteral("D");
    emit f.ctrl.findChild<KivGUI::KivSearchEdit*>(QStringLiteral("wgtSearch"))->SignalSearchBtnClicked(text);
    QVERIFY(f.view->isExpanded(f.index("B5")));
    QVERIFY(f.view->isExpanded(f.index("B2")));
    // The intercom tree has no drops: no request, no change in the model, although a device and a
    // grouping are given as source and target.
    emit f.view->SignalDragDropItem(f.index("D3"), f.index("B5"));
    QVERIFY(f.dm.calls.isEmpty());
    QCOMPARE(f.tree(), QStringLiteral("[A1 [B2 [D3 D4] B5 [D6]]]"));
}

void TestOtherTrees::namesTheManagerCannotTakeWholeAreNotRequested()
{
    // The manager reads names up to their first NUL: "Gate\0x" would pass as unique and be stored
    // as the taken "Gate". Control characters and halves of characters are refused alike.
    const QChar nul(0);
    // 0xD83D is the first half of a surrogate pair. Without its second half it is no character and
    // has no valid UTF-8 form.
    const QString halfCharacter = QStringLiteral("Door") + QChar(0xD83D);
    {
        Golf f;
        OrvexLogic::DeviceInfo taken;
        taken.name = "Gate";
        f.dm.devices.insert(2, taken);
        f.dm.devices.insert(4, OrvexLogic::DeviceInfo());
        // The NUL is appended as a character because QString keeps it as ordinary content, where a
        // literal read as a C string would end there.
        emit f.delegate->SignalEditFinished(f.index("D4"), QStringLiteral("Gate") + nul + QStringLiteral("x"), QStringLiteral("D4"));
        emit f.delegate->SignalEditFinished(f.index("C3"), halfCharacter, QStringLiteral("C3"));
        QCOMPARE(f.dm.RenameCalls(), QStringList());
    }
    {
        Region f(QStringLiteral("[R1 [C2 E4]]"));
        f.dm.emaps.insert(4, OrvexLogic::EmapInfo());
        emit f.delegate->SignalEditFinished(f.index("R1"), QStringLiteral("Site") + nul, QStringLiteral("R1"));
        emit f.delegate->SignalEditFinished(f.index("C2"), QStringLiteral("Do\tor"), QStringLiteral("C2"));
        // The literal is split because a hexadecimal escape takes as many digits as follow: in one
        // piece, the "a" of "an" would be read as part of the escape.
        emit f.delegate->SignalEditFinished(f.index("E4"), QStringLiteral("Pl\x1b" "an"), QStringLiteral("E4"));
        QCOMPARE(f.dm.RenameCalls(), QStringList());
    }
    {
        Intercom f;
        OrvexLogic::DeviceInfo door;
        door.name = "Door";
        f.dm.devices.insert(3, door);
        f.dm.devices.insert(4, OrvexLogic::DeviceInfo());
        emit f.delegate->SignalEditFinished(f.index("D4"), QStringLiteral("Door") + nul + QStringLiteral("x"), QStringLiteral("D4"));
        emit f.delegate->SignalEditFinished(f.index("D4"), halfCharacter, QStringLiteral("D4"));
        QCOMPARE(f.dm.RenameCalls(), QStringList());
    }
    // These names are dropped without a message, even the ones that would read as a name already
    // taken up to the NUL.
    QVERIFY(notifications().isEmpty());
}

void TestOtherTrees::namesBlankOrTakenToTheEyeAreRefusedInEveryTree()
{
    // Format characters (a BOM, a zero-width space, a tag of two UTF-16 units) and the blanks
    // around them are set aside when a name is judged blank or taken.
    const QString bom(QChar(0xFEFF));
    const QString zwsp(QChar(0x200B));
    // U+E0001 does not fit in one QChar, so the string is built from UCS-4 and holds a complete
    // surrogate pair, unlike the lone half in the test before.
    const QString tag = QString::fromUcs4(U"\U000E0001");
    {
        Golf f;
        OrvexLogic::DeviceInfo taken;
        taken.name = "IPC-0001";
        f.dm.devices.insert(2, taken);
        f.dm.devices.insert(4, OrvexLogic::DeviceInfo());
        // With the BOM set aside the name equals the one device 2 holds. The message still quotes
        // it as typed, BOM included.
        emit f.delegate->SignalEditFinished(f.index("D4"), bom + QStringLiteral("IPC-0001"), QStringLiteral("D4"));
        emit f.delegate->SignalEditFinished(f.index("G1"), bom, QStringLiteral("G1"));
        emit f.delegate->SignalEditFinished(f.index("C3"), QStringLiteral(" ") + zwsp + QStringLiteral(" "), QStringLiteral("C3"));
        QCOMPARE(f.dm.RenameCalls(), QStringList());
        // Three names were refused but only one message appears: a taken name is reported, a blank
        // one is dropped quietly.
        QCOMPARE(notifications(), QStringList{QStringLiteral("Device Title [%1IPC-0001] has in list!").arg(bom)});
        QVERIFY(!f.ctrl.IsUniqueDeviceName((tag + QStringLiteral("IPC-0001 ")).toStdString()));
        // Setting aside the zero-width space leaves "IPC-00012", which differs from the taken
        // name, so such a character does not make a name refused by itself.
        QVERIFY(f.ctrl.IsUniqueDeviceName((QStringLiteral("IPC-0001") + zwsp + QStringLiteral("2")).toStdString()));
    }
    // The golf block left a message in the shared list, and the exact comparison at the end of
    // this test would otherwise find it too.
    KivGUI::KivSingleton<KivGUI::KivMessageNotify>::Instance()->ClearNotifications();
    {
        Region f(QStringLiteral("[R1 [C2 E4]]"));
        f.dm.emaps.insert(4, OrvexLogic::EmapInfo());
        emit f.delegate->SignalEditFinished(f.index("R1"), zwsp, QStringLiteral("R1"));
        emit f.delegate->SignalEditFinished(f.index("C2"), tag + bom, QStringLiteral("C2"));
        // U+00AD, the soft hyphen, is also a format character, so a name made of it alone counts
        // as blank.
        emit f.delegate->SignalEditFinished(f.index("E4"), QString(QChar(0x00AD)), QStringLiteral("E4"));
        QCOMPARE(f.dm.RenameCalls(), QStringList());
        // Format characters are set aside only for judging. An accepted name is requested with its
        // zero-width space still in it.
        emit f.delegate->SignalEditFinished(f.index("R1"), QStringLiteral("Hall") + zwsp, QStringLiteral("R1"));
        QCOMPARE(f.dm.RenameCalls(), QStringList{QStringLiteral("RenameRegion(1, \"Hall") + zwsp + QStringLiteral("\")")});
    }
    {
        Intercom f;
        OrvexLogic::DeviceInfo door;
        door.name = "Door";
        f.dm.devices.insert(3, door);
        f.dm.devices.insert(4, OrvexLogic::DeviceInfo());
        QSignalSpy other(&f.ctrl, &VideoIntercomTreeCtrl::SignalOtherNodeEditFinished);
        // The ignored character sits in the middle of the word, so trimming the ends would not be
        // enough to see that the name is "Door".
        emit f.delegate->SignalEditFinished(f.index("D4"), QStringLiteral("Do") + zwsp + QStringLiteral("or"), QStringLiteral("D4"));
        emit f.delegate->SignalEditFinished(f.index("D4"), bom, QStringLiteral("D4"));
        // A blank name for a grouping is stopped before the signal to the host, so the host need
        // not expect one from an edit like this.
        emit f.delegate->SignalEditFinished(f.index("B2"), bom, QStringLiteral("B2"));
        QCOMPARE(f.dm.RenameCalls(), QStringList());
        QCOMPARE(other.count(), 0);
        QCOMPARE(notifications(), QStringList{QStringLiteral("Device Title [Do%1or] has in list!").arg(zwsp)});
    }
}

// Supplies main() with the application object that the widgets need. The include after it brings
// in the generated meta-object code, which must follow the class because the class is defined in
// this source file.
QTEST_MAIN(TestOtherTrees)
#include "tst_othertrees.moc"
