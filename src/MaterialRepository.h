#pragma once

#include <QList>

#include "IMaterial.h"
#include "IRepository.h"

// Owns one object of each catalogue material; getAll lends them out.
class MaterialRepository final : public IRepository<IMaterial>
{
public:
    MaterialRepository();
    ~MaterialRepository();

    // A cheap shared copy; callers may change theirs without touching ours.
    QList<IMaterial *> getAll() override;

private:
    Q_DISABLE_COPY(MaterialRepository)

    QList<IMaterial *> m_materials;
};
