#include "FakeDeviceManager.h"

namespace {
QString n(__int64 v)
{
    return QString::number(qint64(v));
}
QString t(const char* text)
{
    // A null pointer is logged as "", the same as an empty text, so the log cannot tell the two
    // apart.
    return QLatin1Char('"') + QString::fromUtf8(text ? text : "") + QLatin1Char('"');
}
} // namespace

void FakeDeviceManager::Log(const QString& name, const QStringList& args)
{
    calls.append(name + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')'));
    if (onCall)
        onCall(calls.last());
}

QStringList FakeDeviceManager::CallsOf(const QString& name) const
{
    QStringList result;
    for (const QString& call : calls) {
        // The parenthesis makes the match cover the whole name: GetDevice does not find
        // GetDeviceInfo(7).
        if (call.startsWith(name + QLatin1Char('(')))
            result.append(call);
    }
    return result;
}

QStringList FakeDeviceManager::RenameCalls() const
{
    QStringList result;
    for (const QString& call : calls) {
        // The bare prefix is enough here, so ModifyDevice and ModifyEmap count as well, while the
        // Move calls and SwitchAlarmOut do not.
        if (call.startsWith(QLatin1String("Rename")) || call.startsWith(QLatin1String("Modify")))
            result.append(call);
    }
    return result;
}

// Fills two tables, because GetChannelInfo looks a channel up by its id and GetChannelStatus by
// device and number. Adding the same id or the same pair again replaces the earlier entry.
void FakeDeviceManager::AddVideoChannel(__int64 channelId, __int64 deviceId, int channelNo, int status, int type)
{
    OrvexLogic::ChannelInfo info;
    info.channelId = channelId;
    info.deviceId = deviceId;
    info.channelNo = channelNo;
    info.channelType = type;
    channels.insert(channelId, info);
    channelStatus.insert(qMakePair(deviceId, channelNo), status);
}

int FakeDeviceManager::RenameGroup(__int64 groupId, const char* name)
{
    Log(QStringLiteral("RenameGroup"), {n(groupId), t(name)});
    return 0;
}

int FakeDeviceManager::RenameRegion(__int64 regionId, const char* name)
{
    Log(QStringLiteral("RenameRegion"), {n(regionId), t(name)});
    return 0;
}

int FakeDeviceManager::ModifyDevice(__int64 deviceId, const char* name, const char* address, int port,
                                    const char* userName, const char* password, int deviceType, int channelCount,
                                    int status)
{
    Log(QStringLiteral("ModifyDevice"), {n(deviceId), t(name), t(address), n(port), t(userName), t(password),
                                         n(deviceType), n(channelCount), n(status)});
    return 0;
}

int FakeDeviceManager::MoveDeviceToGroup(__int64 deviceId, __int64 groupId)
{
    Log(QStringLiteral("MoveDeviceToGroup"), {n(deviceId), n(groupId)});
    return 0;
}

int FakeDeviceManager::RenameChannel(__int64 channelId, const char* name)
{
    Log(QStringLiteral("RenameChannel"), {n(channelId), t(name)});
    return 0;
}

int FakeDeviceManager::MoveChannelToRegion(__int64 channelId, __int64 regionId)
{
    Log(QStringLiteral("MoveChannelToRegion"), {n(channelId), n(regionId)});
    return 0;
}

int FakeDeviceManager::SwitchAlarmOut(__int64 deviceId, int channel, bool bOn)
{
    // The words true and false go in without quotes, which keeps them distinct from texts.
    Log(QStringLiteral("SwitchAlarmOut"), {n(deviceId), n(channel), bOn ? QStringLiteral("true") : QStringLiteral("false")});
    return 0;
}

int FakeDeviceManager::ModifyEmap(__int64 emapId, const char* name, const char* description, const char* picturePath)
{
    Log(QStringLiteral("ModifyEmap"), {n(emapId), t(name), t(description), t(picturePath)});
    return 0;
}

