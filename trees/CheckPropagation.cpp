#include "trees/CheckPropagation.h"

#include "trees/TreeControlCore.h"
#include "TreeRoles.h"

#include <QStandardItem>

namespace OrvexComponent {

using namespace OrvexModel;

namespace {

__int64 idOf(const QStandardItem* item)
{
    return item ? item->data(NodeIdRole).toLongLong() : -1;
}

template <class Ask>
bool cached(QHash<qint64, bool>& cache, qint64 key, Ask ask)
{
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();
    const bool answer = ask();
    cache.insert(key, answer);
    return answer;
}

} // namespace

CheckPropagation::CheckPropagation(const TreeControlCore& core)
    : m_core(core)
{
}

std::vector<QStandardItem*> CheckPropagation::ShownChildren(const QStandardItem* item) const
{
    return m_core.ShownChildren(item);
}

Qt::CheckState CheckPropagation::FromChildren(const std::vector<Qt::CheckState>& children)
{
    if (children.empty())
        return Qt::Unchecked;
    bool allChecked = true;
    bool allUnchecked = true;
    for (Qt::CheckState state : children) {
        if (state != Qt::Checked)
            allChecked = false;
        if (state != Qt::Unchecked)
            allUnchecked = false;
    }
    return allChecked ? Qt::Checked : allUnchecked ? Qt::Unchecked : Qt::PartiallyChecked;
}

Qt::CheckState CheckPropagation::StateOf(const QStandardItem* item)
{
    return Qt::CheckState(item->data(Qt::CheckStateRole).toInt());
}

void CheckPropagation::Write(QStandardItem* item, Qt::CheckState state)
{
    const QVariant current = item->data(Qt::CheckStateRole);
    if (current.isValid() && current.toInt() == state)
        return;
    item->setData(state, Qt::CheckStateRole);
}

void CheckPropagation::Settle(QStandardItem* item, Given given)
{
    if (given.bWritten)
        Write(item, given.state);
}

void CheckPropagation::SetCheckState(QStandardItem* item) const
{
    if (!item)
        return;
    std::vector<Qt::CheckState> states;
    for (QStandardItem* child : ShownChildren(item))
        states.push_back(StateOf(child));
    Write(item, FromChildren(states));
}

void CheckPropagation::RecomputeAncestors(QStandardItem* item) const
{
    for (QStandardItem* up = item ? item->parent() : nullptr; up; up = up->parent())
        SetCheckState(up);
}

template <class Visit>
Qt::CheckState CheckPropagation::PassDown(QStandardItem* item, Given given, Visit visit) const
{
    const std::vector<QStandardItem*> children = ShownChildren(item);
    if (children.empty()) {
        Settle(item, given);
        return StateOf(item);
    }
    std::vector<Qt::CheckState> states;
    states.reserve(children.size());
    for (QStandardItem* child : children) {
        const Qt::CheckState state = visit(child);
        Q_ASSERT(state == StateOf(child));
        states.push_back(state);
    }
    // Recomputed only once every child has its new state, so that the row order cannot matter.
    const Qt::CheckState state = FromChildren(states);
    Write(item, state);
    return state;
}

// --- group and golf group trees ---------------------------------------------------------------

GroupCheckPropagation::GroupCheckPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm,
                                             bool bOfflineChannelCheck, bool bNoUserControlCheck)
    : CheckPropagation(core)
    , m_dm(dm)
    , m_bOfflineChannelCheck(bOfflineChannelCheck)
    , m_bNoUserControlCheck(bNoUserControlCheck)
{
}

bool GroupCheckPropagation::Selectable(__int64 d)
{
    // Without a device manager every device counts as selectable.
    return !m_dm || cached(m_selectable, d, [&] { return m_dm->IsDeviceSelectable(d); });
}

bool GroupCheckPropagation::Storage(__int64 d)
{
    return cached(m_storage, d, [&] { return CheckRules::IsStorageChannelAllowCheck(m_dm, d, m_bOfflineChannelCheck); });
}

