/*
 * Carries a change of one node's check state to the nodes below and above it, in group, region and
 * intercom trees. Going down, shown children take the new state, and the rules for devices and
 * channels may take it back. Finish then works upwards, deriving the nodes in m_passedDown from
 * their shown children and, where the step allows it, the ancestors too. That list is shared by
 * the two phases, so going down must be complete before Finish runs.
 */
#include "ReferencePropagation.h"

#include "trees/TreeControlCore.h"
#include "TreeRoles.h"

#include <QStandardItem>
#include <algorithm>

namespace OrvexComponent {

using namespace OrvexModel;

namespace {
__int64 idOf(const QStandardItem* item)
{
    // No node gives -1; a node without an id gives 0, which is what an empty QVariant converts to.
    return item ? item->data(NodeIdRole).toLongLong() : -1;
}
} // namespace

ReferencePropagation::ReferencePropagation(const TreeControlCore& core)
    : m_core(core)
{
}

std::vector<QStandardItem*> ReferencePropagation::ShownItems(const QStandardItem* item) const
{
    std::vector<QStandardItem*> shown;
    m_core.CollectFrom(item, TreeControlCore::Pick::Shown, shown);
    return shown;
}

std::vector<QStandardItem*> ReferencePropagation::ShownChildren(const QStandardItem* item,
                                                            const std::vector<QStandardItem*>& shown) const
{
    std::vector<QStandardItem*> children;
    for (int row = 0;; ++row) {
        QStandardItem* child = item->child(row, 0);
        if (!child)
            break;
        if (std::find(shown.begin(), shown.end(), child) != shown.end())
            children.push_back(child);
    }
    return children;
}

void ReferencePropagation::SetChecked(QStandardItem* item, bool bCheck)
{
    item->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
}

void ReferencePropagation::SetCheckState(QStandardItem* item) const
{
    if (!item)
        return;
    const std::vector<QStandardItem*> shown = ShownItems(item);
    bool allChecked = true;
    bool allUnchecked = true;
    bool anyShown = false;
    for (QStandardItem* child : ShownChildren(item, shown)) {
        anyShown = true;
        const Qt::CheckState state = child->checkState();
        // One partly checked child clears both flags, as do a checked and an unchecked one
        // together, and the node becomes partly checked.
        if (state == Qt::Unchecked || state == Qt::PartiallyChecked)
            allChecked = false;
        if (state == Qt::Checked || state == Qt::PartiallyChecked)
            allUnchecked = false;
    }
    // Without this a node with no shown child would come out checked, since nothing has cleared
    // allChecked.
    if (!anyShown) {
        allChecked = false;
        allUnchecked = true;
    }
    item->setCheckState(allChecked ? Qt::Checked : allUnchecked ? Qt::Unchecked : Qt::PartiallyChecked);
}

void ReferencePropagation::RecomputeAncestors(QStandardItem* item) const
{
    for (QStandardItem* up = item ? item->parent() : nullptr; up; up = up->parent())
        SetCheckState(up);
}

void ReferencePropagation::Finish(QStandardItem* clicked, bool ancestorsFollow) const
{
    // In visiting order every node comes before the nodes below it: backwards, children first.
    for (auto it = m_passedDown.rbegin(); it != m_passedDown.rend(); ++it) {
        // SetCheckState would uncheck a node with no shown children, so an empty group that was
        // just checked is left alone.
        if (!ShownChildren(*it, ShownItems(*it)).empty())
            SetCheckState(*it);
    }
    m_passedDown.clear();
    if (ancestorsFollow)
        RecomputeAncestors(clicked);
}

ReferenceGroupPropagation::ReferenceGroupPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm,
                                             bool bOfflineChannelCheck, bool bNoUserControlCheck)
    : ReferencePropagation(core)
    , m_dm(dm)
    , m_bOfflineChannelCheck(bOfflineChannelCheck)
    , m_bNoUserControlCheck(bNoUserControlCheck)
{
}

