import QtQuick 2.6
import Sailfish.Silica 1.0

// The phone fades the end of a text that does not fit; the desktop's software
// renderer has no shaders, so a faded text ends in an ellipsis here.
Text {
    property int truncationMode: TruncationMode.None

    color: Theme.primaryColor
    linkColor: Theme.highlightColor
    font.pixelSize: Theme.fontSizeMedium
    elide: truncationMode === TruncationMode.None ? Text.ElideNone : Text.ElideRight
}
