/*
 * Gives the shared tree control its intercom variant: a stateless policy object supplies the rules
 * that differ, and the control itself is a thin layer of forwarding calls. The constructor hands
 * the base a private object that holds the policy. From there calls take one of three paths: to
 * the shared core, to the proxy model for what is shown, or into the settings. The policy's check
 * methods read the quorum setting back through the core when a check is propagated. Accessible
 * texts are set at construction and again on each language change.
 */
#include "VideoIntercomTreeCtrl.h"

#include "TreeProxyModels.h"
#include "skin/AccessibleText.h"
#include "trees/TreeCtrlBasePrivate.h"
#include "trees/TreeViewAccessible.h"
#include "ui_VideoIntercomTreeCtrl.h"

#include <QEvent>

namespace OrvexComponent {

namespace {
// The intercom tree's rules: every channel type, no drops, nothing opened when a model is set,
// the intercom propagation with its one setting, renames of devices (other nodes are the
// host's), no node closed before a search, and a null item's ExpandAllItem opening everything.
class IntercomTreePolicy final : public TreeKindPolicy
{
public:
    // The macro only marks the text for translation and leaves the pointer to the source string.
    // Its context literal has to stay equal to what Context() returns, or a lookup under that
    // context misses the translation.
    static constexpr const char* kDuplicateName = QT_TRANSLATE_NOOP("OrvexComponent::VideoIntercomTreeCtrl", "Device Title [%1] has in list!");

    const char* Context() const override { return "OrvexComponent::VideoIntercomTreeCtrl"; }
    void Prepare(OrvexModel::TreeProxyModelBase&) const override {}
    void InitDisplay(TreeControl&) const override {}

    void UpdateSelectedState(const TreeControl& core, QStandardItem* pItem, bool bCheck) const override
    {
        Propagation(core).UpdateSelectedState(pItem, bCheck);
    }

    void SetParentCheckState(const TreeControl& core, int iNodeType, QStandardItem* pItem) const override
    {
        Propagation(core).SetParentCheckState(iNodeType, pItem);
    }

    void Rename(TreeControl& core, const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText) const override
    {
        // The rename is tried first, and its outcome decides the rest: the signal goes out only
        // when ShowRenameOutcome returns true. The downcast is unchecked and holds because only
        // VideoIntercomTreeCtrl's constructor creates this policy.
        const TreeEditing::Outcome outcome = TreeEditing::RenameInIntercomTree(core.DeviceManager(), core, iIndex, strNewText, strOldText);
        if (core.ShowRenameOutcome(outcome, kDuplicateName, strNewText))
            emit static_cast<VideoIntercomTreeCtrl*>(core.Control())->SignalOtherNodeEditFinished(iIndex, strNewText, strOldText);
    }

    // The control relays no drops: the view's are not this tree's business.
    void Drop(TreeControl&, const QModelIndex&, const QModelIndex&) const override {}
    // Returns an empty list and leaves the bool as the caller set it.
    std::vector<QModelIndex> OpenListed(TreeControl&, bool&) const override { return {}; }
    // The intercom tree looks no node up by identifier.
    QStandardItem* Lookup(QAbstractItemModel*, int, __int64) const override { return nullptr; }

