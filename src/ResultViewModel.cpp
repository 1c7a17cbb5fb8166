#include "ResultViewModel.h"

#include "IMaterial.h"
#include "ITool.h"

ResultViewModel::ResultViewModel(int match, int offset, ITool *tool, IMaterial *material)
    : m_match(match), m_offset(offset), m_tool(tool), m_material(material)
{
}

int ResultViewModel::match() const
{
    return m_match;
}

int ResultViewModel::offset() const
{
    return m_offset;
}

QObject *ResultViewModel::tool() const
{
    return m_tool;
}

QObject *ResultViewModel::material() const
{
    return m_material;
}
