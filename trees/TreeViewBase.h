#pragma once
// The tree views of the tree controls: one node dragged at a time with an image of its icon and
// name, auto-scroll near the edges and auto-expand under a resting cursor, and the drop reported
// by signal. The view never changes the model; the owning control decides what a drop means.
// GroupTreeView, RegionTreeView and VideoIntercomTreeView differ only in which nodes may be dragged.
#include "IDeviceManager.h"
#include "KivTreeView.h"
#include "trees/LayoutDeferral.h"

#include <QPersistentModelIndex>
#include <QSet>
#include <vector>

class QTimer;

namespace OrvexComponent {

class TreeViewBase : public KivGUI::KivTreeView
{
    Q_OBJECT
public:
    ~TreeViewBase() override;

    void SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager);
    // true defers the item layout; false lays out now. The calls nest: while an outer true is
    // still open, a false only closes the inner one (DeferredLayout pairs them).
    //
    // What the end does depends on what happened inside (LayoutDeferral has the rules). Rows
    // inserted, removed or moved, or a layout change, make the view lay every row out once at
    // the end. Rows only written (check states, names, icons) stay where they are: the end
    // repaints what is visible, so that a rename, one check or the check of a whole site costs
    // no layout in a tree of any size.
    void DelayUpdate(bool bEnable);
    bool IsLayoutDeferred() const { return m_deferral.IsOpen(); }
    // Inside a bracket: many expands and collapses to come, each only noted until the end.
    // The end lays every row out again, unless the bracket left every row where it was: no row
    // inserted, removed or moved, and every node that was opened or closed back as it was (a
    // search whose text every row matches, and its clearing).
    void DeferFullLayout();

    // The nodes the view has open (by the control, by the user's clicks and keys, or by any of
    // QTreeView's own ways), in no particular order.
    std::vector<QModelIndex> ExpandedNodes() const;
    // Whether more than `count` nodes are open, without listing them.
    bool HasMoreOpenNodesThan(size_t count) const;
    // Closes `index` and every node below it. Only the nodes the view has open are visited, not
    // every row below `index`.
    void CollapseSubtree(const QModelIndex& index);
    // Closes every node at once. Inside a bracket the rows are laid out at its end, once.
    void CollapseEverything();
    // Lays out what is pending and refits the column and the scroll ranges to the rows now, as
    // Qt's view would a moment later, so that a scroll to rows just opened is not cut short.
    // Inside a bracket it does nothing: the rows are laid out at its end.
    void FitScrollRanges();
    // Whether `index` is the only top-level row, with every other node below it.
    bool IsOnlyTopLevelRow(const QModelIndex& index) const;
    // Rows are about to be inserted, removed or moved inside the open bracket: the rows will be
    // laid out at its end, and the nodes opened and closed meanwhile need no notes.
    void RowsWillMove() { RowsNeedLayout(); }

    void setModel(QAbstractItemModel* model) override;
    void reset() override;
    void setRootIndex(const QModelIndex& index) override;
    void doItemsLayout() override;

    // Keyboard use, off by default (the view takes no focus then). On, the view takes focus;
    // the arrows move as in any Qt tree, Space toggles the current row's check box as a click on
    // it does, F2 opens the name editor on it, and Return and Enter report it as a double-click does.
    void SetKeyboardNavigation(bool bEnable);
    bool IsKeyboardNavigation() const { return m_bKeyboardNavigation; }

    // Whether the row shows a check box: check boxes are on and the row has a check state.
    bool ShowsCheckBox(const QModelIndex& index) const;
    // Toggles the row's check box exactly as a click on it does; false when refused.
    bool ToggleCheckBoxOf(const QModelIndex& index);
    // The style option a row is painted with.
    QStyleOptionViewItem RowOption(const QModelIndex& index) const;

    // The drag image of a node: its 16 x 16 icon, then its name in black.
    QPixmap DragPixmap(const QModelIndex& index) const;

