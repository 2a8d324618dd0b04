// The tree controls on sample sites of 16-channel devices (groups of 50 devices), shown and opened
// as an operator meets them, each measured beside the floor or plain Qt doing the same work from
// the same starting state. Every iteration starts where an operator would (the state is restored
// outside the timing), and every benchmark checks its result once, outside the timing, against a
// reference; a result that differs fails the run.
//   CheckRoot/<tree>/N      UpdateSelectedState(root, true) from an unchecked tree, and the events after it
//   UncheckRoot/<tree>/N    UpdateSelectedState(root, false) from the checked tree
//   FloorCheck/<tree>/N     the states CheckRoot ends with, written where they change in one
//                           deferred layout of the control's view, no rules at all
//   FloorUncheck/<tree>/N   the same for UncheckRoot
//   RulesAnswers/Region/N   the device manager's answers the region tree's rules need for CheckRoot, alone
//   RulesAnswers/Group/N    the same for the group tree
//   QtAutoTristate/N        a QTreeWidget of the group tree's shape with auto-tristate, root checked, unchecked
//   AllChecked/N            GetAllCheckedItem with half of the channels checked
//   WalkBaseline/N          a plain recursive walk of the proxy collecting the same items
//   PaintViewport/N         one full repaint of the viewport, list mode, check boxes
//   PaintViewportStock/N    the same rows, as high, painted by a stock QStyledItemDelegate
//   SetModelFirstPaint/N    SetModel followed by the first paint
//   OperatorOpenTree/N      a new control: the model set, the nodes opened that the gallery opens
//                           (the root, the first building, one recorder), painted
//   CollapseAll/N           CollapseAllItem(root) on the operator's open tree
//   ExpandAll/N             ExpandAllItem(root) on the tree that CollapseAll leaves
//   *Baseline/N             the same on a stock QTreeView over a QSortFilterProxyModel with
//                           recursive filtering (PlainScene), set up as the control's view
//   RelayoutBaseline/N      one relayout of the plain view showing the operator's open tree
#include "BenchSupport.h"
#include "GolfGroupTreeCtrl.h"
#include "GroupTreeCtrl.h"
#include "RegionTreeCtrl.h"
#include "SampleSite.h"
#include "TreeModels.h"
#include "TreeRoles.h"
#include "VideoIntercomTreeCtrl.h"
#include "trees/TreeViewBase.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItem>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <unordered_map>

using namespace OrvexComponent;
using namespace OrvexModel;

namespace {

using Bench::Check;
using Bench::keep;
using Bench::Share;
using Bench::showExpanded;
using Bench::siteFor;
using Bench::viewOf;

// --- check propagation on the four trees --------------------------------------------------------

using Bench::Tree;

// A control of one kind, alone on the site's models, with its root and every item of its model.
struct CheckScene
{
    Tree tree;
    int devices;
    std::unique_ptr<QWidget> ctrl;
    TreeViewBase* view = nullptr;
    QStandardItemModel* model = nullptr;
    QStandardItem* root = nullptr;
    std::function<void(QStandardItem*, bool)> update; // the control's UpdateSelectedState
    std::vector<QStandardItem*> items;                // the root and everything below it, pre-order

