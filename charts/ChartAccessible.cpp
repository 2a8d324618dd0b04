/*
 * Presents a chart to screen readers as a table of values and lets the keyboard walk its points.
 * ChartAccess turns the chart's data into counts, texts and rectangles; the chart's interface
 * answers as widget and table at once and hands out cells that hold a role, a row and a column and
 * compute their answers from the current data. An event filter on the chart keeps the keyboard's
 * point, which cells read back through ChartAccessibility to report focus. NotifyDataChanged
 * belongs after a data change, so that the kept cells are dropped.
 */
#include "charts/ChartAccessible.h"

#include "QBarGraph.h"
#include "QLineChart.h"
#include "charts/ChartLayout.h"

#include "common/AccessibleParts.h"
#include "common/Contrast.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>
#include <QHash>
#include <QPointer>
#include <QWindow>
#include <limits>

namespace OrvexComponent {

// The chart's data as the table shows it; a friend of QBaseGraph.
struct ChartAccess
{
    // The X positions that the chart paints, none for a negative count.
    static int Rows(const QBaseGraph* chart) { return qMax(0, PositionCount(chart->m_iXCount, chart->m_lstChartData)); }
    static int Columns(const QBaseGraph* chart) { return chart->m_lstChartData.size(); }
    // The table's children: the column headers, then each row's header and its cells. Up to
    // INT_MAX positions of a series or more make more children than an int counts.
    static qint64 Children(const QBaseGraph* chart)
    {
        // With 3 series and 10 positions this is 3 + 10 * 4 = 43. The row count is widened before
        // the multiplication, since the product is what would overflow an int.
        const qint64 columns = Columns(chart);
        return columns + qint64(Rows(chart)) * (columns + 1);
    }

    static QString RowLabel(const QBaseGraph* chart, int row)
    {
        // Index titles count from 1, so row 0 reads "1". A row without a title gives an empty
        // string, because value() accepts an index outside the list where at() would not.
        return chart->m_bIndexXTitles ? QString::number(row + 1) : chart->m_lstXTitles.value(row);
    }

    static QString ColumnLabel(const QBaseGraph* chart, int column)
    {
        // An unnamed series is numbered from 1: column 0 reads "Series 1".
        const QString name = chart->m_lstChartData.value(column).name;
        return name.isEmpty() ? QCoreApplication::translate("OrvexComponent::QBaseGraph", "Series %1").arg(column + 1) : name;
    }

    // A value with the tips' decimals and unit, its figures written for the language in force
    // (the default locale, which a host sets with its language).
    static QString Value(const QBaseGraph* chart, double value)
    {
        // The unit is appended with no space between, so a gap has to be part of m_strYLabel
        // itself.
        return QLocale().toString(value, 'f', chart->m_iPrecision) + chart->m_strYLabel;
    }

    // The value as the hover tip shows it; a point that is not drawn has none.
    static QString CellText(const QBaseGraph* chart, int row, int column)
    {
        // The column must exist, as at() does not accept one outside the list; the row may lie
        // past the end of a series shorter than the others.
        const QList<pointData>& points = chart->m_lstChartData.at(column).points;
        if (row >= points.size() || !Drawable(points.at(row)))
            return QCoreApplication::translate("OrvexComponent::QBaseGraph", "No value");
        return Value(chart, points.at(row).value);
    }

    // A series in one sentence: its name, its least and its greatest value and where they fall
    // (the first such point), of the points the chart paints.
    static QString SeriesSummary(const QBaseGraph* chart, int column)
    {
        const QList<pointData>& points = chart->m_lstChartData.at(column).points;
        // A series can be shorter or longer than the range of painted positions, so the smaller of
        // the two bounds the search.
        const int count = qMin(int(points.size()), Rows(chart));
        // -1 stands for no drawable point so far. The first drawable point sets both, so testing
        // one of them after the loop is enough.
        int least = -1, greatest = -1;
        for (int i = 0; i < count; ++i) {
            if (!Drawable(points.at(i)))
                continue;
            // The strict comparison keeps the first of equal values: 3, 1, 5, 1, 5 gives least at
            // index 1 and greatest at index 2.
            if (least < 0 || points.at(i).value < points.at(least).value)
                least = i;
            if (greatest < 0 || points.at(i).value > points.at(greatest).value)
                greatest = i;
        }
        if (least < 0)
            return QCoreApplication::translate("OrvexComponent::QBaseGraph", "%1: no values.").arg(ColumnLabel(chart, column));
        // One arg() call with all five strings fills the places in a single pass, so a "%1" inside
        // a series name or title is not taken for a place to fill.
        return QCoreApplication::translate("OrvexComponent::QBaseGraph", "%1: least %2 at %3, greatest %4 at %5.")
            .arg(ColumnLabel(chart, column), Value(chart, points.at(least).value), RowLabel(chart, least),
                 Value(chart, points.at(greatest).value), RowLabel(chart, greatest));
    }

