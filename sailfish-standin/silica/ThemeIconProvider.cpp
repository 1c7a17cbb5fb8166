#include "ThemeIconProvider.h"

#include <QColor>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

void drawMicrophone(QPainter &painter, qreal side, const QColor &color)
{
    const qreal line = side / 14;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const QRectF capsule(side * 0.38, side * 0.12, side * 0.24, side * 0.44);
    painter.drawRoundedRect(capsule, capsule.width() / 2, capsule.width() / 2);
    painter.setPen(QPen(color, line, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(side * 0.28, side * 0.24, side * 0.44, side * 0.44), 180 * 16, 180 * 16);
    painter.drawLine(QPointF(side / 2, side * 0.68), QPointF(side / 2, side * 0.82));
    painter.drawLine(QPointF(side * 0.36, side * 0.84), QPointF(side * 0.64, side * 0.84));
}

void drawUnknown(QPainter &painter, qreal side, const QColor &color)
{
    painter.setPen(QPen(color, side / 16));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(side * 0.2, side * 0.2, side * 0.6, side * 0.6), side / 10, side / 10);
}

} // namespace

ThemeIconProvider::ThemeIconProvider(qreal pixelRatio)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_pixelRatio(pixelRatio)
{
}

int ThemeIconProvider::defaultSize(const QString &name) const
{
    qreal base = 64;
    if (name.startsWith(QLatin1String("icon-s-")) || name.startsWith(QLatin1String("icon-cover-")))
        base = 32;
    else if (name.startsWith(QLatin1String("icon-l-")))
        base = 96;
    return qRound(base * m_pixelRatio);
}

QImage ThemeIconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const int query = id.indexOf(QLatin1Char('?'));
    const QString name = query < 0 ? id : id.left(query);
    QColor color(Qt::white);
    if (query >= 0) {
        const QColor given(id.mid(query + 1));
        if (given.isValid())
            color = given;
    }

    const int fallback = defaultSize(name);
    const int width = requestedSize.width() > 0 ? requestedSize.width()
                      : requestedSize.height() > 0 ? requestedSize.height() : fallback;
    const int height = requestedSize.height() > 0 ? requestedSize.height() : width;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width, height);
    painter.translate((width - side) / 2, (height - side) / 2);

    if (name == QLatin1String("icon-l-mic") || name == QLatin1String("icon-cover-mic")) {
        drawMicrophone(painter, side, color);
    } else {
        QMutexLocker lock(&m_warnedLock);
        if (!m_warned.contains(name)) {
            m_warned.insert(name);
            qWarning("Theme icon not drawn on the desktop: %s", qPrintable(name));
        }
        drawUnknown(painter, side, color);
    }

    if (size)
        *size = image.size();
    return image;
}