    bool Shown(const QStandardItem* item) const
    {
        const auto* proxy = qobject_cast<const QAbstractProxyModel*>(view->model());
        return proxy->mapFromSource(item->index()).isValid();
    }
};

template <class Ctrl>
void setUp(CheckScene& s, Ctrl* ctrl, QStandardItemModel* model, QStandardItem* root)
{
    s.ctrl.reset(ctrl);
    s.model = model;
    s.root = root;
    s.update = [ctrl](QStandardItem* item, bool bCheck) { ctrl->UpdateSelectedState(item, bCheck); };
    // Every item unchecked before the control is opened: the operator's starting state.
    std::vector<QStandardItem*> pending{root};
    while (!pending.empty()) {
        QStandardItem* item = pending.back();
        pending.pop_back();
        s.items.push_back(item);
        if (item->checkState() != Qt::Unchecked)
            item->setCheckState(Qt::Unchecked);
        for (int row = item->rowCount() - 1; row >= 0; --row)
            pending.push_back(item->child(row, 0));
    }
    Gallery::SampleSite& site = siteFor(s.devices);
    ctrl->SetDeviceManager(&site);
    ctrl->SetModel(model);
    showExpanded(*ctrl);
    ctrl->ExpandAllItem(root);
    QApplication::processEvents();
    s.view = viewOf(*ctrl);
}

std::unique_ptr<CheckScene> makeCheckScene(Tree tree, int n)
{
    auto s = std::make_unique<CheckScene>();
    s->tree = tree;
    s->devices = n;
    Gallery::SampleSite& site = siteFor(n);
    switch (tree) {
    case Tree::Group:
        setUp(*s, new GroupTreeCtrl, site.GroupModel(), site.GroupModel()->GetItem(kRootNodeType, kRootNodeId));
        break;
    case Tree::Golf:
        setUp(*s, new GolfGroupTreeCtrl, site.GolfModel(), site.GolfModel()->GetItem(kRootNodeType, kRootNodeId));
        break;
    case Tree::Region:
        setUp(*s, new RegionTreeCtrl, site.RegionModel(), site.RegionModel()->GetItem(kRootNodeType, kRootNodeId));
        break;
    case Tree::Intercom:
        // The campus, the intercom tree's top grouping node.
        setUp(*s, new VideoIntercomTreeCtrl, site.IntercomModel(), site.IntercomModel()->item(0));
        break;
    }
    return s;
}

CheckScene& checkScene(Tree tree, int n)
{
    static std::map<int, std::unique_ptr<CheckScene>> scenes[4];
    return keep<CheckScene>(scenes[int(tree)], n, [tree, n] { return makeCheckScene(tree, n); }, Share::Alone);
}

Bench::CheckStates expectedChecked(const CheckScene& s)
{
    return Bench::ExpectedAfterCheck(Bench::Tree(int(s.tree)), siteFor(s.devices), s.root,
                                     [&s](const QStandardItem* item) { return s.Shown(item); });
}

bool checkStates(benchmark::State& state, CheckScene& s, const Bench::CheckStates& expected)
{
    const QString differ = Bench::StateDifference(s.items, expected);
    if (!Check(state, differ.isEmpty(), differ))
        return false;
    QString why;
    const bool laidOut = Bench::ShowsAsLaidOut(*s.view, why);
    return Check(state, laidOut, why);
}

void setRoot(CheckScene& s, bool bCheck)
{
    s.root->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
    s.update(s.root, bCheck);
    QApplication::processEvents();
}

void checkRoot(benchmark::State& state, Tree tree)
{
    const int n = int(state.range(0));
    CheckScene& s = checkScene(tree, n);
    for (auto _ : state) {
        state.PauseTiming();
        setRoot(s, false);
        state.ResumeTiming();
        setRoot(s, true);
    }
    checkStates(state, s, expectedChecked(s));
    state.counters["nodes"] = double(s.items.size());
    setRoot(s, false);
}

void uncheckRoot(benchmark::State& state, Tree tree)
{
    const int n = int(state.range(0));
    CheckScene& s = checkScene(tree, n);
    for (auto _ : state) {
        state.PauseTiming();
        setRoot(s, true);
        state.ResumeTiming();
        setRoot(s, false);
    }
    checkStates(state, s, {});
}

// The floor: the writes alone, in one deferred layout of the control's view, from the same start.
void floor(benchmark::State& state, Tree tree, bool bCheck)
{
    const int n = int(state.range(0));
    CheckScene& s = checkScene(tree, n);
    const auto checked = expectedChecked(s);
    // The nodes whose state the propagation changes, each with its state before and after.
    std::vector<std::pair<QStandardItem*, Qt::CheckState>> before, after;
    for (QStandardItem* item : s.items) {
        const auto it = checked.find(item);
        if (it == checked.end() || it->second == Qt::Unchecked)
            continue;
        before.emplace_back(item, bCheck ? Qt::Unchecked : it->second);
        after.emplace_back(item, bCheck ? it->second : Qt::Unchecked);
    }
    auto write = [&s](const std::vector<std::pair<QStandardItem*, Qt::CheckState>>& states) {
        s.view->DelayUpdate(true);
        for (const auto& [item, checkState] : states)
            item->setCheckState(checkState);
        s.view->DelayUpdate(false);
        QApplication::processEvents();
    };
    setRoot(s, false);
    for (auto _ : state) {
        state.PauseTiming();
        write(before);
        state.ResumeTiming();
        write(after);
    }
    checkStates(state, s, bCheck ? checked : Bench::CheckStates{});
    setRoot(s, false);
    state.counters["written"] = double(after.size());
}

// The device manager's answers that the region tree's rules need for CheckRoot, alone: a channel
// record for every shown node below a region, and each device's selectability once.
void RulesAnswersRegion(benchmark::State& state)
{
    const int n = int(state.range(0));
    CheckScene& s = checkScene(Tree::Region, n);
    OrvexLogic::IDeviceManager* dm = &siteFor(n);
    std::vector<__int64> ids;
    for (const QStandardItem* item : s.items) {
        if (item->data(NodeTypeRole).toInt() != RegionNode && s.Shown(item))
            ids.push_back(item->data(NodeIdRole).toLongLong());
    }
    int checkable = 0;
    for (auto _ : state) {
        OrvexLogic::ChannelInfo info;
        checkable = 0;
        __int64 device = -1;
        bool selectable = false;
        for (__int64 id : ids) {
            if (dm->GetChannelInfo(id, info) != 0)
                continue;
            if (info.deviceId != device) {
                device = info.deviceId;
                selectable = dm->IsDeviceSelectable(device);
            }
            checkable += selectable ? 1 : 0;
        }
        benchmark::DoNotOptimize(checkable);
    }
    // As many nodes may be checked as CheckRoot checks below the regions.
    int checked = 0;
    for (const auto& [item, checkState] : expectedChecked(s))
        checked += checkState == Qt::Checked && item->data(NodeTypeRole).toInt() != RegionNode ? 1 : 0;
    Check(state, checkable == checked, QStringLiteral("%1 checkable channels answered, CheckRoot checks %2").arg(checkable).arg(checked));
    state.counters["asked"] = double(ids.size());
}

#define ORVEX_TREE_KINDS(X) X(Group) X(Golf) X(Region) X(Intercom)
#define ORVEX_PROPAGATION(Kind)                                                              \
    void CheckRoot##Kind(benchmark::State& state) { checkRoot(state, Tree::Kind); }          \
    void UncheckRoot##Kind(benchmark::State& state) { uncheckRoot(state, Tree::Kind); }      \
    void FloorCheck##Kind(benchmark::State& state) { floor(state, Tree::Kind, true); }       \
    void FloorUncheck##Kind(benchmark::State& state) { floor(state, Tree::Kind, false); }
ORVEX_TREE_KINDS(ORVEX_PROPAGATION)
#undef ORVEX_PROPAGATION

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
    int items = 1;
    for (int d = 0; d < n; ++d) {
        if (d % 50 == 0) {
            group = new QTreeWidgetItem(root, QStringList(QStringLiteral("Group %1").arg(d / 50)));
            group->setFlags(parentFlags);
            group->setCheckState(0, Qt::Unchecked);
            ++items;
        }
        auto* device = new QTreeWidgetItem(group, QStringList(QStringLiteral("NVR-%1").arg(d)));
        device->setFlags(parentFlags);
        device->setCheckState(0, Qt::Unchecked);
        for (int c = 0; c < 16; ++c) {
            auto* channel = new QTreeWidgetItem(device, QStringList(QStringLiteral("Camera %1").arg(c + 1)));
            channel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            channel->setCheckState(0, Qt::Unchecked);
        }
        items += 17;
    }
    widget.resize(360, 900);
    widget.show();
    widget.expandAll();
    QApplication::processEvents();
    int checked = 0;
    for (auto _ : state) {
        root->setCheckState(0, Qt::Checked);
        state.PauseTiming();
        checked = 0;
        for (QTreeWidgetItemIterator it(&widget); *it; ++it)
            checked += (*it)->checkState(0) == Qt::Checked ? 1 : 0;
        state.ResumeTiming();
        root->setCheckState(0, Qt::Unchecked);
        QApplication::processEvents();
    }
    Check(state, checked == items, QStringLiteral("%1 of %2 items checked with the root").arg(checked).arg(items));
}

