#pragma once
// The host's alarm-host logic for tests: answers from a table of host information, logs every
// request, and notifies its observers from whatever thread calls Notify. RemoveObserver waits
// for a notification in flight, as the real logic promises.
//
// Each AddObserver is a registration of its own, known by a token that is never reused: an
// observer built where a destroyed one lived is told apart from it, and a second AddObserver of
// the same observer shows as a second registration (and a second delivery).
#include "AlarmHostFunction.h"

#include <QMap>
#include <QStringList>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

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
    // Ends every registration of the observer.
    void RemoveObserver(Pilvo::IAlarmHostObserver* observer) override;

    // Delivers a notification to every registration, on the calling thread.
    void Notify(int type, const std::string& device);

    QStringList Calls() const;
    void ClearCalls();
    // Registrations in force.
    int ObserverCount() const;
    // The token of the observer's latest registration in force, or 0 when it has none.
    quint64 Token(const Pilvo::IAlarmHostObserver* observer) const;
    // Notifications of `type` for `device` delivered under the registration `token`.
    int Delivered(quint64 token, int type, const std::string& device) const;

private:
    struct Registration
    {
        Pilvo::IAlarmHostObserver* observer;
        quint64 token;
    };
    void Log(const QString& call);

    // std::mutex rather than QMutex: ThreadSanitizer sees through it.
    mutable std::mutex m_callsMutex;
    QStringList m_calls;
    mutable std::mutex m_observersMutex;
    std::vector<Registration> m_registrations;
    quint64 m_iNextToken = 1;
    std::map<std::tuple<quint64, int, std::string>, int> m_delivered;
};
