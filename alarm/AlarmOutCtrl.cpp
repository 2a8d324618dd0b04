#include "alarm/AlarmOutCtrl.h"

#include "alarm/AlarmOutChannelCtrl.h"
#include "alarm/AlarmOutWidgetList.h"
#include "common/AccessibleParts.h"
#include "skin/AccessibleText.h"
#include "ui_AlarmOutCtrl.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>

namespace OrvexComponent {

AlarmOutCtrl::AlarmOutCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmOutCtrlMenu)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Popup);
    connect(ui->m_btncheck, &QCheckBox::clicked, this, &AlarmOutCtrl::OnCheckedChange);
    // The box's own focus frame is faint on the panel's ground: the ring shows it.
    AccessibleParts::AddFocusRing(ui->m_btncheck);
    connect(ui->wgtAlarmList, &AlarmOutWidgetList::signalSelectedChanged, this, &AlarmOutCtrl::OnSelectedNumberChange);
    OnSelectedNumberChange();
    UpdateAccessibleTexts();
}

void AlarmOutCtrl::UpdateAccessibleTexts()
{
    SetAccessibleTexts(ui->m_btncheck, tr("All outputs"), tr("Switches every alarm output on or off"));
    if (m_pNamedAction)
        m_pNamedAction->setText(tr("Alarm outputs"));
}

void AlarmOutCtrl::SetNamedAction(QAction* pAction)
{
    m_pNamedAction = pAction;
    UpdateAccessibleTexts();
}

AlarmOutCtrl::~AlarmOutCtrl()
{
    delete ui;
}

void AlarmOutCtrl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The "All" box's text only; its check state is the outputs'.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        UpdateAccessibleTexts();
    }
}

AlarmOutWidgetList* AlarmOutCtrl::List() const
{
    return ui->wgtAlarmList;
}

void AlarmOutCtrl::InitLogic(OrvexLogic::IDeviceManager* pDeviceManager, Pilvo::IDeviceFunctionManager* pFunctionManager)
{
    if (pDeviceManager && pFunctionManager)
        ui->wgtAlarmList->InitLogic(pDeviceManager, pFunctionManager);
}

void AlarmOutCtrl::SetData(const std::vector<int>& channels, __int64 lDeviceID)
{
    ui->wgtAlarmList->SetData(channels, lDeviceID);
    OnSelectedNumberChange();
}

void AlarmOutCtrl::SetKeyboardNavigation(bool bEnable)
{
    // The box is a check box, which takes focus and Space as its own click already; the channel
    // buttons take neither until asked.
    ui->m_btncheck->setFocusPolicy(Qt::StrongFocus);
    ui->wgtAlarmList->SetKeyboardNavigation(bEnable);
    m_bKeyboardNavigation = bEnable;
    // A menu gives the focus to an entry's panel only when the panel takes focus: it hands it to
    // the "All" box.
    setFocusPolicy(bEnable ? Qt::StrongFocus : Qt::NoFocus);
    setFocusProxy(bEnable ? ui->m_btncheck : nullptr);
}

bool AlarmOutCtrl::focusNextPrevChild(bool bNext)
{
    if (!m_bKeyboardNavigation)
        return QWidget::focusNextPrevChild(bNext);
    // The panel's parts in focus-chain order; the chain of a menu's few widgets is short.
    QList<QWidget*> parts;
    for (QWidget* w = nextInFocusChain(); w && w != this && isAncestorOf(w); w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisibleTo(this) && w->isEnabled())
            parts.append(w);
    }
    if (parts.isEmpty())
        return QWidget::focusNextPrevChild(bNext);
    const int at = parts.indexOf(focusWidget());
    const int count = int(parts.size());
    // Past the last part (or before the first) a menu would move to its next entry and lose the
    // outputs, so inside a menu the walk goes round the panel, which Escape leaves with the
    // menu; anywhere else it goes on to the host's next widget.
    const bool inMenu = qobject_cast<QMenu*>(parentWidget()) != nullptr;
    if (!inMenu && at >= 0 && (bNext ? at == count - 1 : at == 0))
        return QWidget::focusNextPrevChild(bNext);
    const int to = at < 0 ? (bNext ? 0 : count - 1) : (at + (bNext ? 1 : count - 1)) % count;
    parts.at(to)->setFocus(bNext ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void AlarmOutCtrl::keyPressEvent(QKeyEvent* event)
{
    // Up and Down from the "All" box (the outputs move with every arrow themselves), in a menu:
    // elsewhere they are the host's.
    if (m_bKeyboardNavigation && qobject_cast<QMenu*>(parentWidget())
        && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        focusNextPrevChild(event->key() == Qt::Key_Down);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AlarmOutCtrl::OnCheckedChange(bool)
{
    ui->wgtAlarmList->SelectAll(ui->m_btncheck->checkState() != Qt::Unchecked ? 2 : 0);
}

void AlarmOutCtrl::OnSelectedNumberChange()
{
    int selected = 0;
    for (const AlarmOutChannelCtrl* button : ui->wgtAlarmList->GetChannelList())
        selected += button->IsSelected() ? 1 : 0;
    const int count = ui->wgtAlarmList->Count();
    Qt::CheckState state = Qt::PartiallyChecked;
    if (selected == 0)
        state = Qt::Unchecked;
    else if (selected == count)
        state = Qt::Checked;
    ui->m_btncheck->setCheckState(state);
}

} // namespace OrvexComponent
