// The host tree models and proxies that the tree controls stand on.
#include "common/QtCompat.h"
#include "TreeModels.h"
#include "TreeNotation.h"
#include "TreeProxyModels.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QRandomGenerator>
#include <QtTest>
#include <functional>
#include <memory>

using namespace OrvexModel;
using TreeNotation::Describe;
using TreeNotation::Find;

using ProxyStep = std::function<void(GroupTreeProxyModel&, GroupTreeModel&)>;
// Makes ProxyStep usable as a QTest data column, which stores its cells by metatype. The macro
// specialises a template of Qt, so it has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(ProxyStep)

namespace {

// Finds a node by its text and stores one role on it. QVERIFY2 records a failure and returns from
// this helper alone, so the calling test runs on with the role unset. The macro's bare return is
// also why the function has to be void.
void setRole(GroupTreeModel& model, const char* name, int role, const QVariant& value)
{
    QStandardItem* item = Find(model, QLatin1String(name));
    QVERIFY2(item, name);
    item->setData(value, role);
}

// One of the four trees: its model, its proxy and how its nodes nest.
struct TreeKind
{
    // Declared ahead of the proxy on purpose: members are destroyed in reverse order, so the proxy
    // goes first, while its source model still exists.
    std::unique_ptr<TreeModelBase> model;
    std::unique_ptr<TreeProxyModelBase> proxy;
    // Builds a further proxy with the same constructor arguments as the one above. The churn test
    // calls it after every step to get an untouched proxy for comparison.
    std::function<std::unique_ptr<TreeProxyModelBase>()> makeProxy;
    // HideNodeP2PDevice, which every proxy publishes; it reads DeviceTypeRole, a role that
    // QSortFilterProxyModel does not watch by itself.
    std::function<void(TreeProxyModelBase&, bool)> hideP2P;
    // Which node types a node may hold (0: the top level).
    QMultiHash<int, int> children;
    // The node type that carries DeviceTypeRole for HideNodeP2PDevice.
    int p2pType = 0;
};

// Hides the concrete model and proxy types behind the base classes, so that one test body can run
// on every tree. What differs between the proxies is kept in the two closures, makeProxy and
// hideP2P.
template <class Model, class Proxy>
TreeKind makeKind(std::function<Proxy*()> newProxy, QMultiHash<int, int> children, int p2pType)
{
    TreeKind kind;
    kind.model = std::make_unique<Model>();
    // newProxy is captured by value because the closure lives on in the returned TreeKind after
    // this function has ended.
    kind.makeProxy = [newProxy] { return std::unique_ptr<TreeProxyModelBase>(newProxy()); };
    kind.proxy = kind.makeProxy();
    // The cast is unchecked: hideP2P may be given this kind's own proxy or one from its makeProxy,
    // and no proxy of another kind.
    kind.hideP2P = [](TreeProxyModelBase& proxy, bool bHide) { static_cast<Proxy&>(proxy).HideNodeP2PDevice(bHide); };
    kind.children = std::move(children);
    kind.p2pType = p2pType;
    return kind;
}

// Maps the name in a test row to its tree. A name other than "group", "golf" or "region" falls
// through to the intercom tree, so a misspelt one is not reported.
TreeKind treeKind(const QString& name)
{
    // A multi-hash, since one parent type may hold several child types: GroupNode has three
    // entries here. values() lists the latest inserted first, so values(GroupNode) starts with
    // EmapNode.
    const QMultiHash<int, int> group{{0, GroupNode}, {GroupNode, GroupNode}, {GroupNode, DeviceNode},
                                     {GroupNode, EmapNode}, {DeviceNode, ChannelNode}};
    if (name == QLatin1String("group"))
        return makeKind<GroupTreeModel, GroupTreeProxyModel>([] { return new GroupTreeProxyModel; }, group, DeviceNode);
    if (name == QLatin1String("golf")) // in picture mode, which hides e-maps
        return makeKind<GolfGroupTreeModel, GolfGroupTreeProxyModel>([] { return new GolfGroupTreeProxyModel(nullptr, 2); },
                                                                     group, DeviceNode);
    if (name == QLatin1String("region"))
        return makeKind<RegionTreeModel, RegionTreeProxyModel>(
            [] { return new RegionTreeProxyModel; },
            {{0, RegionNode}, {RegionNode, RegionNode}, {RegionNode, RegionChannelNode}, {RegionNode, RegionEmapNode}},
            RegionChannelNode);
    // Groupings nest in fixed levels here, not freely as groups and regions do. The top level
    // takes the first level alone, and a device needs at least the second level above it.
    return makeKind<VideoIntercomTreeModel, VideoIntercomTreeProxyModel>(
        [] { return new VideoIntercomTreeProxyModel; },
        {{0, IntercomGroupingFirst}, {IntercomGroupingFirst, IntercomGroupingFirst + 1},
         {IntercomGroupingFirst + 1, IntercomGroupingLast}, {IntercomGroupingFirst + 1, IntercomDeviceNode},
         {IntercomGroupingLast, IntercomDeviceNode}},
        IntercomDeviceNode);
}

// Fills the table of a test that runs once for each tree. The cell holds the plain name, which the
// test body passes on to treeKind().
void addTreeKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"group", "golf", "region", "intercom"})
        QTest::addRow("%s", kind) << QString::fromLatin1(kind);
}

// Every node of the model, parents before their children.
QVector<QStandardItem*> allItems(const QStandardItemModel& model)
{
    QVector<QStandardItem*> items;
    QVector<QStandardItem*> pending{model.invisibleRootItem()};
    while (!pending.isEmpty()) {
        // Taking from the front while children are appended at the back walks the tree level by
        // level. The invisible root starts the walk but is not put in the result.
        QStandardItem* item = pending.takeFirst();
        for (int row = 0; row < item->rowCount(); ++row) {
            items << item->child(row, 0);
            pending << item->child(row, 0);
        }
    }
    return items;
}

// An item without the role gives 0, the key that TreeKind::children uses for the top level.
int nodeType(const QStandardItem* item)
{
    return item->data(NodeTypeRole).toInt();
}

