#pragma once

#include <QColor>
#include <QObject>
#include <QSizeF>

class QQmlEngine;

// The platform's default dark ambience, as the phone's Theme singleton gives
// it to the pages. Every size is the platform's value at pixel ratio 1.0 (its
// first 540×960 phone, as the public Sailfish OS developer documentation and
// the platform's theme sources list them) times the pixel ratio.
class SilicaTheme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal pixelRatio READ pixelRatio CONSTANT)

    Q_PROPERTY(QColor primaryColor READ primaryColor CONSTANT)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor CONSTANT)
    Q_PROPERTY(QColor highlightColor READ highlightColor CONSTANT)
    Q_PROPERTY(QColor secondaryHighlightColor READ secondaryHighlightColor CONSTANT)
    Q_PROPERTY(QColor highlightBackgroundColor READ highlightBackgroundColor CONSTANT)
    Q_PROPERTY(qreal highlightBackgroundOpacity READ highlightBackgroundOpacity CONSTANT)
    Q_PROPERTY(QColor highlightDimmerColor READ highlightDimmerColor CONSTANT)
    Q_PROPERTY(QColor overlayBackgroundColor READ overlayBackgroundColor CONSTANT)
    Q_PROPERTY(QColor errorColor READ errorColor CONSTANT)

    // Fonts 20/24/28/32/40/50/64.
    Q_PROPERTY(int fontSizeTiny READ fontSizeTiny CONSTANT)
    Q_PROPERTY(int fontSizeExtraSmall READ fontSizeExtraSmall CONSTANT)
    Q_PROPERTY(int fontSizeSmall READ fontSizeSmall CONSTANT)
    Q_PROPERTY(int fontSizeMedium READ fontSizeMedium CONSTANT)
    Q_PROPERTY(int fontSizeLarge READ fontSizeLarge CONSTANT)
    Q_PROPERTY(int fontSizeExtraLarge READ fontSizeExtraLarge CONSTANT)
    Q_PROPERTY(int fontSizeHuge READ fontSizeHuge CONSTANT)

    // Paddings 6/12/24, the page margin 24.
    Q_PROPERTY(qreal paddingSmall READ paddingSmall CONSTANT)
    Q_PROPERTY(qreal paddingMedium READ paddingMedium CONSTANT)
    Q_PROPERTY(qreal paddingLarge READ paddingLarge CONSTANT)
    Q_PROPERTY(qreal horizontalPageMargin READ horizontalPageMargin CONSTANT)

    // Items 70/80/100/110/135/180.
    Q_PROPERTY(qreal itemSizeExtraSmall READ itemSizeExtraSmall CONSTANT)
    Q_PROPERTY(qreal itemSizeSmall READ itemSizeSmall CONSTANT)
    Q_PROPERTY(qreal itemSizeMedium READ itemSizeMedium CONSTANT)
    Q_PROPERTY(qreal itemSizeLarge READ itemSizeLarge CONSTANT)
    Q_PROPERTY(qreal itemSizeExtraLarge READ itemSizeExtraLarge CONSTANT)
    Q_PROPERTY(qreal itemSizeHuge READ itemSizeHuge CONSTANT)

    // Icons 24/32/64/96/128, the launcher's 86.
    Q_PROPERTY(qreal iconSizeExtraSmall READ iconSizeExtraSmall CONSTANT)
    Q_PROPERTY(qreal iconSizeSmall READ iconSizeSmall CONSTANT)
    Q_PROPERTY(qreal iconSizeMedium READ iconSizeMedium CONSTANT)
    Q_PROPERTY(qreal iconSizeLarge READ iconSizeLarge CONSTANT)
    Q_PROPERTY(qreal iconSizeExtraLarge READ iconSizeExtraLarge CONSTANT)
    Q_PROPERTY(qreal iconSizeLauncher READ iconSizeLauncher CONSTANT)

    // Buttons 234/292/444; covers 148×237 and 234×374.
    Q_PROPERTY(qreal buttonWidthSmall READ buttonWidthSmall CONSTANT)
    Q_PROPERTY(qreal buttonWidthMedium READ buttonWidthMedium CONSTANT)
    Q_PROPERTY(qreal buttonWidthLarge READ buttonWidthLarge CONSTANT)
    Q_PROPERTY(QSizeF coverSizeSmall READ coverSizeSmall CONSTANT)
    Q_PROPERTY(QSizeF coverSizeLarge READ coverSizeLarge CONSTANT)

