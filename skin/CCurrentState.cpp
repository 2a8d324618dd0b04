#include "CCurrentState.h"

#include <mutex>

CCurrentState* CCurrentState::m_pInstance = nullptr;

CCurrentState::CCurrentState()
    : type(-1)
{
}

CCurrentState::~CCurrentState() = default;

CCurrentState* CCurrentState::Instance()
{
    // Two threads making the first call together must still get one object.
    static std::once_flag created;
    std::call_once(created, [] { m_pInstance = new CCurrentState; });
    return m_pInstance;
}

void CCurrentState::SetType(int iType)
{
    type = iType;
}

int CCurrentState::GetType()
{
    return type;
}

CCurrentState& CCurrentState::operator=(const CCurrentState& other)
{
    type = other.type;
    return *this;
}
