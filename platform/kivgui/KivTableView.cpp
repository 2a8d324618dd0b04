/*
 * Sets up the tree-based view as a flat table: no branches or expansion, and selection and focus
 * span whole rows.
 */
#include "KivTableView.h"

namespace KivGUI {

KivTableView::KivTableView(QWidget* parent)
    : KivBaseView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    // The view may measure one row for all, so rows must share one height.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

KivTableView::~KivTableView() = default;

} // namespace KivGUI
