import QtQuick 2.6
import Sailfish.Silica 1.0

// The switcher's rounded glass card over the ambience, pale in a light one.
Cover {
    Rectangle {
        z: -1
        anchors.fill: parent
        radius: Theme.paddingLarge
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.colorScheme === Theme.DarkOnLight ? "#fbfafa" : "#3a2f78" }
            GradientStop { position: 1.0; color: Theme.colorScheme === Theme.DarkOnLight ? "#e4e7ee" : "#131640" }
        }
        border.color: Theme.rgba(Theme.primaryColor, 0.12)
        border.width: Math.max(1, Math.round(Theme.pixelRatio))
    }
}
