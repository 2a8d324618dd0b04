#pragma once
#include "KivDialog.h"

#include <QDialogButtonBox>

class QLabel;
class QVBoxLayout;

namespace KivGUI {

// A kit dialog with a title bar, a central area for the caller's widgets and standard buttons.
class KIVGUI_EXPORT KivCustomDialog : public KivDialog
{
    Q_OBJECT
public:
    // Buttons use the values of QDialogButtonBox::StandardButton (Ok 0x400, Cancel 0x400000).
    enum Button { Ok = 0x00000400, Cancel = 0x00400000 };
    // Dialog flags. AutoClose: Ok accepts and Cancel rejects the dialog after signalling.
    enum Flag { NoFlag = 0, AutoClose = 1 };

    explicit KivCustomDialog(int iButtons = Ok | Cancel, QWidget* parent = nullptr, int iFlags = NoFlag);
    ~KivCustomDialog() override;

    // The parent for the caller's content; AddCentralWidget places the content in it.
    QWidget* GetCentralWidget() const { return m_pCentral; }
    void AddCentralWidget(QWidget* pWidget);

    void SetTitle(const QString& strTitle);
    QString GetTitle() const;
    // Relabels one of the standard buttons; a button the dialog does not have is ignored.
    void SetButtonText(int iButton, const QString& strText);
    QPushButton* GetButton(int iButton) const;

Q_SIGNALS:
    void SignalOkButtonClicked();
    void SignalCancelButtonClicked();

private:
    QLabel* m_pTitle = nullptr;
    QWidget* m_pCentral = nullptr;
    QVBoxLayout* m_pCentralLayout = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
    int m_iFlags = NoFlag;
};

} // namespace KivGUI
