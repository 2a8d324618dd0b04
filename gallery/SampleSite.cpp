/*
 * Generates a surveillance site by arithmetic on running indices, keeps the records in hashes
 * keyed by id, and loads them into four tree models. Construction runs in a fixed order: records
 * are seeded, snapshot pictures are written, and then the models are filled, because filling reads
 * what the earlier steps left behind. Order vectors sit beside the hashes because a QHash keeps no
 * insertion order. Later, a rename or move request emits SignalRequest, changes the record and
 * passes the change to the models that show that kind of node. Lookups answer from the same
 * records.
 */
#include "SampleSite.h"

#include "TreeModels.h"
#include "TreeRoles.h"

#include <QLinearGradient>
#include <algorithm>
#include <QPainter>
#include <QPainterPath>

namespace Gallery {

using namespace OrvexModel;

namespace {

// Draws a line icon in the given colour. A shape other than 0, 1 or 2 falls through to the map.
// The coordinates are pixels of the 16 by 16 pixmap, so another size needs new coordinates or a
// scaled painter.
QIcon glyph(const QColor& colour, int shape)
{
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined contents, so it must be cleared before the outline is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.4));
    p.setBrush(Qt::NoBrush);
    switch (shape) {
    case 0: // folder
        // darker(160) divides the brightness by 1.6, which keeps the outline visible against the
        // fill.
        p.setBrush(colour.darker(160));
        p.drawPath([] {
            QPainterPath path;
            path.moveTo(1.5, 4.5);
            path.lineTo(6, 4.5);
            path.lineTo(7.5, 6);
            path.lineTo(14.5, 6);
            path.lineTo(14.5, 13.5);
            path.lineTo(1.5, 13.5);
            path.closeSubpath();
            return path;
        }());
        break;
    case 1: // recorder
        p.drawRoundedRect(QRectF(1.5, 4.5, 13, 7), 1.5, 1.5);
        p.setBrush(colour);
        p.drawEllipse(QRectF(10, 7, 2.5, 2.5));
        break;
    case 2: // camera
        p.drawRoundedRect(QRectF(1.5, 5, 9, 6), 1.5, 1.5);
        p.drawPolyline(QVector<QPointF>{{10.5, 7}, {14.5, 5}, {14.5, 11}, {10.5, 9}});
        break;
    default: // map
        p.drawPolyline(QVector<QPointF>{{1.5, 3.5}, {5.5, 2}, {10.5, 4}, {14.5, 2.5}, {14.5, 13}, {10.5, 14.5},
                                        {5.5, 12.5}, {1.5, 14}, {1.5, 3.5}});
        p.drawLine(QPointF(5.5, 2), QPointF(5.5, 12.5));
        p.drawLine(QPointF(10.5, 4), QPointF(10.5, 14.5));
        break;
    }
    return QIcon(pixmap);
}

// Scatters the rarer device types over the index with prime moduli, so they show no regular
// pattern. The first matching test wins, so the order matters: d = 62 meets both 62 % 59 == 3 and
// 62 % 61 == 1 and gets 15, not 18. An index that matches nothing, such as 0, gets 1.
int deviceTypeFor(int d)
{
    if (d % 37 == 5) return 4;
    if (d % 41 == 7) return 2;
    if (d % 43 == 9) return 17;
    if (d % 47 == 11) return DeviceTypeAlarmHost;
    if (d % 53 == 13) return DeviceTypeP2P;
    if (d % 59 == 3) return 15;
    if (d % 61 == 1) return 18;
    if (d % 67 == 2) return 3;
    if (d % 71 == 4) return 5;
    return 1;
}

// Seed uses the length of this list, 12, as a literal in both g % 12 and g / 12; a change in the
// number of names must be made there too.
const char* const kBuildings[] = {"North Gate", "Main Hall", "Car Park", "Warehouse", "Office Tower", "Loading Bay",
                                  "Canteen", "Server Room", "East Wing", "West Wing", "Garden", "Lobby"};

} // namespace

