#include "GroupTreeCtrl.h"

#include "trees/CheckPropagation.h"
#include "trees/TreeControlCore.h"
#include "trees/TreeEditing.h"
#include "trees/TreeItemDelegate.h"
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
    WireViewAndDelegate();
    m_pItemDelegate->SetTreeMode(0);
    connect(ui->tvDevTree, &TreeViewBase::SignalDragDropItem, this, &GroupTreeCtrl::OnDragDropItem);
    connect(m_pItemDelegate, &TreeItemDelegate::SignalVIButtonClicked, this, &GroupTreeCtrl::SignalVIButtonClicked);
}

GroupTreeCtrl::~GroupTreeCtrl()
{
    delete ui;
}

#define ORVEX_TREE_CTRL GroupTreeCtrl
#include "TreeCtrlCommon.inc"
#include "GroupTreeOps.inc"
#undef ORVEX_TREE_CTRL

QStandardItem* GroupTreeCtrl::LookupNode(int iNodeType, __int64 id) const
{
    auto* model = qobject_cast<GroupTreeModel*>(m_pProxyModel->sourceModel());
    return model ? model->GetItem(iNodeType, id) : nullptr;
}

void GroupTreeCtrl::InitDisplay()
{
    ExpandItem(LookupNode(kRootNodeType, kRootNodeId));
}

} // namespace OrvexComponent
