#include "MaterialRepository.h"

#include "MaterialCatalogue.h"

MaterialRepository::MaterialRepository()
    : m_materials{
        new Concrete,
        new WetIron,
        new Metal,
        new Steel,
        new Iron,
        new OxidedAluminum,
        new Aluminum,
        new Soil,
        new Pebbles,
        new Wood,
        new Oak,
        new Birch,
        new Textile,
        new Plastic,
        new Nylon,
        new SheetMetal,
        new Wallpaper,
        new Glass,
        new Magnet,
        new Magnesium,
        new Silicone,
        new Rubber,
        new CastIron,
        new PlexiGlass,
        new Paper,
        new Tile,
        new CorrugatedPaper,
        new Carton,
        new Eternit,
        new Asbestos,
        new Linen,
        new Copper,
        new PCB,
        new Teflon,
        new Silicon,
        new PVC,
        new SpringSteel,
        new Bricks,
        new Skin
    }
{
}

MaterialRepository::~MaterialRepository()
{
    qDeleteAll(m_materials);
}

QList<IMaterial *> MaterialRepository::getAll()
{
    return m_materials;
}
