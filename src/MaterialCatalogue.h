// The material catalogue, one entry per material, in catalogue order: the one
// place a material is written. No include guard: MaterialRepository.cpp reads
// the entries twice, once to declare the classes and once to create one of
// each. The names are marked for lupdate, as the pages translate them.
// Some names do not follow the class name (Silicone reads "Silicon", Silicon
// reads "Kisel"); the texts are what the pages show.

#ifndef SONVIK_MATERIAL
#include <QString>
#include <QtGlobal>

#include "IMaterial.h"

#define SONVIK_MATERIAL(Class, nameText)                                       \
    class Class : public IMaterial                                             \
    {                                                                          \
    public:                                                                    \
        QString name() const override { return QString::fromUtf8(nameText); } \
    };
#endif

SONVIK_MATERIAL(Concrete, QT_TRANSLATE_NOOP("Catalogue", "Betong"))
SONVIK_MATERIAL(WetIron, QT_TRANSLATE_NOOP("Catalogue", "Blötjärn"))
SONVIK_MATERIAL(Metal, QT_TRANSLATE_NOOP("Catalogue", "Metall"))
SONVIK_MATERIAL(Steel, QT_TRANSLATE_NOOP("Catalogue", "Stål"))
SONVIK_MATERIAL(Iron, QT_TRANSLATE_NOOP("Catalogue", "Järn"))
SONVIK_MATERIAL(OxidedAluminum, QT_TRANSLATE_NOOP("Catalogue", "Oxiderad Aluminium"))
SONVIK_MATERIAL(Aluminum, QT_TRANSLATE_NOOP("Catalogue", "Aluminium"))
SONVIK_MATERIAL(Soil, QT_TRANSLATE_NOOP("Catalogue", "Jord"))
SONVIK_MATERIAL(Pebbles, QT_TRANSLATE_NOOP("Catalogue", "Grus"))
SONVIK_MATERIAL(Wood, QT_TRANSLATE_NOOP("Catalogue", "Trä"))
SONVIK_MATERIAL(Oak, QT_TRANSLATE_NOOP("Catalogue", "Ek"))
SONVIK_MATERIAL(Birch, QT_TRANSLATE_NOOP("Catalogue", "Björk"))
SONVIK_MATERIAL(Textile, QT_TRANSLATE_NOOP("Catalogue", "Tyg"))
SONVIK_MATERIAL(Plastic, QT_TRANSLATE_NOOP("Catalogue", "Plast"))
SONVIK_MATERIAL(Nylon, QT_TRANSLATE_NOOP("Catalogue", "Nylon"))
SONVIK_MATERIAL(SheetMetal, QT_TRANSLATE_NOOP("Catalogue", "Plåt"))
SONVIK_MATERIAL(Wallpaper, QT_TRANSLATE_NOOP("Catalogue", "Tapet"))
SONVIK_MATERIAL(Glass, QT_TRANSLATE_NOOP("Catalogue", "Glas"))
SONVIK_MATERIAL(Magnet, QT_TRANSLATE_NOOP("Catalogue", "Magnet"))
SONVIK_MATERIAL(Magnesium, QT_TRANSLATE_NOOP("Catalogue", "Magnesium"))
SONVIK_MATERIAL(Silicone, QT_TRANSLATE_NOOP("Catalogue", "Silicon"))
SONVIK_MATERIAL(Rubber, QT_TRANSLATE_NOOP("Catalogue", "Gummi"))
SONVIK_MATERIAL(CastIron, QT_TRANSLATE_NOOP("Catalogue", "Gjutjärn"))
SONVIK_MATERIAL(PlexiGlass, QT_TRANSLATE_NOOP("Catalogue", "Plexiglas"))
SONVIK_MATERIAL(Paper, QT_TRANSLATE_NOOP("Catalogue", "Papper"))
SONVIK_MATERIAL(Tile, QT_TRANSLATE_NOOP("Catalogue", "Kakel"))
SONVIK_MATERIAL(CorrugatedPaper, QT_TRANSLATE_NOOP("Catalogue", "Wellpapp"))
SONVIK_MATERIAL(Carton, QT_TRANSLATE_NOOP("Catalogue", "Kartong"))
SONVIK_MATERIAL(Eternit, QT_TRANSLATE_NOOP("Catalogue", "Eternit"))
SONVIK_MATERIAL(Asbestos, QT_TRANSLATE_NOOP("Catalogue", "Asbest"))
SONVIK_MATERIAL(Linen, QT_TRANSLATE_NOOP("Catalogue", "Lin"))
SONVIK_MATERIAL(Copper, QT_TRANSLATE_NOOP("Catalogue", "Koppar"))
SONVIK_MATERIAL(PCB, QT_TRANSLATE_NOOP("Catalogue", "PCB"))
SONVIK_MATERIAL(Teflon, QT_TRANSLATE_NOOP("Catalogue", "Teflon"))
SONVIK_MATERIAL(Silicon, QT_TRANSLATE_NOOP("Catalogue", "Kisel"))
SONVIK_MATERIAL(PVC, QT_TRANSLATE_NOOP("Catalogue", "PVC"))
SONVIK_MATERIAL(SpringSteel, QT_TRANSLATE_NOOP("Catalogue", "Fjäderstål"))
SONVIK_MATERIAL(Bricks, QT_TRANSLATE_NOOP("Catalogue", "Tegel"))
SONVIK_MATERIAL(Skin, QT_TRANSLATE_NOOP("Catalogue", "Hud"))

#undef SONVIK_MATERIAL
