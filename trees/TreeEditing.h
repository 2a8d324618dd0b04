#pragma once
// The rename and move pieces that the tree controls share. Nothing here writes the model: the
// device manager is asked, and the host's model shows the result when the host updates it.
#include "IDeviceManager.h"

#include <QModelIndex>
#include <QString>
#include <string>
#include <vector>

namespace OrvexComponent {

class TreeControlCore;

namespace TreeEditing {

// Name rules. The device manager takes names as NUL-terminated UTF-8, so a name must reach it
// whole: a NUL would cut it after it was judged whole, another control character is invisible
// in every list, and half of a surrogate pair has no UTF-8 form (it would arrive as '?').

// A C0 or C1 control character (NUL, tab, newline, escape, DEL, ...).
bool IsControlCharacter(QChar c);

// True when `strName` goes to the device manager byte for byte as it was judged: no control
// character and no half of a surrogate pair.
bool IsStorableName(const QString& strName);

// `strText` without control characters and without halves of surrogate pairs. `piCursor`, when
// given, is a position in `strText` and is moved to the same place in the result.
QString StripUnstorable(const QString& strText, int* piCursor = nullptr);

// The length, in UTF-16 units, of the longest start of `strText` whose UTF-8 form takes at most
// `iMaxBytes` bytes and that does not end inside a surrogate pair.
int Utf8FitLength(const QString& strText, int iMaxBytes);

// The name as a person reads it in a list: without format characters (Unicode category Cf:
// zero-width spaces and joiners, byte order marks, direction marks, soft hyphens, tags, ...) and
// without white space at both ends. The blank and duplicate rules judge this; what is stored
// keeps the characters as typed.
QString VisibleName(const QString& strName);

// The name to store: the typed text without white space at both ends, or empty when nothing
// should be requested (blank to the eye, the old name, or a name that is not storable).
QString NameToStore(const QString& strNewText, const QString& strOldText);

// No device of the manager has a name that reads as this one (letter case counts; format
// characters and the white space around the name are set aside on both sides). A name that
// reads as blank is never unique.
bool IsUniqueDeviceName(OrvexLogic::IDeviceManager* dm, const std::string& name);

// Renames a device whose record reads and whose new name is storable and unique; false when refused.
bool RenameDevice(OrvexLogic::IDeviceManager* dm, __int64 deviceId, const QString& name);

// Renames an e-map whose record reads, keeping its other texts; nothing for a name that is not storable.
void RenameEmap(OrvexLogic::IDeviceManager* dm, __int64 emapId, const QString& name);

// An e-map that hangs from no other map may move; false when it may not (or cannot be read).
bool EmapIsFree(OrvexLogic::IDeviceManager* dm, __int64 emapId);

// Shows a short message through the widget kit's notification service.
void Notify(const QString& strText);

// What became of an in-place rename or a drop; the control shows the message or emits the signal.
enum class Outcome { Handled, DuplicateDeviceName, GroupNotMovable, RegionNotMovable, OtherNode };

// Renames in the group and golf group trees: groups, devices (unique names), channels, e-maps;
// other nodes are the host's. Nothing without a device manager or for a blank or unchanged name.
Outcome RenameInGroupTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const QModelIndex& index,
                          const QString& strNewText, const QString& strOldText);
// Drops in the group and golf group trees: a device or a free e-map moves into a group;
// groups refuse; channels and other nodes are the host's. `types`: the handled node types (empty: all).
Outcome DropInGroupTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const std::vector<int>& types,
                        const QModelIndex& source, const QModelIndex& target);
// Renames in the region tree: regions, channels, e-maps; nothing for other nodes.
Outcome RenameInRegionTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const QModelIndex& index,
                           const QString& strNewText, const QString& strOldText);
// Drops in the region tree: a channel or a free e-map moves into a region; regions refuse.
Outcome DropInRegionTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const QModelIndex& source,
                         const QModelIndex& target);
// Renames in the intercom tree: devices (unique names); other nodes are the host's.
Outcome RenameInIntercomTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const QModelIndex& index,
                             const QString& strNewText, const QString& strOldText);

} // namespace TreeEditing
} // namespace OrvexComponent
