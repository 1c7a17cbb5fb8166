import QtQuick 2.6
import Sailfish.Silica 1.0

// The platform's button: a pill in a faint tint of the text colour, filled
// with the highlight colour while pressed.
MouseArea {
    id: button

    property bool down: pressed && containsMouse
    property alias text: label.text
    property color color: Theme.primaryColor
    property color highlightColor: Theme.highlightColor
    property color highlightBackgroundColor: Theme.highlightBackgroundColor
    property color backgroundColor: Theme.rgba(color, 0.2)
    property real preferredWidth: Theme.buttonWidthSmall

    implicitWidth: Math.max(preferredWidth, label.implicitWidth + 2 * Theme.paddingLarge)
    implicitHeight: Theme.itemSizeExtraSmall
    width: implicitWidth
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.4

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.paddingMedium
        anchors.bottomMargin: Theme.paddingMedium
        radius: height / 2
        color: button.down ? Theme.rgba(button.highlightBackgroundColor, Theme.highlightBackgroundOpacity)
                           : button.backgroundColor
    }
    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - 2 * Theme.paddingMedium)
        horizontalAlignment: Text.AlignHCenter
        color: button.down ? button.highlightColor : button.color
        truncationMode: TruncationMode.Fade
    }
}
