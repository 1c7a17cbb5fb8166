import QtQuick 2.6
import Sailfish.Silica 1.0

// The value's text above a thin bar, the label beneath it.
Item {
    id: bar

    property real minimumValue: 0
    property real maximumValue: 1
    property real value: 0
    property string valueText
    property alias label: labelText.text
    property bool indeterminate
    property real leftMargin: Theme.horizontalPageMargin
    property real rightMargin: Theme.horizontalPageMargin
    readonly property real progressValue: maximumValue > minimumValue
        ? Math.max(0, Math.min(1, (value - minimumValue) / (maximumValue - minimumValue))) : 0

    width: parent ? parent.width : implicitWidth
    height: track.y + track.height + (labelText.text ? labelText.height + Theme.paddingSmall : 0) + Theme.paddingSmall

    Label {
        id: valueLabel
        x: bar.leftMargin
        width: bar.width - bar.leftMargin - bar.rightMargin
        height: text ? implicitHeight : 0
        horizontalAlignment: Text.AlignHCenter
        text: bar.valueText
        color: Theme.highlightColor
        font.pixelSize: Theme.fontSizeLarge
    }
    Rectangle {
        id: track
        x: bar.leftMargin
        y: valueLabel.height + Theme.paddingMedium
        width: bar.width - bar.leftMargin - bar.rightMargin
        height: Math.max(2, Math.round(Theme.paddingSmall / 1.5))
        radius: height / 2
        color: Theme.rgba(Theme.primaryColor, 0.2)

        Rectangle {
            id: fill
            height: parent.height
            radius: parent.radius
            width: bar.indeterminate ? parent.width / 4 : parent.width * bar.progressValue
            color: Theme.highlightColor
            NumberAnimation on x {
                from: 0
                to: track.width - fill.width
                duration: 1000
                loops: Animation.Infinite
                running: bar.indeterminate && bar.visible
            }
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
