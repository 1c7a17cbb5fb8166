#include "ToolRepository.h"

#include "ToolCatalogue.h"

ToolRepository::ToolRepository()
    : m_tools{
// The entries again, each now one object of its class.
#define SONVIK_TOOL(Class, ...) new Class,
#include "ToolCatalogue.h"
    }
{
}

ToolRepository::~ToolRepository()
{
    qDeleteAll(m_tools);
}

QList<ITool *> ToolRepository::getAll()
{
    return m_tools;
}