__int64 nodeId(const QStandardItem* item)
{
    return __int64(item->data(NodeIdRole).toLongLong());
}

} // namespace

// Runs the tree models and their proxies through edits, filters, searches and sorting, and
// compares the outcome mostly as bracket notation from Describe(). QtTest calls each private slot
// as a test, and a slot ending in _data first fills the rows for the slot of the same name. The
// order goes from the models alone, through single proxy rules, to long random sequences on all
// four trees. The tests share no state, as each builds its own model and proxy.
// QAbstractItemModelTester is attached in many of them to check the signals and indexes in
// between.
class TestTreeModels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void getItemFollowsAddMoveRenameAndRemove();
    void getItemFollowsAnIdentifierChange();
    void loadTreeIsOneReset();
    void populationIsWrappedInDelayUpdate();
    void moveBelowItselfIsRefused();
    void mimeDataCarriesTheModelsFormat_data();
    void mimeDataCarriesTheModelsFormat();
    void golfRefreshRenewsPictures();

    void groupProxyRules_data();
    void groupProxyRules();
    void regionProxyAppliesDeviceRulesToChannels();
    void intercomProxyHidesDevices();
    void golfProxyHidesEmapsInPictureMode();
    void filtersRunAgainWhenTheirRolesChange();

    void searchKeepsMatchesTheirAncestorsAndDescendants_data();
    void searchKeepsMatchesTheirAncestorsAndDescendants();
    void searchPatternIsTheLastText();
    void expandSetOpensTheAncestorsOfEveryMatch();
    void searchDoesNotRevealHiddenNodes();
    void renameDuringASearchRefiltersTheRenamedNodesDescendants();

    void sortTypesAndTopDevice_data();
    void sortTypesAndTopDevice();

    void sameModelTwiceKeepsTheProxyListening_data();
    void sameModelTwiceKeepsTheProxyListening();
    void proxiesStaySoundThroughAChurnOfChanges_data();
    void proxiesStaySoundThroughAChurnOfChanges();
};

void TestTreeModels::getItemFollowsAddMoveRenameAndRemove()
{
    GroupTreeModel model;
    // Attached before the tree is built, so the insertions made by Build are checked too. In
    // QtTest mode a broken model rule counts as a failure of the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[G1 [G2 [D3 [C4 C5]] G6]]")));
    QCOMPARE(model.GetItem(3, 4)->text(), QStringLiteral("C4"));
    QCOMPARE(model.GetItem(1, 1), model.item(0));
    QVERIFY(!model.GetItem(2, 4)); // the type is part of the key

    // The arguments are the type and id of the node, then those of its new parent. D3 takes C4 and
    // C5 along, which is why C5 must still be found below it afterwards.
    QVERIFY(model.MoveNode(2, 3, 1, 6));
    QCOMPARE(model.GetItem(2, 3)->parent(), model.GetItem(1, 6));
    QCOMPARE(model.GetItem(3, 5)->parent(), model.GetItem(2, 3));
    // G2 stays in place with no children left, and G6, its sibling, now holds D3.
    QCOMPARE(Describe(model), QStringLiteral("[G1 [G2 G6 [D3 [C4 C5]]]]"));

    QVERIFY(model.RenameNode(3, 5, QStringLiteral("Door")));
    QCOMPARE(model.GetItem(3, 5)->text(), QStringLiteral("Door"));

    QStandardItem* added = model.AddNode(model.GetItem(1, 2), 2, 7, QStringLiteral("D7"));
    QCOMPARE(model.GetItem(2, 7), added);
    // The unchecked state is stored as plain data while the item's own checkable flag stays off,
    // so both have to be tested.
    QCOMPARE(added->data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!added->isCheckable());

    // Removing D3 must also drop its channels from the lookup. GetItem would otherwise hand out a
    // pointer to the deleted C4.
    QVERIFY(model.RemoveNode(2, 3));
    QVERIFY(!model.GetItem(2, 3));
    QVERIFY(!model.GetItem(3, 4));
    // Calls that name a node which is not there report false: the one just removed, and id 99,
    // which was not added.
    QVERIFY(!model.RemoveNode(2, 3));
    QVERIFY(!model.RenameNode(2, 3, QStringLiteral("gone")));
    QVERIFY(!model.MoveNode(2, 99, 1, 1));
}

void TestTreeModels::getItemFollowsAnIdentifierChange()
{
    GroupTreeModel model;
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[G1 [D2]]")));
    QStandardItem* device = model.GetItem(2, 2);
    // The id is changed through the item and not by a method of the model. The lookup has to
    // notice this by itself: the old key stops working and the new one gives the same item.
    device->setData(qint64(20), NodeIdRole);
    QVERIFY(!model.GetItem(2, 2));
    QCOMPARE(model.GetItem(2, 20), device);
}

void TestTreeModels::loadTreeIsOneReset()
{
    GroupTreeModel model;
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[G1 [D2]]")));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The spies are created after Build, so its signals are not counted.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // The loader receives the model to fill and uses the ordinary AddNode. It adds 1 site, 50
    // devices with ids 100 to 149, and 200 channels.
    model.LoadTree([](TreeModelBase& m) {
        QStandardItem* root = m.AddNode(nullptr, 1, 1, QStringLiteral("Site"));
        for (int d = 0; d < 50; ++d) {
            QStandardItem* device = m.AddNode(root, 2, 100 + d, QStringLiteral("Device %1").arg(d));
            // Channel ids step by ten for each device, and c stays below 4, so they cannot
            // collide. The last one is 1000 + 49 * 10 + 3 = 1493, the "Camera 3" looked up below.
            for (int c = 0; c < 4; ++c)
                m.AddNode(device, 3, 1000 + d * 10 + c, QStringLiteral("Camera %1").arg(c));
        }
    });
    // None of the 251 insertions may be announced singly. Views see one reset instead.
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(reset.count(), 1);
    // D2 belonged to the tree before the load, so the load must replace the old nodes and their
    // lookup entries, not add to them.
    QVERIFY(!model.GetItem(2, 2));
    QCOMPARE(model.GetItem(3, 1493)->text(), QStringLiteral("Camera 3"));
    QCOMPARE(model.GetItem(1, 1)->rowCount(), 50);
}

