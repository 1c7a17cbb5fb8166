import QtQuick 2.12
import QtQuick.Controls 2.12
import "."

Item {
    id: page
    objectName: "startPage"

    PageHeader {
        id: header
        title: "Sonvik"
        description: qsTr("Vilket verktyg låter så?")
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.paddingLarge

        // A big round microphone button: the one thing to do on this page.
        AbstractButton {
            id: listenButton
            objectName: "listenButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 240
            onClicked: page.StackView.view.push(Qt.resolvedUrl("RecordingPage.qml"))

            background: Rectangle {
                radius: width / 2
                color: listenButton.down ? Theme.accentSoft : Theme.accent
            }
            contentItem: Item {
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
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            text: qsTr("Håll telefonen nära verktyget och tryck för att lyssna.")
            color: Theme.secondary
            font.pixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
