// The tree controls on sample sites of 16-channel devices (groups of 50 devices), shown and
// expanded as a user meets them, each measured beside the floor or the stock Qt equivalent:
//   CheckRoot/<tree>/N   UpdateSelectedState on the root, checking and then unchecking
//   FloorWrite/N         the same check states written in one deferred layout, no rules at all
//   FloorWrite/Region/N  the same on the region tree's shape
//   QtAutoTristate/N     a QTreeWidget of the same shape with auto-tristate, root checked, unchecked
//   Search/N             a search naming about 1% of the channels, shown and expanded, then cleared
//   SearchBaseline/N     a plain QSortFilterProxyModel with recursive filtering, the same expansion
//   AllChecked/N         GetAllCheckedItem with half of the channels checked
//   WalkBaseline/N       a plain recursive walk of the proxy collecting the same items
//   PaintViewport/N      one full repaint of the viewport, list mode, check boxes
//   PaintViewportStock/N the same rows painted by a stock QStyledItemDelegate
//   SetModelFirstPaint/N SetModel followed by the first paint
#include "BenchSupport.h"
#include "GolfGroupTreeCtrl.h"
#include "GroupTreeCtrl.h"
#include "RegionTreeCtrl.h"
#include "SampleSite.h"
#include "TreeModels.h"
#include "TreeRoles.h"
#include "VideoIntercomTreeCtrl.h"
#include "trees/TreeViewBase.h"

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>
#include <memory>

using namespace OrvexComponent;
using namespace OrvexModel;

namespace {

using Bench::keep;
using Bench::showExpanded;
using Bench::siteFor;
using Bench::viewOf;

// The group control that several benchmarks share: shown, expanded, check boxes on.
GroupTreeCtrl& groupTree(int devices)
{
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    return keep<GroupTreeCtrl>(trees, devices, [devices] { return Bench::makeGroupTree(devices); });
}

// UpdateSelectedState on the root (the top-level node), checking then unchecking.
template <class Ctrl>
void checkRoot(benchmark::State& state, Ctrl& tree, QStandardItem* root)
{
    for (auto _ : state) {
        root->setCheckState(Qt::Checked);
        tree.UpdateSelectedState(root, true);
        root->setCheckState(Qt::Unchecked);
        tree.UpdateSelectedState(root, false);
    }
}

void CheckRootGroup(benchmark::State& state)
{
    const int n = int(state.range(0));
    GroupTreeCtrl& tree = groupTree(n);
    checkRoot(state, tree, siteFor(n).GroupModel()->GetItem(1, 1));
    state.counters["nodes"] = siteFor(n).NodeCount();
}

void CheckRootGolf(benchmark::State& state)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<GolfGroupTreeCtrl>> trees;
    GolfGroupTreeCtrl& tree = keep<GolfGroupTreeCtrl>(trees, n, [n] {
        auto t = std::make_unique<GolfGroupTreeCtrl>();
        t->SetDeviceManager(&siteFor(n));
        t->SetModel(siteFor(n).GolfModel());
        showExpanded(*t);
        t->ExpandAllItem(siteFor(n).GolfModel()->GetItem(1, 1));
        return t;
    });
    checkRoot(state, tree, siteFor(n).GolfModel()->GetItem(1, 1));
}

// The region control that two benchmarks share.
RegionTreeCtrl& regionTree(int n)
{
    static std::map<int, std::unique_ptr<RegionTreeCtrl>> trees;
    return keep<RegionTreeCtrl>(trees, n, [n] {
        auto t = std::make_unique<RegionTreeCtrl>();
        t->SetDeviceManager(&siteFor(n));
        t->SetModel(siteFor(n).RegionModel());
        t->EnableCheckBox(true);
        t->resize(360, 900);
        t->show();
        t->ExpandAllItem(siteFor(n).RegionModel()->GetItem(1, 1));
        QApplication::processEvents();
        return t;
    });
}

void CheckRootRegion(benchmark::State& state)
{
    const int n = int(state.range(0));
    checkRoot(state, regionTree(n), siteFor(n).RegionModel()->GetItem(1, 1));
}

