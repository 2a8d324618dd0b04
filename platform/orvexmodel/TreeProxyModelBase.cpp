#include "TreeProxyModelBase.h"

namespace OrvexModel {
namespace {

// Tells whether the value really changed, so that a setter called again with the same value costs
// no refilter.
template <class T>
bool assign(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

// Hash sets keep the lookup that runs for each filtered row at constant time.
QSet<qint64> toSet(const std::set<__int64>& ids)
{
    QSet<qint64> result;
    result.reserve(int(ids.size()));
    for (__int64 id : ids)
        result.insert(qint64(id));
    return result;
}

// A node whose online state was never set counts as online, so the offline filters hide a node
// only once it is known to be offline.
bool isOnline(const QModelIndex& index)
{
    const QVariant online = index.data(OnlineRole);
    return !online.isValid() || online.toBool();
}

} // namespace

TreeProxyModelBase::TreeProxyModelBase(QObject* parent, NodeTypes types)
    : KivGUI::KivSortFilterProxyModel(parent)
    , m_types(types)
{
    setRecursiveFilteringEnabled(true);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The filter reads roles the base class does not watch: run it again when they change.
    // During a search a node's name decides its descendants too, which the base class would not
    // look at again when the name changes.
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] {
        if (QAbstractItemModel* source = sourceModel()) {
            connect(source, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                        if (!m_strSearch.isEmpty() && roles.contains(Qt::DisplayRole)) {
                            invalidateFilter();
                            return;
                        }
                        // A node's online state matters to the offline filters alone: a status
                        // change refilters nothing while neither is on.
                        const bool bReadsOnline = m_bFilterOfflineDevice || m_bFilterOfflineChannel;
                        for (int role : {int(OnlineRole), int(DeviceTypeRole), int(ChannelTypeRole), int(NodeTypeRole), int(NodeIdRole)}) {
                            if (roles.contains(role) && (role != OnlineRole || bReadsOnline)) {
                                invalidateFilter();
                                return;
                            }
                        }
                    });
        }
    });
}

TreeProxyModelBase::~TreeProxyModelBase() = default;

void TreeProxyModelBase::SetModel(QAbstractItemModel* pModel)
{
    // The same model again changes nothing. Going on would cut every connection to it, Qt's own
    // included, and setSourceModel with the same model makes none anew: the proxy would go blind.
    if (pModel == sourceModel())
        return;
    // Also removes the dataChanged handler that the constructor's lambda attached. Otherwise
    // switching from model A to B and back to A would leave two handlers on A, and one change
    // would refilter twice.
    if (QAbstractItemModel* old = sourceModel())
        disconnect(old, nullptr, this, nullptr);
    setSourceModel(pModel);
    ApplySort();
}

// The proxy keeps the plain pointer and does not delete it, so the manager must outlive its use
// through GetDeviceManager.
void TreeProxyModelBase::SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager)
{
    m_pDeviceManager = pDeviceManager;
}

template <class Run>
void TreeProxyModelBase::Cached(Run run)
{
    // The model does not change while Qt refilters for us, so what is known of a node's
    // ancestors holds until the refilter ends.
    m_ancestry.clear();
    m_bCaching = true;
    run();
    m_bCaching = false;
    m_ancestry.clear();
}

void TreeProxyModelBase::Search(const QString& strText)
{
    // The filter's pattern keeps the last text as given, unescaped; matching itself is Matches().
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    if (strText == m_strSearch && filterRegularExpression().pattern() == strText)
        return; // the same search again changes nothing
    // Must be stored before the pattern is set: setting the pattern refilters at once, and
    // filterAcceptsRow reads this text, not the pattern.
    m_strSearch = strText;
    Cached([&] { setFilterRegularExpression(QRegularExpression(strText, QRegularExpression::CaseInsensitiveOption)); });
#else
    if (strText == m_strSearch && filterRegExp().pattern() == strText)
        return;
    m_strSearch = strText;
    Cached([&] { setFilterRegExp(QRegExp(strText, Qt::CaseInsensitive, QRegExp::FixedString)); });
#endif
}

// A plain substring test, so pattern characters stand for themselves: "cam.1" finds "Cam.12" but
// not "cam11".
bool TreeProxyModelBase::Matches(const QModelIndex& source) const
{
    return source.data(Qt::DisplayRole).toString().contains(m_strSearch, Qt::CaseInsensitive);
}

