import QtQuick 2.6
import Sailfish.Silica 1.0

RoadPage {
    id: startPage
    objectName: "startPage"
    backNavigation: false

    onIsCurrentChanged: {
        if (isCurrent)
            identification.showReady()
    }
    // The cover asks from wherever the user is, mid-transition too, with
    // the window out of sight.
    Component.onCompleted: {
        identification.listenRequested.connect(function() { startPage.listen(true) })
        identification.cancelRequested.connect(startPage.cancel)
    }

    // Everything above this page goes at once, its recording with it.
    function cancel() {
        pageStack.completeAnimation()
        if (pageStack.currentPage !== startPage)
            pageStack.pop(startPage, PageStackAction.Immediate)
    }

    // A new identification: everything above this page goes, at once when
    // asked to.
    function listen(immediately) {
        pageStack.completeAnimation()
        // What the last identification left to the script engine (its
        // recording above all) goes before the next one begins.
        gc()
        var recording = Qt.resolvedUrl("RecordingPage.qml")
        if (pageStack.currentPage === startPage)
            pageStack.push(recording, {}, immediately ? PageStackAction.Immediate : PageStackAction.Animated)
        else
            pageStack.replaceAbove(startPage, recording, {}, PageStackAction.Immediate)
    }

    SilicaFlickable {
        anchors.fill: parent
        // Scrolls where a low window (a phone in landscape with large text)
        // has no room for it all.
        contentHeight: Math.max(height, content.y + content.height + Theme.paddingLarge)

        PullDownMenu {
            MenuItem {
                objectName: "aboutItem"
                text: qsTr("Om Sonvik")
                onClicked: pageStack.push(Qt.resolvedUrl("AboutPage.qml"))
            }
        }

        PageHeader {
            objectName: "header"
            wrapMode: Text.WordWrap
            descriptionWrapMode: Text.WordWrap
            id: header
            title: "Sonvik"
            description: qsTr("Vilket verktyg låter så?")
        }

        Column {
            id: content
            x: Theme.horizontalPageMargin
            width: Math.max(0, parent.width - 2 * Theme.horizontalPageMargin)
            // Centred, but never under the header in a low window.
            y: Math.max(header.height, (startPage.height - height) / 2)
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
                    if (startPage.status === PageStatus.Active && !pageStack.busy)
                        startPage.listen(false)
                }
            }

            WrappingLabel {
                objectName: "startHint"
                width: parent.width
                text: qsTr("Håll telefonen nära verktyget och tryck för att lyssna.")
                color: Theme.secondaryHighlightColor
                font.pixelSize: Theme.fontSizeSmall
                horizontalAlignment: Text.AlignHCenter
            }
        }

        VerticalScrollDecorator {}
    }
}
