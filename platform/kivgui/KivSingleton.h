#pragma once
// Access to the kit's process-wide services. Each service specialises Instance() in the kit's
// library, so that the host and every plug-in library reach the same object.
namespace KivGUI {

template <class T>
class KivSingleton
{
public:
    static T* Instance();
};

} // namespace KivGUI
