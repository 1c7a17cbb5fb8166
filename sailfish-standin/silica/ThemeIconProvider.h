#pragma once

#include <QColor>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSet>

// The theme's icons that the phone is shown to have (docs/sailfish-standin.md
// lists them), drawn in the ambience's primary colour or the colour after
// "?". Any other name draws nothing and is logged once: "Theme icon not on
// the phone: <name>". Sized from the request, else from the name's size
// class (icon-s-, icon-m-, icon-l-, icon-cover-) times the pixel ratio.
//
// An address in place of a name (percent-encoded, as HighlightImage gives
// it) is an image of the application's: drawn with every opaque pixel in
// the colour after "?", as the phone tints a single-colour icon.
class ThemeIconProvider : public QQuickImageProvider
{
public:
    ThemeIconProvider(qreal pixelRatio, const QColor &primaryColor);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    static QStringList names();

private:
    int defaultSize(const QString &name) const;

    qreal m_pixelRatio;
    QColor m_primaryColor;
    QMutex m_warnedLock;
    QSet<QString> m_warned;
};
