#include "MaterialRepository.h"

#include "MaterialCatalogue.h"

MaterialRepository::MaterialRepository()
    : m_materials{
// The entries again, each now one object of its class.
#define SONVIK_MATERIAL(Class, ...) new Class,
#include "MaterialCatalogue.h"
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
