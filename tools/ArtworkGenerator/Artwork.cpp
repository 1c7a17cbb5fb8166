#include "Artwork.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {

enum class Finish { Plain, Metallic, Wood };

struct Paint {
    QColor colour;
    Finish finish;
};

Paint paintOf(const QString &word)
{
    static const QHash<QString, Paint> paints = {
        {QString::fromUtf8("Blå"), {QColor(0x1f, 0x6a, 0xb4), Finish::Plain}},
        {QString::fromUtf8("Röd"), {QColor(0xc4, 0x1e, 0x2a), Finish::Plain}},
        {QString::fromUtf8("Grå"), {QColor(0x8c, 0x93, 0x9b), Finish::Plain}},
        {QString::fromUtf8("Svart"), {QColor(0x2e, 0x30, 0x34), Finish::Plain}},
        {QString::fromUtf8("Gul"), {QColor(0xf3, 0xc1, 0x14), Finish::Plain}},
        {QString::fromUtf8("Orange"), {QColor(0xf0, 0x7a, 0x12), Finish::Plain}},
        {QString::fromUtf8("Vit"), {QColor(0xf4, 0xf4, 0xf1), Finish::Plain}},
        {QString::fromUtf8("Grön"), {QColor(0x2f, 0x8a, 0x3c), Finish::Plain}},
        {QString::fromUtf8("Ljusblå"), {QColor(0x6c, 0xb4, 0xe6), Finish::Plain}},
        {QString::fromUtf8("Mörkgrå"), {QColor(0x4c, 0x51, 0x58), Finish::Plain}},
        {QString::fromUtf8("Silver"), {QColor(0xc2, 0xc7, 0xcc), Finish::Metallic}},
        {QString::fromUtf8("Snorgrön"), {QColor(0xa9, 0xc8, 0x1e), Finish::Plain}},
        {QString::fromUtf8("Guld"), {QColor(0xd6, 0xa9, 0x3a), Finish::Metallic}},
        {QString::fromUtf8("Trä"), {QColor(0xb7, 0x7d, 0x46), Finish::Wood}},
        {QString::fromUtf8("Blank"), {QColor(0xb0, 0xb8, 0xc0), Finish::Metallic}},
        {QString::fromUtf8("Turkos"), {QColor(0x1c, 0xb0, 0xa8), Finish::Plain}},
    };
    return paints.value(word, {Qt::magenta, Finish::Plain});
}

Paint paintOf(Role role, const Paint &body)
{
    switch (role) {
    case Role::Body: return body;
    case Role::Grip: return {QColor(0x27, 0x29, 0x2c), Finish::Plain};
    case Role::Dark: return {QColor(0x3c, 0x3f, 0x44), Finish::Plain};
    case Role::Metal: return {QColor(0xb9, 0xbf, 0xc5), Finish::Metallic};
    case Role::Hose: return {QColor(0x3a, 0x5a, 0x7c), Finish::Plain};
    }
    return body;
}

// Uniform scale that centres `from` inside `to`.
QTransform fit(const QRectF &from, const QRectF &to)
{
    const qreal scale = std::min(to.width() / from.width(), to.height() / from.height());
    QTransform t;
    t.translate(to.center().x(), to.center().y());
    t.scale(scale, scale);
    t.translate(-from.center().x(), -from.center().y());
    return t;
}

QBrush brushFor(const Paint &paint, const QRectF &r)
{
    if (paint.finish == Finish::Metallic) {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0.0, paint.colour.lighter(125));
        g.setColorAt(0.35, paint.colour.lighter(140));
        g.setColorAt(0.55, paint.colour.darker(125));
        g.setColorAt(0.8, paint.colour);
        g.setColorAt(1.0, paint.colour.darker(140));
        return g;
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, paint.colour.lighter(118));
    g.setColorAt(0.5, paint.colour);
    g.setColorAt(1.0, paint.colour.darker(135));
    return g;
}

void paintGrain(QPainter &p, const QPainterPath &area, const QColor &colour)
{
    const QRectF r = area.boundingRect();
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    QPen pen(colour.darker(150), 0.7);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const bool upright = r.height() > r.width();
    const qreal span = upright ? r.width() : r.height();
    for (int i = 1; i < 8; ++i) {
        const qreal at = span * i / 8;
        QPainterPath line;
        if (upright) {
            line.moveTo(r.left() + at, r.top());
            line.cubicTo(r.left() + at + 2, r.top() + r.height() / 3, r.left() + at - 2,
                         r.top() + 2 * r.height() / 3, r.left() + at + (i % 3) - 1, r.bottom());
        } else {
            line.moveTo(r.left(), r.top() + at);
            line.cubicTo(r.left() + r.width() / 3, r.top() + at + 2, r.left() + 2 * r.width() / 3,
                         r.top() + at - 2, r.right(), r.top() + at + (i % 3) - 1);
        }
        p.drawPath(line);
    }
    p.restore();
}

