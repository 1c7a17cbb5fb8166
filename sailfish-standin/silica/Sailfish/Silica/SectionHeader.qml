import QtQuick 2.6
import Sailfish.Silica 1.0

Label {
    x: Theme.horizontalPageMargin
    // Not the implicit width without a parent: for an elided text Qt 5.6
    // takes that for a binding loop.
    width: parent ? parent.width - 2 * Theme.horizontalPageMargin : 0
    height: Theme.itemSizeExtraSmall
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    color: Theme.highlightColor
    font.pixelSize: Theme.fontSizeSmall
    truncationMode: TruncationMode.Fade
}
