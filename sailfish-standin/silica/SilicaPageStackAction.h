#pragma once

#include <QObject>

// The phone's PageStackAction: whether a stack change slides or is immediate.
class SilicaPageStackAction : public QObject
{
    Q_OBJECT

public:
    enum OperationType { Animated = 0, Immediate = 1 };
    Q_ENUM(OperationType)
};