    // The tip's first line, the point's own text.
    static QString CellDescription(const QBaseGraph* chart, int row, int column)
    {
        // value() gives a default point past the end of a short series, so the text is then that
        // point's and not an access outside the list.
        return chart->m_lstChartData.at(column).points.value(row).text;
    }

    // Joins the series names, the X range, the Y range and one summary sentence per series. The
    // text is built anew at each request, so its cost grows with the number of points.
    static QString Description(const QBaseGraph* chart)
    {
        const int columns = Columns(chart);
        QStringList names;
        for (int i = 0; i < columns; ++i)
            names << ColumnLabel(chart, i);
        // Literal contexts: lupdate collects only those.
        QString text = columns == 0
            ? QCoreApplication::translate("OrvexComponent::QBaseGraph", "No series.")
            : QCoreApplication::translate("OrvexComponent::QBaseGraph", "%n series: %1.", nullptr, columns)
                  .arg(names.join(QStringLiteral(", ")));
        const int rows = Rows(chart);
        // An axis without a caption is not named; the Y caption is the values' unit.
        const QString xCaption = chart->m_strXLabel.trimmed();
        text += QLatin1Char(' ')
            + (xCaption.isEmpty()
                   ? QCoreApplication::translate("OrvexComponent::QBaseGraph", "X axis: %1 to %2.").arg(RowLabel(chart, 0), RowLabel(chart, rows - 1))
                   : QCoreApplication::translate("OrvexComponent::QBaseGraph", "X axis %1: %2 to %3.")
                         .arg(xCaption, RowLabel(chart, 0), RowLabel(chart, rows - 1)));
        // These are the limits of the axis, which may lie beyond the data; the least and greatest
        // values come from the summaries below.
        text += QLatin1Char(' ')
            + QCoreApplication::translate("OrvexComponent::QBaseGraph", "Y axis: %1 to %2.")
                  .arg(Value(chart, chart->m_dYMinimum), Value(chart, chart->m_dYMaximum));
        for (int i = 0; i < columns; ++i)
            text += QLatin1Char(' ') + SeriesSummary(chart, i);
        return text;
    }

    // Where a point is painted, in the chart's coordinates.
    static QRect CellRect(const QBaseGraph* chart, int row, int column)
    {
        // The layout is worked out from the chart's present size at each call, so a rectangle is
        // out of date once the chart is resized.
        const ChartLayout layout = chart->Layout(chart->size());
        const int x = TruncToInt(layout.AnchorX(row));
        // At least 4 pixels wide, so that the point of a dense chart can still be found and
        // marked: a step of 2.7 truncates to 2 and becomes 4.
        const int width = qMax(4, TruncToInt(layout.xStep));
        const pointData point = chart->m_lstChartData.at(column).points.value(row);
        // A point that is not drawn has no height of its own, so its cell takes the full height of
        // the drawing area at its X position.
        if (!Drawable(point))
            return QRect(x - width / 2, layout.draw.top(), width, layout.draw.height());
        // The 8 pixels are centred on the value: a point painted at y = 100 gets a rectangle that
        // starts at 96.
        return QRect(x - width / 2, layout.Y(point.value) - 4, width, 8);
    }

    // The tip the mouse shows over the point, or the cell's text for a point that is not drawn.
    static QString Tip(const QBaseGraph* chart, int row, int column)
    {
        const pointData point = chart->m_lstChartData.at(column).points.value(row);
        // The size is tested as well as Drawable, because value() returns a default point past the
        // end of the series and that one must not be shown as a real value.
        return row < chart->m_lstChartData.at(column).points.size() && Drawable(point) ? chart->TipText(point) : CellText(chart, row, column);
    }

