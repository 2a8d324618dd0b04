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

Qt::CheckState stateFor(bool bCheck)
{
    return bCheck ? Qt::Checked : Qt::Unchecked;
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

// A node that passes its state down (a group, a grouping node): each child gets the state and
// its own rules; every child's processing that recomputes its parent recomputes this node, so
// the last one decides it, with the children after it still in their old states. A node that no
// child recomputes keeps the state it was given.
template <class UpdateChild>
void PassDown(const CheckPropagation& propagation, QStandardItem* item, bool bCheck, Qt::CheckState direct,
              bool written, Qt::CheckState* final, UpdateChild update)
{
    const std::vector<QStandardItem*> children = propagation.ShownChildren(item);
    std::vector<Qt::CheckState> old;
    old.reserve(children.size());
    for (QStandardItem* child : children)
        old.push_back(CheckPropagation::StateOf(child));
    std::vector<Qt::CheckState> recompute = old;
    int last = -1;
    for (size_t k = 0; k < children.size(); ++k) {
        Qt::CheckState childFinal = Qt::Unchecked;
        if (update(children[k], bCheck, stateFor(bCheck), &childFinal))
            last = int(k);
        recompute[k] = childFinal;
    }
    if (last >= 0) {
        for (size_t j = size_t(last) + 1; j < children.size(); ++j)
            recompute[j] = old[j];
        direct = CheckPropagation::FromChildren(recompute);
        written = true;
    }
    CheckPropagation::Settle(item, direct, written);
    *final = direct;
}

} // namespace

CheckPropagation::CheckPropagation(const TreeControlCore& core)
    : m_core(core)
{
}

std::vector<QStandardItem*> CheckPropagation::ShownChildren(const QStandardItem* item) const
{
    std::vector<QStandardItem*> children;
    if (!item || !m_core.ProxyIndexOf(item).isValid())
        return children;
    for (int row = 0;; ++row) {
        QStandardItem* child = item->child(row, 0);
        if (!child)
            break;
        if (m_core.ProxyIndexOf(child).isValid())
            children.push_back(child);
    }
    return children;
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

void CheckPropagation::Settle(QStandardItem* item, Qt::CheckState state, bool written)
{
    // An item that nothing wrote keeps what it had, even no check state at all.
    if (written)
        Write(item, state);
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
    Qt::CheckState final = Qt::Unchecked;
    // The item's own state is what the click (or the host) gave it.
    if (Update(item, bCheck, StateOf(item), false, &final))
        RecomputeAncestors(item);
}

bool GroupCheckPropagation::Update(QStandardItem* item, bool bCheck, Qt::CheckState direct, bool written, Qt::CheckState* final)
{
    const int type = item->data(NodeTypeRole).toInt();
    if (type == GroupNode) {
        PassDown(*this, item, bCheck, direct, written, final,
                 [this](QStandardItem* child, bool b, Qt::CheckState d, Qt::CheckState* f) { return Update(child, b, d, true, f); });
        return true;
    }
    if (type == DeviceNode) {
        const __int64 d = idOf(item);
        Qt::CheckState state = direct;
        const bool selectable = Selectable(d);
        if (!selectable) {
            state = Qt::Unchecked;
            bCheck = false;
            written = true;
        }
        if (!NoUserOperation(d) && m_dm && !m_dm->HasUserControl(d)) {
            Write(item, Qt::Unchecked);
            *final = Qt::Unchecked;
            return false; // the channels and the ancestors stay as they are
        }
        const bool storage = Storage(d);
        const std::vector<QStandardItem*> children = ShownChildren(item);
        std::vector<Qt::CheckState> old;
        old.reserve(children.size());
        for (QStandardItem* child : children)
            old.push_back(StateOf(child));
        std::vector<Qt::CheckState> finals = old;
        int last = -1;
        Qt::CheckState lastAtEvent = Qt::Unchecked;
        for (size_t k = 0; k < children.size(); ++k) {
            QStandardItem* child = children[k];
            bool b = bCheck;
            if (bCheck && (!m_bOfflineChannelCheck || storage))
                b = ChannelStatus(idOf(child), bCheck);
            Qt::CheckState childFinal = Qt::Unchecked;
            const bool event = Update(child, b, stateFor(b), true, &childFinal);
            if (event) {
                last = int(k);
                lastAtEvent = childFinal;
            }
            if (!selectable && childFinal != Qt::Unchecked) {
                childFinal = Qt::Unchecked;
                Write(child, Qt::Unchecked);
            }
            finals[k] = childFinal;
        }
        if (last >= 0) {
            std::vector<Qt::CheckState> recompute = old;
            for (int j = 0; j < last; ++j)
                recompute[size_t(j)] = finals[size_t(j)];
            recompute[size_t(last)] = lastAtEvent;
            state = FromChildren(recompute);
            written = true;
        }
        Settle(item, state, written);
        *final = state;
        return true;
    }
    if (type == ChannelNode) {
        const __int64 d = idOf(item->parent());
        Qt::CheckState state = direct;
        if (!m_bOfflineChannelCheck || Storage(d)) {
            if (bCheck && !ChannelStatus(idOf(item), bCheck)) {
                state = Qt::Unchecked;
                written = true;
            }
        }
        if (!Selectable(d)) {
            state = Qt::Unchecked;
            written = true;
        }
        Settle(item, state, written);
        *final = state;
        return true;
    }
    // E-maps and other nodes keep the state they were given.
    Settle(item, direct, written);
    *final = direct;
    return false;
}

void GroupCheckPropagation::SetParentCheckState(int, QStandardItem* item) const
{
    // Every ancestor, nearest first, whatever the node type.
    RecomputeAncestors(item);
}

RegionCheckPropagation::RegionCheckPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm)
    : CheckPropagation(core)
    , m_dm(dm)
{
}

