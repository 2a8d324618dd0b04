#pragma once
// The kit's CheckBox class: a QCheckBox with the kit's look.
#include "kivgui_export.h"
#include <QCheckBox>

namespace KivGUI {

class KIVGUI_EXPORT KivCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit KivCheckBox(QWidget* parent = nullptr);
    ~KivCheckBox() override;
};

} // namespace KivGUI
