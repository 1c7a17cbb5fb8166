import QtQuick 2.6
import Sailfish.Silica 1.0

// Title right-aligned in the highlight colour, the description beneath it.
Item {
    id: header

    property alias title: titleText.text
    property alias wrapMode: titleText.wrapMode
    property string description
    property alias descriptionWrapMode: descriptionText.wrapMode
    // The page it heads, as the phone finds it: up its parents.
    property Item page: _pageOf(parent)
    property real leftMargin: Theme.horizontalPageMargin + Theme.paddingLarge
    property real rightMargin: Theme.horizontalPageMargin

    function _pageOf(item) {
        while (item && item._stackIndex === undefined)
            item = item.parent
        return item || null
    }

    width: parent ? parent.width : implicitWidth
    height: Math.max(Theme.itemSizeLarge, (descriptionText.visible ? descriptionText.y + descriptionText.height
                                                                   : titleText.y + titleText.height) + Theme.paddingMedium)

    Label {
        id: titleText
        x: header.leftMargin
        width: header.width - header.leftMargin - header.rightMargin
        y: Math.round((Theme.itemSizeLarge - height) / 2)
        horizontalAlignment: Text.AlignRight
        color: Theme.highlightColor
        font.pixelSize: Theme.fontSizeLarge
        truncationMode: TruncationMode.Fade
    }
    Label {
        id: descriptionText
        x: header.leftMargin
        width: titleText.width
        y: titleText.y + titleText.height
        visible: text.length > 0
        text: header.description
        horizontalAlignment: Text.AlignRight
        color: Theme.secondaryHighlightColor
        font.pixelSize: Theme.fontSizeSmall
        truncationMode: TruncationMode.Fade
    }
}
