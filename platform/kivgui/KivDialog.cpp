/*
 * Lets the user move a window that has no system title bar. SetDragArea puts an event filter on
 * one widget, and eventFilter turns a left press there and the mouse moves after it into move()
 * calls. The three drag members carry the state from one event to the next.
 */
#include "KivDialog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace KivGUI {

KivDialog::KivDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("KivDialog"));
}

KivDialog::~KivDialog() = default;

void KivDialog::SetDragArea(QWidget* pArea)
{
    // The previous area gives up the filter first, so at most one widget moves the dialog.
    if (m_pDragArea)
        m_pDragArea->removeEventFilter(this);
    m_pDragArea = pArea;
    if (m_pDragArea)
        m_pDragArea->installEventFilter(this);
}

namespace {
QPoint GlobalPosOf(const QMouseEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->globalPosition().toPoint();
#else
    return event->globalPos();
#endif
}
} // namespace

bool KivDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pDragArea) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton) {
                m_bDragging = true;
                // Keeps the grabbed point under the cursor: a press at (500, 300) with the frame
                // at (420, 280) stores (80, 20), so a cursor at (510, 305) moves the frame to
                // (430, 285).
                m_ptDragOffset = GlobalPosOf(me) - frameGeometry().topLeft();
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_bDragging)
                move(GlobalPosOf(static_cast<QMouseEvent*>(event)) - m_ptDragOffset);
            break;
        case QEvent::MouseButtonRelease:
            m_bDragging = false;
            break;
        default:
            break;
        }
    }
    // Drag events are observed, not consumed, so the area's own handling still goes through
    // QDialog.
    return QDialog::eventFilter(watched, event);
}

void KivDialog::paintEvent(QPaintEvent* event)
{
    // A frameless window draws its own edge.
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline extends one pixel past the rectangle's width and height; without the -1
    // the right and bottom edges would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    QDialog::paintEvent(event);
}

} // namespace KivGUI
