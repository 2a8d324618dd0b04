// Single edits, the expand-all and the searches on the group control, opened as an operator meets it
// (the operator's open tree: everything below the root open), each beside plain Qt doing the same
// work from the same state. The sample site applies an edit to every model it has, and every
// control on a model lays out for it: each scene is kept alone on the site's models. Every
// iteration starts from the operator's open tree (restored outside the timing), and every
// benchmark checks its result once, outside the timing, against a reference from the host's
// model; a result that differs fails the run.
//   RenameChannel/N          one channel renamed in place (the delegate's SignalEditFinished), the
//                            host renaming it in its models; two names in turn
//   DropDevice/N             one device dropped onto another group (the view's SignalDragDropItem),
//                            the host moving it; back and forth between two groups
//   ClickRootCheck/N         a mouse click on the root's check box, the host answering SignalChecked
//                            with GetItem and UpdateSelectedState
//   ExpandAllMemory/N        ExpandAllItem on the root of a fresh, shown control, once; the heap it
//                            adds per node of the site is the counter bytes_per_node
//   Search/N                 a search naming about 1% of the devices (and so of the channels)
//   SearchChannel/N          a search naming one channel of every device
//   SearchAll/N              a search that the root's name matches, so that every row stays
//   ClearSearch/N            clearing the search for one channel of every device
//   Search*Baseline/N, ClearSearchBaseline/N
//                            the same on a stock QTreeView over a QSortFilterProxyModel with
//                            recursive filtering, set up as the control's view (PlainScene): it
//                            closes its open nodes first, as the control does, filters with the
//                            host's match, and opens every ancestor of a match; clearing opens the
//                            same nodes again
//   Search*Floor/N, ClearSearchFloor/N
//                            the fastest plain QTreeView host for the same rows (FloorScene): one
//                            pass over the host's model keeps the rows, the proxy's filter looks
//                            them up, a reset bracket applies it, and the view opens every
//                            ancestor of a match in one layout; clearing is a reset and the same
//                            nodes opened again
//   StatusStorm/N            1,000 devices spread over the site going offline and online, one
//                            setData each as a host's status feed writes, with the tree open and
//                            the search for one channel of every device shown
//   StatusStormBaseline/N    the same on the plain view showing the same search
#include "BenchSupport.h"
#include "common/QtCompat.h"
#include "GroupTreeCtrl.h"
#include "SampleSite.h"
#include "TreeModels.h"
#include "TreeRoles.h"
#include "trees/TreeItemDelegate.h"
#include "trees/TreeRowGeometry.h"
#include "trees/TreeViewBase.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QStandardItem>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_set>

using namespace OrvexComponent;
using namespace OrvexModel;
using Bench::Check;
using Bench::siteFor;
using Bench::viewOf;

