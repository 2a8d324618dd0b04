#include "trees/TreeViewAccessible.h"

#include "KivSearchEdit.h"
#include "common/AccessibleParts.h"
#include "skin/AccessibleText.h"
#include "trees/TreeItemDelegate.h"
#include "trees/TreeViewBase.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>

namespace OrvexComponent {
namespace {

// A viewport of the tallest screens holds fewer rows than this at the smallest row height.
constexpr int kMaxExposedRows = 256;
// Row interfaces kept for readers; beyond this the oldest ones are dropped.
constexpr int kMaxCachedRows = 512;

class TreeAccessible;

// One row of a tree view, column 0, as a tree item and a table cell.
class TreeRowAccessible : public QAccessibleInterface,
                          public QAccessibleTableCellInterface,
                          public QAccessibleActionInterface
{
public:
    // The index is expected in column 0, as Row() passes it: lookups compare it with column 0
    // indexes, and ExposedRows() lists those too.
    TreeRowAccessible(TreeViewBase* pView, const QModelIndex& index)
        : m_pView(pView)
        , m_index(index)
    {
    }

    const QPersistentModelIndex& Index() const { return m_index; }

    // Fails in three cases: the view is destroyed, the row is removed from the model, or the view
    // has been given another model while the old one still lives. The methods that read the row
    // rely on this test.
    bool isValid() const override { return m_pView && m_index.isValid() && m_index.model() == m_pView->model(); }
    // A row has no QObject of its own, so Qt can't find its interface through one; that is why
    // Row() registers it and works with the id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pView ? m_pView->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return m_pView ? QAccessible::queryAccessibleInterface(m_pView) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name: {
            const QString name = m_index.data(Qt::AccessibleTextRole).toString();
            return name.isEmpty() ? m_index.data(Qt::DisplayRole).toString().trimmed() : name;
        }
        case QAccessible::Description:
            return TreeAccessibility::RowDescription(m_pView, m_index);
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // visualRect() is in viewport coordinates, so the viewport does the mapping, not the view,
        // whose origin may differ by its frame. With the viewport at (100, 200) on screen, a row
        // at (0, 40) is reported at (100, 240). A row inside a closed branch has an empty
        // rectangle and stays empty here.
        const QRect local = m_pView->visualRect(m_index);
        if (local.isEmpty())
            return QRect();
        return QRect(m_pView->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid()) {
            // A reader may still hold the interface of a row that is gone; it gets the invalid
            // flag and nothing is read from the view.
            st.invalid = true;
            return st;
        }
        const Qt::ItemFlags flags = m_index.flags();
        st.disabled = !(flags & Qt::ItemIsEnabled);
        st.selectable = m_pView->selectionMode() != QAbstractItemView::NoSelection && (flags & Qt::ItemIsSelectable);
        st.focusable = m_pView->focusPolicy() != Qt::NoFocus;
        // Focused needs the keyboard focus in the view as well; active marks the current row even
        // while the focus is elsewhere.
        st.focused = st.focusable && m_pView->hasFocus() && m_pView->currentIndex() == m_index;
        st.active = m_pView->currentIndex() == m_index;
        if (const QItemSelectionModel* selection = m_pView->selectionModel())
            st.selected = selection->isSelected(m_index);
        // The view asks its row delegate, so the row is checkable here exactly when that delegate
        // says it shows a check box, whatever the item flags say.
        if (m_pView->ShowsCheckBox(m_index)) {
            st.checkable = true;
            const auto check = Qt::CheckState(m_index.data(Qt::CheckStateRole).toInt());
            // As Qt's own tri-state check box reports it: a partly checked row is checked and mixed,
            // so that the one state change a reader's bridge carries ("checked") tells it too.
            st.checked = check != Qt::Unchecked;
            // Checked gives checked without mixed, PartiallyChecked gives both, and Unchecked or
            // missing data (which converts to 0) gives neither.
            st.checkStateMixed = check == Qt::PartiallyChecked;
        }
        // A row without children reports neither expanded nor collapsed, so a reader doesn't offer
        // to open it.
        if (m_pView->model()->hasChildren(m_index)) {
            st.expandable = true;
            st.expanded = m_pView->isExpanded(m_index);
            st.collapsed = !st.expanded;
        }
        // The current row is exposed even when scrolled away or inside a closed branch, so an
        // exposed row can be offscreen.
        const QRect local = m_pView->visualRect(m_index);
        st.offscreen = local.isEmpty() || !m_pView->viewport()->rect().intersects(local);
        return st;
    }

