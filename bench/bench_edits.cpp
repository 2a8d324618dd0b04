// Single edits, the expand-all and broad searches on the group control, shown and expanded as in
// the tree benchmarks. The sample site applies an edit to every model it has, and every control
// on a model lays out for it: the edited control is kept alone on the site's models.
//   RenameChannel/N          one channel renamed in place (the delegate's SignalEditFinished), the
//                            host renaming it in its models; two names in turn
//   DropDevice/N             one device dropped onto another group (the view's SignalDragDropItem),
//                            the host moving it; back and forth between two groups
//   ClickRootCheck/N         a mouse click on the root's check box, the host answering SignalChecked
//                            with GetItem and UpdateSelectedState
//   ExpandAllMemory/N        ExpandAllItem on the root of a fresh, shown control, once; the heap it
//                            adds per node of the site is the counter bytes_per_node
//   SearchChannel/N          a search naming one channel of every device, then cleared
//   SearchAll/N              a search that the root's name matches, so that every row stays, then cleared
//   Search*Baseline/N        the same on a plain QSortFilterProxyModel with recursive filtering,
//                            its view opened on every row that has children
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
#include <map>
#include <memory>

using namespace OrvexComponent;
using namespace OrvexModel;
using Bench::siteFor;
using Bench::viewOf;

namespace {

// Matches exactly one channel of every device ("NVR-0001 Camera 16"; "Camera 1" would also match
// Camera 10 to 16). The group tree hides the alarm hosts' 16th channel, an alarm input.
const QString kOneChannelOfEach = QStringLiteral("Camera 16");
// Contained in the root's name ("Headquarters"), so that the control keeps every row below it;
// also in every leaf ("... Camera 3", "Floor plan 7"), so that the plain proxy keeps every row too.
const QString kEveryRow = QStringLiteral("a");

// The group control of one benchmark, alone on the site's models (see above).
GroupTreeCtrl& aloneGroupTree(std::map<int, std::unique_ptr<GroupTreeCtrl>>& store, int devices)
{
    return Bench::keep<GroupTreeCtrl>(store, devices, [devices] { return Bench::makeGroupTree(devices); },
                                      Bench::Share::Alone);
}

QStandardItem* rootOf(int devices)
{
    return siteFor(devices).GroupModel()->GetItem(kRootNodeType, kRootNodeId);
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
    if (isNode(shape.firstGroup, GroupNode) && isNode(shape.secondGroup, GroupNode) && isNode(shape.device, DeviceNode))
        return true;
    state.SkipWithError("the site has not the expected shape: two groups under the root, a device first in the first");
    return false;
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
    if (!delegate || !isNode(channel, ChannelNode)) {
        state.SkipWithError("no row delegate, or no channel under the first device");
        return;
    }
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
    if (channel->text() != names[1]) {
        state.SkipWithError("the rename did not reach the host's model");
        return;
    }
    for (auto _ : state)
        renameOnce();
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
    QStandardItem* device = shape.device;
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
    if (device->parent() != shape.secondGroup) {
        state.SkipWithError("the drop did not reach the host's model");
        return;
    }
    dropOnce(false);
    for (auto _ : state)
        dropOnce(true);
    if (device->parent() != home)
        dropOnce(false);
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
    const Qt::CheckState before = root->checkState();
    clickOnce();
    if (root->checkState() == before || answered != 1) {
        QObject::disconnect(host);
        state.SkipWithError("the click on the root's check box did not toggle it, or the host was not asked");
        return;
    }
    for (auto _ : state)
        clickOnce();
    if (root->checkState() != Qt::Unchecked)
        clickOnce();
    QObject::disconnect(host);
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
    const double nodes = site.NodeCount();
    state.counters["nodes"] = nodes;
    state.counters["bytes_per_node"] = added / nodes;
}

void SearchChannel(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    Bench::searchAndClear(state, aloneGroupTree(trees, int(state.range(0))), kOneChannelOfEach);
}

void SearchChannelBaseline(benchmark::State& state)
{
    Bench::plainSearchAndClear(state, siteFor(int(state.range(0))).GroupModel(), kOneChannelOfEach,
                               Bench::Opening::RowsWithChildren);
}

void SearchAll(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    Bench::searchAndClear(state, aloneGroupTree(trees, int(state.range(0))), kEveryRow);
}

void SearchAllBaseline(benchmark::State& state)
{
    Bench::plainSearchAndClear(state, siteFor(int(state.range(0))).GroupModel(), kEveryRow,
                               Bench::Opening::RowsWithChildren);
}

} // namespace

#define ORVEX_EDIT_UNITS ->Unit(benchmark::kMillisecond)->UseRealTime()
#define ORVEX_EDIT_SIZES ->Arg(1000)->Arg(10000)->Arg(50000) ORVEX_EDIT_UNITS
BENCHMARK(RenameChannel)->Name("RenameChannel") ORVEX_EDIT_SIZES;
BENCHMARK(DropDevice)->Name("DropDevice") ORVEX_EDIT_SIZES;
BENCHMARK(ClickRootCheck)->Name("ClickRootCheck") ORVEX_EDIT_SIZES;
BENCHMARK(ExpandAllMemory)->Name("ExpandAllMemory")->Iterations(1) ORVEX_EDIT_SIZES;
BENCHMARK(SearchChannel)->Name("SearchChannel") ORVEX_EDIT_SIZES;
BENCHMARK(SearchChannelBaseline)->Name("SearchChannelBaseline")->Arg(1000)->Arg(10000) ORVEX_EDIT_UNITS;
// Clearing a search that leaves one channel of every device brings rows back under every
// device, and plain Qt then visits every persistent index of the view each time: at 50,000
// devices one run of the baseline takes about ten minutes. It runs on request only
// (ORVEX_BENCH_SLOW=1), so that the whole run stays within minutes.
const bool kSlowBaselineRegistered = [] {
    if (qEnvironmentVariableIsSet("ORVEX_BENCH_SLOW"))
        benchmark::RegisterBenchmark("SearchChannelBaseline", SearchChannelBaseline)->Arg(50000)->Iterations(1) ORVEX_EDIT_UNITS;
    return true;
}();
BENCHMARK(SearchAll)->Name("SearchAll") ORVEX_EDIT_SIZES;
BENCHMARK(SearchAllBaseline)->Name("SearchAllBaseline") ORVEX_EDIT_SIZES;
