#pragma once
// The reference check-state propagation of the tree controls, written step by step: a new state
// flows to the shown children under the device manager's rules and every ancestor is recomputed
// from its shown children. When the steps are done, every node that passed the state down and
// has a shown child is recomputed from its children, children first, and then the clicked node's
// ancestors, so that no group disagrees with the rows below it whatever their order. It builds
// the list of shown items at every step and so is slow (quadratic); the controls' own
// propagation must give the same states.
#include "IDeviceManager.h"
#include "trees/CheckRules.h"

#include <vector>

class QStandardItem;

namespace OrvexComponent {

class TreeControlCore;

// The pieces every control's propagation is built from.
class ReferencePropagation
{
public:
    explicit ReferencePropagation(const TreeControlCore& core);

    // The item and every descendant the proxy shows, in pre-order.
    std::vector<QStandardItem*> ShownItems(const QStandardItem* item) const;
    // The source children of `item` (row 0 on, until a row has no item) that are in `shown`.
    std::vector<QStandardItem*> ShownChildren(const QStandardItem* item, const std::vector<QStandardItem*>& shown) const;
    // Checked if every shown child is checked, unchecked if none is checked or partial (or no
    // child is shown), else partially checked.
    void SetCheckState(QStandardItem* item) const;
    // SetCheckState of every ancestor, nearest first.
    void RecomputeAncestors(QStandardItem* item) const;

    static void SetChecked(QStandardItem* item, bool bCheck);

protected:
    // Remembers a node whose rules passed the state down to its shown children.
    void PassedDown(QStandardItem* item) const { m_passedDown.push_back(item); }
    // The end of every propagation: the nodes that passed the state down, children first, then,
    // when `ancestorsFollow`, the ancestors of `clicked`.
    void Finish(QStandardItem* clicked, bool ancestorsFollow) const;

private:
    const TreeControlCore& m_core;
    mutable std::vector<QStandardItem*> m_passedDown;
};

// The group (and golf group) tree's propagation.
class ReferenceGroupPropagation : public ReferencePropagation
{
public:
    ReferenceGroupPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm, bool bOfflineChannelCheck,
                          bool bNoUserControlCheck);

    void UpdateSelectedState(QStandardItem* item, bool bCheck) const;
    void SetParentCheckState(int nodeType, QStandardItem* item) const;

private:
    // The steps for one node; false when they leave the ancestors alone.
    bool Step(QStandardItem* item, bool bCheck) const;

    OrvexLogic::IDeviceManager* m_dm;
    bool m_bOfflineChannelCheck;
    bool m_bNoUserControlCheck;
};

// The region tree's propagation: regions hold channels directly, so a channel's device is found
// through its record; the steps set the regions below the clicked one, the end recomputes them.
class ReferenceRegionPropagation : public ReferencePropagation
{
public:
    ReferenceRegionPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm);

    void UpdateSelectedState(QStandardItem* item, bool bCheck) const;
    // Recomputes `item` from its shown children, then every ancestor, nearest first.
    void SetParentCheckState(QStandardItem* item) const;

private:
    // A channel whose record reads follows `bCheck` unless its device is unselectable.
    void ApplyChannelRule(QStandardItem* item, bool bCheck) const;

    OrvexLogic::IDeviceManager* m_dm;
};

// The intercom tree's propagation: grouping nodes pass the state on; only selectable devices
// recompute their ancestors in the steps; with `bOnlyQuorCheck`, devices that are no door station
// lose their check box.
class ReferenceIntercomPropagation : public ReferencePropagation
{
public:
    ReferenceIntercomPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm, bool bOnlyQuorCheck);

    void UpdateSelectedState(QStandardItem* item, bool bCheck) const;
    void SetParentCheckState(int nodeType, QStandardItem* item) const;

private:
    bool Step(QStandardItem* item, bool bCheck) const;

    OrvexLogic::IDeviceManager* m_dm;
    bool m_bOnlyQuorCheck;
};

} // namespace OrvexComponent
