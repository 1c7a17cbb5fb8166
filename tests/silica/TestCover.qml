import QtQuick 2.6
import Sailfish.Silica 1.0

CoverBackground {
    property int actionCount: 0

    CoverPlaceholder {
        text: "Redo"
        icon.source: "image://theme/icon-m-mic"
    }
    CoverActionList {
        CoverAction {
            iconSource: "image://theme/icon-cover-refresh"
            onTriggered: actionCount++
        }
    }
}
