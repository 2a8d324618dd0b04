#pragma once
// A device manager that answers from tables and logs every call with its arguments, so that a
// test can say what was asked and what was not.
#include "IDeviceManager.h"

#include <QMap>
#include <QSet>
#include <QPair>
#include <QStringList>
#include <functional>

class FakeDeviceManager : public OrvexLogic::IDeviceManager
{
public:
    // Answers. Devices not listed are selectable, have user control and type 1; channel statuses
    // not listed are 2 (checkable); records not listed cannot be read (the call returns -1).
    QMap<__int64, OrvexLogic::DeviceInfo> devices;
    QMap<__int64, bool> selectable;
    QMap<__int64, bool> userControl;
    QMap<__int64, int> deviceTypes;
    QMap<QPair<__int64, int>, int> channelStatus;
    QMap<__int64, OrvexLogic::ChannelInfo> channels;
    // Channels the manager answers 0 for without writing a field of the record it is handed.
    QSet<__int64> unfilledChannels;
    QMap<__int64, OrvexLogic::EmapInfo> emaps;
    std::vector<__int64> groupIds;
    std::vector<__int64> regionIds;

    // Devices that AcquireDevice hands out (others give null); Release counts the returns.
    struct Device : OrvexLogic::IDevice
    {
        int alarmIns = 0;
        int alarmOuts = 0;
        QByteArray buildTime;
        int released = 0;
        int GetChannelCount(int iKind) override { return iKind == OrvexLogic::ChannelKindAlarmIn ? alarmIns : iKind == OrvexLogic::ChannelKindAlarmOut ? alarmOuts : 0; }
        const char* GetBuildTime() override { return buildTime.constData(); }
        void Release() override { ++released; }
    };
    QMap<__int64, Device*> acquirable;

    // Every call, oldest first, as "Name(arg, arg)"; texts in double quotes.
    QStringList calls;
    // The calls whose name is `name`.
    QStringList CallsOf(const QString& name) const;
    // The renames asked for (the Rename… and Modify… calls), oldest first.
    QStringList RenameCalls() const;
    void ClearCalls() { calls.clear(); }
    // Runs inside every call, once it is logged (as `calls` has it), before the answer: a host
    // that changes its model while it is asked.
    std::function<void(const QString& call)> onCall;

    // Adds a channel record of type 1 (video) with number `channelNo` on `deviceId`.
    void AddVideoChannel(__int64 channelId, __int64 deviceId, int channelNo, int status = 2, int type = 1);

    int RenameGroup(__int64 groupId, const char* name) override;
    int RenameRegion(__int64 regionId, const char* name) override;
    int ModifyDevice(__int64 deviceId, const char* name, const char* address, int port, const char* userName,
                     const char* password, int deviceType, int channelCount, int status) override;
    int MoveDeviceToGroup(__int64 deviceId, __int64 groupId) override;
    int RenameChannel(__int64 channelId, const char* name) override;
    int MoveChannelToRegion(__int64 channelId, __int64 regionId) override;
    int SwitchAlarmOut(__int64 deviceId, int channel, bool bOn) override;
    int ModifyEmap(__int64 emapId, const char* name, const char* description, const char* picturePath) override;
    int MoveEmapToGroup(__int64 emapId, __int64 groupId) override;
    int MoveEmapToRegion(__int64 emapId, __int64 regionId) override;
    int GetDeviceInfo(__int64 deviceId, OrvexLogic::DeviceInfo& info) override;
    OrvexLogic::IDevice* AcquireDevice(__int64 deviceId) override;
    int GetDeviceType(__int64 deviceId) override;
    bool IsDeviceSelectable(__int64 deviceId) override;
    bool HasUserControl(__int64 deviceId) override;
    int GetChannelStatus(__int64 deviceId, int channelNo) override;
    int GetGroupIdList(__int64 parentId, std::vector<__int64>& ids) override;
    int GetRegionIdList(__int64 parentId, std::vector<__int64>& ids) override;
    int GetAllDeviceInfo(std::vector<OrvexLogic::DeviceInfo>& infos) override;
    int GetChannelInfo(__int64 channelId, OrvexLogic::ChannelInfo& info) override;
    int GetEmapInfo(__int64 emapId, OrvexLogic::EmapInfo& info) override;

private:
    void Log(const QString& name, const QStringList& args);
};
