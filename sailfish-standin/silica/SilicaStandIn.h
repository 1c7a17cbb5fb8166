#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QQmlEngine;

// The desktop's own Sailfish.Silica module: what the phone's platform gives
// the pages and the desktop has not. The phone never runs this.
class SilicaStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal pixelRatio READ pixelRatio CONSTANT)

public:
    // Before the pages load: makes <platformDir>/Sailfish/Silica importable,
    // serves the theme's icons as image://theme/<name>[?<colour>], and fixes
    // Theme.pixelRatio: the given ratio when positive, else the environment's
    // SILICA_PIXEL_RATIO when set, else 1.0.
    static void prepare(QQmlEngine &engine, const QString &platformDir, qreal pixelRatio = 0);

    // <dir of executable>/../share/<executable name>/platform, where the
    // build stages the module and the package installs it.
    static QString defaultPlatformDir();

    qreal pixelRatio() const;

    // The ratio the engine was prepared with; 1.0 for an engine that was not.
    static qreal pixelRatioOf(QQmlEngine &engine);
    // The ratio of the engine that made a QML object; 1.0 outside one.
    static qreal pixelRatioOf(const QObject *object);

    // The module's types that are native: its theme (the one singleton), its
    // window, page and page stack, its icon and icon button, and its enums.
    struct NativeType
    {
        const char *name;
        const QMetaObject *metaObject;
        bool singleton;
    };
    static QList<NativeType> nativeTypes();

    // The application window hands over its stack: the pages reach it by
    // name, as on the phone. firstFrameShown() follows once the stack's
    // window has shown its first frame.
    Q_INVOKABLE void setPageStack(QObject *stack);

signals:
    void firstFrameShown();

private:
    SilicaStandIn(QQmlEngine &engine, qreal pixelRatio);

    QQmlEngine &m_engine;
    qreal m_pixelRatio;
    QMetaObject::Connection m_firstFrame;
};
