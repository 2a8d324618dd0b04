/*
 * A one-line search box: a text field and a button that report the text to search for through one
 * signal. Return, a button click and the emptying of the field all lead to EmitSearch; other
 * typing starts no search. The placeholder is either the host's or a translated default, and
 * Retranslate refreshes what is not the host's.
 */
#include "KivSearchEdit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace KivGUI {
namespace {
QIcon magnifierIcon(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 1.6));
    p.drawEllipse(QRectF(2.5, 2.5, 8, 8));
    // The circle's edge crosses the diagonal at about 9.3 (centre 6.5, radius 4), so the handle
    // starts just outside it.
    p.drawLine(QPointF(9.5, 9.5), QPointF(13.5, 13.5));
    return QIcon(pixmap);
}
} // namespace

KivSearchEdit::KivSearchEdit(QWidget* parent)
    : QWidget(parent)
    , m_pEdit(new QLineEdit(this))
    , m_pButton(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->setSpacing(2);
    m_pEdit->setObjectName(QStringLiteral("kivSearchText"));
    m_pEdit->setClearButtonEnabled(true);
    m_pButton->setObjectName(QStringLiteral("kivSearchButton"));
    m_pButton->setAutoRaise(true);
    m_pButton->setFocusPolicy(Qt::NoFocus);
    m_pButton->setIcon(magnifierIcon(palette().color(QPalette::Text)));
    Retranslate();
    layout->addWidget(m_pEdit, 1);
    layout->addWidget(m_pButton);
    setFocusProxy(m_pEdit);

    connect(m_pEdit, &QLineEdit::returnPressed, this, &KivSearchEdit::EmitSearch);
    connect(m_pButton, &QToolButton::clicked, this, &KivSearchEdit::EmitSearch);
    // Only the step from some text to none searches: "ab", "a", "" emits once, at the end. The
    // flag is updated before emitting, so a slot that sets the text again meets the current state.
    connect(m_pEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        const bool hadText = m_bHadText;
        m_bHadText = !text.isEmpty();
        if (hadText && text.isEmpty())
            EmitSearch();
    });
}

KivSearchEdit::~KivSearchEdit() = default;

QString KivSearchEdit::Text() const
{
    return m_pEdit->text();
}

void KivSearchEdit::SetText(const QString& strText)
{
    m_pEdit->setText(strText);
}

void KivSearchEdit::SetPlaceholderText(const QString& strText)
{
    // Set before Retranslate, which reads it; an empty text brings the translated default back.
    m_bHostPlaceholder = !strText.isEmpty();
    if (m_bHostPlaceholder)
        m_pEdit->setPlaceholderText(strText);
    else
        Retranslate();
}

void KivSearchEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void KivSearchEdit::Retranslate()
{
    if (!m_bHostPlaceholder)
        m_pEdit->setPlaceholderText(tr("Search"));
    m_pButton->setToolTip(tr("Search"));
}

void KivSearchEdit::ClearTextContent()
{
    m_pEdit->clear();
}

void KivSearchEdit::EmitSearch()
{
    // Receivers get this local string, so changing it leaves the field as it is.
    QString text = m_pEdit->text();
    emit SignalSearchBtnClicked(text);
}

} // namespace KivGUI
