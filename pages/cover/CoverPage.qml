import QtQuick 2.6
import Sailfish.Silica 1.0
import "../Catalogue.js" as Catalogue

// Where the user is, seen from the home screen: ready, listening with the
// time left, analysing, the best match or none. Still pictures only: a
// cover runs no animation.
CoverBackground {
    id: cover
    objectName: "coverPage"
    // The current page of the road.
    readonly property Item page: pageStack.currentPage
    readonly property string phase: page && page.phase ? page.phase : "ready"
    readonly property var best: phase === "result" && page.best ? page.best : null

    // Centred in the part above the foot, which the action takes.
    Column {
        x: Theme.paddingLarge
        width: cover.width - 2 * Theme.paddingLarge
        y: Math.max(Theme.paddingMedium, (0.75 * cover.height - height) / 2)
        spacing: Theme.paddingSmall

        Label {
            objectName: "coverTitle"
            width: parent.width
            // As the page says it: no microphone as soon as the recording
            // finds none, not only once it gives up.
            text: cover.phase === "listening" ? (cover.page.microphoneMissing ? qsTr("Ingen mikrofon")
                                                                              : qsTr("Lyssnar"))
                  : cover.phase === "analysing" ? qsTr("Analyserar")
                  : cover.best ? qsTr("%1 %").arg(cover.best.match)
                  : cover.phase === "result" ? qsTr("Ingen träff")
                  : cover.phase === "nothing" ? (cover.page.microphoneMissing ? qsTr("Ingen mikrofon")
                                                                              : qsTr("Inget ljud hördes"))
                  : "Sonvik"
            color: cover.best ? Theme.highlightColor : Theme.primaryColor
            font.pixelSize: cover.best ? Theme.fontSizeHuge : Theme.fontSizeLarge
            // Smaller where a language's word is long; a second line where
            // even that is too wide ("Ingen mikrofon").
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSizeSmall
            wrapMode: Text.Wrap
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "coverDetail"
            width: parent.width
            text: cover.phase === "listening" ? qsTr("%n s kvar", "", cover.page.secondsLeft)
                  : cover.best ? Catalogue.name(cover.best)
                  : cover.phase === "ready" ? qsTr("Redo att lyssna")
                  : ""
            visible: text.length > 0
            color: Theme.secondaryColor
            font.pixelSize: Theme.fontSizeSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Label {
            width: parent.width
            //: %1 is the material that the tool works on
            text: cover.best ? qsTr("på %1").arg(Catalogue.word(cover.best.material)) : ""
            visible: text.length > 0
            color: Theme.secondaryColor
            font.pixelSize: Theme.fontSizeExtraSmall
            horizontalAlignment: Text.AlignHCenter
            truncationMode: TruncationMode.Fade
        }
    }

    CoverActionList {
        CoverAction {
            objectName: "coverListen"
            iconSource: "image://theme/icon-m-mic"
            // The start page, always at the bottom, starts anew.
            onTriggered: {
                var start = pageStack.find(function(page) { return page.phase === "ready" })
                if (start)
                    start.listenAnew()
            }
        }
    }
}