// The order of the body matters. The intercom and device records must exist before their models
// are filled, and the snapshot files before the golf model is, since SnapshotFor returns an empty
// string while the file list is empty. The models get this object as their parent.
SampleSite::SampleSite(const Shape& shape, QObject* parent)
    : QObject(parent)
    , m_groupIcon(glyph(QColor(0xE0, 0xB4, 0x50), 0))
    , m_deviceIcon(glyph(QColor(0x7F, 0xB2, 0xE5), 1))
    , m_channelIcon(glyph(QColor(0x6C, 0xC2, 0x8A), 2))
    , m_offlineIcon(glyph(QColor(0x8A, 0x8F, 0x96), 2))
    , m_emapIcon(glyph(QColor(0xC9, 0x8B, 0xE0), 3))
    , m_regionIcon(glyph(QColor(0x5F, 0xC4, 0xC0), 0))
    , m_intercomIcon(glyph(QColor(0xE5, 0x8F, 0x6A), 1))
{
    Seed(shape);
    SeedIntercom(shape.iIntercomDevices);
    if (shape.bSnapshots)
        WriteSnapshots();
    m_pGroupModel = new GroupTreeModel(this);
    FillGroupModel(*m_pGroupModel, false);
    m_pGolfModel = new GolfGroupTreeModel(this);
    FillGroupModel(*m_pGolfModel, true);
    // The node type is ignored: SnapshotFor works from the id alone, for devices and channels
    // alike.
    m_pGolfModel->SetSnapshotProvider([this](int, __int64 id) { return SnapshotFor(id); });
    m_pRegionModel = new RegionTreeModel(this);
    FillRegionModel();
    m_pIntercomModel = new VideoIntercomTreeModel(this);
    FillIntercomModel();
}

// Destroying m_pSnapshots removes the temporary folder with its pictures, so picture paths handed
// out earlier lead nowhere once the site is gone.
SampleSite::~SampleSite() = default;

// Builds groups, floor plans, devices, channels and regions purely from indices, so the same Shape
// gives the same site each time. Ids start at 1 for groups and regions, 1000 for devices, 50000
// for plans and 100000 for channels.
void SampleSite::Seed(const Shape& shape)
{
    m_groups.append({1, -1, QStringLiteral("Headquarters")});
    // Guards the divisions by perGroup below against zero or a negative setting.
    const int perGroup = qMax(1, shape.iDevicesPerGroup);
    // Rounds up so that a partly filled last group still exists: 200 devices at 50 give 249 / 50 =
    // 4 groups, and 201 give 5. Device d then goes to group 2 + d / perGroup, which is always one
    // of these.
    const int groups = (shape.iDevices + perGroup - 1) / perGroup;
    for (int g = 0; g < groups; ++g) {
        const __int64 id = 2 + g;
        // Every fourth group sits inside the one before it.
        const __int64 parentId = (g % 4 == 3) ? id - 1 : 1;
        // The number rises after each pass through the names: g = 0 is "North Gate 1" and g = 12
        // is "North Gate 2".
        const QString name = QStringLiteral("%1 %2").arg(QLatin1String(kBuildings[g % 12])).arg(g / 12 + 1);
        m_groups.append({id, parentId, name});
        OrvexLogic::EmapInfo map;
        map.emapId = 50000 + g;
        // Plans are paired: an odd g names the plan of the group before it as its parent, so 50001
        // has parent 50000.
        map.parentId = (g % 2 == 0) ? -1 : 50000 + g - 1;
        map.groupId = id;
        map.name = QStringLiteral("Floor plan %1").arg(g + 1).toStdString();
        map.description = "site plan";
        map.picturePath = "plans/floor.png";
        m_emaps.insert(map.emapId, map);
        m_emapOrder.append(map.emapId);
    }
    __int64 nextChannel = 100000;
    for (int d = 0; d < shape.iDevices; ++d) {
        Device device;
        OrvexLogic::DeviceInfo& info = device.info;
        info.deviceId = 1000 + d;
        info.groupId = 2 + d / perGroup;
        info.deviceType = deviceTypeFor(d);
        int channels = shape.iChannelsPerDevice;
        // The mix tests 5 before 3, so d = 15 gets one channel, not four. d = 3 gets 4 and d = 1
        // gets 16.
        if (channels <= 0)
            channels = (d % 5 == 0) ? 1 : (d % 3 == 0) ? 4 : 16;
        // Only the channel count decides the family, so a fixed setting other than 1 or 4 gives
        // "NVR". Alarm hosts then override it.
        const char* family = channels == 1 ? "IPC" : channels == 4 ? "DVR" : "NVR";
        if (info.deviceType == DeviceTypeAlarmHost)
            family = "Alarm host";
        info.name = QStringLiteral("%1-%2").arg(QLatin1String(family)).arg(d + 1, 4, 10, QLatin1Char('0')).toStdString();
        info.address = QStringLiteral("10.%1.%2.%3").arg(d / 65536 % 256).arg(d / 256 % 256).arg(d % 256 + 1).toStdString();
        info.port = 8000;
        info.userName = "operator";
        info.channelCount = channels;
        info.status = 1;
        // Marks one device in 23 as not selectable, the first being d = 22.
        device.bSelectable = d % 23 != 22;
        // Only type 17 can lose user control, and only at an odd index: d = 9 has none, while d =
        // 52, also type 17, keeps it.
        device.bUserControl = info.deviceType != 17 || d % 2 == 0;
        // Kind 1 marks a single-channel device; FillGroupModel gives a picture of its own only to
        // these device nodes.
        device.iKind = channels == 1 ? 1 : 0;
        for (int c = 0; c < channels; ++c) {
            Channel channel;
            channel.info.channelId = nextChannel++;
            channel.info.deviceId = info.deviceId;
            channel.info.channelNo = c + 1;
            // On an alarm host every second channel is an alarm input, so 16 channels hold 8 of
            // them. AcquireDevice counts these.
            channel.info.channelType = (info.deviceType == DeviceTypeAlarmHost && c % 2 == 1) ? int(ChannelTypeAlarmIn) : 1;
            channel.info.name = channels == 1 ? info.name
                                              : QStringLiteral("%1 Camera %2").arg(QString::fromStdString(info.name)).arg(c + 1).toStdString();
            // Status 2 is what the fill methods treat as online; 1 gets the offline icon. Channel
            // 100005 is the first with status 1.
            channel.iStatus = (channel.info.channelId % 7 == 3) ? 1 : 2;
            channel.iKind = 1;
            // The status is tested first, so a channel that is not online has play state 2
            // whatever its id. Among online ones, 100001 is divisible by 11 and gets 4, 100009 is
            // divisible by 13 and gets 5, and the rest get 0.
            channel.iPlayState = channel.iStatus != 2 ? 2 : channel.info.channelId % 11 == 0 ? 4 : channel.info.channelId % 13 == 0 ? 5 : 0;
            // The ids are kept twice: this list is indexed by channel number in GetChannelStatus,
            // while info.channelIds travels with the DeviceInfo copies given to callers.
            device.channels.append(channel.info.channelId);
            info.channelIds.push_back(channel.info.channelId);
            m_channels.insert(channel.info.channelId, channel);
        }
        // The hash stores a copy, so the device must be complete, channel ids included, before it
        // is inserted.
        m_devices.insert(info.deviceId, device);
        m_deviceOrder.append(info.deviceId);
    }
    // Regions: the whole site, then one zone per four buildings, with the channels of the
    // first devices spread over them.
    m_regions.append({1, -1, QStringLiteral("Whole site")});
    // The zone count is the divisor when channels are placed below, so it must not be 0, which 3 /
    // 4 would give for a site of three groups.
    const int zones = std::max(1, groups / 4);
    for (int z = 0; z < zones; ++z)
        m_regions.append({2 + z, z % 3 == 2 ? 2 + z - 1 : 1, QStringLiteral("Zone %1").arg(QChar(QLatin1Char('A').unicode() + z % 26))});
    int placed = 0;
    for (__int64 deviceId : m_deviceOrder) {
        for (__int64 channelId : m_devices[deviceId].channels) {
            // This leaves only the inner loop. Later devices still come round, but stop at their
            // first channel.
            if (placed >= 400 && !shape.bRegionAllChannels)
                break;
            // Deals channels out in turn: with three zones the regions run 2, 3, 4, 2 and so on.
            // Region 1, the whole site, gets none directly.
            m_channels[channelId].info.regionId = 2 + (placed++ % zones);
        }
    }
}

