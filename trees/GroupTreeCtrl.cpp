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

template <>
struct TreePolicy<GroupTreeCtrl> : GroupTreePolicy<GroupTreeCtrl, OrvexModel::GroupTreeModel, OrvexModel::GroupTreeProxyModel>
{
    static constexpr const char* kDuplicateName = QT_TRANSLATE_NOOP("OrvexComponent::GroupTreeCtrl", "Device Title [%1] has in list!");
    static constexpr const char* kNotMovable = QT_TRANSLATE_NOOP("OrvexComponent::GroupTreeCtrl", "Group node not support drag and drop!");
};

void GroupTreeCtrl::SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager) { m_pCore->SetDeviceManager(pDeviceManager); }
void GroupTreeCtrl::SetModel(QAbstractItemModel* pModel) { m_pCore->SetModel(pModel); }

void GroupTreeCtrl::HideNodeChannel(bool bHide) { m_pProxyModel->HideNodeChannel(bHide); }
void GroupTreeCtrl::HideNodeEmap(bool bHide) { m_pProxyModel->HideNodeEmap(bHide); }
void GroupTreeCtrl::HideNodeP2PDevice(bool bHide) { m_pProxyModel->HideNodeP2PDevice(bHide); }
void GroupTreeCtrl::HideNodeDevice(const std::set<__int64>& ids) { m_pProxyModel->HideNodeDevice(ids); }
void GroupTreeCtrl::HideNodeChannel(const std::set<__int64>& ids) { m_pProxyModel->HideNodeChannel(ids); }
void GroupTreeCtrl::HideNodeEmap(const std::set<__int64>& ids) { m_pProxyModel->HideNodeEmap(ids); }
void GroupTreeCtrl::SetFilerAlarmHostAlarmInAndVideoInChannel(bool b) { m_pProxyModel->SetFilerAlarmHostAlarmInAndVideoInChannel(b); }
void GroupTreeCtrl::SetDeviceFilterFaceRegionChn(bool b) { m_pProxyModel->SetDeviceFilterFaceRegionChn(b); }
void GroupTreeCtrl::SetAcceptKelmWithSIPVI(bool b) { m_pProxyModel->SetAcceptKelmWithSIPVI(b); }
void GroupTreeCtrl::SetFilterUnknownDevice(bool b) { m_pProxyModel->SetFilterUnknownDevice(b); }
void GroupTreeCtrl::SetFilterOfflineDevice(bool b) { m_pProxyModel->SetFilterOfflineDevice(b); }
void GroupTreeCtrl::SetFilterUnknownChannel(bool b) { m_pProxyModel->SetFilterUnknownChannel(b); }
void GroupTreeCtrl::SetFilterOfflineChannel(bool b) { m_pProxyModel->SetFilterOfflineChannel(b); }
void GroupTreeCtrl::SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegularExpression& rx) { Compat::SetTypeNameFilter(*m_pProxyModel, bEnable, iDeviceType, rx); }
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
void GroupTreeCtrl::SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegExp& rx) { m_pProxyModel->SetAcceptDevieTypeNameFilter(bEnable, iDeviceType, rx); }
#endif
void GroupTreeCtrl::SetFilterOneDevChannelButSomeTypes(bool bEnable, int iDeviceType, const std::set<int>& types) { m_pProxyModel->SetFilterOneDevChannelButSomeTypes(bEnable, iDeviceType, types); }
void GroupTreeCtrl::AddDeviceBlackList(int iType) { m_pProxyModel->AddDeviceBlackList(iType); }
void GroupTreeCtrl::DelDeviceBlackList(int iType) { m_pProxyModel->DelDeviceBlackList(iType); }
void GroupTreeCtrl::AddDeviceWhiteList(int iType) { m_pProxyModel->AddDeviceWhiteList(iType); }
void GroupTreeCtrl::DelDeviceWhiteList(int iType) { m_pProxyModel->DelDeviceWhiteList(iType); }
void GroupTreeCtrl::AddChannelBlackList(int iType) { m_pProxyModel->AddChannelBlackList(iType); }
void GroupTreeCtrl::DelChannelBlackList(int iType) { m_pProxyModel->DelChannelBlackList(iType); }
void GroupTreeCtrl::AddChannelWhiteList(int iType) { m_pProxyModel->AddChannelWhiteList(iType); }
void GroupTreeCtrl::DelChannelWhiteList(int iType) { m_pProxyModel->DelChannelWhiteList(iType); }
void GroupTreeCtrl::ClearChannel() { m_pProxyModel->ClearChannel(); }

