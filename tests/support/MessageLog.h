#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects what is written while it lives: the system's own debug lines
// (the default category) and what the pages complain about (a warning that
// names QML: a failed binding, a missing picture, a script error; and a
// theme icon the phone does not have, which the stand-in draws empty). The
// rest goes on to the handler installed before; the sound system's
// complaints about a missing microphone, above all, are not the pages'.
class MessageLog
{
public:
    // Keeps the newest keptDebugLines debug lines, or all of them when
    // negative: a test that bounds the heap keeps a few.
    explicit MessageLog(int keptDebugLines = -1)
    {
        s_kept = keptDebugLines;
        s_previous = qInstallMessageHandler(collect);
    }
    ~MessageLog()
    {
        qInstallMessageHandler(s_previous);
        s_debugLines.clear();
        s_pageWarnings.clear();
    }
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    // Oldest first.
    QStringList debugLines() const { return s_debugLines; }
    void clear() { s_debugLines.clear(); }

    QStringList takePageWarnings()
    {
        const QStringList warnings = s_pageWarnings;
        s_pageWarnings.clear();
        return warnings;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtDebugMsg && qstrcmp(context.category, "default") == 0) {
            s_debugLines << text;
            if (s_kept >= 0 && s_debugLines.size() > s_kept)
                s_debugLines.removeFirst();
        } else if (type != QtDebugMsg && type != QtInfoMsg
                   && (text.contains(QLatin1String(".qml")) || text.contains(QLatin1String("QML"))
                       || text.startsWith(QLatin1String("Theme icon not on the phone")))) {
            s_pageWarnings << text;
        } else if (s_previous) {
            s_previous(type, context, text);
        }
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline int s_kept = -1;
    static inline QStringList s_debugLines;
    static inline QStringList s_pageWarnings;
};
