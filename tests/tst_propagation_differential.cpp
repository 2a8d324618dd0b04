// The controls' propagation against the reference propagation, on thousands of random trees,
// filters, device-manager answers, flags and clicks: the states must come out the same, and the
// controls may ask the device manager less but never something the reference does not ask.
#include "FakeDeviceManager.h"
#include "GolfGroupTreeCtrl.h"
#include "GroupTreeCtrl.h"
#include "ReferencePropagation.h"
#include "RegionTreeCtrl.h"
#include "TreeModels.h"
#include "TreeRoles.h"
#include "VideoIntercomTreeCtrl.h"
#include "trees/TreeControlCore.h"
#include "trees/TreeViewBase.h"

#include <QAbstractProxyModel>
#include <QRandomGenerator>
#include <QtTest>
#include <set>

using namespace OrvexComponent;
using namespace OrvexModel;

namespace {

// Chooses which model and control Setup builds and which reference runReference uses. Group and
// Golf share one reference propagation; Region and Intercom have their own.
enum class Kind { Group, Golf, Region, Intercom };

// One random case, applied alike to the reference's and the control's copy.
struct Node
{
    int parent; // index in the list, -1 for the top level
    int type;
    qint64 id;
    int state;      // 0, 1, 2; 3: no check state at all
    int kind;       // DeviceKindRole
    int channelType;
};

// Holds values and no item pointers, so two Setups built from the same Case start equal and share
// nothing that one run could change under the other.
struct Case
{
    // A parent stands before its children, which lets Setup build the tree in one pass. The index
    // in this list is also the index in Setup::items.
    QVector<Node> nodes;
    // Setup passes on the sets that a control has a setter for: all three for Group and Golf,
    // channels and emaps for Region, devices for Intercom.
    std::set<__int64> hiddenChannels, hiddenDevices, hiddenEmaps;
    QMap<__int64, bool> selectable, userControl;
    QMap<__int64, int> deviceTypes;
    QMap<__int64, OrvexLogic::ChannelInfo> channels;
    // Keyed by device id and channel number, not by channel id.
    QMap<QPair<__int64, int>, int> status;
    bool offlineFlag = false;
    bool noUserFlag = true;
    bool onlyQuor = false;
    int click = 0;
    bool check = true;
    // True when the clicked item already carries its new check state as propagation starts, false
    // when it still has its random old one. Both starting points must lead to the reference's
    // result.
    bool delegateWrote = true;
};

// The case depends on the generator's state and the kind alone. Adding, removing or reordering a
// draw changes the rest of this case and the cases after it for the same seed.
Case randomCase(QRandomGenerator& rng, Kind kind)
{
    Case c;
    const bool region = kind == Kind::Region;
    const bool intercom = kind == Kind::Intercom;
    const int groupType = region ? 1 : intercom ? 256 : 1;
    const int channelType = region ? 2 : 3;
    const int emapType = region ? 3 : 4;
    qint64 nextId = 1;
    // The first node is of a type that may hold children, so the holders list below has at least
    // one entry and its size is a valid bound for the draw.
    c.nodes.append({-1, groupType, nextId++, int(rng.bounded(3)), 0, 1});
    // The upper bound is exclusive and the root counts too, so a tree has 4 to 39 nodes.
    const int count = int(rng.bounded(4, 40));
    for (int i = 1; i < count; ++i) {
        // A parent among the nodes that may hold children.
        QVector<int> holders;
        for (int j = 0; j < c.nodes.size(); ++j) {
            const int t = c.nodes[j].type;
            // Group and Golf put children under types 1 and 2, Region under type 1 alone, Intercom
            // under 256 to 258. Nodes of other types stay leaves.
            if (t == groupType || (intercom && t >= 256 && t <= 258) || (!region && !intercom && t == 2))
                holders.append(j);
        }
        // One node in ten goes to the top level. The others pick among nodes already in the list,
        // so no cycle can arise.
        const int parent = rng.bounded(10) == 0 ? -1 : holders[int(rng.bounded(holders.size()))];
        const int parentType = parent < 0 ? groupType : c.nodes[parent].type;
        int type;
        const int roll = int(rng.bounded(100));
        if (intercom) {
            // The thresholds are cumulative percentages: a roll of 0 to 24 gives a type from 256
            // to 258, 25 to 84 gives 2, 85 to 91 gives 5, and the last 8 give 3.
            type = roll < 25 ? 256 + int(rng.bounded(3)) : roll < 85 ? 2 : roll < 92 ? 5 : 3;
        } else if (region) {
            type = roll < 20 ? 1 : roll < 80 ? 2 : roll < 90 ? 3 : 5;
        } else if (parentType == 2) {
            type = roll < 85 ? 3 : roll < 92 ? 4 : roll < 96 ? 5 : 1;
        } else {
            type = roll < 20 ? 1 : roll < 65 ? 2 : roll < 80 ? 3 : roll < 92 ? 4 : 5;
        }
        // The second draw happens only when the first misses: 1/8 become 2, then 1/6 of the
        // remaining 7/8 (about 15 %) become 5, and about 73 % stay 1.
        const int chType = rng.bounded(8) == 0 ? 2 : (rng.bounded(6) == 0 ? 5 : 1);
        // Elements in braces are evaluated left to right, so the draws keep a fixed order, which a
        // plain argument list would not promise. One node in twelve gets state 3, meaning no check
        // state.
        c.nodes.append({parent, type, nextId++, rng.bounded(12) == 0 ? 3 : int(rng.bounded(3)), int(rng.bounded(4)), chType});
    }
    const int deviceTypeChoices[] = {1, 2, 3, 4, 5, 15, 17, 18, 9, 0};
    for (const Node& n : c.nodes) {
        // Answers about devices and channels, including ids that are no device at all.
        c.selectable[n.id] = rng.bounded(5) != 0;
        c.userControl[n.id] = rng.bounded(2) != 0;
        // The bound equals the number of entries in deviceTypeChoices; the two must change
        // together.
        c.deviceTypes[n.id] = deviceTypeChoices[rng.bounded(10)];
        // A quarter of the ids get no channel info, so lookups that find nothing are covered as
        // well.
        if (rng.bounded(4) != 0) {
            OrvexLogic::ChannelInfo info;
            info.channelId = n.id;
            // A top-level node has no parent to name as its device, so it gets an id from 1 to 49.
            // As node ids count up from 1, this may hit a node of the tree or none.
            info.deviceId = n.parent >= 0 ? c.nodes[n.parent].id : qint64(rng.bounded(1, 50));
            info.channelNo = int(rng.bounded(1, 5));
            info.channelType = rng.bounded(5) == 0 ? 7 : 1;
            c.channels.insert(n.id, info);
            // With channel numbers from 1 to 4, siblings can share a key; the later node's status
            // then replaces the earlier one's.
            c.status[qMakePair(__int64(info.deviceId), info.channelNo)] = rng.bounded(3) == 0 ? 1 : 2;
        }
        if (n.type == channelType && rng.bounded(8) == 0)
            c.hiddenChannels.insert(n.id);
        if (n.type == 2 && rng.bounded(10) == 0)
            c.hiddenDevices.insert(n.id);
        if (n.type == emapType && rng.bounded(5) == 0)
            c.hiddenEmaps.insert(n.id);
    }
    c.offlineFlag = rng.bounded(2) != 0;
    c.noUserFlag = rng.bounded(2) != 0;
    c.onlyQuor = rng.bounded(2) != 0;
    c.click = int(rng.bounded(c.nodes.size()));
    c.check = rng.bounded(2) != 0;
    c.delegateWrote = rng.bounded(6) != 0;
    return c;
}

// One side of the comparison with its own device manager, model and control. Members are destroyed
// in reverse order, so the control goes first, while the model and the device manager it was given
// still exist.
struct Setup
{
    FakeDeviceManager dm;
    std::unique_ptr<TreeModelBase> model;
    std::unique_ptr<QWidget> ctrl;
    QVector<QStandardItem*> items;
    QAbstractProxyModel* proxy = nullptr;
    TreeViewBase* view = nullptr;

