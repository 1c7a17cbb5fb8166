#include "Glyph.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>

namespace {

QPainterPath box(qreal x0, qreal y0, qreal x1, qreal y1, qreal radius = 0)
{
    QPainterPath p;
    const QRectF r(QPointF(x0, y0), QPointF(x1, y1));
    if (radius > 0)
        p.addRoundedRect(r, radius, radius);
    else
        p.addRect(r);
    return p;
}

QPainterPath oval(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

QPainterPath poly(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QVector<QPointF>(points)));
    p.closeSubpath();
    return p;
}

// The area a pen of this width covers along a centre line.
QPainterPath thick(const QPainterPath &centre, qreal width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centre).simplified();
}

QPainterPath bar(qreal x0, qreal y0, qreal x1, qreal y1, qreal width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPath centre(QPointF(x0, y0));
    centre.lineTo(x1, y1);
    return thick(centre, width, cap);
}

QPainterPath ring(const QPainterPath &outer, const QPainterPath &hole)
{
    return outer.subtracted(hole);
}

// Saw teeth on the right-hand side of the way from a to b.
QPainterPath teeth(QPointF a, QPointF b, int count, qreal depth)
{
    const QPointF step = (b - a) / count;
    const qreal length = std::hypot(step.x(), step.y());
    const QPointF normal(-step.y() / length * depth, step.x() / length * depth);
    QPolygonF points;
    points << a - normal * 0.5;
    for (int i = 0; i < count; ++i) {
        points << a + step * i;
        points << a + step * (i + 0.3) + normal;
    }
    points << b << b - normal * 0.5;
    QPainterPath p;
    p.addPolygon(points);
    p.closeSubpath();
    return p;
}

QPainterPath transformed(const QPainterPath &p, QPointF to, qreal degrees, qreal scale = 1)
{
    QTransform t;
    t.translate(to.x(), to.y());
    t.rotate(degrees);
    t.scale(scale, scale);
    return t.map(p);
}

struct Builder {
    Glyph &g;
    void add(const QPainterPath &p, Role role) { g.parts.append({p, role}); }
    void groove(const QPainterPath &p) { g.grooves.append(p); }
};

// Feeds are drawn hanging down from (0, 0), then turned to where the tool
// takes them.
void addFeed(Builder b, const QString &power, QPointF anchor, qreal degrees)
{
    auto put = [&](const QPainterPath &p, Role role) { b.add(transformed(p, anchor, degrees), role); };
    if (power == QLatin1String("Batteri")) {
        put(box(-15, -1, 15, 13, 3), Role::Dark);
        put(box(-13, 5, 13, 7.5), Role::Body);
        b.groove(transformed(bar(-15, 0.5, 15, 0.5, 1.6, Qt::FlatCap), anchor, degrees));
    } else if (power == QLatin1String("230V")) {
        put(box(-3.5, -1, 3.5, 9, 2), Role::Dark);
        QPainterPath cord(QPointF(0, 8));
        cord.cubicTo(0, 20, 18, 10, 24, 20);
        put(thick(cord, 2.6), Role::Dark);
    } else if (power == QLatin1String("Luft")) {
        put(box(-3.5, -1, 3.5, 8, 1), Role::Metal);
        QPainterPath hose(QPointF(0, 7));
        hose.cubicTo(0, 20, 20, 10, 26, 22);
        put(thick(hose, 4.2), Role::Hose);
    } else if (power == QLatin1String("Gas")) {
        put(box(-7, -1, 7, 17, 5), Role::Metal);
        put(box(-4, 15, 4, 20, 1.5), Role::Dark);
    } else if (power == QLatin1String("Bensin")) {
        put(box(-13, -2, 13, 18, 5), Role::Body);
        put(box(-5, 16, 5, 21, 2), Role::Dark);
        put(bar(-9, 6, 9, 6, 2), Role::Dark);
    } else if (power == QString::fromUtf8("Ånga")) {
        // Driven by belt from a steam engine: pulley and belt.
        put(bar(0, 0, 0, 8, 3), Role::Metal);
        put(ring(oval(0, 14, 8, 8), oval(0, 14, 3, 3)), Role::Metal);
        QPainterPath belt(QPointF(-8, 14));
        belt.lineTo(-2, 34);
        belt.moveTo(8, 14);
        belt.lineTo(10, 34);
        put(thick(belt, 1.8), Role::Dark);
    }
}