public:
    explicit SilicaTheme(qreal pixelRatio, QObject *parent = nullptr);

    // Gives an engine its theme, at the ratio its pages are sized by; the
    // pages' Theme singleton is this one.
    static SilicaTheme *prepare(QQmlEngine &engine, qreal pixelRatio);
    // The theme of the engine that made an object: of the engine itself, of
    // a QML object, of an item. Outside a prepared engine, the 1.0 theme.
    static const SilicaTheme &of(const QObject *object);

    qreal pixelRatio() const { return m_pixelRatio; }
    QColor primaryColor() const { return m_primaryColor; }
    QColor secondaryColor() const { return m_secondaryColor; }
    QColor highlightColor() const { return m_highlightColor; }
    QColor secondaryHighlightColor() const { return m_secondaryHighlightColor; }
    QColor highlightBackgroundColor() const { return m_highlightBackgroundColor; }
    qreal highlightBackgroundOpacity() const { return m_highlightBackgroundOpacity; }
    QColor highlightDimmerColor() const { return m_highlightDimmerColor; }
    QColor overlayBackgroundColor() const { return m_overlayBackgroundColor; }
    QColor errorColor() const { return m_errorColor; }
    int fontSizeTiny() const { return m_fontSizeTiny; }
    int fontSizeExtraSmall() const { return m_fontSizeExtraSmall; }
    int fontSizeSmall() const { return m_fontSizeSmall; }
    int fontSizeMedium() const { return m_fontSizeMedium; }
    int fontSizeLarge() const { return m_fontSizeLarge; }
    int fontSizeExtraLarge() const { return m_fontSizeExtraLarge; }
    int fontSizeHuge() const { return m_fontSizeHuge; }
    qreal paddingSmall() const { return m_paddingSmall; }
    qreal paddingMedium() const { return m_paddingMedium; }
    qreal paddingLarge() const { return m_paddingLarge; }
    qreal horizontalPageMargin() const { return m_horizontalPageMargin; }
    qreal itemSizeExtraSmall() const { return m_itemSizeExtraSmall; }
    qreal itemSizeSmall() const { return m_itemSizeSmall; }
    qreal itemSizeMedium() const { return m_itemSizeMedium; }
    qreal itemSizeLarge() const { return m_itemSizeLarge; }
    qreal itemSizeExtraLarge() const { return m_itemSizeExtraLarge; }
    qreal itemSizeHuge() const { return m_itemSizeHuge; }
    qreal iconSizeExtraSmall() const { return m_iconSizeExtraSmall; }
    qreal iconSizeSmall() const { return m_iconSizeSmall; }
    qreal iconSizeMedium() const { return m_iconSizeMedium; }
    qreal iconSizeLarge() const { return m_iconSizeLarge; }
    qreal iconSizeExtraLarge() const { return m_iconSizeExtraLarge; }
    qreal iconSizeLauncher() const { return m_iconSizeLauncher; }
    qreal buttonWidthSmall() const { return m_buttonWidthSmall; }
    qreal buttonWidthMedium() const { return m_buttonWidthMedium; }
    qreal buttonWidthLarge() const { return m_buttonWidthLarge; }
    QSizeF coverSizeSmall() const { return m_coverSizeSmall; }
    QSizeF coverSizeLarge() const { return m_coverSizeLarge; }

    Q_INVOKABLE QColor rgba(const QColor &color, qreal opacity) const;

private:
    qreal m_pixelRatio;

    QColor m_primaryColor;
    QColor m_secondaryColor;
    QColor m_highlightColor;
    QColor m_secondaryHighlightColor;
    QColor m_highlightBackgroundColor;
    qreal m_highlightBackgroundOpacity;
    QColor m_highlightDimmerColor;
    QColor m_overlayBackgroundColor;
    QColor m_errorColor;

    int m_fontSizeTiny;
    int m_fontSizeExtraSmall;
    int m_fontSizeSmall;
    int m_fontSizeMedium;
    int m_fontSizeLarge;
    int m_fontSizeExtraLarge;
    int m_fontSizeHuge;

    qreal m_paddingSmall;
    qreal m_paddingMedium;
    qreal m_paddingLarge;
    qreal m_horizontalPageMargin;

    qreal m_itemSizeExtraSmall;
    qreal m_itemSizeSmall;
    qreal m_itemSizeMedium;
    qreal m_itemSizeLarge;
    qreal m_itemSizeExtraLarge;
    qreal m_itemSizeHuge;

    qreal m_iconSizeExtraSmall;
    qreal m_iconSizeSmall;
    qreal m_iconSizeMedium;
    qreal m_iconSizeLarge;
    qreal m_iconSizeExtraLarge;
    qreal m_iconSizeLauncher;

    qreal m_buttonWidthSmall;
    qreal m_buttonWidthMedium;
    qreal m_buttonWidthLarge;
    QSizeF m_coverSizeSmall;
    QSizeF m_coverSizeLarge;
};