// Collects the ancestors of each match, not the match itself unless another match lies below it.
// The result holds plain source indexes, so it should be used before the source model changes.
std::set<QModelIndex> TreeProxyModelBase::GetExpandAcceptsRow() const
{
    std::set<QModelIndex> expand;
    if (!sourceModel() || m_strSearch.isEmpty())
        return expand;
    // Every match passes the rules and so is shown: walking what the proxy shows finds them all.
    QVector<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeLast();
        const int rows = rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex shown = index(row, 0, parent);
            const QModelIndex node = mapToSource(shown);
            if (Matches(node)) {
                for (QModelIndex up = node.parent(); up.isValid(); up = up.parent()) {
                    // An ancestor already in the set was inserted together with all those above
                    // it. With two matching channels under one device, the first adds the device
                    // and its groups and the second stops at the device.
                    if (!expand.insert(up).second)
                        break;
                }
            }
            if (hasChildren(shown))
                pending.append(shown);
        }
    }
    return expand;
}

// Answers for the row alone; showing the ancestors of an accepted row is left to recursive
// filtering. Example: the device "Lobby" is offline and hidden by the offline filter. Its channel
// passes its own rules but is rejected through AncestryOf, since accepting it would bring the
// device back.
bool TreeProxyModelBase::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    const QModelIndex node = source->index(sourceRow, 0, sourceParent);
    if (!node.isValid() || !Passes(node))
        return false;
    // Recursive filtering shows the ancestors of an accepted row, so a row below a hidden node
    // must not be accepted itself.
    if (!sourceParent.isValid())
        return m_strSearch.isEmpty() || Matches(node);
    const Ancestry above = AncestryOf(sourceParent);
    if (!above.passes)
        return false;
    // A matching ancestor is enough, so a search for "lobby" keeps the channel "Cam 1" under the
    // device "Lobby".
    return m_strSearch.isEmpty() || above.matches || Matches(node);
}

// Climbs to the top level by recursion and combines the answers on the way back. While Cached
// runs, each ancestor is worked out once and then looked up; outside it, each call climbs again,
// because rows may have moved and the keys would no longer fit.
TreeProxyModelBase::Ancestry TreeProxyModelBase::AncestryOf(const QModelIndex& node) const
{
    const QPair<const void*, int> slot(node.internalPointer(), node.row());
    if (m_bCaching) {
        const auto it = m_ancestry.constFind(slot);
        if (it != m_ancestry.constEnd())
            return it.value();
    }
    Ancestry result{Passes(node), !m_strSearch.isEmpty() && Matches(node)};
    // Once a node fails its rules the climb stops. The matches value is then incomplete, which
    // does no harm because filterAcceptsRow rejects the row before reading it.
    if (result.passes && node.parent().isValid()) {
        const Ancestry up = AncestryOf(node.parent());
        result.passes = up.passes;
        result.matches = result.matches || up.matches;
    }
    if (m_bCaching)
        m_ancestry.insert(slot, result);
    return result;
}

// Node types other than the three named ones pass, so a rule for another kind of node needs its
// own branch here.
bool TreeProxyModelBase::Passes(const QModelIndex& node) const
{
    const int type = node.data(NodeTypeRole).toInt();
    if (type == m_types.device)
        return DevicePasses(node);
    if (type == m_types.channel)
        return ChannelPasses(node);
    if (type == m_types.emap)
        return EmapPasses(node);
    return true;
}

// Each rule can only hide, so the black list wins over the white list: with white {1, 2} and black
// {2}, type 1 shows while 2 and 3 are hidden. A type on the white list also stays hidden while one
// of the flags above excludes it.
bool TreeProxyModelBase::DeviceTypePasses(int iDeviceType) const
{
    if (m_bHideP2P && iDeviceType == DeviceTypeP2P)
        return false;
    if (m_bFilterUnknownDevice && iDeviceType == DeviceTypeUnknown)
        return false;
    if (!m_bAcceptSipIntercom && iDeviceType == DeviceTypeSipIntercom)
        return false;
    if (m_setDeviceBlack.contains(iDeviceType))
        return false;
    return m_setDeviceWhite.isEmpty() || m_setDeviceWhite.contains(iDeviceType);
}

bool TreeProxyModelBase::DevicePasses(const QModelIndex& device) const
{
    if (m_bHideDevices)
        return false;
    if (m_setHiddenDevices.contains(device.data(NodeIdRole).toLongLong()))
        return false;
    const int deviceType = device.data(DeviceTypeRole).toInt();
    if (!DeviceTypePasses(deviceType))
        return false;
    if (m_bFilterOfflineDevice && !isOnline(device))
        return false;
    // The flag starts false, and the setters that turn it on fill m_typeNameMatches before
    // refiltering, so the function is not empty when it is called here. Devices of other types
    // skip the name test.
    if (m_bTypeNameFilter && deviceType == m_iTypeNameDeviceType
        && !m_typeNameMatches(device.data(Qt::DisplayRole).toString()))
        return false;
    return true;
}