// --- the list getter ---------------------------------------------------------------------------

// The group control that the getter benchmarks share: shown, expanded, check boxes on.
GroupTreeCtrl& groupTree(int devices)
{
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    return keep<GroupTreeCtrl>(trees, devices, [devices] { return Bench::makeGroupTree(devices); }, Share::Alone);
}

void checkHalfTheChannels(GroupTreeCtrl& tree, bool bCheck)
{
    std::vector<QStandardItem*> all;
    tree.GetAllVisibleItem(all);
    int channel = 0;
    for (QStandardItem* item : all) {
        if (item->data(NodeTypeRole).toInt() == ChannelNode)
            item->setCheckState(bCheck && (channel++ % 2) ? Qt::Checked : Qt::Unchecked);
    }
    QApplication::processEvents();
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

std::vector<QStandardItem*> walkChecked(GroupTreeCtrl& tree)
{
    auto* proxy = qobject_cast<QAbstractProxyModel*>(viewOf(tree)->model());
    auto* source = qobject_cast<QStandardItemModel*>(proxy->sourceModel());
    std::vector<QStandardItem*> checked;
    walk(proxy, source, QModelIndex(), checked);
    return checked;
}

void AllChecked(benchmark::State& state)
{
    GroupTreeCtrl& tree = groupTree(int(state.range(0)));
    checkHalfTheChannels(tree, true);
    std::vector<QStandardItem*> checked;
    for (auto _ : state) {
        checked.clear();
        tree.GetAllCheckedItem(checked);
        benchmark::DoNotOptimize(checked.data());
    }
    Check(state, checked == walkChecked(tree), QStringLiteral("other items than a walk of the proxy finds"));
    state.counters["checked"] = double(checked.size());
    checkHalfTheChannels(tree, false);
}

void WalkBaseline(benchmark::State& state)
{
    GroupTreeCtrl& tree = groupTree(int(state.range(0)));
    checkHalfTheChannels(tree, true);
    std::vector<QStandardItem*> checked;
    for (auto _ : state) {
        checked = walkChecked(tree);
        benchmark::DoNotOptimize(checked.data());
    }
    std::vector<QStandardItem*> listed;
    tree.GetAllCheckedItem(listed);
    Check(state, checked == listed, QStringLiteral("other items than GetAllCheckedItem lists"));
    state.counters["checked"] = double(checked.size());
    checkHalfTheChannels(tree, false);
}

// --- painting and opening -----------------------------------------------------------------------

// A stock delegate, with the control's row height.
class StockRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 30);
    }
};

