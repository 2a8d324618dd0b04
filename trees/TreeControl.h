#pragma once
// The tree controls written once. TreeControl wires a control's view, row delegate and search
// box, rewires the host's model, runs the search sequence, dispatches check propagation, renames
// and drops to the rules of the control's kind of tree, and shows the control's messages. The
// private part of each control (TreeCtrlBasePrivate) owns one, built once its form and proxy
// exist. What a kind of tree does differently is in its TreeKindPolicy: the group rules (shared
// by the group and golf group trees) in trees/GroupTreePolicy.h, the region and intercom rules
// in their controls' sources.
#include "IDeviceManager.h"
#include "TreeCtrlBase.h"
#include "KivSearchEdit.h"
#include "TreeProxyModelBase.h"
#include "common/QtCompat.h"
#include "TreeRoles.h"
#include "common/Diagnostics.h"
#include "trees/CheckPropagation.h"
#include "trees/DeferredLayout.h"
#include "trees/ModelIndexHash.h"
#include "trees/TreeControlCore.h"
#include "trees/TreeEditing.h"
#include "trees/TreeItemDelegate.h"
#include "trees/TreeViewBase.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPointer>
#include <unordered_set>
#include <vector>

namespace OrvexComponent {

class TreeCtrlBasePrivate;
struct TreeSettings;

// The channel types that the group, golf group and region trees show until the host changes
// the white list: video, face-region and the three types after it.
template <class Proxy>
void ShowDeviceTreeChannels(Proxy& proxy)
{
    for (int channelType : {int(OrvexModel::ChannelTypeVideo), int(OrvexModel::ChannelTypeFaceRegion), 6, 7, 8})
        proxy.AddChannelWhiteList(channelType);
}

// The nodes a kind's model finds by type and identifier (its GetItem).
template <class Model>
QStandardItem* LookupIn(QAbstractItemModel* pModel, int iNodeType, __int64 id)
{
    auto* model = qobject_cast<Model*>(pModel);
    return model ? model->GetItem(iNodeType, id) : nullptr;
}

class TreeControl;

// The rules of one kind of tree. Each control's private part holds one (the golf group tree,
// built on the group tree, chooses its own through its private part). The shared sequence in
// TreeControl asks it, and only it, for what its kind does differently. Messages are marked with
// QT_TRANSLATE_NOOP in the control's context (Context).
class TreeKindPolicy
{
public:
    virtual ~TreeKindPolicy() = default;
    // The translation context of the kind's messages: its control's class.
    virtual const char* Context() const = 0;
    // What the proxy is told before the host's first call.
    virtual void Prepare(OrvexModel::TreeProxyModelBase& proxy) const = 0;
    // What opens when a model is set, or a search is cleared.
    virtual void InitDisplay(TreeControl& core) const = 0;
    // The kind's check propagation.
    virtual void UpdateSelectedState(const TreeControl& core, QStandardItem* pItem, bool bCheck) const = 0;
    virtual void SetParentCheckState(const TreeControl& core, int iNodeType, QStandardItem* pItem) const = 0;
    // An in-place rename: the dispatch to the device manager and what is shown after.
    virtual void Rename(TreeControl& core, const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText) const = 0;
    // A drop that the view reports; a kind that takes no drops ignores it.
    virtual void Drop(TreeControl& core, const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex) const = 0;
    // The open nodes a search closes first (see Filter).
    virtual std::vector<QModelIndex> OpenListed(TreeControl& core, bool& everything) const = 0;
    // The host model's node of this type and identifier, or null.
    virtual QStandardItem* Lookup(QAbstractItemModel* pModel, int iNodeType, __int64 id) const = 0;
    // ExpandAllItem; the intercom tree opens everything for a null item.
    virtual void ExpandAll(TreeControl& core, const QStandardItem* pItem) const;
};

class TreeControl : public TreeControlCore
{
public:
    using Proxy = OrvexModel::TreeProxyModelBase;

    // Wires the control as every tree control is wired; the control's private part has built the
    // form and the proxy. Creates the row delegate (a child of the control).
    TreeControl(TreeCtrlBase* ctrl, TreeCtrlBasePrivate& parts);

    // Runs before the control's children go. An open name editor would commit while the window
    // is torn down, into a control that is half gone: it is closed without committing, and
    // nothing of the control's parts or of the host's model reaches the control any more.
    ~TreeControl();

    // For the kinds that take drops: the view's drops go to DragDropItem.
    void RelayDrops();

    TreeCtrlBase* Control() const { return m_pCtrl; }
    const TreeSettings& Settings() const;
    OrvexLogic::IDeviceManager* DeviceManager() const;

    void SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager);
    void SetModel(QAbstractItemModel* pModel);

    // Opens what the control opens first: its InitDisplay, which a control that derives from
    // another may change; by default the kind's rule (the intercom tree opens nothing).
    void InitDisplay();
    // The kind's rule itself.
    void InitDisplayOfKind() { m_policy.InitDisplay(*this); }
    void ExpandAll(const QStandardItem* pItem) { m_policy.ExpandAll(*this, pItem); }

