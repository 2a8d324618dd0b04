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
    // The children are listed before any is visited: a visit writes, and the proxy may then
    // show other rows. The lists of each level keep their storage from one node to the next.
    if (m_vecChildren.size() <= m_iDepth)
        m_vecChildren.resize(m_iDepth + 1);
    std::vector<QStandardItem*>& children = m_vecChildren[m_iDepth];
    children.clear();
    m_core.ShownChildren(item, children);
    if (children.empty()) {
        Settle(item, given);
        return StateOf(item);
    }
    ++m_iDepth;
    bool allChecked = true;
    bool allUnchecked = true;
    // `children` may move when a deeper level grows the list of lists: walked by position.
    for (size_t i = 0; i < m_vecChildren[m_iDepth - 1].size(); ++i) {
        QStandardItem* child = m_vecChildren[m_iDepth - 1][i];
        const Qt::CheckState state = visit(child);
        Q_ASSERT(state == StateOf(child));
        allChecked = allChecked && state == Qt::Checked;
        allUnchecked = allUnchecked && state == Qt::Unchecked;
    }
    --m_iDepth;
    // Recomputed only once every child has its new state, so that the row order cannot matter.
    const Qt::CheckState state = allChecked ? Qt::Checked : allUnchecked ? Qt::Unchecked : Qt::PartiallyChecked;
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

bool GroupCheckPropagation::Selectable(__int64 d) const
{
    // Without a device manager every device counts as selectable.
    return !m_dm || m_dm->IsDeviceSelectable(d);
}

bool GroupCheckPropagation::Storage(__int64 d) const
{
    return CheckRules::IsStorageChannelAllowCheck(m_dm, d, m_bOfflineChannelCheck);
}

void GroupCheckPropagation::UpdateSelectedState(QStandardItem* item, bool bCheck)
{
    if (!item)
        return;
    if (Visit(item, bCheck, ByClick(item)).bAncestorsFollow)
        RecomputeAncestors(item);
}

CheckPropagation::Outcome GroupCheckPropagation::Visit(QStandardItem* item, bool bCheck, Given given,
                                                       const DeviceRules* device, int status)
{
    switch (item->data(NodeTypeRole).toInt()) {
    case GroupNode: return VisitGroup(item, bCheck, given);
    case DeviceNode: return VisitDevice(item, bCheck, given);
    case ChannelNode: return VisitChannel(item, bCheck, given, device, status);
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
    // Both rules that depend on the device's type, from one question.
    const int type = m_dm ? m_dm->GetDeviceType(d) : 0;
    if (m_dm && !CheckRules::NoUserTypeAllowsCheck(type, m_bNoUserControlCheck) && !m_dm->HasUserControl(d)) {
        // A device the user may not control is refused outright: its channels and its
        // ancestors stay as they are.
        Write(device, Qt::Unchecked);
        return {Qt::Unchecked, false};
    }
    const DeviceRules rules{selectable, m_dm && CheckRules::StorageTypeAllowsCheck(type, m_bOfflineChannelCheck)};
    const Qt::CheckState state = PassDown(device, given, [&](QStandardItem* channel) {
        bool b = bCheck;
        int status = -1;
        if (bCheck && (!m_bOfflineChannelCheck || rules.storage)) {
            b = CheckRules::CheckChannelStatus(m_dm, idOf(channel), bCheck, m_records);
            status = b ? 1 : 0;
        }
        Qt::CheckState channelState = Visit(channel, b, ByParent(b), &rules, status).state;
        if (!selectable && channelState != Qt::Unchecked) {
            Write(channel, Qt::Unchecked);
            channelState = Qt::Unchecked;
        }
        return channelState;
    });
    Q_ASSERT(selectable || state == Qt::Unchecked);
    return {state, true};
}

CheckPropagation::Outcome GroupCheckPropagation::VisitChannel(QStandardItem* channel, bool bCheck, Given given,
                                                              const DeviceRules* device, int status)
{
    // A channel clicked on its own asks about its device; below a device it has the device's answers.
    const __int64 d = device ? 0 : idOf(channel->parent());
    // A storage device's channels skip the status test while offline channels may be checked.
    if (!m_bOfflineChannelCheck || (device ? device->storage : Storage(d))) {
        if (bCheck && !(status >= 0 ? status == 1 : CheckRules::CheckChannelStatus(m_dm, idOf(channel), bCheck, m_records)))
            given = ByParent(false);
    }
    if (!(device ? device->selectable : Selectable(d)))
        given = ByParent(false);
    Settle(channel, given);
    return {given.bWritten ? given.state : StateOf(channel), true};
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
    const Qt::CheckState state = ChannelRule(node, bCheck);
    // Channels and e-maps hold nothing in a region model; should one, what it shows follows too.
    if (!node->hasChildren())
        return state;
    for (QStandardItem* child : ShownChildren(node)) {
        if (child->data(NodeTypeRole).toInt() == RegionNode)
            VisitRegion(child, bCheck);
        else
            VisitChannel(child, bCheck);
    }
    return StateOf(node);
}

Qt::CheckState RegionCheckPropagation::ChannelRule(QStandardItem* node, bool bCheck)
{
    const OrvexLogic::ChannelInfo* info = m_records.Read(m_dm, idOf(node));
    if (!info)
        return StateOf(node); // the node keeps its state
    const __int64 device = info->deviceId;
    // A region lists a device's channels together: its answer is kept at hand for the next one.
    if (!m_bLastDevice || m_lastDevice != device) {
        m_lastSelectable = cached(m_selectable, device, [&] { return m_dm->IsDeviceSelectable(device); });
        m_lastDevice = device;
        m_bLastDevice = true;
    }
    const bool selectable = m_lastSelectable;
    const Qt::CheckState state = selectable && bCheck ? Qt::Checked : Qt::Unchecked;
    Write(node, state);
    return state;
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
    if (m_dm && !m_dm->IsDeviceSelectable(d)) {
        // Refused: the grouping nodes above a clicked device are left as they were.
        Write(device, Qt::Unchecked);
        return {Qt::Unchecked, false};
    }
    Settle(device, given);
    return {given.bWritten ? given.state : StateOf(device), true};
}

void IntercomCheckPropagation::SetParentCheckState(int, QStandardItem* item) const
{
    RecomputeAncestors(item);
}

} // namespace OrvexComponent