void GroupTreeCtrl::SetSortType(int iSortType)
{
    const int type = (iSortType == 1 || iSortType == 2) ? iSortType : 0;
    m_pCore->WithSorting([&] { m_pProxyModel->SetSortType(type); });
}

void GroupTreeCtrl::SetTopDevice(int iTopDevice) { m_pCore->WithSorting([&] { m_pProxyModel->SetTopDevice(iTopDevice); }); }

void GroupTreeCtrl::SetDragDropMode(int iMode) { m_pCore->SetDragDropMode(iMode); }
void GroupTreeCtrl::SetDragDropItemType(const std::vector<int>& types) { m_vecDragDropItemType = types; }
void GroupTreeCtrl::EnableCheckBox(bool bEnable) { m_pItemDelegate->EnableCheckBox(bEnable); }
void GroupTreeCtrl::EnableVIButton(bool bEnable) { m_pItemDelegate->EnableVIButton(bEnable); }
void GroupTreeCtrl::SetOfflineChannelCheck(bool bCheck) { m_bOfflineChannelCheck = bCheck; }
void GroupTreeCtrl::SetNoUserControlCheck(bool bCheck) { m_bNoUserControlCheck = bCheck; }
void GroupTreeCtrl::SetVisibleSearchEdit(bool bVisible) { ui->wgtSearch->setVisible(bVisible); }
bool GroupTreeCtrl::IsSearchEditVisible() const { return !ui->wgtSearch->isHidden(); }
bool GroupTreeCtrl::IsCheckBoxEnabled() const { return m_pItemDelegate->IsCheckBoxEnabled(); }
bool GroupTreeCtrl::IsVIButtonEnabled() const { return m_pItemDelegate->IsVIButtonEnabled(); }
int GroupTreeCtrl::GetDragDropMode() const { return int(ui->tvDevTree->dragDropMode()); }
GroupTreeCtrl::DragDropMode GroupTreeCtrl::dragDropMode() const { return static_cast<DragDropMode>(GetDragDropMode()); }
void GroupTreeCtrl::setSearchEditVisible(bool bVisible) { SetVisibleSearchEdit(bVisible); }
void GroupTreeCtrl::setCheckBoxEnabled(bool bEnable) { EnableCheckBox(bEnable); }
void GroupTreeCtrl::setViButtonEnabled(bool bEnable) { EnableVIButton(bEnable); }
void GroupTreeCtrl::setDragDropMode(int iMode) { SetDragDropMode(iMode); }
void GroupTreeCtrl::ClearTextContent() { ui->wgtSearch->ClearTextContent(); }

QStandardItem* GroupTreeCtrl::GetItem(const QModelIndex& index) { return m_pCore->ItemOf(index); }
QStandardItem* GroupTreeCtrl::GetSelectedItem() { return m_pCore->SelectedItem(); }
void GroupTreeCtrl::SelectItem(const QStandardItem* pItem) { m_pCore->SelectItem(pItem); }
void GroupTreeCtrl::EditItem(const QModelIndex& index) { m_pCore->EditItem(index); }
void GroupTreeCtrl::CheckItem(QStandardItem* pItem, bool bCheck) { m_pCore->CheckItem(pItem, bCheck); }
void GroupTreeCtrl::SetItemTextColor(QStandardItem* pItem, const QColor& color) { TreeControlCore::SetItemTextColor(pItem, color); }
void GroupTreeCtrl::EnableItem(QStandardItem* pItem, bool bEnable) { TreeControlCore::EnableItem(pItem, bEnable); }
void GroupTreeCtrl::EnableAllItem(QStandardItem* pItem, bool bEnable) { TreeControlCore::EnableAllItem(pItem, bEnable); }
void GroupTreeCtrl::ExpandItem(const QStandardItem* pItem) { m_pCore->ExpandItem(pItem); }
void GroupTreeCtrl::CollapseItem(const QStandardItem* pItem) { m_pCore->CollapseItem(pItem); }
void GroupTreeCtrl::ExpandAllItem(const QStandardItem* pItem) { m_pCore->ExpandAllItem(pItem); }
void GroupTreeCtrl::CollapseAllItem(const QStandardItem* pItem) { m_pCore->CollapseAllItem(pItem); }

void GroupTreeCtrl::GetAllCheckedItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Checked, items); }
void GroupTreeCtrl::GetAllUnCheckedItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Unchecked, items); }
void GroupTreeCtrl::GetCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Checked, items); }
void GroupTreeCtrl::GetUnCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Unchecked, items); }
void GroupTreeCtrl::GetAllVisibleItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Shown, items); }
void GroupTreeCtrl::GetVisibleItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Shown, items); }
void GroupTreeCtrl::GetVisibleItem(const QStandardItem* pItem, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(pItem, TreeControlCore::Pick::Shown, items); }
bool GroupTreeCtrl::hasChildren(const QStandardItem* pItem) { return m_pCore->HasShownChildren(pItem); }

