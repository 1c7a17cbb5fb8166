import QtQuick 2.6
import Sailfish.Silica 1.0
import "../Catalogue.js" as Catalogue
import ".."

// Where the user is, seen from the home screen: ready, listening with the
// time left, analysing, the best match or none, under the app's name where
// there is room for it. Still pictures only: a cover runs no animation. Its
// one action fits the moment: while listening it cancels, otherwise it
// listens anew.
CoverBackground {
    id: cover
    objectName: "coverPage"
    readonly property int stage: identification.stage
    readonly property var best: stage === identification.finished ? identification.best : null
    readonly property bool listening: stage === identification.listening
    readonly property real above: coverActionArea ? coverActionArea.y : cover.height
    // Room for the texts: less a margin, or all of it where they do not fit
    // beneath the app's name, and then without it and with no spacing.
    readonly property real room: above - (texts.named ? 2 * Theme.paddingSmall : 0)

    // In the part above the platform's action area, in one type scale: the
    // title never smaller than the lines beneath it, nothing shrunk to fit.
    // The title and the material wrap between words; where they do not fit
    // with the lines beside them, the app's name and the spacing give way
    // first, and only then do they end in an ellipsis, the material before
    // the title.
    Column {
        id: texts
        x: Theme.paddingMedium
        width: cover.width - 2 * Theme.paddingMedium
        y: (cover.above - cover.room) / 2 + Math.max(0, (cover.room - height) / 2)
        spacing: named ? Theme.paddingSmall : 0
        readonly property real nameRoom: Math.ceil(nameMetrics.height) + Theme.paddingSmall
        readonly property real materialLine: Math.ceil(materialMetrics.height)
        // What the detail and the material take beneath the app's name, the
        // material one line at least.
        readonly property real beneath: (detail.visible ? detail.height + Theme.paddingSmall : 0)
                                        + (material.visible ? materialLine + Theme.paddingSmall : 0)
        readonly property real materialMore: material.visible ? wholeMaterial.implicitHeight - materialLine : 0
        readonly property bool named: nameRoom + wholeTitle.implicitHeight + beneath + materialMore
                                      <= cover.above - 2 * Theme.paddingSmall
        readonly property real titleRoom: named ? cover.room - nameRoom - beneath
                                                : cover.room - (detail.visible ? detail.height : 0)
                                                  - (material.visible ? materialLine : 0)

        Label {
            id: appName
            objectName: "coverApp"
            width: parent.width
            visible: texts.named
            text: "Sonvik"
            color: Theme.highlightColor
            font.pixelSize: Theme.fontSizeExtraSmall
            horizontalAlignment: Text.AlignHCenter
            truncationMode: TruncationMode.Elide

            FontMetrics {
                id: nameMetrics
                font: appName.font
            }
        }
        Label {
            id: title
            objectName: "coverTitle"
            width: parent.width
            // As the page says it: no microphone as soon as the recording
            // finds none, not only once it gives up. A match's tool comes
            // first, its percentage after.
            text: cover.listening
                  ? (identification.microphoneMissing ? qsTr("Ingen mikrofon") : qsTr("Lyssnar"))
                  : cover.stage === identification.analysing ? qsTr("Analyserar")
                  : cover.best ? (wholeWords.implicitWidth <= width ? Catalogue.shownName(cover.best)
                                                                     : Catalogue.brokenName(cover.best))
                  : cover.stage !== identification.finished ? qsTr("Redo att lyssna")
                  : !identification.heardNothing ? qsTr("Ingen träff")
                  : identification.microphoneMissing ? qsTr("Ingen mikrofon")
                  : qsTr("Inget ljud hördes")
            color: Theme.primaryColor
            // A step down, to the detail line's size, where a word is wider
            // than the cover or the lines at the medium size are too many
            // beneath the app's name; never smaller.
            readonly property bool fitsMedium: mediumWords.implicitWidth <= width
                                               && atMedium.lineCount * Math.ceil(mediumMetrics.height)
                                                  <= cover.above - 2 * Theme.paddingSmall - texts.nameRoom
                                                     - texts.beneath
            font.pixelSize: fitsMedium ? Theme.fontSizeMedium : detail.font.pixelSize
            wrapMode: Text.Wrap
            maximumLineCount: Math.max(1, Math.floor(texts.titleRoom / Math.ceil(titleMetrics.height)))
            truncationMode: TruncationMode.Elide
            horizontalAlignment: Text.AlignHCenter

            FontMetrics {
                id: titleMetrics
                font: title.font
            }
            FontMetrics {
                id: mediumMetrics
                font.pixelSize: Theme.fontSizeMedium
            }
            Text {
                id: mediumWords
                visible: false
                font.pixelSize: Theme.fontSizeMedium
                textFormat: Text.PlainText
                text: Catalogue.breakable(title.text)
            }
            // A name whose brand or model is wider than the cover at the
            // detail line's size breaks between their words instead.
            Text {
                id: wholeWords
                visible: false
                font.pixelSize: detail.font.pixelSize
                textFormat: Text.PlainText
                text: cover.best ? Catalogue.breakable(Catalogue.shownName(cover.best)) : ""
            }
            Text {
                id: atMedium
                visible: false
                width: title.width
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontSizeMedium
                textFormat: Text.PlainText
                text: title.text
            }
            Text {
                id: wholeTitle
                visible: false
                width: title.width
                wrapMode: Text.Wrap
                font: title.font
                textFormat: Text.PlainText
                text: title.text
            }
        }
        WrappingLabel {
            id: detail
            objectName: "coverDetail"
            width: parent.width
            text: Catalogue.prose(cover.listening ? (identification.microphoneMissing ? ""
                                                   : qsTr("%n s kvar", "", identification.secondsLeft))
                                  : cover.best ? qsTr("%1 %").arg(cover.best.match)
                                  : "")
            visible: text.length > 0
            color: cover.best ? Theme.highlightColor : Theme.secondaryColor
            font.pixelSize: Theme.fontSizeSmall
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            id: material
            objectName: "coverMaterial"
            width: parent.width
            //: %1 is the material that the tool works on
            text: cover.best ? qsTr("på %1").arg(Catalogue.word(cover.best.material)) : ""
            visible: text.length > 0
            color: Theme.secondaryColor
            font.pixelSize: Theme.fontSizeExtraSmall
            wrapMode: Text.Wrap
            // The lines the title leaves.
            maximumLineCount: Math.max(1, Math.floor((texts.titleRoom + texts.materialLine - title.height)
                                                     / texts.materialLine))
            truncationMode: TruncationMode.Elide
            horizontalAlignment: Text.AlignHCenter

            FontMetrics {
                id: materialMetrics
                font: material.font
            }
            Text {
                id: wholeMaterial
                visible: false
                width: material.width
                wrapMode: Text.Wrap
                font: material.font
                textFormat: Text.PlainText
                text: material.text
            }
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
