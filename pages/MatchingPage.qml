import QtQuick 2.6
import Sailfish.Silica 1.0
import Vellorin 1.0
import "Catalogue.js" as Catalogue

// Waits for the analysis while it is the current page, sweeping a highlight
// over the recorded sound meanwhile; leaving it ends the analysis at once.
RoadPage {
    id: matchingPage
    objectName: "matchingPage"
    property var recorded
    onIsCurrentChanged: {
        if (isCurrent)
            identification.showAnalysing()
    }

    Loader {
        active: matchingPage.isCurrent
        sourceComponent: Component {
            MatchingPageViewModel {
                id: matching
                objectName: "matchingModel"
                // Repeats every period, so a move the stack refused now is
                // tried again on the next.
                onAnalyzeComplete: matchingPage.moveOn(Qt.resolvedUrl("ResultPage.qml"),
                                                       { "recorded": matchingPage.recorded })
                Component.onCompleted: matching.data = matchingPage.recorded
            }
        }
    }

    PageHeader {
        objectName: "header"
        wrapMode: Text.WordWrap
        descriptionWrapMode: Text.WordWrap
        id: header
        title: qsTr("Analyserar")
        description: qsTr("Simulerad analys")
    }

    Column {
        width: parent.width
        y: Math.max(header.height, (parent.height - height) / 2)
        spacing: Theme.paddingLarge

        AudioDataVisualizer {
            id: graph
            objectName: "matchingGraph"
            x: Theme.horizontalPageMargin
            width: Math.max(0, parent.width - 2 * Theme.horizontalPageMargin)
            height: Math.max(0, Math.min(3 * Theme.itemSizeHuge,
                                         matchingPage.height - header.height - busy.height
                                         - note.height - 3 * Theme.paddingLarge))
            color: Theme.secondaryColor
            highlightColor: Theme.highlightColor
            data: matchingPage.recorded
            length: 12
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Det inspelade ljudet")

            // Nothing shows the sweep while the application is in the background.
            NumberAnimation on offset {
                objectName: "sweep"
                from: -12
                to: 100
                duration: 1400
                loops: Animation.Infinite
                running: matchingPage.status === PageStatus.Active && appWindow.applicationActive
            }
        }

        BusyIndicator {
            id: busy
            objectName: "matchingBusy"
            x: (parent.width - width) / 2
            size: BusyIndicatorSize.Large
            running: matchingPage.status === PageStatus.Active && appWindow.applicationActive
        }

        WrappingLabel {
            id: note
            objectName: "matchingNote"
            x: Theme.horizontalPageMargin
            width: Math.max(0, parent.width - 2 * Theme.horizontalPageMargin)
            //: %n is the number of tools in the catalogue
            text: Catalogue.prose(qsTr("Väljer träffar bland %n verktyg", "", ResultPageViewModel.ToolCount))
            color: Theme.highlightColor
            font.pixelSize: Theme.fontSizeMedium
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
