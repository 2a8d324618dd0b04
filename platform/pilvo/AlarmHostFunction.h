#pragma once
// The host's device-function logic for alarm hosts: host information, alarm-output switching
// and the observers it notifies, from its own threads.
#include "IObserver.h"
#include "OrvexInt64.h"

#include <string>
#include <vector>

namespace Pilvo {

enum Power_e : int { Power_Close = 0, Power_Open = 1, Power_Fault = 2 };
enum Battery_State_e : int { Battery_Normal = 0, Battery_Low = 1, Battery_Fault = 2 };

// The information of one alarm host.
struct AlarmHostInfo
{
    std::string serial;
    std::string name;
    __int64 time = 0; // seconds since 1970-01-01 00:00 UTC
    std::string version;
    Power_e power = Power_Close;
    int battery = Battery_Normal;
    int capacity = -1; // percent; negative: not available
    std::vector<bool> zoneStates;
    std::vector<bool> alarmOutStates; // by output, counted from 0
    std::vector<bool> bypassStates;
};

class IAlarmHostObserver : public KivPluginAPI::IObserver
{
public:
    // A notification: 8 the host's information changed, 14 its alarm outputs changed.
    struct Param
    {
        int type = 0;
        std::string device; // the alarm host's identifier in decimal
        int value1 = 0;
        int value2 = 0;
        int value3 = 0;
        int value4 = 0;
        std::string text;
    };

    // Called on any of the logic's threads.
    virtual void NotifyAlarmHostState(const Param& stParam) = 0;

protected:
    ~IAlarmHostObserver() = default;
};

class IAlarmHostFunction
{
public:
    // Fetches the host's information anew; observers hear type 8 when it is in.
    virtual void RefreshAlarmHostInfo(const std::string& device) = 0;
    // 0 when `info` was filled.
    virtual int GetAlarmHostInfo(const std::string& device, AlarmHostInfo& info) = 0;
    // `channel` counts from 1; `state` 1 on, 0 off. Observers hear type 14.
    virtual int SetAlarmOutState(const std::string& device, const int& channel, const int& state) = 0;
    virtual void AddObserver(IAlarmHostObserver* observer) = 0;
    // No call reaches the observer after this returns.
    virtual void RemoveObserver(IAlarmHostObserver* observer) = 0;

protected:
    ~IAlarmHostFunction() = default;
};

class IDeviceFunctionManager
{
public:
    virtual IAlarmHostFunction* GetAlarmHostFunction() = 0;

protected:
    ~IDeviceFunctionManager() = default;
};

} // namespace Pilvo
