#include "CAlarmOutCtrlMenu.h"

#include "alarm/AlarmOutCtrl.h"

namespace OrvexComponent {

CAlarmOutCtrlMenu::CAlarmOutCtrlMenu(QObject* parent, OrvexLogic::IDeviceManager* pDeviceManager,
                                     Pilvo::IDeviceFunctionManager* pFunctionManager, __int64 lDeviceID,
                                     const std::vector<int>& channels)
    : QWidgetAction(parent)
    , m_pAlarmOutCtrl(new AlarmOutCtrl)
{
    m_pAlarmOutCtrl->InitLogic(pDeviceManager, pFunctionManager);
    m_pAlarmOutCtrl->SetData(channels, lDeviceID);
    // A menu names its entries after their actions' texts: the panel names this one, in the
    // language in force.
    m_pAlarmOutCtrl->SetNamedAction(this);
}

CAlarmOutCtrlMenu::~CAlarmOutCtrlMenu()
{
    // A panel handed to a container goes with it (or with this action, which deletes the widgets
    // it created); one that was never handed over would otherwise be lost.
    if (m_pAlarmOutCtrl && !m_pAlarmOutCtrl->parent())
        delete m_pAlarmOutCtrl;
}

void CAlarmOutCtrlMenu::SetKeyboardNavigation(bool bEnable)
{
    if (m_pAlarmOutCtrl)
        m_pAlarmOutCtrl->SetKeyboardNavigation(bEnable);
}

QWidget* CAlarmOutCtrlMenu::createWidget(QWidget* parent)
{
    if (!m_pAlarmOutCtrl)
        return nullptr;
    m_pAlarmOutCtrl->setParent(parent);
    return m_pAlarmOutCtrl;
}

} // namespace OrvexComponent
