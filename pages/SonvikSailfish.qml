import QtQuick 2.6
import Sailfish.Silica 1.0

// Start, listen, analyse, show the matches. Back (the swipe, or Escape on a
// desktop) leads home; the cover tells where the user is and starts anew.
// The cover is named by its file, so that it loads only when it is made,
// not before the window first shows.
ApplicationWindow {
    id: appWindow
    objectName: "window"

    // The pages and the cover are made in the window's context and reach it
    // by this name.
    Identification {
        id: identification
        objectName: "identification"
    }

    allowedOrientations: defaultAllowedOrientations
    initialPage: Component { StartPage {} }
    cover: Qt.resolvedUrl("cover/CoverPage.qml")
}
