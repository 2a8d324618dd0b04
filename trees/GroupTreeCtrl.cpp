#include "GroupTreeCtrl.h"

#include "TreeModels.h"
#include "TreeProxyModels.h"
#include "common/QtCompat.h"
#include "skin/AccessibleText.h"
#include "trees/GroupTreePolicy.h"
#include "trees/TreeViewAccessible.h"
#include "ui_GroupTreeCtrl.h"

#include <QEvent>

namespace OrvexComponent {

namespace {
struct GroupTreeMessages
{
    static constexpr const char* kContext = "OrvexComponent::GroupTreeCtrl";
    static constexpr const char* kDuplicateName = QT_TRANSLATE_NOOP("OrvexComponent::GroupTreeCtrl", "Device Title [%1] has in list!");
    static constexpr const char* kNotMovable = QT_TRANSLATE_NOOP("OrvexComponent::GroupTreeCtrl", "Group node not support drag and drop!");
};

using GroupTreePrivate = TreeFormPrivate<Ui::GroupTreeCtrl, OrvexModel::GroupTreeProxyModel>;

// The group proxy of a group tree or of a control built on it (the golf group proxy is one).
OrvexModel::GroupTreeProxyModel& GroupProxy(TreeCtrlBasePrivate& d) { return static_cast<OrvexModel::GroupTreeProxyModel&>(*d.pProxy); }
} // namespace

GroupTreeCtrl::GroupTreeCtrl(QWidget* parent)
    : GroupTreeCtrl(*new GroupTreePrivate(std::make_unique<GroupTreePolicy<GroupTreeMessages>>()), parent)
{
    Private().pDelegate->SetTreeMode(ToInt(TreeMode::List));
    UpdateAccessibleTexts();
}

GroupTreeCtrl::GroupTreeCtrl(TreeCtrlBasePrivate& dd, QWidget* parent)
    : TreeCtrlBase(dd, parent)
{
    WireGroupTree();
}

GroupTreeCtrl::~GroupTreeCtrl() = default;

void GroupTreeCtrl::WireGroupTree()
{
    TreeCtrlBasePrivate& d = Private();
    d.core->RelayDrops();
    connect(d.pDelegate, &TreeItemDelegate::SignalVIButtonClicked, this, &GroupTreeCtrl::SignalVIButtonClicked);
}

void GroupTreeCtrl::HideNodeChannel(bool bHide) { GroupProxy(Private()).HideNodeChannel(bHide); }
void GroupTreeCtrl::HideNodeEmap(bool bHide) { GroupProxy(Private()).HideNodeEmap(bHide); }
void GroupTreeCtrl::HideNodeDevice(const std::set<__int64>& ids) { GroupProxy(Private()).HideNodeDevice(ids); }
void GroupTreeCtrl::HideNodeChannel(const std::set<__int64>& ids) { GroupProxy(Private()).HideNodeChannel(ids); }
void GroupTreeCtrl::HideNodeEmap(const std::set<__int64>& ids) { GroupProxy(Private()).HideNodeEmap(ids); }
void GroupTreeCtrl::SetFilerAlarmHostAlarmInAndVideoInChannel(bool b) { GroupProxy(Private()).SetFilerAlarmHostAlarmInAndVideoInChannel(b); }
void GroupTreeCtrl::SetDeviceFilterFaceRegionChn(bool b) { GroupProxy(Private()).SetDeviceFilterFaceRegionChn(b); }
void GroupTreeCtrl::SetAcceptKelmWithSIPVI(bool b) { GroupProxy(Private()).SetAcceptKelmWithSIPVI(b); }
void GroupTreeCtrl::SetFilterUnknownDevice(bool b) { GroupProxy(Private()).SetFilterUnknownDevice(b); }
void GroupTreeCtrl::SetFilterOfflineDevice(bool b) { GroupProxy(Private()).SetFilterOfflineDevice(b); }
void GroupTreeCtrl::SetFilterUnknownChannel(bool b) { GroupProxy(Private()).SetFilterUnknownChannel(b); }
void GroupTreeCtrl::SetFilterOfflineChannel(bool b) { GroupProxy(Private()).SetFilterOfflineChannel(b); }
void GroupTreeCtrl::SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegularExpression& rx) { Compat::SetTypeNameFilter(GroupProxy(Private()), bEnable, iDeviceType, rx); }
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
void GroupTreeCtrl::SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegExp& rx) { GroupProxy(Private()).SetAcceptDevieTypeNameFilter(bEnable, iDeviceType, rx); }
#endif
void GroupTreeCtrl::SetFilterOneDevChannelButSomeTypes(bool bEnable, int iDeviceType, const std::set<int>& types) { GroupProxy(Private()).SetFilterOneDevChannelButSomeTypes(bEnable, iDeviceType, types); }
void GroupTreeCtrl::AddChannelBlackList(int iType) { GroupProxy(Private()).AddChannelBlackList(iType); }
void GroupTreeCtrl::DelChannelBlackList(int iType) { GroupProxy(Private()).DelChannelBlackList(iType); }
void GroupTreeCtrl::AddChannelWhiteList(int iType) { GroupProxy(Private()).AddChannelWhiteList(iType); }
void GroupTreeCtrl::DelChannelWhiteList(int iType) { GroupProxy(Private()).DelChannelWhiteList(iType); }
void GroupTreeCtrl::ClearChannel() { GroupProxy(Private()).ClearChannel(); }