    static QRect RowHeaderRect(const QBaseGraph* chart, int row)
    {
        const ChartLayout layout = chart->Layout(chart->size());
        // Centred on the same anchor as the row's points, with the same least width of 4 pixels.
        const int width = qMax(4, layout.titleWidth);
        return QRect(TruncToInt(layout.AnchorX(row)) - width / 2, layout.xTitle.top(), width, layout.xTitle.height());
    }

    static QRect ColumnHeaderRect(const QBaseGraph* chart, int column)
    {
        const ChartLayout layout = chart->Layout(chart->size());
        // Without a legend the series name is not painted anywhere, so the header has no
        // rectangle; the cell's rect() passes that on as an empty one.
        return layout.hasLegend ? layout.LegendRow(column) : QRect();
    }
};

namespace {

class ChartTableAccessible;

// A cell of the chart's table: a value, an X label (row header) or a series name (column header).
class ChartCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    ChartCellAccessible(QBaseGraph* pChart, QAccessible::Role eRole, int iRow, int iColumn)
        : m_pChart(pChart)
        , m_eRole(eRole)
        , m_iRow(iRow)
        , m_iColumn(iColumn)
    {
    }

    // Checked against the data as it is now, since a reader may hold a cell after its row or
    // series has gone. A header is tested on its own axis alone, because its other index is -1 and
    // would fail.
    bool isValid() const override
    {
        if (!m_pChart)
            return false;
        const bool rowIn = m_iRow >= 0 && m_iRow < ChartAccess::Rows(m_pChart);
        const bool columnIn = m_iColumn >= 0 && m_iColumn < ChartAccess::Columns(m_pChart);
        switch (m_eRole) {
        case QAccessible::RowHeader: return rowIn;
        case QAccessible::ColumnHeader: return columnIn;
        default: return rowIn && columnIn;
        }
    }

    // A cell has no QObject behind it, so Qt knows it by the id it gets when the table registers
    // it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pChart ? m_pChart->window()->windowHandle() : nullptr; }
    // Asked of Qt each time instead of being stored, so the cell keeps no pointer to a table
    // interface that may be deleted before it.
    QAccessibleInterface* parent() const override { return m_pChart ? QAccessible::queryAccessibleInterface(m_pChart) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return m_eRole; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name) {
            switch (m_eRole) {
            case QAccessible::RowHeader: return ChartAccess::RowLabel(m_pChart, m_iRow);
            case QAccessible::ColumnHeader: return ChartAccess::ColumnLabel(m_pChart, m_iColumn);
            default: return ChartAccess::CellText(m_pChart, m_iRow, m_iColumn);
            }
        }
        if (t == QAccessible::Description && m_eRole == QAccessible::Cell) {
            const QString point = ChartAccess::CellDescription(m_pChart, m_iRow, m_iColumn);
            int row = -1, column = -1;
            // The long text is for the one cell that the focus lands on when the chart is entered:
            // focus goes straight to the point, so the chart's name and summary would otherwise go
            // unheard. After the first arrow key the same cell gives just the point's own text.
            if (!ChartAccessibility::JustEntered(m_pChart) || !ChartAccessibility::KeyboardPoint(m_pChart, row, column)
                || row != m_iRow || column != m_iColumn)
                return point;
            const QAccessibleInterface* chart = parent();
            return QCoreApplication::translate("OrvexComponent::QBaseGraph", "%1. %2: %3",
                                               "a chart's point as a reader entering the chart hears it: the point, the chart's name, its summary")
                .arg(point, chart->text(QAccessible::Name), chart->text(QAccessible::Description));
        }
        if (t == QAccessible::Description && m_eRole == QAccessible::ColumnHeader)
            return ChartAccess::SeriesSummary(m_pChart, m_iColumn);
        return QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        QRect local;
        switch (m_eRole) {
        case QAccessible::RowHeader: local = ChartAccess::RowHeaderRect(m_pChart, m_iRow); break;
        case QAccessible::ColumnHeader: local = ChartAccess::ColumnHeaderRect(m_pChart, m_iColumn); break;
        default: local = ChartAccess::CellRect(m_pChart, m_iRow, m_iColumn); break;
        }
        // The rectangles of ChartAccess are in the chart's coordinates, while accessibility
        // expects screen coordinates. An empty rectangle is not mapped, as it would gain a
        // position without having a size.
        return local.isValid() ? QRect(m_pChart->mapToGlobal(local.topLeft()), local.size()) : QRect();
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        st.invalid = !isValid();
        st.readOnly = true;
        int row = -1, column = -1;
        // Value cells become focusable once the chart has a keyboard point. The point's cell stays
        // active while the focus is elsewhere, and is focused just while the chart has the focus.
        if (m_eRole == QAccessible::Cell && !st.invalid && ChartAccessibility::KeyboardPoint(m_pChart, row, column)) {
            st.focusable = true;
            st.active = row == m_iRow && column == m_iColumn;
            st.focused = st.active && m_pChart->hasFocus();
        }
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Headers share this class but do not offer the cell interface, since their row or column
        // index is -1 and has no place in the table's own counting.
        return t == QAccessible::TableCellInterface && m_eRole == QAccessible::Cell
            ? static_cast<QAccessibleTableCellInterface*>(this)
            : nullptr;
    }

