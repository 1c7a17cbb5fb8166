#pragma once

#include <QList>

// Hands out every item at once, in catalogue order. Repositories are held by
// value by their users and never deleted through this base.
template <typename T>
class IRepository
{
public:
    virtual QList<T *> getAll() = 0;
};