namespace {

// Matches exactly one channel of every device ("NVR-0001 Camera 16"; "Camera 1" would also match
// Camera 10 to 16). The group tree hides the alarm hosts' 16th channel, an alarm input.
const QString kOneChannelOfEach = QStringLiteral("Camera 16");
// Contained in the root's name ("Headquarters"), so that the control keeps every row below it;
// also in every leaf ("... Camera 3", "Floor plan 7"), so that the plain proxy keeps every row too.
const QString kEveryRow = QStringLiteral("a");

// A device-name prefix that names about 1% of the devices (and so of their channels).
QString onePercentOf(int devices)
{
    const int matches = std::max(1, devices / 100);
    const int digits = 4 - int(std::lround(std::log10(double(matches))));
    return QStringLiteral("-") + QStringLiteral("0012").left(std::max(1, digits));
}

// The group control of one benchmark, alone on the site's models (see above).
GroupTreeCtrl& aloneGroupTree(std::map<int, std::unique_ptr<GroupTreeCtrl>>& store, int devices)
{
    return Bench::keep<GroupTreeCtrl>(store, devices, [devices] { return Bench::makeGroupTree(devices); },
                                      Bench::Share::Alone);
}

std::unique_ptr<Bench::PlainScene> makeScene(Bench::PlainScene*, int devices)
{
    return Bench::makePlainGroupTree(devices);
}

std::unique_ptr<Bench::FloorScene> makeScene(Bench::FloorScene*, int devices)
{
    return Bench::makeFloorGroupTree(devices);
}

void searchPlain(Bench::PlainScene& scene, const QString& text)
{
    Bench::plainSearch(scene, text);
}

void searchPlain(Bench::FloorScene& scene, const QString& text)
{
    Bench::floorSearch(scene, text);
}

void clearPlain(Bench::PlainScene& scene)
{
    Bench::plainClear(scene);
}

void clearPlain(Bench::FloorScene& scene)
{
    Bench::floorClear(scene);
}

template <class Scene>
Scene& alonePlainTree(std::map<int, std::unique_ptr<Scene>>& store, int devices)
{
    return Bench::keep<Scene>(store, devices, [devices] { return makeScene(static_cast<Scene*>(nullptr), devices); },
                              Bench::Share::Alone);
}

QStandardItem* rootOf(int devices)
{
    return Bench::groupRootOf(devices);
}

QModelIndex viewIndexOf(TreeViewBase* view, const QStandardItem* item)
{
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(view->model());
    return proxy->mapFromSource(item->index());
}

bool isNode(const QStandardItem* item, int type)
{
    return item && item->data(NodeTypeRole).toInt() == type;
}

// The rows of the operator's open tree, but for the nodes `closed` says are closed.
std::vector<const QStandardItem*> operatorRows(int devices, const std::function<bool(const QStandardItem*)>& closed = {})
{
    return Bench::ReferenceRows(*siteFor(devices).GroupModel(), QString(), [&closed](const QStandardItem* item) {
        return Bench::HasKeptChild(item) && !(closed && closed(item));
    });
}

// The rows a search for `text` shows: what it keeps, with every ancestor of a match open.
std::vector<const QStandardItem*> searchRows(int devices, const QString& text)
{
    const std::vector<const QStandardItem*> ancestors = Bench::AncestorsOfMatches(*siteFor(devices).GroupModel(), text);
    const std::unordered_set<const QStandardItem*> open(ancestors.begin(), ancestors.end());
    return Bench::ReferenceRows(*siteFor(devices).GroupModel(), text,
                                [&open](const QStandardItem* item) { return open.count(item) > 0; });
}

// The rows clearing that search shows: every row, with the nodes it had open open, and the root.
std::vector<const QStandardItem*> clearedRows(int devices, const QString& text)
{
    const std::vector<const QStandardItem*> ancestors = Bench::AncestorsOfMatches(*siteFor(devices).GroupModel(), text);
    std::unordered_set<const QStandardItem*> open(ancestors.begin(), ancestors.end());
    open.insert(rootOf(devices));
    return Bench::ReferenceRows(*siteFor(devices).GroupModel(), QString(),
                                [&open](const QStandardItem* item) { return open.count(item) > 0; });
}

// The first and second groups under the root, and the first device of the first.
struct Shape
{
    QStandardItem* firstGroup;
    QStandardItem* secondGroup;
    QStandardItem* device;
};

bool readShape(benchmark::State& state, int devices, Shape& shape)
{
    QStandardItem* root = rootOf(devices);
    shape.firstGroup = root ? root->child(0) : nullptr;
    shape.secondGroup = root ? root->child(1) : nullptr;
    shape.device = shape.firstGroup ? shape.firstGroup->child(0) : nullptr;
    return Check(state, isNode(shape.firstGroup, GroupNode) && isNode(shape.secondGroup, GroupNode) && isNode(shape.device, DeviceNode),
                 QStringLiteral("the site has not the expected shape: two groups under the root, a device first in the first"));
}

void RenameChannel(benchmark::State& state)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    TreeViewBase* view = viewOf(aloneGroupTree(trees, n));
    auto* delegate = qobject_cast<TreeItemDelegate*>(view->itemDelegate());
    Shape shape;
    if (!readShape(state, n, shape))
        return;
    QStandardItem* channel = shape.device->child(0);
    if (!Check(state, delegate && isNode(channel, ChannelNode), QStringLiteral("no row delegate, or no channel under the first device")))
        return;
    // The row in view, as the editor reports it; a rename moves no row.
    const QPersistentModelIndex row = viewIndexOf(view, channel);
    const QString names[] = {channel->text(), channel->text() + QStringLiteral(" (renamed)")};
    auto renameOnce = [&] {
        const QString current = channel->text();
        const QString next = current == names[0] ? names[1] : names[0];
        emit delegate->SignalEditFinished(row, next, current);
        QApplication::processEvents();
    };
    renameOnce();
    if (!Check(state, channel->text() == names[1] && row.data().toString() == names[1],
               QStringLiteral("the rename did not reach the host's model and the row")))
        return;
    for (auto _ : state)
        renameOnce();
    Bench::CheckShows(state, *view, operatorRows(n), QStringLiteral("after the renames"));
    if (channel->text() != names[0])
        renameOnce();
    state.counters["nodes"] = siteFor(n).NodeCount();
}

