#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// What a picture shows. Every photo and every type icon is one of these.
enum class Kind {
    HammerDrill, ImpactWrench, DemolitionHammer, PillarDrill, BenchDrill,
    Jigsaw, BandSaw, DrillDriver, AngleGrinder, NailGun, HandSaw,
    SewingMachine, Hammer, Crowbar, PruningShears, TinSnips, Compressor,
    TableSaw, ReciprocatingSaw, PressureWasher
};

// One catalogue tool as far as its photo is concerned.
struct ToolRow {
    QString image; // the photo's file name
    Kind kind;
    QString colour;
    QString power;
};

struct IconFile {
    const char *fileName;
    Kind kind;
    const char *power; // the power source the generic glyph is shown with
    QSize size;
    int variant = 0;
};

// The catalogue's tools (ToolRepository) in its order, those of a type
// without a drawing left out.
const QVector<ToolRow> &toolTable();
const QVector<IconFile> &iconTable();
// The catalogue's tool types that have no drawing here: none, or the
// pictures are incomplete.
QStringList typesWithoutDrawing();

// Position of the row among the tools of its kind, so that tools of one kind
// look different from each other.
int variantOf(const ToolRow &row);
