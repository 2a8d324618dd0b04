#pragma once
/// \file
/// The alarm host state dialog.
#include "OrvexTypes.h"

#include "AlarmHostFunction.h"
#include "KivCustomDialog.h"

namespace Ui { class AlarmHostStateDialog; }
namespace OrvexLogic { class IDeviceManager; }

Q_DECLARE_METATYPE(Pilvo::IAlarmHostObserver::Param)

namespace OrvexComponent {

/// A dialog that shows one alarm host's state: name, time, version, build time, power, battery,
/// defence zones and alarm outputs.
///
/// The host builds it, hands it its device manager and alarm-host logic (InitLogic), names the
/// alarm host (SetAlarmHostDeviceID) and shows it. The dialog observes the logic and fills itself
/// whenever the logic reports new information for any host (type 8), reading its own host's
/// information then; "Refresh" asks the logic for it again, "Cancel" closes the dialog (whether
/// closing deletes it is the host's choice). Until the first report it shows empty values and
/// "0" for the two counts. The managers are the host's and must outlive the dialog.
///
/// \image html state-dialog.png "On the dark skin"
/// \image html state-dialog-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT AlarmHostStateDialog : public KivGUI::KivCustomDialog, public Pilvo::IAlarmHostObserver
{
    Q_OBJECT
public:
    /// Builds the dialog at its fixed size, 400 by 520, with "Refresh" and "Cancel".
    explicit AlarmHostStateDialog(QWidget* parent = nullptr);
    /// Stops observing the logic first: no notification reaches the dialog once it is gone.
    ~AlarmHostStateDialog() override;

    /// Both are needed (a null one leaves the dialog without logic: "Refresh" does nothing and no
    /// report arrives); the dialog observes the alarm-host logic from then on. Given another
    /// logic later, it leaves the earlier one; the same logic again changes nothing.
    void InitLogic(OrvexLogic::IDeviceManager* pDeviceManager, Pilvo::IDeviceFunctionManager* pFunctionManager);
    /// The alarm host to show; nothing is fetched until the logic reports or "Refresh" is pressed.
    void SetAlarmHostDeviceID(__int64 lDeviceID);
    /// Kept for hosts that call it; the dialog does not show the battery state.
    void SetBatteryStatue(Pilvo::Battery_State_e& state);
    /// Shows the power state: "Close", "Open" or "Fault"; any other value leaves the label as
    /// it was.
    void SetPower(Pilvo::Power_e& power);

    /// Called on any of the logic's threads: a report of type 8 goes on to the GUI thread as
    /// signalGetHostInfo; other types are ignored.
    void NotifyAlarmHostState(const IAlarmHostObserver::Param& stParam) override;

Q_SIGNALS:
    /// Carries a report of type 8 from the logic's thread to SlotGetHostInfo on the GUI thread
    /// (the record is registered as the meta-type "IAlarmHostObserver::Param").
    void signalGetHostInfo(const IAlarmHostObserver::Param& stParam);

public Q_SLOTS:
    /// Kept for hosts that connect it; it does nothing.
    void OnSettingClicked();
    /// Asks the logic to fetch the host's information again; the report that follows fills the
    /// dialog.
    void OnBtnRefresh();
    /// Closes the dialog.
    void OnBtnCancel();
    /// Kept for hosts that connect it; it does nothing.
    void OnBtnConfirm();
    /// Switches outputs 0 to `iCount` - 1 through the device manager: on where the state is 1,
    /// off otherwise. Nothing happens without a device manager, without the device, or with
    /// null states.
    void OnAlarmOutChannel(int* pStates, int iCount);
    /// Reads the host's information from the logic and fills the labels (the record itself is
    /// not read); when the logic cannot give it, the labels stay as they were. A negative battery
    /// capacity shows "NULL".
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
