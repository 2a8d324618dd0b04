#pragma once
// What the four tree controls share, whatever their proxy: the mapping between the view's proxy
// indexes and the host's source items, the pre-order walks over the proxy, select-and-reveal,
// expand, collapse and check inside a deferred layout, and the relay of the brackets that the
// host's model announces. TreeControl adds what needs the control's own types.
#include "OrvexTypes.h"
#include "trees/DeferredLayout.h"

#include <QModelIndex>
#include <functional>
#include <vector>

class QAbstractItemModel;
class QAbstractProxyModel;
class QColor;
class QObject;
class QStandardItem;
class QStandardItemModel;
namespace OrvexLogic { class IDeviceManager; }

namespace OrvexComponent {

class TreeViewBase;

class TreeControlCore
{
public:
    TreeControlCore(QAbstractProxyModel* pProxy, TreeViewBase* pView);
    ~TreeControlCore();
    TreeControlCore(const TreeControlCore&) = delete;
    TreeControlCore& operator=(const TreeControlCore&) = delete;

    TreeViewBase* View() const { return m_pView; }

    // The host's model behind the proxy, or null (none set, or not a QStandardItemModel).
    QStandardItemModel* SourceModel() const;
    QModelIndex MapToSource(const QModelIndex& proxyIndex) const;
    QModelIndex MapFromSource(const QModelIndex& sourceIndex) const;
    // The source item of a proxy index: null for an invalid index or one of another model.
    QStandardItem* ItemOf(const QModelIndex& proxyIndex) const;
    // The proxy index of a source item: invalid when it is filtered out or belongs elsewhere.
    QModelIndex ProxyIndexOf(const QStandardItem* pItem) const;
    QStandardItem* SelectedItem() const;

    // Makes the item current, opens its ancestors and scrolls so that its parent's row starts
    // 20 pixels left of the viewport's edge.
    void SelectItem(const QStandardItem* pItem);
    void EditItem(const QModelIndex& proxyIndex);
    // Writes one item's check state inside the view's deferred layout; tells nobody.
    void CheckItem(QStandardItem* pItem, bool bCheck);

    // Each inside the view's deferred layout; a null or hidden item is ignored.
    void ExpandItem(const QStandardItem* pItem);
    void CollapseItem(const QStandardItem* pItem);
    void ExpandAllItem(const QStandardItem* pItem);
    void CollapseAllItem(const QStandardItem* pItem);
    void ExpandWholeTree();

    enum class Pick { Shown, Checked, Unchecked };
    // Appends, in pre-order over the proxy, the items of the whole tree / of one proxy index and
    // everything shown below it / likewise from a source item (nothing when it is hidden).
    void CollectTree(Pick pick, std::vector<QStandardItem*>& items) const;
    void CollectFrom(const QModelIndex& proxyIndex, Pick pick, std::vector<QStandardItem*>& items) const;
    void CollectFrom(const QStandardItem* pItem, Pick pick, std::vector<QStandardItem*>& items) const;
    bool HasShownChildren(const QStandardItem* pItem) const;
    // The source items of the children of `pItem` that the proxy shows, in the proxy's order.
    std::vector<QStandardItem*> ShownChildren(const QStandardItem* pItem) const;
    // The same, appended to `children`.
    void ShownChildren(const QStandardItem* pItem, std::vector<QStandardItem*>& children) const;

    // The nodes that CollapseAllItem of each item would close: those the view has open among
    // the items and below them. Null and hidden items are skipped.
    std::vector<QModelIndex> OpenNodesUnder(const std::vector<const QStandardItem*>& items) const;
    // Runs `change`. If the proxy is about to insert, remove or move rows meanwhile, `beforeRows`
    // runs once first, while every proxy index is still what it was. Returns whether it ran.
    // Has the proxy map the rows of every node whose children have children of their own (the
    // levels above the lowest), under the filter it has now.
    void MapUpperLevels() const;
    bool BeforeRowsMove(const std::function<void()>& change, const std::function<void()>& beforeRows) const;

    // A bracket announced by the host's model (OnDelayUpdate): true opens one,
    // false closes the last one opened. An end without a start lays out unless a bracket is open.
    void RelayDelayUpdate(bool bEnable);
    // Closes the brackets a model opened and can no longer close (it is being replaced).
    void EndRelayedBrackets();

    // 0 to 3: no drag and drop, drag only, drop only, both. Other values are ignored.
    void SetDragDropMode(int iMode);
    // Sorting on, `apply`, sorting off.
    void WithSorting(const std::function<void()>& apply);

    static void SetItemTextColor(QStandardItem* pItem, const QColor& color);
    static void EnableItem(QStandardItem* pItem, bool bEnable);
    // The item and, recursively, every row below it in the source model, hidden or not.
    static void EnableAllItem(QStandardItem* pItem, bool bEnable);

private:
    // An index of the view's model (or none) that the proxy can still read; anything else is
    // ignored, and one of another model is explained in the library's category.
    bool OwnIndex(const QModelIndex& proxyIndex, const char* what) const;
    template <class Change>
    void Deferred(const QStandardItem* pItem, Change change);
    template <class Visit>
    void ForEachShownChild(const QModelIndex& parent, Visit visit) const;
    // `index` and every node below it that has a shown child, each before the nodes below it.
    template <class Visit>
    void ForEachShownParent(const QModelIndex& index, Visit visit) const;
    // Opens `index` and every node below it that has a shown child.
    void ExpandSubtree(const QModelIndex& index);
    // Closes `index` and every node below it.
    void CollapseSubtree(const QModelIndex& index);

    QAbstractProxyModel* m_pProxy;
    TreeViewBase* m_pView;
    std::vector<DeferredLayout> m_vecRelayed;
};

} // namespace OrvexComponent
