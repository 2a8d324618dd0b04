/*
 * Builds the group tree control from shared parts: the generated form, the group proxy and a
 * GroupTreePolicy that carries this control's own messages. The base constructor receives them as
 * one private object; the body then sets the delegate to list mode and names the search box and
 * tree for assistive tools.
 */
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

namespace {
// QT_TRANSLATE_NOOP only marks a text for extraction and returns it untranslated, so kContext must
// match the context literal in both macros, or the later lookup finds no translation.
struct GroupTreeMessages
{
    static constexpr const char* kContext = "OrvexComponent::GroupTreeCtrl";
    static constexpr const char* kDuplicateName = QT_TRANSLATE_NOOP("OrvexComponent::GroupTreeCtrl", "Device Title [%1] has in list!");
    static constexpr const char* kNotMovable = QT_TRANSLATE_NOOP("OrvexComponent::GroupTreeCtrl", "Group node not support drag and drop!");
};

using GroupTreePrivate = TreeFormPrivate<Ui::GroupTreeCtrl, OrvexModel::GroupTreeProxyModel>;
} // namespace

GroupTreeCtrl::GroupTreeCtrl(QWidget* parent)
    : GroupTreeCtrlBase(*new GroupTreePrivate(std::make_unique<GroupTreePolicy<GroupTreeMessages>>()), parent)
{
    Private().pDelegate->SetTreeMode(ToInt(TreeMode::List));
    UpdateAccessibleTexts();
}

GroupTreeCtrl::~GroupTreeCtrl() = default;

void GroupTreeCtrl::UpdateAccessibleTexts()
{
    TreeAccessibility::ControlTexts texts;
    texts.strSearchName = tr("Search");
    texts.strSearchDescription = tr("Type a name and press Return to show the matching nodes");
    texts.strClearName = tr("Clear search");
    texts.strTreeName = tr("Device groups");
    texts.strTreeDescription = tr("Groups with their devices, channels and e-maps");
    TreeAccessibility::NameSearchAndTree(Private().pSearch, Private().pView, texts);
}

void GroupTreeCtrl::changeEvent(QEvent* event)
{
    GroupTreeCtrlBase::changeEvent(event);
    // The names are stored as already translated strings, so they stay in the old language until
    // they are set again.
    if (event->type() == QEvent::LanguageChange)
        UpdateAccessibleTexts();
}

} // namespace OrvexComponent
