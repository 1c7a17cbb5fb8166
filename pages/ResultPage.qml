import QtQuick 2.6
import Sailfish.Silica 1.0
import Vellorin 1.0
import "Catalogue.js" as Catalogue

// The matches, best first; a tap opens one. A recording that heard nothing
// draws no matches at all.
RoadPage {
    id: page
    objectName: "resultPage"
    property var recorded
    property bool heardNothing: false
    property bool microphoneMissing: false
    readonly property QtObject result: drawing.item
    readonly property bool isEmpty: heardNothing || (result !== null && result.isEmpty)
    onIsCurrentChanged: tell()
    onResultChanged: tell()
    function tell() {
        if (!isCurrent)
            return
        if (heardNothing)
            identification.showNothingHeard(microphoneMissing)
        else if (result)
            identification.showMatches(result.isEmpty ? null : Catalogue.summary(result.results[0]))
    }

    Loader {
        id: drawing
        active: !page.heardNothing
        sourceComponent: Component {
            ResultPageViewModel {
                objectName: "resultModel"
                data: page.recorded
            }
        }
    }

    SilicaListView {
        id: list
        objectName: "resultList"
        anchors.fill: parent
        model: page.result ? page.result.results : []

        header: PageHeader {
            title: qsTr("Resultat")
            // The header outlives the page by a moment when the page goes.
            description: page && !page.isEmpty ? qsTr("Bästa träffen först") : ""
        }

        PullDownMenu {
            MenuItem {
                objectName: "againItem"
                text: qsTr("Lyssna igen")
                onClicked: page.moveOn(Qt.resolvedUrl("RecordingPage.qml"))
            }
        }

        delegate: ResultItem {
            match: Catalogue.summary(modelData)
            recorded: page.recorded
            onClicked: pageStack.push(Qt.resolvedUrl("DetailPage.qml"),
                                      { "match": match, "recorded": page.recorded })
        }

        ViewPlaceholder {
            objectName: "emptyNote"
            enabled: page.isEmpty
            text: page.microphoneMissing ? qsTr("Mikrofonen är inte tillgänglig")
                  : page.heardNothing ? qsTr("Inget ljud hördes") : qsTr("Inget verktyg känns igen")
            // Closer to the sound helps only a microphone that works.
            hintText: page.microphoneMissing ? qsTr("Kontrollera mikrofonen och dra ned för att lyssna igen")
                                             : qsTr("Gå närmare ljudet och dra ned för att lyssna igen")
        }

        VerticalScrollDecorator {}
    }
}
