import QtQuick 2.6
import Sailfish.Silica 1.0

// Label on the left half, right-aligned; value on the right half.
Item {
    property alias label: labelText.text
    property alias value: valueText.text
    property real leftMargin: Theme.horizontalPageMargin
    property real rightMargin: Theme.horizontalPageMargin

    width: parent ? parent.width : implicitWidth
    height: Math.max(labelText.height, valueText.height) + 2 * Theme.paddingSmall

    Label {
        id: labelText
        x: parent.leftMargin
        y: Theme.paddingSmall
        width: parent.width / 2 - parent.leftMargin - Theme.paddingSmall
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        color: Theme.secondaryHighlightColor
        font.pixelSize: Theme.fontSizeSmall
    }
    Label {
        id: valueText
        x: parent.width / 2 + Theme.paddingSmall
        y: Theme.paddingSmall
        width: parent.width / 2 - parent.rightMargin - Theme.paddingSmall
        wrapMode: Text.Wrap
        color: Theme.highlightColor
        font.pixelSize: Theme.fontSizeSmall
    }
}