    // The casts matter: with several base classes, each base lies at its own address inside the
    // object, and a plain `this` turned into void* would point the caller at the wrong one.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Table cell: one column; the row is the place among the rows the tree exposes.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    // Defined below TreeAccessible, because it needs that class's list of exposed rows.
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Actions: tick as Space does, and make the row current.
    QStringList actionNames() const override
    {
        QStringList names;
        // Toggling is offered under two conditions, a check box shown and an enabled row, while
        // taking the focus is offered for every valid row.
        if (isValid() && m_pView->ShowsCheckBox(m_index) && (m_index.flags() & Qt::ItemIsEnabled))
            names << toggleAction();
        if (isValid())
            names << setFocusAction();
        return names;
    }

    void doAction(const QString& strAction) override
    {
        if (!isValid())
            return;
        // The toggle goes through the view to the delegate, the same path as the Space key, and
        // the view holds back its check state announcements until the toggle is done.
        if (strAction == toggleAction())
            m_pView->ToggleCheckBoxOf(m_index);
        else if (strAction == setFocusAction())
            m_pView->setCurrentIndex(m_index);
    }

    QStringList keyBindingsForAction(const QString& strAction) const override
    {
        // Space ticks a row only while the view's keyboard navigation is on, so the key is not
        // announced otherwise.
        if (strAction == toggleAction() && m_pView && m_pView->IsKeyboardNavigation())
            return {QStringLiteral("Space")};
        return {};
    }

private:
    // Becomes null when the view is destroyed, which isValid() relies on.
    QPointer<TreeViewBase> m_pView;
    // Persistent, so it follows the row when others are inserted or removed above it and turns
    // invalid when the row itself goes.
    QPersistentModelIndex m_index;
};

