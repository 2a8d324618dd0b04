/*
 * Gives group tree hosts one interface and passes nearly each call to the object that does the
 * work. Filters go to the group proxy, check states, drops and lookups to the core, and the V/I
 * button to the delegate. Three setters only store a value in the shared settings, which the
 * policy and the check rules read later. Sort changes run through the core's WithSorting instead
 * of reaching the proxy directly.
 */
#include "GroupTreeCtrlBase.h"

#include "TreeProxyModels.h"
#include "common/QtCompat.h"
#include "trees/CheckRules.h"
#include "trees/TreeCtrlBasePrivate.h"
#include "trees/TreeItemDelegate.h"

namespace OrvexComponent {

namespace {
// The group proxy of either group tree (the golf group proxy is one).
OrvexModel::GroupTreeProxyModel& GroupProxy(TreeCtrlBasePrivate& d) { return static_cast<OrvexModel::GroupTreeProxyModel&>(*d.pProxy); }
} // namespace

// The private object must hold a proxy that is a GroupTreeProxyModel or derives from it, because
// GroupProxy casts without a check. A derived control creates it and hands it over by reference.
GroupTreeCtrlBase::GroupTreeCtrlBase(TreeCtrlBasePrivate& dd, QWidget* parent)
    : TreeCtrlBase(dd, parent)
{
    WireGroupTree();
}

GroupTreeCtrlBase::~GroupTreeCtrlBase() = default;

void GroupTreeCtrlBase::WireGroupTree()
{
    TreeCtrlBasePrivate& d = Private();
    d.core->RelayDrops();
    // Connects signal to signal, so a click in the delegate reaches the host as this control's own
    // signal with no slot in between.
    connect(d.pDelegate, &TreeItemDelegate::SignalVIButtonClicked, this, &GroupTreeCtrlBase::SignalVIButtonClicked);
}

void GroupTreeCtrlBase::HideNodeChannel(bool bHide) { GroupProxy(Private()).HideNodeChannel(bHide); }
void GroupTreeCtrlBase::HideNodeEmap(bool bHide) { GroupProxy(Private()).HideNodeEmap(bHide); }
void GroupTreeCtrlBase::HideNodeDevice(const std::set<__int64>& ids) { GroupProxy(Private()).HideNodeDevice(ids); }
void GroupTreeCtrlBase::HideNodeChannel(const std::set<__int64>& ids) { GroupProxy(Private()).HideNodeChannel(ids); }
void GroupTreeCtrlBase::HideNodeEmap(const std::set<__int64>& ids) { GroupProxy(Private()).HideNodeEmap(ids); }
void GroupTreeCtrlBase::SetFilerAlarmHostAlarmInAndVideoInChannel(bool b) { GroupProxy(Private()).SetFilerAlarmHostAlarmInAndVideoInChannel(b); }
void GroupTreeCtrlBase::SetDeviceFilterFaceRegionChn(bool b) { GroupProxy(Private()).SetDeviceFilterFaceRegionChn(b); }
void GroupTreeCtrlBase::SetAcceptKelmWithSIPVI(bool b) { GroupProxy(Private()).SetAcceptKelmWithSIPVI(b); }
void GroupTreeCtrlBase::SetFilterUnknownDevice(bool b) { GroupProxy(Private()).SetFilterUnknownDevice(b); }
void GroupTreeCtrlBase::SetFilterOfflineDevice(bool b) { GroupProxy(Private()).SetFilterOfflineDevice(b); }
void GroupTreeCtrlBase::SetFilterUnknownChannel(bool b) { GroupProxy(Private()).SetFilterUnknownChannel(b); }
void GroupTreeCtrlBase::SetFilterOfflineChannel(bool b) { GroupProxy(Private()).SetFilterOfflineChannel(b); }
// Goes through Compat rather than straight to the proxy, so callers can pass a QRegularExpression
// under either Qt version.
void GroupTreeCtrlBase::SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegularExpression& rx) { Compat::SetTypeNameFilter(GroupProxy(Private()), bEnable, iDeviceType, rx); }
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// Qt 6 moved QRegExp out of Qt Core, so this overload exists for Qt 5 builds only.
void GroupTreeCtrlBase::SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegExp& rx) { GroupProxy(Private()).SetAcceptDevieTypeNameFilter(bEnable, iDeviceType, rx); }
#endif
void GroupTreeCtrlBase::SetFilterOneDevChannelButSomeTypes(bool bEnable, int iDeviceType, const std::set<int>& types) { GroupProxy(Private()).SetFilterOneDevChannelButSomeTypes(bEnable, iDeviceType, types); }
void GroupTreeCtrlBase::AddChannelBlackList(int iType) { GroupProxy(Private()).AddChannelBlackList(iType); }
void GroupTreeCtrlBase::DelChannelBlackList(int iType) { GroupProxy(Private()).DelChannelBlackList(iType); }
void GroupTreeCtrlBase::AddChannelWhiteList(int iType) { GroupProxy(Private()).AddChannelWhiteList(iType); }
void GroupTreeCtrlBase::DelChannelWhiteList(int iType) { GroupProxy(Private()).DelChannelWhiteList(iType); }
void GroupTreeCtrlBase::ClearChannel() { GroupProxy(Private()).ClearChannel(); }