// Adds the grouping nodes and intercom devices in one of two layouts. Both number the groupings
// with a single counter and append a parent before its children, which FillIntercomModel depends
// on when it looks parents up.
void SampleSite::SeedIntercom(int devices)
{
    if (devices > 0) {
        // Large sites: one campus of units of ten floors, five devices a floor.
        __int64 grouping = 1;
        // Intercom devices share m_devices with the regular ones, so this start leaves room for
        // 899000 ids counted from 1000.
        __int64 deviceId = 900000;
        const __int64 building = grouping++;
        m_groupings.append({256, building, QStringLiteral("Campus"), -1, -1});
        // Has no step of its own: made advances in the innermost loop. Each pass adds one unit of
        // up to 50 devices, so 120 devices give units of 50, 50 and 20, the last with four floors.
        for (int made = 0; made < devices;) {
            for (int u = 0; u < 1 && made < devices; ++u) {
                const __int64 unit = grouping++;
                // The label uses the grouping id, not a running unit number. A full unit uses up
                // eleven ids, so the names run "Unit 2", "Unit 13", "Unit 24".
                m_groupings.append({257, unit, QStringLiteral("Unit %1").arg(unit), 256, building});
                for (int f = 0; f < 10 && made < devices; ++f) {
                    const __int64 floor = grouping++;
                    m_groupings.append({258, floor, QStringLiteral("Floor %1").arg(f + 1), 257, unit});
                    for (int k = 0; k < 5 && made < devices; ++k, ++made) {
                        Device device;
                        device.info.deviceId = deviceId;
                        // For an intercom device groupId holds the id of its floor grouping, not
                        // of a group in m_groups.
                        device.info.groupId = floor;
                        device.info.name = QStringLiteral("Station %1").arg(deviceId).toStdString();
                        device.info.deviceType = int(DeviceTypeDoorStation);
                        // Of the five devices on a full floor, only k = 2 becomes kind 1.
                        device.iKind = k % 3 == 2 ? 1 : 0;
                        device.bSelectable = deviceId % 23 != 0;
                        m_devices.insert(deviceId, device);
                        m_intercomOrder.append(deviceId);
                        ++deviceId;
                    }
                }
            }
        }
        return;
    }
    // Buildings (256) with units (257) with floors (258), three intercom devices a floor:
    // a door station (kind 0), an outdoor station (kind 2) and an indoor monitor (kind 1).
    __int64 grouping = 1;
    __int64 deviceId = 9000;
    for (int b = 0; b < 2; ++b) {
        const __int64 building = grouping++;
        m_groupings.append({256, building, QStringLiteral("Building %1").arg(b + 1), -1, -1});
        for (int u = 0; u < 2; ++u) {
            const __int64 unit = grouping++;
            m_groupings.append({257, unit, QStringLiteral("Unit %1").arg(u + 1), 256, building});
            for (int f = 0; f < 2; ++f) {
                const __int64 floor = grouping++;
                m_groupings.append({258, floor, QStringLiteral("Floor %1").arg(f + 1), 257, unit});
                const char* names[] = {"Door station", "Outdoor station", "Indoor monitor"};
                const int kinds[] = {0, 2, 1};
                for (int k = 0; k < 3; ++k) {
                    Device device;
                    device.info.deviceId = deviceId;
                    device.info.groupId = floor;
                    device.info.name = QStringLiteral("%1 %2-%3-%4").arg(QLatin1String(names[k])).arg(b + 1).arg(u + 1).arg(f + 1).toStdString();
                    device.info.deviceType = kinds[k] == 1 ? 22 : int(DeviceTypeDoorStation);
                    // Only the count is set; the channels list stays empty, so GetChannelStatus
                    // returns 0 for these devices.
                    device.info.channelCount = 1;
                    // The condition holds for the last floor built, which carries the devices 9021
                    // to 9023.
                    device.iKind = kinds[k];
                    // The floor 2 of unit 2 in building 2 is not commissioned yet.
                    device.bSelectable = !(b == 1 && u == 1 && f == 1);
                    m_devices.insert(deviceId, device);
                    m_intercomOrder.append(deviceId);
                    ++deviceId;
                }
            }
        }
    }
}

