#pragma once
// The kit's table view: a flat, column-oriented KivBaseView (no root decoration, no expanding).
#include "KivBaseView.h"

namespace KivGUI {

class KIVGUI_EXPORT KivTableView : public KivBaseView
{
    Q_OBJECT
public:
    explicit KivTableView(QWidget* parent = nullptr);
    ~KivTableView() override;
};

} // namespace KivGUI