    bool isSelected() const override { return false; }
    // Defined after ChartTableAccessible, whose Cell() they call and which must be a complete type
    // there.
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return m_iColumn; }
    int rowIndex() const override { return m_iRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    QAccessible::Role Role() const { return m_eRole; }
    int Row() const { return m_iRow; }
    int Column() const { return m_iColumn; }

private:
    // Becomes null when the chart is destroyed, which turns a cell still held by a reader invalid
    // instead of leaving it with a dangling pointer.
    QPointer<QBaseGraph> m_pChart;
    QAccessible::Role m_eRole;
    int m_iRow;
    int m_iColumn;
};

// The chart: a QAccessibleWidget with a table. Children: the column headers, then per row its
// header and its cells, as Qt's own tables with both headers are laid out.
class ChartTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    // pKind is kept as a pointer and translated at each request, so it must be a string that lives
    // as long as the interface, such as a literal; a change of language then shows without a new
    // interface.
    ChartTableAccessible(QBaseGraph* pChart, const char* pKind)
        : QAccessibleWidget(pChart, QAccessible::Chart)
        , m_pKind(pKind)
    {
    }

    ~ChartTableAccessible() override { DropCells(); }

    // The cast holds because the constructor accepts nothing but a QBaseGraph.
    QBaseGraph* Chart() const { return static_cast<QBaseGraph*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // A name set by the host goes first. The translation context is the chart's class name, so
        // the contexts written in chartFactory have to match the class names exactly.
        if (t == QAccessible::Name && Chart()->accessibleName().isEmpty())
            return QCoreApplication::translate(Chart()->metaObject()->className(), m_pKind);
        if (t == QAccessible::Description && Chart()->accessibleDescription().isEmpty())
            return ChartAccess::Description(Chart());
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Held at INT_MAX, the most a reader can count: the children beyond, cells of rows far past
    // any that a screen shows apart, are still reached through the table (cellAt) but have no index.
    int childCount() const override
    {
        return int(qMin(ChartAccess::Children(Chart()), qint64(std::numeric_limits<int>::max())));
    }

    QAccessibleInterface* child(int i) const override
    {
        if (i < 0 || i >= childCount())
            return nullptr;
        const qint64 columns = ChartAccess::Columns(Chart());
        if (i < columns)
            return Cell(QAccessible::ColumnHeader, -1, i);
        // With 3 series, indexes 0 to 2 are column headers, 3 is the header of row 0, 4 to 6 are
        // its cells and 7 is the header of row 1. Index 9 gives row (9 - 3) / 4 = 1 and column (9
        // - 3) % 4 - 1 = 1; a remainder of 0 gives -1, the row's header.
        const int row = int((i - columns) / (columns + 1));
        const int column = int((i - columns) % (columns + 1)) - 1;
        return column < 0 ? Cell(QAccessible::RowHeader, row, -1) : Cell(QAccessible::Cell, row, column);
    }

    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        if (!pChild || pChild->parent() != this || !pChild->isValid())
            return -1;
        const auto* cell = static_cast<const ChartCellAccessible*>(pChild);
        const qint64 columns = ChartAccess::Columns(Chart());
        // The inverse of child(): for row 1, column 1 of 3 series, rowStart is 3 + 1 * 4 = 7 and
        // the cell's index 7 + 1 + 1 = 9. A column header has row -1 and does not use rowStart.
        const qint64 rowStart = columns + qint64(cell->Row()) * (columns + 1);
        qint64 index = -1;
        switch (cell->Role()) {
        case QAccessible::ColumnHeader: index = cell->Column(); break;
        case QAccessible::RowHeader: index = rowStart; break;
        case QAccessible::Cell: index = rowStart + 1 + cell->Column(); break;
        default: break;
        }
        // Compared in 64 bits before narrowing, so that an index past the limit of childCount() is
        // reported as -1 and does not wrap to another child's.
        return index < childCount() ? int(index) : -1;
    }

    // Table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Row and column count values alone, without headers: cellAt(0, 0) is the first value of the
    // first series, while child(0) is a column header.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return Cell(QAccessible::Cell, row, column);
    }
    int columnCount() const override { return ChartAccess::Columns(Chart()); }
    int rowCount() const override { return ChartAccess::Rows(Chart()); }
    QString columnDescription(int column) const override
    {
        return column >= 0 && column < columnCount() ? ChartAccess::ColumnLabel(Chart(), column) : QString();
    }
    QString rowDescription(int row) const override
    {
        return row >= 0 && row < rowCount() ? ChartAccess::RowLabel(Chart(), row) : QString();
    }
    // The chart has no selection, so the counts are zero, the lists are empty and requests to
    // select or unselect are refused.
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Whatever the kind of change, all cells are dropped, as rows and columns may have shifted;
    // they are made again when asked for.
    void modelChange(QAccessibleTableModelChangeEvent*) override { DropCells(); }

    QAccessibleInterface* focusChild() const override
    {
        // Null until the chart has a keyboard point: while keyboard navigation is off, before the
        // chart is first focused, or when it has no data.
        int row = -1, column = -1;
        return ChartAccessibility::KeyboardPoint(Chart(), row, column) ? Cell(QAccessible::Cell, row, column) : nullptr;
    }

    // The interface of a cell, made on first request and kept until the data changes. Its row
    // and column tell its role (a header has -1 for the other); each fills 32 bits of the key,
    // so that rows above 2^28 do not meet other cells' keys.
    ChartCellAccessible* Cell(QAccessible::Role eRole, int iRow, int iColumn) const
    {
        // Adding 1 turns the header's -1 into 0, which no value cell uses. The header of column 2
        // gets 0 in the high half and 3 in the low half; the cell at row 0, column 0 gets 1 and 1.
        const quint64 key = (quint64(quint32(iRow + 1)) << 32) | quint64(quint32(iColumn + 1));
        // An id of 0 means that the cell was not made yet. An id whose interface Qt no longer has
        // falls through too, and the new cell takes over the key.
        if (const QAccessible::Id id = m_hashCells.value(key)) {
            if (auto* cell = static_cast<ChartCellAccessible*>(QAccessible::accessibleInterface(id)))
                return cell;
        }
        auto* cell = new ChartCellAccessible(Chart(), eRole, iRow, iColumn);
        // Registration hands the cell to Qt, so it must be removed by its id in DropCells() and
        // not with delete.
        m_hashCells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    void DropCells() const
    {
        // Pointers obtained earlier from Cell() are invalid after this, so a caller must not keep
        // one across a data change.
        for (QAccessible::Id id : qAsConst(m_hashCells))
            QAccessible::deleteAccessibleInterface(id);
        m_hashCells.clear();
    }

private:
    const char* m_pKind;
    // Mutable because Qt asks for children through const methods, and the first request creates
    // the cell.
    mutable QHash<quint64, QAccessible::Id> m_hashCells;
};

