#pragma once
// What the benchmark files share: the sample sites, built once; the scenes kept between runs,
// which must go before the application does; the group control opened as an operator meets it;
// plain Qt's view and proxy, set up as the control's view is; the checks of a result, made once
// outside the timing, that fail the run when a benchmark ends elsewhere than its reference.
#include <QApplication>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStandardItem>
#include <QTreeView>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QObject;
class QStandardItem;
class QStandardItemModel;
class QWidget;
namespace benchmark { class State; }
namespace Gallery { class SampleSite; }
namespace OrvexModel { class GroupTreeModel; }
namespace OrvexComponent {
class GroupTreeCtrl;
class TreeViewBase;
} // namespace OrvexComponent

namespace Bench {

// Run by main() after the benchmarks, while the Qt application still exists.
std::vector<std::function<void()>>& Cleanups();

// --- checks -----------------------------------------------------------------------------------

// When `ok` is false: the benchmark stops with `what` as its error and the run fails (main
// returns non-zero). Returns `ok`.
bool Check(benchmark::State& state, bool ok, const QString& what);
// The failed checks so far, one line each.
const std::vector<std::string>& Failures();

// What a tree view shows: its rows in display order (the nodes below an open node follow it),
// as the host's items.
std::vector<const QStandardItem*> ShownRows(const QTreeView& view);
// Whether the view shows what a full layout of its rows gives: the same rows at the same places,
// scroll range and value, and column width. Lays the rows out to find out; `why` says what differed.
bool ShowsAsLaidOut(QTreeView& view, QString& why);
// ShownRows(view) == expected, and ShowsAsLaidOut; the first difference fails the run.
bool CheckShows(benchmark::State& state, QTreeView& view, const std::vector<const QStandardItem*>& expected,
                const QString& what);

// --- the reference: what the group tree shows, from the host's model alone ----------------------

// Whether the group tree shows the node at all: its channel white list (1, 5, 6, 7, 8).
bool PassesGroupRules(const QStandardItem* item);
// Whether a search for `text` keeps the node: it passes, and it, an ancestor or a descendant
// names the text (letter case ignored); every node passes an empty text.
bool KeptBySearch(const QStandardItem* item, const QString& text);
// The rows in display order of a tree whose nodes `open` says are open, with the search `text`.
std::vector<const QStandardItem*> ReferenceRows(const QStandardItemModel& model, const QString& text,
                                                const std::function<bool(const QStandardItem*)>& open);
// The nodes with a kept child: what an operator opens (the operator's open tree).
bool HasKeptChild(const QStandardItem* item, const QString& text = QString());
// The ancestors of the rows that name `text` (the nodes a search opens).
std::vector<const QStandardItem*> AncestorsOfMatches(const QStandardItemModel& model, const QString& text);

// The four trees.
enum class Tree { Group, Golf, Region, Intercom };
using CheckStates = std::unordered_map<const QStandardItem*, Qt::CheckState>;
// The reference of check propagation: the state each node of `root`'s subtree ends in when the
// root of a tree of that kind is checked from an unchecked tree, by the site's rules, where
// `shown` says which nodes the tree shows. A node that passes the state down ends as its shown
// children give, or as it was handed the state when none is shown; a leaf follows its tree's rule.
CheckStates ExpectedAfterCheck(Tree tree, Gallery::SampleSite& site, QStandardItem* root,
                               const std::function<bool(const QStandardItem*)>& shown);
// Where the states of `items` differ from `expected` (an item missing there: unchecked); empty
// when they agree.
QString StateDifference(const std::vector<QStandardItem*>& items, const CheckStates& expected);

// --- scenes -----------------------------------------------------------------------------------

// A kept scene either lives beside the others or needs the site's models to itself: an edit of
// the host's model reaches every control on it, and each of them would lay out.
enum class Share { WithOthers, Alone };

namespace Detail {
void Register(const void* store, const std::function<void()>& clear, bool bAlone);
// Before a scene of `store` is built: releases what may not live beside it.
void MakeRoomFor(const void* store);
} // namespace Detail

// The scene of `store` for `key`, built by `make` on first use and kept between the runs of a
// benchmark (Google Benchmark calls a benchmark function several times). Building an Alone
// scene first releases every other kept scene; building any other scene releases the Alone
// ones. A released scene is built again when it is next asked for.
template <class T>
T& keep(std::map<int, std::unique_ptr<T>>& store, int key, const std::function<std::unique_ptr<T>()>& make,
        Share share = Share::WithOthers)
{
    Detail::Register(&store, [&store] { store.clear(); }, share == Share::Alone);
    std::unique_ptr<T>& slot = store[key];
    if (!slot) {
        Detail::MakeRoomFor(&store);
        slot = make();
    }
    return *slot;
}

// The sample site of `devices` 16-channel devices (groups of 50), built once and kept to the
// end: the 50,000-device site takes about 2.5 GB.
Gallery::SampleSite& siteFor(int devices);
QStandardItem* groupRootOf(int devices);

OrvexComponent::TreeViewBase* viewOf(QWidget& tree);

template <class Ctrl>
void showExpanded(Ctrl& tree)
{
    tree.EnableCheckBox(true);
    tree.resize(360, 900);
    tree.show();
    tree.ExpandAllItem(nullptr);
    QApplication::processEvents();
}

// A group control on the site's group model, as an operator meets it: shown, check boxes on,
// everything below the root open (the operator's open tree).
std::unique_ptr<OrvexComponent::GroupTreeCtrl> makeGroupTree(int devices);
// Brings a group control back to the operator's open tree: no search, everything below the
// root open, scrolled to the top.
void restoreOperatorTree(OrvexComponent::GroupTreeCtrl& tree, int devices);
// The control's search for `text`, through its OnSearch slot as its search box calls it.
void searchOn(QObject& tree, const QString& text);

// --- plain Qt ---------------------------------------------------------------------------------

// A QSortFilterProxyModel with recursive filtering that shows the rows the group tree shows (its
// channel white list) and, while a search is set, the rows whose name contains it, letter case
// ignored, as the host's proxy matches (and their ancestors).
class PlainProxy : public QSortFilterProxyModel
{
public:
    PlainProxy();
    void SetSearch(const QString& text);
    const QString& Search() const { return m_text; }
    void ShowEveryRow() { SetSearch(QString()); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_text;
};

// What one pass over the host's model keeps of a search: the matches and their ancestors, and
// the matches again as subtrees (everything below a match stays). Not active: every row stays.
struct KeptRows
{
    bool active = false;
    std::unordered_set<const QStandardItem*> nodes;
    std::unordered_set<const QStandardItem*> subtrees;
};
// The pass: the rows a search for `text` keeps, and in `open` the parents of its matches (the
// nodes it opens).
KeptRows KeptBy(const QStandardItemModel& model, const QString& text, std::vector<const QStandardItem*>& open);

// The fastest plain host's proxy: no recursive filtering; the group tree's channel white list,
// and the rows a KeptRows holds, applied in one reset bracket.
class FloorProxy : public QSortFilterProxyModel
{
public:
    void Apply(KeptRows kept);
    void ShowEveryRow() { Apply(KeptRows()); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    KeptRows m_kept;
};

// A stock QTreeView set up as the control's view: header hidden, column 0 sized to its contents,
// uniform rows 30 pixels high (a stock delegate with that height), 360 x 900. The deferred layout
// it keeps to itself opens or closes many rows with one layout.
class PlainTree : public QTreeView
{
public:
    PlainTree();
    // Every node below `from` that has a shown child (and `from`), in one layout; returns them.
    std::vector<QModelIndex> ExpandRowsWithChildren(const QModelIndex& from = QModelIndex());
    // These nodes, in one layout.
    void ExpandNodes(const std::vector<QModelIndex>& nodes);
    using QTreeView::executeDelayedItemsLayout;
    using QTreeView::scheduleDelayedItemsLayout;
};

// The plain view over a plain proxy of the site's group model, shown.
template <class Proxy>
struct SceneOn
{
    Proxy proxy;
    PlainTree view;
    QStandardItemModel* model = nullptr;
    // The nodes the last step opened (as the control's view knows the nodes it opened).
    std::vector<QModelIndex> opened;
    QModelIndex ViewIndexOf(const QStandardItem* item) const
    {
        return item ? proxy.mapFromSource(item->index()) : QModelIndex();
    }
    // Opens these host items, in one layout.
    void Open(const std::vector<const QStandardItem*>& items)
    {
        std::vector<QModelIndex> nodes;
        nodes.reserve(items.size());
        for (const QStandardItem* item : items)
            nodes.push_back(ViewIndexOf(item));
        view.ExpandNodes(nodes);
    }
    // The items of the nodes the last step opened that are open still, and the root.
    std::vector<const QStandardItem*> OpenItemsAndRoot() const;
};
// Plain Qt filtering as the host's proxy does: recursive, with a per-row match.
using PlainScene = SceneOn<PlainProxy>;
// The fastest plain host: the rows a search keeps found in one pass, applied in a reset.
using FloorScene = SceneOn<FloorProxy>;

// Opened as the operator's open tree: every node with a shown child.
std::unique_ptr<PlainScene> makePlainGroupTree(int devices);
std::unique_ptr<FloorScene> makeFloorGroupTree(int devices);
// Back to the operator's open tree: no filter, everything open, at the top; closed first, so that
// the rows coming back do not cost an update of every open node's persistent index.
void restoreOperatorTree(PlainScene& scene);
void restoreOperatorTree(FloorScene& scene);
// The search plain Qt does as the control does from the same state: close the open nodes, filter,
// open every ancestor of a match (found on the rows the proxy shows), lay out once.
void plainSearch(PlainScene& scene, const QString& text);
// Clearing it: close the open nodes, clear the filter, open the same nodes again and the root.
void plainClear(PlainScene& scene);
// The floor's search: one pass keeps the rows, a reset applies them, their matches' parents open
// in one layout.
void floorSearch(FloorScene& scene, const QString& text);
// The floor's clear: a reset shows every row, the same nodes and the root open in one layout.
void floorClear(FloorScene& scene);

// Before each benchmark: what an earlier one left in the process is given back (freed heap
// returned to the system), so that a figure does not depend on what ran before it.
void Settle(const benchmark::State&);

} // namespace Bench
