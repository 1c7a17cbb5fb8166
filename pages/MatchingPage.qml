import QtQuick 2.6
import Vellorin 1.0
import "."

// Waits for the analysis while it is the current page, sweeping a highlight
// over the recorded sound meanwhile; leaving it ends the analysis at once.
Page {
    id: page
    objectName: "matchingPage"
    property var recorded

    Loader {
        active: page.isCurrent
        sourceComponent: Component {
            MatchingPageViewModel {
                id: matching
                objectName: "matchingModel"
                // Repeats every period, so a move the stack refused now is
                // tried again on the next.
                onAnalyzeComplete: page.moveOn(Qt.resolvedUrl("ResultPage.qml"),
                                               { "recorded": page.recorded })
                Component.onCompleted: matching.data = page.recorded
            }
        }
    }

    PageHeader {
        id: header
        title: qsTr("Analyserar")
        //: %n is the number of tools in the catalogue
        description: qsTr("Jämför ljudet med %n verktyg", "", 61)
    }

    AudioDataVisualizer {
        id: graph
        objectName: "matchingGraph"
        anchors {
            left: parent.left
            right: parent.right
            margins: Theme.paddingLarge
        }
        readonly property real bandTop: header.y + header.height + Theme.paddingLarge
        readonly property real bandBottom: cancel.y - Theme.paddingLarge - busy.height - 2 * Theme.paddingLarge
        height: page.heightBetween(Theme.scaled(260), bandTop, bandBottom)
        y: page.yBetween(height, bandTop, bandBottom)
        color: Theme.secondary
        highlightColor: Theme.accent
        data: page.recorded
        length: 12
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Det inspelade ljudet")

        NumberAnimation on offset {
            from: -12
            to: 100
            duration: 1400
            loops: Animation.Infinite
            running: page.visible
        }
    }

    BusyIndicator {
        id: busy
        anchors {
            top: graph.bottom
            topMargin: Theme.paddingLarge
            horizontalCenter: parent.horizontalCenter
        }
        running: true
    }

    ActionButton {
        id: cancel
        objectName: "cancelButton"
        anchors {
            bottom: parent.bottom
            bottomMargin: Theme.paddingLarge * 2
            horizontalCenter: parent.horizontalCenter
        }
        text: qsTr("Avbryt")
        onClicked: page.back()
    }
}
