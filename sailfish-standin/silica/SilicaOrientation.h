#pragma once

#include <QObject>

// The phone's Orientation: which ways up a page may be shown.
class SilicaOrientation : public QObject
{
    Q_OBJECT

public:
    enum Orientation {
        None = 0,
        Portrait = 1,
        Landscape = 2,
        PortraitInverted = 4,
        LandscapeInverted = 8,
        PortraitMask = 5,
        LandscapeMask = 10,
        All = 15
    };
    Q_ENUM(Orientation)
};
