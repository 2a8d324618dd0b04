#include "trees/TreeEditing.h"

#include "KivMessageNotify.h"
#include "trees/TreeControlCore.h"
#include "TreeRoles.h"

#include <algorithm>

namespace OrvexComponent {
namespace TreeEditing {

QString NameToStore(const QString& strNewText, const QString& strOldText)
{
    const QString name = strNewText.trimmed();
    if (name.isEmpty() || name == strOldText)
        return QString();
    return name;
}

bool IsUniqueDeviceName(OrvexLogic::IDeviceManager* dm, const std::string& name)
{
    if (!dm || name.empty())
        return false;
    std::vector<OrvexLogic::DeviceInfo> devices;
    dm->GetAllDeviceInfo(devices);
    for (const auto& device : devices) {
        if (device.name == name)
            return false;
    }
    return true;
}

bool RenameDevice(OrvexLogic::IDeviceManager* dm, __int64 deviceId, const QString& name)
{
    OrvexLogic::DeviceInfo info;
    const std::string utf8 = name.toStdString();
    if (dm->GetDeviceInfo(deviceId, info) != 0 || !IsUniqueDeviceName(dm, utf8))
        return false;
    dm->ModifyDevice(deviceId, utf8.c_str(), info.address.c_str(), info.port, info.userName.c_str(),
                     info.password.c_str(), info.deviceType, info.channelCount, info.status);
    return true;
}

void RenameEmap(OrvexLogic::IDeviceManager* dm, __int64 emapId, const QString& name)
{
    OrvexLogic::EmapInfo info;
    if (dm->GetEmapInfo(emapId, info) != 0)
        return;
    dm->ModifyEmap(emapId, name.toStdString().c_str(), info.description.c_str(), info.picturePath.c_str());
}

bool EmapIsFree(OrvexLogic::IDeviceManager* dm, __int64 emapId)
{
    if (!dm)
        return false;
    OrvexLogic::EmapInfo info;
    return dm->GetEmapInfo(emapId, info) == 0 && info.parentId == -1;
}

void Notify(const QString& strText)
{
    KivGUI::KivSingleton<KivGUI::KivMessageNotify>::Instance()->AddTextNotification(strText);
}

namespace {

struct Node
{
    __int64 id;
    int type;
    bool valid;
};

Node nodeAt(const TreeControlCore& core, const QModelIndex& proxyIndex)
{
    const QModelIndex source = core.MapToSource(proxyIndex);
    return {source.data(OrvexModel::NodeIdRole).toLongLong(), source.data(OrvexModel::NodeTypeRole).toInt(), source.isValid()};
}

} // namespace

Outcome RenameInGroupTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const QModelIndex& index,
                          const QString& strNewText, const QString& strOldText)
{
    using namespace OrvexModel;
    const QString name = NameToStore(strNewText, strOldText);
    if (!dm || name.isEmpty())
        return Outcome::Handled;
    const Node node = nodeAt(core, index);
    switch (node.type) {
    case GroupNode:
        dm->RenameGroup(node.id, name.toStdString().c_str());
        return Outcome::Handled;
    case DeviceNode:
        return RenameDevice(dm, node.id, name) ? Outcome::Handled : Outcome::DuplicateDeviceName;
    case ChannelNode:
        dm->RenameChannel(node.id, name.toStdString().c_str());
        return Outcome::Handled;
    case EmapNode:
        RenameEmap(dm, node.id, name);
        return Outcome::Handled;
    default:
        return Outcome::OtherNode;
    }
}

Outcome DropInGroupTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const std::vector<int>& types,
                        const QModelIndex& source, const QModelIndex& target)
{
    using namespace OrvexModel;
    if (!source.isValid())
        return Outcome::Handled;
    const Node from = nodeAt(core, source);
    if (!types.empty() && std::find(types.begin(), types.end(), from.type) == types.end())
        return Outcome::Handled;
    const Node to = nodeAt(core, target);
    const bool ontoGroup = to.valid && to.type == GroupNode;
    switch (from.type) {
    case GroupNode:
        return Outcome::GroupNotMovable;
    case DeviceNode:
        if (ontoGroup && dm)
            dm->MoveDeviceToGroup(from.id, to.id);
        return Outcome::Handled;
    case EmapNode:
        if (ontoGroup && EmapIsFree(dm, from.id))
            dm->MoveEmapToGroup(from.id, to.id);
        return Outcome::Handled;
    default:
        return Outcome::OtherNode;
    }
}

Outcome RenameInRegionTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const QModelIndex& index,
                           const QString& strNewText, const QString& strOldText)
{
    using namespace OrvexModel;
    const QString name = NameToStore(strNewText, strOldText);
    if (!dm || name.isEmpty())
        return Outcome::Handled;
    const Node node = nodeAt(core, index);
    switch (node.type) {
    case RegionNode:
        dm->RenameRegion(node.id, name.toStdString().c_str());
        break;
    case RegionChannelNode:
        dm->RenameChannel(node.id, name.toStdString().c_str());
        break;
    case RegionEmapNode:
        RenameEmap(dm, node.id, name);
        break;
    default:
        break;
    }
    return Outcome::Handled;
}

Outcome DropInRegionTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const QModelIndex& source,
                         const QModelIndex& target)
{
    using namespace OrvexModel;
    if (!source.isValid())
        return Outcome::Handled;
    const Node from = nodeAt(core, source);
    const Node to = nodeAt(core, target);
    const bool ontoRegion = to.valid && to.type == RegionNode;
    switch (from.type) {
    case RegionNode:
        return Outcome::RegionNotMovable;
    case RegionChannelNode:
        if (ontoRegion && dm)
            dm->MoveChannelToRegion(from.id, to.id);
        break;
    case RegionEmapNode:
        if (ontoRegion && EmapIsFree(dm, from.id))
            dm->MoveEmapToRegion(from.id, to.id);
        break;
    default:
        break;
    }
    return Outcome::Handled;
}

Outcome RenameInIntercomTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const QModelIndex& index,
                             const QString& strNewText, const QString& strOldText)
{
    const QString name = NameToStore(strNewText, strOldText);
    if (!dm || name.isEmpty())
        return Outcome::Handled;
    const Node node = nodeAt(core, index);
    if (node.type == OrvexModel::IntercomDeviceNode)
        return RenameDevice(dm, node.id, name) ? Outcome::Handled : Outcome::DuplicateDeviceName;
    return Outcome::OtherNode;
}

} // namespace TreeEditing
} // namespace OrvexComponent
