#include "SilicaStandIn.h"

#include "SilicaApplicationWindow.h"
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
#include <QQmlEngine>
#include <qqml.h>

namespace {

// Each engine's Theme scales by the ratio that engine was prepared with.
QObject *createTheme(QQmlEngine *engine, QJSEngine *)
{
    auto *theme = const_cast<SilicaTheme *>(&SilicaTheme::of(engine));
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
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
             { "TruncationMode", &SilicaTruncationMode::staticMetaObject, false } };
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
    SilicaTheme::prepare(engine, pixelRatio);
}

QString SilicaStandIn::defaultPlatformDir()
{
    const QString app = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QDir binDir(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(binDir.filePath(QStringLiteral("../share/%1/platform").arg(app)));
}
