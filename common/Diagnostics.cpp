#include "common/Diagnostics.h"

namespace OrvexComponent {

// Enabled only from critical up: the warnings this category carries stay silent until a rule
// turns them on.
Q_LOGGING_CATEGORY(lcComponent, "orvex.component", QtCriticalMsg)

} // namespace OrvexComponent
