import QtQuick 2.6
import Sailfish.Silica 1.0

// Records its statuses and the menu's and the button's clicks for the
// test to read.
Page {
    id: page

    property var statuses: []
    property int menuClicks: 0
    property int buttonClicks: 0

    onStatusChanged: statuses.push(status)

    SilicaListView {
        objectName: "list"
        anchors.fill: parent
        model: 3
        header: PageHeader {
            objectName: "header"
            title: "Rubrik"
            description: page ? "Sida " + page._stackIndex : ""
        }
        delegate: ListItem {
            Label { x: Theme.horizontalPageMargin; text: "Rad " + index }
        }

        PullDownMenu {
            MenuItem {
                objectName: "menuItem"
                text: "Lyssna igen"
                onClicked: page.menuClicks++
            }
        }
        VerticalScrollDecorator {}
    }

    IconButton {
        objectName: "iconButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        icon.source: "image://theme/icon-cover-unmute"
        onClicked: page.buttonClicks++
    }
}
