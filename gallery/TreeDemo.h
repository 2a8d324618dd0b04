/*
 * Builds a tab page around any control type that has the signals and methods used here; the
 * template checks them at compile time, so the controls need no common base. MakeTreeDemo creates
 * page, site and control in that order, connects them and returns a TreeDemo, a bundle of plain
 * pointers that are good only while the page lives. Signals and requests reach the log through one
 * note function. The caller then uses AddSwitch, AddAction and note to add what its own control
 * needs.
 */
#pragma once
// What the gallery's tree tabs share: the sample site, the control beside a panel of switches,
// host actions and a log of every signal and device-manager request, and the host's answer to
// SignalChecked (GetItem, then UpdateSelectedState), as a real host wires a tree control.
#include "GalleryPages.h"
#include "HostPage.h"
#include "SampleSite.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include "common/AccessibleParts.h"
#include <QPushButton>
#include <QStandardItem>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace Gallery {

inline QString DescribeIndex(const QModelIndex& index)
{
    return index.isValid() ? QStringLiteral("\"%1\"").arg(index.data().toString()) : QStringLiteral("(nothing)");
}

// A handle that owns no widget and may be copied freely; copies lead to the same page and share
// one lastClicked. AddSwitch and AddAction need their layouts set first, which MakeTreeDemo does
// before it returns.
template <class Ctrl>
struct TreeDemo
{
    QWidget* page = nullptr;
    SampleSite* site = nullptr;
    Ctrl* tree = nullptr;
    QFormLayout* switches = nullptr;
    QVBoxLayout* actions = nullptr;
    std::function<void(const QString&)> note;
    // Shared, because the click handler and the rename action outlive the function that connects
    // them and must see the same index. A persistent index follows its node when rows move and
    // turns invalid when the node is removed.
    std::shared_ptr<QPersistentModelIndex> lastClicked = std::make_shared<QPersistentModelIndex>();

    // The box is set before it is connected, so `apply` does not run for the starting value: `on`
    // must match the state the control already has. Adding the row gives the box its parent.
    void AddSwitch(const QString& text, bool on, const std::function<void(bool)>& apply)
    {
        auto* box = new QCheckBox(text);
        box->setChecked(on);
        QObject::connect(box, &QCheckBox::toggled, box, apply);
        switches->addRow(box);
    }

    // Returns the button so that the caller can adjust it further; the layout's widget becomes its
    // owner.
    QPushButton* AddAction(const QString& text, const std::function<void()>& run)
    {
        auto* button = new QPushButton(text);
        QObject::connect(button, &QPushButton::clicked, button, run);
        actions->addWidget(button);
        return button;
    }
};

// Builds the page with `make` creating the control on the site; wires the signals every tree has.
template <class Ctrl>
TreeDemo<Ctrl> MakeTreeDemo(const Options& options, bool snapshots, const std::function<Ctrl*(QWidget*, SampleSite*)>& make)
{
    TreeDemo<Ctrl> demo;
    // The site holds the models and answers as the device manager: it outlives the control.
    auto* page = new HostPage;
    demo.page = page;
    SampleSite::Shape shape;
    shape.iDevices = options.iDevices;
    shape.bSnapshots = snapshots;
    demo.site = page->Keep(std::make_unique<SampleSite>(shape));
    // The site must exist by now, since the factory receives it to build the control on.
    Ctrl* tree = make(demo.page, demo.site);
    demo.tree = tree;

    auto* log = new QPlainTextEdit(demo.page);
    log->setReadOnly(true);
    log->setMaximumBlockCount(500);
    log->setAccessibleName(QObject::tr("Signals and requests"));
    log->setAccessibleDescription(QObject::tr("Every signal of the tree and every request to the device manager"));
    OrvexComponent::AccessibleParts::AddFocusRing(log); // a read-only log shows no caret
    demo.note = [log](const QString& line) { log->appendPlainText(line); };
    // The handlers capture this copy rather than `demo`, which is a local of this function. With
    // the log as their context, they are disconnected when it is destroyed.
    auto note = demo.note;
    QObject::connect(demo.site, &SampleSite::SignalRequest, log,
                     [note](const QString& what) { note(QStringLiteral("device manager: ") + what); });

    auto lastClicked = demo.lastClicked;
    QObject::connect(tree, &Ctrl::SignalClicked, log, [=](const QModelIndex& index, int button) {
        *lastClicked = index;
        note(QStringLiteral("SignalClicked(%1, button %2)").arg(DescribeIndex(index)).arg(button));
    });
    QObject::connect(tree, &Ctrl::SignalDblClicked, log,
                     [=](const QModelIndex& index) { note(QStringLiteral("SignalDblClicked(%1)").arg(DescribeIndex(index))); });
    QObject::connect(tree, &Ctrl::SignalChecked, log, [=](const QModelIndex& index, bool checked) {
        note(QStringLiteral("SignalChecked(%1, %2)").arg(DescribeIndex(index), checked ? QStringLiteral("true") : QStringLiteral("false")));
        // Done after the note, so whatever the update sets off is logged below the signal that
        // caused it.
        tree->UpdateSelectedState(tree->GetItem(index), checked);
    });
    QObject::connect(tree, &Ctrl::SignalSearchChanged, log, [=] { note(QStringLiteral("SignalSearchChanged()")); });

    auto* switchesBox = new QGroupBox(QObject::tr("Switches"), demo.page);
    demo.switches = new QFormLayout(switchesBox);
    auto* actionsBox = new QGroupBox(QObject::tr("Host actions"), demo.page);
    demo.actions = new QVBoxLayout(actionsBox);

    demo.AddSwitch(QObject::tr("Check boxes"), true, [=](bool on) {
        tree->EnableCheckBox(on);
        tree->update();
    });
    // The index is invalid before the first click and again once the clicked node has been
    // removed; both cases end in the hint.
    demo.AddAction(QObject::tr("Rename the clicked node"), [=] {
        if (lastClicked->isValid())
            tree->EditItem(*lastClicked);
        else
            note(QStringLiteral("Click a node first, then rename it."));
    });
    auto* result = new QLabel(actionsBox);
    result->setWordWrap(true);
    demo.AddAction(QObject::tr("List the checked nodes"), [=] {
        std::vector<QStandardItem*> items;
        tree->GetAllCheckedItem(items);
        QStringList names;
        // Shows at most eight names, with the full count in front: ten checked nodes give "10
        // node(s)", eight names and ", ...", while exactly eight give no dots.
        for (size_t i = 0; i < items.size() && i < 8; ++i)
            names << items[i]->text();
        // The names are joined on after arg() has run, so a percent sign in a node's name is not
        // taken for a placeholder.
        result->setText(QObject::tr("GetAllCheckedItem: %1 node(s). ").arg(items.size()) + names.join(QStringLiteral(", "))
                        + (items.size() > 8 ? QStringLiteral(", ...") : QString()));
    });
    // Placed now, so actions the caller adds later appear below this label.
    demo.actions->addWidget(result);

    auto* side = new QVBoxLayout;
    side->addWidget(switchesBox);
    side->addWidget(actionsBox);
    side->addWidget(new QLabel(QObject::tr("Signals and requests"), demo.page));
    side->addWidget(log, 1);
    auto* layout = new QHBoxLayout(demo.page);
    layout->addWidget(tree, 1);
    layout->addLayout(side, 1);
    return demo;
}

} // namespace Gallery
