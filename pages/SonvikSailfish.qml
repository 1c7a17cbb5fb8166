import QtQuick 2.6
import Sailfish.Silica 1.0
import "cover"

// Start, listen, analyse, show the matches. Back (the swipe, or Escape on a
// desktop) leads home; the cover tells where the user is and starts anew.
ApplicationWindow {
    id: window
    objectName: "window"
    allowedOrientations: Orientation.Portrait
    initialPage: Component { StartPage {} }
    cover: Component {
        CoverPage {
            page: window.pageStack.currentPage
            onListen: window.listen()
        }
    }

    // A new identification from wherever the user is, mid-transition too:
    // everything above the start page goes at once.
    function listen() {
        pageStack.completeAnimation()
        // What the last identification left to the script engine (its
        // recording above all) goes before the next one begins.
        gc()
        var start = pageStack.find(function(page) { return page.phase === "ready" })
        var recording = Qt.resolvedUrl("RecordingPage.qml")
        if (pageStack.currentPage === start)
            pageStack.push(recording, {}, PageStackAction.Immediate)
        else
            pageStack.replaceAbove(start, recording, {}, PageStackAction.Immediate)
    }
}