// Loads regions, then their channels, then up to three zone plans. Parents are found with GetItem,
// so a region must be added before anything below it.
void SampleSite::FillRegionModel()
{
    m_pRegionModel->LoadTree([&](TreeModelBase& m) {
        for (const Group& region : m_regions) {
            QStandardItem* parent = region.parentId < 0 ? nullptr : m.GetItem(RegionNode, region.parentId);
            m.AddNode(parent, RegionNode, region.id, region.name, m_regionIcon);
        }
        // Walks devices in site order, so the channels below a region appear in the same order on
        // each run.
        for (__int64 deviceId : m_deviceOrder) {
            const Device& device = m_devices[deviceId];
            for (__int64 channelId : device.channels) {
                const Channel& channel = m_channels[channelId];
                // Channels with no region are left out of this tree; the group trees still show
                // them.
                if (channel.info.regionId == 0)
                    continue;
                const bool online = channel.iStatus == 2;
                QStandardItem* c = m.AddNode(m.GetItem(RegionNode, channel.info.regionId), RegionChannelNode, channelId,
                                             QString::fromStdString(channel.info.name), online ? m_channelIcon : m_offlineIcon);
                c->setData(channel.info.channelType, ChannelTypeRole);
                c->setData(device.info.deviceType, DeviceTypeRole);
                c->setData(online, OnlineRole);
            }
        }
        // Starts at m_regions[1] to pass over the whole-site region, and ends early when there are
        // fewer than three zones.
        for (int z = 0; z + 1 < m_regions.size() && z < 3; ++z) {
            const __int64 id = 60000 + z;
            OrvexLogic::EmapInfo map;
            map.emapId = id;
            map.parentId = z == 1 ? 60000 : -1;
            map.regionId = m_regions[z + 1].id;
            map.name = QStringLiteral("Zone plan %1").arg(z + 1).toStdString();
            // Zone plans go into m_emaps but not into m_emapOrder. GetEmapInfo and ModifyEmap can
            // therefore find them, while the group trees and NodeCount leave them out.
            m_emaps.insert(id, map);
            m.AddNode(m.GetItem(RegionNode, map.regionId), RegionEmapNode, id, QString::fromStdString(map.name), m_emapIcon);
        }
    });
}

