/*
 * Presents a StyledCopyTableView to accessibility clients as a table of cells rather than a tree.
 * The factory makes one TableAccessible per view, which builds CellAccessible objects on demand
 * and remembers their ids by row and column. A cell stores only its position and reads the view
 * and model afresh on each call, so it has no text of its own to go stale. Positions shift when
 * the model changes, so the table then drops its cells, as it does when it is destroyed. Only
 * top-level rows take part, with row -1 standing for the column headers.
 */
#include "tables/TableViewAccessible.h"

#include "StyledCopyTableView.h"
#include "common/AccessibleParts.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <limits>

namespace OrvexComponent {
namespace {

class TableAccessible;

// A cell (row >= 0) or a column header (row -1) of the table's top-level rows.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    CellAccessible(StyledCopyTableView* pView, int iRow, int iColumn)
        : m_pView(pView)
        , m_iRow(iRow)
        , m_iColumn(iColumn)
    {
    }

    // A cell can outlive its view or its row, so the other readers ask this first. With 3 rows and
    // 2 columns, rows -1 to 2 and columns 0 to 1 are valid.
    bool isValid() const override
    {
        const QAbstractItemModel* model = m_pView ? m_pView->model() : nullptr;
        return model && m_iColumn >= 0 && m_iColumn < model->columnCount() && m_iRow >= -1 && m_iRow < model->rowCount();
    }
    // No QObject stands behind a cell; Qt knows it only by the id that Cell() registers.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pView ? m_pView->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return m_pView ? QAccessible::queryAccessibleInterface(m_pView) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return m_iRow < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return QString();
        // The view and model need no null test here, because isValid() has just checked both.
        const QAbstractItemModel* model = m_pView->model();
        if (m_iRow < 0)
            return model->headerData(m_iColumn, Qt::Horizontal, Qt::DisplayRole).toString();
        return model->index(m_iRow, m_iColumn).data(Qt::DisplayRole).toString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        if (m_iRow < 0) {
            // A header cell is measured in the header's own viewport, whose section positions
            // already follow horizontal scrolling, and then moved to screen coordinates.
            const QHeaderView* header = m_pView->header();
            const QRect r(header->sectionViewportPosition(m_iColumn), 0, header->sectionSize(m_iColumn), header->height());
            return r.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        // visualRect() answers in viewport coordinates, while accessibility clients expect screen
        // coordinates, hence the shift by the viewport's origin.
        const QRect r = m_pView->visualRect(m_pView->model()->index(m_iRow, m_iColumn));
        return r.translated(m_pView->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        const QRect shown = m_pView->viewport()->rect().translated(m_pView->viewport()->mapToGlobal(QPoint(0, 0)));
        st.offscreen = !shown.intersects(rect());
        if (m_iRow >= 0) {
            st.selectable = true;
            const QModelIndex index = m_pView->model()->index(m_iRow, m_iColumn);
            if (const QItemSelectionModel* selection = m_pView->selectionModel())
                st.selected = selection->isSelected(index);
            st.focusable = m_pView->focusPolicy() != Qt::NoFocus;
            // At most one cell reports focus: the current one, and only while the view itself
            // holds the keyboard focus.
            st.focused = st.focusable && m_pView->hasFocus() && m_pView->currentIndex() == index;
        }
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters because the result travels as void*: the table cell interface is the
        // second base class, so its address differs from that of the object, and a bare this would
        // be read as the wrong type.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_iColumn; }
    int rowIndex() const override { return m_iRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Becomes null when the view is destroyed, which turns a cell still held elsewhere invalid
    // instead of leaving it with a dangling pointer.
    QPointer<StyledCopyTableView> m_pView;
    int m_iRow;
    int m_iColumn;
};

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TableAccessible(StyledCopyTableView* pView)
        : QAccessibleWidget(pView, QAccessible::Table)
        , m_pView(pView)
    {
    }
    // The cells are registered with Qt's accessibility cache and are not members of this object,
    // so they have to be deleted explicitly.
    ~TableAccessible() override { Drop(); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // A missing view or model counts as 0 columns, which also makes childCount() 0 and child()
    // return null.
    int Columns() const { return m_pView && m_pView->model() ? m_pView->model()->columnCount() : 0; }
    int Rows() const { return m_pView && m_pView->model() ? m_pView->model()->rowCount() : 0; }

    // Children: the column headers, then the cells row by row.
    int childCount() const override
    {
        // The extra row is the header row: 3 rows of 2 columns give 2 * (3 + 1) = 8 children. The
        // product is taken in 64 bits and capped, because a large model could overflow an int.
        const qint64 count = qint64(Columns()) * (qint64(Rows()) + 1);
        return int(qMin<qint64>(count, std::numeric_limits<int>::max()));
    }

    QAccessibleInterface* child(int index) const override
    {
        const int columns = Columns();
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        // With 2 columns, indexes 0 and 1 give row -1, the headers, and index 5 gives row 5 / 2 -
        // 1 = 1, column 5 % 2 = 1.
        return Cell(index / columns - 1, index % columns);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QAccessibleTableCellInterface* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        // Refuses children that are not table cells and cells that belong to another table.
        if (!cell || child->parent() != this)
            return -1;
        // The inverse of child(), and the two must change together: row 1, column 1 of 2 columns
        // gives (1 + 1) * 2 + 1 = 5.
        const qint64 index = (qint64(cell->rowIndex()) + 1) * Columns() + cell->columnIndex();
        return index <= std::numeric_limits<int>::max() ? int(index) : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!m_pView)
            return nullptr;
        const QPoint local = m_pView->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = m_pView->indexAt(local);
        // A nested row has a row number relative to its parent, which would name the wrong
        // top-level cell, so it yields no cell.
        return index.isValid() && !index.parent().isValid() ? Cell(index.row(), index.column()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = m_pView ? m_pView->currentIndex() : QModelIndex();
        return current.isValid() && !current.parent().isValid() ? Cell(current.row(), current.column()) : nullptr;
    }

    // The table interface.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Row -1 is refused here, so headers are reached through child() or a cell's
        // columnHeaderCells() instead.
        return row >= 0 && row < Rows() && column >= 0 && column < Columns() ? Cell(row, column) : nullptr;
    }
    int columnCount() const override { return Columns(); }
    int rowCount() const override { return Rows(); }
    QString columnDescription(int column) const override
    {
        return m_pView && m_pView->model() ? m_pView->model()->headerData(column, Qt::Horizontal).toString() : QString();
    }
    QString rowDescription(int) const override { return QString(); }
    int selectedCellCount() const override { return selectedCells().size(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedRows().size(); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        if (const QItemSelectionModel* selection = m_pView ? m_pView->selectionModel() : nullptr) {
            for (const QModelIndex& index : selection->selectedIndexes()) {
                if (!index.parent().isValid())
                    cells << Cell(index.row(), index.column());
            }
        }
        return cells;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        if (const QItemSelectionModel* selection = m_pView ? m_pView->selectionModel() : nullptr) {
            // The selection model lists a row here only when all its columns are selected, so a
            // partly selected row is absent although its cells appear in selectedCells().
            for (const QModelIndex& index : selection->selectedRows())
                rows << index.row();
        }
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    bool selectRow(int row) override
    {
        if (!m_pView || row < 0 || row >= Rows())
            return false;
        // Moves the current index as well, and leaves it to the view's selection mode how the
        // selection follows.
        m_pView->setCurrentIndex(m_pView->model()->index(row, 0));
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // After rows or columns move, a remembered position may mean a different record, so the whole
    // cache goes and cells are built again when asked for.
    void modelChange(QAccessibleTableModelChangeEvent*) override { Drop(); }

    // Returns the remembered cell if Qt still knows its id and it is valid, else registers a new
    // one. It checks no bounds, so callers pass positions within the model. Header column 1 has
    // key 1; row 0, column 1 has key 4294967297.
    CellAccessible* Cell(int row, int column) const
    {
        // A header's row is -1: each index fills 32 bits of the key, counted from 0.
        const quint64 key = (quint64(quint32(row + 1)) << 32) | quint64(quint32(column));
        if (QAccessibleInterface* known = QAccessible::accessibleInterface(m_hashCells.value(key))) {
            if (known->isValid())
                return static_cast<CellAccessible*>(known);
        }
        auto* cell = new CellAccessible(m_pView, row, column);
        m_hashCells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

private:
    void Drop() const
    {
        for (QAccessible::Id id : qAsConst(m_hashCells)) {
            // Qt may have deleted an interface already, so the id is looked up before it is
            // deleted.
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
        }
        m_hashCells.clear();
    }

    QPointer<StyledCopyTableView> m_pView;
    // Mutable because const queries such as child() and cellAt() create cells on demand.
    mutable QHash<quint64, QAccessible::Id> m_hashCells;
};

// Defined after TableAccessible because it needs the full class. It goes through the table's
// Cell() so that a header is the same object however it is reached; a header itself has no header.
QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const
{
    if (m_iRow < 0 || !m_pView)
        return {};
    auto* table = dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(m_pView));
    return table ? QList<QAccessibleInterface*>{table->Cell(-1, m_iColumn)} : QList<QAccessibleInterface*>{};
}

// Qt offers every object to its factories, and null lets it try the next one. The test is on the
// object's type, not the class name passed in, so subclasses of the view are served too.
QAccessibleInterface* tableFactory(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<StyledCopyTableView*>(object))
        return new TableAccessible(view);
    return nullptr;
}

} // namespace

void TableAccessibility::Install()
{
    AccessibleParts::InstallFactoryOnce<&tableFactory>();
}

} // namespace OrvexComponent
