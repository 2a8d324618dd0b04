#pragma once
// Identifiers cross the host's interfaces as `__int64`, as the host's compiler spells it; where
// the compiler has no such type it is `long long`.
#if !defined(_MSC_VER) && !defined(__int64)
typedef long long __int64;
#endif
