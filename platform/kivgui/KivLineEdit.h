#pragma once
// The kit's LineEdit class: a QLineEdit with the kit's look.
#include "kivgui_export.h"
#include <QLineEdit>

namespace KivGUI {

class KIVGUI_EXPORT KivLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit KivLineEdit(QWidget* parent = nullptr);
    ~KivLineEdit() override;
};

} // namespace KivGUI
