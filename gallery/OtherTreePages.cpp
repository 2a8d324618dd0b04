// The "Golf tree", "Region tree" and "Intercom tree" tabs, on the same sample site.
#include "TreeDemo.h"

#include "GolfGroupTreeCtrl.h"
#include "RegionTreeCtrl.h"
#include "TreeModels.h"
#include "VideoIntercomTreeCtrl.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace Gallery {

using namespace OrvexComponent;

// Builds three tabs by one pattern: a factory lambda gives a new tree the sample site as device
// manager and the site's matching model, MakeTreeDemo wraps it in a page, and switches then drive
// the tree's setters. The factories capture nothing and use just the parent and site passed to
// them. The golf tab adds mode buttons and a refresh action, and the golf and intercom tabs also
// report through note. Each builder expands part of its tree last and returns the page.
QWidget* BuildGolfTreePage(const Options& options)
{
    auto demo = MakeTreeDemo<GolfGroupTreeCtrl>(options, true, [](QWidget* parent, SampleSite* site) {
        auto* tree = new GolfGroupTreeCtrl(parent, 2);
        tree->SetDeviceManager(site);
        tree->SetModel(site->GolfModel());
        tree->EnableCheckBox(true);
        tree->SetKeyboardNavigation(true);
        tree->SetDragDropMode(3);
        return tree;
    });
    GolfGroupTreeCtrl* tree = demo.tree;
    auto note = demo.note;
    // Built without a parent; the addRow call below places it in the form, and the buttons and
    // their group belong to it.
    auto* modes = new QWidget;
    auto* row = new QHBoxLayout(modes);
    row->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(modes);
    const QStringList names = {QObject::tr("List"), QObject::tr("Vertical"), QObject::tr("Picture")};
    for (int mode = 0; mode < 3; ++mode) {
        auto* button = new QRadioButton(names[mode], modes);
        // Picture (2) starts checked, the same number the tree's constructor was given; keep the
        // two in step.
        button->setChecked(mode == 2);
        // The button's id is its mode, so idClicked can pass it straight on: a click on "Vertical"
        // calls ChangeGroupTreeMode(1). Reordering the names would change what each button sends.
        group->addButton(button, mode);
        row->addWidget(button);
    }
    // idClicked comes from clicks and not from setChecked, so checking the initial button sends no
    // mode change.
    QObject::connect(group, &QButtonGroup::idClicked, tree, [=](int mode) {
        tree->ChangeGroupTreeMode(mode);
        note(QStringLiteral("ChangeGroupTreeMode(%1)").arg(mode));
    });
    demo.switches->addRow(QObject::tr("Mode (from the host)"), modes);
    demo.AddAction(QObject::tr("Refresh the snapshots (ClickBtnRef)"), [=] {
        tree->ClickBtnRef();
        note(QStringLiteral("ClickBtnRef()"));
    });
    if (QStandardItem* first = demo.site->GolfModel()->GetItem(1, 2)) {
        tree->ExpandItem(first);
        tree->ExpandItem(demo.site->GolfModel()->GetItem(2, 1001));
    }
    return demo.page;
}

// Unlike the other two tabs here, this one connects no tree signals and writes nothing through
// note.
QWidget* BuildRegionTreePage(const Options& options)
{
    auto demo = MakeTreeDemo<RegionTreeCtrl>(options, false, [](QWidget* parent, SampleSite* site) {
        auto* tree = new RegionTreeCtrl(parent);
        tree->SetDeviceManager(site);
        tree->SetModel(site->RegionModel());
        tree->EnableCheckBox(true);
        tree->SetKeyboardNavigation(true);
        tree->SetDragDropMode(3);
        return tree;
    });
    RegionTreeCtrl* tree = demo.tree;
    demo.AddSwitch(QObject::tr("Drag and drop"), true, [=](bool on) { tree->SetDragDropMode(on ? 3 : 0); });
    demo.AddSwitch(QObject::tr("Hide e-maps"), false, [=](bool on) { tree->HideNodeEmap(on); });
    // Off sends sort type 0 and on sends 1; the switch has no way to ask for another type.
    demo.AddSwitch(QObject::tr("Names A to Z"), false, [=](bool on) { tree->SetSortType(on ? 1 : 0); });
    tree->ExpandAllItem(demo.site->RegionModel()->GetItem(1, 1));
    return demo.page;
}

// This tree gets no SetDragDropMode call and no switch for it, so it keeps the control's own
// setting.
QWidget* BuildIntercomTreePage(const Options& options)
{
    auto demo = MakeTreeDemo<VideoIntercomTreeCtrl>(options, false, [](QWidget* parent, SampleSite* site) {
        auto* tree = new VideoIntercomTreeCtrl(parent);
        tree->SetDeviceManager(site);
        tree->SetModel(site->IntercomModel());
        tree->EnableCheckBox(true);
        tree->SetKeyboardNavigation(true);
        return tree;
    });
    VideoIntercomTreeCtrl* tree = demo.tree;
    auto note = demo.note;
    // Reports a finished rename with the new text before the old one, in the order the signal
    // carries them.
    QObject::connect(tree, &VideoIntercomTreeCtrl::SignalOtherNodeEditFinished, demo.page,
                     [=](const QModelIndex& index, const QString& now, const QString& before) {
                         note(QStringLiteral("SignalOtherNodeEditFinished(%1, \"%2\", \"%3\")").arg(DescribeIndex(index), now, before));
                     });
    demo.AddSwitch(QObject::tr("Check boxes on door stations only"), false, [=](bool on) { tree->EnableOnlyQuorCheck(on); });
    demo.AddSwitch(QObject::tr("Hide devices"), false, [=](bool on) { tree->HideNodeDevice(on); });
    tree->ExpandAllItem(nullptr);
    return demo.page;
}

} // namespace Gallery
