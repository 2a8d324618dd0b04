#pragma once
// The host's device database: groups, regions, devices, channels and e-maps. The host passes it
// to the widgets by pointer and keeps ownership. Texts go in as UTF-8.
#include "OrvexInt64.h"

#include <string>
#include <vector>

namespace OrvexLogic {

struct DeviceInfo
{
    __int64 deviceId = 0;
    __int64 groupId = 0;
    std::string name;
    std::string address;
    int port = 0;
    std::string userName;
    std::string password;
    int deviceType = 0;
    int channelCount = 0;
    std::vector<__int64> channelIds;
    int status = 0;
};

struct ChannelInfo
{
    __int64 channelId = 0;
    __int64 deviceId = 0;
    __int64 regionId = 0;
    std::string name;
    int channelNo = 0;
    int channelType = 0;
};

struct EmapInfo
{
    __int64 emapId = 0;
    __int64 parentId = -1; // -1: the map hangs from no other node
    __int64 groupId = 0;
    __int64 regionId = 0;
    std::string name;
    std::string description;
    std::string picturePath;
    std::vector<__int64> hotspotIds;
};

// Alarm input and output channel counts of a device.
enum ChannelKind { ChannelKindAlarmIn = 3, ChannelKindAlarmOut = 4 };

// A device acquired from the manager; Release() hands it back.
class IDevice
{
public:
    virtual int GetChannelCount(int iKind) = 0;
    virtual const char* GetBuildTime() = 0; // Latin-1
    virtual void Release() = 0;

protected:
    virtual ~IDevice() = default;
};

class IDeviceManager
{
public:
    virtual ~IDeviceManager() = default;

    virtual int RenameGroup(__int64 groupId, const char* name) = 0;
    virtual int RenameRegion(__int64 regionId, const char* name) = 0;
    // The new name, then the record's further settings, unchanged unless the caller means to.
    virtual int ModifyDevice(__int64 deviceId, const char* name, const char* address, int port, const char* userName,
                             const char* password, int deviceType, int channelCount, int status) = 0;
    virtual int MoveDeviceToGroup(__int64 deviceId, __int64 groupId) = 0;
    virtual int RenameChannel(__int64 channelId, const char* name) = 0;
    virtual int MoveChannelToRegion(__int64 channelId, __int64 regionId) = 0;
    // `channel` counts from 0.
    virtual int SwitchAlarmOut(__int64 deviceId, int channel, bool bOn) = 0;
    virtual int ModifyEmap(__int64 emapId, const char* name, const char* description, const char* picturePath) = 0;
    virtual int MoveEmapToGroup(__int64 emapId, __int64 groupId) = 0;
    virtual int MoveEmapToRegion(__int64 emapId, __int64 regionId) = 0;
    // 0 when the record was filled.
    virtual int GetDeviceInfo(__int64 deviceId, DeviceInfo& info) = 0;
    // Null when the device is unknown; the caller releases what it gets.
    virtual IDevice* AcquireDevice(__int64 deviceId) = 0;
    virtual int GetDeviceType(__int64 deviceId) = 0;
    virtual bool IsDeviceSelectable(__int64 deviceId) = 0;
    virtual bool HasUserControl(__int64 deviceId) = 0;
    // 2: the channel may be checked.
    virtual int GetChannelStatus(__int64 deviceId, int channelNo) = 0;
    virtual int GetGroupIdList(__int64 parentId, std::vector<__int64>& ids) = 0;
    virtual int GetRegionIdList(__int64 parentId, std::vector<__int64>& ids) = 0;
    virtual int GetAllDeviceInfo(std::vector<DeviceInfo>& infos) = 0;
    virtual int GetChannelInfo(__int64 channelId, ChannelInfo& info) = 0;
    virtual int GetEmapInfo(__int64 emapId, EmapInfo& info) = 0;
};

} // namespace OrvexLogic