void hammerDrill(Builder b, int v)
{
    const bool sideHandle = v == 1 || v == 3 || v == 4;
    const qreal rear = 82 + (v == 4 ? 6 : 0) - (v == 2 ? 4 : 0);
    const qreal bit = v == 2 ? 20 : 13;
    b.add(box(26, 26, rear, 48, 10), Role::Body);
    if (v == 1 || v == 4)
        b.add(oval(rear - 20, 28, 15, 7), Role::Body);
    b.add(box(14, 29, 28, 45, 3), Role::Dark);
    b.add(box(9, 32, 15, 42, 2), Role::Metal);
    b.add(poly({{10, 35.5}, {10 - bit, 35.5}, {7 - bit, 37}, {10 - bit, 38.5}, {10, 38.5}}), Role::Metal);
    b.add(poly({{rear - 24, 44}, {rear - 8, 44}, {rear - 11, 80}, {rear - 25, 80}}), Role::Grip);
    b.add(box(rear - 32, 48, rear - 24, 55, 2), Role::Dark);
    if (sideHandle) {
        b.add(box(17, 27, 24, 47, 2), Role::Dark);
        b.add(bar(20, 46, 12, 74, 8), Role::Grip);
    }
    if (v == 3)
        b.add(bar(4, 24, 30, 24, 2), Role::Metal);
    for (int i = 0; i < 3; ++i)
        b.groove(bar(rear - 14 + 4 * i, 31, rear - 14 + 4 * i, 40, 1.6));
    b.g.powerAnchor = QPointF(rear - 18, 80);
}

void impactWrench(Builder b, int v)
{
    const qreal rear = 80 + QVector<qreal>{0, 6, -4, 2}.value(v);
    b.add(box(30, 24, rear, 50, 11), Role::Body);
    if (v % 2 == 0)
        b.add(box(rear - 10, 26, rear + 2, 48, 8), Role::Dark);
    if (v == 1)
        b.add(box(30, 24, 36, 50), Role::Metal);
    b.add(box(22, 30, 31, 44, 2), Role::Dark);
    b.add(box(16, 34, 23, 40), Role::Metal);
    if (v != 3)
        b.add(box(3, 29, 17, 45, 3), Role::Metal);
    b.add(poly({{56, 46}, {72, 46}, {70, 80}, {56, 80}}), Role::Grip);
    b.add(box(49, 51, 56, 57, 2), Role::Dark);
    b.groove(bar(40, 26, 40, 48, 1.6, Qt::FlatCap));
    if (v == 2)
        b.groove(bar(44, 26, 44, 48, 1.6, Qt::FlatCap));
    b.g.powerAnchor = QPointF(63, 80);
}

void demolitionHammer(Builder b, int v)
{
    b.add(ring(box(28, 2, 72, 26, 9), box(36, 8, 64, 19, 4)), Role::Grip);
    b.add(box(34, 17, 66, 64, 7), Role::Body);
    if (v % 2 == 1)
        b.add(box(60, 26, 74, 58, 6), Role::Body);
    b.add(box(40, 62, 60, 72, 3), Role::Dark);
    b.add(poly({{46, 72}, {54, 72}, {54, 90}, {50, 99}, {46, 90}}), Role::Metal);
    if (v != 0)
        b.add(bar(30, 46, 12, 40, 7), Role::Grip);
    for (int i = 0; i < 3; ++i)
        b.groove(bar(40, 30 + 5 * i, 56, 30 + 5 * i, 1.6));
    b.g.powerAnchor = QPointF(v % 2 == 1 ? 74 : 66, 44);
}