// The rows a paint of the viewport draws, and the height of the first.
QString paintedRows(TreeViewBase* view)
{
    int rows = 0;
    for (QModelIndex i = view->indexAt(QPoint(4, 0)); i.isValid() && view->visualRect(i).top() < view->viewport()->height();
         i = view->indexBelow(i))
        ++rows;
    return QStringLiteral("%1 rows of %2 pixels").arg(rows).arg(view->visualRect(view->indexAt(QPoint(4, 0))).height());
}

void paintViewport(benchmark::State& state, bool stock)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees[2];
    GroupTreeCtrl& tree = keep<GroupTreeCtrl>(trees[stock ? 1 : 0], n, [n, stock] {
        auto t = Bench::makeGroupTree(n);
        if (stock)
            viewOf(*t)->setItemDelegate(new StockRowDelegate(t.get()));
        QApplication::processEvents();
        return t;
    }, Share::Alone);
    QWidget* viewport = viewOf(tree)->viewport();
    for (auto _ : state)
        viewport->repaint();
    const QString painted = paintedRows(viewOf(tree));
    const int rows = (viewport->height() + 29) / 30;
    Check(state, painted == QStringLiteral("%1 rows of 30 pixels").arg(rows), QStringLiteral("painted ") + painted);
}

void PaintViewport(benchmark::State& state)
{
    paintViewport(state, false);
}

void PaintViewportStock(benchmark::State& state)
{
    paintViewport(state, true);
}

