#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the debug lines written while it lives; other messages go on to
// the handler that was installed before.
class MessageLog
{
public:
    MessageLog() { s_previous = qInstallMessageHandler(collect); }
    ~MessageLog()
    {
        qInstallMessageHandler(s_previous);
        s_debugLines.clear();
    }
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QStringList debugLines() const { return s_debugLines; }
    void clear() { s_debugLines.clear(); }

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtDebugMsg)
            s_debugLines << text;
        else if (s_previous)
            s_previous(type, context, text);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_debugLines;
};
