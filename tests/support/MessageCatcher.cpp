#include "MessageCatcher.h"

#include <QMutex>

namespace {
QMutex g_mutex;
QStringList g_messages;
}

MessageCatcher::MessageCatcher()
{
    Clear();
    m_previous = qInstallMessageHandler(&MessageCatcher::Handler);
}

MessageCatcher::~MessageCatcher()
{
    qInstallMessageHandler(m_previous);
}

QStringList MessageCatcher::Messages() const
{
    QMutexLocker lock(&g_mutex);
    return g_messages;
}

void MessageCatcher::Clear()
{
    QMutexLocker lock(&g_mutex);
    g_messages.clear();
}

void MessageCatcher::Handler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    // The offscreen platform says this whenever a window is shown; it is no fault of ours.
    if (text.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    QMutexLocker lock(&g_mutex);
    g_messages.append(text);
}
