import QtQuick 2.6

QtObject {
    enum Orientation {
        None = 0, Portrait = 1, Landscape = 2, PortraitInverted = 4, LandscapeInverted = 8,
        PortraitMask = 5, LandscapeMask = 10, All = 15
    }
}
