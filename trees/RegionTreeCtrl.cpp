#include "RegionTreeCtrl.h"

#include "TreeModels.h"
#include "TreeProxyModels.h"
#include "common/AccessibleParts.h"
#include "skin/AccessibleText.h"
#include "skin/SkinStyle.h"
#include "trees/TreeCtrlBasePrivate.h"
#include "trees/TreeViewAccessible.h"
#include "ui_RegionTreeCtrl.h"

#include <QEvent>

namespace OrvexComponent {

namespace {
// The region tree's rules: the channel types it shows, the root region opened, the region
// propagation, renames of regions, channels and e-maps, drops of channels and free e-maps into
// regions, and the regions a search closes first.
class RegionTreePolicy final : public TreeKindPolicy
{
public:
    // The macro only marks the text for the translation tools; Drop has it looked up when the
    // notice is shown. The English wording is the key, so changing it here loses the existing
    // translations.
    static constexpr const char* kNotMovable = QT_TRANSLATE_NOOP("OrvexComponent::RegionTreeCtrl", "Region node not support drag and drop!");

    const char* Context() const override { return "OrvexComponent::RegionTreeCtrl"; }
    void Prepare(OrvexModel::TreeProxyModelBase& proxy) const override
    {
        ShowDeviceTreeChannels(static_cast<OrvexModel::RegionTreeProxyModel&>(proxy));
    }
    void InitDisplay(TreeControl& core) const override { core.ExpandItem(core.Lookup(OrvexModel::kRootNodeType, OrvexModel::kRootNodeId)); }

    void UpdateSelectedState(const TreeControl& core, QStandardItem* pItem, bool bCheck) const override
    {
        RegionCheckPropagation(core, core.DeviceManager()).UpdateSelectedState(pItem, bCheck);
    }

    // The region tree's form takes no node type.
    void SetParentCheckState(const TreeControl& core, int, QStandardItem* pItem) const override
    {
        RegionCheckPropagation(core, core.DeviceManager()).SetParentCheckState(pItem);
    }

    // Nothing to show after a rename: other nodes are not the host's here.
    void Rename(TreeControl& core, const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText) const override
    {
        TreeEditing::RenameInRegionTree(core.DeviceManager(), core, iIndex, strNewText, strOldText);
    }

    void Drop(TreeControl& core, const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex) const override
    {
        if (TreeEditing::DropInRegionTree(core.DeviceManager(), core, iSrcIndex, iDstIndex) == TreeEditing::Outcome::RegionNotMovable)
            TreeEditing::Notify(core.Text(kNotMovable));
    }

    std::vector<QModelIndex> OpenListed(TreeControl& core, bool& everything) const override
    {
        return core.OpenListed(&OrvexLogic::IDeviceManager::GetRegionIdList, OrvexModel::RegionNode, everything);
    }

    QStandardItem* Lookup(QAbstractItemModel* pModel, int iNodeType, __int64 id) const override
    {
        return LookupIn<OrvexModel::RegionTreeModel>(pModel, iNodeType, id);
    }
};

using RegionTreePrivate = TreeFormPrivate<Ui::RegionTreeCtrl, OrvexModel::RegionTreeProxyModel>;
RegionTreePrivate& Region(TreeCtrlBasePrivate& d) { return static_cast<RegionTreePrivate&>(d); }
} // namespace

RegionTreeCtrl::RegionTreeCtrl(QWidget* parent)
    : TreeCtrlBase(*new RegionTreePrivate(std::make_unique<RegionTreePolicy>()), parent)
{
    Ui::RegionTreeCtrl* ui = &Region(Private()).ui;
    Private().core->RelayDrops();
    // The vertical, picture and grid buttons have no function in this tree.
    connect(ui->btnRefresh, &QPushButton::clicked, this, &RegionTreeCtrl::OnRefreshSnapshot);
    // The form makes the four buttons checkable alike, but a refresh is an action, not a state:
    // the flag stays, the button lets go of each press and reads as a push button.
    connect(ui->btnRefresh, &QPushButton::toggled, ui->btnRefresh, [ui](bool bOn) {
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

RegionTreeCtrl::~RegionTreeCtrl() = default;

void RegionTreeCtrl::changeEvent(QEvent* event)
{
    TreeCtrlBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Region(Private()).ui.retranslateUi(this);
        UpdateAccessibleTexts();
    }
}

void RegionTreeCtrl::SetKeyboardNavigation(bool bEnable)
{
    TreeCtrlBase::SetKeyboardNavigation(bEnable);
    Ui::RegionTreeCtrl* ui = &Region(Private()).ui;
    // The one working button of the tool strip; the view squares do nothing and stay out of the way.
    AccessibleParts::SetKeyboardReach({ui->btnRefresh}, bEnable);
}

void RegionTreeCtrl::HideNodeEmap(bool bHide) { Region(Private()).Proxy().HideNodeEmap(bHide); }
void RegionTreeCtrl::HideNodeChannel(const std::set<__int64>& ids) { Region(Private()).Proxy().HideNodeChannel(ids); }
void RegionTreeCtrl::HideNodeEmap(const std::set<__int64>& ids) { Region(Private()).Proxy().HideNodeEmap(ids); }
void RegionTreeCtrl::FilterQuorChannelButVideoIn(bool bFilter) { Region(Private()).Proxy().FilterQuorChannelButVideoIn(bFilter); }
void RegionTreeCtrl::AddChannelBlackList(int iType) { Region(Private()).Proxy().AddChannelBlackList(iType); }
void RegionTreeCtrl::DelChannelBlackList(int iType) { Region(Private()).Proxy().DelChannelBlackList(iType); }
void RegionTreeCtrl::AddChannelWhiteList(int iType) { Region(Private()).Proxy().AddChannelWhiteList(iType); }
void RegionTreeCtrl::DelChannelWhiteList(int iType) { Region(Private()).Proxy().DelChannelWhiteList(iType); }
void RegionTreeCtrl::ClearChannelWhiteList() { Region(Private()).Proxy().ClearChannelWhiteList(); }

void RegionTreeCtrl::SetSortType(int iSortType) { Private().core->WithSorting([&] { Region(Private()).Proxy().SetSortType(iSortType == 0 ? 0 : 1); }); }

void RegionTreeCtrl::SetTopDevice(int iTopDevice)
{
    Ui::RegionTreeCtrl* ui = &Region(Private()).ui;
    // The reverse of WithSorting's order: sorting off, the proxy, sorting on.
    ui->tvDevTree->setSortingEnabled(false);
    Region(Private()).Proxy().SetTopDevice(iTopDevice);
    ui->tvDevTree->setSortingEnabled(true);
}

void RegionTreeCtrl::SetParentCheckState(QStandardItem* pItem) { Private().core->SetParentCheckState(0, pItem); }

void RegionTreeCtrl::OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex) { Private().core->DragDropItem(iSrcIndex, iDstIndex); }

void RegionTreeCtrl::OnRefreshSnapshot()
{
    // The region tree has no pictures to refresh.
    Q_UNUSED(Region(Private()).Proxy().sourceModel());
}

void RegionTreeCtrl::UpdateAccessibleTexts()
{
    Ui::RegionTreeCtrl* ui = &Region(Private()).ui;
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
