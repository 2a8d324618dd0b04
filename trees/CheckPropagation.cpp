#include "trees/CheckPropagation.h"

#include "common/Diagnostics.h"
#include "trees/TreeControlCore.h"
#include "TreeRoles.h"

#include <QSet>
#include <QStandardItemModel>
#include <algorithm>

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
    if (!item)
        return;
    const Walk walk(*this, item);
    RecomputeHeld(m_vecPath.size() - 2);
}

void CheckPropagation::RecomputeUpFrom(QStandardItem* item) const
{
    if (!item)
        return;
    const Walk walk(*this, item);
    RecomputeHeld(m_vecPath.size() - 1);
}

void CheckPropagation::RecomputeHeld(size_t from) const
{
    // Position 0 is the model's root, which is not recomputed.
    for (size_t position = from; position >= 1 && position < m_vecPath.size(); --position) {
        if (!Gone(position))
            SetCheckState(m_vecPath[position]);
    }
}

CheckPropagation::Walk::Walk(const CheckPropagation& propagation, QStandardItem* item)
    : m_propagation(propagation)
{
    const CheckPropagation& p = m_propagation;
    p.m_vecPath.clear();
    for (QStandardItem* up = item; up; up = up->parent())
        p.m_vecPath.push_back(up);
    QStandardItemModel* model = item->model();
    p.m_vecPath.push_back(model ? model->invisibleRootItem() : nullptr);
    std::reverse(p.m_vecPath.begin(), p.m_vecPath.end());
    p.m_pModel = model;
    p.m_iChanges = p.m_iSeen = 0;
    if (!model)
        return;
    // Connected only while the walk runs: the walk's own writes cost nothing more.
    const auto count = [&p] { ++p.m_iChanges; };
    p.m_vecWatches = {
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, count),
        QObject::connect(model, &QAbstractItemModel::rowsInserted, count),
        QObject::connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, count),
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, count),
        QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, count),
        QObject::connect(model, &QObject::destroyed, count),
    };
}

CheckPropagation::Walk::~Walk()
{
    const CheckPropagation& p = m_propagation;
    for (const QMetaObject::Connection& watch : p.m_vecWatches)
        QObject::disconnect(watch);
    p.m_vecWatches.clear();
    p.m_vecPath.clear();
    p.m_pModel = nullptr;
}

namespace {
bool holds(const QStandardItem* parent, const QStandardItem* child)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        for (int column = 0; column < parent->columnCount(); ++column) {
            if (parent->child(row, column) == child)
                return true;
        }
    }
    return false;
}
} // namespace

void CheckPropagation::Recheck() const
{
    m_iSeen = m_iChanges;
    // From the root down: a node is still there when its holder is and still holds it. Only
    // pointers are compared until then, and only a node found there is read.
    size_t kept = m_pModel && !m_vecPath.empty() && m_vecPath[0] == m_pModel->invisibleRootItem() ? 1 : 0;
    while (kept > 0 && kept < m_vecPath.size() && m_vecPath[kept] && holds(m_vecPath[kept - 1], m_vecPath[kept]))
        ++kept;
    std::fill(m_vecPath.begin() + qint64(kept), m_vecPath.end(), nullptr);
    for (size_t position = 0; position < m_vecChildren.size(); ++position) {
        std::vector<QStandardItem*>& children = m_vecChildren[position];
        if (children.empty())
            continue;
        if (position >= kept) {
            children.clear();
            continue;
        }
        QSet<const QStandardItem*> there;
        const QStandardItem* holder = m_vecPath[position];
        for (int row = 0; row < holder->rowCount(); ++row) {
            for (int column = 0; column < holder->columnCount(); ++column)
                there.insert(holder->child(row, column));
        }
        for (QStandardItem*& child : children) {
            if (child && !there.contains(child))
                child = nullptr;
        }
    }
}

template <class Visit, class Take>
void CheckPropagation::VisitShown(QStandardItem* item, Visit visit, Take take) const
{
    // The children are listed before any is visited: a visit writes, and the proxy may then
    // show other rows. The lists of each level keep their storage from one node to the next.
    const size_t position = m_vecPath.size() - 1;
    // The walk holds the path down to the node it lists.
    ORVEX_ASSERT(m_vecPath[position] == item, return);
    if (m_vecChildren.size() <= position + 1)
        m_vecChildren.resize(position + 2);
    m_vecChildren[position].clear();
    m_core.ShownChildren(item, m_vecChildren[position]);
    // The list may move when a deeper level grows the list of lists, and loses the children
    // that go away: walked by position.
    for (size_t i = 0; i < m_vecChildren[position].size(); ++i) {
        if (m_iChanges != m_iSeen)
            Recheck();
        if (i >= m_vecChildren[position].size())
            break;
        QStandardItem* child = m_vecChildren[position][i];
        if (!child)
            continue;
        m_vecPath.push_back(child);
        const Qt::CheckState state = visit(child);
        if (!Gone()) {
            Q_ASSERT(state == StateOf(child));
            take(state);
        }
        m_vecPath.pop_back();
    }
    m_vecChildren[position].clear();
}

