#pragma once
// The kit's notification service: short texts shown for a few seconds over the active window.
#include "KivSingleton.h"
#include "kivgui_export.h"

#include <QObject>
#include <QStringList>

namespace KivGUI {

class KIVGUI_EXPORT KivMessageNotify : public QObject
{
    Q_OBJECT
public:
    // Shows `strText` over the application's active window (nothing is shown when there is none)
    // and records it.
    void AddTextNotification(const QString& strText);

    // Every text notified since the last ClearNotifications, oldest first.
    QStringList Notifications() const;
    void ClearNotifications();

    // How long a notification stays on screen.
    void SetDisplayMilliseconds(int iMs);

Q_SIGNALS:
    void SignalNotified(const QString& strText);

private:
    friend class KivSingleton<KivMessageNotify>;
    KivMessageNotify();
    ~KivMessageNotify() override;

    QStringList m_lstNotified;
    int m_iDisplayMs = 3000;
};

template <>
KIVGUI_EXPORT KivMessageNotify* KivSingleton<KivMessageNotify>::Instance();

} // namespace KivGUI