int FakeDeviceManager::MoveEmapToGroup(__int64 emapId, __int64 groupId)
{
    Log(QStringLiteral("MoveEmapToGroup"), {n(emapId), n(groupId)});
    return 0;
}

int FakeDeviceManager::MoveEmapToRegion(__int64 emapId, __int64 regionId)
{
    Log(QStringLiteral("MoveEmapToRegion"), {n(emapId), n(regionId)});
    return 0;
}

int FakeDeviceManager::GetDeviceInfo(__int64 deviceId, OrvexLogic::DeviceInfo& info)
{
    Log(QStringLiteral("GetDeviceInfo"), {n(deviceId)});
    const auto it = devices.constFind(deviceId);
    // On -1 the caller's record is left as it was.
    if (it == devices.constEnd())
        return -1;
    info = it.value();
    return 0;
}

OrvexLogic::IDevice* FakeDeviceManager::AcquireDevice(__int64 deviceId)
{
    Log(QStringLiteral("AcquireDevice"), {n(deviceId)});
    // The pointer comes straight from the test's table and is not owned here, so the Device must
    // live as long as the code that acquired it uses it.
    return acquirable.value(deviceId, nullptr);
}

int FakeDeviceManager::GetDeviceType(__int64 deviceId)
{
    Log(QStringLiteral("GetDeviceType"), {n(deviceId)});
    return deviceTypes.value(deviceId, 1);
}

bool FakeDeviceManager::IsDeviceSelectable(__int64 deviceId)
{
    Log(QStringLiteral("IsDeviceSelectable"), {n(deviceId)});
    return selectable.value(deviceId, true);
}

bool FakeDeviceManager::HasUserControl(__int64 deviceId)
{
    Log(QStringLiteral("HasUserControl"), {n(deviceId)});
    return userControl.value(deviceId, true);
}

int FakeDeviceManager::GetChannelStatus(__int64 deviceId, int channelNo)
{
    Log(QStringLiteral("GetChannelStatus"), {n(deviceId), n(channelNo)});
    return channelStatus.value(qMakePair(deviceId, channelNo), 2);
}

int FakeDeviceManager::GetGroupIdList(__int64 parentId, std::vector<__int64>& ids)
{
    Log(QStringLiteral("GetGroupIdList"), {n(parentId)});
    // The parent is only logged: each parent gets the same list. The ids are appended, so a vector
    // holding 5 with groupIds 7 and 8 becomes 5, 7, 8.
    ids.insert(ids.end(), groupIds.begin(), groupIds.end());
    return 0;
}

int FakeDeviceManager::GetRegionIdList(__int64 parentId, std::vector<__int64>& ids)
{
    Log(QStringLiteral("GetRegionIdList"), {n(parentId)});
    ids.insert(ids.end(), regionIds.begin(), regionIds.end());
    return 0;
}

int FakeDeviceManager::GetAllDeviceInfo(std::vector<OrvexLogic::DeviceInfo>& infos)
{
    Log(QStringLiteral("GetAllDeviceInfo"), {});
    // QMap iterates by ascending key, so the records come in order of device id, whatever order
    // the test inserted them in.
    for (const auto& info : devices)
        infos.push_back(info);
    return 0;
}

int FakeDeviceManager::GetChannelInfo(__int64 channelId, OrvexLogic::ChannelInfo& info)
{
    Log(QStringLiteral("GetChannelInfo"), {n(channelId)});
    // Tested before the table, so an id that is in both still answers 0 with the record untouched.
    if (unfilledChannels.contains(channelId))
        return 0;
    const auto it = channels.constFind(channelId);
    if (it == channels.constEnd())
        return -1;
    info = it.value();
    return 0;
}

int FakeDeviceManager::GetEmapInfo(__int64 emapId, OrvexLogic::EmapInfo& info)
{
    Log(QStringLiteral("GetEmapInfo"), {n(emapId)});
    const auto it = emaps.constFind(emapId);
    if (it == emaps.constEnd())
        return -1;
    info = it.value();
    return 0;
}
