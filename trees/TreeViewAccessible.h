#pragma once
// What a screen reader sees of a tree view. Qt's own accessible tree reports a row checkable only
// when the model marks it user-checkable, which the host's items are not (the row delegate draws
// and handles the check box), and it knows no partly checked state. The tree views get their own
// interface instead: role Tree, and as children the rows a reader can reach, each a TreeItem with
// its name, place and states (checkable, checked, partly checked, expanded, selected, focused,
// unavailable), and the table-cell relations that readers walk a tree by. Qt's bridge carries
// neither the checkable state, nor expansion events, nor a row's level to a reader on Linux:
// the row's description says them, and changes (with an event) when they change.
//
// A tree may hold 170,000 rows: the children are the rows laid out in the viewport plus the
// current row, never a walk over the model. Row interfaces are made when a reader asks and kept
// for a bounded number of rows.
#include <QModelIndex>
#include <QString>
#include <QVector>

namespace KivGUI { class KivSearchEdit; }

namespace OrvexComponent {

class TreeViewBase;

namespace TreeAccessibility {

// Installs the interface factory, once; the tree views call it when they are built, so that a
// library that only loads does nothing. The factory goes when the library is unloaded.
void Install();

// A check state changed on these rows of the view's model (or on any, with bAllKnown): readers
// that met one of them hear of it, and a reader on the current row hears the row again with its
// new state (its interface is made again and the focus told on it: the only change that Orca
// hears of a tree item through Qt's bridge on Qt 5.15 and 6.4).
void NotifyStateChanged(TreeViewBase* pView, const QVector<QPersistentModelIndex>& rows, bool bAllKnown);
// The current row `index` opened or closed: readers hear its state, and a reader on it hears the
// row again, open or closed, as on a check change.
void NotifyExpansion(TreeViewBase* pView, const QModelIndex& index);
// What a reader hears of a row after its name: its check state (a row with a check box), whether
// it is open, its level (1 for the top rows) and its place among its siblings, then the host's
// description of it.
QString RowDescription(const TreeViewBase* pView, const QModelIndex& index);
// The current row changed: readers hear the focus move to it.
void NotifyFocus(TreeViewBase* pView, const QModelIndex& current);
// The selection changed: the first row selected and the first row left.
void NotifySelection(TreeViewBase* pView, const QModelIndex& selected, const QModelIndex& deselected);

// Names a tree control's search box (its text field and its button too, unless the kit named
// them) and its tree view.
struct ControlTexts
{
    QString strSearchName;
    QString strSearchDescription;
    QString strClearName;
    QString strTreeName;
    QString strTreeDescription;
};
void NameSearchAndTree(KivGUI::KivSearchEdit* pSearch, TreeViewBase* pView, const ControlTexts& texts);

} // namespace TreeAccessibility

} // namespace OrvexComponent
