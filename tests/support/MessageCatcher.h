#pragma once
// Collects the Qt warnings and errors raised while it lives, so a test can fail on them
// (a style sheet that does not parse, for instance) and say which they were.
#include <QStringList>
#include <QtGlobal>

class MessageCatcher
{
public:
    MessageCatcher();
    ~MessageCatcher();
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

    // Warnings, criticals and fatals caught so far, oldest first.
    QStringList Messages() const;
    void Clear();

private:
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text);
    QtMessageHandler m_previous = nullptr;
};
