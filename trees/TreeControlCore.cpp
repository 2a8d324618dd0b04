#include "trees/TreeControlCore.h"

#include "common/Diagnostics.h"
#include "trees/TreeViewBase.h"

#include <QAbstractProxyModel>
#include <QScrollBar>
#include <QSet>
#include <QVarLengthArray>
#include <QStandardItemModel>
#include <utility>

namespace OrvexComponent {

TreeControlCore::TreeControlCore(QAbstractProxyModel* pProxy, TreeViewBase* pView)
    : m_pProxy(pProxy)
    , m_pView(pView)
{
}

TreeControlCore::~TreeControlCore() = default;

QStandardItemModel* TreeControlCore::SourceModel() const
{
    // The cast gives null for a missing model and for a model of another class alike, so callers
    // have one result to test.
    return qobject_cast<QStandardItemModel*>(m_pProxy->sourceModel());
}

namespace {
// An index of the view's model, or of none; anything else is the caller's mistake.
bool ofModel(const QModelIndex& index, const QAbstractItemModel* model, const char* what)
{
    // An invalid index has a null model() and would fail the comparison, so it is let through
    // first; callers that need a real row test isValid() themselves.
    if (!index.isValid() || index.model() == model)
        return true;
    ORVEX_MISUSE << what << "was given an index of another model; it is ignored";
    return false;
}
} // namespace

bool TreeControlCore::OwnIndex(const QModelIndex& proxyIndex, const char* what) const
{
    if (!ofModel(proxyIndex, m_pProxy, what))
        return false;
    // A proxy without a model has no rows: an index of it was taken before the host deleted
    // the model (said once, when that happened), and the proxy would read what went with it.
    return !proxyIndex.isValid() || m_pProxy->sourceModel();
}

QModelIndex TreeControlCore::MapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || !OwnIndex(proxyIndex, "mapToSource"))
        return QModelIndex();
    // A proxy such as QSortFilterProxyModel reads its own internal pointer out of the index, so
    // only an index that passed both tests may reach this call.
    return m_pProxy->mapToSource(proxyIndex);
}

QModelIndex TreeControlCore::MapFromSource(const QModelIndex& sourceIndex) const
{
    // Without a source model the comparison is against null, which no valid index matches, so that
    // case also ends in an invalid index.
    if (!sourceIndex.isValid() || !ofModel(sourceIndex, m_pProxy->sourceModel(), "mapFromSource"))
        return QModelIndex();
    return m_pProxy->mapFromSource(sourceIndex);
}

QStandardItem* TreeControlCore::ItemOf(const QModelIndex& proxyIndex) const
{
    QStandardItemModel* source = SourceModel();
    const QModelIndex sourceIndex = MapToSource(proxyIndex);
    // The mapping can succeed on a model that is not a QStandardItemModel, so `source` is tested
    // as well as the index.
    return source && sourceIndex.isValid() ? source->itemFromIndex(sourceIndex) : nullptr;
}

QModelIndex TreeControlCore::ProxyIndexOf(const QStandardItem* pItem) const
{
    QStandardItemModel* source = SourceModel();
    if (!pItem || !source || pItem->model() != source)
        return QModelIndex();
    // Mapping a row makes the proxy map its parent's rows. A recursive-filtering proxy asked so
    // for a parent it hides keeps a mapping that its later changes leave wrong (rows not shown,
    // columns lost). So the ancestors are mapped first, from the top, and a hidden one ends it.
    QVarLengthArray<const QStandardItem*, 8> path;
    for (const QStandardItem* up = pItem; up; up = up->parent())
        path.append(up);
    QModelIndex index;
    for (auto it = path.crbegin(); it != path.crend(); ++it) {
        index = m_pProxy->mapFromSource(source->indexFromItem(*it));
        if (!index.isValid())
            break;
    }
    return index;
}

QStandardItem* TreeControlCore::SelectedItem() const
{
    return ItemOf(m_pView->currentIndex());
}

void TreeControlCore::SelectItem(const QStandardItem* pItem)
{
    const QModelIndex index = ProxyIndexOf(pItem);
    if (!index.isValid())
        return;
    m_pView->setCurrentIndex(index);
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        m_pView->expand(up);
    // The rows just opened widen the scroll range only once the view has refitted it.
    m_pView->FitScrollRanges();
    const QModelIndex anchor = index.parent().isValid() ? index.parent() : index;
    QScrollBar* bar = m_pView->horizontalScrollBar();
    const int position = bar->sliderPosition();
    const int left = m_pView->visualRect(anchor).left();
    m_pView->scrollTo(index, QAbstractItemView::EnsureVisible);
    bar->setSliderPosition(position + left - 20);
}

