import QtQuick 2.6
import Sailfish.Silica 1.0

// A theme icon in the ambience's primary colour unless told otherwise.
HighlightImage {
    color: Theme.primaryColor
}
