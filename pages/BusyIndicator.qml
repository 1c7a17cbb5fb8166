import QtQuick 2.6

// Ten dots on a ring that fill one after the other, then empty again.
Item {
    id: indicator
    property bool running: true
    property color color: "#353637"
    property int step: 0

    implicitWidth: 60
    implicitHeight: 60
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
            x: indicator.width / 2 + 20 * Math.sin(angle) - width / 2
            y: indicator.height / 2 - 20 * Math.cos(angle) - height / 2
            width: 8
            height: 8
            radius: 4
            color: filled ? indicator.color : "transparent"
            border.width: filled ? 0 : 1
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
