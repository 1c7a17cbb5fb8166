import QtQuick 2.6
import Sailfish.Silica 1.0

Label {
    property bool down

    signal earlyClick()
    signal clicked()
    signal delayedClick()

    width: parent ? parent.width : implicitWidth
    height: Theme.itemSizeExtraSmall
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: down ? Theme.highlightColor : Theme.primaryColor
    opacity: enabled ? 1.0 : 0.4
    truncationMode: TruncationMode.Fade
}
