#include "RegionTreeCtrl.h"

#include "TreeModels.h"
#include "TreeProxyModels.h"
#include "common/AccessibleParts.h"
#include "skin/AccessibleText.h"
#include "skin/SkinStyle.h"
#include "trees/TreeControl.h"
#include "trees/TreeViewAccessible.h"
#include "ui_RegionTreeCtrl.h"


#include <QEvent>

namespace OrvexComponent {

// The region tree's rules: the channel types it shows, drops relayed (it has no call button),
// the root region opened, the region propagation, renames of regions, channels and e-maps,
// drops of channels and free e-maps into regions, and the regions a search closes first.
template <>
struct TreePolicy<RegionTreeCtrl>
{
    using Model = OrvexModel::RegionTreeModel;
    using Proxy = OrvexModel::RegionTreeProxyModel;
    using Core = TreeControl<RegionTreeCtrl>;
    static constexpr const char* kNotMovable = QT_TRANSLATE_NOOP("OrvexComponent::RegionTreeCtrl", "Region node not support drag and drop!");

    static void Prepare(Proxy& proxy) { ShowDeviceTreeChannels(proxy); }
    static void Wire(Core& core) { core.RelayDrops(); }
    static void InitDisplay(Core& core) { core.ExpandItem(core.Lookup(OrvexModel::kRootNodeType, OrvexModel::kRootNodeId)); }
    static RegionCheckPropagation Propagation(const Core& core) { return RegionCheckPropagation(core, core.DeviceManager()); }

    // The region tree's form takes no node type.
    static void SetParentCheckState(const RegionCheckPropagation& propagation, int, QStandardItem* pItem)
    {
        propagation.SetParentCheckState(pItem);
    }

    // Nothing to show after a rename: other nodes are not the host's here.
    static void Rename(Core& core, const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText)
    {
        TreeEditing::RenameInRegionTree(core.DeviceManager(), core, iIndex, strNewText, strOldText);
    }

    static void Drop(Core& core, const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex)
    {
        if (TreeEditing::DropInRegionTree(core.DeviceManager(), core, iSrcIndex, iDstIndex) == TreeEditing::Outcome::RegionNotMovable)
            TreeEditing::Notify(Core::Text(kNotMovable));
    }

    static std::vector<QModelIndex> OpenListed(Core& core, bool& everything)
    {
        return core.OpenListed(&OrvexLogic::IDeviceManager::GetRegionIdList, OrvexModel::RegionNode, everything);
    }
};

RegionTreeCtrl::RegionTreeCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::RegionTreeCtrl)
{
    ui->setupUi(this);
    m_pProxyModel = new OrvexModel::RegionTreeProxyModel(this);
    // The parts every tree hands over (view, proxy, search box, device manager, delegate), then its settings.
    TreeControl<RegionTreeCtrl>::Parts parts{ui->tvDevTree, m_pProxyModel, ui->wgtSearch, &m_pDeviceManager, &m_pItemDelegate};
    m_pCore = std::make_unique<TreeControl<RegionTreeCtrl>>(this, parts);
    // The vertical, picture and grid buttons have no function in this tree.
    connect(ui->btnRefresh, &QPushButton::clicked, this, &RegionTreeCtrl::OnRefreshSnapshot);
    // The form makes the four buttons checkable alike, but a refresh is an action, not a state:
    // the flag stays, the button lets go of each press and reads as a push button.
    connect(ui->btnRefresh, &QPushButton::toggled, ui->btnRefresh, [this](bool bOn) {
        if (bOn)
            ui->btnRefresh->setChecked(false);
    });
    AccessibleParts::MarkPushButton(ui->btnRefresh);
    // The skin's sheet dresses the tool strip, whose buttons have no text; without one the
    // control keeps Qt's look.
    const QString sheet = Skin::ModuleSheet(QStringLiteral("RegionTreeCtrl"), QStringLiteral("RegionTreeCtrl.qss"));
    if (!sheet.isEmpty())
        Skin::ApplyStyleSheet(this, sheet); // with the pictures' twins on a high-DPI screen
    // The view squares are there for the look: readers hear them as unavailable, with no action.
    for (QWidget* square : std::initializer_list<QWidget*>{ui->btnVertical, ui->btnPicture, ui->btnGrid})
        AccessibleParts::MarkInert(square);
    UpdateAccessibleTexts();
}

RegionTreeCtrl::~RegionTreeCtrl()
{
    m_pCore.reset();
    delete ui;
}

void RegionTreeCtrl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        UpdateAccessibleTexts();
    }
}

