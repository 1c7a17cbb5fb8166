#pragma once

#include <QPainterPath>
#include <QVector>

#include "ToolTable.h"

// The material a part of a tool is made of; photos colour parts by it.
enum class Role { Body, Grip, Dark, Metal, Hose };

struct Part {
    QPainterPath path;
    Role role;
};

// A tool drawn in a 100 x 100 design box (y down). Icons fill the union of
// the parts and cut the grooves out of it; photos paint part by part.
struct Glyph {
    QVector<Part> parts;
    QVector<QPainterPath> grooves;
    QPointF powerAnchor; // where a battery, cord or hose meets the tool

    QPainterPath silhouette() const;
};

// variant picks proportions and details, so tools of one kind differ;
// power ("Batteri", "230V", "Luft", ...) adds what feeds the tool.
Glyph buildGlyph(Kind kind, int variant, const QString &power);
