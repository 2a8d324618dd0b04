#pragma once
// The widget kit's plug-in observer base: a marker with no operations.
namespace KivPluginAPI {

class IObserver
{
protected:
    ~IObserver() = default;
};

} // namespace KivPluginAPI
