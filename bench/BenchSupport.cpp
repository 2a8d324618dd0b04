/*
 * Prepares the views that the benchmarks time and judges what those views end up showing. Results
 * are compared with expected rows and check states worked out directly from the
 * QStandardItemModel, so a fault in a control or proxy cannot hide in its own reference. The
 * sites, the registered scene stores and the failed checks sit in function-local statics, and the
 * stores and sites add their release to Cleanups() on first use. The plain scenes follow one
 * sequence: gather the items to open, change the filter, map the items to fresh view indexes, then
 * expand them under one deferred layout.
 */
#include "BenchSupport.h"

#include "GroupTreeCtrl.h"
#include "SampleSite.h"
#include "TreeModels.h"
#include "TreeRoles.h"
#include "trees/TreeViewBase.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unordered_set>

namespace Bench {

using namespace OrvexModel;

namespace {

// One kept scene map with its type erased: clear empties the map, and bAlone says that no other
// store's scenes may live beside it.
struct Store
{
    std::function<void()> clear;
    bool bAlone;
};

// Keyed by the address of the scene map, so the map must stay at that address for the whole run. A
// static inside a function is built on first use, whatever the order in which the files
// initialise.
std::map<const void*, Store>& stores()
{
    static std::map<const void*, Store> known;
    return known;
}

std::vector<std::string>& failures()
{
    static std::vector<std::string> failed;
    return failed;
}

// The control's row height, for the plain view.
class RowHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class still measures the text, because the column is sized to its contents; the
    // height alone is replaced.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(30);
        return size;
    }
};

// Whether a view is animating an expansion; its state is protected.
struct ViewState : QAbstractItemView
{
    // A derived class may name the protected state() through its own type, and the resulting
    // member pointer can be applied to any QAbstractItemView. No ViewState object is ever created.
    static bool Animating(const QAbstractItemView& view)
    {
        return (view.*(&ViewState::state))() == AnimatingState;
    }
};
bool Animating(const QAbstractItemView& view)
{
    return ViewState::Animating(view);
}

// Handles exactly one proxy over a QStandardItemModel; any other arrangement gives null, which
// ShownRows then stores as a row.
QStandardItem* itemOf(const QAbstractItemModel* viewModel, const QModelIndex& index)
{
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(viewModel);
    const auto* source = proxy ? qobject_cast<const QStandardItemModel*>(proxy->sourceModel()) : nullptr;
    return source ? source->itemFromIndex(proxy->mapToSource(index)) : nullptr;
}

bool containsText(const QStandardItem* item, const QString& text)
{
    return item->text().contains(text, Qt::CaseInsensitive);
}

// Whether `item` is kept (see ReferenceRows); appends the kept rows in view to `rows`.
bool visitReference(const QStandardItem* item, bool ancestorMatched, const QString& text, bool inView,
                    const std::function<bool(const QStandardItem*)>& open, std::vector<const QStandardItem*>& rows)
{
    if (!PassesGroupRules(item))
        return false;
    // A match passes down to the whole subtree, so a child of a matching node is kept whatever its
    // own name.
    const bool matched = ancestorMatched || text.isEmpty() || containsText(item, text);
    // The row goes in before its children to give display order, although whether it stays is
    // known only after them. The size noted here is where the list is cut back if it does not.
    const size_t at = rows.size();
    if (inView)
        rows.push_back(item);
    // Children of a closed node are still visited, out of view, because a match among them keeps
    // this node. open is asked only for nodes in view that have rows.
    const bool childrenInView = inView && item->rowCount() > 0 && open(item);
    bool keptChild = false;
    // There is no early exit on the first kept child: the later ones still have rows to append.
    for (int row = 0; row < item->rowCount(); ++row) {
        if (visitReference(item->child(row, 0), matched, text, childrenInView, open, rows))
            keptChild = true;
    }
    const bool kept = matched || keptChild;
    // No child was kept either, so each has already withdrawn its rows and this drops just the
    // node's own. Searching "cam" under an open group with a device "D1" and no match below: the
    // group is pushed at 0, the device at 1, then the list is cut to 1 and to 0.
    if (!kept)
        rows.resize(at);
    return kept;
}

