import QtQuick 2.6
import Sailfish.Silica 1.0

// An icon and a short text in the cover's upper part.
Item {
    property alias icon: iconImage
    property alias text: label.text
    property alias textColor: label.color

    anchors.fill: parent

    HighlightImage {
        id: iconImage
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.paddingLarge
    }
    Label {
        id: label
        x: Theme.paddingLarge
        width: parent.width - 2 * Theme.paddingLarge
        anchors.top: iconImage.bottom
        anchors.topMargin: Theme.paddingMedium
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        color: Theme.primaryColor
        font.pixelSize: Theme.fontSizeMedium
    }
}
