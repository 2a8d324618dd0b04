#pragma once
// The gallery's sample site: an in-memory device database that acts as the host's device
// manager, and the host's tree models filled from it. Renames and moves are applied to the
// database and then to the models, as a real host does. Seeded deterministically.
#include "IDeviceManager.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QTemporaryDir>
#include <QVector>
#include <functional>
#include <memory>

namespace OrvexModel {
class GroupTreeModel;
class GolfGroupTreeModel;
class RegionTreeModel;
class VideoIntercomTreeModel;
} // namespace OrvexModel

namespace Gallery {

class SampleSite : public QObject, public OrvexLogic::IDeviceManager
{
    Q_OBJECT
public:
    struct Shape
    {
        int iDevices = 200;
        // Channels per device; 0 gives a realistic mix of 1, 4 and 16.
        int iChannelsPerDevice = 0;
        int iDevicesPerGroup = 50;
        // Snapshot pictures for the golf tree (written to a temporary folder).
        bool bSnapshots = true;
        // Place every channel in a region (otherwise the first 400 only).
        bool bRegionAllChannels = false;
        // Intercom devices: 0 gives the small buildings of the gallery; more builds one campus of
        // units of ten floors with five devices each.
        int iIntercomDevices = 0;
    };

    explicit SampleSite(const Shape& shape, QObject* parent = nullptr);
    ~SampleSite() override;

    OrvexModel::GroupTreeModel* GroupModel() const { return m_pGroupModel; }
    OrvexModel::GolfGroupTreeModel* GolfModel() const { return m_pGolfModel; }
    OrvexModel::RegionTreeModel* RegionModel() const { return m_pRegionModel; }
    OrvexModel::VideoIntercomTreeModel* IntercomModel() const { return m_pIntercomModel; }
    int DeviceCount() const { return m_devices.size(); }
    // The alarm hosts of the site, in site order.
    QVector<__int64> AlarmHosts() const;
    QString DeviceName(__int64 deviceId) const;
    // Where SwitchAlarmOut goes: the alarm-host logic (channel counted from 0).
    std::function<void(__int64, int, bool)> onSwitchAlarmOut;
    int NodeCount() const;

    // The device manager.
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

Q_SIGNALS:
    // Every request the site received, for the gallery's log.
    void SignalRequest(const QString& strWhat);

private:
    struct Group
    {
        __int64 id;
        __int64 parentId;
        QString name;
    };
    struct Device
    {
        OrvexLogic::DeviceInfo info;
        bool bSelectable = true;
        bool bUserControl = true;
        int iKind = 0;
        QVector<__int64> channels;
    };
    struct Channel
    {
        OrvexLogic::ChannelInfo info;
        int iStatus = 2;
        int iKind = 0;
        int iPlayState = 0;
    };

    void Seed(const Shape& shape);
    void FillGroupModel(OrvexModel::GroupTreeModel& model, bool bPictures) const;
    void FillRegionModel();
    void FillIntercomModel();
    void SeedIntercom(int devices);
    QString SnapshotFor(__int64 channelOrDevice) const;
    void WriteSnapshots();

    QVector<Group> m_groups;
    QHash<__int64, Device> m_devices;
    QVector<__int64> m_deviceOrder;
    QHash<__int64, Channel> m_channels;
    QHash<__int64, OrvexLogic::EmapInfo> m_emaps;
    QVector<Group> m_regions;
    QVector<__int64> m_intercomOrder;
    // Intercom grouping nodes: type, identifier, name, parent (type, identifier), in order.
    struct Grouping
    {
        int type;
        __int64 id;
        QString name;
        int parentType;
        __int64 parentId;
    };
    QVector<Grouping> m_groupings;
    QVector<__int64> m_emapOrder;
    std::unique_ptr<QTemporaryDir> m_pSnapshots;
    QStringList m_lstSnapshotFiles;
    OrvexModel::GroupTreeModel* m_pGroupModel = nullptr;
    OrvexModel::GolfGroupTreeModel* m_pGolfModel = nullptr;
    OrvexModel::RegionTreeModel* m_pRegionModel = nullptr;
    OrvexModel::VideoIntercomTreeModel* m_pIntercomModel = nullptr;
    QIcon m_groupIcon, m_deviceIcon, m_channelIcon, m_offlineIcon, m_emapIcon, m_regionIcon, m_intercomIcon;
};

} // namespace Gallery
