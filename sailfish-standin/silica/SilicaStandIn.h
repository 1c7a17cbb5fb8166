#pragma once

#include <QList>
#include <QString>

class QQmlEngine;
struct QMetaObject;

// The desktop's own Sailfish.Silica module: what the phone's platform gives
// the pages and the desktop has not. The phone never runs this.
namespace SilicaStandIn {

// Before the pages load: makes <platformDir>/Sailfish/Silica importable,
// serves the theme's icons as image://theme/<name>[?<colour>], and fixes the
// theme. Each setting is the one given, else the environment's, else the
// phone's default:
// - pixelRatio when positive, else SILICA_PIXEL_RATIO, else 1.0;
// - colorScheme 0 (LightOnDark) or 1 (DarkOnLight), else SILICA_COLOR_SCHEME
//   "dark" or "light", else dark;
// - fontScale when positive, else SILICA_FONT_SCALE (a factor, or "normal",
//   "large", "huge" or "largest"), else 1.0.
void prepare(QQmlEngine &engine, const QString &platformDir, qreal pixelRatio = 0, int colorScheme = -1,
             qreal fontScale = 0);

// <dir of executable>/../share/<executable name>/platform, where the
// build stages the module and the package installs it.
QString defaultPlatformDir();

// The module's types that are native: its theme (the one singleton), its
// window, page and page stack, and its enums.
struct NativeType
{
    const char *name;
    const QMetaObject *metaObject;
    bool singleton;
};
QList<NativeType> nativeTypes();

} // namespace SilicaStandIn
