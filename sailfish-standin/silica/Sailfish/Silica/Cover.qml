import QtQuick 2.6

// Active while the application is in the background, as the phone's
// switcher shows it. The enabled CoverActionList among its children is
// drawn along the bottom edge, one tappable icon per action.
Item {
    id: cover

    enum Status { Inactive = 0, Activating = 1, Active = 2, Deactivating = 3 }

    readonly property int status: _applicationActive ? Cover.Inactive : Cover.Active
    // Where the actions are drawn; the cover's own content stays above it.
    readonly property Item coverActionArea: actionArea
    property bool _applicationActive: true
    property QtObject _actions

    Component.onCompleted: {
        for (var i = 0; i < data.length; ++i) {
            if (data[i] && data[i]._silicaCoverActionList === true && data[i].enabled) {
                _actions = data[i]
                break
            }
        }
    }

    Row {
        id: actionArea
        objectName: "coverActionArea"
        z: 1000
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: Math.round(cover.height / 4)
        visible: cover._actions !== null

        Repeater {
            model: cover._actions ? cover._actions.actions.length : 0
            MouseArea {
                objectName: "coverAction" + index
                width: Math.round(cover.width / Math.max(2, cover._actions.actions.length))
                height: actionArea.height
                onClicked: cover._actions.trigger(index)

                Image {
                    anchors.centerIn: parent
                    source: cover._actions.actions[index].iconSource
                    opacity: parent.pressed ? 0.5 : 1.0
                }
            }
        }
    }
}
