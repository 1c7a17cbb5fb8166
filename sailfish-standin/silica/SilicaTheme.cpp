#include "SilicaTheme.h"

#include <QQmlEngine>
#include <qqml.h>
#include <QtMath>

SilicaTheme::SilicaTheme(qreal pixelRatio, QObject *parent)
    : QObject(parent)
    , m_pixelRatio(pixelRatio)
    , m_primaryColor(QStringLiteral("#ffffff"))
    , m_secondaryColor(QColor::fromRgbF(1, 1, 1, 0.6))
    , m_highlightColor(QStringLiteral("#8fd6ff"))
    , m_secondaryHighlightColor(QColor::fromRgbF(0.561, 0.839, 1, 0.6))
    , m_highlightBackgroundColor(QStringLiteral("#3fb0ff"))
    , m_highlightBackgroundOpacity(0.3)
    , m_highlightDimmerColor(QStringLiteral("#0a1a33"))
    , m_overlayBackgroundColor(QStringLiteral("#10102a"))
    , m_errorColor(QStringLiteral("#ff4d4d"))
{
    const auto scaled = [pixelRatio](int size) { return qRound(size * pixelRatio); };
    m_fontSizeTiny = scaled(20);
    m_fontSizeExtraSmall = scaled(24);
    m_fontSizeSmall = scaled(28);
    m_fontSizeMedium = scaled(32);
    m_fontSizeLarge = scaled(40);
    m_fontSizeExtraLarge = scaled(50);
    m_fontSizeHuge = scaled(64);

    m_paddingSmall = scaled(6);
    m_paddingMedium = scaled(12);
    m_paddingLarge = scaled(24);
    m_horizontalPageMargin = scaled(24);

    m_itemSizeExtraSmall = scaled(70);
    m_itemSizeSmall = scaled(80);
    m_itemSizeMedium = scaled(100);
    m_itemSizeLarge = scaled(110);
    m_itemSizeExtraLarge = scaled(135);
    m_itemSizeHuge = scaled(180);

    m_iconSizeExtraSmall = scaled(24);
    m_iconSizeSmall = scaled(32);
    m_iconSizeMedium = scaled(64);
    m_iconSizeLarge = scaled(96);
    m_iconSizeExtraLarge = scaled(128);
    m_iconSizeLauncher = scaled(86);

    m_buttonWidthSmall = scaled(234);
    m_buttonWidthMedium = scaled(292);
    m_buttonWidthLarge = scaled(444);
    m_coverSizeSmall = QSizeF(scaled(148), scaled(237));
    m_coverSizeLarge = QSizeF(scaled(234), scaled(374));
}

QColor SilicaTheme::rgba(const QColor &color, qreal opacity) const
{
    QColor result = color;
    result.setAlphaF(qBound<qreal>(0, opacity, 1));
    return result;
}

SilicaTheme *SilicaTheme::prepare(QQmlEngine &engine, qreal pixelRatio)
{
    delete engine.findChild<SilicaTheme *>(QString(), Qt::FindDirectChildrenOnly);
    auto *theme = new SilicaTheme(pixelRatio, &engine);
    // The engine's singleton and the native types share it; the engine
    // deletes it as its child, not as the singleton's owner.
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

const SilicaTheme &SilicaTheme::of(const QObject *object)
{
    auto *engine = qobject_cast<QQmlEngine *>(const_cast<QObject *>(object));
    if (!engine && object)
        engine = qmlEngine(object);
    if (engine) {
        if (auto *theme = engine->findChild<SilicaTheme *>(QString(), Qt::FindDirectChildrenOnly))
            return *theme;
    }
    static const SilicaTheme unprepared(1.0);
    return unprepared;
}
