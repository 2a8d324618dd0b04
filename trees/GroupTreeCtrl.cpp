#include "GroupTreeCtrl.h"

#include "CheckPropagation.h"
#include "TreeControlCore.h"
#include "TreeEditing.h"
#include "TreeItemDelegate.h"
#include "TreeModels.h"
#include "TreeProxyModels.h"
#include "TreeRoles.h"
#include "ui_GroupTreeCtrl.h"

#include <QStandardItemModel>

namespace OrvexComponent {

using namespace OrvexModel;

GroupTreeCtrl::GroupTreeCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::GroupTreeCtrl)
{
    ui->setupUi(this);
    m_pProxyModel = new GroupTreeProxyModel(this);
    for (int channelType : {1, 5, 6, 7, 8})
        m_pProxyModel->AddChannelWhiteList(channelType);
    ui->tvDevTree->setModel(m_pProxyModel);
    ui->tvDevTree->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_pCore = std::make_unique<TreeControlCore>(m_pProxyModel, ui->tvDevTree);

    connect(ui->tvDevTree, &KivGUI::KivTreeView::SignalClicked, this, &GroupTreeCtrl::OnClicked);
    connect(ui->tvDevTree, &QAbstractItemView::doubleClicked, this, &GroupTreeCtrl::SignalDblClicked);
    connect(ui->tvDevTree, &TreeViewBase::SignalDragDropItem, this, &GroupTreeCtrl::OnDragDropItem);

    m_pItemDelegate = new TreeItemDelegate(this);
    m_pItemDelegate->SetTreeMode(0);
    ui->tvDevTree->setItemDelegate(m_pItemDelegate);

    connect(m_pItemDelegate, &TreeItemDelegate::SignalEditFinished, this, &GroupTreeCtrl::OnEditFinished);
    connect(m_pItemDelegate, &TreeItemDelegate::SignalChecked, this, &GroupTreeCtrl::SignalChecked);
    connect(m_pItemDelegate, &TreeItemDelegate::SignalDelayUpdate, this, &GroupTreeCtrl::OnDelayUpdate);
    connect(m_pItemDelegate, &TreeItemDelegate::SignalVIButtonClicked, this, &GroupTreeCtrl::SignalVIButtonClicked);
    connect(ui->wgtSearch, &KivGUI::KivSearchEdit::SignalSearchBtnClicked, this, &GroupTreeCtrl::OnSearch);
}

GroupTreeCtrl::~GroupTreeCtrl()
{
    delete ui;
}

void GroupTreeCtrl::SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager)
{
    m_pDeviceManager = pDeviceManager;
    ui->tvDevTree->SetDeviceManager(pDeviceManager);
    if (m_pProxyModel)
        m_pProxyModel->SetDeviceManager(pDeviceManager);
}

void GroupTreeCtrl::SetModel(QAbstractItemModel* pModel)
{
    TreeControlCore::RewireDelayUpdate(m_pProxyModel->sourceModel(), nullptr, this);
    m_pProxyModel->SetModel(pModel);
    TreeControlCore::RewireDelayUpdate(nullptr, pModel, this);
    InitDisplay();
}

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
void GroupTreeCtrl::SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegExp& rx)
{
    m_pProxyModel->SetAcceptDevieTypeNameFilter(bEnable, iDeviceType, rx);
}
void GroupTreeCtrl::SetFilterOneDevChannelButSomeTypes(bool bEnable, int iDeviceType, const std::set<int>& channelTypes)
{
    m_pProxyModel->SetFilterOneDevChannelButSomeTypes(bEnable, iDeviceType, channelTypes);
}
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

void GroupTreeCtrl::SetTopDevice(int iTopDevice)
{
    m_pCore->WithSorting([&] { m_pProxyModel->SetTopDevice(iTopDevice); });
}

void GroupTreeCtrl::SetDragDropMode(int iMode) { m_pCore->SetDragDropMode(iMode); }
void GroupTreeCtrl::SetDragDropItemType(const std::vector<int>& types) { m_vecDragDropItemType = types; }
void GroupTreeCtrl::EnableCheckBox(bool bEnable) { m_pItemDelegate->EnableCheckBox(bEnable); }
void GroupTreeCtrl::EnableVIButton(bool bEnable) { m_pItemDelegate->EnableVIButton(bEnable); }
void GroupTreeCtrl::SetOfflineChannelCheck(bool bCheck) { m_bOfflineChannelCheck = bCheck; }
void GroupTreeCtrl::SetNoUserControlCheck(bool bCheck) { m_bNoUserControlCheck = bCheck; }
void GroupTreeCtrl::SetVisibleSearchEdit(bool bVisible) { ui->wgtSearch->setVisible(bVisible); }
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

void GroupTreeCtrl::FilterResearch()
{
    QString pattern = m_pProxyModel->filterRegExp().pattern();
    if (!pattern.isEmpty())
        OnSearch(pattern);
}

void GroupTreeCtrl::UpdateSelectedState(QStandardItem* pItem, bool bCheck)
{
    GroupCheckPropagation(*m_pCore, m_pDeviceManager, m_bOfflineChannelCheck, m_bNoUserControlCheck)
        .UpdateSelectedState(pItem, bCheck);
}

void GroupTreeCtrl::SetParentCheckState(int iNodeType, QStandardItem* pItem)
{
    GroupCheckPropagation(*m_pCore, m_pDeviceManager, m_bOfflineChannelCheck, m_bNoUserControlCheck)
        .SetParentCheckState(iNodeType, pItem);
}

