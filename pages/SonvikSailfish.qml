import QtQuick 2.6
import Vellorin 1.0

Rectangle {
    width: 540
    height: 960
    color: "#1c1f26"

    RecordingPageViewModel {
        id: recording
    }

    Column {
        anchors.centerIn: parent
        spacing: 24

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Listening") + recording.progress
            color: "white"
            font.pixelSize: 40
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("%1 bytes").arg(recording.data.byteLength)
            color: "#9aa4b5"
            font.pixelSize: 28
        }
    }
}