void SampleSite::FillIntercomModel()
{
    // The groupings are stored parents first, so one pass is enough; a parentType below 0 marks a
    // top-level node.
    m_pIntercomModel->LoadTree([&](TreeModelBase& m) {
        for (const Grouping& g : m_groupings)
            m.AddNode(g.parentType < 0 ? nullptr : m.GetItem(g.parentType, g.parentId), g.type, g.id, g.name, m_groupIcon);
        for (__int64 deviceId : m_intercomOrder) {
            const Device& device = m_devices[deviceId];
            QStandardItem* item = m.AddNode(m.GetItem(258, device.info.groupId), IntercomDeviceNode, deviceId,
                                            QString::fromStdString(device.info.name), m_intercomIcon);
            item->setData(device.iKind, DeviceKindRole);
            item->setData(device.info.deviceType, DeviceTypeRole);
        }
    });
}

// Fills either group tree. Groups come first because devices and plans look their group up by id;
// channels hang directly from the device item just created. bPictures adds the picture paths that
// the golf tree needs.
void SampleSite::FillGroupModel(GroupTreeModel& model, bool bPictures) const
{
    model.LoadTree([&](TreeModelBase& m) {
        for (const Group& group : m_groups) {
            QStandardItem* parent = group.parentId < 0 ? nullptr : m.GetItem(GroupNode, group.parentId);
            m.AddNode(parent, GroupNode, group.id, group.name, m_groupIcon);
        }
        for (__int64 deviceId : m_deviceOrder) {
            // On a const QHash, operator[] returns a value instead of inserting, and binding it to
            // a const reference keeps that copy alive for the loop body.
            const Device& device = m_devices[deviceId];
            QStandardItem* item = m.AddNode(m.GetItem(GroupNode, device.info.groupId), DeviceNode, deviceId,
                                            QString::fromStdString(device.info.name), m_deviceIcon);
            item->setData(device.info.deviceType, DeviceTypeRole);
            item->setData(device.iKind, DeviceKindRole);
            item->setData(device.info.channelCount, ChannelCountRole);
            if (bPictures && device.iKind == 1)
                item->setData(SnapshotFor(deviceId), PicturePathRole);
            for (__int64 channelId : device.channels) {
                const Channel& channel = m_channels[channelId];
                const bool online = channel.iStatus == 2;
                QStandardItem* c = m.AddNode(item, ChannelNode, channelId, QString::fromStdString(channel.info.name),
                                             online ? m_channelIcon : m_offlineIcon);
                c->setData(channel.info.channelType, ChannelTypeRole);
                c->setData(device.info.deviceType, DeviceTypeRole);
                c->setData(online, OnlineRole);
                c->setData(channel.iKind, ChannelKindRole);
                c->setData(channel.iPlayState, PlayStateRole);
                if (bPictures)
                    c->setData(SnapshotFor(channelId), PicturePathRole);
            }
        }
        // A plan is hung straight below its group; its parentId plays no part in this tree.
        for (__int64 emapId : m_emapOrder) {
            const OrvexLogic::EmapInfo& map = m_emaps[emapId];
            m.AddNode(m.GetItem(GroupNode, map.groupId), EmapNode, emapId, QString::fromStdString(map.name), m_emapIcon);
        }
    });
}

