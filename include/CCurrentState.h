#pragma once
/// \file
/// The process-wide current state value.
#include "OrvexTypes.h"

/// A process-wide value that the host sets and reads: the current state type, -1 until set.
/// The library's own widgets never use it. It holds no lock: a host that uses it from several
/// threads orders its calls itself.
class ORVEXCOMPONENT_EXPORT CCurrentState
{
public:
    /// The one instance, created on the first call (also when two threads make it together) and
    /// never deleted.
    static CCurrentState* Instance();

    ~CCurrentState();

    /// Stores `iType` as the current state type.
    void SetType(int iType);
    /// The current state type: the last one set, or -1.
    int GetType();
    /// Copies the state type of `other`.
    CCurrentState& operator=(const CCurrentState& other);

    /// A copy holds the same state type.
    CCurrentState(const CCurrentState&) = default;

private:
    CCurrentState();

    static CCurrentState* m_pInstance;
    int type;
};