    // The model is filled before the control gets it, and the filters and flags follow. The
    // reference side builds a real control too, because its propagation works on that control's
    // proxy and view.
    Setup(const Case& c, Kind kind)
    {
        switch (kind) {
        case Kind::Group: model = std::make_unique<GroupTreeModel>(); ctrl = std::make_unique<GroupTreeCtrl>(); break;
        case Kind::Golf: model = std::make_unique<GolfGroupTreeModel>(); ctrl = std::make_unique<GolfGroupTreeCtrl>(); break;
        case Kind::Region: model = std::make_unique<RegionTreeModel>(); ctrl = std::make_unique<RegionTreeCtrl>(); break;
        case Kind::Intercom: model = std::make_unique<VideoIntercomTreeModel>(); ctrl = std::make_unique<VideoIntercomTreeCtrl>(); break;
        }
        for (const Node& n : c.nodes) {
            QStandardItem* item = model->AddNode(n.parent < 0 ? nullptr : items[n.parent], n.type, n.id, QStringLiteral("n%1").arg(n.id));
            // An invalid variant leaves the item without a check state, which is different from
            // state 0; States() shows it as a dash.
            if (n.state == 3)
                item->setData(QVariant(), Qt::CheckStateRole);
            else
                item->setData(n.state, Qt::CheckStateRole);
            item->setData(n.kind, DeviceKindRole);
            item->setData(n.channelType, ChannelTypeRole);
            items.append(item);
        }
        dm.selectable = c.selectable;
        dm.userControl = c.userControl;
        dm.deviceTypes = c.deviceTypes;
        dm.channels = c.channels;
        dm.channelStatus = c.status;
        // The reference later works through this view and the proxy found here, so the control
        // must keep that proxy when SetModel is called.
        view = ctrl->findChild<TreeViewBase*>(QStringLiteral("tvDevTree"));
        proxy = qobject_cast<QAbstractProxyModel*>(view->model());
        auto apply = [&](auto* tree) {
            tree->SetDeviceManager(&dm);
            tree->SetModel(model.get());
        };
        if (auto* t = qobject_cast<GroupTreeCtrl*>(ctrl.get())) {
            apply(t);
            t->HideNodeChannel(c.hiddenChannels);
            t->HideNodeDevice(c.hiddenDevices);
            t->HideNodeEmap(c.hiddenEmaps);
            t->SetOfflineChannelCheck(c.offlineFlag);
            t->SetNoUserControlCheck(c.noUserFlag);
        } else if (auto* t = qobject_cast<GolfGroupTreeCtrl*>(ctrl.get())) {
            apply(t);
            t->HideNodeChannel(c.hiddenChannels);
            t->HideNodeDevice(c.hiddenDevices);
            t->HideNodeEmap(c.hiddenEmaps);
            t->SetOfflineChannelCheck(c.offlineFlag);
            t->SetNoUserControlCheck(c.noUserFlag);
        } else if (auto* t = qobject_cast<RegionTreeCtrl*>(ctrl.get())) {
            apply(t);
            t->HideNodeChannel(c.hiddenChannels);
            t->HideNodeEmap(c.hiddenEmaps);
        } else if (auto* t = qobject_cast<VideoIntercomTreeCtrl*>(ctrl.get())) {
            apply(t);
            t->HideNodeDevice(c.hiddenDevices);
            t->EnableOnlyQuorCheck(c.onlyQuor);
        }
        QStandardItem* clicked = items[c.click];
        // Without this write the click starts from the item's old state, and propagation has to
        // set the clicked item itself.
        if (c.delegateWrote)
            clicked->setData(c.check ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        // Drops the questions asked while the control was being set up, so that the recorded calls
        // are those of the propagation.
        dm.ClearCalls();
    }

    // One character per node in node order, for example "20-1" for four nodes of which the third
    // has no check state. A difference at position i points to nodes[i].
    QString States() const
    {
        QString s;
        for (QStandardItem* item : items) {
            const QVariant v = item->data(Qt::CheckStateRole);
            s += v.isValid() ? QString::number(v.toInt()) : QStringLiteral("-");
        }
        return s;
    }
};

// Works on the items of its own Setup. The flags go in as constructor arguments here, while the
// control received them through its setters.
void runReference(Setup& s, const Case& c, Kind kind)
{
    TreeControlCore core(s.proxy, s.view);
    QStandardItem* item = s.items[c.click];
    switch (kind) {
    case Kind::Group:
    case Kind::Golf:
        ReferenceGroupPropagation(core, &s.dm, c.offlineFlag, c.noUserFlag).UpdateSelectedState(item, c.check);
        break;
    case Kind::Region:
        ReferenceRegionPropagation(core, &s.dm).UpdateSelectedState(item, c.check);
        break;
    case Kind::Intercom:
        ReferenceIntercomPropagation(core, &s.dm, c.onlyQuor).UpdateSelectedState(item, c.check);
        break;
    }
}

// Needs no flags or filters, because Setup has already given them to the control.
void runControl(Setup& s, const Case& c)
{
    QStandardItem* item = s.items[c.click];
    if (auto* t = qobject_cast<GroupTreeCtrl*>(s.ctrl.get()))
        t->UpdateSelectedState(item, c.check);
    else if (auto* t = qobject_cast<GolfGroupTreeCtrl*>(s.ctrl.get()))
        t->UpdateSelectedState(item, c.check);
    else if (auto* t = qobject_cast<RegionTreeCtrl*>(s.ctrl.get()))
        t->UpdateSelectedState(item, c.check);
    else if (auto* t = qobject_cast<VideoIntercomTreeCtrl*>(s.ctrl.get()))
        t->UpdateSelectedState(item, c.check);
}

} // namespace

// Lets Kind be a test data column. The macro specialises a template of Qt's, so it has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestPropagationDifferential : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameStatesAndNoNewQuestions_data();
    void sameStatesAndNoNewQuestions();
};

