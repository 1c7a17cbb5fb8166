import QtQuick 2.6
import Sailfish.Silica 1.0
import Vellorin 1.0
import "Catalogue.js" as Catalogue

// One match in the list: the tool's photo with its type icon, its name, what
// it is, the material, the match, its description and the matched stretch
// of the sound.
ListItem {
    id: item
    property var match
    property var recorded

    // Too narrow for the texts beside the photo: they go below it.
    readonly property bool stacked: width - 2 * Theme.horizontalPageMargin - Theme.paddingLarge
                                    - photo.width < photo.width
    contentHeight: (stacked ? photo.height + Theme.paddingMedium + texts.height
                            : Math.max(photo.height, texts.height)) + 2 * Theme.paddingMedium
    Accessible.name: Catalogue.name(match)

    ToolPhoto {
        id: photo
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
            // No room for the name beside the match: the match goes below it.
            readonly property bool matchBelow: width - matchLabel.width - Theme.paddingMedium < matchLabel.width
            width: parent.width
            height: matchBelow ? nameLabel.height + matchLabel.height
                               : Math.max(nameLabel.height, matchLabel.height)

            Label {
                id: nameLabel
                objectName: "toolName"
                width: parent.matchBelow ? parent.width
                                         : Math.max(0, parent.width - matchLabel.width - Theme.paddingMedium)
                text: Catalogue.name(item.match)
                color: item.highlighted ? Theme.highlightColor : Theme.primaryColor
                wrapMode: Text.Wrap
            }
            Label {
                id: matchLabel
                x: parent.matchBelow ? 0 : parent.width - width
                y: parent.matchBelow ? nameLabel.height : 0
                //: How well the sound matches, in percent
                text: qsTr("%1 %").arg(item.match.match)
                color: item.highlighted ? Theme.highlightColor : Theme.primaryColor
                font.pixelSize: Theme.fontSizeLarge
            }
        }
        Label {
            width: parent.width
            text: Catalogue.words([item.match.type, item.match.power, item.match.color], " · ")
            color: item.highlighted ? Theme.secondaryHighlightColor : Theme.secondaryColor
            font.pixelSize: Theme.fontSizeSmall
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            //: %1 is the material that the tool works on
            text: qsTr("på %1").arg(Catalogue.word(item.match.material))
            color: item.highlighted ? Theme.secondaryHighlightColor : Theme.secondaryColor
            font.pixelSize: Theme.fontSizeSmall
            wrapMode: Text.Wrap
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
