#include "GolfGroupTreeCtrl.h"

#include "TreeModels.h"
#include "TreeProxyModels.h"
#include "common/QtCompat.h"
#include "common/AccessibleParts.h"
#include "skin/AccessibleText.h"
#include "skin/SkinStyle.h"
#include "trees/GroupTreePolicy.h"
#include "trees/TreeViewAccessible.h"
#include "ui_GolfGroupTreeCtrl.h"


#include <QEvent>

namespace OrvexComponent {

template <>
struct TreePolicy<GolfGroupTreeCtrl> : GroupTreePolicy<GolfGroupTreeCtrl, OrvexModel::GolfGroupTreeModel, OrvexModel::GolfGroupTreeProxyModel>
{
    static constexpr const char* kDuplicateName = QT_TRANSLATE_NOOP("OrvexComponent::GolfGroupTreeCtrl", "Device Title [%1] has in list!");
    static constexpr const char* kNotMovable = QT_TRANSLATE_NOOP("OrvexComponent::GolfGroupTreeCtrl", "Group node not support drag and drop!");
};

void GolfGroupTreeCtrl::SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager) { m_pCore->SetDeviceManager(pDeviceManager); }
void GolfGroupTreeCtrl::SetModel(QAbstractItemModel* pModel) { m_pCore->SetModel(pModel); }

void GolfGroupTreeCtrl::HideNodeChannel(bool bHide) { m_pProxyModel->HideNodeChannel(bHide); }
void GolfGroupTreeCtrl::HideNodeEmap(bool bHide) { m_pProxyModel->HideNodeEmap(bHide); }
void GolfGroupTreeCtrl::HideNodeP2PDevice(bool bHide) { m_pProxyModel->HideNodeP2PDevice(bHide); }
void GolfGroupTreeCtrl::HideNodeDevice(const std::set<__int64>& ids) { m_pProxyModel->HideNodeDevice(ids); }
void GolfGroupTreeCtrl::HideNodeChannel(const std::set<__int64>& ids) { m_pProxyModel->HideNodeChannel(ids); }
void GolfGroupTreeCtrl::HideNodeEmap(const std::set<__int64>& ids) { m_pProxyModel->HideNodeEmap(ids); }
void GolfGroupTreeCtrl::SetFilerAlarmHostAlarmInAndVideoInChannel(bool b) { m_pProxyModel->SetFilerAlarmHostAlarmInAndVideoInChannel(b); }
void GolfGroupTreeCtrl::SetDeviceFilterFaceRegionChn(bool b) { m_pProxyModel->SetDeviceFilterFaceRegionChn(b); }
void GolfGroupTreeCtrl::SetAcceptKelmWithSIPVI(bool b) { m_pProxyModel->SetAcceptKelmWithSIPVI(b); }
void GolfGroupTreeCtrl::SetFilterUnknownDevice(bool b) { m_pProxyModel->SetFilterUnknownDevice(b); }
void GolfGroupTreeCtrl::SetFilterOfflineDevice(bool b) { m_pProxyModel->SetFilterOfflineDevice(b); }
void GolfGroupTreeCtrl::SetFilterUnknownChannel(bool b) { m_pProxyModel->SetFilterUnknownChannel(b); }
void GolfGroupTreeCtrl::SetFilterOfflineChannel(bool b) { m_pProxyModel->SetFilterOfflineChannel(b); }
void GolfGroupTreeCtrl::SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegularExpression& rx) { Compat::SetTypeNameFilter(*m_pProxyModel, bEnable, iDeviceType, rx); }
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
void GolfGroupTreeCtrl::SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegExp& rx) { m_pProxyModel->SetAcceptDevieTypeNameFilter(bEnable, iDeviceType, rx); }
#endif
void GolfGroupTreeCtrl::SetFilterOneDevChannelButSomeTypes(bool bEnable, int iDeviceType, const std::set<int>& types) { m_pProxyModel->SetFilterOneDevChannelButSomeTypes(bEnable, iDeviceType, types); }
void GolfGroupTreeCtrl::AddDeviceBlackList(int iType) { m_pProxyModel->AddDeviceBlackList(iType); }
void GolfGroupTreeCtrl::DelDeviceBlackList(int iType) { m_pProxyModel->DelDeviceBlackList(iType); }
void GolfGroupTreeCtrl::AddDeviceWhiteList(int iType) { m_pProxyModel->AddDeviceWhiteList(iType); }
void GolfGroupTreeCtrl::DelDeviceWhiteList(int iType) { m_pProxyModel->DelDeviceWhiteList(iType); }
void GolfGroupTreeCtrl::AddChannelBlackList(int iType) { m_pProxyModel->AddChannelBlackList(iType); }
void GolfGroupTreeCtrl::DelChannelBlackList(int iType) { m_pProxyModel->DelChannelBlackList(iType); }
void GolfGroupTreeCtrl::AddChannelWhiteList(int iType) { m_pProxyModel->AddChannelWhiteList(iType); }
void GolfGroupTreeCtrl::DelChannelWhiteList(int iType) { m_pProxyModel->DelChannelWhiteList(iType); }
void GolfGroupTreeCtrl::ClearChannel() { m_pProxyModel->ClearChannel(); }