    // The search sequence: show every row, collapse every group (region) the device manager
    // lists, filter, then open the rows that lead to a match. An empty text shows every row and
    // opens the root. Listeners of SignalSearchChanged find the rows laid out.
    void Search(const QString& strFilter)
    {
        {
            // One layout at the end, however many rows the filter hides, shows and opens; none
            // when it hides none and the same nodes end open.
            const DeferredLayout bracket(View());
            View()->DeferFullLayout();
            ShowEveryRow();
            if (strFilter.isEmpty())
                InitDisplay();
            else
                Filter(strFilter);
        }
        emit m_pCtrl->SignalSearchChanged();
    }

    void FilterResearch()
    {
        const QString pattern = Compat::FilterPatternOf(*m_pProxy);
        if (!pattern.isEmpty())
            Search(pattern);
    }

    // One item layout for the whole propagation, however many rows it writes.
    void UpdateSelectedState(QStandardItem* pItem, bool bCheck)
    {
        if (pItem && !DeviceManager())
            ORVEX_MISUSE << ClassName() << "UpdateSelectedState without a device manager: every channel status test refuses";
        const DeferredLayout bracket(View());
        m_policy.UpdateSelectedState(*this, pItem, bCheck);
    }

    void SetParentCheckState(int iNodeType, QStandardItem* pItem) { m_policy.SetParentCheckState(*this, iNodeType, pItem); }

    void SetCheckState(QStandardItem* pItem) { CheckPropagation(*this).SetCheckState(pItem); }

    bool CheckChannelStatus(__int64 channelId, bool bCheck) const
    {
        return CheckRules::CheckChannelStatus(DeviceManager(), channelId, bCheck);
    }

    bool IsUniqueDeviceName(const std::string& name) const
    {
        NeedsDeviceManager("IsUniqueDeviceName");
        return TreeEditing::IsUniqueDeviceName(DeviceManager(), name);
    }

    void Clicked(const QModelIndex& iIndex, int iMouseButton)
    {
        View()->setCurrentIndex(iIndex);
        emit m_pCtrl->SignalClicked(iIndex, iMouseButton);
    }

    // An in-place rename that the delegate reports.
    void EditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText)
    {
        NeedsDeviceManager("a rename");
        m_policy.Rename(*this, iIndex, strNewText, strOldText);
    }

    // What the group and intercom trees show after a rename: the message for a device name in
    // use (`duplicateName`, with the name for %1). True for a node of the host's own, which the
    // kind reports by its signal.
    bool ShowRenameOutcome(TreeEditing::Outcome outcome, const char* duplicateName, const QString& strNewText) const
    {
        if (outcome == TreeEditing::Outcome::DuplicateDeviceName)
            TreeEditing::Notify(Text(duplicateName).arg(strNewText));
        return outcome == TreeEditing::Outcome::OtherNode;
    }

    // A drop that the view reports (RelayDrops; the intercom tree takes none).
    void DragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex)
    {
        NeedsDeviceManager("a drop");
        m_policy.Drop(*this, iSrcIndex, iDstIndex);
    }

    // The host model's node of this type and identifier, or null.
    QStandardItem* Lookup(int iNodeType, __int64 id) const { return m_policy.Lookup(m_pProxy->sourceModel(), iNodeType, id); }