// The tree: role Tree, a table of one column whose rows are the exposed rows.
class TreeAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TreeAccessible(TreeViewBase* pView)
        : QAccessibleWidget(pView, QAccessible::Tree)
    {
    }

    // The row interfaces are held by Qt's registry, not by this object, so they have to be deleted
    // by id here or they would remain after the tree.
    ~TreeAccessible() override { DropRows(false); }

    // The cast holds because treeFactory() creates this object for a TreeViewBase and nothing
    // else.
    TreeViewBase* View() const { return static_cast<TreeViewBase*>(widget()); }

    // The rows laid out in the viewport, top to bottom, then the current row when it lies elsewhere.
    QVector<QModelIndex> ExposedRows() const
    {
        // Walks down from the row at the viewport's top edge, so the cost follows the viewport's
        // height and not the model's size. The list is built anew on each call; a position in it
        // is good until the view scrolls, expands or changes its current row.
        QVector<QModelIndex> rows;
        TreeViewBase* view = View();
        if (!view || !view->model())
            return rows;
        const int bottom = view->viewport()->height();
        for (QModelIndex index = view->indexAt(QPoint(0, 0)); index.isValid() && rows.size() < kMaxExposedRows;
             index = view->indexBelow(index)) {
            rows.append(index.sibling(index.row(), 0));
            // Ends at the first row that reaches past the viewport. With a height of 100 and rows
            // of 30, the bottoms are 29, 59, 89 and 119, so the fourth row is the last.
            if (view->visualRect(index).bottom() >= bottom)
                break;
        }
        // The current row is added so that the row with the focus can be reached as a child. When
        // it lies outside the viewport it comes last, even if it stands above the others in the
        // tree.
        const QModelIndex current = view->currentIndex();
        if (current.isValid()) {
            const QModelIndex row = current.sibling(current.row(), 0);
            if (!rows.contains(row))
                rows.append(row);
        }
        return rows;
    }

    // The interface of a row, made on first request and kept while the row exists.
    TreeRowAccessible* Row(const QModelIndex& index) const
    {
        // An index of another model, such as one left from before setModel(), gets no interface.
        if (!index.isValid() || index.model() != View()->model())
            return nullptr;
        const QModelIndex row = index.sibling(index.row(), 0);
        // A linear search, bounded by kMaxCachedRows. An id whose interface was deleted elsewhere
        // yields null and is skipped.
        for (QAccessible::Id id : qAsConst(m_vecRows)) {
            auto* cell = static_cast<TreeRowAccessible*>(QAccessible::accessibleInterface(id));
            if (cell && cell->Index() == row)
                return cell;
        }
        // Interfaces of vanished rows go first, so that they don't count toward the limit and push
        // out live ones.
        DropRows(true);
        // At 512 entries the oldest 256 are deleted, which leaves room for 256 new rows before the
        // next clearing. A pointer returned earlier may be among them, so use it before asking for
        // further rows and don't store it.
        if (m_vecRows.size() >= kMaxCachedRows) {
            for (int i = 0; i < kMaxCachedRows / 2; ++i)
                QAccessible::deleteAccessibleInterface(m_vecRows.at(i));
            // Removed in one step after the loop, so the positions the loop reads don't shift
            // under it.
            m_vecRows.remove(0, kMaxCachedRows / 2);
        }
        auto* cell = new TreeRowAccessible(View(), row);
        // Registration hands the interface to Qt and returns its id. Ids are appended, which keeps
        // the list in order of age, as the clearing above expects.
        m_vecRows.append(QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    // A row's interface only when a reader has already met it.
    TreeRowAccessible* KnownRow(const QModelIndex& index) const
    {
        // Creates nothing, so a change to a row that no reader has met costs a search and no new
        // interface. The index must be in column 0 to match.
        for (QAccessible::Id id : qAsConst(m_vecRows)) {
            auto* cell = static_cast<TreeRowAccessible*>(QAccessible::accessibleInterface(id));
            if (cell && cell->Index() == index)
                return cell;
        }
        return nullptr;
    }

    // The row's interface made again: a new object to readers, which hear the focus land on it
    // and read it afresh. Orca hears a state, name or description change of a tree item from
    // Qt's bridge on no other path: the bridge's change events carry the object rather than the
    // text, and a focus event on the object a reader is already on says nothing.
    TreeRowAccessible* RenewRow(const QModelIndex& index) const
    {
        const QModelIndex row = index.sibling(index.row(), 0);
        QAccessible::Id old = 0;
        for (int i = 0; i < m_vecRows.size(); ++i) {
            auto* cell = static_cast<TreeRowAccessible*>(QAccessible::accessibleInterface(m_vecRows.at(i)));
            if (cell && cell->Index() == row) {
                old = m_vecRows.takeAt(i);
                break;
            }
        }
        // The old one goes after the new one is made: Qt gives a new interface the id it handed
        // out last when that is free, which would make the row the same object again.
        TreeRowAccessible* cell = Row(row);
        if (old)
            QAccessible::deleteAccessibleInterface(old);
        return cell;
    }

    // Rows that are gone but not yet dropped are left out, so callers can send events to each
    // entry.
    QVector<TreeRowAccessible*> KnownRows() const
    {
        QVector<TreeRowAccessible*> cells;
        for (QAccessible::Id id : qAsConst(m_vecRows)) {
            auto* cell = static_cast<TreeRowAccessible*>(QAccessible::accessibleInterface(id));
            if (cell && cell->isValid())
                cells.append(cell);
        }
        return cells;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return ExposedRows().size(); }
    // An `i` outside the list yields an invalid index from value(), and Row() turns that into
    // null.
    QAccessibleInterface* child(int i) const override { return Row(ExposedRows().value(i)); }

    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        // The role and parent tests come before the cast: they establish that the interface is one
        // of this tree's own rows. The result is -1 when the row is no longer exposed.
        if (!pChild || pChild->role() != QAccessible::TreeItem || pChild->parent() != this)
            return -1;
        const auto* cell = static_cast<const TreeRowAccessible*>(pChild);
        return ExposedRows().indexOf(cell->Index());
    }

    // The point comes in screen coordinates. Outside the viewport, or in the empty space below the
    // last row, the answer is null.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        TreeViewBase* view = View();
        const QPoint local = view->viewport()->mapFromGlobal(QPoint(x, y));
        if (!view->viewport()->rect().contains(local))
            return nullptr;
        return Row(view->indexAt(local));
    }

    QAccessibleInterface* focusChild() const override
    {
        // Without focus in the view no row is reported, in step with the focused state of the
        // rows.
        if (!View()->hasFocus())
            return nullptr;
        return Row(View()->currentIndex());
    }

    // Table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return column == 0 ? child(row) : nullptr; }
    int columnCount() const override { return 1; }
    int rowCount() const override { return childCount(); }
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }

    // Goes through child(), so it may create interfaces; the numbers from selectedRows() are
    // positions among the exposed rows, as child() expects.
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows())
            cells.append(child(row));
        return cells;
    }
    int selectedCellCount() const override { return selectedRows().size(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedRows().size(); }
    QList<int> selectedColumns() const override { return {}; }

    // Among the exposed rows only: a selection may reach far beyond them.
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        const QItemSelectionModel* selection = View()->selectionModel();
        if (!selection)
            return rows;
        const QVector<QModelIndex> exposed = ExposedRows();
        for (int i = 0; i < exposed.size(); ++i) {
            if (selection->isSelected(exposed.at(i)))
                rows.append(i);
        }
        return rows;
    }

    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Replaces the whole selection, including selected rows that are not exposed. The NoSelection
    // mode is tested here because it belongs to the view, and the selection model would select
    // regardless.
    bool selectRow(int row) override
    {
        const QModelIndex index = ExposedRows().value(row);
        if (!index.isValid() || View()->selectionMode() == QAbstractItemView::NoSelection)
            return false;
        View()->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return true;
    }

    // Takes this row out and leaves the rest of the selection as it is, unlike selectRow().
    bool unselectRow(int row) override
    {
        const QModelIndex index = ExposedRows().value(row);
        if (!index.isValid())
            return false;
        View()->selectionModel()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return true;
    }

    // A model reset deletes every row interface; any other change deletes those whose row is gone,
    // so readers keep the interfaces of rows that remain.
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        // Rows that went stay as invalid interfaces until they are dropped here or on the next miss.
        DropRows(event->modelChangeType() != QAccessibleTableModelChangeEvent::ModelReset);
    }

