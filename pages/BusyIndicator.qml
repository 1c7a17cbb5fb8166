import QtQuick 2.6
import "."

// Ten dots on a ring that fill one after the other, then empty again.
Item {
    id: indicator
    property bool running: true
    property color color: "#353637"
    property int step: 0
    // The ring is laid out on a 60 px indicator.
    readonly property real unit: width / 60

    implicitWidth: Theme.scaled(60)
    implicitHeight: implicitWidth
    opacity: running ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 250 } }

    Accessible.role: Accessible.Indicator
    Accessible.name: qsTr("Analyserar")

    Repeater {
        model: 10
        Rectangle {
            readonly property real angle: index * 2 * Math.PI / 10
            readonly property bool filled: indicator.step < 10 ? index < indicator.step
                                                                : index >= indicator.step - 10
            x: indicator.width / 2 + 20 * indicator.unit * Math.sin(angle) - width / 2
            y: indicator.height / 2 - 20 * indicator.unit * Math.cos(angle) - height / 2
            width: 8 * indicator.unit
            height: width
            radius: width / 2
            color: filled ? indicator.color : "transparent"
            border.width: filled ? 0 : Math.max(1, Math.round(indicator.unit))
            border.color: indicator.color
        }
    }

    NumberAnimation on step {
        from: 0
        to: 20
        duration: 2000
        loops: Animation.Infinite
        running: indicator.running && indicator.visible
    }
}