    // A null item opens the whole tree.
    void ExpandAll(TreeControl& core, const QStandardItem* pItem) const override
    {
        if (pItem)
            core.ExpandAllItem(pItem);
        else
            core.ExpandWholeTree();
    }

private:
    // Built anew for each call, so the policy keeps no copy of the device manager or the setting
    // that could go stale.
    static IntercomCheckPropagation Propagation(const TreeControl& core)
    {
        return IntercomCheckPropagation(core, core.DeviceManager(), core.Settings().bOnlyQuorCheck);
    }
};

using IntercomTreePrivate = TreeFormPrivate<Ui::VideoIntercomTreeCtrl, OrvexModel::VideoIntercomTreeProxyModel>;
// Unchecked cast, valid because the constructor below always passes an IntercomTreePrivate to the
// base. A different private type there would make every proxy call in this file undefined
// behaviour.
IntercomTreePrivate& Intercom(TreeCtrlBasePrivate& d) { return static_cast<IntercomTreePrivate&>(d); }
} // namespace

VideoIntercomTreeCtrl::VideoIntercomTreeCtrl(QWidget* parent)
    : TreeCtrlBase(*new IntercomTreePrivate(std::make_unique<IntercomTreePolicy>()), parent)
{
    // Signal to signal: the delegate's button click leaves the control with the same arguments and
    // no slot between.
    connect(Private().pDelegate, &TreeItemDelegate::SignalVIButtonClicked, this, &VideoIntercomTreeCtrl::SignalVIButtonClicked);
    // No language change event announces the initial language, so the first texts are set here.
    UpdateAccessibleTexts();
}

VideoIntercomTreeCtrl::~VideoIntercomTreeCtrl() = default;

bool VideoIntercomTreeCtrl::IsUniqueDeviceName(const std::string& name) { return Private().core->IsUniqueDeviceName(name); }
// Runs inside the core's WithSorting, unlike the filter setters below, which call the proxy
// directly.
void VideoIntercomTreeCtrl::SetTopDevice(int iTopDevice) { Private().core->WithSorting([&] { Intercom(Private()).Proxy().SetTopDevice(iTopDevice); }); }
void VideoIntercomTreeCtrl::ClearTextContent() { Private().pSearch->ClearTextContent(); }

void VideoIntercomTreeCtrl::HideNodeDevice(bool bHide) { Intercom(Private()).Proxy().HideNodeDevice(bHide); }
void VideoIntercomTreeCtrl::HideNodeDevice(const std::set<__int64>& ids) { Intercom(Private()).Proxy().HideNodeDevice(ids); }
void VideoIntercomTreeCtrl::SetFilterUnknownDevice(bool bFilter) { Intercom(Private()).Proxy().SetFilterUnknownDevice(bFilter); }
// Only stores the flag. Check states already in the tree are not recomputed here; the flag matters
// to propagations that follow.
void VideoIntercomTreeCtrl::EnableOnlyQuorCheck(bool bEnable) { Private().settings.bOnlyQuorCheck = bEnable; }
void VideoIntercomTreeCtrl::SetOfflineChannelCheck(bool bCheck) { Private().settings.bOfflineChannelCheck = bCheck; }
void VideoIntercomTreeCtrl::SetNoUserControlCheck(bool bCheck) { Private().settings.bNoUserControlCheck = bCheck; }

bool VideoIntercomTreeCtrl::hasChildren(const QStandardItem* pItem) { return Private().core->HasShownChildren(pItem); }

void VideoIntercomTreeCtrl::SetParentCheckState(int iNodeType, QStandardItem* pItem) { Private().core->SetParentCheckState(iNodeType, pItem); }
void VideoIntercomTreeCtrl::SetCheckState(QStandardItem* pItem) { Private().core->SetCheckState(pItem); }

bool VideoIntercomTreeCtrl::CheckChannelStatus(__int64 channelId, bool bCheck) { return Private().core->CheckChannelStatus(channelId, bCheck); }

void VideoIntercomTreeCtrl::UpdateAccessibleTexts()
{
    // tr() returns the text in the language installed at the moment of the call, so the whole set
    // is rebuilt each time instead of being kept.
    TreeAccessibility::ControlTexts texts;
    texts.strSearchName = tr("Search");
    texts.strSearchDescription = tr("Type a name and press Return to show the matching nodes");
    texts.strClearName = tr("Clear search");
    texts.strTreeName = tr("Video intercom devices");
    texts.strTreeDescription = tr("Video intercom devices and their channels");
    TreeAccessibility::NameSearchAndTree(Private().pSearch, Private().pView, texts);
}

void VideoIntercomTreeCtrl::changeEvent(QEvent* event)
{
    // The base handles the event first, so the texts written afterwards are the ones that remain
    // if it touches the same widgets.
    TreeCtrlBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateAccessibleTexts();
}

} // namespace OrvexComponent
