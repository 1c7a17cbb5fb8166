#pragma once

#include <QColor>
#include <QObject>
#include <QSizeF>

// The platform's default dark ambience, as the phone's Theme singleton gives
// it to the pages. Every size is the platform's value at pixel ratio 1.0 (its
// first 540×960 phone, as the public Sailfish OS developer documentation and
// the platform's theme sources list them) times the pixel ratio.
class SilicaTheme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal pixelRatio MEMBER m_pixelRatio CONSTANT)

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
    explicit SilicaTheme(qreal pixelRatio, QObject *parent = nullptr);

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
