/*
 * Decides what a finished rename or a drop in the group, region and intercom trees does, and sends
 * accepted changes to the device manager. New text first passes NameToStore; then the node's id
 * and type are read through the core from the source model, and the type selects the call. The
 * text helpers step through UTF-16 by whole characters, so a surrogate pair is not split. Device
 * names are also compared in their visible form with the existing records. The returned Outcome
 * tells the caller what happened, and Handled includes input that was deliberately ignored.
 */
#include "trees/TreeEditing.h"

#include "KivMessageNotify.h"
#include "trees/TreeControlCore.h"
#include "TreeRoles.h"

#include <algorithm>

namespace OrvexComponent {
namespace TreeEditing {

bool IsControlCharacter(QChar c)
{
    // This category takes in tab and line breaks, but not invisible format characters such as the
    // zero width joiner, which VisibleName deals with.
    return c.category() == QChar::Other_Control;
}

namespace {

// The number of UTF-16 units of the whole character at `i`, or 0 for half of a surrogate pair.
int characterAt(const QString& text, int i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate())
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 0;
    return c.isLowSurrogate() ? 0 : 1;
}

} // namespace

// An empty name passes, since there is nothing in it to refuse; NameToStore rejects emptiness
// separately.
bool IsStorableName(const QString& strName)
{
    for (int i = 0; i < strName.size();) {
        const int units = characterAt(strName, i);
        if (units == 0 || IsControlCharacter(strName.at(i)))
            return false;
        i += units;
    }
    return true;
}

QString StripUnstorable(const QString& strText, int* piCursor)
{
    // Nothing is removed in this case, so the caller's cursor is already right.
    if (IsStorableName(strText))
        return strText;
    QString result;
    result.reserve(strText.size());
    int cursor = piCursor ? *piCursor : 0;
    const int oldCursor = cursor;
    for (int i = 0; i < strText.size();) {
        const int units = characterAt(strText, i);
        if (units == 0 || IsControlCharacter(strText.at(i))) {
            // Compared with the original cursor because `i` counts in the original text. For a,
            // tab, b, tab, c with the cursor at 4, both tabs lie before it and the result is 2,
            // between b and c; against the shrinking value the second tab (3 < 3) would be missed.
            if (i < oldCursor)
                --cursor;
            ++i;
            continue;
        }
        result.append(QStringView(strText).mid(i, units));
        i += units;
    }
    if (piCursor)
        *piCursor = cursor;
    return result;
}

// Returns a length in UTF-16 units, not bytes, that ends on a character boundary. For "aé€" and 5
// bytes, 1 + 2 fit and the 3 of the euro sign would make 6, so the result is 2.
int Utf8FitLength(const QString& strText, int iMaxBytes)
{
    int bytes = 0;
    int i = 0;
    while (i < strText.size()) {
        const ushort c = strText.at(i).unicode();
        const int units = characterAt(strText, i);
        int size = 3;
        if (c < 0x80 || units == 0)
            size = 1; // a lone half of a pair is written as one '?'
        else if (c < 0x800)
            size = 2;
        else if (units == 2)
            size = 4;
        if (bytes + size > iMaxBytes)
            break;
        bytes += size;
        // A lone half reports 0 units, and without the minimum of 1 the loop would never move past
        // it.
        i += qMax(units, 1);
    }
    return i;
}

namespace {

// A format character at `i` (one UTF-16 unit, or both units of a pair): its length, else 0.
int formatCharacterAt(const QString& text, int i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::category(QChar::surrogateToUcs4(c, text.at(i + 1))) == QChar::Other_Format ? 2 : 0;
    return c.category() == QChar::Other_Format ? 1 : 0;
}

// A name that reads as its bytes: ASCII (which has no format character) without a blank at
// either end.
bool readsAsItsBytes(const std::string& name)
{
    // These are the ASCII blanks that QString::trimmed() removes. A name with one at either end
    // changes when trimmed, so its bytes alone can't settle a comparison.
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    // The empty test must come first, as front() and back() are undefined on an empty string.
    if (name.empty() || blank(name.front()) || blank(name.back()))
        return false;
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast.
    return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

QString VisibleName(const QString& strName)
{
    int i = 0;
    while (i < strName.size() && formatCharacterAt(strName, i) == 0)
        ++i;
    if (i == strName.size())
        return strName.trimmed(); // the usual name: nothing to take out
    QString visible;
    visible.reserve(strName.size());
    visible.append(strName.constData(), i);
    while (i < strName.size()) {
        const int format = formatCharacterAt(strName, i);
        // An ordinary surrogate pair is copied one unit per turn: neither half alone counts as a
        // format character, so both arrive in order.
        if (format == 0)
            visible.append(strName.at(i));
        i += qMax(format, 1);
    }
    // Trimmed only after the removal, because a blank may have been shielded from the end by a
    // format character.
    return visible.trimmed();
}

QString NameToStore(const QString& strNewText, const QString& strOldText)
{
    const QString name = strNewText.trimmed();
    // An empty result means there is nothing to store: the text is unchanged after trimming, holds
    // unstorable characters, or shows nothing. A format character inside an otherwise visible name
    // is kept.
    if (name == strOldText || !IsStorableName(name) || VisibleName(name).isEmpty())
        return QString();
    return name;
}

bool IsUniqueDeviceName(OrvexLogic::IDeviceManager* dm, const std::string& name)
{
    if (!dm)
        return false;
    const QString visible = VisibleName(QString::fromStdString(name));
    if (visible.isEmpty())
        return false;
    const std::string visibleUtf8 = visible.toStdString();
    std::vector<OrvexLogic::DeviceInfo> devices;
    dm->GetAllDeviceInfo(devices);
    for (const auto& device : devices) {
        // Most records read as their bytes and need no decoding to be compared.
        if (device.name == visibleUtf8)
            return false;
        // Reached when the bytes differ. For a record that reads as its bytes that is already
        // proof of another name; a record "Gate" with a trailing blank must be decoded first, and
        // then clashes with a new "Gate".
        if (!readsAsItsBytes(device.name) && VisibleName(QString::fromStdString(device.name)) == visible)
            return false;
    }
    return true;
}

bool RenameDevice(OrvexLogic::IDeviceManager* dm, __int64 deviceId, const QString& name)
{
    if (!IsStorableName(name))
        return false;
    OrvexLogic::DeviceInfo info;
    // Judged and sent as the same bytes.
    const std::string utf8 = name.toStdString();
    // `dm` must not be null here, and the callers test it. The record is read first because
    // ModifyDevice takes all its fields, and those other than the name are sent back as read.
    // False covers an unstorable name, a failed read and a taken name alike.
    if (dm->GetDeviceInfo(deviceId, info) != 0 || !IsUniqueDeviceName(dm, utf8))
        return false;
    dm->ModifyDevice(deviceId, utf8.c_str(), info.address.c_str(), info.port, info.userName.c_str(),
                     info.password.c_str(), info.deviceType, info.channelCount, info.status);
    return true;
}

void RenameEmap(OrvexLogic::IDeviceManager* dm, __int64 emapId, const QString& name)
{
    if (!IsStorableName(name))
        return;
    OrvexLogic::EmapInfo info;
    if (dm->GetEmapInfo(emapId, info) != 0)
        return;
    // The temporary string lives until the end of this statement, so the pointer is good for the
    // duration of the call only.
    dm->ModifyEmap(emapId, name.toStdString().c_str(), info.description.c_str(), info.picturePath.c_str());
}

bool EmapIsFree(OrvexLogic::IDeviceManager* dm, __int64 emapId)
{
    if (!dm)
        return false;
    OrvexLogic::EmapInfo info;
    // `parentId` is looked at only after a successful read. Since a null manager also gives false,
    // the drop functions need no test of their own for emaps.
    return dm->GetEmapInfo(emapId, info) == 0 && info.parentId == -1;
}

void Notify(const QString& strText)
{
    KivGUI::KivSingleton<KivGUI::KivMessageNotify>::Instance()->AddTextNotification(strText);
}

namespace {

struct Node
{
    __int64 id;
    int type;
    bool valid;
};

Node nodeAt(const TreeControlCore& core, const QModelIndex& proxyIndex)
{
    const QModelIndex source = core.MapToSource(proxyIndex);
    // data() of an invalid index converts to 0 for both id and type; `valid` tells that apart from
    // a node that stores 0.
    return {source.data(OrvexModel::NodeIdRole).toLongLong(), source.data(OrvexModel::NodeTypeRole).toInt(), source.isValid()};
}

} // namespace

Outcome RenameInGroupTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const QModelIndex& index,
                          const QString& strNewText, const QString& strOldText)
{
    using namespace OrvexModel;
    const QString name = NameToStore(strNewText, strOldText);
    if (!dm || name.isEmpty())
        return Outcome::Handled;
    const Node node = nodeAt(core, index);
    switch (node.type) {
    case GroupNode:
        dm->RenameGroup(node.id, name.toStdString().c_str());
        return Outcome::Handled;
    case DeviceNode:
        return RenameDevice(dm, node.id, name) ? Outcome::Handled : Outcome::DuplicateDeviceName;
    case ChannelNode:
        dm->RenameChannel(node.id, name.toStdString().c_str());
        return Outcome::Handled;
    case EmapNode:
        RenameEmap(dm, node.id, name);
        return Outcome::Handled;
    default:
        return Outcome::OtherNode;
    }
}

Outcome DropInGroupTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const std::vector<int>& types,
                        const QModelIndex& source, const QModelIndex& target)
{
    using namespace OrvexModel;
    if (!source.isValid())
        return Outcome::Handled;
    const Node from = nodeAt(core, source);
    // An empty list means no restriction. The filter comes before the switch, so dragging a group
    // when only devices are listed gives Handled, not GroupNotMovable.
    if (!types.empty() && std::find(types.begin(), types.end(), from.type) == types.end())
        return Outcome::Handled;
    const Node to = nodeAt(core, target);
    // A drop on empty space has an invalid target, so nothing is moved and the drop still counts
    // as Handled.
    const bool ontoGroup = to.valid && to.type == GroupNode;
    switch (from.type) {
    case GroupNode:
        return Outcome::GroupNotMovable;
    case DeviceNode:
        if (ontoGroup && dm)
            dm->MoveDeviceToGroup(from.id, to.id);
        return Outcome::Handled;
    case EmapNode:
        if (ontoGroup && EmapIsFree(dm, from.id))
            dm->MoveEmapToGroup(from.id, to.id);
        return Outcome::Handled;
    default:
        return Outcome::OtherNode;
    }
}

Outcome RenameInRegionTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const QModelIndex& index,
                           const QString& strNewText, const QString& strOldText)
{
    using namespace OrvexModel;
    const QString name = NameToStore(strNewText, strOldText);
    if (!dm || name.isEmpty())
        return Outcome::Handled;
    const Node node = nodeAt(core, index);
    switch (node.type) {
    case RegionNode:
        dm->RenameRegion(node.id, name.toStdString().c_str());
        break;
    case RegionChannelNode:
        dm->RenameChannel(node.id, name.toStdString().c_str());
        break;
    case RegionEmapNode:
        RenameEmap(dm, node.id, name);
        break;
    // Unlike the group tree, a node of another type is ignored here and reported as Handled.
    default:
        break;
    }
    return Outcome::Handled;
}

