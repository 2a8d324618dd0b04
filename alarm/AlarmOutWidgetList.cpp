/*
 * Builds a button for each output of an alarm host and keeps the buttons in step with the states
 * the host reports. InitLogic has to come before SetData, which does nothing without a device
 * manager. A later notification goes from NotifyAlarmHostState through a signal to
 * SlotGetAlarmOutStatus, which reads the states afresh. The device id is shared between the two
 * sides and guarded by a mutex. Both a toggled button and a finished read end in
 * signalSelectedChanged.
 */
#include "alarm/AlarmOutWidgetList.h"

#include "alarm/AlarmOutChannelCtrl.h"
#include "alarm/ObserverRegistration.h"
#include "alarm/QSelfAdaptingLayout.h"
#include "skin/AccessibleText.h"
#include "common/Diagnostics.h"
#include "skin/SkinStyle.h"

#include <QEvent>

namespace OrvexComponent {

AlarmOutWidgetList::AlarmOutWidgetList(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    auto* layout = new QSelfAdaptingLayout(0, 10, 10);
    layout->setContentsMargins(16, 13, 16, 13);
    ui.wgtAlarmList->setLayout(layout);
    // A skin whose list has a ground of its own paints it; the others leave the list on the palette.
    const QString ground = Skin::Current().Value("alarmOutputs");
    if (!ground.isEmpty())
        setStyleSheet(QStringLiteral("background: %1;").arg(ground));
    // The automatic connection queues the signal when it is emitted on another thread, so the
    // buttons are touched only on the list's own thread.
    connect(this, &AlarmOutWidgetList::signalGetAlarmOutStatus, this, &AlarmOutWidgetList::SlotGetAlarmOutStatus);
    UpdateAccessibleTexts();
}

void AlarmOutWidgetList::UpdateAccessibleTexts()
{
    SetAccessibleTexts(ui.scrollArea, tr("Alarm outputs"), tr("The alarm host's outputs; each switches on a click"));
}

AlarmOutWidgetList::~AlarmOutWidgetList()
{
    // First of all: no notification may reach a list that is going.
    if (m_pAlarmHostFunction)
        m_pAlarmHostFunction->RemoveObserver(this);
}

void AlarmOutWidgetList::InitLogic(OrvexLogic::IDeviceManager* pDeviceManager, Pilvo::IDeviceFunctionManager* pFunctionManager)
{
    if (!pDeviceManager || !pFunctionManager)
        return;
    m_pDeviceManager = pDeviceManager;
    m_pDeviceFunctionManager = pFunctionManager;
    MoveRegistration(this, m_pAlarmHostFunction, pFunctionManager->GetAlarmHostFunction());
    // The buttons switch through the logic too: the earlier one may be gone.
    for (AlarmOutChannelCtrl* button : qAsConst(m_lstChannel))
        button->InitLogic(pDeviceManager, pFunctionManager);
}

QString AlarmOutWidgetList::DeviceId() const
{
    // The lock covers only the copying of the id; callers work on their copy and hold no lock
    // while they call the logic.
    std::lock_guard<std::mutex> lock(m_deviceIdMutex);
    return QString::fromStdString(m_strDeviceID);
}

bool AlarmOutWidgetList::ReadInfo(Pilvo::AlarmHostInfo& info)
{
    return m_pAlarmHostFunction && m_pAlarmHostFunction->GetAlarmHostInfo(DeviceId().toStdString(), info) == 0;
}

void AlarmOutWidgetList::SetData(const std::vector<int>& channels, __int64 lDeviceID)
{
    if (!m_pDeviceManager)
        return;
    {
        // The id is stored first because ReadInfo asks for the host by it. The block ends before
        // that call: DeviceId locks the same mutex, which is not recursive, so holding it here
        // would deadlock.
        std::lock_guard<std::mutex> lock(m_deviceIdMutex);
        m_strDeviceID = std::to_string(lDeviceID);
    }
    Pilvo::AlarmHostInfo info;
    const bool read = ReadInfo(info);
    QLayout* layout = ui.wgtAlarmList->layout();
    int count = 0;
    for (int channel : channels) {
        // An output that cannot be numbered from 1 cannot be switched: it gets no button.
        if (!AlarmOutChannelCtrl::HasNumber(channel)) {
            ORVEX_MISUSE << "AlarmOutWidgetList::SetData: refused channel index" << channel;
            continue;
        }
        ++count;
        auto* button = new AlarmOutChannelCtrl;
        button->InitLogic(m_pDeviceManager, m_pDeviceFunctionManager);
        button->SetChannel(channel);
        button->SetDeviceID(lDeviceID);
        button->SetKeyboardNavigation(m_bKeyboardNavigation);
        // The states are indexed from 0 like the channels. With channels 0, 1 and 5 and four
        // states, buttons 1 and 2 take theirs, while button 6 has none and stays off.
        if (read && channel >= 0 && size_t(channel) < info.alarmOutStates.size())
            button->SetSelected(info.alarmOutStates[size_t(channel)]);
        layout->addWidget(button);
        connect(button, &AlarmOutChannelCtrl::signalChannlSelected, this, &AlarmOutWidgetList::signalSelectedChanged);
        m_lstChannel.append(button);
    }
    // Lays the new buttons out at once in the container's present rectangle.
    layout->setGeometry(ui.wgtAlarmList->geometry());
    m_iCount = count;
}

void AlarmOutWidgetList::SetKeyboardNavigation(bool bEnable)
{
    if (bEnable == m_bKeyboardNavigation)
        return;
    // Kept for buttons made later too: SetData passes it to each one.
    m_bKeyboardNavigation = bEnable;
    // Tab goes from button to button; the scroll area follows the focus and needs none itself.
    if (bEnable)
        m_eScrollFocusPolicy = ui.scrollArea->focusPolicy();
    ui.scrollArea->setFocusPolicy(bEnable ? Qt::NoFocus : m_eScrollFocusPolicy);
    for (AlarmOutChannelCtrl* button : qAsConst(m_lstChannel))
        button->SetKeyboardNavigation(bEnable);
}

void AlarmOutWidgetList::SelectAll(int iCheckState)
{
    // Only 2, the value of Qt::Checked, means on; any other value, the partial 1 included,
    // switches the outputs off.
    const bool selected = iCheckState == 2;
    for (AlarmOutChannelCtrl* button : qAsConst(m_lstChannel)) {
        // Going round Toggle keeps each button from emitting its signal, so no listener recounts a
        // half-switched list. A request goes out even for an output already in the wanted state.
        button->SetSelected(selected);
        button->SendSwitch(selected);
    }
}

void AlarmOutWidgetList::NotifyAlarmHostState(const IAlarmHostObserver::Param& stParam)
{
    if (stParam.type != 14)
        return;
    // The result is carried out of the locked block so that the signal is emitted with the mutex
    // free: on the list's own thread the slot runs directly and locks it again through DeviceId.
    bool mine = false;
    {
        std::lock_guard<std::mutex> lock(m_deviceIdMutex);
        mine = stParam.device == m_strDeviceID;
    }
    if (mine)
        emit signalGetAlarmOutStatus();
}

void AlarmOutWidgetList::SlotGetAlarmOutStatus()
{
    Pilvo::AlarmHostInfo info;
    // A failed read leaves the buttons as they are and signals nothing.
    if (!ReadInfo(info))
        return;
    for (AlarmOutChannelCtrl* button : qAsConst(m_lstChannel)) {
        // Back from the number to the index: output 3 reads state 2. A button that was never
        // numbered gives -1 and is passed over.
        const int index = button->GetChannel() - 1;
        if (index >= 0 && size_t(index) < info.alarmOutStates.size())
            button->SetSelected(info.alarmOutStates[size_t(index)]);
    }
    // Emitted once, after the whole loop, so a listener counts the finished set.
    emit signalSelectedChanged();
}

void AlarmOutWidgetList::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateAccessibleTexts();
}

} // namespace OrvexComponent
