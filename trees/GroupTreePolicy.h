#pragma once
// The rules of the group tree, which the golf group tree shares (it is the group tree with
// display modes): the channel types it shows, drops and the call button relayed, the root group
// opened, the group propagation with its two settings, renames of groups, devices, channels and
// e-maps, drops of devices and free e-maps into groups, and the groups a search closes first.
// Each of the two controls specialises TreePolicy with GroupTreePolicy and its own messages:
//   static constexpr const char* kDuplicateName, kNotMovable;
#include "trees/TreeControl.h"
#include "trees/TreeValues.h"

namespace OrvexComponent {

template <class Ctrl, class TModel, class TProxy>
struct GroupTreePolicy
{
    using Model = TModel;
    using Proxy = TProxy;
    using Core = TreeControl<Ctrl>;

    static void Prepare(Proxy& proxy) { ShowDeviceTreeChannels(proxy); }

    static void Wire(Core& core)
    {
        core.RelayDrops();
        core.RelayVIButton();
    }

    static void InitDisplay(Core& core) { core.ExpandItem(core.Lookup(OrvexModel::kRootNodeType, OrvexModel::kRootNodeId)); }

    static GroupCheckPropagation Propagation(const Core& core)
    {
        return GroupCheckPropagation(core, core.DeviceManager(), *core.Given().pOfflineChannelCheck,
                                     *core.Given().pNoUserControlCheck);
    }

    static void SetParentCheckState(const GroupCheckPropagation& propagation, int iNodeType, QStandardItem* pItem)
    {
        propagation.SetParentCheckState(iNodeType, pItem);
    }

    static void Rename(Core& core, const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText)
    {
        const TreeEditing::Outcome outcome = TreeEditing::RenameInGroupTree(core.DeviceManager(), core, iIndex, strNewText, strOldText);
        core.ShowRenameOutcome(outcome, TreePolicy<Ctrl>::kDuplicateName, iIndex, strNewText, strOldText);
    }

    static void Drop(Core& core, const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex)
    {
        switch (TreeEditing::DropInGroupTree(core.DeviceManager(), core, *core.Given().pDragDropItemTypes, iSrcIndex, iDstIndex)) {
        case TreeEditing::Outcome::GroupNotMovable: TreeEditing::Notify(Core::Text(TreePolicy<Ctrl>::kNotMovable)); break;
        case TreeEditing::Outcome::OtherNode: emit core.Control()->SignalOtherNodeDragDropItem(iSrcIndex, iDstIndex); break;
        default: break;
        }
    }

    static std::vector<QModelIndex> OpenListed(Core& core, bool& everything)
    {
        return core.OpenListed(&OrvexLogic::IDeviceManager::GetGroupIdList, OrvexModel::GroupNode, everything);
    }
};

} // namespace OrvexComponent