void GolfGroupTreeCtrl::SetSortType(int iSortType)
{
    const int type = (iSortType == 1 || iSortType == 2) ? iSortType : 0;
    m_pCore->WithSorting([&] { m_pProxyModel->SetSortType(type); });
}

void GolfGroupTreeCtrl::SetTopDevice(int iTopDevice) { m_pCore->WithSorting([&] { m_pProxyModel->SetTopDevice(iTopDevice); }); }

void GolfGroupTreeCtrl::SetDragDropMode(int iMode) { m_pCore->SetDragDropMode(iMode); }
void GolfGroupTreeCtrl::SetDragDropItemType(const std::vector<int>& types) { m_vecDragDropItemType = types; }
void GolfGroupTreeCtrl::EnableCheckBox(bool bEnable) { m_pItemDelegate->EnableCheckBox(bEnable); }
void GolfGroupTreeCtrl::EnableVIButton(bool bEnable) { m_pItemDelegate->EnableVIButton(bEnable); }
void GolfGroupTreeCtrl::SetOfflineChannelCheck(bool bCheck) { m_bOfflineChannelCheck = bCheck; }
void GolfGroupTreeCtrl::SetNoUserControlCheck(bool bCheck) { m_bNoUserControlCheck = bCheck; }
void GolfGroupTreeCtrl::SetVisibleSearchEdit(bool bVisible) { ui->wgtSearch->setVisible(bVisible); }
bool GolfGroupTreeCtrl::IsSearchEditVisible() const { return !ui->wgtSearch->isHidden(); }
bool GolfGroupTreeCtrl::IsCheckBoxEnabled() const { return m_pItemDelegate->IsCheckBoxEnabled(); }
bool GolfGroupTreeCtrl::IsVIButtonEnabled() const { return m_pItemDelegate->IsVIButtonEnabled(); }
int GolfGroupTreeCtrl::GetDragDropMode() const { return int(ui->tvDevTree->dragDropMode()); }
GolfGroupTreeCtrl::DragDropMode GolfGroupTreeCtrl::dragDropMode() const { return static_cast<DragDropMode>(GetDragDropMode()); }
void GolfGroupTreeCtrl::setSearchEditVisible(bool bVisible) { SetVisibleSearchEdit(bVisible); }
void GolfGroupTreeCtrl::setCheckBoxEnabled(bool bEnable) { EnableCheckBox(bEnable); }
void GolfGroupTreeCtrl::setViButtonEnabled(bool bEnable) { EnableVIButton(bEnable); }
void GolfGroupTreeCtrl::setDragDropMode(int iMode) { SetDragDropMode(iMode); }
void GolfGroupTreeCtrl::ClearTextContent() { ui->wgtSearch->ClearTextContent(); }

QStandardItem* GolfGroupTreeCtrl::GetItem(const QModelIndex& index) { return m_pCore->ItemOf(index); }
QStandardItem* GolfGroupTreeCtrl::GetSelectedItem() { return m_pCore->SelectedItem(); }
void GolfGroupTreeCtrl::SelectItem(const QStandardItem* pItem) { m_pCore->SelectItem(pItem); }
void GolfGroupTreeCtrl::EditItem(const QModelIndex& index) { m_pCore->EditItem(index); }
void GolfGroupTreeCtrl::CheckItem(QStandardItem* pItem, bool bCheck) { m_pCore->CheckItem(pItem, bCheck); }
void GolfGroupTreeCtrl::SetItemTextColor(QStandardItem* pItem, const QColor& color) { TreeControlCore::SetItemTextColor(pItem, color); }
void GolfGroupTreeCtrl::EnableItem(QStandardItem* pItem, bool bEnable) { TreeControlCore::EnableItem(pItem, bEnable); }
void GolfGroupTreeCtrl::EnableAllItem(QStandardItem* pItem, bool bEnable) { TreeControlCore::EnableAllItem(pItem, bEnable); }
void GolfGroupTreeCtrl::ExpandItem(const QStandardItem* pItem) { m_pCore->ExpandItem(pItem); }
void GolfGroupTreeCtrl::CollapseItem(const QStandardItem* pItem) { m_pCore->CollapseItem(pItem); }
void GolfGroupTreeCtrl::ExpandAllItem(const QStandardItem* pItem) { m_pCore->ExpandAllItem(pItem); }
void GolfGroupTreeCtrl::CollapseAllItem(const QStandardItem* pItem) { m_pCore->CollapseAllItem(pItem); }

