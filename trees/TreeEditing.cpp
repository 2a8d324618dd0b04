#include "TreeEditing.h"

#include "KivMessageNotify.h"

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

} // namespace TreeEditing
} // namespace OrvexComponent
