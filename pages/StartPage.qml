import QtQuick 2.6
import Sailfish.Silica 1.0

RoadPage {
    id: page
    objectName: "startPage"
    backNavigation: false

    onIsCurrentChanged: {
        if (isCurrent)
            identification.showReady()
    }
    // The cover asks from wherever the user is, mid-transition too, with
    // the window out of sight.
    Component.onCompleted: identification.listenRequested.connect(function() { page.listen(true) })

    // A new identification: everything above this page goes, at once when
    // asked to.
    function listen(immediately) {
        pageStack.completeAnimation()
        // What the last identification left to the script engine (its
        // recording above all) goes before the next one begins.
        gc()
        var recording = Qt.resolvedUrl("RecordingPage.qml")
        if (pageStack.currentPage === page)
            pageStack.push(recording, {}, immediately ? PageStackAction.Immediate : PageStackAction.Animated)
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
            // The theme's large microphone at its own size: stretched, an
            // icon blurs.
            icon.source: "image://theme/icon-l-mic"
            icon.width: Theme.iconSizeLarge
            icon.height: Theme.iconSizeLarge
            Accessible.name: qsTr("Lyssna")
            onClicked: {
                if (page.status === PageStatus.Active && !pageStack.busy)
                    page.listen(false)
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
