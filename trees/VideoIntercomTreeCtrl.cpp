#include "VideoIntercomTreeCtrl.h"

#include "TreeProxyModels.h"
#include "skin/AccessibleText.h"
#include "trees/TreeControl.h"
#include "trees/TreeViewAccessible.h"
#include "ui_VideoIntercomTreeCtrl.h"

#include <QEvent>

namespace OrvexComponent {

// The intercom tree's rules: every channel type, no drops, the call button relayed, nothing
// opened when a model is set, the intercom propagation with its one setting, renames of devices
// (other nodes are the host's), and no node closed before a search.
template <>
struct TreePolicy<VideoIntercomTreeCtrl>
{
    using Proxy = OrvexModel::VideoIntercomTreeProxyModel;
    using Core = TreeControl<VideoIntercomTreeCtrl>;
    static constexpr const char* kDuplicateName = QT_TRANSLATE_NOOP("OrvexComponent::VideoIntercomTreeCtrl", "Device Title [%1] has in list!");

    static void Prepare(Proxy&) {}
    static void Wire(Core& core) { core.RelayVIButton(); }
    static void InitDisplay(Core&) {}

    static IntercomCheckPropagation Propagation(const Core& core)
    {
        return IntercomCheckPropagation(core, core.DeviceManager(), *core.Given().pOnlyQuorCheck);
    }

    static void SetParentCheckState(const IntercomCheckPropagation& propagation, int iNodeType, QStandardItem* pItem)
    {
        propagation.SetParentCheckState(iNodeType, pItem);
    }

    static void Rename(Core& core, const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText)
    {
        const TreeEditing::Outcome outcome = TreeEditing::RenameInIntercomTree(core.DeviceManager(), core, iIndex, strNewText, strOldText);
        core.ShowRenameOutcome(outcome, kDuplicateName, iIndex, strNewText, strOldText);
    }

    static std::vector<QModelIndex> OpenListed(Core&, bool&) { return {}; }
};

VideoIntercomTreeCtrl::VideoIntercomTreeCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoIntercomTreeCtrl)
{
    ui->setupUi(this);
    m_pProxyModel = new OrvexModel::VideoIntercomTreeProxyModel(this);
    // The parts every tree hands over (view, proxy, search box, device manager, delegate), then its settings.
    TreeControl<VideoIntercomTreeCtrl>::Parts parts{ui->tvDevTree, m_pProxyModel, ui->wgtSearch, &m_pDeviceManager, &m_pItemDelegate};
    parts.pOnlyQuorCheck = &m_bOnlyQuorCheck;
    m_pCore = std::make_unique<TreeControl<VideoIntercomTreeCtrl>>(this, parts);
    UpdateAccessibleTexts();
}

VideoIntercomTreeCtrl::~VideoIntercomTreeCtrl()
{
    m_pCore.reset();
    delete ui;
}

