#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The pages in that language while it lives (a translator takes itself out
// of the application when it goes); installed before a road loads.
struct PageLanguage
{
    explicit PageLanguage(const QString &language)
        : loaded(translator.load(QStringLiteral("SonvikSailfish-") + language,
                                 QStringLiteral(SONVIK_QML_DIR "/../translations")))
    {
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    QTranslator translator;
    const bool loaded;
};