void GroupTreeCtrlBase::SetSortType(int iSortType)
{
    // Only 1 and 2 pass through; any other value falls back to 0, so 3 and -1 both give 0.
    const int type = (iSortType == 1 || iSortType == 2) ? iSortType : 0;
    // The lambda captures the local type by reference, so it has to run before this function
    // returns.
    Private().core->WithSorting([&] { GroupProxy(Private()).SetSortType(type); });
}

// Unlike SetSortType, the value reaches the proxy as given, with no fallback for unexpected
// numbers.
void GroupTreeCtrlBase::SetTopDevice(int iTopDevice) { Private().core->WithSorting([&] { GroupProxy(Private()).SetTopDevice(iTopDevice); }); }

// Replaces the whole list. GroupTreePolicy::Drop reads it at each drop, so a change applies from
// the next drop on.
void GroupTreeCtrlBase::SetDragDropItemType(const std::vector<int>& types) { Private().settings.vecDragDropItemTypes = types; }
void GroupTreeCtrlBase::EnableVIButton(bool bEnable) { Private().pDelegate->EnableVIButton(bEnable); }
// Stores the flag and leaves existing check marks as they are. The policy builds its propagation
// afresh for each check change and reads the flag then; IsStroageChannelAllowCheck reads it too.
void GroupTreeCtrlBase::SetOfflineChannelCheck(bool bCheck) { Private().settings.bOfflineChannelCheck = bCheck; }
// Works like the offline flag above: later propagation and IsPembNoUserOprationAllowCheck see the
// new value, while nodes already checked are not revisited here.
void GroupTreeCtrlBase::SetNoUserControlCheck(bool bCheck) { Private().settings.bNoUserControlCheck = bCheck; }
bool GroupTreeCtrlBase::IsVIButtonEnabled() const { return Private().pDelegate->IsVIButtonEnabled(); }
void GroupTreeCtrlBase::setViButtonEnabled(bool bEnable) { EnableVIButton(bEnable); }
void GroupTreeCtrlBase::ClearTextContent() { Private().pSearch->ClearTextContent(); }

bool GroupTreeCtrlBase::hasChildren(const QStandardItem* pItem) { return Private().core->HasShownChildren(pItem); }

// The node type matters here: the group policy hands it on to its propagation, whereas the region
// tree's policy ignores it.
void GroupTreeCtrlBase::SetParentCheckState(int iNodeType, QStandardItem* pItem) { Private().core->SetParentCheckState(iNodeType, pItem); }
void GroupTreeCtrlBase::SetCheckState(QStandardItem* pItem) { Private().core->SetCheckState(pItem); }

bool GroupTreeCtrlBase::IsUniqueDeviceName(const std::string& name) { return Private().core->IsUniqueDeviceName(name); }

// Under the group policy, a group that cannot move brings up a message, and a node the tree does
// not handle itself is passed to the host through SignalOtherNodeDragDropItem.
void GroupTreeCtrlBase::OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex) { Private().core->DragDropItem(iSrcIndex, iDstIndex); }

bool GroupTreeCtrlBase::CheckChannelStatus(__int64 channelId, bool bCheck) { return Private().core->CheckChannelStatus(channelId, bCheck); }
// Asks the rule directly with the flag's current value, so the answer for the same device can
// change after SetOfflineChannelCheck.
bool GroupTreeCtrlBase::IsStroageChannelAllowCheck(__int64 deviceId) { return CheckRules::IsStorageChannelAllowCheck(Private().pDeviceManager, deviceId, Private().settings.bOfflineChannelCheck); }
bool GroupTreeCtrlBase::IsPembNoUserOprationAllowCheck(__int64 deviceId) { return CheckRules::IsNoUserOperationAllowCheck(Private().pDeviceManager, deviceId, Private().settings.bNoUserControlCheck); }

} // namespace OrvexComponent
