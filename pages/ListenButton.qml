import QtQuick 2.6
import "."

// A big round button with a microphone drawn on it.
Rectangle {
    id: button
    signal clicked
    // The drawing is laid out on a 240 px button.
    readonly property real unit: width / 240

    width: Theme.scaled(240)
    height: width
    radius: width / 2
    color: area.pressed ? Theme.accentSoft : Theme.accent

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Lyssna")
    Accessible.onPressAction: clicked()

    Rectangle { // capsule
        x: (parent.width - width) / 2
        y: 56 * button.unit
        width: 56 * button.unit
        height: 92 * button.unit
        radius: width / 2
        color: Theme.background
    }
    Rectangle { // stand
        x: (parent.width - width) / 2
        y: 156 * button.unit
        width: 8 * button.unit
        height: 26 * button.unit
        color: Theme.background
    }
    Rectangle { // foot
        x: (parent.width - width) / 2
        y: 180 * button.unit
        width: 64 * button.unit
        height: 8 * button.unit
        radius: height / 2
        color: Theme.background
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
