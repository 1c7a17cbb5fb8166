import QtQuick 2.6
import Sailfish.Silica 1.0
import Vellorin 1.0
import "Catalogue.js" as Catalogue

// One match in full. It holds the match as plain values, so it stays whole
// whatever becomes of the results it came from. Where the page is wide the
// pictures and the facts stand side by side.
RoadPage {
    id: detailPage
    objectName: "detailPage"
    property var match
    property var recorded
    readonly property bool named: Catalogue.present(match.brand) || Catalogue.present(match.model)
    // In landscape, and on a tablet's portrait page (a phone's is 540 units
    // wide at any pixel ratio).
    readonly property bool twoColumns: width > height || width / Theme.pixelRatio >= 750

    SilicaFlickable {
        anchors.fill: parent
        contentHeight: column.height + Theme.paddingLarge

        Column {
            id: column
            width: parent.width
            spacing: Theme.paddingMedium

            // The header names the tool: brand and model, then its type
            // (a tool without either is named by its type alone).
            PageHeader {
                objectName: "header"
                wrapMode: Text.WordWrap
                descriptionWrapMode: Text.WordWrap
                title: Catalogue.shownName(detailPage.match)
                description: detailPage.named ? Catalogue.word(detailPage.match.type) : ""
            }

            Item {
                width: parent.width
                height: detailPage.twoColumns ? Math.max(pictures.height, facts.height)
                                              : pictures.height + column.spacing + facts.height

                Column {
                    id: pictures
                    // Side by side, the facts take what the photo leaves.
                    width: detailPage.twoColumns ? Math.min(parent.width / 2, 300 + 2 * Theme.horizontalPageMargin)
                                                 : parent.width
                    spacing: Theme.paddingMedium

                    ToolPhoto {
                        objectName: "detailPhoto"
                        x: (parent.width - width) / 2
                        // The photo is 200 px: larger than half as much again, it blurs.
                        width: Math.min(parent.width - 2 * Theme.horizontalPageMargin, 300)
                        match: detailPage.match
                    }

                    AudioDataVisualizer {
                        objectName: "detailGraph"
                        x: Theme.horizontalPageMargin
                        width: parent.width - 2 * Theme.horizontalPageMargin
                        height: Theme.itemSizeMedium
                        color: Theme.secondaryColor
                        highlightColor: Theme.highlightColor
                        gaps: 2
                        data: detailPage.recorded
                        offset: detailPage.match.offset
                        length: detailPage.match.match
                        Accessible.role: Accessible.Graphic
                        Accessible.name: qsTr("Det inspelade ljudet")
                    }
                }

                Column {
                    id: facts
                    x: detailPage.twoColumns ? pictures.width : 0
                    y: detailPage.twoColumns ? 0 : pictures.height + column.spacing
                    width: parent.width - x

                    Fact {
                        objectName: "matchFact"
                        label: qsTr("Träff")
                        value: qsTr("%1 %").arg(detailPage.match.match)
                    }
                    Fact {
                        objectName: "materialFact"
                        label: qsTr("Material")
                        value: Catalogue.word(detailPage.match.material)
                    }
                    Fact {
                        objectName: "powerFact"
                        visible: Catalogue.present(detailPage.match.power)
                        label: qsTr("Drivs med")
                        value: Catalogue.word(detailPage.match.power)
                    }
                    Fact {
                        objectName: "colorFact"
                        visible: Catalogue.present(detailPage.match.color)
                        label: qsTr("Färg")
                        value: Catalogue.word(detailPage.match.color)
                    }

                    SectionHeader {
                        visible: description.text.length > 0
                        text: qsTr("Beskrivning")
                    }
                    WrappingLabel {
                        id: description
                        objectName: "description"
                        x: Theme.horizontalPageMargin
                        width: parent.width - 2 * Theme.horizontalPageMargin
                        text: Catalogue.unbroken(Catalogue.word(detailPage.match.info))
                        color: Theme.highlightColor
                    }
                }
            }
        }

        VerticalScrollDecorator {}
    }
}
