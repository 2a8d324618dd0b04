#pragma once
/// \file
/// Types of the exported signatures, and the export macro that every exported header takes from
/// here.
#include "orvexcomponent_export.h"

#include <type_traits>

#if !defined(_MSC_VER) && !defined(__int64) && !defined(ORVEX_HOST_PROVIDES_INT64)
/// Identifiers (of groups, regions, devices, channels and e-maps) cross the interface as
/// `__int64`, the host's spelling of a signed 64-bit integer.
///
/// MSVC has the type built in; elsewhere it is declared here unless the host already provides it:
/// - as a macro (`#define __int64 long long`, as MinGW does): detected, nothing is declared;
/// - as a typedef or alias of `long long`: a second, identical typedef is harmless in C++;
/// - in any other way: define `ORVEX_HOST_PROVIDES_INT64` before including a header of this
///   library and nothing is declared here.
///
/// The library is built with `long long`, so a host's `__int64` must be that very type; any other
/// (even `long`, also 64 bits here) would name other symbols and fail at link time, hence the
/// check that follows, which stops the compile with a message.
typedef long long __int64;
#endif
static_assert(std::is_same<__int64, long long>::value,
              "OrvexComponent's signatures use __int64 as long long; this build's __int64 is another type");