// An empty list leaves both flags true, so the Unchecked case has to be tested first. {Checked,
// Unchecked} clears both flags and gives PartiallyChecked, as does a single PartiallyChecked
// child.
Qt::CheckState fromChildren(const std::vector<Qt::CheckState>& states)
{
    bool all = true, none = true;
    for (Qt::CheckState state : states) {
        all = all && state == Qt::Checked;
        none = none && state == Qt::Unchecked;
    }
    return states.empty() || none ? Qt::Unchecked : all ? Qt::Checked : Qt::PartiallyChecked;
}

// Works from the leaves up: children are settled first, and their states decide the parent's. Each
// visited node is written to out; hidden nodes are left out, and StateDifference reads a missing
// item as unchecked.
Qt::CheckState expectAfterCheck(Tree tree, Gallery::SampleSite& site, QStandardItem* item,
                                const std::function<bool(const QStandardItem*)>& shown, CheckStates& out)
{
    const int type = item->data(NodeTypeRole).toInt();
    const __int64 id = item->data(NodeIdRole).toLongLong();
    // alone is the state to use when no child is shown. With at least one shown child it is
    // ignored, and the children alone decide.
    auto children = [&](Qt::CheckState alone) {
        std::vector<Qt::CheckState> states;
        for (int row = 0; row < item->rowCount(); ++row) {
            QStandardItem* child = item->child(row, 0);
            if (shown(child))
                states.push_back(expectAfterCheck(tree, site, child, shown, out));
        }
        return states.empty() ? alone : fromChildren(states);
    };
    // A type that none of the branches below names keeps this value, and its children are not
    // visited.
    Qt::CheckState state = Qt::Checked;
    switch (tree) {
    case Tree::Group:
    case Tree::Golf:
        // The channel must have a device item as its parent: parent() is null for a top-level
        // item.
        if (type == ChannelNode) {
            // Its device must be selectable and, for a video channel, the channel online.
            const __int64 device = item->parent()->data(NodeIdRole).toLongLong();
            OrvexLogic::ChannelInfo info;
            // Stays true when GetChannelInfo does not return 0 or the channel type is not 1; then
            // the device's selectability decides alone.
            bool online = true;
            if (site.GetChannelInfo(id, info) == 0 && info.channelType == 1)
                online = site.GetChannelStatus(info.deviceId, info.channelNo) == 2;
            state = site.IsDeviceSelectable(device) && online ? Qt::Checked : Qt::Unchecked;
        } else if (type == DeviceNode) {
            // The device's own selectability counts only when it shows no channel. Otherwise it
            // shows through the channels, each of which asks about this same device.
            state = children(site.IsDeviceSelectable(id) ? Qt::Checked : Qt::Unchecked);
        } else if (type == GroupNode) {
            state = children(Qt::Checked);
        }
        break;
    case Tree::Region:
        if (type == RegionNode) {
            state = children(Qt::Checked);
        } else {
            // A channel follows its device's selectability; a node without a channel record keeps its state.
            OrvexLogic::ChannelInfo info;
            state = site.GetChannelInfo(id, info) == 0 && site.IsDeviceSelectable(info.deviceId) ? Qt::Checked : Qt::Unchecked;
        }
        break;
    case Tree::Intercom:
        if (type == IntercomDeviceNode)
            state = site.IsDeviceSelectable(id) ? Qt::Checked : Qt::Unchecked;
        else if (type >= IntercomGroupingFirst && type <= IntercomGroupingLast)
            state = children(Qt::Checked);
        break;
    }
    out[item] = state;
    return state;
}

} // namespace

// --- checks -----------------------------------------------------------------------------------

bool Check(benchmark::State& state, bool ok, const QString& what)
{
    if (ok)
        return true;
    // range(0) is the benchmark's first argument, so a benchmark that calls Check must be
    // registered with one.
    const std::string line = "at " + std::to_string(state.range(0)) + ": " + what.toStdString();
    failures().push_back(line);
    // SkipWithError does not leave the calling function; the caller has to return on false if
    // later steps depend on the check.
    state.SkipWithError(line.c_str());
    return false;
}

const std::vector<std::string>& Failures()
{
    return failures();
}

