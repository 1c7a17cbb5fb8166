import QtQuick 2.6
import "."

// The page's one action: a label on an orange pill.
Rectangle {
    id: button
    property alias text: label.text
    signal clicked

    implicitWidth: Math.max(Theme.scaled(260), label.implicitWidth + 2 * Theme.paddingLarge)
    implicitHeight: Theme.scaled(72)
    radius: height / 2
    color: area.pressed ? Theme.accentSoft : Theme.accent

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    Text {
        id: label
        anchors.fill: parent
        font.pixelSize: Theme.fontMedium
        color: Theme.background
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
