import QtQuick 2.6
import Sailfish.Silica 1.0

// The ambience's wallpaper behind the pages: violet at the top to near
// black, or pale in a light ambience.
Rectangle {
    readonly property bool light: Theme.colorScheme === Theme.DarkOnLight

    z: -1
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0.0; color: light ? "#f3f0f0" : "#2b1f5c" }
        GradientStop { position: 0.45; color: light ? "#ebebef" : "#16184a" }
        GradientStop { position: 1.0; color: light ? "#e0e4ea" : "#070a1f" }
    }
}