std::vector<const QStandardItem*> ShownRows(const QTreeView& view)
{
    std::vector<const QStandardItem*> rows;
    const QAbstractItemModel* m = view.model();
    if (!m)
        return rows;
    // One level of the walk: row is the next row to look at and rows the count taken on entry, so
    // a parent resumes where it stopped once a child's subtree is done.
    struct Frame
    {
        QModelIndex parent;
        int row;
        int rows;
    };
    std::vector<Frame> pending{{view.rootIndex(), 0, m->rowCount(view.rootIndex())}};
    while (!pending.empty()) {
        Frame& frame = pending.back();
        if (frame.row >= frame.rows) {
            pending.pop_back();
            continue;
        }
        // Copied, and the row advanced on the next line, before the push_back below: that may
        // reallocate the stack and leave frame dangling.
        const QModelIndex parent = frame.parent;
        const QModelIndex index = m->index(frame.row++, 0, parent);
        // Skipping a hidden row also skips everything below it, even if the view still counts it
        // as expanded.
        if (view.isRowHidden(index.row(), parent))
            continue;
        rows.push_back(itemOf(m, index));
        if (view.isExpanded(index)) {
            const int children = m->rowCount(index);
            if (children > 0)
                pending.push_back({index, 0, children});
        }
    }
    return rows;
}

// Takes a picture of the view, forces a full layout and takes a second one; any difference means
// that the incremental updates had left the view out of step. The view stays in the newly laid out
// state.
bool ShowsAsLaidOut(QTreeView& view, QString& why)
{
    struct Picture
    {
        int vMax, vValue, hMax, hValue, width;
        QVector<QModelIndex> at;
        QVector<QRect> rects;
        QImage image;
    };
    auto take = [&view] {
        // An expansion may still be animating (the control's view is animated).
        (void)QTest::qWaitFor([&view] { return !Animating(view); }, 5000);
        // Lets a layout or scroll bar update that is still queued take effect, so that pending
        // work is not reported as a difference.
        QApplication::processEvents();
        Picture p{view.verticalScrollBar()->maximum(), view.verticalScrollBar()->value(),
                  view.horizontalScrollBar()->maximum(), view.horizontalScrollBar()->value(),
                  view.header()->sectionSize(0), {}, {}, view.viewport()->grab().toImage()};
        // With rows 30 pixels high, a step of 10 meets each fully visible row three times. Points
        // below the last row give an invalid index and an empty rectangle, so a change in where
        // the rows end is seen too.
        for (int y = 0; y < view.viewport()->height(); y += 10) {
            const QModelIndex index = view.indexAt(QPoint(4, y));
            p.at << index;
            p.rects << view.visualRect(index);
        }
        return p;
    };
    const Picture before = take();
    view.doItemsLayout();
    const Picture after = take();
    why.clear();
    // Tested from coarse to fine, so that why names the scroll range or column width rather than
    // the changed picture that follows from it.
    if (before.vMax != after.vMax || before.vValue != after.vValue)
        why = QStringLiteral("vertical scroll %1 of %2, after a full layout %3 of %4")
                  .arg(before.vValue).arg(before.vMax).arg(after.vValue).arg(after.vMax);
    else if (before.hMax != after.hMax || before.hValue != after.hValue || before.width != after.width)
        why = QStringLiteral("column %1 wide, horizontal scroll %2 of %3; after a full layout %4, %5 of %6")
                  .arg(before.width).arg(before.hValue).arg(before.hMax).arg(after.width).arg(after.hValue).arg(after.hMax);
    else if (before.at != after.at || before.rects != after.rects)
        why = QStringLiteral("other rows on the screen than after a full layout");
    else if (before.image != after.image)
        why = QStringLiteral("another picture than after a full layout");
    return why.isEmpty();
}

// The layout is compared only once the rows agree, since a wrong set of rows would make its
// message misleading.
bool CheckShows(benchmark::State& state, QTreeView& view, const std::vector<const QStandardItem*>& expected,
                const QString& what)
{
    const std::vector<const QStandardItem*> shown = ShownRows(view);
    if (shown != expected) {
        // Stops at the first differing row, or at the end of the shorter list. With 3 rows shown,
        // 5 expected and the first 3 equal, it is 3, and the shown name reads "(none)".
        size_t first = 0;
        while (first < shown.size() && first < expected.size() && shown[first] == expected[first])
            ++first;
        auto name = [](const std::vector<const QStandardItem*>& rows, size_t i) {
            return i < rows.size() && rows[i] ? rows[i]->text() : QStringLiteral("(none)");
        };
        return Check(state, false,
                     QStringLiteral("%1: %2 rows shown, %3 expected; row %4 is \"%5\", expected \"%6\"")
                         .arg(what).arg(shown.size()).arg(expected.size()).arg(first).arg(name(shown, first), name(expected, first)));
    }
    QString why;
    const bool laidOut = ShowsAsLaidOut(view, why);
    return Check(state, laidOut, what + QStringLiteral(": ") + why);
}

