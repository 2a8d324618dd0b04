/*
 * Shows one alarm output as a small numbered cell and sends its switch requests to the alarm-host
 * logic. A left click or, under keyboard navigation, Space goes through Toggle, which flips the
 * shown state, sends it and then signals the change. A state read from the host enters through
 * SetSelected instead, which updates the display and the screen reader but sends nothing.
 * InitLogic, SetDeviceID and SetChannel have to run before a request can reach the right output.
 */
#include "alarm/AlarmOutChannelCtrl.h"

#include "common/AccessibleParts.h"
#include "skin/AccessibleText.h"
#include "common/Diagnostics.h"
#include "skin/SkinStyle.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <QEvent>

namespace OrvexComponent {

AlarmOutChannelCtrl::AlarmOutChannelCtrl(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    // The skin's colours of an output that is on and one that is off (the dark skin writes its
    // number in black on its bright blue too: white reads only 2.4:1 there).
    const Skin::Description& skin = Skin::Current();
    m_strSelectedStyle = QStringLiteral("color:%1;background:%2").arg(skin.Value("alarmOutput.onText"), skin.Value("alarmOutput.on"));
    m_strUnselectedStyle = QStringLiteral("background-color: %1;color: %2;border: 1px solid %3;")
                               .arg(skin.Value("alarmOutput.off"), skin.Value("alarmOutput.offText"), skin.Value("alarmOutput.edge"));
    // The cell starts in the off style to match m_bSelected, which stays false until SetSelected
    // runs.
    ui.m_labelName->setStyleSheet(m_strUnselectedStyle);
    setMaximumSize(24, 24);
    // A switch for screen readers, with its state and a toggle action; the label fills the
    // cell, so the focus ring is drawn on it.
    AccessibleParts::MarkSwitch(this);
    AccessibleParts::AddFocusRing(this, ui.m_labelName);
    UpdateAccessibleTexts();
}

void AlarmOutChannelCtrl::UpdateAccessibleTexts()
{
    SetAccessibleTexts(this, m_bSelected ? tr("Output %1, on").arg(m_iChannel) : tr("Output %1, off").arg(m_iChannel),
                       tr("Switches the alarm output on or off"));
}

AlarmOutChannelCtrl::~AlarmOutChannelCtrl() = default;

void AlarmOutChannelCtrl::InitLogic(OrvexLogic::IDeviceManager* pDeviceManager, Pilvo::IDeviceFunctionManager* pFunctionManager)
{
    if (!pDeviceManager || !pFunctionManager)
        return;
    m_pAlarmHostFunction = pFunctionManager->GetAlarmHostFunction();
}

void AlarmOutChannelCtrl::SetDeviceID(const __int64& lDeviceID)
{
    m_lDeviceID = lDeviceID;
}

void AlarmOutChannelCtrl::SetChannel(int iIndex)
{
    if (!HasNumber(iIndex)) {
        ORVEX_MISUSE << "AlarmOutChannelCtrl::SetChannel: refused index" << iIndex << "(outputs are counted from 0 to INT_MAX - 1)";
        return;
    }
    // Index 0 is kept and shown as 1, and SendSwitch passes that same number on. The check above
    // keeps the addition from overflowing an int.
    m_iChannel = iIndex + 1;
    ui.m_labelName->setText(QString::number(m_iChannel));
    UpdateAccessibleTexts();
}

void AlarmOutChannelCtrl::SetSelected(bool bSelected)
{
    // Compared before the member is overwritten: style and names are set again on every call, but
    // a reader hears of a switch only when the state really changed.
    const bool changed = bSelected != m_bSelected;
    m_bSelected = bSelected;
    ui.m_labelName->setStyleSheet(bSelected ? m_strSelectedStyle : m_strUnselectedStyle);
    UpdateAccessibleTexts();
    if (changed)
        AccessibleParts::NotifyChecked(this);
}

void AlarmOutChannelCtrl::SendSwitch(bool bOn)
{
    if (!m_pAlarmHostFunction)
        return;
    const int state = bOn ? 1 : 0;
    m_pAlarmHostFunction->SetAlarmOutState(std::to_string(m_lDeviceID), m_iChannel, state);
}

void AlarmOutChannelCtrl::Toggle()
{
    // The order matters: SendSwitch takes the state that SetSelected has just stored, and the
    // signal comes last so that a listener counting selected cells sees the new one. The flip
    // shows even with no logic set.
    SetSelected(!m_bSelected);
    SendSwitch(m_bSelected);
    emit signalChannlSelected();
}

void AlarmOutChannelCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Toggle();
}

void AlarmOutChannelCtrl::SetKeyboardNavigation(bool bEnable)
{
    if (bEnable == m_bKeyboardNavigation)
        return;
    m_bKeyboardNavigation = bEnable;
    // Saves the form's policy for switching back. The early return above keeps a second enable
    // from saving StrongFocus over it.
    if (bEnable)
        m_eFocusPolicy = focusPolicy();
    setFocusPolicy(bEnable ? Qt::StrongFocus : m_eFocusPolicy);
}

void AlarmOutChannelCtrl::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is left out, so holding Space down switches the output once.
    if (m_bKeyboardNavigation && event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        Toggle();
        event->accept();
        return;
    }
    // The arrows step along the outputs, as Tab does; the scroll area would only scroll.
    if (m_bKeyboardNavigation) {
        const int key = event->key();
        if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down) {
            focusNextPrevChild(key == Qt::Key_Right || key == Qt::Key_Down);
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void AlarmOutChannelCtrl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateAccessibleTexts();
}

} // namespace OrvexComponent