// What SetModel shows: the root open.
std::vector<const QStandardItem*> rootOpen(int n)
{
    const QStandardItem* root = Bench::groupRootOf(n);
    return Bench::ReferenceRows(*siteFor(n).GroupModel(), QString(), [root](const QStandardItem* item) { return item == root; });
}

void SetModelFirstPaint(benchmark::State& state)
{
    const int n = int(state.range(0));
    Gallery::SampleSite& site = siteFor(n);
    std::unique_ptr<GroupTreeCtrl> tree;
    for (auto _ : state) {
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
        tree = std::make_unique<GroupTreeCtrl>();
        tree->SetDeviceManager(&site);
        tree->EnableCheckBox(true);
        tree->resize(360, 900);
        tree->show();
        tree->SetModel(site.GroupModel());
        tree->repaint();
        QApplication::processEvents();
    }
    Bench::CheckShows(state, *viewOf(*tree), rootOpen(n), QStringLiteral("after SetModel"));
}

// The nodes the gallery opens on its group tree tab: the root (SetModel), the first building
// and the recorder inside it.
std::vector<const QStandardItem*> galleryOpens(int n)
{
    GroupTreeModel* model = siteFor(n).GroupModel();
    return {model->GetItem(kRootNodeType, kRootNodeId), model->GetItem(GroupNode, 2), model->GetItem(DeviceNode, 1001)};
}

std::vector<const QStandardItem*> galleryRows(int n)
{
    const std::vector<const QStandardItem*> open = galleryOpens(n);
    return Bench::ReferenceRows(*siteFor(n).GroupModel(), QString(), [open](const QStandardItem* item) {
        return std::find(open.begin(), open.end(), item) != open.end();
    });
}

void OperatorOpenTree(benchmark::State& state)
{
    const int n = int(state.range(0));
    Gallery::SampleSite& site = siteFor(n);
    const std::vector<const QStandardItem*> open = galleryOpens(n);
    std::unique_ptr<GroupTreeCtrl> tree;
    for (auto _ : state) {
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
        tree = std::make_unique<GroupTreeCtrl>();
        tree->resize(360, 900);
        tree->SetDeviceManager(&site);
        tree->SetModel(site.GroupModel());
        tree->EnableCheckBox(true);
        tree->show();
        tree->ExpandItem(open[1]);
        tree->ExpandItem(open[2]);
        tree->repaint();
        QApplication::processEvents();
    }
    Bench::CheckShows(state, *viewOf(*tree), galleryRows(n), QStringLiteral("the gallery's tree"));
}

void OperatorOpenTreeBaseline(benchmark::State& state)
{
    const int n = int(state.range(0));
    Gallery::SampleSite& site = siteFor(n);
    const std::vector<const QStandardItem*> open = galleryOpens(n);
    std::unique_ptr<Bench::PlainScene> scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
        scene = std::make_unique<Bench::PlainScene>();
        scene->model = site.GroupModel();
        scene->proxy.setSourceModel(scene->model);
        scene->view.setModel(&scene->proxy);
        scene->view.show();
        for (const QStandardItem* item : open)
            scene->view.expand(scene->ViewIndexOf(item));
        scene->view.repaint();
        QApplication::processEvents();
    }
    Bench::CheckShows(state, scene->view, galleryRows(n), QStringLiteral("the gallery's tree"));
}

// --- collapse all, expand all, relayout -----------------------------------------------------------

std::vector<const QStandardItem*> operatorRows(int n)
{
    return Bench::ReferenceRows(*siteFor(n).GroupModel(), QString(), [](const QStandardItem* item) { return Bench::HasKeptChild(item); });
}

std::vector<const QStandardItem*> closedRows(int n)
{
    return Bench::ReferenceRows(*siteFor(n).GroupModel(), QString(), [](const QStandardItem*) { return false; });
}

GroupTreeCtrl& aloneGroupTree(std::map<int, std::unique_ptr<GroupTreeCtrl>>& store, int n)
{
    return keep<GroupTreeCtrl>(store, n, [n] { return Bench::makeGroupTree(n); }, Share::Alone);
}

