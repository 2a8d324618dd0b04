/*
 * Records a text, signals it and then overlays it as a label near the bottom of the active window.
 * Record and signal come first, so they happen even when no window is active. Each label is a
 * child of that window and is removed by its own timer.
 */
#include "KivMessageNotify.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace KivGUI {

template <>
KivMessageNotify* KivSingleton<KivMessageNotify>::Instance()
{
    // Lives until the process ends: a notification may be raised from any widget's destructor.
    static KivMessageNotify* instance = new KivMessageNotify;
    return instance;
}

KivMessageNotify::KivMessageNotify() = default;
KivMessageNotify::~KivMessageNotify() = default;

void KivMessageNotify::AddTextNotification(const QString& strText)
{
    m_lstNotified.append(strText);
    emit SignalNotified(strText);

    QWidget* window = QApplication::activeWindow();
    if (!window)
        return;
    auto* label = new QLabel(strText, window);
    label->setObjectName(QStringLiteral("kivNotification"));
    // Clicks reach the widgets under the label, so a notification does not block the window.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMargin(10);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, QColor(0x20, 0x23, 0x27, 235));
    p.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    label->setPalette(p);
    // Must precede adjustSize, which wraps the text within this limit: 760 for a window 800 wide,
    // 120 for one 100 wide.
    label->setMaximumWidth(qMax(120, window->width() - 40));
    label->adjustSize();
    label->move((window->width() - label->width()) / 2, window->height() - label->height() - 40);
    label->show();
    label->raise();
    // With the label as context, the timer is dropped if the window destroys the label first.
    QTimer::singleShot(m_iDisplayMs, label, &QObject::deleteLater);
}

QStringList KivMessageNotify::Notifications() const
{
    return m_lstNotified;
}

void KivMessageNotify::ClearNotifications()
{
    m_lstNotified.clear();
}

void KivMessageNotify::SetDisplayMilliseconds(int iMs)
{
    // A negative time counts as 0, which removes the label as soon as the event loop runs again.
    m_iDisplayMs = qMax(0, iMs);
}

} // namespace KivGUI
