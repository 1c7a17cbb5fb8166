import QtQuick 2.6
import Vellorin 1.0
import "."

// Listens while it is the current page: leaving it ends the recording at
// once, not when its slide out ends.
Page {
    id: page
    objectName: "recordingPage"
    property bool heardSomething: false
    property bool heardNothing: false
    property string progress: "."
    readonly property QtObject recording: recorder.item

    Loader {
        id: recorder
        active: page.isCurrent
        sourceComponent: Component {
            RecordingPageViewModel {
                id: recording
                objectName: "recording"
                onProgressChanged: {
                    page.progress = recording.progress
                    // After a whole second without a single notify, nothing is coming in.
                    page.heardNothing = !page.heardSomething
                }
                // Repeats every second once the recording is long enough, so
                // a move the stack refused now is tried again on the next.
                onRecordingCompleted: page.moveOn(Qt.resolvedUrl("MatchingPage.qml"),
                                                  { "recorded": recording.data })
            }
        }
        // Only the first notify matters here, so the handler goes with it.
        onLoaded: item.dataChanged.connect(page.heard)
    }

    function heard() {
        heardSomething = true
        if (recording)
            recording.dataChanged.disconnect(heard)
    }

    PageHeader {
        id: header
        //: %1 is one to three dots, one more every second
        title: qsTr("Lyssnar%1").arg(page.progress)
        description: qsTr("Håll telefonen stilla")
    }

    AudioDataVisualizer {
        id: graph
        anchors {
            left: parent.left
            right: parent.right
            margins: Theme.paddingLarge
        }
        readonly property real bandTop: header.y + header.height + Theme.paddingLarge
        readonly property real bandBottom: cancel.y - Theme.paddingLarge - hint.height - 2 * Theme.paddingLarge
        height: page.heightBetween(Theme.scaled(260), bandTop, bandBottom)
        y: page.yBetween(height, bandTop, bandBottom)
        color: Theme.primary
        highlightColor: Theme.accent
        objectName: "liveGraph"
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Ljudet som hörs")
    }

    // Every read of `data` hands the script engine a snapshot of the whole
    // recording, which stays until the engine collects it, and makes the next
    // capture write copy what was recorded. So the graph follows the recording
    // at a steady 20 frames a second instead of on every 10 ms notify, and the
    // snapshot it drew before is collected before the next one is taken.
    Timer {
        objectName: "graphFeed"
        interval: 50
        repeat: true
        running: page.heardSomething && page.recording !== null
        onTriggered: {
            gc()
            graph.data = page.recording.data
        }
    }

    Text {
        id: hint
        anchors {
            top: graph.bottom
            topMargin: Theme.paddingLarge
            horizontalCenter: parent.horizontalCenter
        }
        width: Math.min(implicitWidth, page.width - 2 * Theme.paddingLarge)
        objectName: "noSoundHint"
        visible: page.heardNothing
        text: qsTr("Hör inget – är mikrofonen på?")
        color: Theme.secondary
        font.pixelSize: Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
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
