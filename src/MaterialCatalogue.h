#pragma once

#include <QString>

#include "IMaterial.h"

// The material catalogue, one entry class per material, in catalogue order.
// Some names do not follow the class name (Silicone reads "Silicon", Silicon
// reads "Kisel"); the texts are what the pages show.
#define SONVIK_MATERIAL(Class, nameText)                                       \
    class Class : public IMaterial                                             \
    {                                                                          \
    public:                                                                    \
        QString name() const override { return QString::fromUtf8(nameText); } \
    };

SONVIK_MATERIAL(Concrete, "Betong")
SONVIK_MATERIAL(WetIron, "Blötjärn")
SONVIK_MATERIAL(Metal, "Metall")
SONVIK_MATERIAL(Steel, "Stål")
SONVIK_MATERIAL(Iron, "Järn")
SONVIK_MATERIAL(OxidedAluminum, "Oxiderad Aluminium")
SONVIK_MATERIAL(Aluminum, "Aluminium")
SONVIK_MATERIAL(Soil, "Jord")
SONVIK_MATERIAL(Pebbles, "Grus")
SONVIK_MATERIAL(Wood, "Trä")
SONVIK_MATERIAL(Oak, "Ek")
SONVIK_MATERIAL(Birch, "Björk")
SONVIK_MATERIAL(Textile, "Tyg")
SONVIK_MATERIAL(Plastic, "Plast")
SONVIK_MATERIAL(Nylon, "Nylon")
SONVIK_MATERIAL(SheetMetal, "Plåt")
SONVIK_MATERIAL(Wallpaper, "Tapet")
SONVIK_MATERIAL(Glass, "Glas")
SONVIK_MATERIAL(Magnet, "Magnet")
SONVIK_MATERIAL(Magnesium, "Magnesium")
SONVIK_MATERIAL(Silicone, "Silicon")
SONVIK_MATERIAL(Rubber, "Gummi")
SONVIK_MATERIAL(CastIron, "Gjutjärn")
SONVIK_MATERIAL(PlexiGlass, "Plexiglas")
SONVIK_MATERIAL(Paper, "Papper")
SONVIK_MATERIAL(Tile, "Kakel")
SONVIK_MATERIAL(CorrugatedPaper, "Wellpapp")
SONVIK_MATERIAL(Carton, "Kartong")
SONVIK_MATERIAL(Eternit, "Eternit")
SONVIK_MATERIAL(Asbestos, "Asbest")
SONVIK_MATERIAL(Linen, "Lin")
SONVIK_MATERIAL(Copper, "Koppar")
SONVIK_MATERIAL(PCB, "PCB")
SONVIK_MATERIAL(Teflon, "Teflon")
SONVIK_MATERIAL(Silicon, "Kisel")
SONVIK_MATERIAL(PVC, "PVC")
SONVIK_MATERIAL(SpringSteel, "Fjäderstål")
SONVIK_MATERIAL(Bricks, "Tegel")
SONVIK_MATERIAL(Skin, "Hud")

#undef SONVIK_MATERIAL
