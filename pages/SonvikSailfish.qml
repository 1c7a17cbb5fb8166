import QtQuick 2.6
import "."

// Start, listen, analyse, show the matches; back returns to the start.
Rectangle {
    width: 540
    height: 960
    color: Theme.background

    PageStack {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        focus: true
        initialItem: Qt.resolvedUrl("StartPage.qml")

        Keys.onBackPressed: if (depth > 1) pop(null)
        Keys.onEscapePressed: if (depth > 1) pop(null)
    }
}
