#include "SilicaStandIn.h"

#include "ThemeIconProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>

SilicaStandIn::SilicaStandIn(QQmlEngine &engine, qreal pixelRatio)
    : QObject(&engine)
    , m_engine(engine)
    , m_pixelRatio(pixelRatio)
{
}

void SilicaStandIn::prepare(QQmlEngine &engine, const QString &platformDir, qreal pixelRatio)
{
    if (pixelRatio <= 0) {
        bool ok = false;
        pixelRatio = QString::fromLocal8Bit(qgetenv("SILICA_PIXEL_RATIO")).toDouble(&ok);
        if (!ok || pixelRatio <= 0)
            pixelRatio = 1.0;
    }
    engine.addImportPath(platformDir);
    engine.addImageProvider(QStringLiteral("theme"), new ThemeIconProvider(pixelRatio));
    engine.rootContext()->setContextProperty(QStringLiteral("_silicaStandIn"),
                                             new SilicaStandIn(engine, pixelRatio));
}

QString SilicaStandIn::defaultPlatformDir()
{
    const QString app = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QDir binDir(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(binDir.filePath(QStringLiteral("../share/%1/platform").arg(app)));
}

qreal SilicaStandIn::pixelRatio() const
{
    return m_pixelRatio;
}

void SilicaStandIn::setPageStack(QObject *stack)
{
    m_engine.rootContext()->setContextProperty(QStringLiteral("pageStack"), stack);
}