void RegionCheckPropagation::UpdateSelectedState(QStandardItem* item, bool bCheck)
{
    if (!item)
        return;
    auto channelRule = [&](QStandardItem* node) {
        OrvexLogic::ChannelInfo info;
        if (!m_dm || m_dm->GetChannelInfo(idOf(node), info) != 0)
            return; // the node keeps its state
        const bool selectable = cached(m_selectable, info.deviceId, [&] { return m_dm->IsDeviceSelectable(info.deviceId); });
        Write(node, stateFor(selectable && bCheck));
    };
    const int type = item->data(NodeTypeRole).toInt();
    if (type == RegionNode) {
        std::vector<QStandardItem*> shown;
        m_core.CollectFrom(item, TreeControlCore::Pick::Shown, shown);
        for (QStandardItem* node : shown) {
            if (node->data(NodeTypeRole).toInt() == RegionNode)
                Write(node, stateFor(bCheck));
            else
                channelRule(node);
        }
        SetParentCheckState(item->parent());
    } else if (type == RegionChannelNode) {
        channelRule(item);
        SetParentCheckState(item->parent());
    }
}

void RegionCheckPropagation::SetParentCheckState(QStandardItem* item) const
{
    for (QStandardItem* node = item; node; node = node->parent())
        SetCheckState(node);
}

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
    Qt::CheckState final = Qt::Unchecked;
    if (Update(item, bCheck, StateOf(item), false, &final))
        RecomputeAncestors(item);
}

bool IntercomCheckPropagation::Update(QStandardItem* item, bool bCheck, Qt::CheckState direct, bool written, Qt::CheckState* final)
{
    const int type = item->data(NodeTypeRole).toInt();
    if (type == IntercomDeviceNode) {
        const int kind = item->data(DeviceKindRole).toInt();
        if (m_bOnlyQuorCheck && kind != 0 && kind != 2) {
            item->setData(QVariant(), Qt::CheckStateRole); // no check box at all
            *final = Qt::Unchecked;
            return false;
        }
        const __int64 d = idOf(item);
        if (m_dm && !cached(m_selectable, d, [&] { return m_dm->IsDeviceSelectable(d); })) {
            Write(item, Qt::Unchecked);
            *final = Qt::Unchecked;
            return false; // the grouping nodes are not recomputed
        }
        Settle(item, direct, written);
        *final = direct;
        return true;
    }
    if (type >= IntercomGroupingFirst && type <= IntercomGroupingLast) {
        PassDown(*this, item, bCheck, direct, written, final,
                 [this](QStandardItem* child, bool b, Qt::CheckState d, Qt::CheckState* f) { return Update(child, b, d, true, f); });
        return true;
    }
    Settle(item, direct, written);
    *final = direct;
    return false;
}

void IntercomCheckPropagation::SetParentCheckState(int, QStandardItem* item) const
{
    RecomputeAncestors(item);
}

} // namespace OrvexComponent
