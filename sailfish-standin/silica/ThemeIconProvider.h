#pragma once

#include <QQuickImageProvider>
#include <QMutex>
#include <QSet>

// Draws the theme icons the pages use (the microphone, large and for the cover), as white (or the colour after
// "?") glyphs on transparency; an unknown name gets a plain frame and a
// warning (once a name). Sized from the request, else from the name's size class
// (icon-s-, icon-m-, icon-l-, icon-cover-) times the pixel ratio.
class ThemeIconProvider : public QQuickImageProvider
{
public:
    explicit ThemeIconProvider(qreal pixelRatio);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    int defaultSize(const QString &name) const;

    qreal m_pixelRatio;
    QMutex m_warnedLock;
    QSet<QString> m_warned;
};
