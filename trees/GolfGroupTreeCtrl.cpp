#include "GolfGroupTreeCtrl.h"

#include "trees/CheckPropagation.h"
#include "trees/TreeControlCore.h"
#include "trees/TreeEditing.h"
#include "trees/TreeItemDelegate.h"
#include "TreeModels.h"
#include "TreeProxyModels.h"
#include "TreeRoles.h"
#include "ui_GolfGroupTreeCtrl.h"

#include "CommonFun.h"

#include <QStandardItemModel>

namespace OrvexComponent {

using namespace OrvexModel;

GolfGroupTreeCtrl::GolfGroupTreeCtrl(QWidget* parent, int mode)
    : QWidget(parent)
    , ui(new Ui::GolfGroupTreeCtrl)
    , m_iGroupTreeMode(mode)
{
    ui->setupUi(this);
    m_pProxyModel = new GolfGroupTreeProxyModel(this, mode);
    for (int channelType : {1, 5, 6, 7, 8})
        m_pProxyModel->AddChannelWhiteList(channelType);
    WireViewAndDelegate();
    m_pItemDelegate->SetTreeMode(mode);
    connect(ui->tvDevTree, &TreeViewBase::SignalDragDropItem, this, &GolfGroupTreeCtrl::OnDragDropItem);
    connect(m_pItemDelegate, &TreeItemDelegate::SignalVIButtonClicked, this, &GolfGroupTreeCtrl::SignalVIButtonClicked);

    connect(ui->btnVertical, &QPushButton::clicked, this, &GolfGroupTreeCtrl::OnBtnVerticalClicked);
    connect(ui->btnPicture, &QPushButton::clicked, this, &GolfGroupTreeCtrl::OnBtnPictureClicked);
    connect(ui->btnRefresh, &QPushButton::clicked, this, &GolfGroupTreeCtrl::OnRefreshSnapshot);
    ui->btnGrid->hide();

    // The skin's sheet dresses the tool strip; without one the control keeps Qt's look.
    setObjectName(QStringLiteral("GolfGroupTreeCtrl"));
    QString sheet;
    if (Sarn::CommonFun::loadStyleSheet(Sarn::CommonFun::GetSkinPath(QStringLiteral("GroupTreeCtrl"), objectName() + QStringLiteral(".qss")), sheet))
        setStyleSheet(sheet);
}

GolfGroupTreeCtrl::~GolfGroupTreeCtrl()
{
    delete ui;
}

#define ORVEX_TREE_CTRL GolfGroupTreeCtrl
#include "TreeCtrlCommon.inc"
#include "GroupTreeOps.inc"
#undef ORVEX_TREE_CTRL

QStandardItem* GolfGroupTreeCtrl::LookupNode(int iNodeType, __int64 id) const
{
    auto* model = qobject_cast<GolfGroupTreeModel*>(m_pProxyModel->sourceModel());
    return model ? model->GetItem(iNodeType, id) : nullptr;
}

bool GolfGroupTreeCtrl::ChangeGroupTreeMode(int mode)
{
    if (mode == m_iGroupTreeMode)
        return true;
    m_iGroupTreeMode = mode;
    m_pItemDelegate->SetTreeMode(mode);
    ui->tvDevTree->update();
    // Row heights follow the mode: lay the rows out again.
    ui->tvDevTree->doItemsLayout();
    return true;
}

void GolfGroupTreeCtrl::ClickBtnRef()
{
    emit ui->btnRefresh->clicked(false);
}

void GolfGroupTreeCtrl::OnRefreshSnapshot()
{
    if (auto* model = qobject_cast<GolfGroupTreeModel*>(m_pProxyModel->sourceModel()))
        model->RefreshSnapshot();
}

void GolfGroupTreeCtrl::OnBtnPictureClicked()
{
    if (m_iGroupTreeMode == 2)
        return;
    m_pItemDelegate->SetTreeMode(2);
    ui->tvDevTree->update();
    ui->tvDevTree->doItemsLayout();
    m_iGroupTreeMode = 2;
}

void GolfGroupTreeCtrl::OnBtnVerticalClicked()
{
    if (m_iGroupTreeMode == 1)
        return;
    m_pItemDelegate->SetTreeMode(1);
    ui->tvDevTree->update();
    ui->tvDevTree->doItemsLayout();
    m_iGroupTreeMode = 1;
}

void GolfGroupTreeCtrl::InitDisplay()
{
    ExpandItem(LookupNode(kRootNodeType, kRootNodeId));
}

} // namespace OrvexComponent
