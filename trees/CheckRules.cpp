#include "trees/CheckRules.h"

namespace OrvexComponent {

namespace CheckRules {

bool CheckChannelStatus(OrvexLogic::IDeviceManager* dm, __int64 channelId, bool bCheck)
{
    if (!dm)
        return false;
    bool result = bCheck;
    OrvexLogic::ChannelInfo info;
    if (dm->GetChannelInfo(channelId, info) == 0 && info.channelType == 1)
        result = dm->GetChannelStatus(info.deviceId, info.channelNo) == 2;
    return result;
}

bool IsStorageChannelAllowCheck(OrvexLogic::IDeviceManager* dm, __int64 deviceId, bool bOfflineChannelCheck)
{
    return dm && StorageTypeAllowsCheck(dm->GetDeviceType(deviceId), bOfflineChannelCheck);
}

bool IsNoUserOperationAllowCheck(OrvexLogic::IDeviceManager* dm, __int64 deviceId, bool bNoUserControlCheck)
{
    return !dm || NoUserTypeAllowsCheck(dm->GetDeviceType(deviceId), bNoUserControlCheck);
}

bool StorageTypeAllowsCheck(int iDeviceType, bool bOfflineChannelCheck)
{
    switch (iDeviceType) {
    case 2: case 3: case 4: case 5: case 15: case 18:
        return false;
    default:
        return bOfflineChannelCheck;
    }
}

bool NoUserTypeAllowsCheck(int iDeviceType, bool bNoUserControlCheck)
{
    return iDeviceType != 17 || bNoUserControlCheck;
}

} // namespace CheckRules

} // namespace OrvexComponent
