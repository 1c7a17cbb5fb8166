import QtQuick 2.6
import "."

// A big round button with a microphone drawn on it.
Rectangle {
    id: button
    signal clicked

    width: 240
    height: 240
    radius: width / 2
    color: area.pressed ? Theme.accentSoft : Theme.accent

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Lyssna")
    Accessible.onPressAction: clicked()

    Rectangle { // capsule
        x: (parent.width - width) / 2
        y: 56
        width: 56
        height: 92
        radius: width / 2
        color: Theme.background
    }
    Rectangle { // stand
        x: (parent.width - width) / 2
        y: 156
        width: 8
        height: 26
        color: Theme.background
    }
    Rectangle { // foot
        x: (parent.width - width) / 2
        y: 180
        width: 64
        height: 8
        radius: 4
        color: Theme.background
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
