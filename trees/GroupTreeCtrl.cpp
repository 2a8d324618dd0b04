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
