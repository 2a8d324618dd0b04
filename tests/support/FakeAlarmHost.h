#pragma once
// The host's alarm-host logic for tests: answers from a table of host information, logs every
// request, and notifies its observers from whatever thread calls Notify. RemoveObserver waits
// for a notification in flight, as the real logic promises.
#include "AlarmHostFunction.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <atomic>
#include <set>
#include <tuple>

class FakeAlarmHost : public Pilvo::IDeviceFunctionManager, public Pilvo::IAlarmHostFunction
{
public:
    QMap<std::string, Pilvo::AlarmHostInfo> infos; // devices not listed cannot be read
    bool bNotifyOnRefresh = false;                 // RefreshAlarmHostInfo notifies type 8 at once

    Pilvo::IAlarmHostFunction* GetAlarmHostFunction() override { return this; }

    void RefreshAlarmHostInfo(const std::string& device) override;
    int GetAlarmHostInfo(const std::string& device, Pilvo::AlarmHostInfo& info) override;
    int SetAlarmOutState(const std::string& device, const int& channel, const int& state) override;
    void AddObserver(Pilvo::IAlarmHostObserver* observer) override;
    void RemoveObserver(Pilvo::IAlarmHostObserver* observer) override;

    // Delivers a notification to every observer, on the calling thread.
    void Notify(int type, const std::string& device);

    QStringList Calls() const;
    void ClearCalls();
    int ObserverCount() const;
    // Notifications of `type` for `device` delivered to `observer` while it was registered.
    int Delivered(const Pilvo::IAlarmHostObserver* observer, int type, const std::string& device) const;

private:
    void Log(const QString& call);

    mutable QMutex m_callsMutex;
    QStringList m_calls;
    mutable QMutex m_observersMutex;
    std::set<Pilvo::IAlarmHostObserver*> m_observers;
    QMap<std::tuple<const Pilvo::IAlarmHostObserver*, int, std::string>, int> m_delivered;
};
