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

namespace OrvexComponent {

// A broken invariant of the library's own (never a host's misuse, which ORVEX_MISUSE explains):
// one line in the category, then the caller recovers. With ORVEX_FATAL_INVARIANTS set in the
// environment, as the test suite sets it, it aborts instead, so that a test fails where it broke.
// Read only when an invariant breaks: a kept invariant costs one branch.
void InvariantBroken(const char* condition, const char* file, int line);

} // namespace OrvexComponent

// ORVEX_ASSERT(cond, action): when cond is false, reports it and runs action (return, continue,
// break, a repair) to recover, in every build.
#define ORVEX_ASSERT(cond, action)                                             \
    if (Q_LIKELY(cond)) {                                                      \
    } else {                                                                   \
        OrvexComponent::InvariantBroken(#cond, __FILE__, __LINE__);            \
        action;                                                                \
    }                                                                          \
    do {                                                                       \
    } while (0)

// ORVEX_CHECK(cond): cond's value, reported when false; for `if (!ORVEX_CHECK(x)) ...`.
#define ORVEX_CHECK(cond) \
    (Q_LIKELY(cond) ? true : (OrvexComponent::InvariantBroken(#cond, __FILE__, __LINE__), false))
