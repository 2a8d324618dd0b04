#pragma once
// Check-state propagation of the tree controls: a new state flows down to the shown children
// under the device manager's rules, and the nodes it passes through and their ancestors are
// recomputed from their shown children, giving the tri-state display of groups and devices.
//
// Each node type has one function that applies its rules and tells its parent the state it ended
// in. A node that passes the state down (a group, a device, a region, a grouping node) ends in
// the state its shown children give, whenever it has one; a node without a shown child keeps
// the state its rules gave it. Each item is written at most once, each device-manager question
// is asked at most once per propagation (a device's answers are handed to its channels), and
// "shown" is a constant-time test.
//
// The host may change its model from any callback of a propagation (a device-manager question,
// the itemChanged of a write). A node that went away meanwhile is skipped and the rest settles;
// nothing freed is read, and a node whose rows changed meanwhile follows the children it shows
// then. The walk counts the model's changes to its rows (rows inserted, rows or columns about to
// be removed, a reset, a layout change: setChild replaces items, the model going) and, only
// after one, checks the nodes it holds against the model again.
#include "trees/CheckRules.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <Qt>
#include <vector>

class QStandardItem;
class QStandardItemModel;

namespace OrvexComponent {

class TreeControlCore;

// The pieces every control's propagation is built from.
class CheckPropagation
{
public:
    explicit CheckPropagation(const TreeControlCore& core);

    // The source children of `item` that the proxy shows.
    std::vector<QStandardItem*> ShownChildren(const QStandardItem* item) const;
    // Checked if every shown child is checked, unchecked if none is checked or partial (or no
    // child is shown), else partially checked.
    static Qt::CheckState FromChildren(const std::vector<Qt::CheckState>& children);
    // Recomputes `item` from its shown children and writes the result.
    void SetCheckState(QStandardItem* item) const;
    // SetCheckState of every ancestor, nearest first.
    void RecomputeAncestors(QStandardItem* item) const;
    // SetCheckState of the item, then of every ancestor, nearest first.
    void RecomputeUpFrom(QStandardItem* item) const;

    // Writes a state only where it changes: no signal for an unchanged row.
    static void Write(QStandardItem* item, Qt::CheckState state);
    // An item without a check state counts as unchecked.
    static Qt::CheckState StateOf(const QStandardItem* item);

protected:
    // The state a node is handed: by its parent (always written), or, for the clicked node, the
    // state the click left (not written again unless a rule changes it; an item without a check
    // state keeps none).
    struct Given
    {
        Qt::CheckState state;
        bool bWritten;
    };
    static Given ByParent(bool bCheck) { return {bCheck ? Qt::Checked : Qt::Unchecked, true}; }
    static Given ByClick(const QStandardItem* item) { return {StateOf(item), false}; }

    // What a node's rules came to.
    struct Outcome
    {
        Qt::CheckState state; // the node's state afterwards, as its parent counts it
        bool bAncestorsFollow; // for the clicked node: recompute its ancestors
    };
    // Writes `state` when something wrote the node at all.
    static void Settle(QStandardItem* item, Given given);

    // Hands every shown child of `item` (the node at hand) to `visit` (which returns the child's
    // final state), then settles `item` from the states of the children still there, or at
    // `given` when none is. Returns its state.
    template <class Visit>
    Qt::CheckState PassDown(QStandardItem* item, Given given, Visit visit) const;
    // Lists the shown children of `item` (the node at hand), then hands each that is still there
    // to `visit` as the node at hand, and the state it returns, when the child is still there
    // after its visit, to `take`.
    template <class Visit, class Take>
    void VisitShown(QStandardItem* item, Visit visit, Take take) const;

    // One propagation from `item`: the walk holds the item and its ancestors, and watches the
    // item's model while it runs.
    class Walk
    {
    public:
        Walk(const CheckPropagation& propagation, QStandardItem* item);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        const CheckPropagation& m_propagation;
    };
    // How many nodes the walk holds; the last is the node at hand.
    size_t HeldCount() const { return m_vecPath.size(); }
    // Whether the node at hand went away (checked against the model only after a change).
    bool Gone() const { return Gone(m_vecPath.size() - 1); }
    // Recomputes, nearest first, the held nodes from position `from` up to the top-level one,
    // skipping those that went away.
    void RecomputeHeld(size_t from) const;

