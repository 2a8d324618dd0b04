/*
 * Sets up the golf variant of the group tree on the shared group-tree base and switches it between
 * a big-picture view and a list with small pictures. The mode shown is one integer in the private
 * object; the two mode buttons and the public setters change it through ShowMode, which passes it
 * to the row delegate, lays the rows out again and rewrites the accessible texts. Refreshing goes
 * another way: through the proxy to the source model.
 */
#include "GolfGroupTreeCtrl.h"

#include "TreeModels.h"
#include "TreeProxyModels.h"
#include "common/AccessibleParts.h"
#include "skin/AccessibleText.h"
#include "skin/SkinStyle.h"
#include "trees/GroupTreePolicy.h"
#include "trees/TreeViewAccessible.h"
#include "ui_GolfGroupTreeCtrl.h"

#include <QEvent>

namespace OrvexComponent {

namespace {
struct GolfGroupTreeMessages
{
    // Must stay equal to the context literal inside each QT_TRANSLATE_NOOP below: the macro only
    // marks the text for extraction under that context, and a lookup under another one finds no
    // translation.
    static constexpr const char* kContext = "OrvexComponent::GolfGroupTreeCtrl";
    static constexpr const char* kDuplicateName = QT_TRANSLATE_NOOP("OrvexComponent::GolfGroupTreeCtrl", "Device Title [%1] has in list!");
    static constexpr const char* kNotMovable = QT_TRANSLATE_NOOP("OrvexComponent::GolfGroupTreeCtrl", "Group node not support drag and drop!");
};

// The golf form, the golf proxy in the mode the control is built with, and the mode shown.
class GolfGroupTreePrivate : public TreeFormPrivate<Ui::GolfGroupTreeCtrl, OrvexModel::GolfGroupTreeProxyModel>
{
public:
    explicit GolfGroupTreePrivate(int mode)
        : TreeFormPrivate(std::make_unique<GroupTreePolicy<GolfGroupTreeMessages, OrvexModel::GolfGroupTreeModel>>())
        , iGroupTreeMode(mode)
    {
    }
    // Reads iGroupTreeMode, which is set only after the base part is constructed, so it must not
    // be called before this object is complete.
    OrvexModel::TreeProxyModelBase* MakeProxy(QObject* parent) const override
    {
        return new OrvexModel::GolfGroupTreeProxyModel(parent, iGroupTreeMode);
    }

