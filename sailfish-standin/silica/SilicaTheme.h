#pragma once

#include <QColor>
#include <QObject>
#include <QSizeF>

class QQmlEngine;

// The platform's default ambience, dark or light, as the phone's Theme
// singleton gives it to the pages. Every size is the platform's value at
// pixel ratio 1.0 (its first 540×960 phone, as the public Sailfish OS
// developer documentation and the platform's theme sources list them) times
// the pixel ratio; the fontSize… sizes are the …Base ones scaled by the
// phone's text size setting (docs/sailfish-standin.md).
class SilicaTheme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal pixelRatio MEMBER m_pixelRatio CONSTANT)
    Q_PROPERTY(ColorScheme colorScheme MEMBER m_colorScheme CONSTANT)

    Q_PROPERTY(QColor primaryColor MEMBER m_primaryColor CONSTANT)
    Q_PROPERTY(QColor secondaryColor MEMBER m_secondaryColor CONSTANT)
    Q_PROPERTY(QColor highlightColor MEMBER m_highlightColor CONSTANT)
    Q_PROPERTY(QColor secondaryHighlightColor MEMBER m_secondaryHighlightColor CONSTANT)
    Q_PROPERTY(QColor highlightBackgroundColor MEMBER m_highlightBackgroundColor CONSTANT)
    Q_PROPERTY(qreal highlightBackgroundOpacity MEMBER m_highlightBackgroundOpacity CONSTANT)
    Q_PROPERTY(QColor highlightDimmerColor MEMBER m_highlightDimmerColor CONSTANT)
    Q_PROPERTY(QColor overlayBackgroundColor MEMBER m_overlayBackgroundColor CONSTANT)
    Q_PROPERTY(QColor errorColor MEMBER m_errorColor CONSTANT)

    // Fonts 20/24/28/32/40/50/64.
    Q_PROPERTY(int fontSizeTinyBase MEMBER m_fontSizeTinyBase CONSTANT)
    Q_PROPERTY(int fontSizeExtraSmallBase MEMBER m_fontSizeExtraSmallBase CONSTANT)
    Q_PROPERTY(int fontSizeSmallBase MEMBER m_fontSizeSmallBase CONSTANT)
    Q_PROPERTY(int fontSizeMediumBase MEMBER m_fontSizeMediumBase CONSTANT)
    Q_PROPERTY(int fontSizeLargeBase MEMBER m_fontSizeLargeBase CONSTANT)
    Q_PROPERTY(int fontSizeExtraLargeBase MEMBER m_fontSizeExtraLargeBase CONSTANT)
    Q_PROPERTY(int fontSizeHugeBase MEMBER m_fontSizeHugeBase CONSTANT)
    Q_PROPERTY(int fontSizeTiny MEMBER m_fontSizeTiny CONSTANT)
    Q_PROPERTY(int fontSizeExtraSmall MEMBER m_fontSizeExtraSmall CONSTANT)
    Q_PROPERTY(int fontSizeSmall MEMBER m_fontSizeSmall CONSTANT)
    Q_PROPERTY(int fontSizeMedium MEMBER m_fontSizeMedium CONSTANT)
    Q_PROPERTY(int fontSizeLarge MEMBER m_fontSizeLarge CONSTANT)
    Q_PROPERTY(int fontSizeExtraLarge MEMBER m_fontSizeExtraLarge CONSTANT)
    Q_PROPERTY(int fontSizeHuge MEMBER m_fontSizeHuge CONSTANT)

    // Paddings 6/12/24, the page margin 24.
    Q_PROPERTY(qreal paddingSmall MEMBER m_paddingSmall CONSTANT)
    Q_PROPERTY(qreal paddingMedium MEMBER m_paddingMedium CONSTANT)
    Q_PROPERTY(qreal paddingLarge MEMBER m_paddingLarge CONSTANT)
    Q_PROPERTY(qreal horizontalPageMargin MEMBER m_horizontalPageMargin CONSTANT)

    // Items 70/80/100/110/135/180.
    Q_PROPERTY(qreal itemSizeExtraSmall MEMBER m_itemSizeExtraSmall CONSTANT)
    Q_PROPERTY(qreal itemSizeSmall MEMBER m_itemSizeSmall CONSTANT)
    Q_PROPERTY(qreal itemSizeMedium MEMBER m_itemSizeMedium CONSTANT)
    Q_PROPERTY(qreal itemSizeLarge MEMBER m_itemSizeLarge CONSTANT)
    Q_PROPERTY(qreal itemSizeExtraLarge MEMBER m_itemSizeExtraLarge CONSTANT)
    Q_PROPERTY(qreal itemSizeHuge MEMBER m_itemSizeHuge CONSTANT)

    // Icons 24/32/64/96/128, the launcher's 86.
    Q_PROPERTY(qreal iconSizeExtraSmall MEMBER m_iconSizeExtraSmall CONSTANT)
    Q_PROPERTY(qreal iconSizeSmall MEMBER m_iconSizeSmall CONSTANT)
    Q_PROPERTY(qreal iconSizeMedium MEMBER m_iconSizeMedium CONSTANT)
    Q_PROPERTY(qreal iconSizeLarge MEMBER m_iconSizeLarge CONSTANT)
    Q_PROPERTY(qreal iconSizeExtraLarge MEMBER m_iconSizeExtraLarge CONSTANT)
    Q_PROPERTY(qreal iconSizeLauncher MEMBER m_iconSizeLauncher CONSTANT)

    // Buttons 234/292/444; covers 148×237 and 234×374.
    Q_PROPERTY(qreal buttonWidthSmall MEMBER m_buttonWidthSmall CONSTANT)
    Q_PROPERTY(qreal buttonWidthMedium MEMBER m_buttonWidthMedium CONSTANT)
    Q_PROPERTY(qreal buttonWidthLarge MEMBER m_buttonWidthLarge CONSTANT)
    Q_PROPERTY(QSizeF coverSizeSmall MEMBER m_coverSizeSmall CONSTANT)
    Q_PROPERTY(QSizeF coverSizeLarge MEMBER m_coverSizeLarge CONSTANT)

