#include "ThemeIconProvider.h"

#include <QHash>
#include <QMutexLocker>
#include <QPainter>
#include <QQmlFile>
#include <QUrl>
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

void drawCross(QPainter &painter, qreal side, const QColor &color)
{
    painter.setPen(QPen(color, side / 10, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(side * 0.25, side * 0.25), QPointF(side * 0.75, side * 0.75));
    painter.drawLine(QPointF(side * 0.75, side * 0.25), QPointF(side * 0.25, side * 0.75));
}

using Draw = void (*)(QPainter &, qreal, const QColor &);

const QHash<QString, Draw> &icons()
{
    static const QHash<QString, Draw> drawn { { QStringLiteral("icon-l-mic"), drawMicrophone },
                                              { QStringLiteral("icon-m-mic"), drawMicrophone },
                                              { QStringLiteral("icon-cover-unmute"), drawMicrophone },
                                              { QStringLiteral("icon-cover-cancel"), drawCross } };
    return drawn;
}

} // namespace

ThemeIconProvider::ThemeIconProvider(qreal pixelRatio, const QColor &primaryColor)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_pixelRatio(pixelRatio)
    , m_primaryColor(primaryColor)
{
}

QStringList ThemeIconProvider::names()
{
    QStringList list = icons().keys();
    list.sort();
    return list;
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
    const QString name = QUrl::fromPercentEncoding((query < 0 ? id : id.left(query)).toUtf8());
    const QColor given(query < 0 ? QString() : id.mid(query + 1));
    const QColor color = given.isValid() ? given : m_primaryColor;

    QImage image;
    if (name.contains(QLatin1Char(':'))) {
        image = QImage(QQmlFile::urlToLocalFileOrQrc(QUrl(name))).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!requestedSize.isEmpty() && !image.isNull())
            image = image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (given.isValid() && !image.isNull()) {
            QPainter tint(&image);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(image.rect(), given);
        }
    } else {
        const int fallback = defaultSize(name);
        const int width = requestedSize.width() > 0 ? requestedSize.width()
                          : requestedSize.height() > 0 ? requestedSize.height() : fallback;
        const int height = requestedSize.height() > 0 ? requestedSize.height() : width;
        image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        if (const Draw draw = icons().value(name)) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            const qreal side = qMin(width, height);
            painter.translate((width - side) / 2, (height - side) / 2);
            draw(painter, side, color);
        } else {
            QMutexLocker lock(&m_warnedLock);
            if (!m_warned.contains(name)) {
                m_warned.insert(name);
                qWarning("Theme icon not on the phone: %s", qPrintable(name));
            }
        }
    }
    if (size)
        *size = image.size();
    return image;
}