Bench::PlainScene& plainScene(std::map<int, std::unique_ptr<Bench::PlainScene>>& store, int n)
{
    return keep<Bench::PlainScene>(store, n, [n] { return Bench::makePlainGroupTree(n); }, Share::Alone);
}

void CollapseAll(benchmark::State& state)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    GroupTreeCtrl& tree = aloneGroupTree(trees, n);
    QStandardItem* root = Bench::groupRootOf(n);
    for (auto _ : state) {
        state.PauseTiming();
        Bench::restoreOperatorTree(tree, n);
        state.ResumeTiming();
        tree.CollapseAllItem(root);
        QApplication::processEvents();
    }
    Bench::CheckShows(state, *viewOf(tree), closedRows(n), QStringLiteral("after collapsing all"));
    Bench::restoreOperatorTree(tree, n);
}

void CollapseAllBaseline(benchmark::State& state)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<Bench::PlainScene>> scenes;
    Bench::PlainScene& scene = plainScene(scenes, n);
    for (auto _ : state) {
        state.PauseTiming();
        Bench::restoreOperatorTree(scene);
        state.ResumeTiming();
        scene.view.collapseAll();
        QApplication::processEvents();
    }
    Bench::CheckShows(state, scene.view, closedRows(n), QStringLiteral("after collapsing all"));
    Bench::restoreOperatorTree(scene);
}

void ExpandAll(benchmark::State& state)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<GroupTreeCtrl>> trees;
    GroupTreeCtrl& tree = aloneGroupTree(trees, n);
    QStandardItem* root = Bench::groupRootOf(n);
    for (auto _ : state) {
        state.PauseTiming();
        tree.CollapseAllItem(root);
        QApplication::processEvents();
        state.ResumeTiming();
        tree.ExpandAllItem(root);
        QApplication::processEvents();
    }
    Bench::CheckShows(state, *viewOf(tree), operatorRows(n), QStringLiteral("after expanding all"));
}

void ExpandAllBaseline(benchmark::State& state)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<Bench::PlainScene>> scenes;
    Bench::PlainScene& scene = plainScene(scenes, n);
    for (auto _ : state) {
        state.PauseTiming();
        scene.view.collapseAll();
        QApplication::processEvents();
        state.ResumeTiming();
        // The nodes the control opens: every node with a shown child.
        scene.view.ExpandRowsWithChildren();
        QApplication::processEvents();
    }
    Bench::CheckShows(state, scene.view, operatorRows(n), QStringLiteral("after expanding all"));
}

void RelayoutBaseline(benchmark::State& state)
{
    const int n = int(state.range(0));
    static std::map<int, std::unique_ptr<Bench::PlainScene>> scenes;
    Bench::PlainScene& scene = plainScene(scenes, n);
    for (auto _ : state) {
        scene.view.doItemsLayout();
        QApplication::processEvents();
    }
    Bench::CheckShows(state, scene.view, operatorRows(n), QStringLiteral("after a relayout"));
}

} // namespace