// --- the reference ----------------------------------------------------------------------------

bool PassesGroupRules(const QStandardItem* item)
{
    // Null is refused here, so callers can pass child(row, 0) without testing for a missing item.
    if (!item)
        return false;
    if (item->data(NodeTypeRole).toInt() != ChannelNode)
        return true;
    switch (item->data(ChannelTypeRole).toInt()) {
    case 1: case 5: case 6: case 7: case 8: return true;
    default: return false;
    }
}

bool KeptBySearch(const QStandardItem* item, const QString& text)
{
    if (!PassesGroupRules(item))
        return false;
    // The walk starts at the item itself and goes up, which is cheaper than searching the subtree
    // and settles many cases before it.
    for (const QStandardItem* up = item; up; up = up->parent()) {
        if (text.isEmpty() || containsText(up, text))
            return true;
    }
    // Stays empty: with inView false, visitReference appends no rows and never calls open. Only
    // its answer is wanted, and false is right for ancestorMatched because the loop above found no
    // match.
    std::vector<const QStandardItem*> none;
    for (int row = 0; row < item->rowCount(); ++row) {
        if (visitReference(item->child(row, 0), false, text, false, [](const QStandardItem*) { return false; }, none))
            return true;
    }
    return false;
}

// The invisible root is not a row itself, so the walk starts at its children, each with no
// matching ancestor.
std::vector<const QStandardItem*> ReferenceRows(const QStandardItemModel& model, const QString& text,
                                                const std::function<bool(const QStandardItem*)>& open)
{
    std::vector<const QStandardItem*> rows;
    const QStandardItem* top = model.invisibleRootItem();
    for (int row = 0; row < top->rowCount(); ++row)
        visitReference(top->child(row, 0), false, text, true, open, rows);
    return rows;
}

bool HasKeptChild(const QStandardItem* item, const QString& text)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        if (KeptBySearch(item->child(row, 0), text))
            return true;
    }
    return false;
}

// The result follows the order of the stack, not display order, so compare it as a set.
std::vector<const QStandardItem*> AncestorsOfMatches(const QStandardItemModel& model, const QString& text)
{
    std::unordered_set<const QStandardItem*> seen;
    std::vector<const QStandardItem*> ancestors;
    std::vector<const QStandardItem*> pending{model.invisibleRootItem()};
    while (!pending.empty()) {
        const QStandardItem* parent = pending.back();
        pending.pop_back();
        for (int row = 0; row < parent->rowCount(); ++row) {
            const QStandardItem* child = parent->child(row, 0);
            // A node the tree does not show takes its whole subtree out of the search.
            if (!PassesGroupRules(child))
                continue;
            if (containsText(child, text)) {
                // Stops at the first ancestor already seen, since the ones above it went in with
                // it. A second match under the same device ends at once. parent() of a top-level
                // item is null, so the invisible root is not added.
                for (const QStandardItem* up = child->parent(); up && seen.insert(up).second; up = up->parent())
                    ancestors.push_back(up);
            }
            pending.push_back(child);
        }
    }
    return ancestors;
}

CheckStates ExpectedAfterCheck(Tree tree, Gallery::SampleSite& site, QStandardItem* root,
                               const std::function<bool(const QStandardItem*)>& shown)
{
    CheckStates expected;
    expectAfterCheck(tree, site, root, shown, expected);
    return expected;
}

QString StateDifference(const std::vector<QStandardItem*>& items, const CheckStates& expected)
{
    int differ = 0;
    QString first;
    for (const QStandardItem* item : items) {
        const auto it = expected.find(item);
        const Qt::CheckState want = it == expected.end() ? Qt::Unchecked : it->second;
        // differ++ runs only for a differing item, so the count covers them all while the text is
        // built for the first alone.
        if (item->checkState() != want && differ++ == 0)
            first = QStringLiteral("\"%1\" is %2, expected %3").arg(item->text()).arg(int(item->checkState())).arg(int(want));
    }
    return differ == 0 ? QString() : QStringLiteral("%1 nodes in another state; the first: %2").arg(differ).arg(first);
}

// --- scenes -----------------------------------------------------------------------------------