QList<QAccessibleInterface*> ChartCellAccessible::columnHeaderCells() const
{
    // Null once the chart is gone. The static cast relies on the chart's interface having been
    // made by chartFactory.
    auto* table = static_cast<ChartTableAccessible*>(parent());
    return table ? QList<QAccessibleInterface*>{table->Cell(QAccessible::ColumnHeader, -1, m_iColumn)} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> ChartCellAccessible::rowHeaderCells() const
{
    auto* table = static_cast<ChartTableAccessible*>(parent());
    return table ? QList<QAccessibleInterface*>{table->Cell(QAccessible::RowHeader, m_iRow, -1)} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* chartFactory(const QString&, QObject* object)
{
    if (auto* bars = qobject_cast<QBarGraph*>(object))
        return new ChartTableAccessible(bars, QT_TRANSLATE_NOOP("OrvexComponent::QBarGraph", "Bar graph"));
    if (auto* lines = qobject_cast<QLineChart*>(object))
        return new ChartTableAccessible(lines, QT_TRANSLATE_NOOP("OrvexComponent::QLineChart", "Line chart"));
    // Null for other objects leaves them to Qt's remaining factories.
    return nullptr;
}

// The keyboard's point on a chart: moves with the keys, shows its tip, is painted over the chart
// and tells readers that its cell is current.
class ChartKeys : public QObject
{
public:
    explicit ChartKeys(QBaseGraph* pChart)
        : QObject(pChart)
        , m_pChart(pChart)
    {
        // keysOf() finds the filter by this name, so both strings must stay the same.
        setObjectName(QStringLiteral("orvexChartKeys"));
        pChart->installEventFilter(this);
    }

    bool Entered() const { return m_bEntered; }

    // The point, held inside the data as it is now; false when the chart has no cell.
    bool Point(int& iRow, int& iColumn) const
    {
        const int rows = ChartAccess::Rows(m_pChart);
        const int columns = ChartAccess::Columns(m_pChart);
        if (m_iRow < 0 || rows <= 0 || columns <= 0)
            return false;
        // The stored row and column are left as they are: with row 9 stored and 5 rows left, the
        // result is row 4, and the point returns to 9 if the data grows back. When the answer is
        // false, the arguments are not touched.
        iRow = qMin(m_iRow, rows - 1);
        iColumn = qBound(0, m_iColumn, columns - 1);
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_pChart)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn: {
            // The first focus starts at the first point of the first series; later ones return to
            // where the point was.
            if (m_iRow < 0)
                m_iRow = m_iColumn = 0;
            m_bEntered = true;
            // Qt tells readers that the chart has the focus after this event: the point's cell
            // is told after that, so that a reader entering the chart lands on the point.
            QPointer<ChartKeys> self(this);
            QMetaObject::invokeMethod(this, [self] {
                // Focus may have moved on before the queued call runs, and a tip would then open
                // over a chart that is no longer in use.
                if (self && self->m_pChart->hasFocus())
                    self->Moved();
            }, Qt::QueuedConnection);
            m_pChart->update();
            return false;
        }
        case QEvent::FocusOut:
            QToolTip::hideText();
            // Paint() draws no mark without focus, so a repaint is enough to remove it.
            m_pChart->update();
            return false;
        case QEvent::KeyPress:
            return Key(static_cast<QKeyEvent*>(event));
        case QEvent::Paint:
            return Paint(event);
        default:
            return false;
        }
    }

private:
    // Left and Right move along the X positions, Up and Down through the series in their stored
    // order, not by value. Moves stop at the ends, and other keys go on to the chart.
    bool Key(QKeyEvent* event)
    {
        int row = 0, column = 0;
        if (!Point(row, column))
            return false;
        const int rows = ChartAccess::Rows(m_pChart);
        const int columns = ChartAccess::Columns(m_pChart);
        switch (event->key()) {
        case Qt::Key_Left: row = qMax(0, row - 1); break;
        case Qt::Key_Right: row = qMin(rows - 1, row + 1); break;
        case Qt::Key_Up: column = qMax(0, column - 1); break;
        case Qt::Key_Down: column = qMin(columns - 1, column + 1); break;
        case Qt::Key_Home: row = 0; break;
        case Qt::Key_End: row = rows - 1; break;
        default: return false;
        }
        // The move starts from the point as held inside the data: with row 9 stored and 5 rows
        // left, Left goes from 4 to 3.
        m_iRow = row;
        m_iColumn = column;
        // Cleared before Moved(), because that announces the cell to readers, whose request for
        // its description must already get the short text.
        m_bEntered = false;
        Moved();
        event->accept();
        return true;
    }

    void Moved()
    {
        int row = 0, column = 0;
        // Requested before the test for a point, so that an old mark is erased even when no data
        // is left.
        m_pChart->update();
        if (!Point(row, column))
            return;
        const QRect cell = ChartAccess::CellRect(m_pChart, row, column);
        QToolTip::showText(m_pChart->mapToGlobal(cell.center()), ChartAccess::Tip(m_pChart, row, column), m_pChart);
        // Without an active reader the tip is all that is needed, and no cell interfaces are
        // created.
        if (!QAccessible::isActive())
            return;
        if (auto* table = dynamic_cast<ChartTableAccessible*>(QAccessible::queryAccessibleInterface(m_pChart))) {
            QAccessibleEvent focus(table->Cell(QAccessible::Cell, row, column), QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }

    // The chart paints first, through every filter, then the point's mark on top.
    bool Paint(QEvent* event)
    {
        int row = 0, column = 0;
        // The event sent below comes back through this filter; the flag lets it pass to the chart
        // and keeps the call from recursing without end.
        if (m_bPainting || !m_pChart->hasFocus() || !Point(row, column))
            return false;
        m_bPainting = true;
        QCoreApplication::sendEvent(m_pChart, event);
        m_bPainting = false;
        // Opened after the chart has handled the event, since a widget takes one active painter at
        // a time.
        QPainter painter(m_pChart);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ground = m_pChart->palette().color(QPalette::Window);
        const QColor mark = ReadableOn(ground, kPictureContrast, {m_pChart->palette().color(QPalette::Highlight), QColor(0x4d, 0xa3, 0xff), Qt::white, Qt::black});
        painter.setPen(QPen(mark, 2));
        painter.setBrush(Qt::NoBrush);
        // The margin of 3 pixels on each side keeps the frame clear of the point: a cell of 4 by 8
        // gets a frame of 10 by 14.
        painter.drawRect(QRectF(ChartAccess::CellRect(m_pChart, row, column)).adjusted(-3, -3, 3, 3));
        // The chart has already painted, so the event stops here; passing it on would paint the
        // chart over the mark.
        return true;
    }

    QBaseGraph* m_pChart;
    // -1 until the chart first gets the focus, which Point() reports as having no point.
    int m_iRow = -1;
    int m_iColumn = 0;
    bool m_bPainting = false;
    // Set at each focus-in and cleared by the first navigation key.
    bool m_bEntered = false;
};

ChartKeys* keysOf(const QBaseGraph* pChart)
{
    // ChartKeys has no Q_OBJECT, so the type given to findChild does not tell it from other
    // QObjects; the name does, and no other direct child of a chart may carry it.
    return pChart ? pChart->findChild<ChartKeys*>(QStringLiteral("orvexChartKeys"), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void ChartAccessibility::Install()
{
    AccessibleParts::InstallFactoryOnce<&chartFactory>();
}

void ChartAccessibility::SetKeyboardNavigation(QBaseGraph* pChart, bool bEnable)
{
    if (!pChart)
        return;
    // Enabling twice must not install a second filter, which would move the point two steps for
    // one key. Disabling deletes the filter and with it the point's position, so enabling again
    // starts without a point until the next focus.
    ChartKeys* keys = keysOf(pChart);
    if (bEnable && !keys)
        new ChartKeys(pChart);
    else if (!bEnable && keys)
        delete keys;
    AccessibleParts::SetKeyboardReach({pChart}, bEnable);
    pChart->update();
}

bool ChartAccessibility::KeyboardPoint(const QBaseGraph* pChart, int& iRow, int& iColumn)
{
    // False when navigation is off or the chart has no point yet; the arguments then keep the
    // caller's values.
    const ChartKeys* keys = keysOf(pChart);
    return keys && keys->Point(iRow, iColumn);
}

bool ChartAccessibility::JustEntered(const QBaseGraph* pChart)
{
    const ChartKeys* keys = keysOf(pChart);
    return keys && keys->Entered();
}

void ChartAccessibility::NotifyDataChanged(QBaseGraph* pChart)
{
    if (!pChart || !QAccessible::isActive())
        return;
    // A reset names no rows or columns. Qt passes it to modelChange() of the chart's table, which
    // drops the cells, so it has to be sent once the new data is in place.
    QAccessibleTableModelChangeEvent event(pChart, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

} // namespace OrvexComponent
