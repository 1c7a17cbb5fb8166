#include "SilicaTheme.h"

#include <QQmlEngine>
#include <qqml.h>
#include <QtMath>

SilicaTheme::SilicaTheme(qreal pixelRatio, ColorScheme scheme, qreal fontScale, QObject *parent)
    : QObject(parent)
    , m_pixelRatio(pixelRatio)
    , m_colorScheme(scheme)
{
    const bool light = scheme == DarkOnLight;
    // Where the phone's figures stop and ours begin, docs/sailfish-standin.md says.
    m_primaryColor = light ? QColor(0, 0, 0) : QColor(255, 255, 255);
    m_secondaryColor = light ? QColor(69, 69, 69) : QColor::fromRgbF(1, 1, 1, 0.6);
    m_highlightColor = QColor(light ? "#005a8c" : "#8fd6ff");
    m_secondaryHighlightColor = light ? QColor("#22628a") : QColor::fromRgbF(0.561, 0.839, 1, 0.6);
    m_highlightBackgroundColor = QColor(light ? "#4d9bd1" : "#3fb0ff");
    m_highlightDimmerColor = QColor(light ? "#dce9f2" : "#0a1a33");
    m_overlayBackgroundColor = QColor(light ? "#ffffff" : "#10102a");
    m_errorColor = QColor(light ? "#c00000" : "#ff4d4d");

    const auto scaled = [pixelRatio](int size) { return qRound(size * pixelRatio); };
    m_fontSizeTinyBase = scaled(20);
    m_fontSizeExtraSmallBase = scaled(24);
    m_fontSizeSmallBase = scaled(28);
    m_fontSizeMediumBase = scaled(32);
    m_fontSizeLargeBase = scaled(40);
    m_fontSizeExtraLargeBase = scaled(50);
    m_fontSizeHugeBase = scaled(64);
    // Each size above medium takes 70 % of the growth of the one below it.
    qreal factor = fontScale;
    const auto grown = [&factor](int base, bool damped) {
        if (damped && factor > 1)
            factor = 1 + 0.7 * (factor - 1);
        return qRound(base * factor);
    };
    m_fontSizeTiny = grown(m_fontSizeTinyBase, false);
    m_fontSizeExtraSmall = grown(m_fontSizeExtraSmallBase, false);
    m_fontSizeSmall = grown(m_fontSizeSmallBase, false);
    m_fontSizeMedium = grown(m_fontSizeMediumBase, false);
    m_fontSizeLarge = grown(m_fontSizeLargeBase, true);
    m_fontSizeExtraLarge = grown(m_fontSizeExtraLargeBase, true);
    m_fontSizeHuge = grown(m_fontSizeHugeBase, true);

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

SilicaTheme *SilicaTheme::prepare(QQmlEngine &engine, qreal pixelRatio, ColorScheme scheme, qreal fontScale)
{
    delete engine.findChild<SilicaTheme *>(QString(), Qt::FindDirectChildrenOnly);
    auto *theme = new SilicaTheme(pixelRatio, scheme, fontScale, &engine);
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
