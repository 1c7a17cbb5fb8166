import QtQuick 2.6
import Sailfish.Silica 1.0

RoadPage {
    id: page
    objectName: "startPage"
    phase: "ready"
    backNavigation: false

    // A new identification from wherever the user is, mid-transition too:
    // everything above this page goes at once.
    function listenAnew() {
        pageStack.completeAnimation()
        // What the last identification left to the script engine (its
        // recording above all) goes before the next one begins.
        gc()
        var recording = Qt.resolvedUrl("RecordingPage.qml")
        if (pageStack.currentPage === page)
            pageStack.push(recording, {}, PageStackAction.Immediate)
        else
            pageStack.replaceAbove(page, recording, {}, PageStackAction.Immediate)
    }

    PageHeader {
        id: header
        title: "Sonvik"
        description: qsTr("Vilket verktyg låter så?")
    }

    Column {
        x: Theme.horizontalPageMargin
        width: Math.max(0, parent.width - 2 * Theme.horizontalPageMargin)
        // Centred, but never under the header in a low window.
        y: Math.max(header.height, (parent.height - height) / 2)
        spacing: Theme.paddingLarge

        IconButton {
            objectName: "listenButton"
            x: (parent.width - width) / 2
            width: Theme.itemSizeHuge
            height: width
            icon.source: "image://theme/icon-m-mic"
            icon.width: Theme.iconSizeExtraLarge
            icon.height: Theme.iconSizeExtraLarge
            Accessible.name: qsTr("Lyssna")
            onClicked: {
                if (page.status !== PageStatus.Active || pageStack.busy)
                    return
                // What the last identification's pages left to the script
                // engine (its recording above all) goes before the next one.
                gc()
                pageStack.push(Qt.resolvedUrl("RecordingPage.qml"))
            }
        }

        Label {
            width: parent.width
            text: qsTr("Håll telefonen nära verktyget och tryck för att lyssna.")
            color: Theme.secondaryHighlightColor
            font.pixelSize: Theme.fontSizeSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
