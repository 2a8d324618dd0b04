// The "Group tree" tab: the group tree control on the sample site, with its switches, a log of
// every signal and request, and the host's answer to SignalChecked.
#include "GalleryPages.h"
#include "SampleSite.h"

#include "GroupTreeCtrl.h"
#include "TreeModels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItem>
#include <QVBoxLayout>

namespace Gallery {

using OrvexComponent::GroupTreeCtrl;

namespace {

QString describe(const QModelIndex& index)
{
    return index.isValid() ? QStringLiteral("\"%1\"").arg(index.data().toString()) : QStringLiteral("(nothing)");
}

QCheckBox* addSwitch(QFormLayout* form, const QString& text, bool on, const std::function<void(bool)>& apply)
{
    auto* box = new QCheckBox(text);
    box->setChecked(on);
    QObject::connect(box, &QCheckBox::toggled, box, apply);
    form->addRow(box);
    return box;
}

} // namespace

QWidget* BuildGroupTreePage(const Options& options)
{
    auto* page = new QWidget;
    SampleSite::Shape shape;
    shape.iDevices = options.iDevices;
    shape.bSnapshots = false;
    auto* site = new SampleSite(shape, page);

    auto* tree = new GroupTreeCtrl(page);
    tree->SetDeviceManager(site);
    tree->SetModel(site->GroupModel());
    tree->EnableCheckBox(true);
    tree->SetDragDropMode(3);

    // Open the first building and tick one recorder, so the tree starts with something to see.
    if (QStandardItem* first = site->GroupModel()->GetItem(1, 2)) {
        tree->ExpandItem(first);
        if (QStandardItem* recorder = site->GroupModel()->GetItem(2, 1001)) {
            tree->ExpandItem(recorder);
            recorder->setCheckState(Qt::Checked);
            tree->UpdateSelectedState(recorder, true);
        }
    }

    auto* log = new QPlainTextEdit(page);
    log->setReadOnly(true);
    log->setMaximumBlockCount(500);
    auto note = [log](const QString& line) { log->appendPlainText(line); };
    QObject::connect(site, &SampleSite::SignalRequest, log, [note](const QString& what) { note(QStringLiteral("device manager: ") + what); });

    auto lastClicked = std::make_shared<QPersistentModelIndex>();
    QObject::connect(tree, &GroupTreeCtrl::SignalClicked, log, [=](const QModelIndex& index, int button) {
        *lastClicked = index;
        note(QStringLiteral("SignalClicked(%1, button %2)").arg(describe(index)).arg(button));
    });
    QObject::connect(tree, &GroupTreeCtrl::SignalDblClicked, log,
                     [=](const QModelIndex& index) { note(QStringLiteral("SignalDblClicked(%1)").arg(describe(index))); });
    // The host's answer to a check: propagate through the control.
    QObject::connect(tree, &GroupTreeCtrl::SignalChecked, log, [=](const QModelIndex& index, bool checked) {
        note(QStringLiteral("SignalChecked(%1, %2)").arg(describe(index), checked ? QStringLiteral("true") : QStringLiteral("false")));
        tree->UpdateSelectedState(tree->GetItem(index), checked);
    });
    QObject::connect(tree, &GroupTreeCtrl::SignalSearchChanged, log, [=] { note(QStringLiteral("SignalSearchChanged()")); });
    QObject::connect(tree, &GroupTreeCtrl::SignalOtherNodeEditFinished, log,
                     [=](const QModelIndex& index, const QString& now, const QString& before) {
                         note(QStringLiteral("SignalOtherNodeEditFinished(%1, \"%2\", \"%3\")").arg(describe(index), now, before));
                     });
    QObject::connect(tree, &GroupTreeCtrl::SignalVIButtonClicked, log,
                     [=](const QModelIndex& index) { note(QStringLiteral("SignalVIButtonClicked(%1)").arg(describe(index))); });
    QObject::connect(tree, &GroupTreeCtrl::SignalOtherNodeDragDropItem, log,
                     [=](const QModelIndex& from, const QModelIndex& to) {
                         note(QStringLiteral("SignalOtherNodeDragDropItem(%1, %2)").arg(describe(from), describe(to)));
                     });

    auto* switches = new QGroupBox(QObject::tr("Switches"), page);
    auto* form = new QFormLayout(switches);
    addSwitch(form, QObject::tr("Check boxes"), true, [=](bool on) { tree->EnableCheckBox(on); tree->update(); });
    addSwitch(form, QObject::tr("Intercom call buttons on devices"), false, [=](bool on) { tree->EnableVIButton(on); tree->update(); });
    addSwitch(form, QObject::tr("Drag and drop"), true, [=](bool on) { tree->SetDragDropMode(on ? 3 : 0); });
    addSwitch(form, QObject::tr("Offline channels of storage devices checkable"), false, [=](bool on) { tree->SetOfflineChannelCheck(on); });
    addSwitch(form, QObject::tr("Type-17 devices checkable without user control"), true, [=](bool on) { tree->SetNoUserControlCheck(on); });
    addSwitch(form, QObject::tr("Hide channels"), false, [=](bool on) { tree->HideNodeChannel(on); });
    addSwitch(form, QObject::tr("Hide e-maps"), false, [=](bool on) { tree->HideNodeEmap(on); });
    addSwitch(form, QObject::tr("Hide P2P devices"), false, [=](bool on) { tree->HideNodeP2PDevice(on); });
    addSwitch(form, QObject::tr("Search box"), true, [=](bool on) { tree->SetVisibleSearchEdit(on); });
    auto* sort = new QComboBox(switches);
    sort->addItems({QObject::tr("Site order"), QObject::tr("Name, A to Z"), QObject::tr("Name, Z to A")});
    QObject::connect(sort, QOverload<int>::of(&QComboBox::currentIndexChanged), tree, [=](int type) { tree->SetSortType(type); });
    form->addRow(QObject::tr("Sort"), sort);

    auto* actions = new QGroupBox(QObject::tr("Host actions"), page);
    auto* actionsLayout = new QVBoxLayout(actions);
    auto* rename = new QPushButton(QObject::tr("Rename the clicked node"), actions);
    QObject::connect(rename, &QPushButton::clicked, tree, [=] {
        if (lastClicked->isValid())
            tree->EditItem(*lastClicked);
        else
            note(QStringLiteral("Click a node first, then rename it."));
    });
    auto* checked = new QPushButton(QObject::tr("List the checked nodes"), actions);
    auto* result = new QLabel(actions);
    result->setWordWrap(true);
    QObject::connect(checked, &QPushButton::clicked, tree, [=] {
        std::vector<QStandardItem*> items;
        tree->GetAllCheckedItem(items);
        QStringList names;
        for (size_t i = 0; i < items.size() && i < 8; ++i)
            names << items[i]->text();
        result->setText(QObject::tr("GetAllCheckedItem: %n node(s). ", nullptr, int(items.size())) + names.join(QStringLiteral(", "))
                        + (items.size() > 8 ? QStringLiteral(", ...") : QString()));
    });
    actionsLayout->addWidget(rename);
    actionsLayout->addWidget(checked);
    actionsLayout->addWidget(result);

    auto* side = new QVBoxLayout;
    side->addWidget(switches);
    side->addWidget(actions);
    side->addWidget(new QLabel(QObject::tr("Signals and requests"), page));
    side->addWidget(log, 1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(tree, 1);
    layout->addLayout(side, 1);
    return page;
}

} // namespace Gallery