void DropDevice(benchmark::State& state)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    TreeViewBase* view = viewOf(aloneGroupTree(trees, n));
    Shape shape;
    if (!readShape(state, n, shape))
        return;
    // The same device in every call of the benchmark (the first of the first group when first called).
    static std::map<int, QStandardItem*> dropped;
    QStandardItem* device = dropped.emplace(n, shape.device).first->second;
    QStandardItem* home = shape.firstGroup;
    // The host moves the same item objects; the view indexes are taken afresh for each drop, as
    // the view gives them from the rows under the cursor.
    auto dropOnce = [&](bool bTimed) {
        QStandardItem* target = device->parent() == home ? shape.secondGroup : home;
        if (bTimed)
            state.PauseTiming();
        const QModelIndex from = viewIndexOf(view, device);
        const QModelIndex onto = viewIndexOf(view, target);
        if (bTimed)
            state.ResumeTiming();
        emit view->SignalDragDropItem(from, onto);
        QApplication::processEvents();
    };
    // A move drops the device's expansion: one round first, so that every timed drop moves the
    // same collapsed row.
    dropOnce(false);
    if (!Check(state, device->parent() == shape.secondGroup, QStringLiteral("the drop did not reach the host's model")))
        return;
    dropOnce(false);
    for (auto _ : state)
        dropOnce(true);
    if (device->parent() != home)
        dropOnce(false);
    Bench::CheckShows(state, *view, operatorRows(n, [device](const QStandardItem* item) { return item == device; }),
                      QStringLiteral("after the drops"));
    state.counters["nodes"] = siteFor(n).NodeCount();
}

// Qt's own option for a row and the delegate's filling of it, which the delegate's click
// handling starts from; both are protected.
struct StyleOption : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};

// Where the row delegate finds the check box of a row: the style's check indicator for the
// row's visual rect.
QPoint checkBoxCentre(TreeViewBase* view, const QModelIndex& index)
{
    QStyleOptionViewItem opt = Compat::ViewOptionOf(view);
    opt.rect = view->visualRect(index);
    auto* delegate = qobject_cast<QStyledItemDelegate*>(Compat::DelegateFor(view, index));
    if (!delegate || opt.rect.isEmpty())
        return QPoint(-1, -1);
    (delegate->*(&StyleOption::initStyleOption))(&opt, index);
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    return TreeRowGeometry::Compute(opt, style, true, false, true).rcCheckBox.center();
}

// Every node of the group model below the root, and the root.
std::vector<QStandardItem*> subtreeOf(QStandardItem* root)
{
    std::vector<QStandardItem*> items;
    std::vector<QStandardItem*> pending{root};
    while (!pending.empty()) {
        QStandardItem* item = pending.back();
        pending.pop_back();
        items.push_back(item);
        for (int row = 0; row < item->rowCount(); ++row)
            pending.push_back(item->child(row, 0));
    }
    return items;
}

