import QtQuick 2.6
import Sailfish.Silica 1.0

Label {
    x: Theme.horizontalPageMargin
    width: parent ? parent.width - 2 * Theme.horizontalPageMargin : implicitWidth
    height: Theme.itemSizeExtraSmall
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    color: Theme.highlightColor
    font.pixelSize: Theme.fontSizeSmall
    truncationMode: TruncationMode.Fade
}
