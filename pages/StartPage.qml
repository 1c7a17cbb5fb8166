import QtQuick 2.6
import "."

Item {
    id: page
    objectName: "startPage"
    property Item stack

    PageHeader {
        id: header
        title: "Sonvik"
        description: qsTr("Vilket verktyg låter så?")
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.paddingLarge

        // The one thing to do on this page.
        ListenButton {
            objectName: "listenButton"
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: {
                // What the last identification's pages left to the script
                // engine (its recording above all) goes before the next one.
                gc()
                page.stack.push(Qt.resolvedUrl("RecordingPage.qml"))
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
