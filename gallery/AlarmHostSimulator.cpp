/*
 * Simulates alarm hosts whose answers arrive late and from another thread. Callers' requests
 * become timed tasks in a queue, and one worker thread runs them in due order, logging through
 * SignalActivity and then telling the registered observers. Three mutexes guard the queue, the
 * host records and the observer set separately. The code releases the record lock before it posts
 * or notifies, so an observer can read the host's state from inside its callback.
 */
#include "AlarmHostSimulator.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <ctime>

namespace Gallery {

// The worker may enter Run() before this constructor ends, so the members that Run() uses must be
// declared ahead of m_worker.
AlarmHostSimulator::AlarmHostSimulator(QObject* parent)
    : QObject(parent)
    , m_worker([this] { Run(); })
{
}

AlarmHostSimulator::~AlarmHostSimulator()
{
    {
        // Set under the queue's lock: otherwise the worker could test the flag, miss the wake-up
        // and sleep for good, and join() would never return.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    // Joined before the observers' lock is taken, because a running task may need that lock to
    // finish. Tasks still waiting in the queue are dropped.
    m_worker.join();
    // The host's logic outlives the widgets that observe it; one still registered here would
    // call RemoveObserver on freed memory from its destructor.
    std::lock_guard<std::mutex> lock(m_observersMutex);
    if (!m_observers.empty())
        qWarning("AlarmHostSimulator: destroyed while %d observer(s) are still registered", int(m_observers.size()));
}

void AlarmHostSimulator::AddHost(__int64 deviceId, const std::string& name, int outputs)
{
    Pilvo::AlarmHostInfo info;
    info.serial = "AH" + std::to_string(deviceId);
    info.name = name;
    info.time = std::time(nullptr);
    info.version = "V3.2.1 build 241105";
    info.power = Pilvo::Power_Open;
    // Gives 60 to 99 for ids from 0 up: id 45 starts at 60 + 5 = 65.
    info.capacity = 60 + int(deviceId % 40);
    info.zoneStates.assign(16, false);
    // A negative count becomes 0. The loop then switches on every third output: of 8, the indexes
    // 0, 3 and 6.
    info.alarmOutStates.assign(size_t(std::max(0, outputs)), false);
    for (size_t i = 0; i < info.alarmOutStates.size(); i += 3)
        info.alarmOutStates[i] = true;
    std::lock_guard<std::mutex> lock(m_infoMutex);
    // The key is the id in decimal, which callers must pass as `device`; adding the same id again
    // replaces its record.
    m_infos[std::to_string(deviceId)] = info;
}

void AlarmHostSimulator::Post(std::chrono::milliseconds delay, std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.emplace_back(Clock::now() + delay, std::move(task));
        // Stable, so tasks due at the same moment keep their posting order. A switch with no delay
        // still overtakes a refresh that is waiting out its 300 ms.
        std::stable_sort(m_queue.begin(), m_queue.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    m_wake.notify_all();
}

void AlarmHostSimulator::Run()
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    while (!m_bStop) {
        if (m_queue.empty()) {
            m_wake.wait(lock);
            continue;
        }
        // A wake-up before the first task is due (a new task, a stop or a spurious one) goes back
        // to look at the flag and the queue again. A timeout, or a task already due, goes on to
        // run it.
        if (m_wake.wait_until(lock, m_queue.front().first) == std::cv_status::no_timeout && m_queue.front().first > Clock::now())
            continue;
        auto task = std::move(m_queue.front().second);
        m_queue.pop_front();
        // Unlocked while the task runs, so that the task or an observer it calls can post more
        // work.
        lock.unlock();
        task();
        lock.lock();
    }
}

// Runs on the worker thread, from posted tasks. An observer must not add or remove observers
// inside its callback, since the mutex held here is not recursive.
void AlarmHostSimulator::Notify(int type, const std::string& device)
{
    Pilvo::IAlarmHostObserver::Param param;
    param.type = type;
    param.device = device;
    // Held while delivering: RemoveObserver returns only when no call is in flight.
    std::lock_guard<std::mutex> lock(m_observersMutex);
    for (Pilvo::IAlarmHostObserver* observer : m_observers)
        observer->NotifyAlarmHostState(param);
}

void AlarmHostSimulator::RefreshAlarmHostInfo(const std::string& device)
{
    Post(std::chrono::milliseconds(300), [this, device] {
        {
            std::lock_guard<std::mutex> lock(m_infoMutex);
            auto it = m_infos.find(device);
            // An unknown device ends the task without a log line or a notification.
            if (it == m_infos.end())
                return;
            it->second.time = std::time(nullptr);
            it->second.capacity = std::max(0, it->second.capacity - 1);
        }
        emit SignalActivity(QStringLiteral("host %1: information refreshed (type 8)").arg(QString::fromStdString(device)));
        Notify(8, device);
    });
}

// Copies the record under the lock, so the caller's copy stays unchanged by later updates. On -1
// `info` is left as it was.
int AlarmHostSimulator::GetAlarmHostInfo(const std::string& device, Pilvo::AlarmHostInfo& info)
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    const auto it = m_infos.find(device);
    if (it == m_infos.end())
        return -1;
    info = it->second;
    return 0;
}

int AlarmHostSimulator::SetAlarmOutState(const std::string& device, const int& channel, const int& state)
{
    // Channels count from 1: channel 3 is index 2, and channel 0 gives -1, which is refused below.
    const int index = channel - 1;
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        auto it = m_infos.find(device);
        if (it == m_infos.end() || index < 0 || size_t(index) >= it->second.alarmOutStates.size())
            return -1;
        // Takes effect before the call returns, while observers hear of it later from the worker.
        // A state other than 1 means off.
        it->second.alarmOutStates[size_t(index)] = state == 1;
    }
    Post(std::chrono::milliseconds(0), [this, device, channel, state] {
        emit SignalActivity(QStringLiteral("host %1: output %2 switched %3 (type 14)")
                                .arg(QString::fromStdString(device)).arg(channel).arg(state == 1 ? QStringLiteral("on") : QStringLiteral("off")));
        Notify(14, device);
    });
    return 0;
}

// Here `output` counts from 0, unlike the channel of SetAlarmOutState(), so the log adds 1. The
// change itself happens on the worker, and a bad device or output is ignored silently.
void AlarmHostSimulator::FlipFromHost(__int64 deviceId, int output)
{
    const std::string device = std::to_string(deviceId);
    Post(std::chrono::milliseconds(0), [this, device, output] {
        bool on = false;
        {
            std::lock_guard<std::mutex> lock(m_infoMutex);
            auto it = m_infos.find(device);
            if (it == m_infos.end() || output < 0 || size_t(output) >= it->second.alarmOutStates.size())
                return;
            on = !it->second.alarmOutStates[size_t(output)];
            it->second.alarmOutStates[size_t(output)] = on;
        }
        emit SignalActivity(QStringLiteral("host %1: output %2 turned %3 at the host (type 14)")
                                .arg(QString::fromStdString(device)).arg(output + 1).arg(on ? QStringLiteral("on") : QStringLiteral("off")));
        Notify(14, device);
    });
}

void AlarmHostSimulator::AddObserver(Pilvo::IAlarmHostObserver* observer)
{
    std::lock_guard<std::mutex> lock(m_observersMutex);
    m_observers.insert(observer);
}

void AlarmHostSimulator::RemoveObserver(Pilvo::IAlarmHostObserver* observer)
{
    std::lock_guard<std::mutex> lock(m_observersMutex);
    m_observers.erase(observer);
}

} // namespace Gallery
