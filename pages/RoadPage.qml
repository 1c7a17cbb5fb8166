import QtQuick 2.6
import Sailfish.Silica 1.0

// A page of the road from listening to the matches. Only the current page
// records, analyses or moves on: a page that was left, or one the user is
// swiping away, must not move the stack.
Page {
    id: roadPage
    // As the window allows: every page takes the room of either orientation.
    allowedOrientations: Orientation.All
    readonly property bool isCurrent: status === PageStatus.Activating || status === PageStatus.Active

    // Replaces this page, if it is the settled current one; the view models
    // repeat their completion signals, so a refused move is tried again.
    function moveOn(url, properties) {
        if (status !== PageStatus.Active || pageStack.currentPage !== roadPage
                || pageStack.busy || pageStack.dragInProgress)
            return null
        return pageStack.replace(url, properties || {})
    }
}
