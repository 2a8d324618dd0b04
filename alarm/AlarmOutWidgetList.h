#pragma once
// The scrolling list of alarm-output buttons of one alarm host, laid out in justified lines.
// It observes the alarm-host logic and re-reads the output states when its device reports a
// change.
#include "AlarmHostFunction.h"
#include "ui_AlarmOutWidgetList.h"

#include <QList>
#include <QWidget>
#include <mutex>
#include <vector>

namespace OrvexLogic { class IDeviceManager; }

namespace OrvexComponent {

class AlarmOutChannelCtrl;

class AlarmOutWidgetList : public QWidget, public Pilvo::IAlarmHostObserver
{
    Q_OBJECT
public:
    explicit AlarmOutWidgetList(QWidget* parent = nullptr);
    ~AlarmOutWidgetList() override;

    // Observes the alarm-host logic; given another logic later, it leaves the earlier one.
    void InitLogic(OrvexLogic::IDeviceManager* pDeviceManager, Pilvo::IDeviceFunctionManager* pFunctionManager);
    // One button per channel index (counted from 0), selected as the host reports the outputs.
    void SetData(const std::vector<int>& channels, __int64 lDeviceID);
    // 2 switches every output on, anything else off.
    void SelectAll(int iCheckState);
    QList<AlarmOutChannelCtrl*> GetChannelList() const { return m_lstChannel; }
    int Count() const { return m_iCount; }
    // Every button, and those SetData makes later, takes focus and Space (see AlarmOutChannelCtrl).
    void SetKeyboardNavigation(bool bEnable);

    // Called on the logic's threads: hands type 14 for this device over to the GUI thread.
    void NotifyAlarmHostState(const IAlarmHostObserver::Param& stParam) override;

Q_SIGNALS:
    void signalSelectedChanged();
    void signalGetAlarmOutStatus();

public Q_SLOTS:
    void SlotGetAlarmOutStatus();

protected:
    // The names given to screen readers follow a change of language.
    void changeEvent(QEvent* event) override;

private:
    // Names the parts for screen readers, in the current language.
    void UpdateAccessibleTexts();
    bool ReadInfo(Pilvo::AlarmHostInfo& info);
    QString DeviceId() const;

    Ui::AlarmOutWidgetList ui;
    int m_iCount = 0;
    bool m_bKeyboardNavigation = false;
    Qt::FocusPolicy m_eScrollFocusPolicy = Qt::StrongFocus;
    QList<AlarmOutChannelCtrl*> m_lstChannel;
    OrvexLogic::IDeviceManager* m_pDeviceManager = nullptr;
    Pilvo::IAlarmHostFunction* m_pAlarmHostFunction = nullptr;
    Pilvo::IDeviceFunctionManager* m_pDeviceFunctionManager = nullptr;
    // Written by SetData on the GUI thread, read by NotifyAlarmHostState on the logic's threads.
    // A std::mutex, which ThreadSanitizer sees (Qt 5's QMutex it does not).
    std::string m_strDeviceID;
    mutable std::mutex m_deviceIdMutex;
};

} // namespace OrvexComponent
