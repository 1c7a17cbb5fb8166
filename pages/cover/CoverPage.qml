import QtQuick 2.6
import Sailfish.Silica 1.0
import "../Catalogue.js" as Catalogue

// Where the user is, seen from the home screen: ready, listening with the
// time left, analysing, the best match or none. Still pictures only: a
// cover runs no animation.
CoverBackground {
    id: cover
    objectName: "coverPage"
    readonly property int stage: identification.stage
    readonly property var best: stage === identification.finished ? identification.best : null

    // Centred in the part above the platform's action area.
    Column {
        x: Theme.paddingLarge
        width: cover.width - 2 * Theme.paddingLarge
        y: Math.max(Theme.paddingMedium,
                    ((coverActionArea ? coverActionArea.y : cover.height) - height) / 2)
        spacing: Theme.paddingSmall

        Label {
            objectName: "coverTitle"
            width: parent.width
            // As the page says it: no microphone as soon as the recording
            // finds none, not only once it gives up.
            text: cover.stage === identification.listening
                  ? (identification.microphoneMissing ? qsTr("Ingen mikrofon") : qsTr("Lyssnar"))
                  : cover.stage === identification.analysing ? qsTr("Analyserar")
                  : cover.best ? qsTr("%1 %").arg(cover.best.match)
                  : cover.stage !== identification.finished ? "Sonvik"
                  : !identification.heardNothing ? qsTr("Ingen träff")
                  : identification.microphoneMissing ? qsTr("Ingen mikrofon")
                  : qsTr("Inget ljud hördes")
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
            text: cover.stage === identification.listening ? qsTr("%n s kvar", "", identification.secondsLeft)
                  : cover.best ? Catalogue.name(cover.best)
                  : cover.stage === identification.ready ? qsTr("Redo att lyssna")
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
            iconSource: "image://theme/icon-cover-unmute"
            onTriggered: identification.listenRequested()
        }
    }
}
