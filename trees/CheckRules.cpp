/*
 * Decides whether channels and devices may be checked. The functions that take a manager fetch a
 * record or a type from it; the two type tests hold just the type rules, so a caller that knows
 * the type can skip another lookup. A null manager gives a fixed answer.
 */
#include "trees/CheckRules.h"

namespace OrvexComponent {

namespace CheckRules {

const OrvexLogic::ChannelInfo* ChannelRecords::Read(OrvexLogic::IDeviceManager* dm, __int64 channelId)
{
    if (!dm)
        return nullptr;
    m_info.deviceId = 0;
    m_info.channelNo = 0;
    m_info.channelType = 0;
    // The pointer leads into m_info, so the next Read on the same object overwrites what it shows.
    return dm->GetChannelInfo(channelId, m_info) == 0 ? &m_info : nullptr;
}

bool CheckChannelStatus(OrvexLogic::IDeviceManager* dm, __int64 channelId, bool bCheck, ChannelRecords& records)
{
    if (!dm)
        return false;
    const OrvexLogic::ChannelInfo* info = records.Read(dm, channelId);
    // The status answer replaces bCheck: type 1 with status 2 gives true even when bCheck is
    // false.
    if (info && info->channelType == 1)
        return dm->GetChannelStatus(info->deviceId, info->channelNo) == 2;
    return bCheck;
}

bool CheckChannelStatus(OrvexLogic::IDeviceManager* dm, __int64 channelId, bool bCheck)
{
    ChannelRecords records;
    return CheckChannelStatus(dm, channelId, bCheck, records);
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