    int iGroupTreeMode;
};

// The cast is unchecked; it holds because the control's constructor hands its base a
// GolfGroupTreePrivate.
GolfGroupTreePrivate& Golf(TreeCtrlBasePrivate& d) { return static_cast<GolfGroupTreePrivate&>(d); }
} // namespace

GolfGroupTreeCtrl::GolfGroupTreeCtrl(QWidget* parent, int mode)
    : GroupTreeCtrlBase(*new GolfGroupTreePrivate(mode), parent)
{
    // Set directly because the private object already holds `mode`: ChangeGroupTreeMode would find
    // it equal and leave the delegate untold.
    Private().pDelegate->SetTreeMode(mode);

    connect(Golf(Private()).ui.btnVertical, &QPushButton::clicked, this, &GolfGroupTreeCtrl::OnBtnVerticalClicked);
    connect(Golf(Private()).ui.btnPicture, &QPushButton::clicked, this, &GolfGroupTreeCtrl::OnBtnPictureClicked);
    connect(Golf(Private()).ui.btnRefresh, &QPushButton::clicked, this, &GolfGroupTreeCtrl::OnRefreshSnapshot);
    Golf(Private()).ui.btnGrid->hide();
    // The two mode buttons read as a choice: the one of the mode shown is checked.
    AccessibleParts::MarkChoice(Golf(Private()).ui.btnPicture);
    AccessibleParts::MarkChoice(Golf(Private()).ui.btnVertical);

    // The skin's sheet dresses the tool strip; without one the control keeps Qt's look.
    setObjectName(QStringLiteral("GolfGroupTreeCtrl"));
    // The object name set just above is part of the file name, giving GolfGroupTreeCtrl.qss, so it
    // has to be set first.
    const QString sheet = Skin::ModuleSheet(QStringLiteral("GroupTreeCtrl"), objectName() + QStringLiteral(".qss"));
    if (!sheet.isEmpty())
        Skin::ApplyStyleSheet(this, sheet); // as it is, with the pictures' twins on a high-DPI screen
    UpdateAccessibleTexts();
}

GolfGroupTreeCtrl::~GolfGroupTreeCtrl() = default;

void GolfGroupTreeCtrl::changeEvent(QEvent* event)
{
    GroupTreeCtrlBase::changeEvent(event);
    // The texts set in code are not the form's, so after retranslateUi they are built again
    // through tr() in the new language.
    if (event->type() == QEvent::LanguageChange) {
        Golf(Private()).ui.retranslateUi(this);
        UpdateAccessibleTexts();
    }
}

void GolfGroupTreeCtrl::SetKeyboardNavigation(bool bEnable)
{
    TreeCtrlBase::SetKeyboardNavigation(bEnable);
    // The mode buttons keep out of the keyboard's way until the host asks for keyboard use.
    AccessibleParts::SetKeyboardReach({Golf(Private()).ui.btnPicture, Golf(Private()).ui.btnVertical, Golf(Private()).ui.btnGrid, Golf(Private()).ui.btnRefresh}, bEnable);
}

// Returns true whether or not the mode changed; asking for the mode already shown costs no new
// layout.
bool GolfGroupTreeCtrl::ChangeGroupTreeMode(int mode)
{
    if (mode != Golf(Private()).iGroupTreeMode)
        ShowMode(mode);
    return true;
}

void GolfGroupTreeCtrl::setGroupTreeMode(int mode) { ChangeGroupTreeMode(mode); }
int GolfGroupTreeCtrl::GetGroupTreeMode() const { return Golf(Private()).iGroupTreeMode; }
GolfGroupTreeCtrl::GroupTreeMode GolfGroupTreeCtrl::groupTreeMode() const { return static_cast<GroupTreeMode>(GetGroupTreeMode()); }

// Emits the signal itself instead of calling click(), so the connected refresh also runs while the
// button is disabled.
void GolfGroupTreeCtrl::ClickBtnRef() { emit Golf(Private()).ui.btnRefresh->clicked(false); }

void GolfGroupTreeCtrl::OnRefreshSnapshot()
{
    // The cast gives null when no source model is set or it is of another type; the refresh is
    // then skipped.
    if (auto* model = qobject_cast<OrvexModel::GolfGroupTreeModel*>(Private().pProxy->sourceModel()))
        model->RefreshSnapshot();
}

void GolfGroupTreeCtrl::OnBtnPictureClicked()
{
    if (Golf(Private()).iGroupTreeMode != ToInt(TreeMode::BigPictures))
        ShowMode(ToInt(TreeMode::BigPictures));
}

void GolfGroupTreeCtrl::OnBtnVerticalClicked()
{
    if (Golf(Private()).iGroupTreeMode != ToInt(TreeMode::VerticalPictures))
        ShowMode(ToInt(TreeMode::VerticalPictures));
}

// Does not compare modes; callers do that. The mode is stored first because UpdateAccessibleTexts
// reads it, and the delegate gets it before the layout that depends on it.
void GolfGroupTreeCtrl::ShowMode(int mode)
{
    Golf(Private()).iGroupTreeMode = mode;
    Private().pDelegate->SetTreeMode(mode);
    Golf(Private()).ui.tvDevTree->update();
    // Row heights follow the mode, and the rows are not of uniform height: lay them out again.
    Golf(Private()).ui.tvDevTree->doItemsLayout();
    UpdateAccessibleTexts();
}

// Depends on both language and mode, so it runs at construction, on a language change and after
// each mode switch. With BigPictures shown, only the picture button's description ends in "shown
// now" and only that button is marked current; a mode matching neither button marks neither.
void GolfGroupTreeCtrl::UpdateAccessibleTexts()
{
    TreeAccessibility::ControlTexts texts;
    texts.strSearchName = tr("Search");
    texts.strSearchDescription = tr("Type a name and press Return to show the matching nodes");
    texts.strClearName = tr("Clear search");
    texts.strTreeName = tr("Device groups");
    texts.strTreeDescription = tr("Groups with their devices, channels and e-maps");
    TreeAccessibility::NameSearchAndTree(Golf(Private()).ui.wgtSearch, Golf(Private()).ui.tvDevTree, texts);
    SetAccessibleTexts(Golf(Private()).ui.btnPicture, tr("Picture view"),
                       Golf(Private()).iGroupTreeMode == ToInt(TreeMode::BigPictures) ? tr("Shows big snapshot pictures; shown now") : tr("Shows big snapshot pictures"));
    SetAccessibleTexts(Golf(Private()).ui.btnVertical, tr("List with pictures"),
                       Golf(Private()).iGroupTreeMode == ToInt(TreeMode::VerticalPictures) ? tr("Shows a list with small snapshot pictures; shown now")
                                             : tr("Shows a list with small snapshot pictures"));
    AccessibleParts::SetChoiceCurrent(Golf(Private()).ui.btnPicture, Golf(Private()).iGroupTreeMode == ToInt(TreeMode::BigPictures));
    AccessibleParts::SetChoiceCurrent(Golf(Private()).ui.btnVertical, Golf(Private()).iGroupTreeMode == ToInt(TreeMode::VerticalPictures));
    SetAccessibleTexts(Golf(Private()).ui.btnGrid, tr("Grid view"), tr("Shows the snapshot pictures in a grid"));
    SetAccessibleTexts(Golf(Private()).ui.btnRefresh, tr("Refresh snapshots"), tr("Takes the snapshot pictures again"));
}

} // namespace OrvexComponent
