#pragma once
// Check-state propagation of the tree controls: a new state flows to the shown children under the
// device manager's rules and the ancestors are recomputed from their shown children, giving the
// tri-state display of groups and devices.
//
// The rules are applied in one pass over the clicked subtree. The states come out exactly as if
// every ancestor were recomputed after each node, in the controls' order (including the nodes
// that order leaves un-recomputed), but each item is written at most once, each device-manager
// question is asked at most once per propagation, and "shown" is a constant-time test.
#include "trees/CheckRules.h"

#include <QHash>
#include <Qt>
#include <vector>

class QStandardItem;

namespace OrvexComponent {

class TreeControlCore;

// The pieces every control's propagation is built from.
class CheckPropagation
{
public:
    explicit CheckPropagation(const TreeControlCore& core);

    // The source children of `item` (row 0 on, until a row has no item) that the proxy shows.
    std::vector<QStandardItem*> ShownChildren(const QStandardItem* item) const;
    // Checked if every shown child is checked, unchecked if none is checked or partial (or no
    // child is shown), else partially checked.
    static Qt::CheckState FromChildren(const std::vector<Qt::CheckState>& children);
    // Recomputes `item` from its shown children and writes the result.
    void SetCheckState(QStandardItem* item) const;
    // SetCheckState of every ancestor, nearest first.
    void RecomputeAncestors(QStandardItem* item) const;

    // Writes a state only where it changes: no signal for an unchanged row.
    static void Write(QStandardItem* item, Qt::CheckState state);
    static Qt::CheckState StateOf(const QStandardItem* item);
    // Writes `state` if the propagation wrote the item at all (`written`).
    static void Settle(QStandardItem* item, Qt::CheckState state, bool written);

protected:
    const TreeControlCore& m_core;
};

// The group (and golf group) tree's propagation.
class GroupCheckPropagation : public CheckPropagation
{
public:
    GroupCheckPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm, bool bOfflineChannelCheck,
                          bool bNoUserControlCheck);

    void UpdateSelectedState(QStandardItem* item, bool bCheck);
    void SetParentCheckState(int nodeType, QStandardItem* item) const;

private:
    // Propagates into `item`, whose state before its own rules is `direct` (`written`: its parent
    // wrote it; the clicked item's was written by the click). Writes the item's
    // final state into `*final` (and the model). Returns whether its processing recomputes its
    // parent (a device that stops early, e-maps and other nodes do not).
    bool Update(QStandardItem* item, bool bCheck, Qt::CheckState direct, bool written, Qt::CheckState* final);
    bool Selectable(__int64 deviceId);
    bool Storage(__int64 deviceId);
    bool NoUserOperation(__int64 deviceId);
    bool ChannelStatus(__int64 channelId, bool bCheck);

    OrvexLogic::IDeviceManager* m_dm;
    bool m_bOfflineChannelCheck;
    bool m_bNoUserControlCheck;
    // Answers already had in this propagation.
    QHash<qint64, bool> m_selectable, m_storage, m_noUser;
    QHash<qint64, bool> m_status[2];
};

// The region tree's propagation: regions hold channels directly, so a channel's device is found
// through its record; regions below the clicked one are set, not recomputed.
class RegionCheckPropagation : public CheckPropagation
{
public:
    RegionCheckPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm);

    void UpdateSelectedState(QStandardItem* item, bool bCheck);
    // Recomputes `item` from its shown children, then every ancestor, nearest first.
    void SetParentCheckState(QStandardItem* item) const;

private:
    OrvexLogic::IDeviceManager* m_dm;
    QHash<qint64, bool> m_selectable;
};

// The intercom tree's propagation: grouping nodes pass the state on; only selectable devices
// recompute their ancestors; with `bOnlyQuorCheck`, devices that are no door station lose their
// check box.
class IntercomCheckPropagation : public CheckPropagation
{
public:
    IntercomCheckPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm, bool bOnlyQuorCheck);

    void UpdateSelectedState(QStandardItem* item, bool bCheck);
    void SetParentCheckState(int nodeType, QStandardItem* item) const;

private:
    bool Update(QStandardItem* item, bool bCheck, Qt::CheckState direct, bool written, Qt::CheckState* final);

    OrvexLogic::IDeviceManager* m_dm;
    bool m_bOnlyQuorCheck;
    QHash<qint64, bool> m_selectable;
};

} // namespace OrvexComponent
