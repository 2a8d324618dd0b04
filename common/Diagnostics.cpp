#include "common/Diagnostics.h"

namespace OrvexComponent {

// Enabled only from critical up: the warnings this category carries stay silent until a rule
// turns them on.
Q_LOGGING_CATEGORY(lcComponent, "orvex.component", QtCriticalMsg)

void InvariantBroken(const char* condition, const char* file, int line)
{
    if (qEnvironmentVariableIsSet("ORVEX_FATAL_INVARIANTS"))
        qFatal("orvex.component: invariant broken: %s (%s:%d)", condition, file, line);
    qCWarning(lcComponent, "invariant broken, recovered: %s (%s:%d)", condition, file, line);
}

} // namespace OrvexComponent
