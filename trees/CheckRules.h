#pragma once
// The device manager's rules that check propagation applies to devices and channels.
#include "IDeviceManager.h"

namespace OrvexComponent {
namespace CheckRules {

// One record buffer for reading many channel records in a row. Each read starts with the fields
// the rules look at cleared, as a fresh record has them; whatever else the host's record holds
// (its text) keeps its storage from one read to the next instead of being allocated anew.
class ChannelRecords
{
public:
    // The record of `channelId`, or null when the device manager has none (or is null).
    const OrvexLogic::ChannelInfo* Read(OrvexLogic::IDeviceManager* dm, __int64 channelId);

private:
    OrvexLogic::ChannelInfo m_info;
};

// May this channel be checked: false without a manager; a video channel (type 1) whose record
// reads must have status 2; any other channel keeps `bCheck`.
bool CheckChannelStatus(OrvexLogic::IDeviceManager* dm, __int64 channelId, bool bCheck);
bool CheckChannelStatus(OrvexLogic::IDeviceManager* dm, __int64 channelId, bool bCheck, ChannelRecords& records);
// Must this device's channels still pass the status test: false without a manager and for the
// device types 2, 3, 4, 5, 15 and 18; else `bOfflineChannelCheck`.
bool IsStorageChannelAllowCheck(OrvexLogic::IDeviceManager* dm, __int64 deviceId, bool bOfflineChannelCheck);
// May this device be checked without user control: true without a manager and for every type
// but 17; for 17, `bNoUserControlCheck`.
bool IsNoUserOperationAllowCheck(OrvexLogic::IDeviceManager* dm, __int64 deviceId, bool bNoUserControlCheck);
// The last two for a device whose type (GetDeviceType) is known, with a device manager.
bool StorageTypeAllowsCheck(int iDeviceType, bool bOfflineChannelCheck);
bool NoUserTypeAllowsCheck(int iDeviceType, bool bNoUserControlCheck);

} // namespace CheckRules
} // namespace OrvexComponent
