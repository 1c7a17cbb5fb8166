#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects what the pages complain about (a failed binding, a missing
// picture, a script error) and the last few debug lines while it lives. The sound
// system's own complaints about a missing microphone are not the pages'
// and pass by.
class PageWarnings
{
public:
    PageWarnings() { s_previous = qInstallMessageHandler(collect); }
    ~PageWarnings() { qInstallMessageHandler(s_previous); }
    PageWarnings(const PageWarnings &) = delete;
    PageWarnings &operator=(const PageWarnings &) = delete;

    QStringList take()
    {
        const QStringList warnings = s_warnings;
        s_warnings.clear();
        return warnings;
    }

    // The last few debug lines, the latest last.
    QStringList recentDebugLines() const { return s_debugLines; }

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtDebugMsg)
        {
            s_debugLines << text;
            if (s_debugLines.size() > 8)
                s_debugLines.removeFirst();
        }
        else if (type != QtInfoMsg
                 && (text.contains(QLatin1String(".qml")) || text.contains(QLatin1String("QML"))))
            s_warnings << text;
        else if (s_previous)
            s_previous(type, context, text);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_warnings;
    static inline QStringList s_debugLines;
};