void TestTreeModels::populationIsWrappedInDelayUpdate()
{
    GroupTreeModel model;
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[G1 [D2] G3]")));
    QList<bool> seen;
    // Connected after Build, so the list holds just the signals of the four calls below.
    connect(&model, &TreeModelBase::SignalDelayUpdate, this, [&seen](bool b) { seen << b; });
    model.RenameNode(2, 2, QStringLiteral("x"));
    model.MoveNode(2, 2, 1, 3);
    model.RemoveNode(2, 2);
    // An empty loader is a valid argument and still sends its pair of signals.
    model.LoadTree({});
    // One true and one false for each of rename, move, remove and load, in that order. A true
    // without its false would leave a listener waiting in the delayed state.
    QCOMPARE(seen, (QList<bool>{true, false, true, false, true, false, true, false}));
}

void TestTreeModels::moveBelowItselfIsRefused()
{
    GroupTreeModel model;
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[G1 [G2 [G3]]]")));
    // G3 lies inside G2, so this move would tie the branch into a loop cut off from the root. The
    // next call tries the node itself as its parent. Both must fail and leave the tree as it was.
    QVERIFY(!model.MoveNode(1, 2, 1, 3));
    QVERIFY(!model.MoveNode(1, 2, 1, 2));
    QCOMPARE(Describe(model), QStringLiteral("[G1 [G2 [G3]]]"));
}

// The group, golf and intercom models share one format, while the region model has its own.
void TestTreeModels::mimeDataCarriesTheModelsFormat_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("format");
    QTest::addRow("group") << QStringLiteral("group") << QStringLiteral("GroupTree-DragDrop");
    QTest::addRow("golf") << QStringLiteral("golf") << QStringLiteral("GroupTree-DragDrop");
    QTest::addRow("region") << QStringLiteral("region") << QStringLiteral("RegionTree-DragDrop");
    QTest::addRow("intercom") << QStringLiteral("intercom") << QStringLiteral("GroupTree-DragDrop");
}

void TestTreeModels::mimeDataCarriesTheModelsFormat()
{
    QFETCH(QString, kind);
    QFETCH(QString, format);
    std::unique_ptr<TreeModelBase> model;
    if (kind == QLatin1String("group"))
        model.reset(new GroupTreeModel);
    else if (kind == QLatin1String("golf"))
        model.reset(new GolfGroupTreeModel);
    else if (kind == QLatin1String("region"))
        model.reset(new RegionTreeModel);
    else
        model.reset(new VideoIntercomTreeModel);
    model->AddNode(nullptr, 2, 42, QStringLiteral("n"));
    // mimeData() hands ownership of the new object to the caller, hence the unique_ptr.
    std::unique_ptr<QMimeData> data(model->mimeData({model->index(0, 0)}));
    QVERIFY(data);
    QVERIFY(data->hasFormat(format));
    // The payload is the node type and the id as text with a space between: type 2 and id 42 give
    // "2 42".
    QCOMPARE(data->data(format), QByteArray("2 42"));
    QCOMPARE(model->mimeTypes(), QStringList{format});
    // With no indexes there is nothing to drag, and the result is a null pointer, not an empty
    // object.
    QVERIFY(!model->mimeData({}));
}

void TestTreeModels::golfRefreshRenewsPictures()
{
    GolfGroupTreeModel model;
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[G1 [D2 [C3] E4]]")));
    model.RefreshSnapshot(); // no provider: nothing happens
    QVERIFY(!model.GetItem(3, 3)->data(PicturePathRole).isValid());
    QStringList asked;
    // Stands in for the source of pictures: it records each question and has a path for channels
    // (type 3) only. The device gets an empty string, which covers the case of no picture.
    model.SetSnapshotProvider([&asked](int type, __int64 id) {
        asked << QStringLiteral("%1:%2").arg(type).arg(qint64(id));
        return type == 3 ? QStringLiteral("/snap/%1.png").arg(qint64(id)) : QString();
    });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.RefreshSnapshot();
    // Sorted because the order in which nodes are asked is not part of what is tested. The list
    // itself shows that the group and the e-map are not asked about.
    asked.sort();
    QCOMPARE(asked, (QStringList{QStringLiteral("2:2"), QStringLiteral("3:3")}));
    QCOMPARE(model.GetItem(3, 3)->data(PicturePathRole).toString(), QStringLiteral("/snap/3.png"));
    // An empty answer must leave the role unset, not store an empty path.
    QVERIFY(!model.GetItem(2, 2)->data(PicturePathRole).isValid());
    // Drops the signals of the first refresh, so the count below belongs to the second.
    // QStandardItem::setData() emits nothing for an equal value, so merely storing the path again
    // would not pass.
    changed.clear();
    model.RefreshSnapshot(); // the same file again still repaints the row
    QVERIFY(changed.count() > 0);
}

