#pragma once
// Common ground of the four tree proxies: structural filters, search, sort. Each proxy publishes
// the operations that its control forwards; the rules live here once, one line each:
//
//  Devices
//   HideNodeDevice(bool)            hides every device
//   HideNodeDevice(ids)             hides the devices with these identifiers
//   HideNodeP2PDevice(bool)         hides devices of type DeviceTypeP2P (in the region tree: their channels)
//   SetFilterUnknownDevice(bool)    hides devices of type DeviceTypeUnknown
//   SetFilterOfflineDevice(bool)    hides devices whose OnlineRole is false
//   Add/DelDeviceBlackList(type)    devices of a listed type are hidden
//   Add/DelDeviceWhiteList(type)    when the list is not empty, only devices of a listed type show
//   SetAcceptKelmWithSIPVI(bool)    false hides devices of type DeviceTypeSipIntercom (shown by default)
//   SetAcceptDevieTypeNameFilter(on, type, rx)  when on, devices of `type` show only if rx matches in their name
//  Channels (a channel's device type is its own DeviceTypeRole, else its parent's)
//   HideNodeChannel(bool)           hides every channel
//   HideNodeChannel(ids)            hides the channels with these identifiers
//   Add/DelChannelBlackList(type)   channels of a listed type are hidden
//   Add/DelChannelWhiteList(type)   when the list is not empty, only channels of a listed type show
//   ClearChannel()                  empties the channel white and black lists
//   ClearChannelWhiteList()         empties the channel white list
//   SetFilterUnknownChannel(bool)   hides channels of type ChannelTypeUnknown
//   SetFilterOfflineChannel(bool)   hides channels whose OnlineRole is false
//   SetDeviceFilterFaceRegionChn(bool)  hides channels of type ChannelTypeFaceRegion
//   SetFilerAlarmHostAlarmInAndVideoInChannel(bool)  hides alarm-input and video channels of alarm hosts
//   SetFilterOneDevChannelButSomeTypes(on, type, types)  when on, channels of devices of `type` show only if their type is listed
//   FilterQuorChannelButVideoIn(bool)   hides the channels of door stations except their video channels
//  E-maps
//   HideNodeEmap(bool)              hides every e-map
//   HideNodeEmap(ids)               hides the e-maps with these identifiers
//  Everywhere
//   a node below a hidden node is hidden; groups, regions and grouping nodes are never hidden by a rule
//   Search(text)                    keeps rows whose name contains `text` in any letter case, their ancestors
//                                   and their descendants; "" shows every row again
//   SetSortType(t)                  siblings in the source order (0), by name A to Z (1) or Z to A (2), letter case ignored
//   SetTopDevice(type)              devices of that type come first among their siblings; negative: none
#include "IDeviceManager.h"
#include "KivSortFilterProxyModel.h"
#include "TreeRoles.h"
#include "orvexmodel_export.h"

#include <QHash>
#include <QRegularExpression>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QRegExp>
#endif
#include <QSet>
#include <functional>
#include <set>

namespace OrvexModel {

class ORVEXMODEL_EXPORT TreeProxyModelBase : public KivGUI::KivSortFilterProxyModel
{
    Q_OBJECT
public:
    ~TreeProxyModelBase() override;

    void SetModel(QAbstractItemModel* pModel);
    void SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager);
    OrvexLogic::IDeviceManager* GetDeviceManager() const { return m_pDeviceManager; }

    void Search(const QString& strText);
    // The source indexes to expand so that every match of the current search shows.
    std::set<QModelIndex> GetExpandAcceptsRow() const;

    // The proxy holds the whole order: whatever column and order a view asks for, it sorts by
    // its own sort type and top device.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void SetSortType(int iSortType);
    int GetSortType() const { return m_iSortType; }
    void SetTopDevice(int iDeviceType);
    int GetTopDevice() const { return m_iTopDevice; }

protected:
    // The node types of one tree model; -1 where the model has no such node.
    struct NodeTypes
    {
        int device;
        int channel;
        int emap;
    };
    TreeProxyModelBase(QObject* parent, NodeTypes types);