void TreeControlCore::EditItem(const QModelIndex& proxyIndex)
{
    if (proxyIndex.isValid() && OwnIndex(proxyIndex, "EditItem"))
        m_pView->edit(proxyIndex);
}

void TreeControlCore::CheckItem(QStandardItem* pItem, bool bCheck)
{
    if (!pItem)
        return;
    const DeferredLayout bracket(m_pView);
    pItem->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
}

// Resolves the item before opening the bracket, so an ignored item never touches the layout.
// `change` always gets a valid proxy index and runs while the bracket is open.
template <class Change>
void TreeControlCore::Deferred(const QStandardItem* pItem, Change change)
{
    if (!pItem)
        return;
    const QModelIndex index = ProxyIndexOf(pItem);
    if (!index.isValid())
        return;
    const DeferredLayout bracket(m_pView);
    change(index);
}

void TreeControlCore::ExpandItem(const QStandardItem* pItem)
{
    Deferred(pItem, [this](const QModelIndex& i) { m_pView->expand(i); });
}

void TreeControlCore::CollapseItem(const QStandardItem* pItem)
{
    Deferred(pItem, [this](const QModelIndex& i) { m_pView->collapse(i); });
}

void TreeControlCore::ExpandAllItem(const QStandardItem* pItem)
{
    Deferred(pItem, [this](const QModelIndex& i) {
        m_pView->DeferFullLayout();
        ExpandSubtree(i);
    });
}

void TreeControlCore::CollapseAllItem(const QStandardItem* pItem)
{
    Deferred(pItem, [this](const QModelIndex& i) {
        m_pView->DeferFullLayout();
        CollapseSubtree(i);
    });
}

void TreeControlCore::ExpandWholeTree()
{
    const DeferredLayout bracket(m_pView);
    m_pView->DeferFullLayout();
    // The root has no row of its own to expand, so each top-level row starts a separate subtree
    // walk.
    ForEachShownChild(QModelIndex(), [this](const QModelIndex& top) { ExpandSubtree(top); });
}

template <class Visit>
void TreeControlCore::ForEachShownParent(const QModelIndex& index, Visit visit) const
{
    // Nodes without a shown child are passed by: a leaf is never asked for children, and each
    // node is asked once whether it has any.
    std::vector<QModelIndex> pending;
    if (m_pProxy->hasChildren(index))
        pending.push_back(index);
    // The explicit stack keeps deep trees off the call stack. A parent is visited before anything
    // below it, but siblings come last first: if A holds B, C and D and only C is a leaf, the
    // visits are A, D, B. Don't use this walk where row order matters.
    while (!pending.empty()) {
        const QModelIndex parent = pending.back();
        pending.pop_back();
        visit(parent);
        for (QModelIndex child = m_pProxy->index(0, 0, parent); child.isValid(); child = child.sibling(child.row() + 1, 0)) {
            if (m_pProxy->hasChildren(child))
                pending.push_back(child);
        }
    }
}

void TreeControlCore::ExpandSubtree(const QModelIndex& index)
{
    // Only nodes with a shown child are opened: a leaf marked expanded would cost the view a
    // persistent index and the proxy a mapping each, for nothing on the screen.
    ForEachShownParent(index, [this](const QModelIndex& parent) { m_pView->expand(parent); });
}

void TreeControlCore::CollapseSubtree(const QModelIndex& index)
{
    // What the kit's CollapseAll does: the node itself and all below it.
    m_pView->CollapseSubtree(index);
}

template <class Visit>
void TreeControlCore::ForEachShownChild(const QModelIndex& parent, Visit visit) const
{
    // One index() for the first child, then siblings: each index() looks the parent up in the
    // proxy's mapping, and a leaf is not asked at all.
    if (parent.isValid() && !m_pProxy->hasChildren(parent))
        return;
    // sibling() past the last row returns an invalid index, which ends the loop. `child` is a
    // plain index, not a persistent one, so `visit` must not insert, remove or reorder proxy rows.
    for (QModelIndex child = m_pProxy->index(0, 0, parent); child.isValid(); child = child.sibling(child.row() + 1, 0))
        visit(child);
}