void pillarDrill(Builder b, int v)
{
    const qreal table = 64 + 4 * (v % 3);
    const qreal head = v == 1 ? 66 : 74;
    b.add(box(14, 88, 86, 97, 2), Role::Body);
    b.add(box(28, 18, 36, 90), Role::Metal);
    b.add(box(22, 12, head, 36, 5), Role::Body);
    if (v != 1)
        b.add(box(20, 4, 46, 14, 3), Role::Body);
    b.add(box(56, 36, 64, 50), Role::Metal);
    b.add(poly({{54, 50}, {66, 50}, {63, 58}, {57, 58}}), Role::Dark);
    b.add(box(59, 58, 61, table - 2), Role::Metal);
    b.add(box(32, table - 2, 42, table + 8, 2), Role::Body);
    b.add(box(40, table, v == 3 ? 88 : 82, table + 5, 1), Role::Body);
    for (qreal angle : {-20.0, 100.0, 220.0}) {
        const qreal r = angle * M_PI / 180;
        const QPointF end(head - 4 + 16 * std::cos(r), 28 + 16 * std::sin(r));
        b.add(bar(head - 4, 28, end.x(), end.y(), 2.5), Role::Metal);
        b.add(oval(end.x(), end.y(), 3, 3), Role::Dark);
    }
    b.groove(bar(24, 24, head - 10, 24, 1.6));
    b.g.powerAnchor = QPointF(22, 26);
}

void benchDrill(Builder b, int)
{
    b.add(poly({{16, 96}, {84, 96}, {72, 86}, {28, 86}}), Role::Dark);
    b.add(box(30, 34, 38, 88), Role::Metal);
    b.add(box(20, 12, 70, 40, 14), Role::Body);
    b.add(box(24, 4, 60, 16, 6), Role::Body);
    b.add(box(51, 40, 59, 50), Role::Metal);
    b.add(poly({{49, 50}, {61, 50}, {58, 57}, {52, 57}}), Role::Dark);
    b.add(box(54, 57, 56, 64), Role::Metal);
    b.add(box(26, 66, 40, 74, 2), Role::Dark);
    b.add(oval(56, 70, 24, 4), Role::Body);
    b.add(bar(66, 30, 90, 48, 3), Role::Metal);
    b.add(oval(90, 48, 5, 5), Role::Dark);
    b.groove(bar(26, 16, 56, 16, 1.6));
    b.g.powerAnchor = QPointF(20, 28);
}

void jigsaw(Builder b, int v)
{
    const qreal shoe = v == 2 ? 90 : 86;
    if (v == 1) {
        b.add(box(22, 18, 82, 58, 12), Role::Body);
        b.add(box(52, 18, 82, 44, 10), Role::Grip);
    } else {
        b.add(ring(box(22, 16, 82, 58, 12), box(38, 25, 70, 35, 5)), Role::Body);
        b.add(box(38, 16, 72, 25, 4), Role::Grip);
    }
    b.add(box(16, 32, 32, 58, 4), Role::Body);
    b.add(box(14, 58, shoe, 64, 2), Role::Metal);
    b.add(poly({{21, 64}, {27, 64}, {27, 87}, {24, 92}, {21, 87}}).united(teeth({21, 87}, {21, 66}, 6, 2)), Role::Metal);
    b.groove(bar(36, 42, 60, 42, 1.6));
    b.g.powerAnchor = QPointF(82, 40);
}

void bandSaw(Builder b, int v)
{
    const qreal top = v == 0 ? 12 : 4;
    b.add(box(22, top, 80, 38, 14), Role::Body);
    b.add(box(22, 56, 80, 90, 8), Role::Body);
    b.add(box(66, 26, 82, 64, 4), Role::Body);
    b.add(box(6, 50, v == 2 ? 70 : 64, 55, 1), Role::Metal);
    b.add(box(33, 38, 35, 50), Role::Metal);
    b.add(box(30, 34, 38, 42, 1), Role::Dark);
    if (v != 0)
        b.add(box(32, 90, 70, 98, 1), Role::Dark);
    if (v == 2) {
        b.add(box(68, 38, 80, 52, 2), Role::Dark);
        b.groove(oval(74, 45, 2.5, 2.5));
    }
    b.groove(thick(oval(48, (top + 38) / 2, 11, (38 - top) / 2 - 5), 1.6));
    b.groove(thick(oval(48, 73, 11, 11), 1.6));
    b.g.powerAnchor = QPointF(80, 78);
}

