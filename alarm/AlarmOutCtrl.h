#pragma once
// The alarm-output panel: an "All" box above the list of output buttons.
#include <QWidget>
#include <vector>

#include "OrvexTypes.h"

namespace Ui { class AlarmOutCtrlMenu; }
namespace OrvexLogic { class IDeviceManager; }
namespace Pilvo { class IDeviceFunctionManager; }

namespace OrvexComponent {

class AlarmOutWidgetList;

class AlarmOutCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmOutCtrl(QWidget* parent = nullptr);
    ~AlarmOutCtrl() override;

    void InitLogic(OrvexLogic::IDeviceManager* pDeviceManager, Pilvo::IDeviceFunctionManager* pFunctionManager);
    void SetData(const std::vector<int>& channels, __int64 lDeviceID);
    // The "All" box and the channel buttons take focus (Tab) and Space; off, as the form gives it.
    void SetKeyboardNavigation(bool bEnable);
    AlarmOutWidgetList* List() const;

public Q_SLOTS:
    void OnCheckedChange(bool bChecked);
    // The "All" box: unchecked with no output on, checked with all, partially checked between.
    void OnSelectedNumberChange();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Names the parts for screen readers, in the current language.
    void UpdateAccessibleTexts();

    Ui::AlarmOutCtrlMenu* ui;
};

} // namespace OrvexComponent