void ReferenceGroupPropagation::UpdateSelectedState(QStandardItem* item, bool bCheck) const
{
    if (!item)
        return;
    // The argument is evaluated before Finish is entered, so Step has gone all the way down by
    // then.
    Finish(item, Step(item, bCheck));
}

// Returns whether the ancestors of the starting node are to follow. Only the outermost result
// counts; the recursive calls drop theirs.
bool ReferenceGroupPropagation::Step(QStandardItem* item, bool bCheck) const
{
    const std::vector<QStandardItem*> shown = ShownItems(item);
    const int type = item->data(NodeTypeRole).toInt();
    if (type == GroupNode) {
        PassedDown(item);
        for (QStandardItem* child : ShownChildren(item, shown)) {
            SetChecked(child, bCheck);
            Step(child, bCheck);
        }
        SetParentCheckState(GroupNode, item);
        return true;
    }
    if (type == DeviceNode) {
        const __int64 d = idOf(item);
        if (m_dm && !m_dm->IsDeviceSelectable(d)) {
            SetChecked(item, false);
            // The step goes on with false instead of returning, so the channels below are
            // unchecked as well.
            bCheck = false;
        }
        if (!CheckRules::IsNoUserOperationAllowCheck(m_dm, d, m_bNoUserControlCheck) && m_dm && !m_dm->HasUserControl(d)) {
            // Returning before PassedDown keeps Finish from deriving the device from its channels,
            // which could undo this.
            SetChecked(item, false);
            return false; // the channels and the ancestors stay as they are
        }
        PassedDown(item);
        const bool storage = CheckRules::IsStorageChannelAllowCheck(m_dm, d, m_bOfflineChannelCheck);
        for (QStandardItem* channel : ShownChildren(item, shown)) {
            bool b = bCheck;
            // Status matters only when checking. With m_bOfflineChannelCheck set and storage
            // false, the channel takes the check without a look at its status; otherwise
            // CheckChannelStatus decides.
            if (bCheck && (!m_bOfflineChannelCheck || storage))
                b = CheckRules::CheckChannelStatus(m_dm, idOf(channel), bCheck);
            SetChecked(channel, b);
            Step(channel, b);
            if (m_dm && !m_dm->IsDeviceSelectable(d))
                SetChecked(channel, false);
        }
        SetParentCheckState(DeviceNode, item);
        return true;
    }
    if (type == ChannelNode) {
        // The device is the channel's parent node. This branch only takes a check back, so the
        // state the channel already has stands unless a rule refuses it.
        const __int64 d = idOf(item->parent());
        const bool storage = CheckRules::IsStorageChannelAllowCheck(m_dm, d, m_bOfflineChannelCheck);
        if (!m_bOfflineChannelCheck || storage) {
            if (bCheck && !CheckRules::CheckChannelStatus(m_dm, idOf(item), bCheck))
                SetChecked(item, false);
        }
        if (m_dm && !m_dm->IsDeviceSelectable(d))
            SetChecked(item, false);
        SetParentCheckState(ChannelNode, item);
        return true;
    }
    // E-maps and other nodes: nothing beyond building the list.
    return false;
}

// Climbs from the item's parent to the root, nearest first. For a channel each round takes two
// levels: under device D in group G in group R, the first round sets D and G, the second R. Other
// types take one level a round.
void ReferenceGroupPropagation::SetParentCheckState(int nodeType, QStandardItem* item) const
{
    if (!item || !item->parent())
        return;
    QStandardItem* next = item->parent();
    SetCheckState(next);
    if (nodeType == ChannelNode) {
        if (QStandardItem* grand = next->parent()) {
            SetCheckState(grand);
            next = grand;
        }
    }
    SetParentCheckState(nodeType, next);
}

ReferenceRegionPropagation::ReferenceRegionPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm)
    : ReferencePropagation(core)
    , m_dm(dm)
{
}

