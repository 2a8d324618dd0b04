#pragma once
// The rename and move pieces that the tree controls share. Nothing here writes the model: the
// device manager is asked, and the host's model shows the result when the host updates it.
#include "IDeviceManager.h"

#include <QString>
#include <string>

namespace OrvexComponent {
namespace TreeEditing {

// The name to store: the typed text without white space at both ends, or empty when nothing
// should be requested (blank, or the old name).
QString NameToStore(const QString& strNewText, const QString& strOldText);

// No device of the manager has exactly this name (letter case counts, nothing trimmed).
bool IsUniqueDeviceName(OrvexLogic::IDeviceManager* dm, const std::string& name);

// Renames a device whose record reads and whose new name is unique; false when refused.
bool RenameDevice(OrvexLogic::IDeviceManager* dm, __int64 deviceId, const QString& name);

// Renames an e-map whose record reads, keeping its other texts.
void RenameEmap(OrvexLogic::IDeviceManager* dm, __int64 emapId, const QString& name);

// An e-map that hangs from no other map may move; false when it may not (or cannot be read).
bool EmapIsFree(OrvexLogic::IDeviceManager* dm, __int64 emapId);

// Shows a short message through the widget kit's notification service.
void Notify(const QString& strText);

} // namespace TreeEditing
} // namespace OrvexComponent
