import QtQuick 2.6
import Sailfish.Silica 1.0
import Vellorin 1.0
import "Catalogue.js" as Catalogue

// One match in full. It holds the match as plain values, so it stays whole
// whatever becomes of the results it came from.
RoadPage {
    id: page
    objectName: "detailPage"
    property var match
    property var recorded

    SilicaFlickable {
        anchors.fill: parent
        contentHeight: column.height + Theme.paddingLarge

        Column {
            id: column
            width: parent.width
            spacing: Theme.paddingMedium

            PageHeader {
                title: Catalogue.name(page.match)
                description: Catalogue.word(page.match.type)
            }

            ToolPhoto {
                objectName: "detailPhoto"
                x: (parent.width - width) / 2
                // The photo is 200 px: larger than half as much again, it blurs.
                width: Math.min(parent.width - 2 * Theme.horizontalPageMargin, 300)
                match: page.match
            }

            AudioDataVisualizer {
                objectName: "detailGraph"
                x: Theme.horizontalPageMargin
                width: parent.width - 2 * Theme.horizontalPageMargin
                height: Theme.itemSizeMedium
                color: Theme.secondaryColor
                highlightColor: Theme.highlightColor
                gaps: 2
                data: page.recorded
                offset: page.match.offset
                length: page.match.match
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Det inspelade ljudet")
            }

            DetailItem {
                label: qsTr("Träff")
                value: qsTr("%1 %").arg(page.match.match)
            }
            DetailItem {
                label: qsTr("Material")
                value: Catalogue.word(page.match.material)
            }
            DetailItem {
                label: qsTr("Typ")
                value: Catalogue.word(page.match.type)
            }
            DetailItem {
                visible: Catalogue.present(page.match.brand)
                label: qsTr("Märke")
                value: page.match.brand
            }
            DetailItem {
                visible: Catalogue.present(page.match.model)
                label: qsTr("Modell")
                value: page.match.model
            }
            DetailItem {
                visible: Catalogue.present(page.match.power)
                label: qsTr("Drivs med")
                value: Catalogue.word(page.match.power)
            }
            DetailItem {
                visible: Catalogue.present(page.match.color)
                label: qsTr("Färg")
                value: Catalogue.word(page.match.color)
            }

            SectionHeader {
                visible: description.text.length > 0
                text: qsTr("Beskrivning")
            }
            Label {
                id: description
                objectName: "description"
                x: Theme.horizontalPageMargin
                width: parent.width - 2 * Theme.horizontalPageMargin
                text: Catalogue.word(page.match.info)
                color: Theme.highlightColor
                wrapMode: Text.Wrap
            }
        }

        VerticalScrollDecorator {}
    }
}
