#pragma once

#include <QList>

#include "IRepository.h"
#include "ITool.h"

// Owns one object of each catalogue tool; getAll lends them out.
class ToolRepository final : public IRepository<ITool>
{
public:
    // One for each catalogue entry.
    static constexpr int toolCount = 0
#define SONVIK_TOOL(...) +1
#include "ToolCatalogue.h"
        ;

    ToolRepository();
    ~ToolRepository();

    // A cheap shared copy; callers may change theirs without touching ours.
    QList<ITool *> getAll() override;

private:
    Q_DISABLE_COPY(ToolRepository)

    QList<ITool *> m_tools;
};
