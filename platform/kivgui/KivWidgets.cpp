// The kit's plain widgets: Qt widgets under the kit's names, so that forms and style sheets
// can select them by class.
#include "KivCheckBox.h"
#include "KivComboBox.h"
#include "KivLineEdit.h"
#include "KivMenu.h"
#include "KivPushButton.h"

namespace KivGUI {

KivMenu::KivMenu(QWidget* parent) : QMenu(parent) {}
KivMenu::~KivMenu() = default;

KivCheckBox::KivCheckBox(QWidget* parent) : QCheckBox(parent) {}
KivCheckBox::~KivCheckBox() = default;

KivComboBox::KivComboBox(QWidget* parent) : QComboBox(parent) {}
KivComboBox::~KivComboBox() = default;

KivLineEdit::KivLineEdit(QWidget* parent) : QLineEdit(parent) {}
KivLineEdit::~KivLineEdit() = default;

KivPushButton::KivPushButton(QWidget* parent) : QPushButton(parent) {}
KivPushButton::~KivPushButton() = default;

} // namespace KivGUI
