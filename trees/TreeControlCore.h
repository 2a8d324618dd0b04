#pragma once
// What the four tree controls share: the mapping between the view's proxy indexes and the host's
// source items, the pre-order walks over the proxy, select-and-reveal, deferred expand, collapse
// and check, the search sequence, and the model wiring. Each control owns one and forwards to it.
#include "OrvexInt64.h"

#include <QModelIndex>
#include <functional>
#include <set>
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

    // The search sequence of the controls: clear the proxy's search, optionally collapse every
    // group it names, search, then open every source index that leads to a match.
    void RunSearch(const QString& strFilter, const std::function<void(const QString&)>& search,
                   const std::function<std::set<QModelIndex>()>& expandSet,
                   const std::function<void()>& collapseFirst);

    // CollapseAllItem of every group (`regions`: every region) that the device manager lists.
    void CollapseListedGroups(OrvexLogic::IDeviceManager* dm, bool regions,
                              const std::function<QStandardItem*(__int64)>& lookup);

    // 0 to 3: no drag and drop, drag only, drop only, both. Other values are ignored.
    void SetDragDropMode(int iMode);
    // Sorting on, `apply`, sorting off (or the reverse order when `offFirst`).
    void WithSorting(const std::function<void()>& apply, bool offFirst = false);

    // Moves the model's SignalDelayUpdate(bool) from the old model to the new one, with
    // `receiver`'s slot OnDelayUpdate(bool) at the other end.
    static void RewireDelayUpdate(QAbstractItemModel* pOld, QAbstractItemModel* pNew, QObject* receiver);

    static void SetItemTextColor(QStandardItem* pItem, const QColor& color);
    static void EnableItem(QStandardItem* pItem, bool bEnable);
    // The item and, recursively, every row below it in the source model, hidden or not.
    static void EnableAllItem(QStandardItem* pItem, bool bEnable);

private:
    template <class Change>
    void Deferred(const QStandardItem* pItem, Change change);

    QAbstractProxyModel* m_pProxy;
    TreeViewBase* m_pView;
};

} // namespace OrvexComponent
