#pragma once
// The rules of the group tree, which the golf group tree shares (it is the group tree with
// display modes): the channel types it shows, the root group opened, the group propagation with
// its two settings, renames of groups, devices, channels and e-maps, drops of devices and free
// e-maps into groups, and the groups a search closes first. Its messages come in the context of
// the control that chose it (`Messages`: kDuplicateName, kNotMovable and kContext), its nodes
// from its model type; the nodes the control does not handle go to GroupTreeCtrlBase's signals.
#include "GroupTreeCtrlBase.h"
#include "TreeModels.h"
#include "TreeProxyModels.h"
#include "trees/TreeControl.h"
#include "trees/TreeCtrlBasePrivate.h"
#include "trees/TreeValues.h"

namespace OrvexComponent {

template <class Messages, class Model = OrvexModel::GroupTreeModel>
class GroupTreePolicy final : public TreeKindPolicy
{
public:
    const char* Context() const override { return Messages::kContext; }
    void Prepare(OrvexModel::TreeProxyModelBase& proxy) const override
    {
        ShowDeviceTreeChannels(static_cast<OrvexModel::GroupTreeProxyModel&>(proxy));
    }
    void InitDisplay(TreeControl& core) const override { core.ExpandItem(core.Lookup(OrvexModel::kRootNodeType, OrvexModel::kRootNodeId)); }

    void UpdateSelectedState(const TreeControl& core, QStandardItem* pItem, bool bCheck) const override
    {
        Propagation(core).UpdateSelectedState(pItem, bCheck);
    }

    void SetParentCheckState(const TreeControl& core, int iNodeType, QStandardItem* pItem) const override
    {
        Propagation(core).SetParentCheckState(iNodeType, pItem);
    }

    void Rename(TreeControl& core, const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText) const override
    {
        const TreeEditing::Outcome outcome = TreeEditing::RenameInGroupTree(core.DeviceManager(), core, iIndex, strNewText, strOldText);
        if (core.ShowRenameOutcome(outcome, Messages::kDuplicateName, strNewText))
            emit Control(core).SignalOtherNodeEditFinished(iIndex, strNewText, strOldText);
    }

    void Drop(TreeControl& core, const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex) const override
    {
        switch (TreeEditing::DropInGroupTree(core.DeviceManager(), core, core.Settings().vecDragDropItemTypes, iSrcIndex, iDstIndex)) {
        case TreeEditing::Outcome::GroupNotMovable: TreeEditing::Notify(core.Text(Messages::kNotMovable)); break;
        case TreeEditing::Outcome::OtherNode: emit Control(core).SignalOtherNodeDragDropItem(iSrcIndex, iDstIndex); break;
        default: break;
        }
    }

    std::vector<QModelIndex> OpenListed(TreeControl& core, bool& everything) const override
    {
        return core.OpenListed(&OrvexLogic::IDeviceManager::GetGroupIdList, OrvexModel::GroupNode, everything);
    }

    QStandardItem* Lookup(QAbstractItemModel* pModel, int iNodeType, __int64 id) const override
    {
        return LookupIn<Model>(pModel, iNodeType, id);
    }

private:
    // Chosen only by the group trees, both built on GroupTreeCtrlBase.
    static GroupTreeCtrlBase& Control(const TreeControl& core) { return static_cast<GroupTreeCtrlBase&>(*core.Control()); }

    static GroupCheckPropagation Propagation(const TreeControl& core)
    {
        return GroupCheckPropagation(core, core.DeviceManager(), core.Settings().bOfflineChannelCheck, core.Settings().bNoUserControlCheck);
    }
};

} // namespace OrvexComponent
