import QtQuick 2.6
import Sailfish.Silica 1.0

// A row that lights up in the highlight colour while pressed.
MouseArea {
    id: item

    property real contentHeight: Theme.itemSizeSmall
    property bool down: pressed && containsMouse
    property bool highlighted: down
    default property alias _content: contentArea.data

    width: parent ? parent.width : implicitWidth
    height: contentHeight

    Rectangle {
        anchors.fill: parent
        visible: item.highlighted
        color: Theme.rgba(Theme.highlightBackgroundColor, Theme.highlightBackgroundOpacity)
    }
    Item {
        id: contentArea
        width: item.width
        height: item.contentHeight
    }
}
