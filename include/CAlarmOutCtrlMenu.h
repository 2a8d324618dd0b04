#pragma once
// A menu entry holding an alarm host's output panel: numbered buttons that show and switch the
// outputs, and an "All" box. The host adds it to the device's context menu.
#include "OrvexTypes.h"

#include <QPointer>
#include <QWidgetAction>
#include <vector>

namespace OrvexLogic { class IDeviceManager; }
namespace Pilvo { class IDeviceFunctionManager; }

namespace OrvexComponent {

class AlarmOutCtrl;

class ORVEXCOMPONENT_EXPORT CAlarmOutCtrlMenu : public QWidgetAction
{
    Q_OBJECT
public:
    // `channels`: the output indexes counted from 0.
    CAlarmOutCtrlMenu(QObject* parent, OrvexLogic::IDeviceManager* pDeviceManager,
                      Pilvo::IDeviceFunctionManager* pFunctionManager, __int64 lDeviceID, const std::vector<int>& channels);
    ~CAlarmOutCtrlMenu() override;

    // Off by default. On, the "All" box and the channel buttons are reached with Tab and switch
    // with Space, as a click switches them.
    void SetKeyboardNavigation(bool bEnable);

protected:
    // Hands the one panel to the asking container (null once a container has deleted it).
    QWidget* createWidget(QWidget* parent) override;

private:
    QPointer<AlarmOutCtrl> m_pAlarmOutCtrl;
};

} // namespace OrvexComponent