// Each row holds one action on the proxy and the tree expected after it. Hiding a device takes its
// channels with it, while a device whose channels are all hidden stays.
void TestTreeModels::groupProxyRules_data()
{
    QTest::addColumn<ProxyStep>("step");
    QTest::addColumn<QString>("shown");
    // The tree of every row: D2 an online camera (type 1) with a video and a face channel, D5
    // an alarm host (type 9, offline) with a video, an alarm input and an unknown channel, and
    // D9 a P2P device (type 30).
    const auto none = [](GroupTreeProxyModel&, GroupTreeModel&) {};
    // The lambdas are wrapped in ProxyStep explicitly, because the stream operator checks the type
    // of the value against the type of the column.
    QTest::addRow("nothing hidden") << ProxyStep(none)
                                    << QStringLiteral("[G1 [D2 [C3 C4] D5 [C6 C7 C8] E10 D9 [C11]]]");
    QTest::addRow("HideNodeChannel(true)") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) { p.HideNodeChannel(true); })
                                           << QStringLiteral("[G1 [D2 D5 E10 D9]]");
    // The set type is spelled out to pick the overload that takes ids. C3 and C8 go although they
    // sit under different devices.
    QTest::addRow("HideNodeChannel(ids)") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) { p.HideNodeChannel(std::set<__int64>{3, 8}); })
                                          << QStringLiteral("[G1 [D2 [C4] D5 [C6 C7] E10 D9 [C11]]]");
    QTest::addRow("HideNodeDevice(ids)") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) { p.HideNodeDevice(std::set<__int64>{5}); })
                                         << QStringLiteral("[G1 [D2 [C3 C4] E10 D9 [C11]]]");
    QTest::addRow("HideNodeEmap(true)") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) { p.HideNodeEmap(true); })
                                        << QStringLiteral("[G1 [D2 [C3 C4] D5 [C6 C7 C8] D9 [C11]]]");
    // E10 is the one e-map in the tree, so hiding it by id looks the same as hiding all e-maps.
    QTest::addRow("HideNodeEmap(ids)") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) { p.HideNodeEmap(std::set<__int64>{10}); })
                                       << QStringLiteral("[G1 [D2 [C3 C4] D5 [C6 C7 C8] D9 [C11]]]");
    QTest::addRow("HideNodeP2PDevice") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) { p.HideNodeP2PDevice(true); })
                                       << QStringLiteral("[G1 [D2 [C3 C4] D5 [C6 C7 C8] E10]]");
    // D5 is the one device set to offline, and its three channels disappear with it.
    QTest::addRow("SetFilterOfflineDevice") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) { p.SetFilterOfflineDevice(true); })
                                            << QStringLiteral("[G1 [D2 [C3 C4] E10 D9 [C11]]]");
    QTest::addRow("SetFilterUnknownChannel") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) { p.SetFilterUnknownChannel(true); })
                                             << QStringLiteral("[G1 [D2 [C3 C4] D5 [C6 C7] E10 D9 [C11]]]");
    QTest::addRow("SetDeviceFilterFaceRegionChn") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) { p.SetDeviceFilterFaceRegionChn(true); })
                                                  << QStringLiteral("[G1 [D2 [C3] D5 [C6 C7 C8] E10 D9 [C11]]]");
    // The rule concerns channels below an alarm host: D5 loses its video C6 and alarm input C7,
    // while the video channel C3 of the camera D2 stays.
    QTest::addRow("SetFilerAlarmHostAlarmInAndVideoInChannel")
        << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) { p.SetFilerAlarmHostAlarmInAndVideoInChannel(true); })
        << QStringLiteral("[G1 [D2 [C3 C4] D5 [C8] E10 D9 [C11]]]");
    // The list takes channel type numbers. Type 1 keeps C3, C6 and C11, and type 5 keeps C4. C7
    // and C8 match neither and go.
    QTest::addRow("channel white list 1 and 5") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) {
        p.AddChannelWhiteList(1);
        p.AddChannelWhiteList(5);
    }) << QStringLiteral("[G1 [D2 [C3 C4] D5 [C6] E10 D9 [C11]]]");
    // Both lists have an entry before the call. Afterwards all channels show, so an empty white
    // list lets everything through and does not block everything.
    QTest::addRow("ClearChannel empties the lists") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) {
        p.AddChannelWhiteList(1);
        p.AddChannelBlackList(2);
        p.ClearChannel();
    }) << QStringLiteral("[G1 [D2 [C3 C4] D5 [C6 C7 C8] E10 D9 [C11]]]");
    // D9 loses its sole channel C11 and still shows, now without children.
    QTest::addRow("channel black list 1") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) { p.AddChannelBlackList(1); })
                                          << QStringLiteral("[G1 [D2 [C4] D5 [C7 C8] E10 D9]]");
    // With 30 taken off again, the list holds type 1 alone: D5 (type 9) and D9 (type 30) go. E10
    // stays because device lists do not apply to e-maps.
    QTest::addRow("device white list 1 then removed") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) {
        p.AddDeviceWhiteList(1);
        p.AddDeviceWhiteList(30);
        p.DelDeviceWhiteList(30);
    }) << QStringLiteral("[G1 [D2 [C3 C4] E10]]");
    QTest::addRow("device black list 9") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) { p.AddDeviceBlackList(9); })
                                         << QStringLiteral("[G1 [D2 [C3 C4] E10 D9 [C11]]]");
    // The name is tested for devices of type 1 only. D2 has that type and fails the pattern, while
    // D9 also fails it but stays because its type is 30.
    QTest::addRow("type name filter") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) {
        p.SetAcceptDevieTypeNameFilter(true, 1, QRegularExpression(QStringLiteral("^D5$")));
    }) << QStringLiteral("[G1 [D5 [C6 C7 C8] E10 D9 [C11]]]");
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // The QRegExp overload is compiled for Qt 5 only and must give the same result as the row
    // above.
    QTest::addRow("type name filter, QRegExp") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) {
        p.SetAcceptDevieTypeNameFilter(true, 1, QRegExp(QStringLiteral("^D5$")));
    }) << QStringLiteral("[G1 [D5 [C6 C7 C8] E10 D9 [C11]]]");
#endif
    // Among devices of type 9 only channels of type 2 remain, so D5 keeps C7. The other devices
    // keep their channels whatever the type.
    QTest::addRow("one device type, some channel types") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel&) {
        p.SetFilterOneDevChannelButSomeTypes(true, 9, std::set<int>{2});
    }) << QStringLiteral("[G1 [D2 [C3 C4] D5 [C7] E10 D9 [C11]]]");
    // The one row that uses the model argument: no device has the SIP intercom type at the start,
    // so D2 is given it before the rule is switched on.
    QTest::addRow("SIP intercom refused") << ProxyStep([](GroupTreeProxyModel& p, GroupTreeModel& m) {
        Find(m, QStringLiteral("D2"))->setData(int(DeviceTypeSipIntercom), DeviceTypeRole);
        p.SetAcceptKelmWithSIPVI(false);
    }) << QStringLiteral("[G1 [D5 [C6 C7 C8] E10 D9 [C11]]]");
}

