#include "trees/TreeControlCore.h"

#include "IDeviceManager.h"
#include "trees/TreeViewBase.h"

#include <QAbstractProxyModel>
#include <QScrollBar>
#include <QSet>
#include <QStandardItemModel>

namespace OrvexComponent {

TreeControlCore::TreeControlCore(QAbstractProxyModel* pProxy, TreeViewBase* pView)
    : m_pProxy(pProxy)
    , m_pView(pView)
{
}

QStandardItemModel* TreeControlCore::SourceModel() const
{
    return qobject_cast<QStandardItemModel*>(m_pProxy->sourceModel());
}

QModelIndex TreeControlCore::MapToSource(const QModelIndex& proxyIndex) const
{
    if (proxyIndex.isValid() && proxyIndex.model() != m_pProxy)
        return QModelIndex();
    return m_pProxy->mapToSource(proxyIndex);
}

QModelIndex TreeControlCore::MapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.model() != m_pProxy->sourceModel())
        return QModelIndex();
    return m_pProxy->mapFromSource(sourceIndex);
}

QStandardItem* TreeControlCore::ItemOf(const QModelIndex& proxyIndex) const
{
    QStandardItemModel* source = SourceModel();
    const QModelIndex sourceIndex = MapToSource(proxyIndex);
    return source && sourceIndex.isValid() ? source->itemFromIndex(sourceIndex) : nullptr;
}

QModelIndex TreeControlCore::ProxyIndexOf(const QStandardItem* pItem) const
{
    QStandardItemModel* source = SourceModel();
    if (!pItem || !source || pItem->model() != source)
        return QModelIndex();
    return MapFromSource(source->indexFromItem(pItem));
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
    const QModelIndex anchor = index.parent().isValid() ? index.parent() : index;
    QScrollBar* bar = m_pView->horizontalScrollBar();
    const int position = bar->sliderPosition();
    const int left = m_pView->visualRect(anchor).left();
    m_pView->scrollTo(index, QAbstractItemView::EnsureVisible);
    bar->setSliderPosition(position + left - 20);
}

void TreeControlCore::EditItem(const QModelIndex& proxyIndex)
{
    if (proxyIndex.isValid() && proxyIndex.model() == m_pProxy)
        m_pView->edit(proxyIndex);
}

void TreeControlCore::CheckItem(QStandardItem* pItem, bool bCheck)
{
    if (!pItem)
        return;
    m_pView->DelayUpdate(true);
    pItem->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
    m_pView->DelayUpdate(false);
}

template <class Change>
void TreeControlCore::Deferred(const QStandardItem* pItem, Change change)
{
    if (!pItem)
        return;
    const QModelIndex index = ProxyIndexOf(pItem);
    if (!index.isValid())
        return;
    m_pView->DelayUpdate(true);
    change(index);
    m_pView->DelayUpdate(false);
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
    Deferred(pItem, [this](const QModelIndex& i) { m_pView->ExpandAll(i); });
}

void TreeControlCore::CollapseAllItem(const QStandardItem* pItem)
{
    Deferred(pItem, [this](const QModelIndex& i) { m_pView->CollapseAll(i); });
}

void TreeControlCore::ExpandWholeTree()
{
    m_pView->DelayUpdate(true);
    m_pView->expandAll();
    m_pView->DelayUpdate(false);
}

namespace {
bool picked(const QStandardItem* item, TreeControlCore::Pick pick)
{
    switch (pick) {
    case TreeControlCore::Pick::Shown: return true;
    case TreeControlCore::Pick::Checked: return item->checkState() == Qt::Checked;
    case TreeControlCore::Pick::Unchecked: return item->checkState() == Qt::Unchecked;
    }
    return false;
}
} // namespace

