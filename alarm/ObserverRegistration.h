#pragma once
// How an alarm panel moves its one observer registration when it is given the logic again.
#include "AlarmHostFunction.h"

namespace OrvexComponent {

// Leaves the logic the observer was registered with and registers with `next`; the same logic
// again changes nothing. Without this a second InitLogic left the first logic holding the
// observer, and only the latest logic heard of its destruction.
inline void MoveRegistration(Pilvo::IAlarmHostObserver* observer, Pilvo::IAlarmHostFunction*& current,
                             Pilvo::IAlarmHostFunction* next)
{
    if (next == current)
        return;
    if (current)
        current->RemoveObserver(observer);
    current = next;
    if (current)
        current->AddObserver(observer);
}

} // namespace OrvexComponent
