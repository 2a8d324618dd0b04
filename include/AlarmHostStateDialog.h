#pragma once
// A dialog that shows one alarm host's state: name, time, version, build time, power, battery,
// defence zones and alarm outputs. It observes the host's alarm-host logic and fills itself
// whenever that logic reports new information; "Refresh" asks for it again.
#include "OrvexTypes.h"

#include "AlarmHostFunction.h"
#include "KivCustomDialog.h"

namespace Ui { class AlarmHostStateDialog; }
namespace OrvexLogic { class IDeviceManager; }

Q_DECLARE_METATYPE(Pilvo::IAlarmHostObserver::Param)

namespace OrvexComponent {

class ORVEXCOMPONENT_EXPORT AlarmHostStateDialog : public KivGUI::KivCustomDialog, public Pilvo::IAlarmHostObserver
{
    Q_OBJECT
public:
    explicit AlarmHostStateDialog(QWidget* parent = nullptr);
    ~AlarmHostStateDialog() override;

    // Both are needed; the dialog observes the alarm-host logic from then on. Given another
    // logic later, it leaves the earlier one; the same logic again changes nothing.
    void InitLogic(OrvexLogic::IDeviceManager* pDeviceManager, Pilvo::IDeviceFunctionManager* pFunctionManager);
    void SetAlarmHostDeviceID(__int64 lDeviceID);
    void SetBatteryStatue(Pilvo::Battery_State_e& state);
    void SetPower(Pilvo::Power_e& power);

    // Called on the logic's threads: hands type 8 over to the GUI thread.
    void NotifyAlarmHostState(const IAlarmHostObserver::Param& stParam) override;

Q_SIGNALS:
    void signalGetHostInfo(const IAlarmHostObserver::Param& stParam);

public Q_SLOTS:
    void OnSettingClicked();
    void OnBtnRefresh();
    void OnBtnCancel();
    void OnBtnConfirm();
    // Switches outputs 0 to iCount - 1: on where the state is 1, off otherwise.
    void OnAlarmOutChannel(int* pStates, int iCount);
    void SlotGetHostInfo(const IAlarmHostObserver::Param& stParam);

private:
    // Names the buttons and the shown values for screen readers, in the current language; the
    // values' names carry the values, so it runs again whenever they change.
    void UpdateAccessibleTexts();
    // The state words this code sets, in the language in force.
    void RetranslateTexts();

    Ui::AlarmHostStateDialog* ui;
    __int64 m_lDeviceID = 0;
    OrvexLogic::IDeviceManager* m_pDeviceManager = nullptr;
    Pilvo::IAlarmHostFunction* m_pAlarmHostFunction = nullptr;
    // The source texts of the power state and of an unknown capacity shown, or null.
    const char* m_pPowerStateText = nullptr;
    const char* m_pPowerText = nullptr;
};

} // namespace OrvexComponent