    const TreeControlCore& m_core;

private:
    bool Gone(size_t position) const
    {
        if (m_iChanges != m_iSeen)
            Recheck();
        return !m_vecPath[position];
    }
    // Drops the held nodes that are no longer where the walk found them.
    void Recheck() const;

    // The nodes held: the model's root (null for an item of no model), the ancestors of the
    // node the walk started from, that node, then the nodes the walk passed down to, down to
    // the node at hand. A node that went away is null.
    mutable std::vector<QStandardItem*> m_vecPath;
    // The shown children listed at each held node, by its position; kept for their storage.
    mutable std::vector<std::vector<QStandardItem*>> m_vecChildren;
    mutable QPointer<QStandardItemModel> m_pModel;
    mutable std::vector<QMetaObject::Connection> m_vecWatches;
    mutable unsigned m_iChanges = 0; // changes to the model's rows, counted while walking
    mutable unsigned m_iSeen = 0;    // the count when the held nodes were last checked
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
    // What a device's channels need of it, asked once for all of them.
    struct DeviceRules
    {
        bool selectable;
        bool storage;
    };
    // `device`: the rules of the channel's device when it passed the state down; `status`: the
    // channel's status test there (1 passed, 0 failed, -1 not made).
    Outcome Visit(QStandardItem* item, bool bCheck, Given given, const DeviceRules* device = nullptr, int status = -1);
    Outcome VisitGroup(QStandardItem* group, bool bCheck, Given given);
    Outcome VisitDevice(QStandardItem* device, bool bCheck, Given given);
    Outcome VisitChannel(QStandardItem* channel, bool bCheck, Given given, const DeviceRules* device, int status);

    bool Selectable(__int64 deviceId) const;
    bool Storage(__int64 deviceId) const;

    OrvexLogic::IDeviceManager* m_dm;
    bool m_bOfflineChannelCheck;
    bool m_bNoUserControlCheck;
    CheckRules::ChannelRecords m_records;
};

// The region tree's propagation: regions hold channels directly, so a channel's device is found
// through its record.
class RegionCheckPropagation : public CheckPropagation
{
public:
    RegionCheckPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm);

    void UpdateSelectedState(QStandardItem* item, bool bCheck);
    // Recomputes `item` from its shown children, then every ancestor, nearest first.
    void SetParentCheckState(QStandardItem* item) const;

private:
    Qt::CheckState VisitRegion(QStandardItem* region, bool bCheck);
    // A channel, or any other node below a region: the channel rule, then its shown children.
    Qt::CheckState VisitChannel(QStandardItem* node, bool bCheck);
    // Returns the node's state afterwards.
    Qt::CheckState ChannelRule(QStandardItem* node, bool bCheck);

    OrvexLogic::IDeviceManager* m_dm;
    QHash<qint64, bool> m_selectable;
    __int64 m_lastDevice = 0;
    bool m_bLastDevice = false;
    bool m_lastSelectable = false;
    CheckRules::ChannelRecords m_records;
};

// The intercom tree's propagation: grouping nodes pass the state on; an unselectable device
// unchecks itself; with `bOnlyQuorCheck`, devices that are no door station lose their check box.
class IntercomCheckPropagation : public CheckPropagation
{
public:
    IntercomCheckPropagation(const TreeControlCore& core, OrvexLogic::IDeviceManager* dm, bool bOnlyQuorCheck);

    void UpdateSelectedState(QStandardItem* item, bool bCheck);
    void SetParentCheckState(int nodeType, QStandardItem* item) const;

private:
    Outcome Visit(QStandardItem* item, bool bCheck, Given given);
    Outcome VisitGrouping(QStandardItem* grouping, bool bCheck, Given given);
    Outcome VisitDevice(QStandardItem* device, Given given);

    OrvexLogic::IDeviceManager* m_dm;
    bool m_bOnlyQuorCheck;
};

} // namespace OrvexComponent
