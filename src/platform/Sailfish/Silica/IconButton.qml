import QtQuick 2.6
import Sailfish.Silica 1.0

MouseArea {
    id: button

    property alias icon: iconImage
    property bool down: pressed && containsMouse

    width: Math.max(Theme.itemSizeSmall, iconImage.width)
    height: Math.max(Theme.itemSizeSmall, iconImage.height)

    HighlightImage {
        id: iconImage
        anchors.centerIn: parent
        highlighted: button.down
        opacity: button.enabled ? 1.0 : 0.4
    }
}