void drillDriver(Builder b, int v)
{
    const qreal rear = 76 + QVector<qreal>{0, -6, 6, 2, 0}.value(v);
    b.add(box(28, 22, rear, 44, v == 3 ? 4 : 10), Role::Body);
    b.add(poly({{14, 27}, {28, 24}, {28, 42}, {14, 39}}), Role::Dark);
    b.add(box(10, 28, 15, 38, 2), Role::Dark);
    b.add(box(0, 31.5, 11, 34.5), Role::Metal);
    b.add(box(28, 22, 32, 44), Role::Metal);
    b.add(poly({{rear - 28, 42}, {rear - 12, 42}, {rear - 14, 76}, {rear - 28, 76}}), Role::Grip);
    b.add(box(rear - 35, 45, rear - 28, 51, 2), Role::Dark);
    if (v == 4)
        b.add(box(rear - 16, 20, rear, 46, 6), Role::Dark);
    b.groove(bar(rear - 10, 27, rear - 10, 38, 1.6));
    b.g.powerAnchor = QPointF(rear - 21, 76);
}

void angleGrinder(Builder b, int v, bool battery)
{
    // Seen from above: the disc face on, half hidden under its guard.
    const qreal rear = battery ? 84 : 96;
    const qreal disc = v == 4 ? 18 : 21;
    b.add(ring(oval(24, 50, disc, disc), oval(24, 50, 3, 3)), Role::Metal);
    b.add(oval(24, 50, disc + 3, disc + 3).intersected(box(24, 0, 100, 100)), Role::Dark);
    b.add(box(36, 40, rear, 60, 10), Role::Body);
    b.add(box(60, 39, 78, 61, 6), Role::Grip);
    b.add(box(28, 38, 44, 62, 5), Role::Metal);
    if (v != 2)
        b.add(bar(36, 40, 38, 20, 7), Role::Grip);
    b.groove(bar(rear - 12, 44, rear - 12, 56, 1.6));
    b.groove(bar(rear - 16, 44, rear - 16, 56, 1.6));
    b.g.powerAnchor = QPointF(rear, 50);
}

void nailGun(Builder b, int v)
{
    b.add(box(22, 12, 80, 34, 9), Role::Body);
    b.add(box(66, 10, 82, 36, 6), Role::Dark);
    b.add(box(18, 30, 30, 76, 2), Role::Metal);
    b.add(box(20, 76, 28, 82), Role::Dark);
    b.add(poly({{58, 32}, {72, 32}, {84, 62}, {70, 62}}), Role::Grip);
    b.add(box(52, 36, 58, 44, 2), Role::Dark);
    if (v == 0) {
        b.add(ring(oval(42, 76, 14, 12), oval(42, 76, 4, 4)), Role::Dark);
    } else {
        const qreal slant = v == 2 ? 8 : 2;
        b.add(poly({{28, 62}, {86, 62 + slant}, {86, 72 + slant}, {28, 74}}), v == 4 ? Role::Metal : Role::Dark);
    }
    b.groove(bar(40, 16, 40, 30, 1.6));
    b.g.powerAnchor = QPointF(80, 62);
}

void handSaw(Builder b, int v)
{
    const qreal tip = QVector<qreal>{84, 98, 96, 92}.value(v);
    const qreal tipTop = v == 2 ? 50 : 44;
    b.add(poly({{28, 30}, {tip, tipTop}, {tip, 54}, {28, 70}}).united(teeth({28, 70}, {tip, 54}, 14, 3)), Role::Metal);
    b.add(ring(box(4, 22, 34, 78, 12), box(12, 36, 25, 64, 6)), Role::Body);
    b.add(oval(31, 40, 1.8, 1.8), Role::Metal);
    b.add(oval(31, 60, 1.8, 1.8), Role::Metal);
    if (v == 1)
        b.groove(bar(40, 36, 80, 46, 1.4));
}

