#pragma once
// One numbered alarm-output button: shows whether the output is on and switches it on a click.
#include "AlarmHostFunction.h"
#include "ui_AlarmOutChannelCtrl.h"

#include <QWidget>
#include <limits>

namespace OrvexLogic { class IDeviceManager; }

namespace OrvexComponent {

class AlarmOutChannelCtrl : public QWidget
{
    Q_OBJECT
    // Read by screen readers, which present the cell as a switch.
    Q_PROPERTY(bool checked READ IsSelected)
public:
    explicit AlarmOutChannelCtrl(QWidget* parent = nullptr);
    ~AlarmOutChannelCtrl() override;

    void InitLogic(OrvexLogic::IDeviceManager* pDeviceManager, Pilvo::IDeviceFunctionManager* pFunctionManager);
    void SetDeviceID(const __int64& lDeviceID);
    // Takes the index counted from 0; shows and keeps the number counted from 1. A negative
    // index, and one whose number does not fit in an int, is refused.
    void SetChannel(int iIndex);
    static bool HasNumber(int iIndex) { return iIndex >= 0 && iIndex < std::numeric_limits<int>::max(); }
    int GetChannel() const { return m_iChannel; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool bSelected);
    // Asks the alarm-host logic to switch this output.
    void SendSwitch(bool bOn);
    // What a click does: the output flips, the host is asked, the list hears of it.
    Q_INVOKABLE void Toggle();
    // On, the cell takes focus (Tab reaches it) and Space toggles it; off, as the form gives it.
    void SetKeyboardNavigation(bool bEnable);

    QString LabelStyle() const { return ui.m_labelName->styleSheet(); }
    QString LabelText() const { return ui.m_labelName->text(); }

Q_SIGNALS:
    void signalChannlSelected();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

protected:
    // The names given to screen readers follow a change of language.
    void changeEvent(QEvent* event) override;

private:
    // Names the cell for screen readers by its number and state ("Output 3, on"), in the
    // current language; it runs again whenever either changes.
    void UpdateAccessibleTexts();

    Ui::AlarmOutChannelCtrl ui;
    bool m_bSelected = false;
    int m_iChannel = 0;
    __int64 m_lDeviceID = 0;
    Pilvo::IAlarmHostFunction* m_pAlarmHostFunction = nullptr;
    QString m_strSelectedStyle;
    QString m_strUnselectedStyle;
    bool m_bKeyboardNavigation = false;
    Qt::FocusPolicy m_eFocusPolicy = Qt::NoFocus;
};

} // namespace OrvexComponent
