import QtQuick 2.6
import Sailfish.Silica 1.0
import Vellorin 1.0
import "Catalogue.js" as Catalogue

// One match in the list: the tool's photo with its type icon, its texts,
// and the matched stretch of the sound.
ListItem {
    id: item
    objectName: "resultRow"
    property var match
    property var recorded
    // What the texts must hold beside the photo without breaking a word. The
    // list gives the widest of all its rows, so that all take one layout.
    property real widestNeed: texts.widestNeed

    // Where the room beside the photo is narrower, the texts go below it.
    // The widths are the texts' own, so a larger font stacks the rows sooner.
    readonly property real besidePhoto: width - 2 * Theme.horizontalPageMargin - Theme.paddingLarge - photo.width
    readonly property bool stacked: besidePhoto < Math.max(photo.width, widestNeed)
    contentHeight: (stacked ? photo.height + Theme.paddingMedium + column.height
                            : Math.max(photo.height, column.height)) + 2 * Theme.paddingMedium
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
        id: column
        x: item.stacked ? Theme.horizontalPageMargin : photo.x + photo.width + Theme.paddingLarge
        y: item.stacked ? photo.y + photo.height + Theme.paddingMedium : Theme.paddingMedium
        width: Math.max(0, item.width - x - Theme.horizontalPageMargin)
        spacing: Theme.paddingSmall

        ResultTexts {
            id: texts
            width: parent.width
            match: item.match
            highlighted: item.highlighted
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
