import QtQuick 2.6
import Sailfish.Silica 1.0

// Wraps as its wrapMode says. A text too wide for the label ends at its
// edge (Fade; the phone fades it out there, which the desktop's software
// renderer cannot mask) or in an ellipsis (Elide).
Text {
    property int truncationMode: TruncationMode.None

    color: Theme.primaryColor
    linkColor: Theme.highlightColor
    font.pixelSize: Theme.fontSizeMedium
    elide: truncationMode === TruncationMode.Elide ? Text.ElideRight : Text.ElideNone
    clip: truncationMode === TruncationMode.Fade
}
