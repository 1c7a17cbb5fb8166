import QtQuick 2.6
import Sailfish.Silica 1.0
import "Catalogue.js" as Catalogue

// A match's texts in its row: the tool's name with the match at the line's
// end, what it is, and the material. The list measures every row's texts
// with it, to lay all rows out alike. Its page texts keep the row's
// context, where they were written first.
Column {
    id: texts
    property var match
    property bool highlighted: false
    // Only measured, never shown: its texts go unnamed.
    property bool measured: false
    // The narrowest width that holds these texts without breaking a word,
    // in the font in use.
    readonly property real widestNeed: Math.max(nameLabel.widestWord + nameLine.gap + matchLabel.width,
                                                kind.widestWord, material.widestWord)

    spacing: Theme.paddingSmall

    Item {
        id: nameLine
        readonly property real gap: Theme.paddingMedium
        width: parent.width
        height: Math.max(nameLabel.height, matchLabel.height)

        WrappingLabel {
            id: nameLabel
            objectName: texts.measured ? "" : "toolName"
            width: Math.max(0, parent.width - matchLabel.width - parent.gap)
            text: Catalogue.shownName(texts.match)
            color: texts.highlighted ? Theme.highlightColor : Theme.primaryColor
        }
        Label {
            id: matchLabel
            objectName: texts.measured ? "" : "toolMatch"
            x: parent.width - width
            //: How well the sound matches, in percent
            text: Catalogue.prose(qsTranslate("ResultItem", "%1\u00A0%").arg(texts.match.match))
            color: Theme.highlightColor
        }
    }
    WrappingLabel {
        id: kind
        objectName: texts.measured ? "" : "toolKind"
        width: parent.width
        text: Catalogue.kind(texts.match, " · ")
        color: texts.highlighted ? Theme.secondaryHighlightColor : Theme.secondaryColor
        font.pixelSize: Theme.fontSizeSmall
    }
    WrappingLabel {
        id: material
        objectName: texts.measured ? "" : "toolMaterial"
        width: parent.width
        //: %1 is the material that the tool works on
        text: qsTranslate("ResultItem", "på %1").arg(Catalogue.word(texts.match.material))
        color: texts.highlighted ? Theme.secondaryHighlightColor : Theme.secondaryColor
        font.pixelSize: Theme.fontSizeSmall
    }
}