    void HideNodeDevice(bool bHide);
    void HideNodeDevice(const std::set<__int64>& ids);
    void HideNodeP2PDevice(bool bHide);
    void SetFilterUnknownDevice(bool bFilter);
    void SetFilterOfflineDevice(bool bFilter);
    void AddDeviceBlackList(int iType);
    void DelDeviceBlackList(int iType);
    void AddDeviceWhiteList(int iType);
    void DelDeviceWhiteList(int iType);
    void SetAcceptKelmWithSIPVI(bool bAccept);
    void SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegularExpression& rx);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    void SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegExp& rx);
#endif

    void HideNodeChannel(bool bHide);
    void HideNodeChannel(const std::set<__int64>& ids);
    void AddChannelBlackList(int iType);
    void DelChannelBlackList(int iType);
    void AddChannelWhiteList(int iType);
    void DelChannelWhiteList(int iType);
    void ClearChannel();
    void ClearChannelWhiteList();
    void SetFilterUnknownChannel(bool bFilter);
    void SetFilterOfflineChannel(bool bFilter);
    void SetDeviceFilterFaceRegionChn(bool bFilter);
    void SetFilerAlarmHostAlarmInAndVideoInChannel(bool bFilter);
    void SetFilterOneDevChannelButSomeTypes(bool bEnable, int iDeviceType, const std::set<int>& channelTypes);
    void FilterQuorChannelButVideoIn(bool bFilter);

    void HideNodeEmap(bool bHide);
    void HideNodeEmap(const std::set<__int64>& ids);

    // Whether e-maps may show at all; the golf proxy hides them in its picture mode.
    virtual bool AcceptsEmaps() const { return true; }

    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool Passes(const QModelIndex& source) const;
    bool DevicePasses(const QModelIndex& device) const;
    bool DeviceTypePasses(int iDeviceType) const;
    bool ChannelPasses(const QModelIndex& channel) const;
    bool EmapPasses(const QModelIndex& emap) const;
    bool Matches(const QModelIndex& source) const;
    void Refilter();
    void ApplySort();
    // Runs a whole refilter of ours with the ancestors' answers remembered for its length.
    template <class Run>
    void Cached(Run run);
    struct Ancestry
    {
        bool passes;  // this node and all above it pass the rules
        bool matches; // this node or one above it matches the search
    };
    Ancestry AncestryOf(const QModelIndex& node) const;

    NodeTypes m_types;
    bool m_bCaching = false;
    // By a node's place: its parent's pointer and its row.
    mutable QHash<QPair<const void*, int>, Ancestry> m_ancestry;
    OrvexLogic::IDeviceManager* m_pDeviceManager = nullptr;
    QString m_strSearch;
    int m_iSortType = 0;
    int m_iTopDevice = -1;

    bool m_bHideDevices = false;
    bool m_bHideP2P = false;
    bool m_bFilterUnknownDevice = false;
    bool m_bFilterOfflineDevice = false;
    bool m_bAcceptSipIntercom = true;
    bool m_bTypeNameFilter = false;
    int m_iTypeNameDeviceType = 0;
    // Whether a device of that type keeps its place, by its name.
    std::function<bool(const QString&)> m_typeNameMatches;
    QSet<qint64> m_setHiddenDevices;
    QSet<int> m_setDeviceBlack;
    QSet<int> m_setDeviceWhite;

    bool m_bHideChannels = false;
    bool m_bFilterUnknownChannel = false;
    bool m_bFilterOfflineChannel = false;
    bool m_bFilterFaceRegion = false;
    bool m_bFilterAlarmHostInputs = false;
    bool m_bFilterDoorStationButVideo = false;
    bool m_bOneDevChannelTypes = false;
    int m_iOneDevDeviceType = 0;
    QSet<int> m_setOneDevChannelTypes;
    QSet<qint64> m_setHiddenChannels;
    QSet<int> m_setChannelBlack;
    QSet<int> m_setChannelWhite;

    bool m_bHideEmaps = false;
    QSet<qint64> m_setHiddenEmaps;
};

} // namespace OrvexModel