private:
    // Deletes the row interfaces: those of rows that are gone, or all of them.
    void DropRows(bool bOnlyGone) const
    {
        // The kept ids stay in their order, oldest first. Ids that no longer lead to an interface
        // fall out of the list without a delete.
        QVector<QAccessible::Id> kept;
        for (QAccessible::Id id : qAsConst(m_vecRows)) {
            QAccessibleInterface* cell = QAccessible::accessibleInterface(id);
            if (bOnlyGone && cell && cell->isValid())
                kept.append(id);
            else if (cell)
                QAccessible::deleteAccessibleInterface(id);
        }
        m_vecRows = kept;
    }

    // Mutable because const queries such as child() and focusChild() create and drop row
    // interfaces as they run.
    mutable QVector<QAccessible::Id> m_vecRows;
};

int TreeRowAccessible::rowIndex() const
{
    // -1 also stands for a valid row that is not exposed now. The topmost visible row is 0,
    // wherever it lies in the model.
    if (!isValid())
        return -1;
    auto* tree = static_cast<TreeAccessible*>(parent());
    return tree ? tree->ExposedRows().indexOf(m_index) : -1;
}

QAccessibleInterface* treeFactory(const QString&, QObject* object)
{
    // Asked for each class of the object's chain, the most derived first.
    if (auto* view = qobject_cast<TreeViewBase*>(object))
        return new TreeAccessible(view);
    // Null tells Qt that this factory has nothing for the object, so others may supply an
    // interface.
    return nullptr;
}

