#pragma once
// When a tree view lays its rows out while the controls and the host's model change them inside
// brackets (DelayUpdate(true) ... DelayUpdate(false)). The view reports what happens to its rows
// and does what this class answers; the rules live here and nowhere else:
//
//  1. Brackets nest; only the end of the outermost one acts. An end without a start acts at once.
//  2. Rows inserted, removed or moved, a layout, column or header change, a new model, root or
//     reset, a font, style or direction change: the rows are laid out once, at the end.
//  3. Rows only written (check states, names, icons: no role that a row's height follows) keep
//     their places: the end repaints what is visible and refits the scroll ranges to the column,
//     however many rows were written, and lays nothing out.
//  4. Rows written with a role their height follows are updated where they are, as Qt's view does
//     outside a bracket, up to a few; beyond that the end lays the rows out once.
//  5. Nodes opened or closed while the view's own layout is pending are only noted; a node changed
//     twice cancels out. The end lays the rows out unless every note cancelled out (a search that
//     keeps every row, and its clearing). Beyond a few thousand notes the end lays out.
//  6. A layout that runs inside a bracket (someone needed the rows) starts the notes afresh.
//
// The view's own layout is the one it schedules (OwnLayoutScheduled) when a bracket starts many
// expansions (DeferFullLayout) or writes rows: while it is pending, Qt's view skips its work per
// written row and per opened node, which keeps a bracket's cost apart from the number of rows.
// At the end it is either carried out or, when every row is where it was, dropped: the view then
// declines the layout (Qt clears its pending flag before it asks for one).
#include "trees/ModelIndexHash.h"

#include <QModelIndex>
#include <unordered_set>

namespace OrvexComponent {

class LayoutDeferral
{
public:
    // Rule 4: rows written with a height role, updated where they are, before one layout pays.
    static constexpr int kRowsUpdatedInPlace = 64;
    // Rule 5: nodes noted at most; beyond them the end lays out (notes cost more than it saves).
    static constexpr int kMaxFlipped = 4096;

    // A bracket opens.
    void Open();
    // What the end of a bracket asks of the view, in this order: drop its own pending layout
    // (executeDelayedItemsLayout(), which OnLayout() declines), refresh (repaint what is visible
    // and refit the scroll ranges) or only refit the scroll ranges, carry out whatever layout is
    // still pending, and then Settled().
    struct End
    {
        bool bOutermost = false; // false: an inner end, nothing to do
        bool bDropOwnLayout = false;
        bool bRefresh = false;
        bool bRefit = false;
    };
    End Close();
    // The end has been carried out: nothing is pending any more.
    void Settled();
    bool IsOpen() const { return m_iDepth > 0; }

    // Whether the view should schedule its own layout now: inside a bracket, none pending yet.
    // Before scheduling, the view carries out a layout that Qt may have pending for a reason it
    // did not see, unless MustLayOut() (then the rows are laid out at the end anyway).
    bool WantsOwnLayout() const { return m_iDepth > 0 && !m_bOwnPending; }
    // The same for a write about to reach the view (rules 3 and 4).
    bool WantsOwnLayoutFor(bool bMayMoveRows) const;
    void OwnLayoutScheduled();
    // Whether the view's own layout is pending (Qt's view skips its work per row meanwhile).
    bool OwnLayoutPending() const { return m_bOwnPending; }
    bool MustLayOut() const { return m_bMustLayOut; }

    // Rows were written; `bMayMoveRows` when a role their height follows changed (rules 3, 4).
    void Written(bool bMayMoveRows);
    // Rows were inserted, removed or moved, or the layout changed otherwise (rule 2).
    void RowsMoved();
    // A node was opened or closed (rule 5).
    void Flipped(const QModelIndex& index);
    // Whether an opened or closed node is noted now (the view listens for them only then).
    bool NotesExpansions() const { return m_bOwnPending && !m_bMustLayOut; }

    // Asked when the view is about to lay its rows out: false to decline (the bracket's own
    // layout, dropped because every row is where it was).
    bool RunsLayout() const;
    // The rows were laid out afresh (rule 6).
    void LaidOut();
    // How many times the rows were laid out afresh.
    int Layouts() const { return m_iLayouts; }

private:
    bool Droppable() const { return m_bOwnPending && !m_bMustLayOut && m_setFlipped.empty(); }
    void ForgetFlips();

    int m_iDepth = 0;
    // Since the last layout (or the last end):
    bool m_bOwnPending = false; // the view's own layout is pending
    bool m_bMustLayOut = false; // the rows must be laid out again, whatever the notes say
    bool m_bWritten = false;    // rows were written while the own layout was pending
    int m_iInPlace = 0;         // rows written with a height role, updated in place
    std::unordered_set<QModelIndex, ModelIndexHash> m_setFlipped;
    int m_iLayouts = 0;
};

} // namespace OrvexComponent