namespace Detail {

// keep() calls this on each request, but emplace changes nothing for a known store: its clean-up
// is queued once, and bAlone stays as first given.
void Register(const void* store, const std::function<void()>& clear, bool bAlone)
{
    const auto [it, fresh] = stores().emplace(store, Store{clear, bAlone});
    if (fresh)
        Cleanups().push_back(it->second.clear);
}

// The store must be registered already, because at() throws for an unknown one.
void MakeRoomFor(const void* store)
{
    const bool alone = stores().at(store).bAlone;
    for (auto& [other, kept] : stores()) {
        // The store itself is skipped because keep() holds a reference to a slot in it, which
        // clearing would destroy. An Alone store therefore keeps its own scenes for several keys
        // side by side.
        if (other != store && (alone || kept.bAlone))
            kept.clear();
    }
}

} // namespace Detail

Gallery::SampleSite& siteFor(int devices)
{
    static std::map<int, std::unique_ptr<Gallery::SampleSite>> sites;
    // True only on the first call, as each call leaves an entry behind; the clean-up is therefore
    // queued once.
    if (sites.empty())
        Cleanups().push_back([] { sites.clear(); });
    std::unique_ptr<Gallery::SampleSite>& site = sites[devices];
    if (!site) {
        Gallery::SampleSite::Shape shape;
        shape.iDevices = devices;
        shape.iChannelsPerDevice = 16;
        shape.bSnapshots = false;
        shape.bRegionAllChannels = true;
        shape.iIntercomDevices = devices;
        site = std::make_unique<Gallery::SampleSite>(shape);
    }
    return *site;
}

QStandardItem* groupRootOf(int devices)
{
    return siteFor(devices).GroupModel()->GetItem(kRootNodeType, kRootNodeId);
}

// Found by object name among the control's descendants; null if there is none of that name and
// type.
OrvexComponent::TreeViewBase* viewOf(QWidget& tree)
{
    return tree.findChild<OrvexComponent::TreeViewBase*>(QStringLiteral("tvDevTree"));
}

std::unique_ptr<OrvexComponent::GroupTreeCtrl> makeGroupTree(int devices)
{
    auto tree = std::make_unique<OrvexComponent::GroupTreeCtrl>();
    Gallery::SampleSite& site = siteFor(devices);
    tree->SetDeviceManager(&site);
    tree->SetModel(site.GroupModel());
    showExpanded(*tree);
    tree->ExpandAllItem(groupRootOf(devices));
    QApplication::processEvents();
    return tree;
}

// The slot takes a non-const reference, hence the local copy. Q_ARG passes the type by its
// spelling, which has to match the slot's signature. For a tree in the calling thread the search
// has run when this returns.
void searchOn(QObject& tree, const QString& text)
{
    QString filter = text;
    QMetaObject::invokeMethod(&tree, "OnSearch", Q_ARG(QString&, filter));
}

// The search goes first, so that the expansion meets the unfiltered tree; scrolling comes last
// because opening rows changes the scroll range.
void restoreOperatorTree(OrvexComponent::GroupTreeCtrl& tree, int devices)
{
    searchOn(tree, QString());
    tree.ExpandAllItem(groupRootOf(devices));
    viewOf(tree)->scrollToTop();
    QApplication::processEvents();
}

// --- plain Qt ---------------------------------------------------------------------------------

PlainProxy::PlainProxy()
{
    // Lets filterAcceptsRow judge a row by itself: Qt keeps a refused row when a descendant is
    // accepted.
    setRecursiveFilteringEnabled(true);
}

void PlainProxy::SetSearch(const QString& text)
{
    m_text = text;
    invalidateFilter();
}

// Looks at the row's own name only, so unlike KeptBySearch a match does not bring in the children
// that lack the text.
bool PlainProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex node = sourceModel()->index(sourceRow, 0, sourceParent);
    if (node.data(NodeTypeRole).toInt() == ChannelNode) {
        switch (node.data(ChannelTypeRole).toInt()) {
        case 1: case 5: case 6: case 7: case 8: break;
        default: return false;
        }
    }
    return m_text.isEmpty() || node.data(Qt::DisplayRole).toString().contains(m_text, Qt::CaseInsensitive);
}