void sewingMachine(Builder b, int v)
{
    b.add(box(6, 80, 94, 92, 3), Role::Body);
    b.add(box(64, 30, 88, 82, 6), Role::Body);
    b.add(box(12, 20, 88, 42, v == 2 ? 4 : 10), Role::Body);
    b.add(box(12, 36, 32, 60, 4), Role::Body);
    b.add(box(20, 60, 23, 70), Role::Metal);
    b.add(box(21, 70, 22.5, 78), Role::Metal);
    b.add(box(15, 74, 29, 78, 1), Role::Metal);
    b.add(oval(90, 36, 5, 11), Role::Dark);
    b.add(bar(52, 20, 52, 9, 1.6), Role::Metal);
    b.add(box(47, 9, 57, 15, 1), Role::Dark);
    if (v == 0)
        b.add(box(69, 46, 83, 64, 2), Role::Dark);
    else
        b.add(oval(76, 54, 6, 6), Role::Dark);
    b.groove(bar(36, 42, 64, 42, 1.6));
    b.g.powerAnchor = QPointF(94, 86);
}

QPainterPath tilted(const QPainterPath &p)
{
    QTransform t;
    t.translate(50, 55);
    t.rotate(-30);
    t.translate(-50, -55);
    return t.map(p);
}

void hammer(Builder b, int v)
{
    if (v == 2) {
        // Club hammer: square heavy head, short thick handle.
        b.add(tilted(box(20, 12, 80, 38, 3)), Role::Metal);
        b.add(tilted(box(43, 36, 57, 92, 5)), Role::Body);
        b.groove(tilted(bar(24, 18, 24, 32, 1.6)));
        return;
    }
    b.add(tilted(box(14, 14, 34, 34, 2)), Role::Metal);
    QPainterPath claw(QPointF(54, 16));
    claw.quadTo(74, 14, 88, 34);
    claw.lineTo(83, 37);
    claw.quadTo(72, 27, 54, 32);
    claw.closeSubpath();
    b.add(tilted(box(30, 16, 56, 32).united(claw)), Role::Metal);
    if (v == 1) {
        b.add(tilted(box(45, 30, 55, 70, 3)), Role::Metal);
        b.add(tilted(box(43, 66, 57, 96, 5)), Role::Body);
    } else {
        b.add(tilted(box(43, 30, 57, 96, 5)), Role::Body);
        b.add(tilted(box(42, 70, 58, 96, 5)), Role::Grip);
    }
}

void crowbar(Builder b, int v)
{
    const qreal length = v == 0 ? 0.72 : (v == 1 ? 1.0 : 0.9);
    QPainterPath centre(QPointF(16, 90));
    centre.lineTo(22, 94);
    centre.lineTo(64, 22);
    centre.cubicTo(70, 8, 88, 6, 90, 22);
    centre.lineTo(88, 28);
    QTransform t;
    t.translate(64, 22);
    t.scale(length, length);
    t.translate(-64, -22);
    b.add(thick(t.map(centre), v == 0 ? 9 : 7.5), Role::Body);
    if (v == 1)
        b.add(t.map(bar(30, 82, 46, 55, 11, Qt::FlatCap)), Role::Grip);
    b.groove(t.map(bar(87, 24, 89, 32, 1.6)));
}

void shearHandles(Builder b, qreal spread, bool snips)
{
    QPainterPath left(QPointF(48, 44));
    left.cubicTo(44, 60, 36, 78, 50 - spread, 96);
    QPainterPath right(QPointF(54, 44));
    right.cubicTo(58, 60, 66, 78, 50 + spread + 4, 96);
    b.add(thick(left, 6), Role::Metal);
    b.add(thick(right, 6), Role::Metal);
    QPainterPath leftGrip(left.pointAtPercent(snips ? 0.45 : 0.35));
    leftGrip.lineTo(left.pointAtPercent(1));
    QPainterPath rightGrip(right.pointAtPercent(snips ? 0.45 : 0.35));
    rightGrip.lineTo(right.pointAtPercent(1));
    b.add(thick(leftGrip, 10), Role::Body);
    b.add(thick(rightGrip, 10), Role::Body);
}