std::vector<QStandardItem*> TreeControlCore::ShownChildren(const QStandardItem* pItem) const
{
    std::vector<QStandardItem*> children;
    ShownChildren(pItem, children);
    return children;
}

void TreeControlCore::ShownChildren(const QStandardItem* pItem, std::vector<QStandardItem*>& children) const
{
    QStandardItemModel* source = SourceModel();
    const QModelIndex index = ProxyIndexOf(pItem);
    if (!source || !index.isValid())
        return;
    ForEachShownChild(index, [&](const QModelIndex& child) {
        if (QStandardItem* item = source->itemFromIndex(m_pProxy->mapToSource(child)))
            children.push_back(item);
    });
}

namespace {
bool picked(const QStandardItem* item, TreeControlCore::Pick pick)
{
    switch (pick) {
    case TreeControlCore::Pick::Shown: return true;
    case TreeControlCore::Pick::Checked: return item->checkState() == Qt::Checked;
    // A partially checked item is neither Checked nor Unchecked, so only Shown lists it.
    case TreeControlCore::Pick::Unchecked: return item->checkState() == Qt::Unchecked;
    }
    return false;
}
} // namespace

void TreeControlCore::CollectFrom(const QModelIndex& proxyIndex, Pick pick, std::vector<QStandardItem*>& items) const
{
    QStandardItemModel* source = SourceModel();
    if (!source || !proxyIndex.isValid() || !OwnIndex(proxyIndex, "a list getter"))
        return;
    // Iterative pre-order: the index, then its shown children in row order.
    std::vector<QModelIndex> pending{proxyIndex};
    while (!pending.empty()) {
        const QModelIndex index = pending.back();
        pending.pop_back();
        if (QStandardItem* item = source->itemFromIndex(m_pProxy->mapToSource(index))) {
            // The pick filters what is listed, not where the walk goes: children of an item that
            // doesn't match are still examined.
            if (picked(item, pick))
                items.push_back(item);
        }
        // The stack hands out its last entry first, so the children just pushed are reversed to
        // come out in row order. With D waiting and children B and C added, [D, B, C] becomes [D,
        // C, B]: B is next, then all below B, then C, then D.
        const size_t firstChild = pending.size();
        ForEachShownChild(index, [&pending](const QModelIndex& child) { pending.push_back(child); });
        std::reverse(pending.begin() + qint64(firstChild), pending.end());
    }
}

void TreeControlCore::CollectTree(Pick pick, std::vector<QStandardItem*>& items) const
{
    ForEachShownChild(QModelIndex(), [&](const QModelIndex& top) { CollectFrom(top, pick, items); });
}

void TreeControlCore::CollectFrom(const QStandardItem* pItem, Pick pick, std::vector<QStandardItem*>& items) const
{
    CollectFrom(ProxyIndexOf(pItem), pick, items);
}

bool TreeControlCore::HasShownChildren(const QStandardItem* pItem) const
{
    const QModelIndex index = ProxyIndexOf(pItem);
    return index.isValid() && m_pProxy->hasChildren(index);
}

std::vector<QModelIndex> TreeControlCore::OpenNodesUnder(const std::vector<const QStandardItem*>& items) const
{
    // Rather than walking every subtree, each node the view has open is taken when it or one of
    // its ancestors is listed.
    std::vector<QModelIndex> nodes;
    QStandardItemModel* source = SourceModel();
    if (!source || items.empty())
        return nodes;
    QSet<const QStandardItem*> listed;
    // Hidden items are left out here, so an open node below one counts only if another listed item
    // is above it or is the node itself.
    for (const QStandardItem* item : items) {
        if (item && ProxyIndexOf(item).isValid())
            listed.insert(item);
    }
    if (listed.isEmpty())
        return nodes;
    for (const QModelIndex& node : m_pView->ExpandedNodes()) {
        // The climb starts at the node itself and ends at a top-level item, whose parent() is
        // null. The break adds a node once even when several of its ancestors are listed.
        for (const QStandardItem* up = source->itemFromIndex(m_pProxy->mapToSource(node)); up; up = up->parent()) {
            if (listed.contains(up)) {
                nodes.push_back(node);
                break;
            }
        }
    }
    return nodes;
}