void ClickRootCheck(benchmark::State& state)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    GroupTreeCtrl& tree = aloneGroupTree(trees, n);
    TreeViewBase* view = viewOf(tree);
    QStandardItem* root = rootOf(n);
    int answered = 0;
    // The host's answer.
    const QMetaObject::Connection host = QObject::connect(
        &tree, &GroupTreeCtrl::SignalChecked, &tree, [&tree, &answered](const QModelIndex& index, bool bCheck) {
            ++answered;
            tree.UpdateSelectedState(tree.GetItem(index), bCheck);
        });
    view->scrollToTop();
    QApplication::processEvents();
    const QPoint centre = checkBoxCentre(view, viewIndexOf(view, root));
    auto clickOnce = [&] {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QApplication::processEvents();
    };
    // The operator's starting state: nothing checked.
    const std::vector<QStandardItem*> items = subtreeOf(root);
    for (QStandardItem* item : items) {
        if (item->checkState() != Qt::Unchecked)
            item->setCheckState(Qt::Unchecked);
    }
    QApplication::processEvents();
    clickOnce();
    // The click checked the root, and the host's propagation ran: the states of CheckRoot's reference.
    const Bench::CheckStates expected = Bench::ExpectedAfterCheck(
        Bench::Tree::Group, siteFor(n), root, [view](const QStandardItem* item) { return viewIndexOf(view, item).isValid(); });
    const QString differ = Bench::StateDifference(items, expected);
    if (!Check(state, answered == 1 && differ.isEmpty(), QStringLiteral("the host was asked %1 times; %2").arg(answered).arg(differ))) {
        QObject::disconnect(host);
        return;
    }
    for (auto _ : state)
        clickOnce();
    if (root->checkState() != Qt::Unchecked)
        clickOnce();
    QObject::disconnect(host);
    Check(state, Bench::StateDifference(items, {}).isEmpty(), QStringLiteral("the tree does not end unchecked"));
    Bench::CheckShows(state, *view, operatorRows(n), QStringLiteral("after the clicks"));
    state.counters["nodes"] = siteFor(n).NodeCount();
}

// The heap in use: the arenas, and the chunks glibc maps on their own (a large vector may go
// either way, depending on what was freed before).
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

void ExpandAllMemory(benchmark::State& state)
{
    const int n = int(state.range(0));
    Gallery::SampleSite& site = siteFor(n);
    GroupTreeCtrl tree;
    tree.SetDeviceManager(&site);
    tree.SetModel(site.GroupModel());
    tree.EnableCheckBox(true);
    tree.resize(360, 900);
    tree.show();
    QApplication::processEvents();
    QStandardItem* root = rootOf(n);
    double added = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        tree.ExpandAllItem(root);
        QApplication::processEvents();
        added = heapInUse() - before;
    }
    Bench::CheckShows(state, *viewOf(tree), operatorRows(n), QStringLiteral("after expanding all"));
    const double nodes = site.NodeCount();
    state.counters["nodes"] = nodes;
    state.counters["bytes_per_node"] = added / nodes;
}

// Each iteration: the control's search for `text` from the operator's open tree.
void search(benchmark::State& state, std::map<int, std::unique_ptr<GroupTreeCtrl>>& store, const QString& text)
{
    const int n = int(state.range(0));
    GroupTreeCtrl& tree = aloneGroupTree(store, n);
    for (auto _ : state) {
        state.PauseTiming();
        Bench::restoreOperatorTree(tree, n);
        state.ResumeTiming();
        Bench::searchOn(tree, text);
        QApplication::processEvents();
    }
    Bench::CheckShows(state, *viewOf(tree), searchRows(n, text), QStringLiteral("after the search for \"%1\"").arg(text));
    Bench::restoreOperatorTree(tree, n);
}

// The same on plain Qt, or on the fastest plain host.
template <class Scene>
void plainSearch(benchmark::State& state, std::map<int, std::unique_ptr<Scene>>& store, const QString& text)
{
    const int n = int(state.range(0));
    Scene& scene = alonePlainTree(store, n);
    for (auto _ : state) {
        state.PauseTiming();
        Bench::restoreOperatorTree(scene);
        state.ResumeTiming();
        searchPlain(scene, text);
    }
    Bench::CheckShows(state, scene.view, searchRows(n, text), QStringLiteral("after the search for \"%1\"").arg(text));
    Bench::restoreOperatorTree(scene);
}

