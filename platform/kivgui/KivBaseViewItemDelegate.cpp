/*
 * Shows an item's full text as a tooltip when the style leaves too little room to draw it. The
 * help event fills a copy of the view's option from the model, then measures that text against the
 * style's rectangle; other help events, and items whose model supplies its own tooltip, go to
 * QStyledItemDelegate.
 */
#include "KivBaseViewItemDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace KivGUI {

KivBaseViewItemDelegate::KivBaseViewItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

KivBaseViewItemDelegate::~KivBaseViewItemDelegate() = default;

bool KivBaseViewItemDelegate::IsTextElided(const QStyleOptionViewItem& option)
{
    if (option.text.isEmpty())
        return false;
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
    // The style keeps a small margin on each side of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    // With a 100-pixel rectangle and a margin of 3, text wider than 94 pixels counts as elided;
    // exactly 94 still fits.
    return option.fontMetrics.horizontalAdvance(option.text) > textRect.width() - 2 * margin;
}

bool KivBaseViewItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                        const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid()
        || index.data(Qt::ToolTipRole).isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);

    QStyleOptionViewItem opt = option;
    // The view's option arrives without the item's text, so measuring it unfilled would find
    // nothing elided.
    initStyleOption(&opt, index);
    if (IsTextElided(opt)) {
        QToolTip::showText(event->globalPos(), opt.text, view->viewport(), option.rect);
        return true;
    }
    // Removes a tip still showing from a neighbouring elided item.
    QToolTip::hideText();
    return false;
}

} // namespace KivGUI