public:
    enum ColorScheme { LightOnDark = 0, DarkOnLight = 1 };
    Q_ENUM(ColorScheme)

    // fontScale multiplies the small and medium font sizes; the larger ones
    // grow less, as on the phone.
    explicit SilicaTheme(qreal pixelRatio, ColorScheme scheme = LightOnDark, qreal fontScale = 1.0,
                         QObject *parent = nullptr);

    // Gives an engine its theme; the pages' Theme singleton is this one.
    static SilicaTheme *prepare(QQmlEngine &engine, qreal pixelRatio, ColorScheme scheme, qreal fontScale);
    // The theme of the engine that made an object: of the engine itself, of
    // a QML object, of an item. Outside a prepared engine, the 1.0 theme.
    static const SilicaTheme &of(const QObject *object);

    qreal pixelRatio() const { return m_pixelRatio; }
    ColorScheme colorScheme() const { return m_colorScheme; }
    QColor primaryColor() const { return m_primaryColor; }
    qreal itemSizeMedium() const { return m_itemSizeMedium; }
    QSizeF coverSizeLarge() const { return m_coverSizeLarge; }

    Q_INVOKABLE QColor rgba(const QColor &color, qreal opacity) const;

private:
    qreal m_pixelRatio;
    ColorScheme m_colorScheme;

    QColor m_primaryColor;
    QColor m_secondaryColor;
    QColor m_highlightColor;
    QColor m_secondaryHighlightColor;
    QColor m_highlightBackgroundColor;
    qreal m_highlightBackgroundOpacity = 0.3;
    QColor m_highlightDimmerColor;
    QColor m_overlayBackgroundColor;
    QColor m_errorColor;

    int m_fontSizeTinyBase, m_fontSizeExtraSmallBase, m_fontSizeSmallBase, m_fontSizeMediumBase;
    int m_fontSizeLargeBase, m_fontSizeExtraLargeBase, m_fontSizeHugeBase;
    int m_fontSizeTiny, m_fontSizeExtraSmall, m_fontSizeSmall, m_fontSizeMedium;
    int m_fontSizeLarge, m_fontSizeExtraLarge, m_fontSizeHuge;

    qreal m_paddingSmall, m_paddingMedium, m_paddingLarge, m_horizontalPageMargin;
    qreal m_itemSizeExtraSmall, m_itemSizeSmall, m_itemSizeMedium, m_itemSizeLarge, m_itemSizeExtraLarge,
        m_itemSizeHuge;
    qreal m_iconSizeExtraSmall, m_iconSizeSmall, m_iconSizeMedium, m_iconSizeLarge, m_iconSizeExtraLarge,
        m_iconSizeLauncher;
    qreal m_buttonWidthSmall, m_buttonWidthMedium, m_buttonWidthLarge;
    QSizeF m_coverSizeSmall, m_coverSizeLarge;
};