void TestTreeModels::groupProxyRules()
{
    QFETCH(ProxyStep, step);
    QFETCH(QString, shown);
    GroupTreeModel model;
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[G1 [D2 [C3 C4] D5 [C6 C7 C8] E10 D9 [C11]]]")));
    setRole(model, "D2", DeviceTypeRole, 1);
    setRole(model, "C3", ChannelTypeRole, int(ChannelTypeVideo));
    setRole(model, "C4", ChannelTypeRole, int(ChannelTypeFaceRegion));
    setRole(model, "D5", DeviceTypeRole, int(DeviceTypeAlarmHost));
    setRole(model, "D5", OnlineRole, false);
    setRole(model, "C6", ChannelTypeRole, int(ChannelTypeVideo));
    setRole(model, "C7", ChannelTypeRole, int(ChannelTypeAlarmIn));
    setRole(model, "C8", ChannelTypeRole, int(ChannelTypeUnknown));
    setRole(model, "D9", DeviceTypeRole, int(DeviceTypeP2P));
    setRole(model, "C11", ChannelTypeRole, int(ChannelTypeVideo));
    // Declared after the model, so it is destroyed before it, and the tester goes before both.
    GroupTreeProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.SetModel(&model);
    QCOMPARE(proxy.sourceModel(), &model);
    // The action runs with the model already attached, so each rule has to refilter rows that are
    // showing, under the eyes of the tester.
    step(proxy, model);
    QCOMPARE(Describe(proxy), shown);
}

// A region tree has no device nodes: its channels carry the device type themselves, next to the
// channel type. Device rules must therefore be applied to the channel rows. The filters are added
// up step by step on one proxy.
void TestTreeModels::regionProxyAppliesDeviceRulesToChannels()
{
    RegionTreeModel model;
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[R1 [C2 C3 E4 R5 [C6]]]"), TreeNotation::RegionLetters()));
    model.GetItem(2, 2)->setData(int(DeviceTypeP2P), DeviceTypeRole);
    model.GetItem(2, 3)->setData(int(DeviceTypeDoorStation), DeviceTypeRole);
    model.GetItem(2, 3)->setData(int(ChannelTypeAlarmIn), ChannelTypeRole);
    model.GetItem(2, 6)->setData(int(DeviceTypeDoorStation), DeviceTypeRole);
    model.GetItem(2, 6)->setData(int(ChannelTypeVideo), ChannelTypeRole);
    RegionTreeProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.SetModel(&model);
    const auto letters = TreeNotation::RegionLetters();
    proxy.HideNodeP2PDevice(true);
    QCOMPARE(Describe(proxy, letters), QStringLiteral("[R1 [C3 E4 R5 [C6]]]"));
    // C3 and C6 both have the door station type. C3 is an alarm input and goes, C6 is a video
    // channel and stays.
    proxy.FilterQuorChannelButVideoIn(true);
    QCOMPARE(Describe(proxy, letters), QStringLiteral("[R1 [E4 R5 [C6]]]"));
    proxy.HideNodeEmap(true);
    proxy.AddDeviceBlackList(int(DeviceTypeDoorStation));
    // R5 stays although its last child is hidden: a filter on channels does not remove the region
    // above them.
    QCOMPARE(Describe(proxy, letters), QStringLiteral("[R1 [R5]]"));
    proxy.DelDeviceBlackList(int(DeviceTypeDoorStation));
    // C6 is a video channel and does not pass a list of type 2. C3 would pass it, but the door
    // station filter still hides it: a node shows only if every active rule accepts it.
    proxy.AddChannelWhiteList(2);
    QCOMPARE(Describe(proxy, letters), QStringLiteral("[R1 [R5]]"));
    proxy.ClearChannelWhiteList();
    QCOMPARE(Describe(proxy, letters), QStringLiteral("[R1 [R5 [C6]]]"));
}

void TestTreeModels::intercomProxyHidesDevices()
{
    VideoIntercomTreeModel model;
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[A1 [B2 [D3 D4] D5]]"), TreeNotation::IntercomLetters()));
    // D4 alone gets the unknown device type, so that the first filter has exactly one node to
    // hide.
    model.GetItem(2, 4)->setData(int(DeviceTypeUnknown), DeviceTypeRole);
    model.GetItem(2, 3)->setData(1, DeviceTypeRole);
    model.GetItem(2, 5)->setData(1, DeviceTypeRole);
    VideoIntercomTreeProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.SetModel(&model);
    const auto letters = TreeNotation::IntercomLetters();
    proxy.SetFilterUnknownDevice(true);
    QCOMPARE(Describe(proxy, letters), QStringLiteral("[A1 [B2 [D3] D5]]"));
    // Hiding devices altogether leaves the groupings A1 and B2, now without any device.
    proxy.HideNodeDevice(true);
    QCOMPARE(Describe(proxy, letters), QStringLiteral("[A1 [B2]]"));
    // The switch for all devices is turned off before the set of ids is given. D4 stays hidden in
    // the last check because the filter for unknown devices is still on.
    proxy.HideNodeDevice(false);
    proxy.HideNodeDevice(std::set<__int64>{5});
    QCOMPARE(Describe(proxy, letters), QStringLiteral("[A1 [B2 [D3]]]"));
}

void TestTreeModels::golfProxyHidesEmapsInPictureMode()
{
    GolfGroupTreeModel model;
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[G1 [D2 E3]]")));
    // The second argument is the mode. Both proxies stand on the same model at once, so the
    // difference in the results can come from the mode alone.
    GolfGroupTreeProxyModel list(nullptr, 0);
    GolfGroupTreeProxyModel picture(nullptr, 2);
    list.SetModel(&model);
    picture.SetModel(&model);
    QCOMPARE(list.GetMode(), 0);
    QCOMPARE(picture.GetMode(), 2);
    QCOMPARE(Describe(list), QStringLiteral("[G1 [D2 E3]]"));
    QCOMPARE(Describe(picture), QStringLiteral("[G1 [D2]]"));
}

