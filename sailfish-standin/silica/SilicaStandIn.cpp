#include "SilicaStandIn.h"

#include "SilicaApplicationWindow.h"
#include "SilicaBusyIndicatorSize.h"
#include "SilicaHighlightImage.h"
#include "SilicaIconButton.h"
#include "SilicaOrientation.h"
#include "SilicaPage.h"
#include "SilicaPageStack.h"
#include "SilicaPageStackAction.h"
#include "SilicaPageStatus.h"
#include "SilicaTheme.h"
#include "SilicaTruncationMode.h"
#include "ThemeIconProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <qqml.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

SilicaStandIn::SilicaStandIn(QQmlEngine &engine, qreal pixelRatio)
    : QObject(&engine)
    , m_engine(engine)
    , m_pixelRatio(pixelRatio)
{
}

namespace {

// Each engine's Theme scales by the ratio that engine was prepared with.
QObject *createTheme(QQmlEngine *engine, QJSEngine *)
{
    return new SilicaTheme(SilicaStandIn::pixelRatioOf(*engine));
}

// The theme, the window, the page, the page stack, the icon and its button
// and the enums are native types of the module (its QML files are found through the import path):
// natively, they cost the first frame far less than as QML files.
void registerNativeTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    const char *uri = "Sailfish.Silica";
    const QString enumsOnly = QStringLiteral("only its values are for the pages");
    qmlRegisterSingletonType<SilicaTheme>(uri, 1, 0, "Theme", createTheme);
    qmlRegisterType<SilicaApplicationWindow>(uri, 1, 0, "ApplicationWindow");
    qmlRegisterType<SilicaPage>(uri, 1, 0, "Page");
    qmlRegisterType<SilicaHighlightImage>(uri, 1, 0, "HighlightImage");
    qmlRegisterType<SilicaIconButton>(uri, 1, 0, "IconButton");
    qmlRegisterType<SilicaPageStack>(uri, 1, 0, "PageStack");
    qmlRegisterUncreatableType<SilicaPageStatus>(uri, 1, 0, "PageStatus", enumsOnly);
    qmlRegisterUncreatableType<SilicaPageStackAction>(uri, 1, 0, "PageStackAction", enumsOnly);
    qmlRegisterUncreatableType<SilicaOrientation>(uri, 1, 0, "Orientation", enumsOnly);
    qmlRegisterUncreatableType<SilicaTruncationMode>(uri, 1, 0, "TruncationMode", enumsOnly);
    qmlRegisterUncreatableType<SilicaBusyIndicatorSize>(uri, 1, 0, "BusyIndicatorSize", enumsOnly);
}

} // namespace

QList<SilicaStandIn::NativeType> SilicaStandIn::nativeTypes()
{
    return { { "Theme", &SilicaTheme::staticMetaObject, true },
             { "ApplicationWindow", &SilicaApplicationWindow::staticMetaObject, false },
             { "Page", &SilicaPage::staticMetaObject, false },
             { "HighlightImage", &SilicaHighlightImage::staticMetaObject, false },
             { "IconButton", &SilicaIconButton::staticMetaObject, false },
             { "PageStack", &SilicaPageStack::staticMetaObject, false },
             { "PageStatus", &SilicaPageStatus::staticMetaObject, false },
             { "PageStackAction", &SilicaPageStackAction::staticMetaObject, false },
             { "Orientation", &SilicaOrientation::staticMetaObject, false },
             { "TruncationMode", &SilicaTruncationMode::staticMetaObject, false },
             { "BusyIndicatorSize", &SilicaBusyIndicatorSize::staticMetaObject, false } };
}

void SilicaStandIn::prepare(QQmlEngine &engine, const QString &platformDir, qreal pixelRatio)
{
    if (pixelRatio <= 0) {
        bool ok = false;
        pixelRatio = QString::fromLocal8Bit(qgetenv("SILICA_PIXEL_RATIO")).toDouble(&ok);
        if (!ok || pixelRatio <= 0)
            pixelRatio = 1.0;
    }
    registerNativeTypes();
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

qreal SilicaStandIn::pixelRatioOf(QQmlEngine &engine)
{
    const QVariant standIn = engine.rootContext()->contextProperty(QStringLiteral("_silicaStandIn"));
    const auto *prepared = qobject_cast<SilicaStandIn *>(standIn.value<QObject *>());
    return prepared ? prepared->pixelRatio() : 1.0;
}

qreal SilicaStandIn::pixelRatioOf(const QObject *object)
{
    QQmlEngine *engine = object ? qmlEngine(object) : nullptr;
    return engine ? pixelRatioOf(*engine) : 1.0;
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
