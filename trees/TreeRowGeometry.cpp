/*
 * Places the check box, image, text and call button of one row as rectangles. Compute() takes the
 * style's rectangles first, then shifts and shortens them, so each step works on the result of the
 * one before.
 */
#include "trees/TreeRowGeometry.h"

#include <QStyle>
#include <QStyleOptionViewItem>

namespace OrvexComponent {
namespace {
constexpr int kCallButtonRoom = 23;
constexpr int kCallButtonGap = 3;
constexpr int kCallButtonSize = 20;

QRect callButtonAfter(const QRect& text)
{
    // Halves rounded toward zero, as integer division does for the non-negative value here.
    const int top = text.top() + qMax(text.height() - kCallButtonSize, 0) / 2;
    // Centred when the text is taller than the button: height 30 puts it (30 - 20) / 2 = 5 below
    // the text's top.
    return QRect(text.right() + kCallButtonGap, top, kCallButtonSize, kCallButtonSize);
}
} // namespace

TreeRowGeometry TreeRowGeometry::Compute(const QStyleOptionViewItem& opt, const QStyle* style, bool bCheckBox,
                                         bool bCallButton, bool bHasText)
{
    TreeRowGeometry g;
    const QStyle* proxy = style->proxy();
    g.rcCheckBox = proxy->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, opt.widget);
    g.rcImage = proxy->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, opt.widget);
    g.rcText = proxy->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    if (!bCheckBox) {
        g.rcImage.translate(-g.rcCheckBox.width(), 0);
        if (bHasText)
            g.rcText.setLeft(g.rcText.left() - g.rcCheckBox.width());
    }
    // The text is shortened first because the button hangs on its right edge: 199 becomes 176, and
    // the button covers 179 to 198.
    if (bCallButton) {
        if (bHasText)
            g.rcText.setRight(g.rcText.right() - kCallButtonRoom);
        g.rcVIButton = callButtonAfter(g.rcText);
    }
    return g;
}

} // namespace OrvexComponent