bool GroupCheckPropagation::NoUserOperation(__int64 d)
{
    return cached(m_noUser, d, [&] { return CheckRules::IsNoUserOperationAllowCheck(m_dm, d, m_bNoUserControlCheck); });
}

bool GroupCheckPropagation::ChannelStatus(__int64 c, bool bCheck)
{
    return cached(m_status[bCheck ? 1 : 0], c, [&] { return CheckRules::CheckChannelStatus(m_dm, c, bCheck); });
}

void GroupCheckPropagation::UpdateSelectedState(QStandardItem* item, bool bCheck)
{
    if (!item)
        return;
    if (Visit(item, bCheck, ByClick(item)).bAncestorsFollow)
        RecomputeAncestors(item);
}

CheckPropagation::Outcome GroupCheckPropagation::Visit(QStandardItem* item, bool bCheck, Given given)
{
    switch (item->data(NodeTypeRole).toInt()) {
    case GroupNode: return VisitGroup(item, bCheck, given);
    case DeviceNode: return VisitDevice(item, bCheck, given);
    case ChannelNode: return VisitChannel(item, bCheck, given);
    default:
        // E-maps and other nodes keep the state they were given.
        Settle(item, given);
        return {StateOf(item), false};
    }
}

CheckPropagation::Outcome GroupCheckPropagation::VisitGroup(QStandardItem* group, bool bCheck, Given given)
{
    // Every shown child gets the new state, whatever its type, and then its own rules.
    const Qt::CheckState state =
        PassDown(group, given, [&](QStandardItem* child) { return Visit(child, bCheck, ByParent(bCheck)).state; });
    return {state, true};
}

CheckPropagation::Outcome GroupCheckPropagation::VisitDevice(QStandardItem* device, bool bCheck, Given given)
{
    const __int64 d = idOf(device);
    const bool selectable = Selectable(d);
    if (!selectable) {
        given = ByParent(false);
        bCheck = false;
    }
    if (!NoUserOperation(d) && m_dm && !m_dm->HasUserControl(d)) {
        // A device the user may not control is refused outright: its channels and its
        // ancestors stay as they are.
        Write(device, Qt::Unchecked);
        return {Qt::Unchecked, false};
    }
    const bool storage = Storage(d);
    const Qt::CheckState state = PassDown(device, given, [&](QStandardItem* channel) {
        bool b = bCheck;
        if (bCheck && (!m_bOfflineChannelCheck || storage))
            b = ChannelStatus(idOf(channel), bCheck);
        Qt::CheckState channelState = Visit(channel, b, ByParent(b)).state;
        if (!selectable && channelState != Qt::Unchecked) {
            Write(channel, Qt::Unchecked);
            channelState = Qt::Unchecked;
        }
        return channelState;
    });
    Q_ASSERT(selectable || state == Qt::Unchecked);
    return {state, true};
}

CheckPropagation::Outcome GroupCheckPropagation::VisitChannel(QStandardItem* channel, bool bCheck, Given given)
{
    const __int64 d = idOf(channel->parent());
    // A storage device's channels skip the status test while offline channels may be checked.
    if (!m_bOfflineChannelCheck || Storage(d)) {
        if (bCheck && !ChannelStatus(idOf(channel), bCheck))
            given = ByParent(false);
    }
    if (!Selectable(d))
        given = ByParent(false);
    Settle(channel, given);
    return {StateOf(channel), true};
}

void GroupCheckPropagation::SetParentCheckState(int, QStandardItem* item) const
{
    // Every ancestor, nearest first, whatever the node type.
    RecomputeAncestors(item);
}

// --- region tree -----------------------------------------------------------------------------

RegionCheckPropagation::RegionCheckPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm)
    : CheckPropagation(core)
    , m_dm(dm)
{
}

void RegionCheckPropagation::UpdateSelectedState(QStandardItem* item, bool bCheck)
{
    if (!item)
        return;
    const int type = item->data(NodeTypeRole).toInt();
    if (type == RegionNode)
        VisitRegion(item, bCheck);
    else if (type == RegionChannelNode)
        ChannelRule(item, bCheck);
    else
        return;
    SetParentCheckState(item->parent());
}

