import QtQuick 2.12
import QtQuick.Controls 2.12
import "."

Button {
    id: button
    implicitWidth: Math.max(260, contentItem.implicitWidth + 2 * Theme.paddingLarge)
    implicitHeight: 72
    font.pixelSize: Theme.fontMedium

    contentItem: Text {
        text: button.text
        font: button.font
        color: Theme.background
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: height / 2
        color: button.down ? Theme.accentSoft : Theme.accent
    }
}
