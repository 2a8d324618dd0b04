#pragma once
// The reference check-state propagation of the tree controls, written step by step as the
// controls specify it: a new state flows to the shown children under the device manager's rules
// and every ancestor is recomputed from its shown children. It builds the list of shown items at
// every step and so is slow (quadratic); the controls' own propagation must give the same states.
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

private:
    const TreeControlCore& m_core;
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
    OrvexLogic::IDeviceManager* m_dm;
    bool m_bOfflineChannelCheck;
    bool m_bNoUserControlCheck;
};

// The region tree's propagation: regions hold channels directly, so a channel's device is found
// through its record; regions below the clicked one are set, not recomputed.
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
// recompute their ancestors; with `bOnlyQuorCheck`, devices that are no door station lose their
// check box.
class ReferenceIntercomPropagation : public ReferencePropagation
{
public:
    ReferenceIntercomPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm, bool bOnlyQuorCheck);

    void UpdateSelectedState(QStandardItem* item, bool bCheck) const;
    void SetParentCheckState(int nodeType, QStandardItem* item) const;

private:
    OrvexLogic::IDeviceManager* m_dm;
    bool m_bOnlyQuorCheck;
};

} // namespace OrvexComponent