// Fixed seeds make each row repeatable, so a case number in a failure message means the same tree
// on the next run.
void TestPropagationDifferential::sameStatesAndNoNewQuestions_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<quint32>("seed");
    QTest::addRow("group") << Kind::Group << 11u;
    QTest::addRow("golf") << Kind::Golf << 23u;
    QTest::addRow("region") << Kind::Region << 37u;
    QTest::addRow("intercom") << Kind::Intercom << 41u;
}

void TestPropagationDifferential::sameStatesAndNoNewQuestions()
{
    QFETCH(Kind, kind);
    QFETCH(quint32, seed);
    // One generator runs through all cases of a row, so reaching case i again means drawing cases
    // 0 to i - 1 first.
    QRandomGenerator rng(seed);
    constexpr int kCases = 1500;
    for (int i = 0; i < kCases; ++i) {
        const Case c = randomCase(rng, kind);
        Setup reference(c, kind);
        Setup control(c, kind);
        // Checks the common starting point: if setup alone made the two sides differ, the
        // comparison after the runs would say nothing about propagation.
        QCOMPARE(control.States(), reference.States());
        runReference(reference, c, kind);
        runControl(control, c);
        QVERIFY2(control.States() == reference.States(),
                 qPrintable(QStringLiteral("case %1: states %2, reference %3 (click %4, check %5)")
                                .arg(i).arg(control.States(), reference.States()).arg(c.click).arg(c.check)));
        // A set drops order and repeats. If the reference asked A and B, a control asking A twice
        // passes, while one asking A and C fails on C.
        const QSet<QString> asked(reference.dm.calls.begin(), reference.dm.calls.end());
        for (const QString& call : qAsConst(control.dm.calls))
            QVERIFY2(asked.contains(call), qPrintable(QStringLiteral("case %1: asked %2, which the reference does not").arg(i).arg(call)));
    }
}

QTEST_MAIN(TestPropagationDifferential)
#include "tst_propagation_differential.moc"
