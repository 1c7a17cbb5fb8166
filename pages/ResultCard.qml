import QtQuick 2.6
import Vellorin 1.0
import "."

// One match: the tool's photo and type icon, its catalogue texts, the material
// and the match, with the matched stretch of the sound highlighted below.
Item {
    id: card
    property QtObject row
    property var recorded
    readonly property QtObject tool: row ? row.tool : null

    implicitHeight: frame.height

    Rectangle {
        id: frame
        objectName: "cardFrame"
        anchors {
            left: parent.left
            right: parent.right
            margins: Theme.paddingMedium
        }
        height: content.height + 2 * Theme.paddingMedium
        radius: Theme.scaled(12)
        color: Theme.surface

        Column {
            id: content
            x: Theme.paddingMedium
            y: Theme.paddingMedium
            width: parent.width - 2 * Theme.paddingMedium
            spacing: Theme.paddingSmall

            Row {
                width: parent.width
                spacing: Theme.paddingMedium

                Image {
                    id: photo
                    width: Theme.scaled(144)
                    height: width
                    source: card.tool ? "qrc:///thumbs/" + card.tool.image : ""
                    sourceSize: Qt.size(200, 200)
                    smooth: true
                    Accessible.role: Accessible.Graphic
                    Accessible.name: card.tool ? card.tool.brand + " " + card.tool.model : ""

                    Rectangle {
                        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.scaled(4) }
                        width: Theme.scaled(44)
                        height: width
                        radius: width / 2
                        color: Theme.accent
                        Image {
                            anchors.centerIn: parent
                            width: Theme.scaled(32)
                            height: width
                            fillMode: Image.PreserveAspectFit
                            source: card.tool ? TypeToImageMapping.getImage(card.tool.type) : ""
                            Accessible.role: Accessible.Graphic
                            Accessible.name: card.tool ? card.tool.type : ""
                        }
                    }
                }

                Column {
                    width: parent.width - photo.width - matchLabel.width - 2 * Theme.paddingMedium
                    spacing: Theme.scaled(4)

                    Text {
                        objectName: "toolName"
                        width: parent.width
                        text: card.tool ? card.tool.brand + " " + card.tool.model : ""
                        color: Theme.primary
                        font.pixelSize: Theme.fontMedium
                        font.bold: true
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        text: card.tool ? [card.tool.type, card.tool.power, card.tool.color].join(" · ") : ""
                        color: Theme.secondary
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        //: %1 is the material that the tool works on, a Swedish catalogue name
                        text: card.row ? qsTr("på %1").arg(card.row.material.name) : ""
                        color: Theme.accentSoft
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.Wrap
                    }
                }

                Text {
                    id: matchLabel
                    width: Theme.scaled(96)
                    //: How well the sound matches, in percent
                    text: card.row ? qsTr("%1%").arg(card.row.match) : ""
                    color: Theme.accent
                    font.pixelSize: Theme.fontLarge
                    font.bold: true
                    horizontalAlignment: Text.AlignRight
                }
            }

            Text {
                width: parent.width
                text: card.tool ? card.tool.info : ""
                color: Theme.secondary
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.Wrap
            }

            AudioDataVisualizer {
                objectName: "rowGraph"
                width: parent.width
                height: Theme.scaled(48)
                color: Theme.secondary
                highlightColor: Theme.accent
                gaps: 2
                data: card.recorded
                offset: card.row ? card.row.offset : 0
                length: card.row ? card.row.match : 0
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Det inspelade ljudet")
            }
        }
    }
}