TreeAccessible* treeOf(TreeViewBase* pView)
{
    // The activity test comes first, so that without a reader no interface is built just to be
    // notified. The dynamic cast covers a view whose interface is of another class.
    if (!pView || !QAccessible::isActive())
        return nullptr;
    return dynamic_cast<TreeAccessible*>(QAccessible::queryAccessibleInterface(pView));
}

// The focused row `row` changed its state: a reader on it hears it again, with its new states and
// description, once (see RenewRow).
void retellFocus(TreeAccessible* pTree, const QModelIndex& row)
{
    if (TreeRowAccessible* cell = pTree->RenewRow(row)) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace

void TreeAccessibility::Install()
{
    AccessibleParts::InstallFactoryOnce<&treeFactory>();
}

void TreeAccessibility::NotifyStateChanged(TreeViewBase* pView, const QVector<QPersistentModelIndex>& rows, bool bAllKnown)
{
    TreeAccessible* tree = treeOf(pView);
    if (!tree)
        return;
    QAccessible::State changed;
    changed.checked = true;
    changed.checkStateMixed = true;
    const auto tell = [&](TreeRowAccessible* cell) {
        QAccessibleStateChangeEvent event(cell, changed);
        QAccessible::updateAccessibility(&event);
    };
    // The current row says its new check state in its description too: the bridge carries
    // no checkable state, so a reader says nothing of "checked" on a tree item.
    const QModelIndex current = pView->currentIndex();
    const QModelIndex currentRow = current.sibling(current.row(), 0);
    bool currentChanged = false;
    if (bAllKnown) {
        for (TreeRowAccessible* cell : tree->KnownRows()) {
            tell(cell);
            currentChanged = currentChanged || cell->Index() == currentRow;
        }
    } else {
        for (const QPersistentModelIndex& row : rows) {
            if (TreeRowAccessible* cell = row.isValid() ? tree->KnownRow(row) : nullptr) {
                tell(cell);
                currentChanged = currentChanged || cell->Index() == currentRow;
            }
        }
    }
    if (currentChanged && pView->hasFocus()) {
        if (TreeRowAccessible* cell = tree->KnownRow(currentRow)) {
            QAccessibleEvent description(cell, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&description);
            retellFocus(tree, currentRow);
        }
    }
}

QString TreeAccessibility::RowDescription(const TreeViewBase* pView, const QModelIndex& index)
{
    if (!pView || !index.isValid() || !pView->model())
        return QString();
    static const char* const kContext = "OrvexComponent::TreeAccessibility";
    const auto tr = [](const char* text) { return QCoreApplication::translate(kContext, text); };
    QStringList parts;
    if (pView->ShowsCheckBox(index)) {
        const auto check = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
        parts << tr(check == Qt::Checked            ? QT_TRANSLATE_NOOP("OrvexComponent::TreeAccessibility", "checked")
                    : check == Qt::PartiallyChecked ? QT_TRANSLATE_NOOP("OrvexComponent::TreeAccessibility", "partly checked")
                                                    : QT_TRANSLATE_NOOP("OrvexComponent::TreeAccessibility", "not checked"));
    }
    if (pView->model()->hasChildren(index)) {
        parts << tr(pView->isExpanded(index) ? QT_TRANSLATE_NOOP("OrvexComponent::TreeAccessibility", "expanded")
                                             : QT_TRANSLATE_NOOP("OrvexComponent::TreeAccessibility", "collapsed"));
    }
    // The level among the shown rows (the top rows are level 1) and the place among the siblings shown.
    int level = 1;
    for (QModelIndex up = index.parent(); up.isValid() && up != pView->rootIndex(); up = up.parent())
        ++level;
    parts << tr(QT_TRANSLATE_NOOP("OrvexComponent::TreeAccessibility", "level %1, %2 of %3"))
                 .arg(level)
                 .arg(index.row() + 1)
                 .arg(pView->model()->rowCount(index.parent()));
    QString own = index.data(Qt::AccessibleDescriptionRole).toString();
    if (own.isEmpty())
        own = index.data(Qt::ToolTipRole).toString();
    if (!own.isEmpty())
        parts << own;
    return parts.join(tr(QT_TRANSLATE_NOOP("OrvexComponent::TreeAccessibility", ", ")));
}

void TreeAccessibility::NotifyExpansion(TreeViewBase* pView, const QModelIndex& index)
{
    TreeAccessible* tree = treeOf(pView);
    if (!tree || !index.isValid())
        return;
    TreeRowAccessible* cell = tree->Row(index);
    if (!cell)
        return;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent state(cell, changed);
    QAccessible::updateAccessibility(&state);
    QAccessibleEvent description(cell, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    const QModelIndex current = pView->currentIndex();
    const QModelIndex row = cell->Index();
    if (pView->hasFocus() && current.sibling(current.row(), 0) == row)
        retellFocus(tree, row);
}

void TreeAccessibility::NotifyFocus(TreeViewBase* pView, const QModelIndex& current)
{
    TreeAccessible* tree = treeOf(pView);
    if (!tree || !current.isValid())
        return;
    // Row() rather than KnownRow(): the reader has to follow the focus to a row it may never have
    // met, so the interface is made if needed.
    if (TreeRowAccessible* cell = tree->Row(current)) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void TreeAccessibility::NotifySelection(TreeViewBase* pView, const QModelIndex& selected, const QModelIndex& deselected)
{
    TreeAccessible* tree = treeOf(pView);
    if (!tree)
        return;
    // The newly selected row gets an interface if it has none, while the row that was left is told
    // only if a reader already met it. The first event is sent before the second lookup, so no row
    // pointer is held across lookups.
    if (TreeRowAccessible* cell = tree->Row(selected)) {
        QAccessibleEvent event(cell, QAccessible::SelectionAdd);
        QAccessible::updateAccessibility(&event);
    }
    if (TreeRowAccessible* cell = tree->KnownRow(deselected.sibling(deselected.row(), 0))) {
        QAccessibleEvent event(cell, QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&event);
    }
}

void TreeAccessibility::NameSearchAndTree(KivGUI::KivSearchEdit* pSearch, TreeViewBase* pView, const ControlTexts& texts)
{
    // The box itself takes the new texts on every call; its inner parts are changed only when
    // unnamed or marked by an earlier call.
    if (pSearch) {
        SetAccessibleTexts(pSearch, texts.strSearchName, texts.strSearchDescription);
        // The kit's field and buttons are reached as Qt widgets, and only what the kit left
        // unnamed is named: the field and the search button after the box, a button inside the
        // field (Qt's clear button) as clearing. The mark lets a later call rename them.
        const auto lineEdits = pSearch->findChildren<QLineEdit*>();
        for (QLineEdit* edit : lineEdits) {
            if (edit->accessibleName().isEmpty() || edit->property("orvexNamed").toBool()) {
                SetAccessibleTexts(edit, texts.strSearchName, texts.strSearchDescription);
                edit->setProperty("orvexNamed", true);
            }
        }
        // The search covers all levels below the box, so buttons inside the text field are found
        // too.
        const auto buttons = pSearch->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            // A button with visible text keeps it as its name, and one that has a name without the
            // mark was named elsewhere and is left alone. Without the mark, a second call with
            // translated texts would skip the buttons named by the first.
            if (!button->text().trimmed().isEmpty() || (!button->accessibleName().isEmpty() && !button->property("orvexNamed").toBool()))
                continue;
            // Where the button sits decides its meaning: a direct child of a line edit clears, any
            // other one searches.
            const bool clears = qobject_cast<QLineEdit*>(button->parentWidget()) != nullptr;
            if (clears)
                SetAccessibleTexts(button, texts.strClearName, texts.strClearName);
            else
                SetAccessibleTexts(button, texts.strSearchName, texts.strSearchDescription);
            button->setProperty("orvexNamed", true);
        }
    }
    SetAccessibleTexts(pView, texts.strTreeName, texts.strTreeDescription);
}

} // namespace OrvexComponent