void VideoIntercomTreeCtrl::SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager) { m_pCore->SetDeviceManager(pDeviceManager); }
bool VideoIntercomTreeCtrl::IsUniqueDeviceName(const std::string& name) { return m_pCore->IsUniqueDeviceName(name); }
void VideoIntercomTreeCtrl::SetModel(QAbstractItemModel* pModel) { m_pCore->SetModel(pModel); }
void VideoIntercomTreeCtrl::EnableCheckBox(bool bEnable) { m_pItemDelegate->EnableCheckBox(bEnable); }
void VideoIntercomTreeCtrl::SetDragDropMode(int iMode) { m_pCore->SetDragDropMode(iMode); }
void VideoIntercomTreeCtrl::SetTopDevice(int iTopDevice) { m_pCore->WithSorting([&] { m_pProxyModel->SetTopDevice(iTopDevice); }); }
void VideoIntercomTreeCtrl::SetVisibleSearchEdit(bool bVisible) { ui->wgtSearch->setVisible(bVisible); }
void VideoIntercomTreeCtrl::SetKeyboardNavigation(bool bEnable) { ui->tvDevTree->SetKeyboardNavigation(bEnable); }
bool VideoIntercomTreeCtrl::IsSearchEditVisible() const { return !ui->wgtSearch->isHidden(); }
bool VideoIntercomTreeCtrl::IsCheckBoxEnabled() const { return m_pItemDelegate->IsCheckBoxEnabled(); }
int VideoIntercomTreeCtrl::GetDragDropMode() const { return int(ui->tvDevTree->dragDropMode()); }
VideoIntercomTreeCtrl::DragDropMode VideoIntercomTreeCtrl::dragDropMode() const { return static_cast<DragDropMode>(GetDragDropMode()); }
void VideoIntercomTreeCtrl::setSearchEditVisible(bool bVisible) { SetVisibleSearchEdit(bVisible); }
void VideoIntercomTreeCtrl::setCheckBoxEnabled(bool bEnable) { EnableCheckBox(bEnable); }
void VideoIntercomTreeCtrl::setDragDropMode(int iMode) { SetDragDropMode(iMode); }
void VideoIntercomTreeCtrl::ClearTextContent() { ui->wgtSearch->ClearTextContent(); }

void VideoIntercomTreeCtrl::HideNodeP2PDevice(bool bHide) { m_pProxyModel->HideNodeP2PDevice(bHide); }
void VideoIntercomTreeCtrl::HideNodeDevice(bool bHide) { m_pProxyModel->HideNodeDevice(bHide); }
void VideoIntercomTreeCtrl::HideNodeDevice(const std::set<__int64>& ids) { m_pProxyModel->HideNodeDevice(ids); }
void VideoIntercomTreeCtrl::SetFilterUnknownDevice(bool bFilter) { m_pProxyModel->SetFilterUnknownDevice(bFilter); }
void VideoIntercomTreeCtrl::AddDeviceBlackList(int iType) { m_pProxyModel->AddDeviceBlackList(iType); }
void VideoIntercomTreeCtrl::DelDeviceBlackList(int iType) { m_pProxyModel->DelDeviceBlackList(iType); }
void VideoIntercomTreeCtrl::AddDeviceWhiteList(int iType) { m_pProxyModel->AddDeviceWhiteList(iType); }
void VideoIntercomTreeCtrl::DelDeviceWhiteList(int iType) { m_pProxyModel->DelDeviceWhiteList(iType); }
void VideoIntercomTreeCtrl::EnableOnlyQuorCheck(bool bEnable) { m_bOnlyQuorCheck = bEnable; }
void VideoIntercomTreeCtrl::SetOfflineChannelCheck(bool bCheck) { m_bOfflineChannelCheck = bCheck; }
void VideoIntercomTreeCtrl::SetNoUserControlCheck(bool bCheck) { m_bNoUserControlCheck = bCheck; }

QStandardItem* VideoIntercomTreeCtrl::GetItem(const QModelIndex& index) { return m_pCore->ItemOf(index); }
QStandardItem* VideoIntercomTreeCtrl::GetSelectedItem() { return m_pCore->SelectedItem(); }
void VideoIntercomTreeCtrl::SelectItem(const QStandardItem* pItem) { m_pCore->SelectItem(pItem); }
void VideoIntercomTreeCtrl::EditItem(const QModelIndex& index) { m_pCore->EditItem(index); }
void VideoIntercomTreeCtrl::CheckItem(QStandardItem* pItem, bool bCheck) { m_pCore->CheckItem(pItem, bCheck); }
void VideoIntercomTreeCtrl::SetItemTextColor(QStandardItem* pItem, const QColor& color) { TreeControlCore::SetItemTextColor(pItem, color); }
void VideoIntercomTreeCtrl::EnableItem(QStandardItem* pItem, bool bEnable) { TreeControlCore::EnableItem(pItem, bEnable); }
void VideoIntercomTreeCtrl::EnableAllItem(QStandardItem* pItem, bool bEnable) { TreeControlCore::EnableAllItem(pItem, bEnable); }
void VideoIntercomTreeCtrl::ExpandItem(const QStandardItem* pItem) { m_pCore->ExpandItem(pItem); }
void VideoIntercomTreeCtrl::CollapseItem(const QStandardItem* pItem) { m_pCore->CollapseItem(pItem); }
void VideoIntercomTreeCtrl::CollapseAllItem(const QStandardItem* pItem) { m_pCore->CollapseAllItem(pItem); }