void Search(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    search(state, trees, onePercentOf(int(state.range(0))));
}

void SearchBaseline(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<Bench::PlainScene>> scenes;
    plainSearch(state, scenes, onePercentOf(int(state.range(0))));
}

void SearchFloor(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<Bench::FloorScene>> scenes;
    plainSearch(state, scenes, onePercentOf(int(state.range(0))));
}

void SearchChannel(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    search(state, trees, kOneChannelOfEach);
}

void SearchChannelBaseline(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<Bench::PlainScene>> scenes;
    plainSearch(state, scenes, kOneChannelOfEach);
}

void SearchChannelFloor(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<Bench::FloorScene>> scenes;
    plainSearch(state, scenes, kOneChannelOfEach);
}

void SearchAll(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    search(state, trees, kEveryRow);
}

void SearchAllBaseline(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<Bench::PlainScene>> scenes;
    plainSearch(state, scenes, kEveryRow);
}

void SearchAllFloor(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<Bench::FloorScene>> scenes;
    plainSearch(state, scenes, kEveryRow);
}

void ClearSearch(benchmark::State& state)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    GroupTreeCtrl& tree = aloneGroupTree(trees, n);
    for (auto _ : state) {
        state.PauseTiming();
        Bench::restoreOperatorTree(tree, n);
        Bench::searchOn(tree, kOneChannelOfEach);
        QApplication::processEvents();
        state.ResumeTiming();
        Bench::searchOn(tree, QString());
        QApplication::processEvents();
    }
    Bench::CheckShows(state, *viewOf(tree), clearedRows(n, kOneChannelOfEach), QStringLiteral("after clearing the search"));
    Bench::restoreOperatorTree(tree, n);
}

template <class Scene>
void plainClearSearch(benchmark::State& state, std::map<int, std::unique_ptr<Scene>>& store)
{
    const int n = int(state.range(0));
    Scene& scene = alonePlainTree(store, n);
    for (auto _ : state) {
        state.PauseTiming();
        Bench::restoreOperatorTree(scene);
        searchPlain(scene, kOneChannelOfEach);
        state.ResumeTiming();
        clearPlain(scene);
    }
    Bench::CheckShows(state, scene.view, clearedRows(n, kOneChannelOfEach), QStringLiteral("after clearing the search"));
    Bench::restoreOperatorTree(scene);
}

void ClearSearchBaseline(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<Bench::PlainScene>> scenes;
    plainClearSearch(state, scenes);
}

void ClearSearchFloor(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<Bench::FloorScene>> scenes;
    plainClearSearch(state, scenes);
}

// The devices a status feed reports on: `count` of them, spread evenly over the site's order.
std::vector<QStandardItem*> spreadDevices(int devices, int count)
{
    std::vector<QStandardItem*> all;
    for (QStandardItem* item : subtreeOf(rootOf(devices))) {
        if (isNode(item, DeviceNode))
            all.push_back(item);
    }
    std::vector<QStandardItem*> picked;
    const size_t step = std::max<size_t>(1, all.size() / size_t(count));
    for (size_t i = 0; i < all.size() && picked.size() < size_t(count); i += step)
        picked.push_back(all[i]);
    return picked;
}

const int kStormDevices = 1000;

