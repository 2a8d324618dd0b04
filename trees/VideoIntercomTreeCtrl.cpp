#include "VideoIntercomTreeCtrl.h"

#include "trees/CheckPropagation.h"
#include "trees/TreeControlCore.h"
#include "trees/TreeEditing.h"
#include "trees/TreeItemDelegate.h"
#include "TreeProxyModels.h"
#include "TreeRoles.h"
#include "ui_VideoIntercomTreeCtrl.h"

#include <QStandardItemModel>

namespace OrvexComponent {

using namespace OrvexModel;

VideoIntercomTreeCtrl::VideoIntercomTreeCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoIntercomTreeCtrl)
{
    ui->setupUi(this);
    m_pProxyModel = new VideoIntercomTreeProxyModel(this);
    WireViewAndDelegate();
    connect(m_pItemDelegate, &TreeItemDelegate::SignalVIButtonClicked, this, &VideoIntercomTreeCtrl::SignalVIButtonClicked);
}

VideoIntercomTreeCtrl::~VideoIntercomTreeCtrl()
{
    delete ui;
}

#define ORVEX_TREE_CTRL VideoIntercomTreeCtrl
#include "TreeCtrlCommon.inc"
#undef ORVEX_TREE_CTRL

bool VideoIntercomTreeCtrl::IsUniqueDeviceName(const std::string& name)
{
    return TreeEditing::IsUniqueDeviceName(m_pDeviceManager, name);
}

void VideoIntercomTreeCtrl::SetTopDevice(int iTopDevice)
{
    m_pCore->WithSorting([&] { m_pProxyModel->SetTopDevice(iTopDevice); });
}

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

void VideoIntercomTreeCtrl::ExpandAllItem(const QStandardItem* pItem)
{
    if (pItem)
        m_pCore->ExpandAllItem(pItem);
    else
        m_pCore->ExpandWholeTree();
}

bool VideoIntercomTreeCtrl::hasChildren(const QStandardItem* pItem) { return m_pCore->HasShownChildren(pItem); }

void VideoIntercomTreeCtrl::UpdateSelectedState(QStandardItem* pItem, bool bCheck)
{
    // One item layout for the whole propagation, however many rows it writes.
    ui->tvDevTree->DelayUpdate(true);
    IntercomCheckPropagation(*m_pCore, m_pDeviceManager, m_bOnlyQuorCheck).UpdateSelectedState(pItem, bCheck);
    ui->tvDevTree->DelayUpdate(false);
}

void VideoIntercomTreeCtrl::SetParentCheckState(int iNodeType, QStandardItem* pItem)
{
    IntercomCheckPropagation(*m_pCore, m_pDeviceManager, m_bOnlyQuorCheck).SetParentCheckState(iNodeType, pItem);
}

void VideoIntercomTreeCtrl::SetCheckState(QStandardItem* pItem)
{
    CheckPropagation(*m_pCore).SetCheckState(pItem);
}

void VideoIntercomTreeCtrl::OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText)
{
    switch (TreeEditing::RenameInIntercomTree(m_pDeviceManager, *m_pCore, iIndex, strNewText, strOldText)) {
    case TreeEditing::Outcome::DuplicateDeviceName:
        TreeEditing::Notify(tr("Device Title [%1] has in list!").arg(strNewText));
        break;
    case TreeEditing::Outcome::OtherNode:
        emit SignalOtherNodeEditFinished(iIndex, strNewText, strOldText);
        break;
    default:
        break;
    }
}

void VideoIntercomTreeCtrl::OnSearch(QString& strFilter)
{
    if (strFilter.isEmpty()) {
        m_pProxyModel->Search(QString());
        InitDisplay();
        emit SignalSearchChanged();
        return;
    }
    // Nothing is collapsed first in this tree.
    m_pCore->RunSearch(
        strFilter, [this](const QString& text) { m_pProxyModel->Search(text); },
        [this] { return m_pProxyModel->GetExpandAcceptsRow(); }, nullptr);
    emit SignalSearchChanged();
}

void VideoIntercomTreeCtrl::InitDisplay()
{
}

bool VideoIntercomTreeCtrl::CheckChannelStatus(__int64 channelId, bool bCheck)
{
    return CheckRules::CheckChannelStatus(m_pDeviceManager, channelId, bCheck);
}

} // namespace OrvexComponent
