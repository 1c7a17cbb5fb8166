import QtQuick 2.6
import Sailfish.Silica 1.0
import "../Catalogue.js" as Catalogue
import ".."

// Where the user is, seen from the home screen: ready, listening with the
// time left, analysing, the best match or none, always under the app's
// name. Still pictures only: a cover runs no animation. Its one action fits
// the moment: while listening it cancels, otherwise it listens anew.
CoverBackground {
    id: cover
    objectName: "coverPage"
    readonly property int stage: identification.stage
    readonly property var best: stage === identification.finished ? identification.best : null
    readonly property bool listening: stage === identification.listening
    readonly property real room: (coverActionArea ? coverActionArea.y : cover.height) - 2 * Theme.paddingMedium

    // Centred in the part above the platform's action area; at the largest
    // text the name and the title give up lines before anything is cut.
    Column {
        id: texts
        x: Theme.paddingLarge
        width: cover.width - 2 * Theme.paddingLarge
        y: Theme.paddingMedium + Math.max(0, (cover.room - height) / 2)
        spacing: Theme.paddingSmall

        Label {
            objectName: "coverApp"
            width: parent.width
            text: "Sonvik"
            color: Theme.secondaryHighlightColor
            font.pixelSize: Theme.fontSizeSmall
            horizontalAlignment: Text.AlignHCenter
            truncationMode: TruncationMode.Fade
        }
        WrappingLabel {
            objectName: "coverTitle"
            width: parent.width
            visible: text.length > 0
            // As the page says it: no microphone as soon as the recording
            // finds none, not only once it gives up. A match's tool comes
            // first, its percentage after.
            text: cover.listening
                  ? (identification.microphoneMissing ? qsTr("Ingen mikrofon") : qsTr("Lyssnar"))
                  : cover.stage === identification.analysing ? qsTr("Analyserar")
                  : cover.best ? Catalogue.name(cover.best)
                  : cover.stage !== identification.finished ? ""
                  : !identification.heardNothing ? qsTr("Ingen träff")
                  : identification.microphoneMissing ? qsTr("Ingen mikrofon")
                  : qsTr("Inget ljud hördes")
            color: Theme.primaryColor
            font.pixelSize: cover.best ? Theme.fontSizeMedium : Theme.fontSizeLarge
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: cover.best ? 3 : 2
            elide: Text.ElideRight
        }
        Label {
            objectName: "coverDetail"
            width: parent.width
            text: cover.listening ? (identification.microphoneMissing ? ""
                                     : qsTr("%n s kvar", "", identification.secondsLeft))
                  : cover.best ? qsTr("%1 %").arg(cover.best.match)
                  : cover.stage === identification.ready ? qsTr("Redo att lyssna")
                  : ""
            visible: text.length > 0
            color: cover.best ? Theme.highlightColor : Theme.secondaryColor
            font.pixelSize: Theme.fontSizeSmall
            horizontalAlignment: Text.AlignHCenter
            truncationMode: TruncationMode.Fade
        }
        WrappingLabel {
            objectName: "coverMaterial"
            width: parent.width
            //: %1 is the material that the tool works on
            text: cover.best ? qsTr("på %1").arg(Catalogue.word(cover.best.material)) : ""
            visible: text.length > 0
            color: Theme.secondaryColor
            font.pixelSize: Theme.fontSizeExtraSmall
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    CoverActionList {
        CoverAction {
            objectName: "coverAction"
            iconSource: cover.listening ? "image://theme/icon-cover-cancel" : "image://theme/icon-cover-unmute"
            onTriggered: {
                if (cover.listening)
                    identification.cancelRequested()
                else
                    identification.listenRequested()
            }
        }
    }
}
