#pragma once
// The kit's table view with a context menu whose one entry, "Copy", puts the current cell's
// text on the clipboard.
#include "OrvexTypes.h"

#include "KivTableView.h"

class ORVEXCOMPONENT_EXPORT StyledCopyTableView : public KivGUI::KivTableView
{
    Q_OBJECT
public:
    explicit StyledCopyTableView(QWidget* parent = nullptr);
    ~StyledCopyTableView() override;

protected Q_SLOTS:
    void OnRightMenu(const QPoint& pos);
};
