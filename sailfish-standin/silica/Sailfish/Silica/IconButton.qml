import QtQuick 2.6
import Sailfish.Silica 1.0

// A tappable icon, at least Theme.itemSizeSmall square, the icon centred:
// highlighted while the finger is down on it, faded while disabled. A press
// that leaves the button is no click.
MouseArea {
    id: button

    property alias icon: image
    property bool down: pressed && containsMouse

    implicitWidth: Math.max(Theme.itemSizeSmall, image.width)
    implicitHeight: Math.max(Theme.itemSizeSmall, image.height)

    HighlightImage {
        id: image
        anchors.centerIn: parent
        highlighted: button.down
        opacity: button.enabled ? 1.0 : 0.4
    }
}
