#pragma once
// A process-wide value that the host sets and reads: the current state type, -1 until set.
// The library's own widgets never use it.
#include "OrvexTypes.h"

class ORVEXCOMPONENT_EXPORT CCurrentState
{
public:
    // The one instance, created on the first call (also when two threads make it together).
    static CCurrentState* Instance();

    ~CCurrentState();

    void SetType(int iType);
    int GetType();
    CCurrentState& operator=(const CCurrentState& other);

    CCurrentState(const CCurrentState&) = default;

private:
    CCurrentState();

    static CCurrentState* m_pInstance;
    int type;
};
