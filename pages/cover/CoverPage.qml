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

    // In the part above the platform's action area. The title (and with a
    // match, the material) take what room the other lines leave and fit
    // their fonts to it, so that at the largest text nothing is cut off.
    Column {
        id: texts
        x: Theme.paddingLarge
        width: cover.width - 2 * Theme.paddingLarge
        y: Theme.paddingMedium
        spacing: Theme.paddingSmall
        // The room the name and the detail leave to the title and the material.
        readonly property real spare: Math.max(0, cover.room - appName.height - spacing
                                                 - (detail.visible ? detail.height + spacing : 0) - spacing)

        Label {
            id: appName
            objectName: "coverApp"
            width: parent.width
            text: "Sonvik"
            color: Theme.highlightColor
            font.pixelSize: Theme.fontSizeExtraSmall
            horizontalAlignment: Text.AlignHCenter
            truncationMode: TruncationMode.Fade
        }
        FittedLabel {
            id: title
            objectName: "coverTitle"
            width: parent.width
            height: texts.spare - (material.visible ? material.height : 0)
            // As the page says it: no microphone as soon as the recording
            // finds none, not only once it gives up. A match's tool comes
            // first, its percentage after.
            text: cover.listening
                  ? (identification.microphoneMissing ? qsTr("Ingen mikrofon") : qsTr("Lyssnar"))
                  : cover.stage === identification.analysing ? qsTr("Analyserar")
                  : cover.best ? Catalogue.shownName(cover.best)
                  : cover.stage !== identification.finished ? qsTr("Redo att lyssna")
                  : !identification.heardNothing ? qsTr("Ingen träff")
                  : identification.microphoneMissing ? qsTr("Ingen mikrofon")
                  : qsTr("Inget ljud hördes")
            color: Theme.primaryColor
            fullSize: cover.best ? Theme.fontSizeMedium : Theme.fontSizeLarge
        }
        WrappingLabel {
            id: detail
            objectName: "coverDetail"
            width: parent.width
            text: cover.listening ? (identification.microphoneMissing ? ""
                                     : qsTr("%n\u00A0s kvar", "", identification.secondsLeft))
                  : cover.best ? qsTr("%1\u00A0%").arg(cover.best.match)
                  : ""
            visible: text.length > 0
            color: cover.best ? Theme.highlightColor : Theme.secondaryColor
            font.pixelSize: Theme.fontSizeSmall
            horizontalAlignment: Text.AlignHCenter
        }
        FittedLabel {
            id: material
            objectName: "coverMaterial"
            width: parent.width
            // Its share of the room as at the full size, but never less than
            // its lines take at the smallest.
            height: Math.min(texts.spare, Math.max(Math.round(texts.spare * fullHeight / (fullHeight + title.fullHeight)),
                                                   smallestHeight))
            //: %1 is the material that the tool works on
            text: cover.best ? qsTr("på %1").arg(Catalogue.word(cover.best.material)) : ""
            visible: text.length > 0
            color: Theme.secondaryColor
            fullSize: Theme.fontSizeExtraSmall
            verticalAlignment: Text.AlignTop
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