void paintGlyph(QPainter &p, const Glyph &glyph, const Paint &body)
{
    for (const Part &part : glyph.parts) {
        const Paint paint = paintOf(part.role, body);
        const QRectF r = part.path.boundingRect();
        QPen outline(paint.colour.darker(paint.colour.lightness() > 200 ? 140 : 170), 1.0);
        outline.setCosmetic(true);
        outline.setJoinStyle(Qt::RoundJoin);
        p.setPen(outline);
        p.setBrush(brushFor(paint, r));
        p.drawPath(part.path);
        if (paint.finish == Finish::Wood)
            paintGrain(p, part.path, paint.colour);
        if (part.role == Role::Body && paint.finish == Finish::Plain) {
            // Gloss on the upper half of painted housings.
            QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
            gloss.setColorAt(0, QColor(255, 255, 255, 110));
            gloss.setColorAt(1, QColor(255, 255, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(gloss);
            p.drawPath(part.path);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    for (const QPainterPath &groove : glyph.grooves)
        p.drawPath(groove);
}

QImage whiteFromCoverage(const QImage &coverage)
{
    QImage out(coverage.size(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = qRgba(255, 255, 255, qAlpha(in[x]));
    }
    return out;
}

} // namespace

QImage renderIcon(const IconFile &icon)
{
    const QPainterPath shape = buildGlyph(icon.kind, icon.variant, QString::fromUtf8(icon.power)).silhouette();
    QImage coverage(icon.size, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    QPainter p(&coverage);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(fit(shape.boundingRect(), QRectF(QPointF(2.5, 2.5), QSizeF(icon.size) - QSizeF(5, 5))));
    p.fillPath(shape, Qt::white);
    p.end();
    return whiteFromCoverage(coverage);
}

QImage renderPhoto(const ToolRow &row)
{
    const Glyph glyph = buildGlyph(row.kind, variantOf(row), row.power);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, 200);
    ground.setColorAt(0, QColor(0xfb, 0xfb, 0xfc));
    ground.setColorAt(0.7, QColor(0xec, 0xee, 0xf1));
    ground.setColorAt(1, QColor(0xdc, 0xe0, 0xe5));
    p.fillRect(image.rect(), ground);

    QRectF bounds;
    for (const Part &part : glyph.parts)
        bounds |= part.path.boundingRect();
    const QTransform toImage = fit(bounds, QRectF(18, 14, 164, 156));
    const QRectF placed = toImage.mapRect(bounds);

    const QPointF shadowCentre(placed.center().x(), placed.bottom() + 4);
    const qreal shadowWidth = placed.width() * 0.48;
    QRadialGradient shadow(0, 0, 1);
    shadow.setColorAt(0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(shadowCentre);
    p.scale(shadowWidth, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0), 1, 1);
    p.restore();

    p.setTransform(toImage);
    paintGlyph(p, glyph, paintOf(row.colour));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage renderLauncherIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 100.0, size / 100.0);
    QLinearGradient ground(0, 0, 0, 100);
    ground.setColorAt(0, QColor(0x2a, 0x86, 0xc4));
    ground.setColorAt(1, QColor(0x12, 0x45, 0x72));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(2, 2, 96, 96), 22, 22);

    const QPainterPath drill = buildGlyph(Kind::DrillDriver, 0, QStringLiteral("Batteri")).silhouette();
    p.setTransform(fit(drill.boundingRect(), QRectF(34, 16, 56, 56)), true);
    p.fillPath(drill, Qt::white);
    p.resetTransform();
    p.scale(size / 100.0, size / 100.0);
    QPen wave(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const qreal r = 8 + 8 * i;
        p.drawArc(QRectF(30 - r, 36 - r, 2 * r, 2 * r), 150 * 16, 60 * 16);
    }
    const qreal bars[] = {8, 16, 11, 22, 14, 7, 18, 10};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (int i = 0; i < 8; ++i)
        p.drawRoundedRect(QRectF(16 + 9 * i, 88 - bars[i], 5, bars[i]), 2, 2);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage renderContactSheet()
{
    const int columns = 8;
    const int cell = 204;
    const int iconCell = 140;
    const int iconRows = (iconTable().size() + 9) / 10;
    const int photoRows = (toolTable().size() + columns - 1) / columns;
    const int width = std::max(columns * cell, 10 * iconCell);
    QImage sheet(width, iconRows * iconCell + photoRows * cell, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x24, 0x27, 0x2b));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int i = 0; i < iconTable().size(); ++i) {
        const QImage icon = renderIcon(iconTable()[i]);
        const QPoint at((i % 10) * iconCell, (i / 10) * iconCell);
        p.drawImage(QRect(at + QPoint(4, 4), icon.size() * 2), icon);
    }
    p.fillRect(QRect(0, iconRows * iconCell, width, photoRows * cell), QColor(0xff, 0xff, 0xff));
    for (int i = 0; i < toolTable().size(); ++i) {
        const QPoint at((i % columns) * cell + 2, iconRows * iconCell + (i / columns) * cell + 2);
        p.drawImage(at, renderPhoto(toolTable()[i]));
    }
    p.end();
    return sheet.convertToFormat(QImage::Format_ARGB32);
}
