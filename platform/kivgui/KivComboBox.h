#pragma once
// The kit's ComboBox class: a QComboBox with the kit's look.
#include "kivgui_export.h"
#include <QComboBox>

namespace KivGUI {

class KIVGUI_EXPORT KivComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit KivComboBox(QWidget* parent = nullptr);
    ~KivComboBox() override;
};

} // namespace KivGUI