void TestTreeModels::filtersRunAgainWhenTheirRolesChange()
{
    GroupTreeModel model;
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[G1 [D2 D3]]")));
    GroupTreeProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.SetModel(&model);
    // While no filter reads the online state, a status change shows what it showed; turning the
    // filter on finds the state the device is in.
    model.GetItem(2, 3)->setData(false, OnlineRole);
    QCOMPARE(Describe(proxy), QStringLiteral("[G1 [D2 D3]]"));
    proxy.SetFilterOfflineDevice(true);
    QCOMPARE(Describe(proxy), QStringLiteral("[G1 [D2]]"));
    // No event loop runs between a change and its check, so the proxy must have refiltered by the
    // time Describe() reads it.
    model.GetItem(2, 3)->setData(true, OnlineRole);
    QCOMPARE(Describe(proxy), QStringLiteral("[G1 [D2 D3]]"));
    model.GetItem(2, 3)->setData(false, OnlineRole);
    QCOMPARE(Describe(proxy), QStringLiteral("[G1 [D2]]"));
    proxy.SetFilterOfflineDevice(false);
    QCOMPARE(Describe(proxy), QStringLiteral("[G1 [D2 D3]]"));
}

// A node shows if it matches, if something below it matches, or if something above it matches.
void TestTreeModels::searchKeepsMatchesTheirAncestorsAndDescendants_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addRow("empty shows all") << QString() << QStringLiteral("[Site [Lobby [Cam A Cam B] Yard [Gate [Door cam]]]]");
    // "Door cam" does not contain the text and shows because its device does. Yard and Site stay
    // as the way to Gate, and Lobby has no part in the match and goes.
    QTest::addRow("device shows its channels") << QStringLiteral("gate") << QStringLiteral("[Site [Yard [Gate [Door cam]]]]");
    QTest::addRow("letter case is ignored") << QStringLiteral("CAM") << QStringLiteral("[Site [Lobby [Cam A Cam B] Yard [Gate [Door cam]]]]");
    // The space counts as part of the text: "m b" is found in "Cam B" as a whole and not as two
    // words.
    QTest::addRow("part of a word") << QStringLiteral("m b") << QStringLiteral("[Site [Lobby [Cam B]]]");
    QTest::addRow("no match shows nothing") << QStringLiteral("zebra") << QStringLiteral("[]");
}

void TestTreeModels::searchKeepsMatchesTheirAncestorsAndDescendants()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    GroupTreeModel model;
    QStandardItem* site = model.AddNode(nullptr, 1, 1, QStringLiteral("Site"));
    QStandardItem* lobby = model.AddNode(site, 2, 2, QStringLiteral("Lobby"));
    model.AddNode(lobby, 3, 3, QStringLiteral("Cam A"));
    model.AddNode(lobby, 3, 4, QStringLiteral("Cam B"));
    QStandardItem* yard = model.AddNode(site, 1, 5, QStringLiteral("Yard"));
    QStandardItem* gate = model.AddNode(yard, 2, 6, QStringLiteral("Gate"));
    model.AddNode(gate, 3, 7, QStringLiteral("Door cam"));
    GroupTreeProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.SetModel(&model);
    proxy.Search(text);
    QCOMPARE(Describe(proxy), shown);
    // Whatever the row searched for, clearing the text must bring the whole tree back, also after
    // a search that hid everything.
    proxy.Search(QString());
    QCOMPARE(Describe(proxy), QStringLiteral("[Site [Lobby [Cam A Cam B] Yard [Gate [Door cam]]]]"));
}

void TestTreeModels::searchPatternIsTheLastText()
{
    GroupTreeProxyModel proxy;
    // The text holds characters with a meaning in regular expressions, and it has to read back as
    // typed, without escapes. The proxy has no source model here, so Search() must also work
    // without one.
    proxy.Search(QStringLiteral("a.b*"));
    QCOMPARE(OrvexComponent::Compat::FilterPatternOf(proxy), QStringLiteral("a.b*"));
    proxy.Search(QString());
    QCOMPARE(OrvexComponent::Compat::FilterPatternOf(proxy), QString());
}

void TestTreeModels::expandSetOpensTheAncestorsOfEveryMatch()
{
    GroupTreeModel model;
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[G1 [G2 [D3 [C4]] G5 [D6 [C44]]] G7]")));
    GroupTreeProxyModel proxy;
    proxy.SetModel(&model);
    // Without a search there is nothing to open, even though all rows are accepted.
    QVERIFY(proxy.GetExpandAcceptsRow().empty());
    proxy.Search(QStringLiteral("c4"));
    std::set<QModelIndex> expected;
    // Pairs of type and id for the nodes above C4 and C44, both of which contain "c4". The matches
    // themselves are not in the set, and neither is G7, which has none below it.
    for (auto key : {qMakePair(1, 1), qMakePair(1, 2), qMakePair(2, 3), qMakePair(1, 5), qMakePair(2, 6)})
        expected.insert(model.GetItem(key.first, key.second)->index());
    QCOMPARE(proxy.GetExpandAcceptsRow(), expected);
}

void TestTreeModels::searchDoesNotRevealHiddenNodes()
{
    GroupTreeModel model;
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[G1 [D2 [C3] D4 [C5]]]")));
    GroupTreeProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.SetModel(&model);
    // The search for "C" matches C3 and C5, but C3 is below the hidden D2. Search and filters must
    // both accept a node.
    proxy.HideNodeDevice(std::set<__int64>{2});
    proxy.Search(QStringLiteral("C"));
    QCOMPARE(Describe(proxy), QStringLiteral("[G1 [D4 [C5]]]"));
    proxy.Search(QStringLiteral("D2"));
    QCOMPARE(Describe(proxy), QStringLiteral("[]"));
    // The hidden D2 matches the text, yet it must not ask for G1 to be opened, as there would be
    // nothing to see in it.
    QVERIFY(proxy.GetExpandAcceptsRow().empty());
}

