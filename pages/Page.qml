import QtQuick 2.6
import "."

// What every page of the stack has: its stack, where it is on it, and a way
// to move on that only works while it is the current page.
Item {
    id: page
    property Item stack
    property int status: PageStatus.inactive
    readonly property bool isCurrent: status === PageStatus.activating || status === PageStatus.active

    // An item that lies between `top` and `bottom` is at most `preferred`
    // high and centred on the page where there is room, else shifted into
    // the room there is: the graphs keep their place on a phone and still
    // fit a low window.
    function heightBetween(preferred, top, bottom) {
        return Math.max(0, Math.min(preferred, bottom - top))
    }
    function yBetween(itemHeight, top, bottom) {
        return Math.max(top, Math.min(bottom - itemHeight, (height - itemHeight) / 2))
    }

    // Leaves this page, if it is still the current one.
    function back() {
        if (isCurrent && stack)
            stack.pop()
    }

    // Replaces this page, if it is still the current one.
    function moveOn(url, properties) {
        return isCurrent && stack ? stack.replace(page, url, properties) : null
    }
}
