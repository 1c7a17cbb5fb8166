#include "SilicaStandIn.h"

#include "SilicaApplicationWindow.h"
#include "SilicaBusyIndicatorSize.h"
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
#include <QHash>
#include <QQmlEngine>
#include <qqml.h>

// Outside any namespace, as the resource system asks.
static void initDecoration()
{
    Q_INIT_RESOURCE(StandInDecoration);
}

namespace {

// Each engine's Theme is the one that engine was prepared with.
QObject *createTheme(QQmlEngine *engine, QJSEngine *)
{
    auto *theme = const_cast<SilicaTheme *>(&SilicaTheme::of(engine));
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

// The theme, the window, the page, the page stack and the enums are native
// types of the module; its QML files are found through the import path.
void registerNativeTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    initDecoration();
    const char *uri = "Sailfish.Silica";
    const QString enumsOnly = QStringLiteral("only its values are for the pages");
    qmlRegisterSingletonType<SilicaTheme>(uri, 1, 0, "Theme", createTheme);
    qmlRegisterType<SilicaApplicationWindow>(uri, 1, 0, "ApplicationWindow");
    qmlRegisterType<SilicaPage>(uri, 1, 0, "Page");
    qmlRegisterType<SilicaPageStack>(uri, 1, 0, "PageStack");
    qmlRegisterUncreatableType<SilicaPageStatus>(uri, 1, 0, "PageStatus", enumsOnly);
    qmlRegisterUncreatableType<SilicaPageStackAction>(uri, 1, 0, "PageStackAction", enumsOnly);
    qmlRegisterUncreatableType<SilicaOrientation>(uri, 1, 0, "Orientation", enumsOnly);
    qmlRegisterUncreatableType<SilicaTruncationMode>(uri, 1, 0, "TruncationMode", enumsOnly);
    qmlRegisterUncreatableType<SilicaBusyIndicatorSize>(uri, 1, 0, "BusyIndicatorSize", enumsOnly);
}

QString environment(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name)).trimmed().toLower();
}

qreal pixelRatioFromEnvironment()
{
    bool ok = false;
    const qreal ratio = environment("SILICA_PIXEL_RATIO").toDouble(&ok);
    return ok && ratio > 0 ? ratio : 1.0;
}

SilicaTheme::ColorScheme colorSchemeFromEnvironment()
{
    const QString scheme = environment("SILICA_COLOR_SCHEME");
    if (!scheme.isEmpty() && scheme != QLatin1String("dark") && scheme != QLatin1String("light"))
        qWarning("SILICA_COLOR_SCHEME is \"dark\" or \"light\", not \"%s\": dark it is", qPrintable(scheme));
    return scheme == QLatin1String("light") ? SilicaTheme::DarkOnLight : SilicaTheme::LightOnDark;
}

// The phone's text size settings and their factors.
qreal fontScaleFromEnvironment()
{
    static const QHash<QString, qreal> named { { QStringLiteral("normal"), 1.0 },
                                               { QStringLiteral("large"), 1.12 },
                                               { QStringLiteral("huge"), 1.25 },
                                               { QStringLiteral("largest"), 1.25 } };
    const QString scale = environment("SILICA_FONT_SCALE");
    if (scale.isEmpty())
        return 1.0;
    bool ok = false;
    const qreal factor = named.contains(scale) ? named.value(scale) : scale.toDouble(&ok);
    if (named.contains(scale) || (ok && factor > 0))
        return factor;
    qWarning("SILICA_FONT_SCALE is a factor or a text size setting, not \"%s\": 1.0 it is", qPrintable(scale));
    return 1.0;
}

} // namespace

QList<SilicaStandIn::NativeType> SilicaStandIn::nativeTypes()
{
    return { { "Theme", &SilicaTheme::staticMetaObject, true },
             { "ApplicationWindow", &SilicaApplicationWindow::staticMetaObject, false },
             { "Page", &SilicaPage::staticMetaObject, false },
             { "PageStack", &SilicaPageStack::staticMetaObject, false },
             { "PageStatus", &SilicaPageStatus::staticMetaObject, false },
             { "PageStackAction", &SilicaPageStackAction::staticMetaObject, false },
             { "Orientation", &SilicaOrientation::staticMetaObject, false },
             { "TruncationMode", &SilicaTruncationMode::staticMetaObject, false },
             { "BusyIndicatorSize", &SilicaBusyIndicatorSize::staticMetaObject, false } };
}

void SilicaStandIn::prepare(QQmlEngine &engine, const QString &platformDir, qreal pixelRatio, int colorScheme,
                            qreal fontScale)
{
    if (pixelRatio <= 0)
        pixelRatio = pixelRatioFromEnvironment();
    const auto scheme = colorScheme == SilicaTheme::LightOnDark || colorScheme == SilicaTheme::DarkOnLight
                            ? SilicaTheme::ColorScheme(colorScheme)
                            : colorSchemeFromEnvironment();
    if (fontScale <= 0)
        fontScale = fontScaleFromEnvironment();
    registerNativeTypes();
    engine.addImportPath(platformDir);
    const SilicaTheme *theme = SilicaTheme::prepare(engine, pixelRatio, scheme, fontScale);
    engine.addImageProvider(QStringLiteral("theme"), new ThemeIconProvider(pixelRatio, theme->primaryColor()));
}

QString SilicaStandIn::defaultPlatformDir()
{
    const QString app = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QDir binDir(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(binDir.filePath(QStringLiteral("../share/%1/platform").arg(app)));
}
