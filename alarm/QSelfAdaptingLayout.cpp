/*
 * Breaks a list of layout items into lines and positions each line with justified gaps. Qt asks
 * for a height through heightForWidth and hands over a rectangle through setGeometry; both run
 * doLayout, which fills the lines greedily by size hint and adds up their heights. On a dry run it
 * stops there, otherwise PlaceLine positions the items line by line. Nothing is cached between
 * runs, so the height promised for a width is the height used at that width.
 */
#include "alarm/QSelfAdaptingLayout.h"

#include <QWidget>

namespace OrvexComponent {
namespace {

// A widget the host hid takes no place; every other item, spacers and nested layouts included,
// is laid out by its size hint.
bool takesPlace(QLayoutItem* item)
{
    const QWidget* widget = item->widget();
    // isHidden rather than isVisible: children of a window not yet shown are invisible but not
    // hidden, and they have to count when its size is worked out.
    return !widget || !widget->isHidden();
}

} // namespace

QSelfAdaptingLayout::QSelfAdaptingLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_iHSpace(hSpacing)
    , m_iVSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

QSelfAdaptingLayout::QSelfAdaptingLayout(int margin, int hSpacing, int vSpacing)
    : m_iHSpace(hSpacing)
    , m_iVSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

QSelfAdaptingLayout::~QSelfAdaptingLayout()
{
    // takeAt returns null once the list is empty, which ends the loop. Deleting a widget's item
    // leaves the widget itself alive.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void QSelfAdaptingLayout::addItem(QLayoutItem* item)
{
    if (item)
        m_lstItem.append(item);
}

QLayoutItem* QSelfAdaptingLayout::itemAt(int index) const
{
    return index >= 0 && index < m_lstItem.size() ? m_lstItem.at(index) : nullptr;
}

QLayoutItem* QSelfAdaptingLayout::takeAt(int index)
{
    // Callers take items until they get null, so an index out of range is an ordinary case. A
    // taken item belongs to the caller.
    if (index < 0 || index >= m_lstItem.size())
        return nullptr;
    QLayoutItem* item = m_lstItem.takeAt(index);
    invalidate();
    return item;
}

int QSelfAdaptingLayout::count() const
{
    return m_lstItem.size();
}

Qt::Orientations QSelfAdaptingLayout::expandingDirections() const
{
    return {};
}

bool QSelfAdaptingLayout::hasHeightForWidth() const
{
    return true;
}

int QSelfAdaptingLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

void QSelfAdaptingLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize QSelfAdaptingLayout::sizeHint() const
{
    return minimumSize();
}

QSize QSelfAdaptingLayout::minimumSize() const
{
    // The widest width and the tallest height, not an arrangement: items of 80x20 and 50x30 give
    // 80x30 plus the margins. The real height comes from heightForWidth.
    QSize size;
    for (QLayoutItem* item : m_lstItem) {
        if (takesPlace(item))
            size = size.expandedTo(item->minimumSize());
    }
    // The margins on each side, also where they differ.
    const QMargins m = contentsMargins();
    // A default QSize is -1 by -1; without the expansion to zero an empty layout would come out
    // one pixel short of its margins.
    return size.expandedTo(QSize(0, 0)) + QSize(m.left() + m.right(), m.top() + m.bottom());
}

int QSelfAdaptingLayout::horizontalSpacing() const
{
    return m_iHSpace >= 0 ? m_iHSpace : 10;
}

int QSelfAdaptingLayout::verticalSpacing() const
{
    return m_iVSpace >= 0 ? m_iVSpace : 10;
}

int QSelfAdaptingLayout::XSpaceTotal(const Line& items, int width) const
{
    const QMargins m = contentsMargins();
    int used = 0;
    for (const QLayoutItem* item : items)
        used += item->sizeHint().width();
    return width - m.left() - m.right() - used;
}

// With a negative `count` the line shares out its own spare width, and `limit` caps the gaps at
// the normal spacing. Otherwise `gaps` and `count` may describe another line, and each gap is gaps
// / (count - 1).
void QSelfAdaptingLayout::PlaceLine(const Line& items, int y, int width, bool limit, int gaps, int count) const
{
    if (items.isEmpty())
        return;
    const int left = contentsMargins().left();
    if (items.size() == 1) {
        items.first()->setGeometry(QRect(QPoint(left, y), items.first()->sizeHint()));
        return;
    }
    const int hs = horizontalSpacing();
    if (count < 0) {
        gaps = XSpaceTotal(items, width);
        count = items.size();
        if (limit)
            gaps = qMin(gaps, hs * (count - 1));
    }
    int x = left;
    int shift = 0;
    for (int i = 0; i < items.size(); ++i) {
        const QSize size = items.at(i)->sizeHint();
        items.at(i)->setGeometry(QRect(QPoint(x + shift, y), size));
        x += size.width();
        // The offset is taken from the total each time, so rounding does not add up: 41 spare
        // pixels between three items give offsets of 20 and 41, and the last item ends at the
        // right margin.
        shift = count > 1 ? gaps * (i + 1) / (count - 1) : hs * (i + 1);
    }
}

int QSelfAdaptingLayout::doLayout(const QRect& rect, bool testOnly) const
{
    const QMargins m = contentsMargins();
    const int width = rect.width();
    const double avail = double(width - m.left() - m.right());
    const double hs = horizontalSpacing();
    const int vs = verticalSpacing();

    QList<Line> lines;
    Line pending;
    for (QLayoutItem* item : m_lstItem) {
        if (takesPlace(item))
            pending.append(item);
    }
    while (!pending.isEmpty()) {
        Line line;
        // The first item is taken whatever its width, so each pass removes at least one and the
        // loop ends.
        double x = pending.first()->sizeHint().width();
        line.append(pending.first());
        for (int i = 1; i < pending.size(); ++i) {
            const double next = x + hs + pending.at(i)->sizeHint().width();
            const int n = line.size();
            // `n` is the number of gaps once this item joins, and half of each may be given up.
            // With 100 available, spacing 10 and items 30 wide, the third reaches 110, less 10 is
            // 100, and stays; a fourth reaches 150, less 15, and starts the next line.
            if (next > avail && next - hs * n * 0.5 > avail)
                break;
            line.append(pending.at(i));
            x = next;
        }
        pending.erase(pending.begin(), pending.begin() + line.size());
        lines.append(line);
    }

    int height = m.top() + m.bottom();
    QList<int> lineHeights;
    for (int i = 0; i < lines.size(); ++i) {
        int lineHeight = 0;
        for (const QLayoutItem* item : lines.at(i))
            lineHeight = qMax(lineHeight, item->sizeHint().height());
        lineHeights.append(lineHeight);
        height += lineHeight + (i > 0 ? vs : 0);
    }
    if (testOnly || lines.isEmpty())
        return height;

    int y = m.top();
    for (int i = 0; i + 1 < lines.size(); ++i) {
        PlaceLine(lines.at(i), y, width, false, -1, -1);
        y += lineHeights.at(i) + vs;
    }
    const Line& last = lines.last();
    if (lines.size() == 1) {
        const int n = last.size();
        // A single line is not spread: its gaps stay at the spacing, or shrink to the spare width
        // where the line was squeezed.
        PlaceLine(last, y, width, true, qMin(XSpaceTotal(last, width), int(hs) * (n - 1)), n);
    } else {
        const Line& above = lines.at(lines.size() - 2);
        // A lone item above has no gaps to repeat, so the last line then uses its own, capped at
        // the spacing.
        if (above.size() >= 2)
            PlaceLine(last, y, width, false, XSpaceTotal(above, width), above.size());
        else
            PlaceLine(last, y, width, true, -1, -1);
    }
    return height;
}

} // namespace OrvexComponent