void RegionTreeCtrl::SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager) { m_pCore->SetDeviceManager(pDeviceManager); }
void RegionTreeCtrl::SetModel(QAbstractItemModel* pModel) { m_pCore->SetModel(pModel); }
void RegionTreeCtrl::EnableCheckBox(bool bEnable) { m_pItemDelegate->EnableCheckBox(bEnable); }
void RegionTreeCtrl::SetDragDropMode(int iMode) { m_pCore->SetDragDropMode(iMode); }
void RegionTreeCtrl::SetVisibleSearchEdit(bool bVisible) { ui->wgtSearch->setVisible(bVisible); }
void RegionTreeCtrl::SetKeyboardNavigation(bool bEnable)
{
    ui->tvDevTree->SetKeyboardNavigation(bEnable);
    // The one working button of the tool strip; the view squares do nothing and stay out of the way.
    AccessibleParts::SetKeyboardReach({ui->btnRefresh}, bEnable);
}
bool RegionTreeCtrl::IsSearchEditVisible() const { return !ui->wgtSearch->isHidden(); }
bool RegionTreeCtrl::IsCheckBoxEnabled() const { return m_pItemDelegate->IsCheckBoxEnabled(); }
int RegionTreeCtrl::GetDragDropMode() const { return int(ui->tvDevTree->dragDropMode()); }
RegionTreeCtrl::DragDropMode RegionTreeCtrl::dragDropMode() const { return static_cast<DragDropMode>(GetDragDropMode()); }
void RegionTreeCtrl::setSearchEditVisible(bool bVisible) { SetVisibleSearchEdit(bVisible); }
void RegionTreeCtrl::setCheckBoxEnabled(bool bEnable) { EnableCheckBox(bEnable); }
void RegionTreeCtrl::setDragDropMode(int iMode) { SetDragDropMode(iMode); }

void RegionTreeCtrl::HideNodeEmap(bool bHide) { m_pProxyModel->HideNodeEmap(bHide); }
void RegionTreeCtrl::HideNodeP2PDevice(bool bHide) { m_pProxyModel->HideNodeP2PDevice(bHide); }
void RegionTreeCtrl::HideNodeChannel(const std::set<__int64>& ids) { m_pProxyModel->HideNodeChannel(ids); }
void RegionTreeCtrl::HideNodeEmap(const std::set<__int64>& ids) { m_pProxyModel->HideNodeEmap(ids); }
void RegionTreeCtrl::FilterQuorChannelButVideoIn(bool bFilter) { m_pProxyModel->FilterQuorChannelButVideoIn(bFilter); }
void RegionTreeCtrl::AddDeviceBlackList(int iType) { m_pProxyModel->AddDeviceBlackList(iType); }
void RegionTreeCtrl::DelDeviceBlackList(int iType) { m_pProxyModel->DelDeviceBlackList(iType); }
void RegionTreeCtrl::AddDeviceWhiteList(int iType) { m_pProxyModel->AddDeviceWhiteList(iType); }
void RegionTreeCtrl::DelDeviceWhiteList(int iType) { m_pProxyModel->DelDeviceWhiteList(iType); }
void RegionTreeCtrl::AddChannelBlackList(int iType) { m_pProxyModel->AddChannelBlackList(iType); }
void RegionTreeCtrl::DelChannelBlackList(int iType) { m_pProxyModel->DelChannelBlackList(iType); }
void RegionTreeCtrl::AddChannelWhiteList(int iType) { m_pProxyModel->AddChannelWhiteList(iType); }
void RegionTreeCtrl::DelChannelWhiteList(int iType) { m_pProxyModel->DelChannelWhiteList(iType); }
void RegionTreeCtrl::ClearChannelWhiteList() { m_pProxyModel->ClearChannelWhiteList(); }

void RegionTreeCtrl::SetSortType(int iSortType) { m_pCore->WithSorting([&] { m_pProxyModel->SetSortType(iSortType == 0 ? 0 : 1); }); }

void RegionTreeCtrl::SetTopDevice(int iTopDevice)
{
    // The reverse of WithSorting's order: sorting off, the proxy, sorting on.
    ui->tvDevTree->setSortingEnabled(false);
    m_pProxyModel->SetTopDevice(iTopDevice);
    ui->tvDevTree->setSortingEnabled(true);
}