void ReferenceRegionPropagation::ApplyChannelRule(QStandardItem* item, bool bCheck) const
{
    OrvexLogic::ChannelInfo info;
    if (!m_dm || m_dm->GetChannelInfo(idOf(item), info) != 0)
        return; // the node keeps its state
    // The device comes from the channel's record, not from the parent node, and is asked about
    // even when unchecking.
    SetChecked(item, m_dm->IsDeviceSelectable(info.deviceId) && bCheck);
}

void ReferenceRegionPropagation::UpdateSelectedState(QStandardItem* item, bool bCheck) const
{
    if (!item)
        return;
    const int type = item->data(NodeTypeRole).toInt();
    if (type == RegionNode) {
        for (QStandardItem* node : ShownItems(item)) {
            if (node->data(NodeTypeRole).toInt() == RegionNode) {
                SetChecked(node, bCheck);
                PassedDown(node);
            } else {
                ApplyChannelRule(node, bCheck);
            }
        }
        // This pass still reads the states set on the way down. If all channels of a checked
        // region were refused, the parent sees it as checked here; Finish then unchecks the region
        // and recomputes the parent.
        SetParentCheckState(item->parent());
        Finish(item, true);
    } else if (type == RegionChannelNode) {
        // A channel passes nothing down, so its ancestors can be recomputed at once without
        // Finish.
        ApplyChannelRule(item, bCheck);
        SetParentCheckState(item->parent());
    }
}

void ReferenceRegionPropagation::SetParentCheckState(QStandardItem* item) const
{
    // Unlike the method of this name for groups, this begins at the node it is given, so callers
    // pass the parent. Null, for a top-level node, does nothing.
    for (QStandardItem* node = item; node; node = node->parent())
        SetCheckState(node);
}

ReferenceIntercomPropagation::ReferenceIntercomPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm,
                                                   bool bOnlyQuorCheck)
    : ReferencePropagation(core)
    , m_dm(dm)
    , m_bOnlyQuorCheck(bOnlyQuorCheck)
{
}

void ReferenceIntercomPropagation::UpdateSelectedState(QStandardItem* item, bool bCheck) const
{
    if (!item)
        return;
    Finish(item, Step(item, bCheck));
}

bool ReferenceIntercomPropagation::Step(QStandardItem* item, bool bCheck) const
{
    const std::vector<QStandardItem*> shown = ShownItems(item);
    const int type = item->data(NodeTypeRole).toInt();
    if (type == IntercomDeviceNode) {
        const int kind = item->data(DeviceKindRole).toInt();
        if (m_bOnlyQuorCheck && kind != 0 && kind != 2) {
            // This also removes the state a grouping has just set on the way down. An empty value
            // reads as unchecked, so a grouping with one checked device and this one ends partly
            // checked.
            item->setData(QVariant(), Qt::CheckStateRole); // no check box at all
            return false;
        }
        if (m_dm && !m_dm->IsDeviceSelectable(idOf(item))) {
            SetChecked(item, false);
            return false; // the grouping nodes are not recomputed
        }
        SetParentCheckState(IntercomDeviceNode, item);
        return true;
    }
    if (type >= IntercomGroupingFirst && type <= IntercomGroupingLast) {
        PassedDown(item);
        for (QStandardItem* child : ShownChildren(item, shown)) {
            SetChecked(child, bCheck);
            // A refused device returns false here, but the grouping ignores that and still lets
            // its own ancestors follow.
            Step(child, bCheck);
        }
        SetParentCheckState(IntercomGroupingFirst, item);
        return true;
    }
    return false;
}

void ReferenceIntercomPropagation::SetParentCheckState(int, QStandardItem* item) const
{
    // The type is ignored, as the levels above are all treated alike; the item itself is not
    // recomputed.
    RecomputeAncestors(item);
}

} // namespace OrvexComponent