void CheckRootIntercom(benchmark::State& state)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<VideoIntercomTreeCtrl>> trees;
    VideoIntercomTreeCtrl& tree = keep<VideoIntercomTreeCtrl>(trees, n, [n] {
        auto t = std::make_unique<VideoIntercomTreeCtrl>();
        t->SetDeviceManager(&siteFor(n));
        t->SetModel(siteFor(n).IntercomModel());
        showExpanded(*t);
        return t;
    });
    // The campus, the intercom tree's top grouping node.
    checkRoot(state, tree, siteFor(n).IntercomModel()->item(0));
}

// Every shown node checked, then unchecked, each pass in one deferred layout.
template <class Ctrl>
void floorWrite(benchmark::State& state, Ctrl& tree)
{
    TreeViewBase* view = viewOf(tree);
    std::vector<QStandardItem*> shown;
    tree.GetAllVisibleItem(shown);
    for (auto _ : state) {
        for (Qt::CheckState s : {Qt::Checked, Qt::Unchecked}) {
            view->DelayUpdate(true);
            for (QStandardItem* item : shown)
                item->setCheckState(s);
            view->DelayUpdate(false);
        }
    }
    state.counters["written"] = double(shown.size() * 2);
}

void FloorWrite(benchmark::State& state)
{
    floorWrite(state, groupTree(int(state.range(0))));
}

// The floor on the region tree's own shape (zones of some 3,200 channels each): the same writes
// there cost more, since the proxy's handling of a change grows with the width of its parent.
void FloorWriteRegion(benchmark::State& state)
{
    floorWrite(state, regionTree(int(state.range(0))));
}

void QtAutoTristate(benchmark::State& state)
{
    const int n = int(state.range(0));
    QTreeWidget widget;
    widget.setHeaderHidden(true);
    auto* root = new QTreeWidgetItem(&widget, QStringList(QStringLiteral("Headquarters")));
    const Qt::ItemFlags parentFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate;
    root->setFlags(parentFlags);
    root->setCheckState(0, Qt::Unchecked);
    QTreeWidgetItem* group = nullptr;
    for (int d = 0; d < n; ++d) {
        if (d % 50 == 0) {
            group = new QTreeWidgetItem(root, QStringList(QStringLiteral("Group %1").arg(d / 50)));
            group->setFlags(parentFlags);
            group->setCheckState(0, Qt::Unchecked);
        }
        auto* device = new QTreeWidgetItem(group, QStringList(QStringLiteral("NVR-%1").arg(d)));
        device->setFlags(parentFlags);
        device->setCheckState(0, Qt::Unchecked);
        for (int c = 0; c < 16; ++c) {
            auto* channel = new QTreeWidgetItem(device, QStringList(QStringLiteral("Camera %1").arg(c + 1)));
            channel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            channel->setCheckState(0, Qt::Unchecked);
        }
    }
    widget.resize(360, 900);
    widget.show();
    widget.expandAll();
    QApplication::processEvents();
    for (auto _ : state) {
        root->setCheckState(0, Qt::Checked);
        root->setCheckState(0, Qt::Unchecked);
        QApplication::processEvents();
    }
}

// A device-name prefix that names about 1% of the devices (and so of their channels).
QString onePercentOf(int devices)
{
    const int matches = std::max(1, devices / 100);
    const int digits = 4 - int(std::lround(std::log10(double(matches))));
    return QStringLiteral("-") + QStringLiteral("0012").left(std::max(1, digits));
}

void Search(benchmark::State& state)
{
    const int n = int(state.range(0));
    Bench::searchAndClear(state, groupTree(n), onePercentOf(n));
}

void SearchBaseline(benchmark::State& state)
{
    const int n = int(state.range(0));
    Bench::plainSearchAndClear(state, siteFor(n).GroupModel(), onePercentOf(n));
}

void checkHalfTheChannels(GroupTreeCtrl& tree)
{
    std::vector<QStandardItem*> all;
    tree.GetAllVisibleItem(all);
    int channel = 0;
    for (QStandardItem* item : all) {
        if (item->data(NodeTypeRole).toInt() == ChannelNode)
            item->setCheckState((channel++ % 2) ? Qt::Checked : Qt::Unchecked);
    }
}