QStandardItem* RegionTreeCtrl::GetItem(const QModelIndex& index) { return m_pCore->ItemOf(index); }
QStandardItem* RegionTreeCtrl::GetSelectedItem() { return m_pCore->SelectedItem(); }
void RegionTreeCtrl::SelectItem(const QStandardItem* pItem) { m_pCore->SelectItem(pItem); }
void RegionTreeCtrl::EditItem(const QModelIndex& index) { m_pCore->EditItem(index); }
void RegionTreeCtrl::CheckItem(QStandardItem* pItem, bool bCheck) { m_pCore->CheckItem(pItem, bCheck); }
void RegionTreeCtrl::SetItemTextColor(QStandardItem* pItem, const QColor& color) { TreeControlCore::SetItemTextColor(pItem, color); }
void RegionTreeCtrl::EnableItem(QStandardItem* pItem, bool bEnable) { TreeControlCore::EnableItem(pItem, bEnable); }
void RegionTreeCtrl::EnableAllItem(QStandardItem* pItem, bool bEnable) { TreeControlCore::EnableAllItem(pItem, bEnable); }
void RegionTreeCtrl::ExpandItem(const QStandardItem* pItem) { m_pCore->ExpandItem(pItem); }
void RegionTreeCtrl::CollapseItem(const QStandardItem* pItem) { m_pCore->CollapseItem(pItem); }
void RegionTreeCtrl::ExpandAllItem(const QStandardItem* pItem) { m_pCore->ExpandAllItem(pItem); }
void RegionTreeCtrl::CollapseAllItem(const QStandardItem* pItem) { m_pCore->CollapseAllItem(pItem); }

void RegionTreeCtrl::GetAllCheckedItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Checked, items); }
void RegionTreeCtrl::GetAllUnCheckedItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Unchecked, items); }
void RegionTreeCtrl::GetCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Checked, items); }
void RegionTreeCtrl::GetUnCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Unchecked, items); }
void RegionTreeCtrl::GetAllVisibleItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Shown, items); }
void RegionTreeCtrl::GetVisibleItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Shown, items); }
void RegionTreeCtrl::GetVisibleItem(const QStandardItem* pItem, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(pItem, TreeControlCore::Pick::Shown, items); }

void RegionTreeCtrl::FilterResearch() { m_pCore->FilterResearch(); }

void RegionTreeCtrl::UpdateSelectedState(QStandardItem* pItem, bool bCheck) { m_pCore->UpdateSelectedState(pItem, bCheck); }
void RegionTreeCtrl::SetParentCheckState(QStandardItem* pItem) { m_pCore->SetParentCheckState(0, pItem); }

void RegionTreeCtrl::OnClicked(const QModelIndex& iIndex, int iMouseButton) { m_pCore->Clicked(iIndex, iMouseButton); }
void RegionTreeCtrl::OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex) { m_pCore->DragDropItem(iSrcIndex, iDstIndex); }
void RegionTreeCtrl::OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText) { m_pCore->EditFinished(iIndex, strNewText, strOldText); }
void RegionTreeCtrl::OnSearch(QString& strFilter) { m_pCore->Search(strFilter); }
void RegionTreeCtrl::OnDelayUpdate(bool bEnable) { m_pCore->RelayDelayUpdate(bEnable); }

void RegionTreeCtrl::OnRefreshSnapshot()
{
    // The region tree has no pictures to refresh.
    Q_UNUSED(m_pProxyModel->sourceModel());
}

QModelIndex RegionTreeCtrl::mapToSource(const QModelIndex& proxyIndex) const { return m_pCore->MapToSource(proxyIndex); }
QModelIndex RegionTreeCtrl::mapFromSource(const QModelIndex& sourceIndex) const { return m_pCore->MapFromSource(sourceIndex); }
void RegionTreeCtrl::InitDisplay() { m_pCore->InitDisplay(); }

void RegionTreeCtrl::UpdateAccessibleTexts()
{
    TreeAccessibility::ControlTexts texts;
    texts.strSearchName = tr("Search");
    texts.strSearchDescription = tr("Type a name and press Return to show the matching nodes");
    texts.strClearName = tr("Clear search");
    texts.strTreeName = tr("Regions");
    texts.strTreeDescription = tr("Regions with their channels and e-maps");
    TreeAccessibility::NameSearchAndTree(ui->wgtSearch, ui->tvDevTree, texts);
    // Only the refresh button works in this tree; the view buttons are there for the look.
    SetAccessibleTexts(ui->btnVertical, tr("List with pictures"), tr("Not offered in the region tree"));
    SetAccessibleTexts(ui->btnPicture, tr("Picture view"), tr("Not offered in the region tree"));
    SetAccessibleTexts(ui->btnGrid, tr("Grid view"), tr("Not offered in the region tree"));
    SetAccessibleTexts(ui->btnRefresh, tr("Refresh snapshots"), tr("Takes the snapshot pictures again"));
}

} // namespace OrvexComponent
