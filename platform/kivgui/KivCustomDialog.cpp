/*
 * Builds a dialog from three stacked parts: a title bar that doubles as the drag area, a central
 * area filled through AddCentralWidget, and a row of standard buttons picked by a bit mask. A
 * click on OK or Cancel is signalled first, and then closes the dialog only if the AutoClose flag
 * is set.
 */
#include "KivCustomDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace KivGUI {

KivCustomDialog::KivCustomDialog(int iButtons, QWidget* parent, int iFlags)
    : KivDialog(parent)
    , m_iFlags(iFlags)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);

    auto* titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("kivTitleBar"));
    titleBar->setFixedHeight(32);
    titleBar->setAutoFillBackground(true);
    QPalette titlePalette = titleBar->palette();
    // Auto-fill paints with the Window role, so the button colour is put into that role to set the
    // bar apart.
    titlePalette.setColor(QPalette::Window, palette().color(QPalette::Button));
    titleBar->setPalette(titlePalette);
    auto* titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(12, 0, 4, 0);
    m_pTitle = new QLabel(titleBar);
    m_pTitle->setObjectName(QStringLiteral("kivTitle"));
    auto* close = new QToolButton(titleBar);
    close->setObjectName(QStringLiteral("kivClose"));
    close->setText(QStringLiteral("\u2715"));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    titleLayout->addWidget(m_pTitle, 1);
    titleLayout->addWidget(close);
    // The cross rejects whatever the flags say, and without SignalCancelButtonClicked.
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    outer->addWidget(titleBar);
    SetDragArea(titleBar);

    m_pCentral = new QWidget(this);
    m_pCentral->setObjectName(QStringLiteral("kivCentral"));
    m_pCentralLayout = new QVBoxLayout(m_pCentral);
    m_pCentralLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives spare height to the central area.
    outer->addWidget(m_pCentral, 1);

    m_pButtons = new QDialogButtonBox(QDialogButtonBox::StandardButtons(iButtons), this);
    m_pButtons->setObjectName(QStringLiteral("kivButtons"));
    m_pButtons->setContentsMargins(12, 8, 12, 10);
    outer->addWidget(m_pButtons);

    // The lookup yields null when the mask lacks the button, and then there is nothing to connect.
    if (QPushButton* ok = m_pButtons->button(QDialogButtonBox::Ok)) {
        connect(ok, &QPushButton::clicked, this, [this] {
            // Emitted before accept(), so directly connected slots run while the dialog is still
            // open and can read its widgets.
            emit SignalOkButtonClicked();
            if (m_iFlags & AutoClose)
                accept();
        });
    }
    if (QPushButton* cancel = m_pButtons->button(QDialogButtonBox::Cancel)) {
        connect(cancel, &QPushButton::clicked, this, [this] {
            emit SignalCancelButtonClicked();
            if (m_iFlags & AutoClose)
                reject();
        });
    }
}

KivCustomDialog::~KivCustomDialog() = default;

void KivCustomDialog::AddCentralWidget(QWidget* pWidget)
{
    if (!pWidget)
        return;
    // The layout reparents the widget to the central area, which then deletes it with the dialog;
    // further widgets stack below earlier ones.
    m_pCentralLayout->addWidget(pWidget);
}

void KivCustomDialog::SetTitle(const QString& strTitle)
{
    m_pTitle->setText(strTitle);
    setWindowTitle(strTitle);
}

QString KivCustomDialog::GetTitle() const
{
    return m_pTitle->text();
}

void KivCustomDialog::SetButtonText(int iButton, const QString& strText)
{
    // A button that was not in the constructor's mask is ignored.
    if (QPushButton* button = GetButton(iButton))
        button->setText(strText);
}

QPushButton* KivCustomDialog::GetButton(int iButton) const
{
    return m_pButtons->button(QDialogButtonBox::StandardButton(iButton));
}

} // namespace KivGUI
