import QtQuick 2.6
import Sailfish.Silica 1.0

// Big text in the middle of an empty view; nothing when not enabled.
Item {
    id: placeholder

    property Item flickable
    property alias text: mainText.text
    property alias hintText: hint.text
    property real leftMargin: Theme.horizontalPageMargin
    property real rightMargin: Theme.horizontalPageMargin

    width: parent ? parent.width : 0
    height: column.height
    y: parent ? Math.round((parent.height - height) / 2) : 0
    visible: enabled
    enabled: false

    Column {
        id: column
        x: placeholder.leftMargin
        width: placeholder.width - placeholder.leftMargin - placeholder.rightMargin
        spacing: Theme.paddingMedium
        Label {
            id: mainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.highlightColor
            font.pixelSize: Theme.fontSizeExtraLarge
        }
        Label {
            id: hint
            width: parent.width
            visible: text.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.secondaryHighlightColor
            font.pixelSize: Theme.fontSizeLarge
        }
    }

    // Declared inside the flickable (a list view keeps it as its own child,
    // a flickable puts it in its content), it stands still over the content.
    Component.onCompleted: {
        if (!flickable && parent && parent.contentItem !== undefined && parent.contentY !== undefined)
            flickable = parent
        else if (!flickable && parent && parent.parent && parent.parent.contentItem === parent)
            flickable = parent.parent
        if (flickable)
            parent = flickable
    }
}
