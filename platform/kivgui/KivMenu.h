#pragma once
// The kit's Menu class: a QMenu with the kit's look.
#include "kivgui_export.h"
#include <QMenu>

namespace KivGUI {

class KIVGUI_EXPORT KivMenu : public QMenu
{
    Q_OBJECT
public:
    explicit KivMenu(QWidget* parent = nullptr);
    ~KivMenu() override;
};

} // namespace KivGUI