// Paints twelve small pictures and lists those that were saved. If no temporary folder can be made
// the list stays empty, and SnapshotFor then gives empty paths.
void SampleSite::WriteSnapshots()
{
    m_pSnapshots = std::make_unique<QTemporaryDir>();
    if (!m_pSnapshots->isValid())
        return;
    for (int i = 0; i < 12; ++i) {
        QImage image(360, 200, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 200);
        // Each picture moves the hue on by 30 degrees, so twelve of them go once round the colour
        // circle. The modulo keeps the second stop in range: i = 11 gives 370 % 360 = 10.
        sky.setColorAt(0, QColor::fromHsv((i * 30) % 360, 90, 200));
        sky.setColorAt(1, QColor::fromHsv((i * 30 + 40) % 360, 60, 90));
        p.fillRect(image.rect(), sky);
        // A building and a road: something recognisable at thumbnail size.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 44, 50, 220));
        p.drawRect(QRectF(30 + i * 7, 70, 120, 130));
        p.setBrush(QColor(255, 230, 150, 200));
        // Lays six windows out in two rows of three: w = 4 is column 1, row 1, which is 35 to the
        // right and 40 down from the first.
        for (int w = 0; w < 6; ++w)
            p.drawRect(QRectF(45 + i * 7 + (w % 3) * 35, 90 + (w / 3) * 40, 18, 22));
        p.setBrush(QColor(70, 70, 70));
        p.drawPolygon(QPolygonF({QPointF(200, 200), QPointF(260, 110), QPointF(280, 110), QPointF(360, 200)}));
        p.setPen(QColor(255, 255, 255, 230));
        QFont font = p.font();
        font.setPixelSize(16);
        p.setFont(font);
        p.drawText(QRect(8, 6, 344, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CAM %1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // Painting must be finished before the image is read for saving.
        p.end();
        const QString path = m_pSnapshots->filePath(QStringLiteral("snapshot-%1.png").arg(i));
        // A failed save is left out, so the list can hold fewer than twelve paths; SnapshotFor
        // therefore divides by its real size.
        if (image.save(path))
            m_lstSnapshotFiles.append(path);
    }
}

// Picks a picture from the id alone, so a node keeps the same one for the life of the site.
QString SampleSite::SnapshotFor(__int64 id) const
{
    if (m_lstSnapshotFiles.isEmpty())
        return QString();
    // Every ninth node has no snapshot yet: the tree shows its load-failure picture.
    if (id % 9 == 4)
        return QStringLiteral("snapshot-not-taken-yet.png");
    // With all twelve pictures saved, device 1000 gets number 1000 % 12 = 4.
    return m_lstSnapshotFiles.at(int(id % m_lstSnapshotFiles.size()));
}

// Counts m_deviceOrder and m_emapOrder instead of the hashes, which also hold intercom devices and
// zone plans. The default Shape gives 5 groups + 200 devices + 1964 channels + 4 plans = 2173.
int SampleSite::NodeCount() const
{
    // The nodes of the group tree.
    return m_groups.size() + m_deviceOrder.size() + m_channels.size() + m_emapOrder.size();
}

int SampleSite::RenameGroup(__int64 groupId, const char* name)
{
    // Emitted before the lookup, here and in the other requests, so the log also shows requests
    // that fail with -1.
    emit SignalRequest(QStringLiteral("RenameGroup(%1, \"%2\")").arg(groupId).arg(QString::fromUtf8(name)));
    for (Group& group : m_groups) {
        if (group.id == groupId) {
            group.name = QString::fromUtf8(name);
            // Both group trees are filled from the same records, so a change to a group has to
            // reach both.
            m_pGroupModel->RenameNode(GroupNode, groupId, group.name);
            m_pGolfModel->RenameNode(GroupNode, groupId, group.name);
            return 0;
        }
    }
    return -1;
}

int SampleSite::RenameRegion(__int64 regionId, const char* name)
{
    emit SignalRequest(QStringLiteral("RenameRegion(%1, \"%2\")").arg(regionId).arg(QString::fromUtf8(name)));
    // Regions live in a list of their own whose ids also start at 1, so a region id must not be
    // looked up among the groups.
    for (Group& region : m_regions) {
        if (region.id == regionId) {
            region.name = QString::fromUtf8(name);
            m_pRegionModel->RenameNode(RegionNode, regionId, region.name);
            return 0;
        }
    }
    return -1;
}

// Overwrites the stored fields and passes the new name to the models. The channels keep their own
// names, even on a single-channel device whose channel was seeded with the device name.
int SampleSite::ModifyDevice(__int64 deviceId, const char* name, const char* address, int port, const char* userName,
                             const char* password, int deviceType, int channelCount, int status)
{
    emit SignalRequest(QStringLiteral("ModifyDevice(%1, \"%2\")").arg(deviceId).arg(QString::fromUtf8(name)));
    auto it = m_devices.find(deviceId);
    if (it == m_devices.end())
        return -1;
    OrvexLogic::DeviceInfo& info = it->info;
    info.name = name;
    info.address = address;
    info.port = port;
    info.userName = userName;
    info.password = password;
    info.deviceType = deviceType;
    info.channelCount = channelCount;
    info.status = status;
    // The id may belong to a regular or an intercom device, so the rename goes to the group trees
    // and the intercom tree without checking which.
    m_pGroupModel->RenameNode(DeviceNode, deviceId, QString::fromUtf8(name));
    m_pGolfModel->RenameNode(DeviceNode, deviceId, QString::fromUtf8(name));
    m_pIntercomModel->RenameNode(IntercomDeviceNode, deviceId, QString::fromUtf8(name));
    return 0;
}

int SampleSite::MoveDeviceToGroup(__int64 deviceId, __int64 groupId)
{
    emit SignalRequest(QStringLiteral("MoveDeviceToGroup(%1, %2)").arg(deviceId).arg(groupId));
    auto it = m_devices.find(deviceId);
    if (it == m_devices.end())
        return -1;
    it->info.groupId = groupId;
    // Only the device node is moved, in both group trees; the region tree hangs channels from
    // regions and has no device nodes.
    m_pGroupModel->MoveNode(DeviceNode, deviceId, GroupNode, groupId);
    m_pGolfModel->MoveNode(DeviceNode, deviceId, GroupNode, groupId);
    return 0;
}

int SampleSite::RenameChannel(__int64 channelId, const char* name)
{
    emit SignalRequest(QStringLiteral("RenameChannel(%1, \"%2\")").arg(channelId).arg(QString::fromUtf8(name)));
    auto it = m_channels.find(channelId);
    if (it == m_channels.end())
        return -1;
    it->info.name = name;
    // A channel can appear in three trees: below its device in both group trees and below its
    // region in the region tree.
    m_pGroupModel->RenameNode(ChannelNode, channelId, QString::fromUtf8(name));
    m_pGolfModel->RenameNode(ChannelNode, channelId, QString::fromUtf8(name));
    m_pRegionModel->RenameNode(RegionChannelNode, channelId, QString::fromUtf8(name));
    return 0;
}

int SampleSite::MoveChannelToRegion(__int64 channelId, __int64 regionId)
{
    emit SignalRequest(QStringLiteral("MoveChannelToRegion(%1, %2)").arg(channelId).arg(regionId));
    auto it = m_channels.find(channelId);
    if (it == m_channels.end())
        return -1;
    it->info.regionId = regionId;
    // Only the region tree depends on regionId; in the group trees the channel stays below its
    // device.
    m_pRegionModel->MoveNode(RegionChannelNode, channelId, RegionNode, regionId);
    return 0;
}

// Forwards the switch to the callback and stores nothing. A result of 0 means the callback was
// called, not that the output changed; without a callback it is -1.
int SampleSite::SwitchAlarmOut(__int64 deviceId, int channel, bool bOn)
{
    emit SignalRequest(QStringLiteral("SwitchAlarmOut(%1, %2, %3)").arg(deviceId).arg(channel).arg(bOn));
    if (!onSwitchAlarmOut)
        return -1;
    onSwitchAlarmOut(deviceId, channel, bOn);
    return 0;
}

// Works for floor plans and zone plans alike, as both are in m_emaps, so the rename goes to the
// group trees and the region tree.
int SampleSite::ModifyEmap(__int64 emapId, const char* name, const char* description, const char* picturePath)
{
    emit SignalRequest(QStringLiteral("ModifyEmap(%1, \"%2\")").arg(emapId).arg(QString::fromUtf8(name)));
    auto it = m_emaps.find(emapId);
    if (it == m_emaps.end())
        return -1;
    it->name = name;
    it->description = description;
    it->picturePath = picturePath;
    m_pGroupModel->RenameNode(EmapNode, emapId, QString::fromUtf8(name));
    m_pGolfModel->RenameNode(EmapNode, emapId, QString::fromUtf8(name));
    m_pRegionModel->RenameNode(RegionEmapNode, emapId, QString::fromUtf8(name));
    return 0;
}

int SampleSite::MoveEmapToGroup(__int64 emapId, __int64 groupId)
{
    emit SignalRequest(QStringLiteral("MoveEmapToGroup(%1, %2)").arg(emapId).arg(groupId));
    auto it = m_emaps.find(emapId);
    if (it == m_emaps.end())
        return -1;
    it->groupId = groupId;
    m_pGroupModel->MoveNode(EmapNode, emapId, GroupNode, groupId);
    m_pGolfModel->MoveNode(EmapNode, emapId, GroupNode, groupId);
    return 0;
}

int SampleSite::MoveEmapToRegion(__int64 emapId, __int64 regionId)
{
    emit SignalRequest(QStringLiteral("MoveEmapToRegion(%1, %2)").arg(emapId).arg(regionId));
    auto it = m_emaps.find(emapId);
    if (it == m_emaps.end())
        return -1;
    it->regionId = regionId;
    m_pRegionModel->MoveNode(RegionEmapNode, emapId, RegionNode, regionId);
    return 0;
}

// Hands out a copy, so later changes to the record do not show in it. On -1 the caller's info is
// left untouched.
int SampleSite::GetDeviceInfo(__int64 deviceId, OrvexLogic::DeviceInfo& info)
{
    const auto it = m_devices.constFind(deviceId);
    if (it == m_devices.constEnd())
        return -1;
    info = it->info;
    return 0;
}

namespace {
// A device object handed out by AcquireDevice; Release() deletes it.
class SampleDevice : public OrvexLogic::IDevice
{
public:
    SampleDevice(int alarmIns, int alarmOuts) : m_alarmIns(alarmIns), m_alarmOuts(alarmOuts) {}
    int GetChannelCount(int kind) override
    {
        return kind == OrvexLogic::ChannelKindAlarmIn ? m_alarmIns : kind == OrvexLogic::ChannelKindAlarmOut ? m_alarmOuts : 0;
    }
    const char* GetBuildTime() override { return "2024-03-18 09:30:00"; }
    // Valid only for an object made with new, as AcquireDevice does. The pointer must not be used
    // after this call.
    void Release() override { delete this; }

private:
    int m_alarmIns;
    int m_alarmOuts;
};
} // namespace

// The caller owns the result and ends it with Release. The counts are fixed when the object is
// made, so a later ModifyDevice does not alter them. An unknown id gives nullptr.
OrvexLogic::IDevice* SampleSite::AcquireDevice(__int64 deviceId)
{
    const auto it = m_devices.constFind(deviceId);
    if (it == m_devices.constEnd())
        return nullptr;
    int alarmIns = 0;
    for (__int64 channelId : it->channels)
        alarmIns += m_channels.value(channelId).info.channelType == ChannelTypeAlarmIn ? 1 : 0;
    const bool alarmHost = it->info.deviceType == DeviceTypeAlarmHost;
    // An alarm host has 16 inputs of its own plus its alarm-input channels: device 1011 in the
    // default mix has 16 channels, 8 of them inputs, so it reports 24 inputs and 8 outputs.
    return new SampleDevice(alarmHost ? 16 + alarmIns : alarmIns, alarmHost ? 8 : 0);
}

QVector<__int64> SampleSite::AlarmHosts() const
{
    QVector<__int64> hosts;
    for (__int64 id : m_deviceOrder) {
        // The type is read at the time of the call, so a device changed by ModifyDevice enters or
        // leaves the result.
        if (m_devices.value(id).info.deviceType == DeviceTypeAlarmHost)
            hosts.append(id);
    }
    return hosts;
}

QString SampleSite::DeviceName(__int64 deviceId) const
{
    // value() gives a default Device for an unknown id and does not add one to the hash.
    return QString::fromStdString(m_devices.value(deviceId).info.name);
}

int SampleSite::GetDeviceType(__int64 deviceId)
{
    const auto it = m_devices.constFind(deviceId);
    return it == m_devices.constEnd() ? 0 : it->info.deviceType;
}

bool SampleSite::IsDeviceSelectable(__int64 deviceId)
{
    const auto it = m_devices.constFind(deviceId);
    return it != m_devices.constEnd() && it->bSelectable;
}

bool SampleSite::HasUserControl(__int64 deviceId)
{
    const auto it = m_devices.constFind(deviceId);
    return it != m_devices.constEnd() && it->bUserControl;
}

// Channel numbers count from 1 and match the position in the channels list, because Seed appends
// them in order. An unknown device or a number out of range gives 0, which differs from the seeded
// statuses 1 and 2.
int SampleSite::GetChannelStatus(__int64 deviceId, int channelNo)
{
    const auto it = m_devices.constFind(deviceId);
    if (it == m_devices.constEnd() || channelNo < 1 || channelNo > it->channels.size())
        return 0;
    return m_channels.value(it->channels.at(channelNo - 1)).iStatus;
}

// Returns the ids of all groups, the root included, whatever parent is passed. They are appended,
// so ids already in the vector stay.
int SampleSite::GetGroupIdList(__int64, std::vector<__int64>& ids)
{
    for (const Group& group : m_groups)
        ids.push_back(group.id);
    return 0;
}

int SampleSite::GetRegionIdList(__int64, std::vector<__int64>& ids)
{
    for (const Group& region : m_regions)
        ids.push_back(region.id);
    return 0;
}

// Appends regular devices first and intercom devices after them. The groupId of the second kind
// refers to an intercom floor, so callers cannot treat the two alike.
int SampleSite::GetAllDeviceInfo(std::vector<OrvexLogic::DeviceInfo>& infos)
{
    for (__int64 id : m_deviceOrder)
        infos.push_back(m_devices[id].info);
    for (__int64 id : m_intercomOrder)
        infos.push_back(m_devices[id].info);
    return 0;
}

// Copies only the ChannelInfo part; status and play state are kept beside it in the Channel
// record.
int SampleSite::GetChannelInfo(__int64 channelId, OrvexLogic::ChannelInfo& info)
{
    const auto it = m_channels.constFind(channelId);
    if (it == m_channels.constEnd())
        return -1;
    info = it->info;
    return 0;
}

int SampleSite::GetEmapInfo(__int64 emapId, OrvexLogic::EmapInfo& info)
{
    const auto it = m_emaps.constFind(emapId);
    if (it == m_emaps.constEnd())
        return -1;
    info = *it;
    return 0;
}

} // namespace Gallery