void TreeControlCore::MapUpperLevels() const
{
    // Asking a proxy for a node's rows maps them; a filtering proxy filters them then. A node is
    // asked when its first row has rows of its own, from the top down.
    const QAbstractItemModel* source = m_pProxy->sourceModel();
    if (!source)
        return;
    // Not ForEachShownParent: asking the proxy whether a device has shown children would map
    // its channels, which is what this leaves to the view.
    std::vector<QModelIndex> pending{QModelIndex()};
    while (!pending.empty()) {
        const QModelIndex parent = pending.back();
        pending.pop_back();
        ForEachShownChild(parent, [&](const QModelIndex& shown) {
            const QModelIndex first = source->index(0, 0, m_pProxy->mapToSource(shown));
            if (first.isValid() && source->hasChildren(first))
                pending.push_back(shown);
        });
    }
}

bool TreeControlCore::BeforeRowsMove(const std::function<void()>& change, const std::function<void()>& beforeRows) const
{
    bool ran = false;
    // The flag is set before `beforeRows` runs, so a signal raised by `beforeRows` itself cannot
    // start it again.
    auto once = [&] {
        if (!std::exchange(ran, true))
            beforeRows();
    };
    {
        // Every "about to" signal comes before the model changes anything; the connections end
        // with this scope.
        QObject scope;
        // Each connection stores its own copy of `once`, but the copies capture `ran` by reference
        // and so share one flag. A filter or sort change may be announced as a layout change or a
        // reset instead of as row signals, hence all five.
        QObject::connect(m_pProxy, &QAbstractItemModel::rowsAboutToBeInserted, &scope, once);
        QObject::connect(m_pProxy, &QAbstractItemModel::rowsAboutToBeRemoved, &scope, once);
        QObject::connect(m_pProxy, &QAbstractItemModel::rowsAboutToBeMoved, &scope, once);
        QObject::connect(m_pProxy, &QAbstractItemModel::layoutAboutToBeChanged, &scope, once);
        QObject::connect(m_pProxy, &QAbstractItemModel::modelAboutToBeReset, &scope, once);
        change();
    }
    return ran;
}

void TreeControlCore::RelayDelayUpdate(bool bEnable)
{
    if (bEnable) {
        m_vecRelayed.emplace_back(m_pView);
        return;
    }
    // Brackets on the same view are interchangeable, so an end needs no identity: after true,
    // true, false one bracket is still held.
    if (!m_vecRelayed.empty()) {
        m_vecRelayed.pop_back();
        return;
    }
    // A stray end: lay out now, as an end always did, but never inside someone's bracket.
    if (!m_pView->IsLayoutDeferred())
        m_pView->DelayUpdate(false);
}

void TreeControlCore::EndRelayedBrackets()
{
    // Taken from the back so that the last bracket opened ends first; clear() promises no such
    // order.
    while (!m_vecRelayed.empty())
        m_vecRelayed.pop_back();
}

void TreeControlCore::SetDragDropMode(int iMode)
{
    static const QAbstractItemView::DragDropMode modes[] = {QAbstractItemView::NoDragDrop, QAbstractItemView::DragOnly,
                                                            QAbstractItemView::DropOnly, QAbstractItemView::DragDrop};
    // The upper bound belongs to the four entries of the table above; change them together.
    if (iMode < 0 || iMode > 3)
        return;
    m_pView->setDragDropMode(modes[iMode]);
}

void TreeControlCore::WithSorting(const std::function<void()>& apply)
{
    // Turning sorting on makes the view sort at once by the header's current column. Sorting ends
    // up off whatever it was before the call.
    m_pView->setSortingEnabled(true);
    apply();
    m_pView->setSortingEnabled(false);
}

void TreeControlCore::SetItemTextColor(QStandardItem* pItem, const QColor& color)
{
    if (pItem)
        pItem->setForeground(QBrush(color, Qt::SolidPattern));
}

void TreeControlCore::EnableItem(QStandardItem* pItem, bool bEnable)
{
    if (pItem)
        pItem->setEnabled(bEnable);
}

void TreeControlCore::EnableAllItem(QStandardItem* pItem, bool bEnable)
{
    // A null `pItem` is put on the stack like any other entry and dropped by the test in the loop,
    // which also catches rows whose first cell has no item.
    std::vector<QStandardItem*> pending{pItem};
    while (!pending.empty()) {
        QStandardItem* item = pending.back();
        pending.pop_back();
        if (!item)
            continue;
        item->setEnabled(bEnable);
        // Only column 0 is followed, so items in other columns keep their enabled state.
        for (int row = 0; row < item->rowCount(); ++row)
            pending.push_back(item->child(row, 0));
    }
}

} // namespace OrvexComponent
