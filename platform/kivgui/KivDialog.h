#pragma once
// The kit's dialogs. KivDialog is a frameless QDialog that can be moved by its title bar;
// KivCustomDialog adds the title bar, a central area and a row of standard buttons.
#include "kivgui_export.h"
#include <QDialog>
#include <QPoint>

namespace KivGUI {

class KIVGUI_EXPORT KivDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KivDialog(QWidget* parent = nullptr);
    ~KivDialog() override;

protected:
    // The widget by which the user moves the dialog; null: the dialog cannot be moved.
    void SetDragArea(QWidget* pArea);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_pDragArea = nullptr;
    QPoint m_ptDragOffset;
    bool m_bDragging = false;
};

} // namespace KivGUI