// At least a second of each (a 50,000-device operation runs more than once), the state restored in between.
#define ORVEX_UNITS ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Setup(Bench::Settle)
#define ORVEX_SIZES ->Arg(1000)->Arg(10000) ORVEX_UNITS
#define ORVEX_SITE_SIZES ->Arg(1000)->Arg(10000)->Arg(50000) ORVEX_UNITS
#define ORVEX_REGISTER_PROPAGATION(Kind)                                                       \
    BENCHMARK(CheckRoot##Kind)->Name("CheckRoot/" #Kind) ORVEX_SITE_SIZES;                     \
    BENCHMARK(UncheckRoot##Kind)->Name("UncheckRoot/" #Kind) ORVEX_SITE_SIZES;                 \
    BENCHMARK(FloorCheck##Kind)->Name("FloorCheck/" #Kind) ORVEX_SITE_SIZES;                   \
    BENCHMARK(FloorUncheck##Kind)->Name("FloorUncheck/" #Kind) ORVEX_SITE_SIZES;
ORVEX_TREE_KINDS(ORVEX_REGISTER_PROPAGATION)
BENCHMARK(RulesAnswersRegion)->Name("RulesAnswers/Region") ORVEX_SITE_SIZES;
BENCHMARK(QtAutoTristate)->Name("QtAutoTristate")->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Setup(Bench::Settle);
BENCHMARK(AllChecked)->Name("AllChecked") ORVEX_SIZES;
BENCHMARK(WalkBaseline)->Name("WalkBaseline") ORVEX_SIZES;
BENCHMARK(PaintViewport)->Name("PaintViewport") ORVEX_SIZES;
BENCHMARK(PaintViewportStock)->Name("PaintViewportStock") ORVEX_SIZES;
BENCHMARK(SetModelFirstPaint)->Name("SetModelFirstPaint") ORVEX_SIZES;
BENCHMARK(OperatorOpenTree)->Name("OperatorOpenTree") ORVEX_SITE_SIZES;
BENCHMARK(OperatorOpenTreeBaseline)->Name("OperatorOpenTreeBaseline") ORVEX_SITE_SIZES;
// A collapse-all takes little beside the expand-all that restores the tree before it: a count of
// iterations, not a time, bounds the run.
BENCHMARK(CollapseAll)->Name("CollapseAll")->Arg(1000)->Arg(10000)->Arg(50000)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime()->Setup(Bench::Settle);
BENCHMARK(CollapseAllBaseline)->Name("CollapseAllBaseline")->Arg(1000)->Arg(10000)->Arg(50000)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime()->Setup(Bench::Settle);
BENCHMARK(ExpandAll)->Name("ExpandAll") ORVEX_SITE_SIZES;
BENCHMARK(ExpandAllBaseline)->Name("ExpandAllBaseline") ORVEX_SITE_SIZES;
BENCHMARK(RelayoutBaseline)->Name("RelayoutBaseline") ORVEX_SITE_SIZES;

namespace {

// The device manager's answers that the group tree's rules need for CheckRoot, alone, in the
// order the walk asks them with the control's defaults: for each shown device its selectability
// and type, then, for a selectable device, each shown channel's record and, for a video channel,
// its status. What CheckRoot/Group costs beyond these and its floor is
// the control's own.
void RulesAnswersGroup(benchmark::State& state)
{
    const int n = int(state.range(0));
    CheckScene& s = checkScene(Tree::Group, n);
    OrvexLogic::IDeviceManager* dm = &siteFor(n);
    struct Device
    {
        __int64 id;
        std::vector<__int64> channels;
    };
    std::vector<Device> devices;
    for (const QStandardItem* item : s.items) {
        const int type = item->data(NodeTypeRole).toInt();
        if (type == DeviceNode && s.Shown(item))
            devices.push_back({item->data(NodeIdRole).toLongLong(), {}});
        else if (type == ChannelNode && !devices.empty() && item->parent()
                 && item->parent()->data(NodeIdRole).toLongLong() == devices.back().id && s.Shown(item))
            devices.back().channels.push_back(item->data(NodeIdRole).toLongLong());
    }
    int checkable = 0;
    for (auto _ : state) {
        OrvexLogic::ChannelInfo info;
        checkable = 0;
        for (const Device& device : devices) {
            const bool selectable = dm->IsDeviceSelectable(device.id);
            // Its type, for the user-control and storage rules; with the control's defaults
            // neither refuses a device nor spares a channel its status.
            benchmark::DoNotOptimize(dm->GetDeviceType(device.id));
            if (!selectable)
                continue;
            for (__int64 channel : device.channels) {
                const bool readable = dm->GetChannelInfo(channel, info) == 0;
                checkable += !readable || info.channelType != 1 || dm->GetChannelStatus(info.deviceId, info.channelNo) == 2 ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(checkable);
    }
    // As many channels may be checked as CheckRoot checks.
    int checked = 0;
    for (const auto& [item, checkState] : expectedChecked(s))
        checked += checkState == Qt::Checked && item->data(NodeTypeRole).toInt() == ChannelNode ? 1 : 0;
    Check(state, checkable == checked, QStringLiteral("%1 checkable channels answered, CheckRoot checks %2").arg(checkable).arg(checked));
}

} // namespace

BENCHMARK(RulesAnswersGroup)->Name("RulesAnswers/Group") ORVEX_SITE_SIZES;
