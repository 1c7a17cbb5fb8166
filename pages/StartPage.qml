import QtQuick 2.6
import "."

Page {
    id: page
    objectName: "startPage"

    PageHeader {
        id: header
        title: "Sonvik"
        description: qsTr("Vilket verktyg låter så?")
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        // Centred, but never under the header on a wide, low window.
        y: Math.max(header.y + header.height + Theme.paddingLarge, (parent.height - height) / 2)
        spacing: Theme.paddingLarge

        // The one thing to do on this page.
        ListenButton {
            objectName: "listenButton"
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: {
                if (!page.isCurrent)
                    return
                // What the last identification's pages left to the script
                // engine (its recording above all) goes before the next one.
                gc()
                page.stack.push(Qt.resolvedUrl("RecordingPage.qml"))
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(Theme.scaled(420), page.width - 2 * Theme.paddingLarge)
            text: qsTr("Håll telefonen nära verktyget och tryck för att lyssna.")
            color: Theme.secondary
            font.pixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
