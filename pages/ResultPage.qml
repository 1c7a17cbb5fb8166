import QtQuick 2.6
import Vellorin 1.0
import "."

Page {
    id: page
    objectName: "resultPage"
    property var recorded

    ResultPageViewModel {
        id: result
        objectName: "resultModel"
        data: page.recorded
    }

    ListView {
        id: list
        objectName: "resultList"
        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
            bottom: againButton.top
            bottomMargin: Theme.paddingMedium
        }
        clip: true
        spacing: Theme.paddingMedium
        model: result.results

        header: PageHeader {
            title: qsTr("Resultat")
            description: result.isEmpty ? "" : qsTr("Bästa träffen först")
            bottomPadding: Theme.paddingMedium
        }
        delegate: ResultCard {
            width: list.width
            row: modelData
            recorded: page.recorded
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.paddingLarge
        objectName: "emptyNote"
        visible: result.isEmpty
        spacing: Theme.paddingMedium

        Text {
            width: parent.width
            text: qsTr("Inget verktyg känns igen")
            color: Theme.primary
            font.pixelSize: Theme.fontLarge
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: qsTr("Gå närmare ljudet och försök igen.")
            color: Theme.secondary
            font.pixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    ActionButton {
        id: againButton
        objectName: "againButton"
        anchors {
            bottom: parent.bottom
            bottomMargin: Theme.paddingLarge
            horizontalCenter: parent.horizontalCenter
        }
        text: qsTr("Lyssna igen")
        onClicked: page.back()
    }
}
