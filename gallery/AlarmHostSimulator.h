#pragma once
// The gallery's alarm-host logic: host information for the site's alarm hosts, alarm outputs
// that switch, and notifications sent from a worker thread of its own, as the host's logic does.
#include "AlarmHostFunction.h"

#include <QObject>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace Gallery {

class AlarmHostSimulator : public QObject, public Pilvo::IDeviceFunctionManager, public Pilvo::IAlarmHostFunction
{
    Q_OBJECT
public:
    explicit AlarmHostSimulator(QObject* parent = nullptr);
    ~AlarmHostSimulator() override;

    // An alarm host the simulator answers for.
    void AddHost(__int64 deviceId, const std::string& name, int outputs);
    // Flips an output (counted from 0) from the worker thread, as if switched at the host itself.
    void FlipFromHost(__int64 deviceId, int output);

    Pilvo::IAlarmHostFunction* GetAlarmHostFunction() override { return this; }
    void RefreshAlarmHostInfo(const std::string& device) override;
    int GetAlarmHostInfo(const std::string& device, Pilvo::AlarmHostInfo& info) override;
    int SetAlarmOutState(const std::string& device, const int& channel, const int& state) override;
    void AddObserver(Pilvo::IAlarmHostObserver* observer) override;
    void RemoveObserver(Pilvo::IAlarmHostObserver* observer) override;

Q_SIGNALS:
    // What the simulated host did, for the gallery's log (emitted on the worker thread).
    void SignalActivity(const QString& strWhat);

private:
    using Clock = std::chrono::steady_clock;
    void Post(std::chrono::milliseconds delay, std::function<void()> task);
    void Notify(int type, const std::string& device);
    void Run();

    std::mutex m_infoMutex;
    std::map<std::string, Pilvo::AlarmHostInfo> m_infos;
    std::mutex m_observersMutex;
    std::set<Pilvo::IAlarmHostObserver*> m_observers;
    std::mutex m_queueMutex;
    std::condition_variable m_wake;
    std::deque<std::pair<Clock::time_point, std::function<void()>>> m_queue;
    bool m_bStop = false;
    std::thread m_worker;
};

} // namespace Gallery
