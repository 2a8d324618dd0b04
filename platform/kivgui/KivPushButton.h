#pragma once
// The kit's PushButton class: a QPushButton with the kit's look.
#include "kivgui_export.h"
#include <QPushButton>

namespace KivGUI {

class KIVGUI_EXPORT KivPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KivPushButton(QWidget* parent = nullptr);
    ~KivPushButton() override;
};

} // namespace KivGUI