void GroupTreeCtrl::FilterResearch() { m_pCore->FilterResearch(); }

void GroupTreeCtrl::UpdateSelectedState(QStandardItem* pItem, bool bCheck) { m_pCore->UpdateSelectedState(pItem, bCheck); }
void GroupTreeCtrl::SetParentCheckState(int iNodeType, QStandardItem* pItem) { m_pCore->SetParentCheckState(iNodeType, pItem); }
void GroupTreeCtrl::SetCheckState(QStandardItem* pItem) { m_pCore->SetCheckState(pItem); }

bool GroupTreeCtrl::IsUniqueDeviceName(const std::string& name) { return m_pCore->IsUniqueDeviceName(name); }

void GroupTreeCtrl::OnClicked(const QModelIndex& iIndex, int iMouseButton) { m_pCore->Clicked(iIndex, iMouseButton); }
void GroupTreeCtrl::OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex) { m_pCore->DragDropItem(iSrcIndex, iDstIndex); }
void GroupTreeCtrl::OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText) { m_pCore->EditFinished(iIndex, strNewText, strOldText); }
void GroupTreeCtrl::OnSearch(QString& strFilter) { m_pCore->Search(strFilter); }
void GroupTreeCtrl::OnDelayUpdate(bool bEnable) { m_pCore->RelayDelayUpdate(bEnable); }

QModelIndex GroupTreeCtrl::mapToSource(const QModelIndex& proxyIndex) const { return m_pCore->MapToSource(proxyIndex); }
QModelIndex GroupTreeCtrl::mapFromSource(const QModelIndex& sourceIndex) const { return m_pCore->MapFromSource(sourceIndex); }
void GroupTreeCtrl::InitDisplay() { m_pCore->InitDisplay(); }

bool GroupTreeCtrl::CheckChannelStatus(__int64 channelId, bool bCheck) { return m_pCore->CheckChannelStatus(channelId, bCheck); }
bool GroupTreeCtrl::IsStroageChannelAllowCheck(__int64 deviceId) { return CheckRules::IsStorageChannelAllowCheck(m_pDeviceManager, deviceId, m_bOfflineChannelCheck); }
bool GroupTreeCtrl::IsPembNoUserOprationAllowCheck(__int64 deviceId) { return CheckRules::IsNoUserOperationAllowCheck(m_pDeviceManager, deviceId, m_bNoUserControlCheck); }

GroupTreeCtrl::GroupTreeCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::GroupTreeCtrl)
{
    ui->setupUi(this);
    m_pProxyModel = new OrvexModel::GroupTreeProxyModel(this);
    // The parts every tree hands over (view, proxy, search box, device manager, delegate), then its settings.
    TreeControl<GroupTreeCtrl>::Parts parts{ui->tvDevTree, m_pProxyModel, ui->wgtSearch, &m_pDeviceManager, &m_pItemDelegate};
    parts.pOfflineChannelCheck = &m_bOfflineChannelCheck;
    parts.pNoUserControlCheck = &m_bNoUserControlCheck;
    parts.pDragDropItemTypes = &m_vecDragDropItemType;
    m_pCore = std::make_unique<TreeControl<GroupTreeCtrl>>(this, parts);
    m_pItemDelegate->SetTreeMode(ToInt(TreeMode::List));
    UpdateAccessibleTexts();
}

GroupTreeCtrl::~GroupTreeCtrl()
{
    m_pCore.reset();
    delete ui;
}

void GroupTreeCtrl::SetKeyboardNavigation(bool bEnable) { ui->tvDevTree->SetKeyboardNavigation(bEnable); }

void GroupTreeCtrl::UpdateAccessibleTexts()
{
    TreeAccessibility::ControlTexts texts;
    texts.strSearchName = tr("Search");
    texts.strSearchDescription = tr("Type a name and press Return to show the matching nodes");
    texts.strClearName = tr("Clear search");
    texts.strTreeName = tr("Device groups");
    texts.strTreeDescription = tr("Groups with their devices, channels and e-maps");
    TreeAccessibility::NameSearchAndTree(ui->wgtSearch, ui->tvDevTree, texts);
}

void GroupTreeCtrl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateAccessibleTexts();
}

} // namespace OrvexComponent
