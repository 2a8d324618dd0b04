#pragma once
/// \file
/// The alarm-output menu entry.
#include "OrvexTypes.h"

#include <QPointer>
#include <QWidgetAction>
#include <vector>

namespace OrvexLogic { class IDeviceManager; }
namespace Pilvo { class IDeviceFunctionManager; }

namespace OrvexComponent {

class AlarmOutCtrl;

/// A menu entry holding an alarm host's output panel: numbered buttons that show and switch the
/// outputs, and an "All" box. The host adds it to the device's context menu.
///
/// A click on a button switches that output through the alarm-host logic
/// (`SetAlarmOutState`, outputs numbered from 1); "All" switches every listed output on, or
/// every one off. The panel follows the logic's reports of the outputs' states for its device.
/// The managers are the host's and must outlive the entry.
///
/// \image html alarm-output-menu.png "On the dark skin"
/// \image html alarm-output-menu-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT CAlarmOutCtrlMenu : public QWidgetAction
{
    Q_OBJECT
public:
    /// Builds the panel for device `lDeviceID` with one button per entry of `channels`, the
    /// output indexes counted from 0 (button i shows i + 1), selected as the logic reports them.
    /// Without either manager the panel has no buttons.
    CAlarmOutCtrlMenu(QObject* parent, OrvexLogic::IDeviceManager* pDeviceManager,
                      Pilvo::IDeviceFunctionManager* pFunctionManager, __int64 lDeviceID, const std::vector<int>& channels);
    /// Deletes the panel too when no container took it.
    ~CAlarmOutCtrlMenu() override;

    /// Off by default. On, the "All" box and the channel buttons are reached with Tab and switch
    /// with Space, as a click switches them.
    void SetKeyboardNavigation(bool bEnable);

protected:
    /// Hands the one panel to the asking container (null once a container has deleted it).
    QWidget* createWidget(QWidget* parent) override;

private:
    QPointer<AlarmOutCtrl> m_pAlarmOutCtrl;
};

} // namespace OrvexComponent
