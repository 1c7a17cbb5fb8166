import QtQuick 2.6
import "."

Column {
    property alias title: titleLabel.text
    property alias description: descriptionLabel.text

    spacing: Theme.paddingSmall
    anchors {
        left: parent.left
        right: parent.right
        margins: Theme.paddingLarge
    }

    Item { width: 1; height: Theme.paddingLarge }
    Text {
        id: titleLabel
        width: parent.width
        color: Theme.primary
        font.pixelSize: Theme.fontLarge
        font.bold: true
        horizontalAlignment: Text.AlignRight
    }
    Text {
        id: descriptionLabel
        width: parent.width
        visible: text.length > 0
        color: Theme.secondary
        font.pixelSize: Theme.fontSmall
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
    }
}