void TestTreeModels::renameDuringASearchRefiltersTheRenamedNodesDescendants()
{
    GroupTreeModel model;
    QVERIFY(TreeNotation::Build(model, QStringLiteral("[G1 [D2 [C3 C4] G5]]")));
    GroupTreeProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.SetModel(&model);
    // Only C3 matches, so C4 is hidden until its parent is renamed to something that matches.
    proxy.Search(QStringLiteral("c3"));
    QCOMPARE(Describe(proxy), QStringLiteral("[G1 [D2 [C3]]]"));
    // The shown device comes to match: all its channels show; it stops: only the match again.
    QVERIFY(model.RenameNode(2, 2, QStringLiteral("C3 box")));
    // C4 has not changed and sends no signal of its own. It can appear only if the rename of D2
    // makes the proxy filter the rows below D2 again, and the second rename has to undo that the
    // same way.
    QCOMPARE(Describe(proxy), QStringLiteral("[G1 [C3 box [C3 C4]]]"));
    QVERIFY(model.RenameNode(2, 2, QStringLiteral("D2")));
    QCOMPARE(Describe(proxy), QStringLiteral("[G1 [D2 [C3]]]"));
}

void TestTreeModels::sortTypesAndTopDevice_data()
{
    QTest::addColumn<int>("sortType");
    QTest::addColumn<int>("topDevice");
    QTest::addColumn<QString>("shown");
    QTest::addRow("source order") << 0 << -1 << QStringLiteral("[Root [beta Alpha gamma Delta]]");
    // Letter case must not count: a plain comparison would put Alpha and Delta before beta.
    QTest::addRow("A to Z") << 1 << -1 << QStringLiteral("[Root [Alpha beta Delta gamma]]");
    QTest::addRow("Z to A") << 2 << -1 << QStringLiteral("[Root [gamma Delta beta Alpha]]");
    QTest::addRow("unknown type is source order") << 7 << -1 << QStringLiteral("[Root [beta Alpha gamma Delta]]");
    // The value 4 lifts gamma, the one device of that type, to the front. The others keep the
    // order of the sort type, and -1 lifts nothing.
    QTest::addRow("top device, source order") << 0 << 4 << QStringLiteral("[Root [gamma beta Alpha Delta]]");
    QTest::addRow("top device, A to Z") << 1 << 4 << QStringLiteral("[Root [gamma Alpha beta Delta]]");
}

void TestTreeModels::sortTypesAndTopDevice()
{
    QFETCH(int, sortType);
    QFETCH(int, topDevice);
    QFETCH(QString, shown);
    GroupTreeModel model;
    QStandardItem* root = model.AddNode(nullptr, 1, 1, QStringLiteral("Root"));
    int id = 2;
    // The ids run from 2 in list order: beta 2, Alpha 3, gamma 4, Delta 5. The line after the loop
    // therefore gives gamma device type 4, while the others keep 1.
    for (const char* name : {"beta", "Alpha", "gamma", "Delta"})
        model.AddNode(root, 2, id++, QLatin1String(name))->setData(1, DeviceTypeRole);
    model.GetItem(2, 4)->setData(4, DeviceTypeRole);
    GroupTreeProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.SetModel(&model);
    // Sorts A to Z first, so the rows that expect source order prove that a sort is undone, not
    // just that none was made.
    proxy.SetSortType(1);
    proxy.SetSortType(sortType);
    proxy.SetTopDevice(topDevice);
    QCOMPARE(Describe(proxy), shown);
}

void TestTreeModels::sameModelTwiceKeepsTheProxyListening_data()
{
    addTreeKinds();
}

void TestTreeModels::sameModelTwiceKeepsTheProxyListening()
{
    QFETCH(QString, kind);
    TreeKind k = treeKind(kind);
    TreeModelBase& model = *k.model;
    TreeProxyModelBase& proxy = *k.proxy;
    const int top = k.children.values(0).first();
    const int leaf = k.p2pType;
    int holder = top;
    // Follows the nesting down from the top until a type is found that may hold the leaf. A group
    // or region can hold it directly, so holder stays at top. In the intercom tree it moves one
    // level down. Each type passed on the way needs an entry in children, or first() would be
    // called on an empty list.
    while (!k.children.values(holder).contains(leaf))
        holder = k.children.values(holder).first();
    QStandardItem* parent = model.AddNode(nullptr, top, 1, QStringLiteral("Top"));
    if (holder != top)
        parent = model.AddNode(parent, holder, 2, QStringLiteral("Holder"));
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.SetModel(&model);
    // The second call must neither lose the connections to the model nor leave them doubled in a
    // way that the steps below would notice.
    proxy.SetModel(&model);
    QCOMPARE(proxy.sourceModel(), &model);
    k.hideP2P(proxy, true);

    // Rows added afterwards appear, and the filter runs again when a role it reads changes.
    QStandardItem* added = model.AddNode(parent, leaf, 99, QStringLiteral("Added"));
    QVERIFY2(Describe(proxy).contains(QLatin1String("Added")), qPrintable(Describe(proxy)));
    // Three changes in a row test the connections: a new row, a role that hides it, and a role
    // that shows it again for the search.
    added->setData(int(DeviceTypeP2P), DeviceTypeRole);
    QVERIFY2(!Describe(proxy).contains(QLatin1String("Added")), qPrintable(Describe(proxy)));
    added->setData(1, DeviceTypeRole);
    proxy.Search(QStringLiteral("add"));
    // The parent is looked up by its source index. size_t(1) matches the type that count()
    // returns, as QCOMPARE needs equal types.
    QCOMPARE(proxy.GetExpandAcceptsRow().count(parent->index()), size_t(1));
    proxy.Search(QString());
    QVERIFY(model.RemoveNode(leaf, 99));
    QVERIFY(!Describe(proxy).contains(QLatin1String("Added")));
}

void TestTreeModels::proxiesStaySoundThroughAChurnOfChanges_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<quint32>("seed");
    for (const char* kind : {"group", "golf", "region", "intercom"}) {
        // Three fixed seeds for each of the four trees give 12 runs, and the seed in the row's
        // name tells which one to repeat.
        for (quint32 seed : {1u, 2u, 3u})
            QTest::addRow("%s, seed %u", kind, seed) << QString::fromLatin1(kind) << seed;
    }
}