bool TreeProxyModelBase::ChannelPasses(const QModelIndex& channel) const
{
    if (m_bHideChannels)
        return false;
    if (m_setHiddenChannels.contains(channel.data(NodeIdRole).toLongLong()))
        return false;
    const int channelType = channel.data(ChannelTypeRole).toInt();
    const QVariant own = channel.data(DeviceTypeRole);
    // The channel's own value wins even when it is 0; the parent is asked only when the role is
    // not set at all.
    const int deviceType = own.isValid() ? own.toInt() : channel.parent().data(DeviceTypeRole).toInt();
    // A tree without device nodes applies the device rules to each channel's device.
    if (m_types.device < 0 && !DeviceTypePasses(deviceType))
        return false;
    if (m_setChannelBlack.contains(channelType))
        return false;
    if (!m_setChannelWhite.isEmpty() && !m_setChannelWhite.contains(channelType))
        return false;
    if (m_bFilterUnknownChannel && channelType == ChannelTypeUnknown)
        return false;
    if (m_bFilterOfflineChannel && !isOnline(channel))
        return false;
    if (m_bFilterFaceRegion && channelType == ChannelTypeFaceRegion)
        return false;
    if (m_bFilterAlarmHostInputs && deviceType == DeviceTypeAlarmHost
        && (channelType == ChannelTypeAlarmIn || channelType == ChannelTypeVideo))
        return false;
    // With an empty list this hides all channels of that device type.
    if (m_bOneDevChannelTypes && deviceType == m_iOneDevDeviceType && !m_setOneDevChannelTypes.contains(channelType))
        return false;
    if (m_bFilterDoorStationButVideo && deviceType == DeviceTypeDoorStation && channelType != ChannelTypeVideo)
        return false;
    return true;
}

bool TreeProxyModelBase::EmapPasses(const QModelIndex& emap) const
{
    // AcceptsEmaps is asked at filter time, so a subclass whose answer changes has to cause a
    // refilter itself.
    if (m_bHideEmaps || !AcceptsEmaps())
        return false;
    return !m_setHiddenEmaps.contains(emap.data(NodeIdRole).toLongLong());
}

// Qt compares siblings only, which is what makes the final comparison of source rows meaningful.
// The top device comes first in both name orders, and equal names keep their source order. Names
// compare character by character, so A to Z puts "Cam 10" before "Cam 2".
bool TreeProxyModelBase::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (m_iTopDevice >= 0) {
        auto isTop = [this](const QModelIndex& index) {
            return index.data(NodeTypeRole).toInt() == m_types.device && index.data(DeviceTypeRole).toInt() == m_iTopDevice;
        };
        const bool leftTop = isTop(left);
        const bool rightTop = isTop(right);
        if (leftTop != rightTop)
            return leftTop;
    }
    if (m_iSortType == 1 || m_iSortType == 2) {
        const int order = QString::compare(left.data(Qt::DisplayRole).toString(),
                                           right.data(Qt::DisplayRole).toString(), Qt::CaseInsensitive);
        if (order != 0)
            return m_iSortType == 1 ? order < 0 : order > 0;
    }
    return left.row() < right.row();
}

void TreeProxyModelBase::SetSortType(int iSortType)
{
    // Values other than 1 and 2 fall back to the source order.
    m_iSortType = (iSortType == 1 || iSortType == 2) ? iSortType : 0;
    ApplySort();
}

void TreeProxyModelBase::SetTopDevice(int iDeviceType)
{
    m_iTopDevice = iDeviceType < 0 ? -1 : iDeviceType;
    ApplySort();
}

void TreeProxyModelBase::sort(int, Qt::SortOrder)
{
    // lessThan holds the whole order, so the proxy always sorts ascending on column 0;
    // with nothing to order by, the source order comes back.
    if (m_iSortType == 0 && m_iTopDevice < 0)
        KivGUI::KivSortFilterProxyModel::sort(-1);
    else
        KivGUI::KivSortFilterProxyModel::sort(0, Qt::AscendingOrder);
}

// sort() alone is not enough: going from A to Z to Z to A leaves column and direction unchanged,
// and Qt skips a repeated sort with the same values. invalidate() makes it order and filter the
// rows anew.
void TreeProxyModelBase::ApplySort()
{
    sort(0);
    Cached([this] { invalidate(); });
}

void TreeProxyModelBase::Refilter()
{
    Cached([this] { invalidateFilter(); });
}

// Defines one bool setter that refilters only when its flag changes.
#define ORVEX_SET_FLAG(Name, member)                  \
    void TreeProxyModelBase::Name(bool bValue)        \
    {                                                 \
        if (assign(member, bValue))                   \
            Refilter();                               \
    }

