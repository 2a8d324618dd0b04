/*
 * Paints the check boxes of widgets and item views itself and leaves the other primitives to
 * Fusion. Both kinds share one path: a square is fitted into the option's rectangle, framed, then
 * filled with a tick or a smaller block according to the state. The colours come from the option's
 * palette, so the indicators follow the skin.
 */
#include "KivStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace KivGUI {

// QProxyStyle takes ownership of the Fusion style it wraps.
KivStyle::KivStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

KivStyle::~KivStyle() = default;

void KivStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorItemViewItemCheck) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QPalette& pal = option->palette;
    const bool enabled = option->state & State_Enabled;
    // The square follows the shorter side and is centred: a 16 by 16 rectangle gives side 15 and a
    // box 14 wide, inset by 1 on the left and top. Below side 4 nothing is drawn.
    const int side = qMin(option->rect.width(), option->rect.height()) - 1;
    if (side < 4)
        return;
    const QRectF box(option->rect.x() + (option->rect.width() - side) / 2.0 + 0.5,
                     option->rect.y() + (option->rect.height() - side) / 2.0 + 0.5, side - 1, side - 1);
    QColor edge = pal.color(QPalette::Text);
    edge.setAlpha(enabled ? 150 : 70);
    QColor mark = pal.color(QPalette::Highlight);
    if (!enabled)
        mark.setAlpha(110);

    // The painter belongs to the caller, so pen, brush and render hint are put back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(edge, 1));
    painter->setBrush(pal.color(QPalette::Base));
    painter->drawRoundedRect(box, 2, 2);
    if (option->state & State_On) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(mark);
        painter->drawRoundedRect(box, 2, 2);
        // The tick's points are fractions of the box, so it scales with it; its stroke is a
        // seventh of the side, about 2.1 for side 15, and at least 1.5.
        QPainterPath tick;
        tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
        tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
        painter->setPen(QPen(pal.color(QPalette::HighlightedText), qMax(1.5, side / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    } else if (option->state & State_NoChange) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(mark);
        // A quarter is cut from each edge, so the partly checked block is half the box's size: 7
        // for a box of 14.
        painter->drawRoundedRect(box.adjusted(box.width() * 0.25, box.height() * 0.25, -box.width() * 0.25, -box.height() * 0.25), 1, 1);
    }
    painter->restore();
}

} // namespace KivGUI
