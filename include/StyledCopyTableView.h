#pragma once
/// \file
/// The copyable table view.
#include "OrvexTypes.h"

#include "KivTableView.h"

/// The kit's table view with a context menu whose one entry, "Copy", puts the current cell's
/// text on the clipboard.
///
/// It is the table inside OrvexComponent::TamuTableView, and serves hosts that want the same
/// table elsewhere. Only the current cell's display text is copied; an empty cell, or a view
/// without a current index, shows no menu.
///
/// \image html paged-table.png "Inside the paged table, on the dark skin"
class ORVEXCOMPONENT_EXPORT StyledCopyTableView : public KivGUI::KivTableView
{
    Q_OBJECT
public:
    /// Builds the view; its context menu is the copy menu.
    explicit StyledCopyTableView(QWidget* parent = nullptr);
    ~StyledCopyTableView() override;

protected Q_SLOTS:
    /// Runs the copy menu at the mouse cursor for the current cell (`pos` is not read) and, when
    /// "Copy" is chosen, sets the cell's text as the clipboard's text.
    void OnRightMenu(const QPoint& pos);
};
