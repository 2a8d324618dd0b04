// The "Alarm host" tab: the site's alarm hosts, the state dialog for the chosen one, the
// alarm-output panel in a host's context menu, and controls that act at the simulated host so
// that an open panel follows from the simulator's worker thread.
#include "GalleryPages.h"
#include "AlarmHostSimulator.h"
#include "HostPage.h"
#include "SampleSite.h"

#include "AlarmHostStateDialog.h"
#include "CAlarmOutCtrlMenu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

#include "common/AccessibleParts.h"
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

namespace Gallery {

QWidget* BuildAlarmHostPage(const Options& options)
{
    // The site and the simulator are the host's: the panels and the dialog observe and call them
    // until they are destroyed, so the page keeps both until its widgets are gone.
    auto* page = new HostPage;
    SampleSite::Shape shape;
    shape.iDevices = qMax(options.iDevices, 60);
    shape.bSnapshots = false;
    auto* site = page->Keep(std::make_unique<SampleSite>(shape));
    auto* simulator = page->Keep(std::make_unique<AlarmHostSimulator>());
    for (__int64 id : site->AlarmHosts())
        simulator->AddHost(id, site->DeviceName(id).toStdString(), 8);
    site->onSwitchAlarmOut = [simulator](__int64 device, int channel, bool on) {
        simulator->SetAlarmOutState(std::to_string(device), channel + 1, on ? 1 : 0);
    };

    auto* hosts = new QListWidget(page);
    for (__int64 id : site->AlarmHosts()) {
        auto* row = new QListWidgetItem(site->DeviceName(id), hosts);
        row->setData(Qt::UserRole, qint64(id));
    }
    hosts->setCurrentRow(0);
    hosts->setAccessibleName(QObject::tr("Alarm hosts"));
    hosts->setAccessibleDescription(QObject::tr("The site's alarm hosts; the context menu key opens the alarm-output panel"));
    hosts->setContextMenuPolicy(Qt::CustomContextMenu);
    auto currentHost = [hosts] { return hosts->currentItem() ? __int64(hosts->currentItem()->data(Qt::UserRole).toLongLong()) : -1; };

    auto* log = new QPlainTextEdit(page);
    log->setReadOnly(true);
    log->setMaximumBlockCount(300);
    log->setAccessibleName(QObject::tr("Activity log"));
    log->setAccessibleDescription(QObject::tr("What the simulated alarm host and the device manager were asked"));
    OrvexComponent::AccessibleParts::AddFocusRing(log); // a read-only log shows no caret
    QObject::connect(simulator, &AlarmHostSimulator::SignalActivity, log, [log](const QString& what) { log->appendPlainText(what); });
    QObject::connect(site, &SampleSite::SignalRequest, log, [log](const QString& what) { log->appendPlainText(QStringLiteral("device manager: ") + what); });

    // The alarm-output panel lives in the host's context menu, as a video client shows it.
    QObject::connect(hosts, &QListWidget::customContextMenuRequested, hosts, [=](const QPoint& pos) {
        QListWidgetItem* row = hosts->itemAt(pos);
        if (!row)
            return;
        QMenu menu(hosts);
        menu.addSection(QObject::tr("Alarm outputs of %1").arg(row->text()));
        auto* outputs = new OrvexComponent::CAlarmOutCtrlMenu(&menu, site, simulator, __int64(row->data(Qt::UserRole).toLongLong()),
                                                              {0, 1, 2, 3, 4, 5, 6, 7});
        outputs->SetKeyboardNavigation(true);
        menu.addAction(outputs);
        menu.exec(hosts->viewport()->mapToGlobal(pos));
    });

    auto* open = new QPushButton(QObject::tr("Open the state dialog"), page);
    QObject::connect(open, &QPushButton::clicked, page, [=] {
        auto* dialog = new OrvexComponent::AlarmHostStateDialog(page);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->InitLogic(site, simulator);
        dialog->SetAlarmHostDeviceID(currentHost());
        dialog->show();
        simulator->RefreshAlarmHostInfo(std::to_string(currentHost()));
    });
    auto* panelHere = new QGroupBox(QObject::tr("The same panel, kept open here"), page);
    auto* panelLayout = new QVBoxLayout(panelHere);
    auto* menuHost = new QMenu(panelHere); // the panel needs a container; this one is never shown
    // One action at a time; deleting it takes the panel it created along.
    auto shown = std::make_shared<QPointer<OrvexComponent::CAlarmOutCtrlMenu>>();
    auto showPanel = [=] {
        delete shown->data();
        auto* outputs = new OrvexComponent::CAlarmOutCtrlMenu(menuHost, site, simulator, currentHost(), {0, 1, 2, 3, 4, 5, 6, 7});
        outputs->SetKeyboardNavigation(true);
        QWidget* panel = outputs->requestWidget(panelHere);
        panel->setWindowFlags(Qt::Widget);
        panelLayout->insertWidget(0, panel);
        panel->show();
        *shown = outputs;
    };
    QObject::connect(hosts, &QListWidget::currentRowChanged, panelHere, [showPanel](int) { showPanel(); });
    showPanel();

    auto* flip = new QGroupBox(QObject::tr("At the alarm host (the simulator's worker thread)"), page);
    auto* flipLayout = new QHBoxLayout(flip);
    auto* output = new QSpinBox(flip);
    output->setRange(1, 8);
    auto* flipButton = new QPushButton(QObject::tr("Flip the output"), flip);
    QObject::connect(flipButton, &QPushButton::clicked, simulator, [=] { simulator->FlipFromHost(currentHost(), output->value() - 1); });
    flipLayout->addWidget(new QLabel(QObject::tr("Output"), flip));
    flipLayout->addWidget(output);
    flipLayout->addWidget(flipButton);
    flipLayout->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QObject::tr("Alarm hosts (right-click for the outputs)"), page));
    left->addWidget(hosts, 1);
    left->addWidget(open);
    auto* right = new QVBoxLayout;
    right->addWidget(panelHere);
    right->addWidget(flip);
    right->addWidget(new QLabel(QObject::tr("What the host and the library did"), page));
    right->addWidget(log, 1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right, 2);
    return page;
}

} // namespace Gallery