template <class Visit>
Qt::CheckState CheckPropagation::PassDown(QStandardItem* item, Given given, Visit visit) const
{
    if (Gone())
        return Qt::Unchecked;
    const unsigned changesBefore = m_iChanges;
    bool any = false;
    bool allChecked = true;
    bool allUnchecked = true;
    VisitShown(item, visit, [&](Qt::CheckState state) {
        any = true;
        allChecked = allChecked && state == Qt::Checked;
        allUnchecked = allUnchecked && state == Qt::Unchecked;
    });
    if (Gone())
        return Qt::Unchecked;
    Qt::CheckState state = allChecked ? Qt::Checked : allUnchecked ? Qt::Unchecked : Qt::PartiallyChecked;
    if (m_iChanges != changesBefore) {
        // The host changed the rows meanwhile: the node follows the children it shows now.
        std::vector<Qt::CheckState> states;
        for (QStandardItem* child : ShownChildren(item))
            states.push_back(StateOf(child));
        any = !states.empty();
        state = FromChildren(states);
    }
    if (!any) {
        Settle(item, given);
        return Gone() ? Qt::Unchecked : StateOf(item);
    }
    // Recomputed only once every child has its new state, so that the row order cannot matter.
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
    const Walk walk(*this, item);
    const size_t clicked = HeldCount() - 1; // its position
    if (Visit(item, bCheck, ByClick(item)).bAncestorsFollow)
        RecomputeHeld(clicked - 1);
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
        return {Gone() ? Qt::Unchecked : StateOf(item), false};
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
        if (!Gone())
            Write(device, Qt::Unchecked);
        return {Qt::Unchecked, false};
    }
    if (Gone())
        return {Qt::Unchecked, true};
    const DeviceRules rules{selectable, m_dm && CheckRules::StorageTypeAllowsCheck(type, m_bOfflineChannelCheck)};
    const Qt::CheckState state = PassDown(device, given, [&](QStandardItem* channel) {
        bool b = bCheck;
        int status = -1;
        if (bCheck && (!m_bOfflineChannelCheck || rules.storage)) {
            b = CheckRules::CheckChannelStatus(m_dm, idOf(channel), bCheck, m_records);
            status = b ? 1 : 0;
            if (Gone())
                return Qt::Unchecked;
        }
        Qt::CheckState channelState = Visit(channel, b, ByParent(b), &rules, status).state;
        if (!selectable && channelState != Qt::Unchecked && !Gone()) {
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
    const __int64 id = idOf(channel);
    const __int64 d = device ? 0 : idOf(channel->parent());
    // A storage device's channels skip the status test while offline channels may be checked.
    if (!m_bOfflineChannelCheck || (device ? device->storage : Storage(d))) {
        if (bCheck && !(status >= 0 ? status == 1 : CheckRules::CheckChannelStatus(m_dm, id, bCheck, m_records)))
            given = ByParent(false);
    }
    if (!(device ? device->selectable : Selectable(d)))
        given = ByParent(false);
    if (Gone())
        return {Qt::Unchecked, true};
    Settle(channel, given);
    return {given.bWritten ? given.state : Gone() ? Qt::Unchecked : StateOf(channel), true};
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
    if (type != RegionNode && type != RegionChannelNode)
        return;
    const Walk walk(*this, item);
    const size_t clicked = HeldCount() - 1; // its position
    if (type == RegionNode)
        VisitRegion(item, bCheck);
    else
        ChannelRule(item, bCheck);
    RecomputeHeld(clicked - 1);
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
    if (Gone() || !node->hasChildren())
        return state;
    VisitShown(
        node,
        [&](QStandardItem* child) {
            return child->data(NodeTypeRole).toInt() == RegionNode ? VisitRegion(child, bCheck) : VisitChannel(child, bCheck);
        },
        [](Qt::CheckState) {});
    return Gone() ? Qt::Unchecked : StateOf(node);
}

Qt::CheckState RegionCheckPropagation::ChannelRule(QStandardItem* node, bool bCheck)
{
    const OrvexLogic::ChannelInfo* info = m_records.Read(m_dm, idOf(node));
    if (Gone())
        return Qt::Unchecked;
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
    if (Gone())
        return Qt::Unchecked;
    Write(node, state);
    return state;
}

void RegionCheckPropagation::SetParentCheckState(QStandardItem* item) const
{
    RecomputeUpFrom(item);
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
    const Walk walk(*this, item);
    const size_t clicked = HeldCount() - 1; // its position
    if (Visit(item, bCheck, ByClick(item)).bAncestorsFollow)
        RecomputeHeld(clicked - 1);
}

CheckPropagation::Outcome IntercomCheckPropagation::Visit(QStandardItem* item, bool bCheck, Given given)
{
    const int type = item->data(NodeTypeRole).toInt();
    if (type == IntercomDeviceNode)
        return VisitDevice(item, given);
    if (type >= IntercomGroupingFirst && type <= IntercomGroupingLast)
        return VisitGrouping(item, bCheck, given);
    Settle(item, given);
    return {Gone() ? Qt::Unchecked : StateOf(item), false};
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
        if (!Gone())
            Write(device, Qt::Unchecked);
        return {Qt::Unchecked, false};
    }
    if (Gone())
        return {Qt::Unchecked, true};
    Settle(device, given);
    return {given.bWritten ? given.state : Gone() ? Qt::Unchecked : StateOf(device), true};
}

void IntercomCheckPropagation::SetParentCheckState(int, QStandardItem* item) const
{
    RecomputeAncestors(item);
}

} // namespace OrvexComponent