void GroupTreeCtrl::SetCheckState(QStandardItem* pItem)
{
    CheckPropagation(*m_pCore).SetCheckState(pItem);
}

bool GroupTreeCtrl::IsUniqueDeviceName(const std::string& name)
{
    return TreeEditing::IsUniqueDeviceName(m_pDeviceManager, name);
}

void GroupTreeCtrl::OnClicked(const QModelIndex& iIndex, int iMouseButton)
{
    ui->tvDevTree->setCurrentIndex(iIndex);
    emit SignalClicked(iIndex, iMouseButton);
}

void GroupTreeCtrl::OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex)
{
    if (!iSrcIndex.isValid())
        return;
    const QModelIndex source = mapToSource(iSrcIndex);
    const __int64 srcId = source.data(NodeIdRole).toLongLong();
    const int srcType = source.data(NodeTypeRole).toInt();
    if (!m_vecDragDropItemType.empty()
        && std::find(m_vecDragDropItemType.begin(), m_vecDragDropItemType.end(), srcType) == m_vecDragDropItemType.end())
        return;
    const QModelIndex target = mapToSource(iDstIndex);
    const bool ontoGroup = target.isValid() && target.data(NodeTypeRole).toInt() == GroupNode;
    const __int64 dstId = target.data(NodeIdRole).toLongLong();
    switch (srcType) {
    case GroupNode:
        TreeEditing::Notify(tr("Group node not support drag and drop!"));
        break;
    case DeviceNode:
        if (ontoGroup && m_pDeviceManager)
            m_pDeviceManager->MoveDeviceToGroup(srcId, dstId);
        break;
    case EmapNode:
        if (ontoGroup && TreeEditing::EmapIsFree(m_pDeviceManager, srcId))
            m_pDeviceManager->MoveEmapToGroup(srcId, dstId);
        break;
    default:
        emit SignalOtherNodeDragDropItem(iSrcIndex, iDstIndex);
        break;
    }
}

void GroupTreeCtrl::OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText)
{
    if (!m_pDeviceManager)
        return;
    const QString name = TreeEditing::NameToStore(strNewText, strOldText);
    if (name.isEmpty())
        return;
    const QModelIndex source = mapToSource(iIndex);
    const __int64 id = source.data(NodeIdRole).toLongLong();
    switch (source.data(NodeTypeRole).toInt()) {
    case GroupNode:
        m_pDeviceManager->RenameGroup(id, name.toStdString().c_str());
        break;
    case DeviceNode:
        if (!TreeEditing::RenameDevice(m_pDeviceManager, id, name))
            TreeEditing::Notify(tr("Device Title [%1] has in list!").arg(strNewText));
        break;
    case ChannelNode:
        m_pDeviceManager->RenameChannel(id, name.toStdString().c_str());
        break;
    case EmapNode:
        TreeEditing::RenameEmap(m_pDeviceManager, id, name);
        break;
    default:
        emit SignalOtherNodeEditFinished(iIndex, strNewText, strOldText);
        break;
    }
}

void GroupTreeCtrl::OnSearch(QString& strFilter)
{
    if (strFilter.isEmpty()) {
        m_pProxyModel->Search(QString());
        InitDisplay();
        emit SignalSearchChanged();
        return;
    }
    m_pCore->RunSearch(
        strFilter, [this](const QString& text) { m_pProxyModel->Search(text); },
        [this] { return m_pProxyModel->GetExpandAcceptsRow(); },
        [this] {
            auto* model = qobject_cast<GroupTreeModel*>(m_pProxyModel->sourceModel());
            if (!m_pDeviceManager || !model)
                return;
            std::vector<__int64> groups;
            m_pDeviceManager->GetGroupIdList(-1, groups);
            for (__int64 id : groups)
                CollapseAllItem(model->GetItem(GroupNode, id));
        });
    emit SignalSearchChanged();
}

void GroupTreeCtrl::OnDelayUpdate(bool bEnable)
{
    ui->tvDevTree->DelayUpdate(bEnable);
}

QModelIndex GroupTreeCtrl::mapToSource(const QModelIndex& proxyIndex) const { return m_pCore->MapToSource(proxyIndex); }
QModelIndex GroupTreeCtrl::mapFromSource(const QModelIndex& sourceIndex) const { return m_pCore->MapFromSource(sourceIndex); }

void GroupTreeCtrl::InitDisplay()
{
    if (auto* model = qobject_cast<GroupTreeModel*>(m_pProxyModel->sourceModel()))
        ExpandItem(model->GetItem(kRootNodeType, kRootNodeId));
}

bool GroupTreeCtrl::CheckChannelStatus(__int64 channelId, bool bCheck)
{
    return CheckRules::CheckChannelStatus(m_pDeviceManager, channelId, bCheck);
}

bool GroupTreeCtrl::IsStroageChannelAllowCheck(__int64 deviceId)
{
    return CheckRules::IsStorageChannelAllowCheck(m_pDeviceManager, deviceId, m_bOfflineChannelCheck);
}

bool GroupTreeCtrl::IsPembNoUserOprationAllowCheck(__int64 deviceId)
{
    return CheckRules::IsNoUserOperationAllowCheck(m_pDeviceManager, deviceId, m_bNoUserControlCheck);
}

} // namespace OrvexComponent
