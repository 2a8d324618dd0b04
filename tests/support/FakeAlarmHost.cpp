/*
 * Keeps the call log under one mutex and the registrations with their delivery counts under
 * another. A test fills infos, lets the code under test register and make requests, then calls
 * Notify and reads back Calls and Delivered. Because the locks are separate, an observer can make
 * a request that only logs while it is being notified.
 */
#include "FakeAlarmHost.h"

#include <algorithm>

using Lock = std::lock_guard<std::mutex>;

void FakeAlarmHost::Log(const QString& call)
{
    Lock lock(m_callsMutex);
    m_calls.append(call);
}

QStringList FakeAlarmHost::Calls() const
{
    Lock lock(m_callsMutex);
    return m_calls;
}

void FakeAlarmHost::ClearCalls()
{
    Lock lock(m_callsMutex);
    m_calls.clear();
}

void FakeAlarmHost::RefreshAlarmHostInfo(const std::string& device)
{
    Log(QStringLiteral("RefreshAlarmHostInfo(%1)").arg(QString::fromStdString(device)));
    // Logged before notifying, so the request precedes in the log whatever the observers ask for
    // in reply.
    if (bNotifyOnRefresh)
        Notify(8, device);
}

int FakeAlarmHost::GetAlarmHostInfo(const std::string& device, Pilvo::AlarmHostInfo& info)
{
    Log(QStringLiteral("GetAlarmHostInfo(%1)").arg(QString::fromStdString(device)));
    const auto it = infos.constFind(device);
    if (it == infos.constEnd())
        return -1;
    info = it.value();
    return 0;
}

int FakeAlarmHost::SetAlarmOutState(const std::string& device, const int& channel, const int& state)
{
    Log(QStringLiteral("SetAlarmOutState(%1, %2, %3)").arg(QString::fromStdString(device)).arg(channel).arg(state));
    return 0;
}

void FakeAlarmHost::AddObserver(Pilvo::IAlarmHostObserver* observer)
{
    Lock lock(m_observersMutex);
    // Tokens start at 1, which leaves 0 free for Token to mean no registration. An observer added
    // twice holds, say, 1 and 2, and Token gives 2.
    m_registrations.push_back({observer, m_iNextToken++});
}

void FakeAlarmHost::RemoveObserver(Pilvo::IAlarmHostObserver* observer)
{
    Lock lock(m_observersMutex);
    m_registrations.erase(std::remove_if(m_registrations.begin(), m_registrations.end(),
                                         [observer](const Registration& r) { return r.observer == observer; }),
                          m_registrations.end());
}

int FakeAlarmHost::ObserverCount() const
{
    Lock lock(m_observersMutex);
    return int(m_registrations.size());
}

quint64 FakeAlarmHost::Token(const Pilvo::IAlarmHostObserver* observer) const
{
    Lock lock(m_observersMutex);
    for (auto it = m_registrations.rbegin(); it != m_registrations.rend(); ++it) {
        if (it->observer == observer)
            return it->token;
    }
    return 0;
}

int FakeAlarmHost::Delivered(quint64 token, int type, const std::string& device) const
{
    Lock lock(m_observersMutex);
    // Counts are keyed by token and outlive the registration, so they can still be read after
    // RemoveObserver.
    const auto it = m_delivered.find(std::make_tuple(token, type, device));
    return it == m_delivered.end() ? 0 : it->second;
}

// The mutex is not recursive: an observer must not call AddObserver, RemoveObserver, Token or
// anything else that takes m_observersMutex while it is being notified.
void FakeAlarmHost::Notify(int type, const std::string& device)
{
    Pilvo::IAlarmHostObserver::Param param;
    param.type = type;
    param.device = device;
    // Held while delivering: RemoveObserver returns only when no call is in flight.
    Lock lock(m_observersMutex);
    for (const Registration& registration : m_registrations) {
        registration.observer->NotifyAlarmHostState(param);
        ++m_delivered[std::make_tuple(registration.token, type, device)];
    }
}
