#pragma once

#include <QObject>

// The phone's TruncationMode: how a label ends a text that does not fit.
class SilicaTruncationMode : public QObject
{
    Q_OBJECT

public:
    enum Mode { None = 0, Elide = 1, Fade = 2 };
    Q_ENUM(Mode)
};