// Visits each node that passes the rules once. For a group holding a matching device with a
// matching channel, subtrees gets the device, nodes gets device and group, and open gets group,
// then device, because the channel's match opens it.
KeptRows KeptBy(const QStandardItemModel& model, const QString& text, std::vector<const QStandardItem*>& open)
{
    KeptRows kept;
    kept.active = true;
    open.clear();
    std::unordered_set<const QStandardItem*> opened;
    // A node inside a match's subtree is kept by it: only the nodes it opens are noted.
    std::vector<std::pair<const QStandardItem*, bool>> pending{{model.invisibleRootItem(), false}};
    while (!pending.empty()) {
        // A copy, not a reference: the entry is popped on the next line and the vector grows again
        // below.
        const auto [parent, insideMatch] = pending.back();
        pending.pop_back();
        const int rows = parent->rowCount();
        for (int row = 0; row < rows; ++row) {
            const QStandardItem* child = parent->child(row, 0);
            if (!PassesGroupRules(child))
                continue;
            const bool matches = containsText(child, text);
            if (matches) {
                if (!insideMatch) {
                    kept.subtrees.insert(child);
                    kept.nodes.insert(child);
                    // The body is empty because the condition does the inserting. It ends at the
                    // first ancestor already kept, whose own ancestors are kept as well.
                    for (const QStandardItem* up = child->parent(); up && kept.nodes.insert(up).second; up = up->parent()) {
                    }
                }
                // Needs a set of its own: kept.nodes also holds matches that nothing requires to
                // be open, and matches inside a match still open their parents.
                for (const QStandardItem* up = child->parent(); up && opened.insert(up).second; up = up->parent())
                    open.push_back(up);
            }
            if (child->rowCount() > 0)
                pending.emplace_back(child, insideMatch || matches);
        }
    }
    return kept;
}

// Views drop their expansion state and indexes on a reset, so callers must hold on to items across
// this call and map them again afterwards.
void FloorProxy::Apply(KeptRows kept)
{
    beginResetModel();
    m_kept = std::move(kept);
    endResetModel();
}

bool FloorProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The cast is unchecked: the source must be a QStandardItemModel.
    const auto* source = static_cast<const QStandardItemModel*>(sourceModel());
    const QStandardItem* parent = sourceParent.isValid() ? source->itemFromIndex(sourceParent) : source->invisibleRootItem();
    const QStandardItem* item = parent ? parent->child(sourceRow, 0) : nullptr;
    if (!PassesGroupRules(item))
        return false;
    if (!m_kept.active || m_kept.nodes.count(item) > 0)
        return true;
    // Reached by rows that are neither an outermost match nor above one. Such a row stays if it
    // lies below a match, so the cost grows with its depth.
    for (const QStandardItem* up = parent; up; up = up->parent()) {
        if (m_kept.subtrees.count(up) > 0)
            return true;
    }
    return false;
}

PlainTree::PlainTree()
{
    setHeaderHidden(true);
    // A stretched last section would override the sizing to contents, as the tree has a single
    // column in view.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setUniformRowHeights(true);
    // setItemDelegate does not take ownership; the parent deletes the delegate with the view.
    setItemDelegate(new RowHeightDelegate(this));
    resize(360, 900);
}

std::vector<QModelIndex> PlainTree::ExpandRowsWithChildren(const QModelIndex& from)
{
    std::vector<QModelIndex> opened;
    // While a layout is pending, expand() just records the node, so thousands of calls cost one
    // layout at the end. No events may be processed before executeDelayedItemsLayout, or the
    // layout would run early.
    scheduleDelayedItemsLayout();
    QAbstractItemModel* m = model();
    std::vector<QModelIndex> pending{from};
    while (!pending.empty()) {
        const QModelIndex parent = pending.back();
        pending.pop_back();
        // An invalid index stands for the invisible root, which cannot be expanded and is not
        // reported. A valid from is opened even if it has no children.
        if (parent.isValid()) {
            expand(parent);
            opened.push_back(parent);
        }
        const int rows = m->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = m->index(row, 0, parent);
            if (m->hasChildren(child))
                pending.push_back(child);
        }
    }
    executeDelayedItemsLayout();
    return opened;
}

void PlainTree::ExpandNodes(const std::vector<QModelIndex>& nodes)
{
    scheduleDelayedItemsLayout();
    for (const QModelIndex& node : nodes)
        expand(node);
    executeDelayedItemsLayout();
}

// Has to run before the view is collapsed or the filter changed: it reads the view's expansion
// state and maps indexes that a reset would invalidate.
template <class Proxy>
std::vector<const QStandardItem*> SceneOn<Proxy>::OpenItemsAndRoot() const
{
    std::vector<const QStandardItem*> items;
    items.reserve(opened.size() + 1);
    for (const QModelIndex& node : opened) {
        // Drops nodes that were closed after the last step opened them.
        if (view.isExpanded(node))
            items.push_back(model->itemFromIndex(proxy.mapToSource(node)));
    }
    items.push_back(model->item(0));
    return items;
}