    // Exposed for the owning control and for tests.
    const QTimer* ScrollTimer() const { return m_pScrollTimer; }
    const QTimer* ExpandTimer() const { return m_pExpandTimer; }
    int ScrollDirection() const { return m_iScrollDirection; }
    QModelIndex DragIndex() const { return m_iDragIndex; }
    // How many times the rows were laid out afresh.
    int RowLayouts() const { return m_deferral.Layouts(); }

Q_SIGNALS:
    // Once per drop: the dragged node and the node under the drop point (invalid below the last row).
    void SignalDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex);

protected Q_SLOTS:
    void OnTimeoutScrollItem();
    void OnTimeoutExpandItem();

protected:
    explicit TreeViewBase(QWidget* parent);

    // The drag format this view accepts.
    virtual QString DragFormat() const = 0;
    // Whether a dragged node of this type and identifier may be moved at all.
    virtual bool AcceptsDragOf(int iNodeType, __int64 id) const = 0;
    // Group (and region) nodes move unless they are the root, identifier 1.
    static bool GroupMayMove(__int64 id) { return id != 1; }
    // An e-map moves only when it hangs from no other map (TreeEditing::EmapIsFree, the rule the
    // drop itself applies); without a device manager it does not.
    bool EmapMayMove(__int64 id) const;
    // The widget a drag comes from (Qt's drag manager knows it while a drag runs).
    virtual QObject* DragSourceOf(const QDropEvent* event) const;

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A click on a row is one announcement bracket (see AnnounceBracket).
    bool viewportEvent(QEvent* event) override;
    // When the name editor closes, readers hear the focus back on the row, not on the view.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    bool event(QEvent* event) override;

private:
    // A first-column index of this view's model that is open (one of its persistent indexes).
    bool IsOpenNode(const QModelIndex& index) const;
    // A node was opened or closed.
    void OnExpansionChanged(const QModelIndex& index);
    // Something other than DeferFullLayout needs the rows laid out again.
    void RowsNeedLayout();
    // Listens to the view's expansions exactly while LayoutDeferral notes them.
    void SyncExpansionNotes();
    // Schedules the bracket's own layout, after any that Qt had pending for a reason not seen here.
    void ScheduleOwnLayout();
    // Whether a change of these roles may change the height of a row, and with it the places of
    // the rows below it.
    bool WriteMayMoveRows(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) const;

    OrvexLogic::IDeviceManager* m_pDeviceManager = nullptr;
    QTimer* m_pScrollTimer = nullptr;
    QTimer* m_pExpandTimer = nullptr;
    bool m_bStartDrag = false;
    // Persistent, so that a model changed during the drag leaves no dangling index behind.
    QPersistentModelIndex m_iDragIndex;
    QPersistentModelIndex m_iDropIndex;
    int m_iScrollDirection = 1; // 0 up, 1 down
    LayoutDeferral m_deferral;  // the brackets and what their ends do
    bool m_bLayoutWaits = false; // Qt's view lays out at once, but a bracket's end will
    bool m_bKeyboardNavigation = false;
    Qt::FocusPolicy m_eFocusPolicy = Qt::NoFocus; // what the form gave, restored when keyboard use ends
    // For screen readers, while a bracket is open: rows whose check state changed, and whether
    // the current row did. They are told at the bracket's end, once the rows are laid out.
    QVector<QPersistentModelIndex> m_vecAccessibleChecks;
    bool m_bAccessibleChecksOverflow = false; // too many to keep: every row a reader met is told
    bool m_bAccessibleFocusPending = false;
    // A click, a key or a reader's toggle is one announcement: a row that its propagation changes
    // more than once (a refused check set and taken back) is told once, in its final state, when
    // the outermost bracket ends. The set keeps each row once in the list above.
    int m_iAnnounceDepth = 0;
    QSet<QPersistentModelIndex> m_setAccessibleChecks;
    class AnnounceBracket;
    // Tells readers of the rows noted, once every bracket has ended.
    void FlushAccessibleChecks();

    std::vector<QMetaObject::Connection> m_vecModelConnections;
    std::vector<QMetaObject::Connection> m_vecExpansionConnections; // to OnExpansionChanged, while noted
};

} // namespace OrvexComponent