Qt::CheckState RegionCheckPropagation::VisitRegion(QStandardItem* region, bool bCheck)
{
    // A region, the clicked one too, takes the new state itself; its shown nodes follow.
    return PassDown(region, ByParent(bCheck), [&](QStandardItem* child) {
        return child->data(NodeTypeRole).toInt() == RegionNode ? VisitRegion(child, bCheck) : VisitChannel(child, bCheck);
    });
}

Qt::CheckState RegionCheckPropagation::VisitChannel(QStandardItem* node, bool bCheck)
{
    ChannelRule(node, bCheck);
    // Channels and e-maps hold nothing in a region model; should one, what it shows follows too.
    for (QStandardItem* child : ShownChildren(node)) {
        if (child->data(NodeTypeRole).toInt() == RegionNode)
            VisitRegion(child, bCheck);
        else
            VisitChannel(child, bCheck);
    }
    return StateOf(node);
}

void RegionCheckPropagation::ChannelRule(QStandardItem* node, bool bCheck)
{
    OrvexLogic::ChannelInfo info;
    if (!m_dm || m_dm->GetChannelInfo(idOf(node), info) != 0)
        return; // the node keeps its state
    const bool selectable = cached(m_selectable, info.deviceId, [&] { return m_dm->IsDeviceSelectable(info.deviceId); });
    Write(node, selectable && bCheck ? Qt::Checked : Qt::Unchecked);
}

void RegionCheckPropagation::SetParentCheckState(QStandardItem* item) const
{
    for (QStandardItem* node = item; node; node = node->parent())
        SetCheckState(node);
}

// --- video intercom tree ---------------------------------------------------------------------

IntercomCheckPropagation::IntercomCheckPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm,
                                                   bool bOnlyQuorCheck)
    : CheckPropagation(core)
    , m_dm(dm)
    , m_bOnlyQuorCheck(bOnlyQuorCheck)
{
}

void IntercomCheckPropagation::UpdateSelectedState(QStandardItem* item, bool bCheck)
{
    if (!item)
        return;
    if (Visit(item, bCheck, ByClick(item)).bAncestorsFollow)
        RecomputeAncestors(item);
}

CheckPropagation::Outcome IntercomCheckPropagation::Visit(QStandardItem* item, bool bCheck, Given given)
{
    const int type = item->data(NodeTypeRole).toInt();
    if (type == IntercomDeviceNode)
        return VisitDevice(item, given);
    if (type >= IntercomGroupingFirst && type <= IntercomGroupingLast)
        return VisitGrouping(item, bCheck, given);
    Settle(item, given);
    return {StateOf(item), false};
}

CheckPropagation::Outcome IntercomCheckPropagation::VisitGrouping(QStandardItem* grouping, bool bCheck, Given given)
{
    const Qt::CheckState state =
        PassDown(grouping, given, [&](QStandardItem* child) { return Visit(child, bCheck, ByParent(bCheck)).state; });
    return {state, true};
}

CheckPropagation::Outcome IntercomCheckPropagation::VisitDevice(QStandardItem* device, Given given)
{
    const int kind = device->data(DeviceKindRole).toInt();
    if (m_bOnlyQuorCheck && kind != 0 && kind != 2) {
        device->setData(QVariant(), Qt::CheckStateRole); // no check box at all
        return {Qt::Unchecked, false};
    }
    const __int64 d = idOf(device);
    if (m_dm && !cached(m_selectable, d, [&] { return m_dm->IsDeviceSelectable(d); })) {
        // Refused: the grouping nodes above a clicked device are left as they were.
        Write(device, Qt::Unchecked);
        return {Qt::Unchecked, false};
    }
    Settle(device, given);
    return {StateOf(device), true};
}

void IntercomCheckPropagation::SetParentCheckState(int, QStandardItem* item) const
{
    RecomputeAncestors(item);
}

} // namespace OrvexComponent