void GolfGroupTreeCtrl::GetAllCheckedItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Checked, items); }
void GolfGroupTreeCtrl::GetAllUnCheckedItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Unchecked, items); }
void GolfGroupTreeCtrl::GetCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Checked, items); }
void GolfGroupTreeCtrl::GetUnCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Unchecked, items); }
void GolfGroupTreeCtrl::GetAllVisibleItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Shown, items); }
void GolfGroupTreeCtrl::GetVisibleItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Shown, items); }
void GolfGroupTreeCtrl::GetVisibleItem(const QStandardItem* pItem, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(pItem, TreeControlCore::Pick::Shown, items); }
bool GolfGroupTreeCtrl::hasChildren(const QStandardItem* pItem) { return m_pCore->HasShownChildren(pItem); }

void GolfGroupTreeCtrl::FilterResearch() { m_pCore->FilterResearch(); }

void GolfGroupTreeCtrl::UpdateSelectedState(QStandardItem* pItem, bool bCheck) { m_pCore->UpdateSelectedState(pItem, bCheck); }
void GolfGroupTreeCtrl::SetParentCheckState(int iNodeType, QStandardItem* pItem) { m_pCore->SetParentCheckState(iNodeType, pItem); }
void GolfGroupTreeCtrl::SetCheckState(QStandardItem* pItem) { m_pCore->SetCheckState(pItem); }

bool GolfGroupTreeCtrl::IsUniqueDeviceName(const std::string& name) { return m_pCore->IsUniqueDeviceName(name); }

void GolfGroupTreeCtrl::OnClicked(const QModelIndex& iIndex, int iMouseButton) { m_pCore->Clicked(iIndex, iMouseButton); }
void GolfGroupTreeCtrl::OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex) { m_pCore->DragDropItem(iSrcIndex, iDstIndex); }
void GolfGroupTreeCtrl::OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText) { m_pCore->EditFinished(iIndex, strNewText, strOldText); }
void GolfGroupTreeCtrl::OnSearch(QString& strFilter) { m_pCore->Search(strFilter); }
void GolfGroupTreeCtrl::OnDelayUpdate(bool bEnable) { m_pCore->RelayDelayUpdate(bEnable); }

QModelIndex GolfGroupTreeCtrl::mapToSource(const QModelIndex& proxyIndex) const { return m_pCore->MapToSource(proxyIndex); }
QModelIndex GolfGroupTreeCtrl::mapFromSource(const QModelIndex& sourceIndex) const { return m_pCore->MapFromSource(sourceIndex); }
void GolfGroupTreeCtrl::InitDisplay() { m_pCore->InitDisplay(); }

bool GolfGroupTreeCtrl::CheckChannelStatus(__int64 channelId, bool bCheck) { return m_pCore->CheckChannelStatus(channelId, bCheck); }
bool GolfGroupTreeCtrl::IsStroageChannelAllowCheck(__int64 deviceId) { return CheckRules::IsStorageChannelAllowCheck(m_pDeviceManager, deviceId, m_bOfflineChannelCheck); }
bool GolfGroupTreeCtrl::IsPembNoUserOprationAllowCheck(__int64 deviceId) { return CheckRules::IsNoUserOperationAllowCheck(m_pDeviceManager, deviceId, m_bNoUserControlCheck); }

GolfGroupTreeCtrl::GolfGroupTreeCtrl(QWidget* parent, int mode)
    : QWidget(parent)
    , ui(new Ui::GolfGroupTreeCtrl)
    , m_iGroupTreeMode(mode)
{
    ui->setupUi(this);
    m_pProxyModel = new OrvexModel::GolfGroupTreeProxyModel(this, mode);
    // The parts every tree hands over (view, proxy, search box, device manager, delegate), then its settings.
    TreeControl<GolfGroupTreeCtrl>::Parts parts{ui->tvDevTree, m_pProxyModel, ui->wgtSearch, &m_pDeviceManager, &m_pItemDelegate};
    parts.pOfflineChannelCheck = &m_bOfflineChannelCheck;
    parts.pNoUserControlCheck = &m_bNoUserControlCheck;
    parts.pDragDropItemTypes = &m_vecDragDropItemType;
    m_pCore = std::make_unique<TreeControl<GolfGroupTreeCtrl>>(this, parts);
    m_pItemDelegate->SetTreeMode(mode);

    connect(ui->btnVertical, &QPushButton::clicked, this, &GolfGroupTreeCtrl::OnBtnVerticalClicked);
    connect(ui->btnPicture, &QPushButton::clicked, this, &GolfGroupTreeCtrl::OnBtnPictureClicked);
    connect(ui->btnRefresh, &QPushButton::clicked, this, &GolfGroupTreeCtrl::OnRefreshSnapshot);
    ui->btnGrid->hide();
    // The two mode buttons read as a choice: the one of the mode shown is checked.
    AccessibleParts::MarkChoice(ui->btnPicture);
    AccessibleParts::MarkChoice(ui->btnVertical);

    // The skin's sheet dresses the tool strip; without one the control keeps Qt's look.
    setObjectName(QStringLiteral("GolfGroupTreeCtrl"));
    const QString sheet = Skin::ModuleSheet(QStringLiteral("GroupTreeCtrl"), objectName() + QStringLiteral(".qss"));
    if (!sheet.isEmpty())
        Skin::ApplyStyleSheet(this, sheet); // as it is, with the pictures' twins on a high-DPI screen
    UpdateAccessibleTexts();
}