void GroupTreeCtrl::SetSortType(int iSortType)
{
    const int type = (iSortType == 1 || iSortType == 2) ? iSortType : 0;
    Private().core->WithSorting([&] { GroupProxy(Private()).SetSortType(type); });
}

void GroupTreeCtrl::SetTopDevice(int iTopDevice) { Private().core->WithSorting([&] { GroupProxy(Private()).SetTopDevice(iTopDevice); }); }

void GroupTreeCtrl::SetDragDropItemType(const std::vector<int>& types) { Private().settings.vecDragDropItemTypes = types; }
void GroupTreeCtrl::EnableVIButton(bool bEnable) { Private().pDelegate->EnableVIButton(bEnable); }
void GroupTreeCtrl::SetOfflineChannelCheck(bool bCheck) { Private().settings.bOfflineChannelCheck = bCheck; }
void GroupTreeCtrl::SetNoUserControlCheck(bool bCheck) { Private().settings.bNoUserControlCheck = bCheck; }
bool GroupTreeCtrl::IsVIButtonEnabled() const { return Private().pDelegate->IsVIButtonEnabled(); }
void GroupTreeCtrl::setViButtonEnabled(bool bEnable) { EnableVIButton(bEnable); }
void GroupTreeCtrl::ClearTextContent() { Private().pSearch->ClearTextContent(); }

bool GroupTreeCtrl::hasChildren(const QStandardItem* pItem) { return Private().core->HasShownChildren(pItem); }

void GroupTreeCtrl::SetParentCheckState(int iNodeType, QStandardItem* pItem) { Private().core->SetParentCheckState(iNodeType, pItem); }
void GroupTreeCtrl::SetCheckState(QStandardItem* pItem) { Private().core->SetCheckState(pItem); }

bool GroupTreeCtrl::IsUniqueDeviceName(const std::string& name) { return Private().core->IsUniqueDeviceName(name); }

void GroupTreeCtrl::OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex) { Private().core->DragDropItem(iSrcIndex, iDstIndex); }

bool GroupTreeCtrl::CheckChannelStatus(__int64 channelId, bool bCheck) { return Private().core->CheckChannelStatus(channelId, bCheck); }
bool GroupTreeCtrl::IsStroageChannelAllowCheck(__int64 deviceId) { return CheckRules::IsStorageChannelAllowCheck(Private().pDeviceManager, deviceId, Private().settings.bOfflineChannelCheck); }
bool GroupTreeCtrl::IsPembNoUserOprationAllowCheck(__int64 deviceId) { return CheckRules::IsNoUserOperationAllowCheck(Private().pDeviceManager, deviceId, Private().settings.bNoUserControlCheck); }

void GroupTreeCtrl::UpdateAccessibleTexts()
{
    TreeAccessibility::ControlTexts texts;
    texts.strSearchName = tr("Search");
    texts.strSearchDescription = tr("Type a name and press Return to show the matching nodes");
    texts.strClearName = tr("Clear search");
    texts.strTreeName = tr("Device groups");
    texts.strTreeDescription = tr("Groups with their devices, channels and e-maps");
    TreeAccessibility::NameSearchAndTree(Private().pSearch, Private().pView, texts);
}

void GroupTreeCtrl::changeEvent(QEvent* event)
{
    TreeCtrlBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateAccessibleTexts();
}

} // namespace OrvexComponent
