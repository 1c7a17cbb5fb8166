import QtQuick 2.6
import "."

// Start, listen, analyse, show the matches; back returns to the start.
Rectangle {
    id: window
    width: 540
    height: 960
    color: Theme.background

    Binding {
        target: Theme
        property: "windowShortSide"
        value: Math.min(window.width, window.height)
    }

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