void VideoIntercomTreeCtrl::ExpandAllItem(const QStandardItem* pItem)
{
    // A null item opens the whole tree.
    if (pItem)
        m_pCore->ExpandAllItem(pItem);
    else
        m_pCore->ExpandWholeTree();
}

void VideoIntercomTreeCtrl::GetAllCheckedItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Checked, items); }
void VideoIntercomTreeCtrl::GetAllUnCheckedItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Unchecked, items); }
void VideoIntercomTreeCtrl::GetCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Checked, items); }
void VideoIntercomTreeCtrl::GetUnCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Unchecked, items); }
void VideoIntercomTreeCtrl::GetAllVisibleItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Shown, items); }
void VideoIntercomTreeCtrl::GetVisibleItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Shown, items); }
void VideoIntercomTreeCtrl::GetVisibleItem(const QStandardItem* pItem, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(pItem, TreeControlCore::Pick::Shown, items); }
bool VideoIntercomTreeCtrl::hasChildren(const QStandardItem* pItem) { return m_pCore->HasShownChildren(pItem); }

void VideoIntercomTreeCtrl::FilterResearch() { m_pCore->FilterResearch(); }

void VideoIntercomTreeCtrl::UpdateSelectedState(QStandardItem* pItem, bool bCheck) { m_pCore->UpdateSelectedState(pItem, bCheck); }
void VideoIntercomTreeCtrl::SetParentCheckState(int iNodeType, QStandardItem* pItem) { m_pCore->SetParentCheckState(iNodeType, pItem); }
void VideoIntercomTreeCtrl::SetCheckState(QStandardItem* pItem) { m_pCore->SetCheckState(pItem); }

void VideoIntercomTreeCtrl::OnClicked(const QModelIndex& iIndex, int iMouseButton) { m_pCore->Clicked(iIndex, iMouseButton); }
void VideoIntercomTreeCtrl::OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText) { m_pCore->EditFinished(iIndex, strNewText, strOldText); }
void VideoIntercomTreeCtrl::OnSearch(QString& strFilter) { m_pCore->Search(strFilter); }
void VideoIntercomTreeCtrl::OnDelayUpdate(bool bEnable) { m_pCore->RelayDelayUpdate(bEnable); }

QModelIndex VideoIntercomTreeCtrl::mapToSource(const QModelIndex& proxyIndex) const { return m_pCore->MapToSource(proxyIndex); }
QModelIndex VideoIntercomTreeCtrl::mapFromSource(const QModelIndex& sourceIndex) const { return m_pCore->MapFromSource(sourceIndex); }
void VideoIntercomTreeCtrl::InitDisplay() { m_pCore->InitDisplay(); }
bool VideoIntercomTreeCtrl::CheckChannelStatus(__int64 channelId, bool bCheck) { return m_pCore->CheckChannelStatus(channelId, bCheck); }

void VideoIntercomTreeCtrl::UpdateAccessibleTexts()
{
    TreeAccessibility::ControlTexts texts;
    texts.strSearchName = tr("Search");
    texts.strSearchDescription = tr("Type a name and press Return to show the matching nodes");
    texts.strClearName = tr("Clear search");
    texts.strTreeName = tr("Video intercom devices");
    texts.strTreeDescription = tr("Video intercom devices and their channels");
    TreeAccessibility::NameSearchAndTree(ui->wgtSearch, ui->tvDevTree, texts);
}

void VideoIntercomTreeCtrl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateAccessibleTexts();
}

} // namespace OrvexComponent
