#pragma once
// The library's one logging category, "orvex.component". It explains misuse that the library
// otherwise ignores silently (an index of another model, a missing collaborator, a refused value,
// a missing skin file). It is off unless the host enables it, for instance with
// QT_LOGGING_RULES="orvex.component=true"; nothing is printed by default.
#include <QLoggingCategory>

namespace OrvexComponent {

Q_DECLARE_LOGGING_CATEGORY(lcComponent)

} // namespace OrvexComponent

// One line per ignored misuse: ORVEX_MISUSE << "SetYRange: refused min" << min;
#define ORVEX_MISUSE qCWarning(OrvexComponent::lcComponent)
