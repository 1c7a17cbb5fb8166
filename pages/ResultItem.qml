import QtQuick 2.6
import Sailfish.Silica 1.0
import Vellorin 1.0
import "Catalogue.js" as Catalogue

// One match in the list: the tool's photo with its type icon, its name and
// the match, what it is, the material, and the matched stretch of the sound.
ListItem {
    id: item
    objectName: "resultRow"
    property var match
    property var recorded

    // The room beside the photo, and what it must hold without breaking a
    // word: where it is narrower, the texts go below the photo. The widths
    // are the texts' own, so a larger font stacks the row sooner.
    readonly property real besidePhoto: width - 2 * Theme.horizontalPageMargin - Theme.paddingLarge - photo.width
    readonly property bool stacked: besidePhoto < Math.max(photo.width, nameLabel.widestWord,
                                                           kind.widestWord, material.widestWord)
    contentHeight: (stacked ? photo.height + Theme.paddingMedium + texts.height
                            : Math.max(photo.height, texts.height)) + 2 * Theme.paddingMedium
    Accessible.name: Catalogue.name(match)

    ToolPhoto {
        id: photo
        objectName: "toolPhoto"
        x: Theme.horizontalPageMargin
        y: Theme.paddingMedium
        width: Theme.itemSizeExtraLarge
        match: item.match
    }

    Column {
        id: texts
        x: item.stacked ? Theme.horizontalPageMargin : photo.x + photo.width + Theme.paddingLarge
        y: item.stacked ? photo.y + photo.height + Theme.paddingMedium : Theme.paddingMedium
        width: Math.max(0, item.width - x - Theme.horizontalPageMargin)
        spacing: Theme.paddingSmall

        Item {
            // The match follows the name on its line, however wide the row;
            // without room beside the name's widest word it goes below.
            readonly property real gap: Theme.paddingMedium
            readonly property bool matchBelow: width - matchLabel.width - gap < nameLabel.widestWord
            width: parent.width
            height: matchBelow ? nameLabel.height + matchLabel.height
                               : Math.max(nameLabel.height, matchLabel.height)

            WrappingLabel {
                id: nameLabel
                objectName: "toolName"
                width: parent.matchBelow ? parent.width
                                         : Math.min(lineWidth, parent.width - matchLabel.width - parent.gap)
                text: Catalogue.shownName(item.match)
                color: item.highlighted ? Theme.highlightColor : Theme.primaryColor
            }
            Label {
                id: matchLabel
                objectName: "toolMatch"
                x: parent.matchBelow ? 0 : nameLabel.width + parent.gap
                y: parent.matchBelow ? nameLabel.height : 0
                //: How well the sound matches, in percent
                text: qsTr("%1 %").arg(item.match.match)
                color: Theme.highlightColor
            }
        }
        WrappingLabel {
            id: kind
            objectName: "toolKind"
            width: parent.width
            text: Catalogue.words([item.match.type, item.match.power, item.match.color], " · ")
            color: item.highlighted ? Theme.secondaryHighlightColor : Theme.secondaryColor
            font.pixelSize: Theme.fontSizeSmall
        }
        WrappingLabel {
            id: material
            objectName: "toolMaterial"
            width: parent.width
            //: %1 is the material that the tool works on
            text: qsTr("på %1").arg(Catalogue.word(item.match.material))
            color: item.highlighted ? Theme.secondaryHighlightColor : Theme.secondaryColor
            font.pixelSize: Theme.fontSizeSmall
        }
        AudioDataVisualizer {
            objectName: "rowGraph"
            width: parent.width
            height: Theme.paddingLarge * 2
            color: Theme.secondaryColor
            highlightColor: Theme.highlightColor
            gaps: 2
            data: item.recorded
            offset: item.match.offset
            length: item.match.match
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Det inspelade ljudet")
        }
    }
}
