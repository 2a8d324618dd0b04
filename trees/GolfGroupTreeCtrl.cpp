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

#include "CommonFun.h"

#include <QEvent>

namespace OrvexComponent {

template <>
struct TreePolicy<GolfGroupTreeCtrl> : GroupTreePolicy<GolfGroupTreeCtrl, OrvexModel::GolfGroupTreeModel, OrvexModel::GolfGroupTreeProxyModel>
{
    static constexpr const char* kDuplicateName = QT_TRANSLATE_NOOP("OrvexComponent::GolfGroupTreeCtrl", "Device Title [%1] has in list!");
    static constexpr const char* kNotMovable = QT_TRANSLATE_NOOP("OrvexComponent::GolfGroupTreeCtrl", "Group node not support drag and drop!");
};

namespace {
using ThisGroupTree = GolfGroupTreeCtrl;
}
#include "trees/GroupTreeForwards.inc"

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

    // The skin's sheet dresses the tool strip; without one the control keeps Qt's look.
    setObjectName(QStringLiteral("GolfGroupTreeCtrl"));
    QString sheet;
    if (Sarn::CommonFun::loadStyleSheet(Sarn::CommonFun::GetSkinPath(QStringLiteral("GroupTreeCtrl"), objectName() + QStringLiteral(".qss")), sheet))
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
    SetAccessibleTexts(ui->btnGrid, tr("Grid view"), tr("Shows the snapshot pictures in a grid"));
    SetAccessibleTexts(ui->btnRefresh, tr("Refresh snapshots"), tr("Takes the snapshot pictures again"));
}

} // namespace OrvexComponent
