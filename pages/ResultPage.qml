import QtQuick 2.6
import Sailfish.Silica 1.0
import Vellorin 1.0
import "Catalogue.js" as Catalogue

// The matches, best first; a tap opens one. A recording that heard nothing
// draws no matches at all.
RoadPage {
    id: resultPage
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
        active: !resultPage.heardNothing
        sourceComponent: Component {
            ResultPageViewModel {
                objectName: "resultModel"
                data: resultPage.recorded
            }
        }
    }

    SilicaListView {
        id: list
        objectName: "resultList"
        anchors.fill: parent
        model: resultPage.result ? resultPage.result.results : []

        // Titled for what went wrong when nothing was heard. The header
        // outlives the page by a moment when the page goes.
        header: PageHeader {
            objectName: "header"
            wrapMode: Text.WordWrap
            descriptionWrapMode: Text.WordWrap
            title: !resultPage ? ""
                   : resultPage.microphoneMissing ? qsTr("Ingen mikrofon")
                   : resultPage.heardNothing ? qsTr("Inget ljud")
                   : qsTr("Resultat")
            description: resultPage && !resultPage.isEmpty ? qsTr("Bästa träffen först") : ""
        }

        PullDownMenu {
            MenuItem {
                objectName: "againItem"
                text: qsTr("Lyssna igen")
                onClicked: resultPage.moveOn(Qt.resolvedUrl("RecordingPage.qml"))
            }
        }

        delegate: ResultItem {
            match: Catalogue.summary(modelData)
            widestNeed: rowTexts.widestNeed
            recorded: resultPage.recorded
            onClicked: pageStack.push(Qt.resolvedUrl("DetailPage.qml"),
                                      { "match": match, "recorded": resultPage.recorded })
        }

        ViewPlaceholder {
            objectName: "emptyNote"
            enabled: resultPage.isEmpty
            text: resultPage.microphoneMissing ? qsTr("Mikrofonen är inte tillgänglig")
                  : resultPage.heardNothing ? qsTr("Inget ljud hördes") : qsTr("Inget verktyg känns igen")
            // Closer to the sound helps only a microphone that works.
            hintText: resultPage.microphoneMissing ? qsTr("Kontrollera mikrofonen och dra ned för att lyssna igen")
                                                   : qsTr("Gå närmare ljudet och dra ned för att lyssna igen")
        }

        VerticalScrollDecorator {}
    }

    // Every row's texts, unseen, for the widest of them: the rows are made
    // as they scroll into sight, but all take the layout that holds this one.
    Item {
        id: rowTexts
        visible: false
        readonly property real widestNeed: {
            var widest = 0
            for (var i = 0; i < measured.count; ++i)
                widest = Math.max(widest, measured.itemAt(i) ? measured.itemAt(i).widestNeed : 0)
            return widest
        }
        Repeater {
            id: measured
            model: list.model
            ResultTexts {
                measured: true
                match: Catalogue.summary(modelData)
            }
        }
    }
}
