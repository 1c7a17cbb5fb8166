import QtQuick 2.6
import Sailfish.Silica 1.0

// A text above a large busy indicator, in the middle of the page.
Column {
    id: busy

    property bool running
    property alias text: label.text

    width: parent ? parent.width : implicitWidth
    anchors.centerIn: parent
    spacing: Theme.paddingLarge
    opacity: running ? 1.0 : 0.0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 200 } }

    Label {
        id: label
        x: Theme.horizontalPageMargin
        width: busy.width - 2 * Theme.horizontalPageMargin
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.highlightColor
        font.pixelSize: Theme.fontSizeLarge
    }
    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        size: BusyIndicatorSize.Large
        running: busy.running
    }
}
