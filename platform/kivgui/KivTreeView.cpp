/*
 * Adds whole-subtree expansion and a click signal to the base view. A click spans two events: the
 * press stores its index and button, and the release compares them with its own before it emits
 * SignalClicked. The pressed index is persistent, so it follows its row if rows are inserted or
 * removed in between.
 */
#include "KivTreeView.h"

#include <QMouseEvent>

namespace KivGUI {

KivTreeView::KivTreeView(QWidget* parent)
    : KivBaseView(parent)
{
}

KivTreeView::~KivTreeView() = default;

void KivTreeView::setModel(QAbstractItemModel* model)
{
    // Forgets a press made on the old model, so a release after the swap is not taken for a click.
    m_pressedIndex = QPersistentModelIndex();
    KivBaseView::setModel(model);
}

void KivTreeView::ExpandAll(const QModelIndex& index)
{
    if (!index.isValid()) {
        expandAll();
        return;
    }
    // An index of another model, such as the source behind a proxy, is ignored.
    if (index.model() != model())
        return;
    expandRecursively(index);
}

void KivTreeView::CollapseAll(const QModelIndex& index)
{
    if (!index.isValid()) {
        collapseAll();
        return;
    }
    QAbstractItemModel* m = model();
    if (index.model() != m)
        return;
    // Iterative walk: deep trees must not exhaust the stack.
    QVector<QModelIndex> pending{index};
    while (!pending.isEmpty()) {
        const QModelIndex current = pending.takeLast();
        collapse(current);
        const int rows = m->rowCount(current);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = m->index(row, 0, current);
            // Leaves are not queued, as they have nothing to collapse.
            if (m->hasChildren(child))
                pending.append(child);
        }
    }
}

void KivTreeView::mousePressEvent(QMouseEvent* event)
{
    m_pressedIndex = indexAt(event->pos());
    m_pressedButton = event->button();
    KivBaseView::mousePressEvent(event);
}

void KivTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex released = indexAt(event->pos());
    // Columns are not compared: a press in column 0 and a release in column 2 of one row is a
    // click, reported with the index in column 2.
    const bool sameRow = released.isValid() && m_pressedIndex.isValid()
        && released.row() == m_pressedIndex.row() && released.parent() == m_pressedIndex.parent()
        && event->button() == m_pressedButton;
    m_pressedIndex = QPersistentModelIndex();
    m_pressedButton = Qt::NoButton;
    // The base view finishes its own release handling before the click is signalled.
    KivBaseView::mouseReleaseEvent(event);
    if (sameRow)
        emit SignalClicked(released, int(event->button()));
}

} // namespace KivGUI
