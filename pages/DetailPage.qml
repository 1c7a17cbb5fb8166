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

            // The header names the tool as its row does: brand and model,
            // then its type (a tool without either is named by its type alone).
            PageHeader {
                id: header
                objectName: "header"
                wrapMode: Text.Wrap
                descriptionWrapMode: Text.Wrap
                title: Catalogue.shownName(detailPage.match)
                description: detailPage.named ? Catalogue.word(detailPage.match.type) : ""
            }

            Item {
                width: parent.width
                height: detailPage.twoColumns ? Math.max(pictures.height, facts.height)
                                              : pictures.height + column.spacing + facts.height

                Column {
                    id: pictures
                    // Side by side, the pictures and the facts share the width.
                    width: detailPage.twoColumns ? Math.round(parent.width / 2) : parent.width
                    spacing: Theme.paddingMedium

                    ToolPhoto {
                        objectName: "detailPhoto"
                        // Beside the facts, the photo and graph stay within the screen's height.
                        readonly property real room: Math.max(0, parent.width - 2 * Theme.horizontalPageMargin)
                        readonly property real given: detailPage.twoColumns
                                                      ? Math.min(room, detailPage.height - header.height - graph.height
                                                                       - 2 * column.spacing - pictures.spacing)
                                                      : room
                        // As large as the layout gives it, never smaller than
                        // the list's thumbnail, and at most half as large
                        // again as its 200 px source at the phone's ratio:
                        // larger, it blurs.
                        readonly property real sharpest: 1.5 * 200 * Theme.pixelRatio
                        x: (parent.width - width) / 2
                        width: Math.round(Math.min(room, Math.max(Theme.itemSizeExtraLarge, Math.min(sharpest, given))))
                        match: detailPage.match
                    }

                    AudioDataVisualizer {
                        id: graph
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
                    // All facts side by side, or all stacked where one does not fit beside.
                    readonly property bool stacked: !(matchFact.fitsBeside && materialFact.fitsBeside
                                                      && powerFact.fitsBeside && colorFact.fitsBeside)

                    Fact {
                        id: matchFact
                        objectName: "matchFact"
                        stacked: facts.stacked
                        label: qsTr("Träff")
                        value: Catalogue.prose(qsTr("%1\u00A0%").arg(detailPage.match.match))
                    }
                    Fact {
                        id: materialFact
                        objectName: "materialFact"
                        stacked: facts.stacked
                        label: qsTr("Material")
                        value: Catalogue.word(detailPage.match.material)
                    }
                    Fact {
                        id: powerFact
                        objectName: "powerFact"
                        stacked: facts.stacked
                        visible: Catalogue.present(detailPage.match.power)
                        label: qsTr("Drivs med")
                        value: Catalogue.word(detailPage.match.power)
                    }
                    Fact {
                        id: colorFact
                        objectName: "colorFact"
                        stacked: facts.stacked
                        visible: Catalogue.present(detailPage.match.color)
                        label: qsTr("Färg")
                        value: Catalogue.colour(detailPage.match.color)
                    }
                }
            }

            // Across the whole page, beneath pictures and facts side by side:
            // a long word has the whole line before it must break.
            SectionHeader {
                visible: description.text.length > 0
                text: qsTr("Beskrivning")
            }
            WrappingLabel {
                id: description
                objectName: "description"
                x: Theme.horizontalPageMargin
                width: parent.width - 2 * Theme.horizontalPageMargin
                text: Catalogue.word(detailPage.match.info)
                color: Theme.highlightColor
            }
        }

        VerticalScrollDecorator {}
    }
}