ORVEX_SET_FLAG(HideNodeDevice, m_bHideDevices)
ORVEX_SET_FLAG(HideNodeP2PDevice, m_bHideP2P)
ORVEX_SET_FLAG(SetFilterUnknownDevice, m_bFilterUnknownDevice)
ORVEX_SET_FLAG(SetFilterOfflineDevice, m_bFilterOfflineDevice)
ORVEX_SET_FLAG(SetAcceptKelmWithSIPVI, m_bAcceptSipIntercom)
ORVEX_SET_FLAG(HideNodeChannel, m_bHideChannels)
ORVEX_SET_FLAG(SetFilterUnknownChannel, m_bFilterUnknownChannel)
ORVEX_SET_FLAG(SetFilterOfflineChannel, m_bFilterOfflineChannel)
ORVEX_SET_FLAG(SetDeviceFilterFaceRegionChn, m_bFilterFaceRegion)
ORVEX_SET_FLAG(SetFilerAlarmHostAlarmInAndVideoInChannel, m_bFilterAlarmHostInputs)
ORVEX_SET_FLAG(FilterQuorChannelButVideoIn, m_bFilterDoorStationButVideo)
ORVEX_SET_FLAG(HideNodeEmap, m_bHideEmaps)
#undef ORVEX_SET_FLAG

void TreeProxyModelBase::HideNodeDevice(const std::set<__int64>& ids)
{
    // The new set replaces the previous one, so an empty set lifts this rule. The flag of the bool
    // overload is separate and stays as it is.
    if (assign(m_setHiddenDevices, toSet(ids)))
        Refilter();
}

void TreeProxyModelBase::HideNodeChannel(const std::set<__int64>& ids)
{
    if (assign(m_setHiddenChannels, toSet(ids)))
        Refilter();
}

void TreeProxyModelBase::HideNodeEmap(const std::set<__int64>& ids)
{
    if (assign(m_setHiddenEmaps, toSet(ids)))
        Refilter();
}

// The size shows whether the set changed: adding a listed type or removing an unlisted one leaves
// it equal and skips the refilter. The first type on a white list hides all others, and removing
// the last one lifts the restriction.
#define ORVEX_LIST_OP(Name, set, op)                  \
    void TreeProxyModelBase::Name(int iType)          \
    {                                                 \
        const int before = set.size();                \
        set.op(iType);                                \
        if (set.size() != before)                     \
            Refilter();                               \
    }

ORVEX_LIST_OP(AddDeviceBlackList, m_setDeviceBlack, insert)
ORVEX_LIST_OP(DelDeviceBlackList, m_setDeviceBlack, remove)
ORVEX_LIST_OP(AddDeviceWhiteList, m_setDeviceWhite, insert)
ORVEX_LIST_OP(DelDeviceWhiteList, m_setDeviceWhite, remove)
ORVEX_LIST_OP(AddChannelBlackList, m_setChannelBlack, insert)
ORVEX_LIST_OP(DelChannelBlackList, m_setChannelBlack, remove)
ORVEX_LIST_OP(AddChannelWhiteList, m_setChannelWhite, insert)
ORVEX_LIST_OP(DelChannelWhiteList, m_setChannelWhite, remove)
#undef ORVEX_LIST_OP

void TreeProxyModelBase::ClearChannel()
{
    // Both lists are emptied before a single refilter, and nothing runs when there was nothing to
    // clear.
    if (m_setChannelWhite.isEmpty() && m_setChannelBlack.isEmpty())
        return;
    m_setChannelWhite.clear();
    m_setChannelBlack.clear();
    Refilter();
}

void TreeProxyModelBase::ClearChannelWhiteList()
{
    if (m_setChannelWhite.isEmpty())
        return;
    m_setChannelWhite.clear();
    Refilter();
}

void TreeProxyModelBase::SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegularExpression& rx)
{
    m_bTypeNameFilter = bEnable;
    m_iTypeNameDeviceType = iDeviceType;
    // The expression is captured by value, so the caller's object may go away. An invalid
    // expression matches no name, which hides all devices of that type while the filter is on. The
    // stored function cannot be compared with a new one, so each call refilters.
    m_typeNameMatches = [rx](const QString& name) { return rx.isValid() && rx.match(name).hasMatch(); };
    Refilter();
}

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
void TreeProxyModelBase::SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegExp& rx)
{
    m_bTypeNameFilter = bEnable;
    m_iTypeNameDeviceType = iDeviceType;
    // A match anywhere in the name is enough, as in the overload above.
    m_typeNameMatches = [rx](const QString& name) { return rx.indexIn(name) >= 0; };
    Refilter();
}
#endif

// Holds one device type at a time: a second call replaces both the type and the list of the first.
void TreeProxyModelBase::SetFilterOneDevChannelButSomeTypes(bool bEnable, int iDeviceType, const std::set<int>& channelTypes)
{
    m_bOneDevChannelTypes = bEnable;
    m_iOneDevDeviceType = iDeviceType;
    m_setOneDevChannelTypes.clear();
    for (int type : channelTypes)
        m_setOneDevChannelTypes.insert(type);
    Refilter();
}

} // namespace OrvexModel