namespace {

template <class Scene>
std::unique_ptr<Scene> makeScene(int devices)
{
    auto scene = std::make_unique<Scene>();
    scene->model = siteFor(devices).GroupModel();
    scene->proxy.setSourceModel(scene->model);
    scene->view.setModel(&scene->proxy);
    scene->view.show();
    restoreOperatorTree(*scene);
    return scene;
}

// The nodes are gathered after the filter is cleared, so that rows it had hidden are opened too
// and opened holds indexes of the unfiltered proxy.
template <class Scene>
void restoreScene(Scene& scene)
{
    scene.view.collapseAll();
    scene.proxy.ShowEveryRow();
    scene.opened = scene.view.ExpandRowsWithChildren();
    scene.view.scrollToTop();
    QApplication::processEvents();
}

// Call it once the filter has its final state: view indexes are looked up here, and an item that
// the filter hides maps to an invalid one.
template <class Scene>
void reopen(Scene& scene, const std::vector<const QStandardItem*>& items)
{
    scene.Open(items);
    scene.opened.clear();
    for (const QStandardItem* item : items)
        scene.opened.push_back(scene.ViewIndexOf(item));
    QApplication::processEvents();
}

} // namespace

std::unique_ptr<PlainScene> makePlainGroupTree(int devices)
{
    return makeScene<PlainScene>(devices);
}

std::unique_ptr<FloorScene> makeFloorGroupTree(int devices)
{
    return makeScene<FloorScene>(devices);
}

void restoreOperatorTree(PlainScene& scene)
{
    restoreScene(scene);
}

void restoreOperatorTree(FloorScene& scene)
{
    restoreScene(scene);
}

void plainSearch(PlainScene& scene, const QString& text)
{
    // Closed first, as the control closes its open nodes before the filter hides rows.
    scene.view.collapseAll();
    scene.proxy.SetSearch(text);
    // Every ancestor of a row that names the text, found on the rows the proxy shows.
    std::vector<QModelIndex> open;
    QSet<QModelIndex> seen;
    std::vector<QModelIndex> pending{QModelIndex()};
    while (!pending.empty()) {
        const QModelIndex parent = pending.back();
        pending.pop_back();
        const int rows = scene.proxy.rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = scene.proxy.index(row, 0, parent);
            if (child.data().toString().contains(text, Qt::CaseInsensitive)) {
                // Shares ancestors as AncestorsOfMatches does: for two matching channels of one
                // device, the first walk adds the device and what is above it, and the second adds
                // nothing.
                for (QModelIndex up = parent; up.isValid() && !seen.contains(up); up = up.parent()) {
                    seen.insert(up);
                    open.push_back(up);
                }
            }
            if (scene.proxy.hasChildren(child))
                pending.push_back(child);
        }
    }
    scene.view.ExpandNodes(open);
    scene.opened = std::move(open);
    QApplication::processEvents();
}

void plainClear(PlainScene& scene)
{
    // The nodes open now, and the root, are open again once every row is back.
    const std::vector<const QStandardItem*> items = scene.OpenItemsAndRoot();
    // The items are already saved above; after this line no node would count as expanded.
    scene.view.collapseAll();
    scene.proxy.ShowEveryRow();
    reopen(scene, items);
}

// KeptBy reports the nodes to open as host items, which outlive the reset; reopen turns them into
// indexes of the newly filtered proxy.
void floorSearch(FloorScene& scene, const QString& text)
{
    std::vector<const QStandardItem*> open;
    KeptRows kept = KeptBy(*scene.model, text, open);
    // The reset closes every node the view had open.
    scene.proxy.Apply(std::move(kept));
    reopen(scene, open);
}

// No collapse is needed as in plainClear, because the reset closes the nodes; the open ones must
// therefore be read first.
void floorClear(FloorScene& scene)
{
    const std::vector<const QStandardItem*> items = scene.OpenItemsAndRoot();
    scene.proxy.ShowEveryRow();
    reopen(scene, items);
}

void Settle(const benchmark::State&)
{
    // Runs before the trim, so that memory freed by queued events can go back to the system as
    // well.
    QApplication::processEvents();
    malloc_trim(0);
}

} // namespace Bench
