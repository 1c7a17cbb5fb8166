import QtQuick 2.6
import "."

// The pages on top of each other, only the top one shown. A pushed or
// replacing page slides in from the right, a popped-to page from the left,
// and a swipe from left to right drags the top page off to the one beneath.
// Each page gets the stack in its `stack` property and its place on it in
// `status`.
Item {
    id: stack
    property url initialItem
    property Item currentItem: null
    property int depth: 0
    readonly property bool busy: slide.running || settle.running || swipe.dragging

    // The page at that place from the bottom, or null.
    function get(index) {
        return pages.items[index] || null
    }

    function push(url, properties) {
        var page = create(url, properties)
        if (!page)
            return null
        var previous = currentItem
        pages.items.push(page)
        show(page, previous, 1, false)
        return page
    }

    // Only the current page can be replaced, and not while the user holds
    // it: a page that was left must not move the stack on.
    function replace(target, url, properties) {
        if (!target || target !== currentItem || swipe.dragging)
            return null
        var page = create(url, properties)
        if (!page)
            return null
        var previous = pages.items.pop()
        pages.items.push(page)
        show(page, previous, 1, true)
        return page
    }

    // pop() leaves the top page; pop(null) goes back to the first one.
    function pop(item) {
        if (pages.items.length < 2)
            return null
        var previous = pages.items.pop()
        while (item === null && pages.items.length > 1)
            pages.items.pop().destroy()
        show(pages.items[pages.items.length - 1], previous, -1, true)
        return previous
    }

    function create(url, properties) {
        var component = Qt.createComponent(url)
        var initial = { "stack": stack, "visible": false }
        for (var key in properties)
            initial[key] = properties[key]
        var page = component.createObject(swipe, initial)
        if (!page) {
            console.warn(component.errorString())
            return null
        }
        page.width = Qt.binding(function() { return stack.width })
        page.height = Qt.binding(function() { return stack.height })
        return page
    }

    // direction 1 slides leftwards, -1 rightwards; pages that a swipe has
    // moved slide on from where they are. The leaving page stops being
    // current at once; a left page that is no longer on the stack goes once
    // it is out of sight.
    function show(page, previous, direction, dropPrevious) {
        slide.complete()
        settle.complete()
        var swiped = swipe.beneath === page
        swipe.beneath = null
        if (swiped)
            page.x = page.x // from here on the slide moves it, not the swipe
        currentItem = page
        depth = pages.items.length
        if (previous)
            previous.status = PageStatus.deactivating
        page.status = PageStatus.activating
        page.visible = true
        pages.leaving = previous
        pages.dropLeaving = dropPrevious
        enter.target = page
        enter.from = swiped ? page.x : direction * width
        exit.target = previous
        exit.from = previous ? previous.x : 0
        exit.to = -direction * width
        slide.start()
    }

    function settled() {
        if (currentItem)
            currentItem.status = PageStatus.active
        if (!pages.leaving)
            return
        pages.leaving.status = PageStatus.inactive
        if (pages.dropLeaving)
            pages.leaving.destroy()
        else
            pages.leaving.visible = false
        pages.leaving = null
    }

    QtObject {
        id: pages
        property var items: []
        property Item leaving: null
        property bool dropLeaving: false
    }

    ParallelAnimation {
        id: slide
        NumberAnimation { id: enter; property: "x"; to: 0; duration: 400; easing.type: Easing.OutCubic }
        NumberAnimation { id: exit; property: "x"; duration: 400; easing.type: Easing.OutCubic }
        onRunningChanged: if (!running) stack.settled()
    }

    // A swipe that did not go far enough: the page slides back.
    NumberAnimation {
        id: settle
        property: "x"
        to: 0
        duration: 200
        easing.type: Easing.OutCubic
        onRunningChanged: {
            if (running || !swipe.beneath)
                return
            swipe.beneath.visible = false
            swipe.beneath = null
        }
    }

    // Holds the pages, so that a sideways drag anywhere on a page (a button
    // included) can take over from what was pressed.
    MouseArea {
        id: swipe
        anchors.fill: parent
        readonly property bool dragging: drag.active
        property Item beneath: null

        drag.target: stack.depth > 1 && !slide.running && !settle.running ? stack.currentItem : null
        drag.axis: Drag.XAxis
        drag.minimumX: 0
        drag.maximumX: stack.width
        drag.filterChildren: true

        onDraggingChanged: {
            if (dragging) {
                // The page beneath follows, as if the two lay side by side.
                var dragged = drag.target
                beneath = pages.items[pages.items.length - 2]
                beneath.x = Qt.binding(function() { return dragged.x - stack.width })
                beneath.visible = true
                return
            }
            var page = stack.currentItem
            if (!beneath || !page)
                return
            beneath.x = beneath.x
            if (page.x > stack.width / 5) {
                stack.pop()
            } else {
                beneath.x = Qt.binding(function() { return page.x - stack.width })
                settle.target = page
                settle.start()
            }
        }
    }

    // Taps wait until the pages have come to rest.
    MouseArea {
        anchors.fill: parent
        z: 1
        enabled: slide.running || settle.running
    }

    Component.onCompleted: {
        if (initialItem.toString() === "")
            return
        var page = create(initialItem, {})
        if (!page)
            return
        pages.items.push(page)
        depth = 1
        currentItem = page
        page.visible = true
        page.status = PageStatus.active
    }
}
