#include "SilicaStandIn.h"

#include "ThemeIconProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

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
    auto *item = qobject_cast<QQuickItem *>(stack);
    if (!item)
        return;
    auto watchFirstFrame = [this](QQuickWindow *window) {
        if (!window || m_firstFrame)
            return;
        m_firstFrame = connect(window, &QQuickWindow::frameSwapped, this, [this] {
            disconnect(m_firstFrame);
            // Later, so that what waits for the first frame does not hold it up.
            QTimer::singleShot(0, this, &SilicaStandIn::firstFrameShown);
        });
    };
    if (item->window())
        watchFirstFrame(item->window());
    else
        connect(item, &QQuickItem::windowChanged, this, watchFirstFrame);
}