void TreeControlCore::CollectFrom(const QModelIndex& proxyIndex, Pick pick, std::vector<QStandardItem*>& items) const
{
    QStandardItemModel* source = SourceModel();
    if (!source || !proxyIndex.isValid() || proxyIndex.model() != m_pProxy)
        return;
    // Iterative pre-order: the index, then its shown children from row 0 until a row is invalid.
    std::vector<QModelIndex> pending{proxyIndex};
    while (!pending.empty()) {
        const QModelIndex index = pending.back();
        pending.pop_back();
        if (QStandardItem* item = source->itemFromIndex(m_pProxy->mapToSource(index))) {
            if (picked(item, pick))
                items.push_back(item);
        }
        const size_t firstChild = pending.size();
        for (int row = 0;; ++row) {
            const QModelIndex child = m_pProxy->index(row, 0, index);
            if (!child.isValid())
                break;
            pending.push_back(child);
        }
        std::reverse(pending.begin() + qint64(firstChild), pending.end());
    }
}

void TreeControlCore::CollectTree(Pick pick, std::vector<QStandardItem*>& items) const
{
    for (int row = 0;; ++row) {
        const QModelIndex top = m_pProxy->index(row, 0);
        if (!top.isValid())
            break;
        CollectFrom(top, pick, items);
    }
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

void TreeControlCore::RunSearch(const QString& strFilter, const std::function<void(const QString&)>& search,
                                const std::function<std::set<QModelIndex>()>& expandSet,
                                const std::function<void()>& collapseFirst)
{
    search(QString());
    // Collapsed first, the view has few rows to drop when the filter hides most of the tree.
    if (collapseFirst)
        collapseFirst();
    search(strFilter);
    for (const QModelIndex& sourceIndex : expandSet()) {
        const QModelIndex index = MapFromSource(sourceIndex);
        if (index.isValid())
            m_pView->expand(index);
    }
}

void TreeControlCore::CollapseListedGroups(OrvexLogic::IDeviceManager* dm, bool regions,
                                           const std::function<QStandardItem*(__int64)>& lookup)
{
    if (!dm)
        return;
    std::vector<__int64> ids;
    if (regions)
        dm->GetRegionIdList(-1, ids);
    else
        dm->GetGroupIdList(-1, ids);
    // CollapseAllItem of each, in one item layout rather than one a group. A group below one
    // already collapsed with everything under it is collapsed already: it is not walked again.
    m_pView->DelayUpdate(true);
    QSet<const QStandardItem*> done;
    for (__int64 id : ids) {
        const QStandardItem* group = lookup(id);
        bool covered = false;
        for (const QStandardItem* up = group; up && !covered; up = up->parent())
            covered = done.contains(up);
        const QModelIndex index = ProxyIndexOf(group);
        if (covered || !index.isValid())
            continue;
        m_pView->CollapseAll(index);
        done.insert(group);
    }
    m_pView->DelayUpdate(false);
}

void TreeControlCore::SetDragDropMode(int iMode)
{
    static const QAbstractItemView::DragDropMode modes[] = {QAbstractItemView::NoDragDrop, QAbstractItemView::DragOnly,
                                                            QAbstractItemView::DropOnly, QAbstractItemView::DragDrop};
    if (iMode < 0 || iMode > 3)
        return;
    m_pView->setDragDropMode(modes[iMode]);
}

void TreeControlCore::WithSorting(const std::function<void()>& apply, bool offFirst)
{
    m_pView->setSortingEnabled(!offFirst);
    apply();
    m_pView->setSortingEnabled(offFirst);
}

void TreeControlCore::RewireDelayUpdate(QAbstractItemModel* pOld, QAbstractItemModel* pNew, QObject* receiver)
{
    // Every host tree model has this signal; it is looked up by name so that any such model works.
    static const char* const signal = "SignalDelayUpdate(bool)";
    if (pOld && pOld->metaObject()->indexOfSignal(signal) >= 0)
        QObject::disconnect(pOld, SIGNAL(SignalDelayUpdate(bool)), receiver, SLOT(OnDelayUpdate(bool)));
    if (pNew && pNew->metaObject()->indexOfSignal(signal) >= 0)
        QObject::connect(pNew, SIGNAL(SignalDelayUpdate(bool)), receiver, SLOT(OnDelayUpdate(bool)));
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
    std::vector<QStandardItem*> pending{pItem};
    while (!pending.empty()) {
        QStandardItem* item = pending.back();
        pending.pop_back();
        if (!item)
            continue;
        item->setEnabled(bEnable);
        for (int row = 0; row < item->rowCount(); ++row)
            pending.push_back(item->child(row, 0));
    }
}

} // namespace OrvexComponent
