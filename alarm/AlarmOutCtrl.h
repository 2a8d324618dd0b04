#pragma once
// The alarm-output panel: an "All" box above the list of output buttons.
#include <QPointer>
#include <QWidget>
#include <vector>

#include "OrvexTypes.h"

class QAction;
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
    // The menu entry that holds the panel: its text names the entry for screen readers.
    void SetNamedAction(QAction* pAction);

public Q_SLOTS:
    void OnCheckedChange(bool bChecked);
    // The "All" box: unchecked with no output on, checked with all, partially checked between.
    void OnSelectedNumberChange();

protected:
    void changeEvent(QEvent* event) override;
    // Under keyboard use, Tab, Shift+Tab and the arrows go round the panel's parts: a host's
    // menu would otherwise take them to its next entry, past the outputs.
    bool focusNextPrevChild(bool bNext) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Names the parts for screen readers, in the current language.
    void UpdateAccessibleTexts();

    Ui::AlarmOutCtrlMenu* ui;
    bool m_bKeyboardNavigation = false;
    QPointer<QAction> m_pNamedAction;
};

} // namespace OrvexComponent
