// The "Group tree" tab: the group tree control on the sample site.
#include "TreeDemo.h"

#include "GroupTreeCtrl.h"
#include "TreeModels.h"

#include <QComboBox>

namespace Gallery {

using OrvexComponent::GroupTreeCtrl;

// Builds the tab around a GroupTreeCtrl: MakeTreeDemo runs the factory lambda to create the tree,
// and the rest works on the tree, page, note function and switch form it hands back. Tree signals
// become lines of text through note, while the switches and the sort box call the tree's setters
// directly. The lambdas copy the tree pointer and note, because they run long after this function
// has returned. The starting expansion and tick come last, once the tree has its model.
QWidget* BuildGroupTreePage(const Options& options)
{
    auto demo = MakeTreeDemo<GroupTreeCtrl>(options, false, [](QWidget* parent, SampleSite* site) {
        auto* tree = new GroupTreeCtrl(parent);
        tree->SetDeviceManager(site);
        tree->SetModel(site->GroupModel());
        tree->EnableCheckBox(true);
        tree->SetKeyboardNavigation(true);
        // Must agree with the "Drag and drop" switch below, which starts on and sends 3 for on and
        // 0 for off.
        tree->SetDragDropMode(3);
        return tree;
    });
    GroupTreeCtrl* tree = demo.tree;
    auto note = demo.note;
    // With the page as context object, the connection ends as soon as either the tree or the page
    // is destroyed.
    QObject::connect(tree, &GroupTreeCtrl::SignalOtherNodeEditFinished, demo.page,
                     [=](const QModelIndex& index, const QString& now, const QString& before) {
                         note(QStringLiteral("SignalOtherNodeEditFinished(%1, \"%2\", \"%3\")").arg(DescribeIndex(index), now, before));
                     });
    QObject::connect(tree, &GroupTreeCtrl::SignalVIButtonClicked, demo.page,
                     [=](const QModelIndex& index) { note(QStringLiteral("SignalVIButtonClicked(%1)").arg(DescribeIndex(index))); });
    QObject::connect(tree, &GroupTreeCtrl::SignalOtherNodeDragDropItem, demo.page, [=](const QModelIndex& from, const QModelIndex& to) {
        note(QStringLiteral("SignalOtherNodeDragDropItem(%1, %2)").arg(DescribeIndex(from), DescribeIndex(to)));
    });

    demo.AddSwitch(QObject::tr("Intercom call buttons on devices"), false, [=](bool on) { tree->EnableVIButton(on); tree->update(); });
    demo.AddSwitch(QObject::tr("Drag and drop"), true, [=](bool on) { tree->SetDragDropMode(on ? 3 : 0); });
    demo.AddSwitch(QObject::tr("Offline channels of storage devices checkable"), false, [=](bool on) { tree->SetOfflineChannelCheck(on); });
    demo.AddSwitch(QObject::tr("Type-17 devices checkable without user control"), true, [=](bool on) { tree->SetNoUserControlCheck(on); });
    demo.AddSwitch(QObject::tr("Hide channels"), false, [=](bool on) { tree->HideNodeChannel(on); });
    demo.AddSwitch(QObject::tr("Hide e-maps"), false, [=](bool on) { tree->HideNodeEmap(on); });
    demo.AddSwitch(QObject::tr("Hide P2P devices"), false, [=](bool on) { tree->HideNodeP2PDevice(on); });
    demo.AddSwitch(QObject::tr("Search box"), true, [=](bool on) { tree->SetVisibleSearchEdit(on); });
    // Created without a parent; adding it to the form below gives it one.
    auto* sort = new QComboBox;
    sort->addItems({QObject::tr("Site order"), QObject::tr("Name, A to Z"), QObject::tr("Name, Z to A")});
    // Connected after addItems, so the jump from no selection to index 0 does not reach
    // SetSortType. The box index is the sort type itself (0 site order, 1 A to Z, 2 Z to A), so
    // the entries must keep this order.
    QObject::connect(sort, QOverload<int>::of(&QComboBox::currentIndexChanged), tree, [=](int type) { tree->SetSortType(type); });
    demo.switches->addRow(QObject::tr("Sort"), sort);

    // Open the first building and tick one recorder, so the tree starts with something to see.
    if (QStandardItem* first = demo.site->GroupModel()->GetItem(1, 2)) {
        tree->ExpandItem(first);
        if (QStandardItem* recorder = demo.site->GroupModel()->GetItem(2, 1001)) {
            tree->ExpandItem(recorder);
            // The check state is set on the model's item, then the tree is told about it with the
            // same item.
            recorder->setCheckState(Qt::Checked);
            tree->UpdateSelectedState(recorder, true);
        }
    }
    return demo.page;
}

} // namespace Gallery
