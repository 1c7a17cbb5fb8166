import QtQuick 2.6
import Vellorin 1.0
import "."

// Waits for the analysis, sweeping a highlight over the recorded sound meanwhile.
Item {
    id: page
    objectName: "matchingPage"
    property Item stack
    property var recorded
    property bool finished: false

    MatchingPageViewModel {
        id: matching
        objectName: "matchingModel"
        // Repeats every period: move on once.
        onAnalyzeComplete: {
            if (page.finished)
                return
            page.finished = true
            page.stack.replace(Qt.resolvedUrl("ResultPage.qml"),
                               { "recorded": page.recorded })
        }
    }
    Component.onCompleted: matching.data = page.recorded

    PageHeader {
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
            verticalCenter: parent.verticalCenter
            margins: Theme.paddingLarge
        }
        height: 260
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
        }
    }

    BusyIndicator {
        anchors {
            top: graph.bottom
            topMargin: Theme.paddingLarge
            horizontalCenter: parent.horizontalCenter
        }
        running: true
    }
}