Outcome DropInRegionTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const QModelIndex& source,
                         const QModelIndex& target)
{
    using namespace OrvexModel;
    if (!source.isValid())
        return Outcome::Handled;
    const Node from = nodeAt(core, source);
    const Node to = nodeAt(core, target);
    const bool ontoRegion = to.valid && to.type == RegionNode;
    switch (from.type) {
    // Refused whatever the target is, even when the drop lands on empty space.
    case RegionNode:
        return Outcome::RegionNotMovable;
    case RegionChannelNode:
        if (ontoRegion && dm)
            dm->MoveChannelToRegion(from.id, to.id);
        break;
    case RegionEmapNode:
        // Only an emap without a parent is moved; one that is already placed stays where it is.
        if (ontoRegion && EmapIsFree(dm, from.id))
            dm->MoveEmapToRegion(from.id, to.id);
        break;
    default:
        break;
    }
    return Outcome::Handled;
}

Outcome RenameInIntercomTree(OrvexLogic::IDeviceManager* dm, const TreeControlCore& core, const QModelIndex& index,
                             const QString& strNewText, const QString& strOldText)
{
    const QString name = NameToStore(strNewText, strOldText);
    if (!dm || name.isEmpty())
        return Outcome::Handled;
    const Node node = nodeAt(core, index);
    // Only device nodes are renamed in this tree; any other type is handed back as OtherNode with
    // nothing changed.
    if (node.type == OrvexModel::IntercomDeviceNode)
        return RenameDevice(dm, node.id, name) ? Outcome::Handled : Outcome::DuplicateDeviceName;
    return Outcome::OtherNode;
}

} // namespace TreeEditing
} // namespace OrvexComponent