void AllChecked(benchmark::State& state)
{
    GroupTreeCtrl& tree = groupTree(int(state.range(0)));
    checkHalfTheChannels(tree);
    size_t found = 0;
    for (auto _ : state) {
        std::vector<QStandardItem*> checked;
        tree.GetAllCheckedItem(checked);
        found = checked.size();
        benchmark::DoNotOptimize(checked.data());
    }
    state.counters["checked"] = double(found);
}

void walk(const QAbstractProxyModel* proxy, const QStandardItemModel* source, const QModelIndex& parent,
          std::vector<QStandardItem*>& out)
{
    const int rows = proxy->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = proxy->index(row, 0, parent);
        QStandardItem* item = source->itemFromIndex(proxy->mapToSource(index));
        if (item->checkState() == Qt::Checked)
            out.push_back(item);
        walk(proxy, source, index, out);
    }
}

void WalkBaseline(benchmark::State& state)
{
    GroupTreeCtrl& tree = groupTree(int(state.range(0)));
    checkHalfTheChannels(tree);
    auto* proxy = qobject_cast<QAbstractProxyModel*>(viewOf(tree)->model());
    auto* source = qobject_cast<QStandardItemModel*>(proxy->sourceModel());
    size_t found = 0;
    for (auto _ : state) {
        std::vector<QStandardItem*> checked;
        walk(proxy, source, QModelIndex(), checked);
        found = checked.size();
        benchmark::DoNotOptimize(checked.data());
    }
    state.counters["checked"] = double(found);
}

void paintViewport(benchmark::State& state, bool stock)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees[2];
    GroupTreeCtrl& tree = keep<GroupTreeCtrl>(trees[stock ? 1 : 0], n, [n, stock] {
        auto t = std::make_unique<GroupTreeCtrl>();
        t->SetDeviceManager(&siteFor(n));
        t->SetModel(siteFor(n).GroupModel());
        showExpanded(*t);
        t->ExpandAllItem(siteFor(n).GroupModel()->GetItem(1, 1));
        if (stock)
            viewOf(*t)->setItemDelegate(new QStyledItemDelegate(t.get()));
        QApplication::processEvents();
        return t;
    });
    QWidget* viewport = viewOf(tree)->viewport();
    for (auto _ : state)
        viewport->repaint();
}

void PaintViewport(benchmark::State& state)
{
    paintViewport(state, false);
}

void PaintViewportStock(benchmark::State& state)
{
    paintViewport(state, true);
}

void SetModelFirstPaint(benchmark::State& state)
{
    const int n = int(state.range(0));
    Gallery::SampleSite& site = siteFor(n);
    for (auto _ : state) {
        GroupTreeCtrl tree;
        tree.SetDeviceManager(&site);
        tree.EnableCheckBox(true);
        tree.resize(360, 900);
        tree.show();
        tree.SetModel(site.GroupModel());
        tree.repaint();
        QApplication::processEvents();
    }
}

} // namespace

#define ORVEX_SIZES ->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(CheckRootGroup)->Name("CheckRoot/Group") ORVEX_SIZES;
BENCHMARK(CheckRootGolf)->Name("CheckRoot/Golf") ORVEX_SIZES;
BENCHMARK(CheckRootRegion)->Name("CheckRoot/Region") ORVEX_SIZES;
BENCHMARK(CheckRootIntercom)->Name("CheckRoot/Intercom") ORVEX_SIZES;
BENCHMARK(FloorWrite)->Name("FloorWrite") ORVEX_SIZES;
BENCHMARK(FloorWriteRegion)->Name("FloorWrite/Region") ORVEX_SIZES;
BENCHMARK(QtAutoTristate)->Name("QtAutoTristate")->Iterations(1) ORVEX_SIZES;
BENCHMARK(Search)->Name("Search") ORVEX_SIZES;
BENCHMARK(SearchBaseline)->Name("SearchBaseline") ORVEX_SIZES;
BENCHMARK(AllChecked)->Name("AllChecked") ORVEX_SIZES;
BENCHMARK(WalkBaseline)->Name("WalkBaseline") ORVEX_SIZES;
BENCHMARK(PaintViewport)->Name("PaintViewport") ORVEX_SIZES;
BENCHMARK(PaintViewportStock)->Name("PaintViewportStock") ORVEX_SIZES;
BENCHMARK(SetModelFirstPaint)->Name("SetModelFirstPaint") ORVEX_SIZES;
