import QtQuick 2.6
import Sailfish.Silica 1.0

Label {
    property bool down

    signal clicked()

    // Not the implicit width without a parent: for an elided text Qt 5.6
    // takes that for a binding loop.
    width: parent ? parent.width : 0
    height: Theme.itemSizeExtraSmall
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: down ? Theme.highlightColor : Theme.primaryColor
    opacity: enabled ? 1.0 : 0.4
    truncationMode: TruncationMode.Fade
}
