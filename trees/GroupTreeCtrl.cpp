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

namespace {
using ThisGroupTree = GroupTreeCtrl;
}
#include "trees/GroupTreeForwards.inc"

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
