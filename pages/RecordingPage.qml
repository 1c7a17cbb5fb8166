import QtQuick 2.6
import Vellorin 1.0
import "."

// Listens from the moment the page exists; leaving the page ends the recording.
Item {
    id: page
    objectName: "recordingPage"
    property Item stack
    property bool finished: false
    property bool heardNothing: false

    RecordingPageViewModel {
        id: recording
        objectName: "recording"
        // Checked once a second, not on every notify of the live recording.
        onProgressChanged: page.heardNothing = recording.data.byteLength === 0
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
        title: qsTr("Lyssnar") + recording.progress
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
        data: recording.data
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Ljudet som hörs")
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
