#pragma once

#include <QObject>

// The phone's PageStatus: where a page is in its stack's transitions.
class SilicaPageStatus : public QObject
{
    Q_OBJECT

public:
    enum Status { Inactive = 0, Activating = 1, Active = 2, Deactivating = 3 };
    Q_ENUM(Status)
};
