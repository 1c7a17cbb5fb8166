import QtQuick 2.6
import Sailfish.Silica 1.0

// A thin bar, the label beneath it.
Item {
    id: bar

    property real minimumValue: 0
    property real maximumValue: 1
    property real value: 0
    property alias label: labelText.text
    property real leftMargin: Theme.horizontalPageMargin
    property real rightMargin: Theme.horizontalPageMargin
    readonly property real progressValue: maximumValue > minimumValue
        ? Math.max(0, Math.min(1, (value - minimumValue) / (maximumValue - minimumValue))) : 0

    width: parent ? parent.width : implicitWidth
    height: track.y + track.height + (labelText.text ? labelText.height + Theme.paddingSmall : 0) + Theme.paddingSmall

    Rectangle {
        id: track
        x: bar.leftMargin
        y: Theme.paddingMedium
        width: bar.width - bar.leftMargin - bar.rightMargin
        height: Math.max(2, Math.round(Theme.paddingSmall / 1.5))
        radius: height / 2
        color: Theme.rgba(Theme.primaryColor, 0.2)

        Rectangle {
            id: fill
            height: parent.height
            radius: parent.radius
            width: parent.width * bar.progressValue
            color: Theme.highlightColor
        }
    }
    Label {
        id: labelText
        x: bar.leftMargin
        width: track.width
        y: track.y + track.height + Theme.paddingSmall
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.secondaryHighlightColor
        font.pixelSize: Theme.fontSizeSmall
    }
}