GolfGroupTreeCtrl::~GolfGroupTreeCtrl()
{
    m_pCore.reset();
    delete ui;
}

void GolfGroupTreeCtrl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        UpdateAccessibleTexts();
    }
}

void GolfGroupTreeCtrl::SetKeyboardNavigation(bool bEnable)
{
    ui->tvDevTree->SetKeyboardNavigation(bEnable);
    // The mode buttons keep out of the keyboard's way until the host asks for keyboard use.
    AccessibleParts::SetKeyboardReach({ui->btnPicture, ui->btnVertical, ui->btnGrid, ui->btnRefresh}, bEnable);
}

bool GolfGroupTreeCtrl::ChangeGroupTreeMode(int mode)
{
    if (mode != m_iGroupTreeMode)
        ShowMode(mode);
    return true;
}

void GolfGroupTreeCtrl::setGroupTreeMode(int mode) { ChangeGroupTreeMode(mode); }

void GolfGroupTreeCtrl::ClickBtnRef() { emit ui->btnRefresh->clicked(false); }

void GolfGroupTreeCtrl::OnRefreshSnapshot()
{
    if (auto* model = qobject_cast<OrvexModel::GolfGroupTreeModel*>(m_pProxyModel->sourceModel()))
        model->RefreshSnapshot();
}

void GolfGroupTreeCtrl::OnBtnPictureClicked()
{
    if (m_iGroupTreeMode != ToInt(TreeMode::BigPictures))
        ShowMode(ToInt(TreeMode::BigPictures));
}

void GolfGroupTreeCtrl::OnBtnVerticalClicked()
{
    if (m_iGroupTreeMode != ToInt(TreeMode::VerticalPictures))
        ShowMode(ToInt(TreeMode::VerticalPictures));
}

void GolfGroupTreeCtrl::ShowMode(int mode)
{
    m_iGroupTreeMode = mode;
    m_pItemDelegate->SetTreeMode(mode);
    ui->tvDevTree->update();
    // Row heights follow the mode, and the rows are not of uniform height: lay them out again.
    ui->tvDevTree->doItemsLayout();
    UpdateAccessibleTexts();
}

void GolfGroupTreeCtrl::UpdateAccessibleTexts()
{
    TreeAccessibility::ControlTexts texts;
    texts.strSearchName = tr("Search");
    texts.strSearchDescription = tr("Type a name and press Return to show the matching nodes");
    texts.strClearName = tr("Clear search");
    texts.strTreeName = tr("Device groups");
    texts.strTreeDescription = tr("Groups with their devices, channels and e-maps");
    TreeAccessibility::NameSearchAndTree(ui->wgtSearch, ui->tvDevTree, texts);
    SetAccessibleTexts(ui->btnPicture, tr("Picture view"),
                       m_iGroupTreeMode == ToInt(TreeMode::BigPictures) ? tr("Shows big snapshot pictures; shown now") : tr("Shows big snapshot pictures"));
    SetAccessibleTexts(ui->btnVertical, tr("List with pictures"),
                       m_iGroupTreeMode == ToInt(TreeMode::VerticalPictures) ? tr("Shows a list with small snapshot pictures; shown now")
                                             : tr("Shows a list with small snapshot pictures"));
    AccessibleParts::SetChoiceCurrent(ui->btnPicture, m_iGroupTreeMode == ToInt(TreeMode::BigPictures));
    AccessibleParts::SetChoiceCurrent(ui->btnVertical, m_iGroupTreeMode == ToInt(TreeMode::VerticalPictures));
    SetAccessibleTexts(ui->btnGrid, tr("Grid view"), tr("Shows the snapshot pictures in a grid"));
    SetAccessibleTexts(ui->btnRefresh, tr("Refresh snapshots"), tr("Takes the snapshot pictures again"));
}

} // namespace OrvexComponent