void pruningShears(Builder b, int v)
{
    QPainterPath blade(QPointF(46, 46));
    blade.cubicTo(36, 30, 34, 14, 44, 3);
    blade.cubicTo(52, 14, 56, 30, 55, 44);
    blade.closeSubpath();
    QPainterPath anvil(QPointF(50, 46));
    anvil.cubicTo(58, 30, 62, 18, 57, 8);
    anvil.cubicTo(68, 14, 70, 32, 58, 48);
    anvil.closeSubpath();
    b.add(anvil, Role::Dark);
    b.add(blade, Role::Metal);
    shearHandles(b, v == 1 ? 28 : 22, false);
    QPainterPath spring(QPointF(47, 56));
    spring.lineTo(54, 59);
    spring.lineTo(48, 62);
    spring.lineTo(55, 65);
    b.add(thick(spring, 1.6), Role::Metal);
    b.add(oval(51, 44, 4, 4), Role::Metal);
    b.groove(oval(51, 44, 1.5, 1.5));
    b.g.powerAnchor = QPointF(78, 94);
}

void tinSnips(Builder b, int v)
{
    if (v == 0) {
        b.add(poly({{46, 44}, {38, 8}, {44, 4}, {55, 40}}), Role::Metal);
        b.add(poly({{55, 44}, {58, 4}, {64, 8}, {50, 40}}), Role::Metal);
        shearHandles(b, 24, true);
        b.add(oval(51, 42, 4, 4), Role::Metal);
        b.groove(oval(51, 42, 1.5, 1.5));
        return;
    }
    // Power shears: a slim body with a small hooked cutting head.
    b.add(box(26, 30, 88, 50, 10), Role::Body);
    b.add(box(62, 29, 88, 51, 9), Role::Grip);
    b.add(box(12, 33, 28, 47, 3), Role::Metal);
    b.add(poly({{4, 42}, {16, 42}, {16, 58}, {8, 58}, {4, 52}}), Role::Metal);
    b.add(poly({{4, 40}, {10, 30}, {14, 34}, {10, 40}}), Role::Metal);
    b.groove(bar(36, 34, 36, 46, 1.6));
    b.g.powerAnchor = QPointF(v == 2 ? 75 : 88, v == 2 ? 51 : 40);
}

void compressor(Builder b)
{
    b.add(box(8, 56, 92, 84, 14), Role::Body);
    b.add(box(26, 30, 62, 56, 5), Role::Dark);
    b.add(box(62, 34, 76, 56, 2), Role::Metal);
    QPainterPath handle(QPointF(16, 60));
    handle.lineTo(16, 40);
    handle.lineTo(26, 40);
    b.add(thick(handle, 5), Role::Grip);
    b.add(ring(oval(22, 86, 10, 10), oval(22, 86, 3, 3)), Role::Dark);
    b.add(box(74, 82, 84, 96, 1), Role::Dark);
    b.add(oval(84, 46, 7, 7), Role::Metal);
    for (int i = 0; i < 3; ++i)
        b.groove(bar(64, 39 + 5 * i, 74, 39 + 5 * i, 1.6));
    b.groove(bar(84, 46, 87, 42, 1.4));
}

void tableSaw(Builder b)
{
    QPainterPath toothed = oval(50, 52, 24, 24);
    for (int i = 0; i < 12; ++i) {
        QTransform t;
        t.translate(50, 52);
        t.rotate(180 + 15 * i);
        toothed = toothed.united(t.map(poly({{24, -2}, {28, 2}, {23, 3}})));
    }
    b.add(toothed.intersected(box(0, 0, 100, 46)), Role::Metal);
    b.add(box(4, 46, 96, 54, 1), Role::Metal);
    b.add(box(18, 54, 82, 74, 3), Role::Body);
    b.add(poly({{22, 72}, {30, 72}, {18, 98}, {10, 98}}), Role::Dark);
    b.add(poly({{70, 72}, {78, 72}, {90, 98}, {82, 98}}), Role::Dark);
    b.add(box(80, 38, 86, 46, 1), Role::Dark);
    b.groove(oval(50, 52, 3, 3).intersected(box(0, 0, 100, 46)));
}