// Each iteration: every device of `devices` goes offline, one setData at a time, and comes back.
// The rows shown do not change; the devices end online, and the site as it was.
template <class Shown>
void statusStorm(benchmark::State& state, QTreeView& view, const Shown& show)
{
    const int n = int(state.range(0));
    const std::vector<QStandardItem*> devices = spreadDevices(n, kStormDevices);
    show();
    const auto expected = searchRows(n, kOneChannelOfEach);
    auto write = [&devices](bool bOnline) {
        for (QStandardItem* device : devices)
            device->setData(bOnline, OnlineRole);
        QApplication::processEvents();
    };
    for (auto _ : state) {
        write(false);
        write(true);
    }
    const bool online = std::all_of(devices.begin(), devices.end(), [](const QStandardItem* device) {
        return device->data(OnlineRole) == QVariant(true);
    });
    if (Check(state, devices.size() == size_t(kStormDevices) && online,
              QStringLiteral("%1 devices written, not all online at the end").arg(devices.size())))
        Bench::CheckShows(state, view, expected, QStringLiteral("after the status changes"));
    for (QStandardItem* device : devices)
        device->setData(QVariant(), OnlineRole);
    QApplication::processEvents();
    state.counters["writes"] = double(2 * devices.size());
}

void StatusStorm(benchmark::State& state)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    GroupTreeCtrl& tree = aloneGroupTree(trees, n);
    statusStorm(state, *viewOf(tree), [&] {
        Bench::restoreOperatorTree(tree, n);
        Bench::searchOn(tree, kOneChannelOfEach);
        QApplication::processEvents();
    });
    Bench::restoreOperatorTree(tree, n);
}

void StatusStormBaseline(benchmark::State& state)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<Bench::PlainScene>> scenes;
    Bench::PlainScene& scene = alonePlainTree(scenes, n);
    statusStorm(state, scene.view, [&] {
        Bench::restoreOperatorTree(scene);
        Bench::plainSearch(scene, kOneChannelOfEach);
    });
    Bench::restoreOperatorTree(scene);
}

} // namespace

// At least a second of each (a 50,000-device operation runs more than once), the state restored in between.
#define ORVEX_EDIT_UNITS ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Setup(Bench::Settle)
#define ORVEX_EDIT_SIZES ->Arg(1000)->Arg(10000)->Arg(50000) ORVEX_EDIT_UNITS
BENCHMARK(RenameChannel)->Name("RenameChannel") ORVEX_EDIT_SIZES;
BENCHMARK(DropDevice)->Name("DropDevice") ORVEX_EDIT_SIZES;
BENCHMARK(ClickRootCheck)->Name("ClickRootCheck") ORVEX_EDIT_SIZES;
BENCHMARK(ExpandAllMemory)->Name("ExpandAllMemory")->Arg(1000)->Arg(10000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Setup(Bench::Settle);
BENCHMARK(Search)->Name("Search") ORVEX_EDIT_SIZES;
BENCHMARK(SearchBaseline)->Name("SearchBaseline") ORVEX_EDIT_SIZES;
BENCHMARK(SearchFloor)->Name("SearchFloor")->Arg(10000)->Arg(50000) ORVEX_EDIT_UNITS;
BENCHMARK(SearchChannel)->Name("SearchChannel") ORVEX_EDIT_SIZES;
BENCHMARK(SearchChannelBaseline)->Name("SearchChannelBaseline") ORVEX_EDIT_SIZES;
BENCHMARK(SearchChannelFloor)->Name("SearchChannelFloor")->Arg(10000)->Arg(50000) ORVEX_EDIT_UNITS;
BENCHMARK(SearchAll)->Name("SearchAll") ORVEX_EDIT_SIZES;
BENCHMARK(SearchAllBaseline)->Name("SearchAllBaseline") ORVEX_EDIT_SIZES;
BENCHMARK(SearchAllFloor)->Name("SearchAllFloor")->Arg(10000)->Arg(50000) ORVEX_EDIT_UNITS;
BENCHMARK(ClearSearch)->Name("ClearSearch") ORVEX_EDIT_SIZES;
BENCHMARK(ClearSearchBaseline)->Name("ClearSearchBaseline") ORVEX_EDIT_SIZES;
BENCHMARK(ClearSearchFloor)->Name("ClearSearchFloor")->Arg(10000)->Arg(50000) ORVEX_EDIT_UNITS;
BENCHMARK(StatusStorm)->Name("StatusStorm") ORVEX_EDIT_SIZES;
BENCHMARK(StatusStormBaseline)->Name("StatusStormBaseline") ORVEX_EDIT_SIZES;
