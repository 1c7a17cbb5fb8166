import QtQuick 2.6
import Vellorin 1.0
import "."

// Listens from the moment the page exists; leaving the page ends the recording.
Item {
    id: page
    objectName: "recordingPage"
    property Item stack
    property bool finished: false
    property bool heardSomething: false
    property bool heardNothing: false

    RecordingPageViewModel {
        id: recording
        objectName: "recording"
        // After a whole second without a single notify, nothing is coming in.
        onProgressChanged: page.heardNothing = !page.heardSomething
        // Repeats every second once the recording is long enough: move on once.
        onRecordingCompleted: {
            if (page.finished)
                return
            page.finished = true
            page.stack.replace(Qt.resolvedUrl("MatchingPage.qml"),
                               { "recorded": recording.data })
        }
    }

    PageHeader {
        id: header
        //: %1 is one to three dots, one more every second
        title: qsTr("Lyssnar%1").arg(recording.progress)
        description: qsTr("Håll telefonen stilla")
    }

    AudioDataVisualizer {
        id: graph
        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
            margins: Theme.paddingLarge
        }
        height: 260
        color: Theme.primary
        highlightColor: Theme.accent
        objectName: "liveGraph"
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Ljudet som hörs")
    }

    // Only the first notify matters here, so the handler goes with it.
    function heard() {
        heardSomething = true
        recording.dataChanged.disconnect(heard)
    }
    Component.onCompleted: recording.dataChanged.connect(heard)

    // Every read of `data` hands the script engine a snapshot of the whole
    // recording, which stays until the engine collects it, and makes the next
    // capture write copy what was recorded. So the graph follows the recording
    // at a steady 20 frames a second instead of on every 10 ms notify, and the
    // snapshot it drew before is collected before the next one is taken.
    Timer {
        objectName: "graphFeed"
        interval: 50
        repeat: true
        running: page.heardSomething
        onTriggered: {
            gc()
            graph.data = recording.data
        }
    }

    Text {
        anchors {
            top: graph.bottom
            topMargin: Theme.paddingLarge
            horizontalCenter: parent.horizontalCenter
        }
        objectName: "noSoundHint"
        visible: page.heardNothing
        text: qsTr("Hör inget – är mikrofonen på?")
        color: Theme.secondary
        font.pixelSize: Theme.fontSmall
    }

    ActionButton {
        objectName: "cancelButton"
        anchors {
            bottom: parent.bottom
            bottomMargin: Theme.paddingLarge * 2
            horizontalCenter: parent.horizontalCenter
        }
        text: qsTr("Avbryt")
        onClicked: page.stack.pop()
    }
}