void reciprocatingSaw(Builder b)
{
    b.add(box(24, 32, 80, 54, 10), Role::Body);
    b.add(ring(box(70, 26, 98, 70, 10), box(78, 36, 90, 60, 4)), Role::Grip);
    b.add(box(22, 34, 40, 52, 8), Role::Grip);
    b.add(box(16, 30, 22, 58, 2), Role::Metal);
    b.add(poly({{0, 42}, {18, 40}, {18, 48}, {0, 47}}).united(teeth({0, 47}, {18, 48}, 6, 2).translated(0, -1)), Role::Metal);
    b.groove(bar(48, 36, 48, 50, 1.6));
    b.g.powerAnchor = QPointF(84, 70);
}

void pressureWasher(Builder b, int v)
{
    const qreal top = v == 1 ? 26 : 20;
    b.add(ring(box(42, top - 18, 76, top + 6, 6), box(48, top - 12, 70, top + 2, 3)), Role::Dark);
    b.add(box(36, top, 80, 84, 10), Role::Body);
    b.add(ring(oval(58, 56, 13, 13), oval(58, 56, 5, 5)), Role::Dark);
    b.add(oval(58, 56, 5, 5), Role::Metal);
    b.add(ring(oval(72, 86, 10, 10), oval(72, 86, 3, 3)), Role::Dark);
    b.add(box(36, 82, 48, 94, 1), Role::Dark);
    b.add(bar(24, 6, 16, 70, 3), Role::Metal);
    b.add(poly({{12, 66}, {22, 66}, {22, 86}, {14, 86}}), Role::Dark);
    QPainterPath hose(QPointF(18, 86));
    hose.cubicTo(20, 100, 46, 100, 48, 60);
    b.add(thick(hose, 3), Role::Hose);
    b.groove(bar(42, top + 10, 74, top + 10, 1.6));
    b.g.powerAnchor = QPointF(80, 70);
}

} // namespace

QPainterPath Glyph::silhouette() const
{
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (const Part &part : parts)
        all = all.united(part.path);
    for (const QPainterPath &groove : grooves)
        all = all.subtracted(groove);
    return all;
}

Glyph buildGlyph(Kind kind, int v, const QString &power)
{
    Glyph g;
    Builder b{g};
    qreal feedAngle = 0;
    QString feed = power;
    switch (kind) {
    case Kind::HammerDrill: hammerDrill(b, v); break;
    case Kind::ImpactWrench: impactWrench(b, v); break;
    case Kind::DemolitionHammer: demolitionHammer(b, v); feedAngle = -90; break;
    case Kind::PillarDrill: pillarDrill(b, v); feedAngle = 90; break;
    case Kind::BenchDrill: benchDrill(b, v); feedAngle = 90; break;
    case Kind::Jigsaw: jigsaw(b, v); feedAngle = -90; break;
    case Kind::BandSaw: bandSaw(b, v); feedAngle = -90; break;
    case Kind::DrillDriver: drillDriver(b, v); break;
    case Kind::AngleGrinder: angleGrinder(b, v, power == QLatin1String("Batteri")); feedAngle = -90; break;
    case Kind::NailGun: nailGun(b, v); feedAngle = -30; break;
    case Kind::HandSaw: handSaw(b, v); break;
    case Kind::SewingMachine: sewingMachine(b, v); feedAngle = -90; break;
    case Kind::Hammer: hammer(b, v); break;
    case Kind::Crowbar: crowbar(b, v); break;
    case Kind::PruningShears:
        pruningShears(b, v);
        // The cordless shears carry their battery on the back: only a cable shows.
        if (feed == QLatin1String("Batteri"))
            feed = QStringLiteral("230V");
        feedAngle = -30;
        break;
    case Kind::TinSnips: tinSnips(b, v); feedAngle = v == 2 ? 0 : -90; break;
    case Kind::Compressor: compressor(b); break;
    case Kind::TableSaw: tableSaw(b); break;
    case Kind::ReciprocatingSaw: reciprocatingSaw(b); break;
    case Kind::PressureWasher: pressureWasher(b, v); feedAngle = -90; break;
    }
    addFeed(b, feed, g.powerAnchor, feedAngle);
    return g;
}
