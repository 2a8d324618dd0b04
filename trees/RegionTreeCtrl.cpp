#include "RegionTreeCtrl.h"

#include "trees/CheckPropagation.h"
#include "trees/TreeControlCore.h"
#include "trees/TreeEditing.h"
#include "trees/TreeItemDelegate.h"
#include "TreeModels.h"
#include "TreeProxyModels.h"
#include "TreeRoles.h"
#include "ui_RegionTreeCtrl.h"

#include <QStandardItemModel>

namespace OrvexComponent {

using namespace OrvexModel;

RegionTreeCtrl::RegionTreeCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::RegionTreeCtrl)
{
    ui->setupUi(this);
    m_pProxyModel = new RegionTreeProxyModel(this);
    for (int channelType : {1, 5, 6, 7, 8})
        m_pProxyModel->AddChannelWhiteList(channelType);
    WireViewAndDelegate();
    connect(ui->tvDevTree, &TreeViewBase::SignalDragDropItem, this, &RegionTreeCtrl::OnDragDropItem);

    // The vertical, picture and grid buttons have no function in this tree.
    connect(ui->btnRefresh, &QPushButton::clicked, this, &RegionTreeCtrl::OnRefreshSnapshot);
}

RegionTreeCtrl::~RegionTreeCtrl()
{
    delete ui;
}

#define ORVEX_TREE_CTRL RegionTreeCtrl
#include "TreeCtrlCommon.inc"
#undef ORVEX_TREE_CTRL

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

void RegionTreeCtrl::SetSortType(int iSortType)
{
    m_pCore->WithSorting([&] { m_pProxyModel->SetSortType(iSortType == 0 ? 0 : 1); });
}

void RegionTreeCtrl::SetTopDevice(int iTopDevice)
{
    // The reverse of the group tree's order: sorting off, the proxy, sorting on.
    m_pCore->WithSorting([&] { m_pProxyModel->SetTopDevice(iTopDevice); }, true);
}

void RegionTreeCtrl::ExpandAllItem(const QStandardItem* pItem) { m_pCore->ExpandAllItem(pItem); }

void RegionTreeCtrl::UpdateSelectedState(QStandardItem* pItem, bool bCheck)
{
    // One item layout for the whole propagation, however many rows it writes.
    ui->tvDevTree->DelayUpdate(true);
    RegionCheckPropagation(*m_pCore, m_pDeviceManager).UpdateSelectedState(pItem, bCheck);
    ui->tvDevTree->DelayUpdate(false);
}

void RegionTreeCtrl::SetParentCheckState(QStandardItem* pItem)
{
    RegionCheckPropagation(*m_pCore, m_pDeviceManager).SetParentCheckState(pItem);
}

void RegionTreeCtrl::OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex)
{
    if (TreeEditing::DropInRegionTree(m_pDeviceManager, *m_pCore, iSrcIndex, iDstIndex)
        == TreeEditing::Outcome::RegionNotMovable)
        TreeEditing::Notify(tr("Region node not support drag and drop!"));
}

void RegionTreeCtrl::OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText)
{
    TreeEditing::RenameInRegionTree(m_pDeviceManager, *m_pCore, iIndex, strNewText, strOldText);
}

void RegionTreeCtrl::OnSearch(QString& strFilter)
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
        [this] { m_pCore->CollapseListedGroups(m_pDeviceManager, true, [this](__int64 id) { return LookupNode(RegionNode, id); }); });
    emit SignalSearchChanged();
}

void RegionTreeCtrl::OnRefreshSnapshot()
{
    // The region tree has no pictures to refresh.
    Q_UNUSED(m_pProxyModel->sourceModel());
}

QStandardItem* RegionTreeCtrl::LookupNode(int iNodeType, __int64 id) const
{
    auto* model = qobject_cast<RegionTreeModel*>(m_pProxyModel->sourceModel());
    return model ? model->GetItem(iNodeType, id) : nullptr;
}

void RegionTreeCtrl::InitDisplay()
{
    ExpandItem(LookupNode(kRootNodeType, kRootNodeId));
}

} // namespace OrvexComponent
