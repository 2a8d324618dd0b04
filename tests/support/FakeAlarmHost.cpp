#include "FakeAlarmHost.h"

void FakeAlarmHost::Log(const QString& call)
{
    QMutexLocker lock(&m_callsMutex);
    m_calls.append(call);
}

QStringList FakeAlarmHost::Calls() const
{
    QMutexLocker lock(&m_callsMutex);
    return m_calls;
}

void FakeAlarmHost::ClearCalls()
{
    QMutexLocker lock(&m_callsMutex);
    m_calls.clear();
}

void FakeAlarmHost::RefreshAlarmHostInfo(const std::string& device)
{
    Log(QStringLiteral("RefreshAlarmHostInfo(%1)").arg(QString::fromStdString(device)));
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
    QMutexLocker lock(&m_observersMutex);
    m_observers.insert(observer);
}

void FakeAlarmHost::RemoveObserver(Pilvo::IAlarmHostObserver* observer)
{
    QMutexLocker lock(&m_observersMutex);
    m_observers.erase(observer);
}

int FakeAlarmHost::ObserverCount() const
{
    QMutexLocker lock(&m_observersMutex);
    return int(m_observers.size());
}

int FakeAlarmHost::Delivered(const Pilvo::IAlarmHostObserver* observer, int type, const std::string& device) const
{
    QMutexLocker lock(&m_observersMutex);
    return m_delivered.value(std::make_tuple(observer, type, device));
}

void FakeAlarmHost::Notify(int type, const std::string& device)
{
    Pilvo::IAlarmHostObserver::Param param;
    param.type = type;
    param.device = device;
    QMutexLocker lock(&m_observersMutex);
    for (Pilvo::IAlarmHostObserver* observer : m_observers) {
        observer->NotifyAlarmHostState(param);
        ++m_delivered[std::make_tuple(static_cast<const Pilvo::IAlarmHostObserver*>(observer), type, device)];
    }
}
