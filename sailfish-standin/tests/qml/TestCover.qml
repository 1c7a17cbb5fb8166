import QtQuick 2.6
import Sailfish.Silica 1.0

CoverBackground {
    property int actionCount: 0

    Label {
        anchors.centerIn: parent
        text: "Redo"
    }
    CoverActionList {
        CoverAction {
            iconSource: "image://theme/icon-cover-unmute"
            onTriggered: actionCount++
        }
    }
}
