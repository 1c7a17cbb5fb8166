#pragma once

#include <QSize>
#include <QVector>

// What a picture shows. Every photo and every type icon is one of these.
enum class Kind {
    HammerDrill, ImpactWrench, DemolitionHammer, PillarDrill, BenchDrill,
    Jigsaw, BandSaw, DrillDriver, AngleGrinder, NailGun, HandSaw,
    SewingMachine, Hammer, Crowbar, PruningShears, TinSnips, Compressor,
    TableSaw, ReciprocatingSaw, PressureWasher
};

// One catalogue tool as far as its photo is concerned. Texts are UTF-8.
struct ToolRow {
    const char *className;
    Kind kind;
    const char *colour;
    const char *power;
};

struct IconFile {
    const char *fileName;
    Kind kind;
    const char *power; // the power source the generic glyph is shown with
    QSize size;
    int variant = 0;
};

const QVector<ToolRow> &toolTable();
const QVector<IconFile> &iconTable();

// Position of the row among the tools of its kind, so that tools of one kind
// look different from each other.
int variantOf(const ToolRow &row);