private:
    // The host deleted its model before the control. The proxy has dropped it already (Qt's
    // handler of destroyed() runs first) and answers for no rows, but it does not tell the view,
    // whose rows still point into the mapping that went with the model: a reset of the proxy
    // clears them, and the control shows nothing until the host hands in a model again.
    void ModelDestroyed()
    {
        ORVEX_MISUSE << ClassName()
                     << ": the host's model was deleted before the control; it shows nothing until SetModel gives it another";
        EndRelayedBrackets();
        m_pProxy->setSourceModel(nullptr);
    }

    // The proxy's Search with an empty text. Rows coming back under an open node cost Qt an
    // update of every persistent index (each open node is one) per run of them, which grows with
    // the square of the site; so when rows are about to come back, the open nodes are closed
    // first and opened again after, and the same nodes end open. Closing them is not enough on
    // Qt 6: the pass over the proxy's persistent indexes walks their table at the largest size it
    // ever had (its hash keeps its buckets when entries go). So with more than this many open
    // nodes, the proxy also drops its mappings before the text goes (a layout change, which keeps
    // every persistent index, the host's included): the rows come back at the top level alone,
    // and the rows below are filtered as the view asks for them.
    static constexpr size_t kRemapAboveOpenNodes = 4096;
    void ShowEveryRow()
    {
        if (Compat::FilterPatternOf(*m_pProxy).isEmpty()) {
            m_pProxy->Search(QString());
            return;
        }
        const std::vector<QModelIndex> open = View()->ExpandedNodes();
        std::vector<QStandardItem*> reopen;
        auto close = [&] {
            reopen.reserve(open.size());
            for (const QModelIndex& node : open) {
                if (QStandardItem* item = ItemOf(node))
                    reopen.push_back(item);
            }
            View()->RowsWillMove();
            View()->CollapseEverything();
        };
        if (open.size() > kRemapAboveOpenNodes) {
            close();
            m_pProxy->invalidate();
            m_pProxy->Search(QString());
        } else if (!BeforeRowsMove([this] { m_pProxy->Search(QString()); }, close)) {
            return;
        }
        View()->DeferFullLayout();
        for (QStandardItem* item : reopen)
            View()->expand(ProxyIndexOf(item));
    }

    // Collapses the listed groups (regions), filters, and opens what leads to a match. The groups
    // are collapsed before the filter hides rows, for the persistent indexes above; when the
    // filter hides none, only the nodes it does not open again are closed, with the same result.
    void Filter(const QString& strFilter)
    {
        std::vector<QModelIndex> listed;
        bool everything = false; // every open node is listed (the only top-level row is)
        listed = m_policy.OpenListed(*this, everything);
        auto closeListed = [&] {
            View()->RowsWillMove();
            if (everything) {
                View()->CollapseEverything();
                return;
            }
            for (const QModelIndex& node : listed)
                View()->collapse(node);
        };
        bool moved = true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // On Qt 6 a new text on a large open tree drops the proxy's mappings first, as a clear
        // does (see ShowEveryRow): a text that hides rows under many nodes (one channel of every
        // device) would otherwise cost a pass over the proxy's whole table of persistent indexes
        // for each of them. Filtering the rows afresh costs more than refiltering them when few
        // rows move, but it grows with the site, not with its square. On Qt 5, whose table
        // shrinks, the mapped rows are refiltered. Between the two, the proxy maps the upper
        // levels again under the old text (the groups' and the devices' rows), so that the new
        // text is filtered over them in the proxy's own pass, where few runs of rows go; only the
        // lowest rows (the channels) are left to be filtered as the view opens their parents.
        if (Compat::FilterPatternOf(*m_pProxy) != strFilter
            && (everything ? View()->HasMoreOpenNodesThan(kRemapAboveOpenNodes) : listed.size() > kRemapAboveOpenNodes)) {
            closeListed();
            m_pProxy->invalidate();
            MapUpperLevels();
            m_pProxy->Search(strFilter);
        } else
#endif
        {
            moved = BeforeRowsMove([&] { m_pProxy->Search(strFilter); }, closeListed);
        }
        std::vector<QModelIndex> open;
        for (const QModelIndex& sourceIndex : m_pProxy->GetExpandAcceptsRow()) {
            const QModelIndex index = MapFromSource(sourceIndex);
            if (index.isValid())
                open.push_back(index);
        }
        if (!moved && everything)
            listed = View()->ExpandedNodes();
        if (!moved && !listed.empty()) {
            const std::unordered_set<QModelIndex, ModelIndexHash> reopened(open.begin(), open.end());
            for (const QModelIndex& node : listed) {
                if (reopened.count(node) == 0)
                    View()->collapse(node);
            }
        }
        for (const QModelIndex& index : open)
            View()->expand(index);
    }

public:
    // For the kinds' rules (TreeKindPolicy) as well.
    // The open nodes that CollapseAllItem of every node of `iNodeType` that the device
    // manager's `list` names would close. When the only top-level row is named, that is every
    // open node: `everything` is set and the nodes are not listed.
    std::vector<QModelIndex> OpenListed(int (OrvexLogic::IDeviceManager::*list)(__int64, std::vector<__int64>&), int iNodeType,
                                        bool& everything)
    {
        everything = false;
        OrvexLogic::IDeviceManager* dm = DeviceManager();
        if (!NeedsDeviceManager("a search"))
            return {};
        std::vector<__int64> ids;
        (dm->*list)(-1, ids);
        std::vector<const QStandardItem*> items;
        items.reserve(ids.size());
        for (__int64 id : ids)
            items.push_back(Lookup(iNodeType, id));
        for (const QStandardItem* item : items) {
            if (item && View()->IsOnlyTopLevelRow(ProxyIndexOf(item))) {
                everything = true;
                return {};
            }
        }
        return OpenNodesUnder(items);
    }

    bool NeedsDeviceManager(const char* what) const
    {
        if (DeviceManager())
            return true;
        ORVEX_MISUSE << ClassName() << what << "needs a device manager; none is set";
        return false;
    }

    // A message in the control's own translation context.
    QString Text(const char* source) const { return QCoreApplication::translate(m_policy.Context(), source); }

private:
    // The control's class, for what the library's category explains.
    const char* ClassName() const;
    // The host model's brackets (SignalDelayUpdate) go to OnDelayUpdate's relay, one model at a time.
    void ListenToBrackets(QAbstractItemModel* pModel);

    TreeCtrlBase* m_pCtrl;
    TreeCtrlBasePrivate& m_parts;
    const TreeKindPolicy& m_policy;
    Proxy* m_pProxy;
    QPointer<KivGUI::KivSearchEdit> m_pSearch;
    QPointer<TreeItemDelegate> m_pDelegate;
    QMetaObject::Connection m_modelDestroyed;
    QMetaObject::Connection m_modelBrackets;
};

} // namespace OrvexComponent