// Makes 120 random changes to a model with one proxy attached, and after each compares that proxy
// with a new one given the same settings. A difference means that the old proxy missed a change or
// kept something outdated.
void TestTreeModels::proxiesStaySoundThroughAChurnOfChanges()
{
    QFETCH(QString, kind);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    TreeKind k = treeKind(kind);
    TreeModelBase& model = *k.model;
    TreeProxyModelBase& proxy = *k.proxy;
    // Counts on across LoadTree as well, so no id is used twice in a run and type and id name one
    // node.
    __int64 nextId = 1;
    // Mixed case, spaces, a digit and a letter outside ASCII give the search and the sorting
    // varied input. Repeats are expected, so equal names must sort the same way in both proxies.
    const QStringList names{QStringLiteral("Lobby"), QStringLiteral("Gate cam"), QStringLiteral("Yard 2"),
                            QStringLiteral("door"), QStringLiteral("Camera"), QStringLiteral("Ärger")};
    auto name = [&] { return names.at(random.bounded(names.size())); };
    // Adds one node below a random node that may hold one (or at the top).
    auto addSomewhere = [&](TreeModelBase& m) {
        // The null entry stands for the top level. It also keeps the list from being empty, so
        // there is something to pick even in an empty tree.
        QVector<QStandardItem*> holders{nullptr};
        for (QStandardItem* item : allItems(m)) {
            if (k.children.contains(nodeType(item)))
                holders << item;
        }
        QStandardItem* parent = holders.at(random.bounded(holders.size()));
        // Not empty either: a parent is in the list only if its type has an entry in children, and
        // 0 has one in every tree.
        const QList<int> types = k.children.values(parent ? nodeType(parent) : 0);
        m.AddNode(parent, types.at(random.bounded(types.size())), nextId++, name());
    };
    // Takes the model as a parameter because it also serves as the loader for LoadTree further
    // down.
    auto fill = [&](TreeModelBase& m) {
        for (int i = 0; i < 12; ++i)
            addSomewhere(m);
    };
    fill(model);

    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.SetModel(&model);
    QString search;
    bool hideP2P = false;
    int sortType = 0;
    int topDevice = -1;
    // The numbers of the operations so far, printed when a comparison fails to show what led up to
    // it.
    QStringList trail;
    for (int step = 0; step < 120; ++step) {
        // Collected anew in each step, since a removal or a load deletes items and would leave
        // older pointers dangling.
        const QVector<QStandardItem*> items = allItems(model);
        QStandardItem* some = items.isEmpty() ? nullptr : items.at(random.bounded(items.size()));
        const int op = random.bounded(11);
        trail << QString::number(op);
        switch (op) {
        // Two of the eleven numbers add a node, so that the tree tends to grow despite the
        // removals.
        case 0:
        case 1: addSomewhere(model); break;
        case 2:
            // Small trees are spared, but a removed node takes its whole branch along, so the tree
            // can still become empty. That is why some is checked for null in the cases that use
            // it.
            if (some && items.size() > 4)
                model.RemoveNode(nodeType(some), nodeId(some));
            break;
        case 3:
            if (some) {
                QStandardItem* to = items.at(random.bounded(items.size()));
                // Keeps to the nesting of the tree. The target can still be the node itself or lie
                // below it, in which case MoveNode refuses and nothing changes.
                if (k.children.values(nodeType(to)).contains(nodeType(some)))
                    model.MoveNode(nodeType(some), nodeId(some), nodeType(to), nodeId(to));
            }
            break;
        case 4:
            if (some)
                model.RenameNode(nodeType(some), nodeId(some), name());
            break;
        case 5:
            // One time in three only, because a load throws away the tree that the earlier steps
            // have shaped.
            if (random.bounded(3) == 0)
                model.LoadTree(fill);
            break;
        case 6: {
            // Covers no search, a text with many matches, a different letter case, and "zz", which
            // is in none of the names.
            const QStringList texts{QString(), QStringLiteral("a"), QStringLiteral("cam"), QStringLiteral("GATE"), QStringLiteral("zz")};
            search = texts.at(random.bounded(texts.size()));
            proxy.Search(search);
            break;
        }
        case 7:
            hideP2P = !hideP2P;
            k.hideP2P(proxy, hideP2P);
            break;
        case 8:
            // Changes the type on the kind of node that HideNodeP2PDevice reads, so the filter has
            // to react while it is on and take note for later while it is off.
            if (some && nodeType(some) == k.p2pType)
                some->setData(random.bounded(2) ? int(DeviceTypeP2P) : 1, DeviceTypeRole);
            break;
        case 9:
            if (random.bounded(2)) {
                sortType = random.bounded(3);
                proxy.SetSortType(sortType);
            } else {
                topDevice = random.bounded(2) ? -1 : int(DeviceTypeP2P);
                proxy.SetTopDevice(topDevice);
            }
            break;
        case 10: proxy.SetModel(&model); break;
        }
        // The proxy that lived through it all shows what a proxy set up afresh shows.
        std::unique_ptr<TreeProxyModelBase> fresh = k.makeProxy();
        fresh->SetModel(&model);
        k.hideP2P(*fresh, hideP2P);
        fresh->SetSortType(sortType);
        fresh->SetTopDevice(topDevice);
        fresh->Search(search);
        QVERIFY2(Describe(proxy) == Describe(*fresh),
                 qPrintable(QStringLiteral("after steps %1:\n  lived %2\n  fresh %3")
                                .arg(trail.join(QLatin1Char(' ')), Describe(proxy), Describe(*fresh))));
        // Both sets hold indexes of the same source model, so they can be compared directly
        // although they come from two proxies.
        QCOMPARE(proxy.GetExpandAcceptsRow(), fresh->GetExpandAcceptsRow());
        // A failure reported by the tester does not leave this function as a failed QVERIFY2 does.
        // Without this check the loop would run on and bury the first broken step.
        if (QTest::currentTestFailed())
            return;
    }
}

// Supplies main() with an application object and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestTreeModels)
#include "tst_treemodels.moc"
