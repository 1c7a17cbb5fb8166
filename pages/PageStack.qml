import QtQuick 2.6

// The pages on top of each other, only the top one shown. A pushed or
// replacing page slides in from the right, a popped-to page from the left.
// Each page gets the stack in its `stack` property.
Item {
    id: stack
    property url initialItem
    property Item currentItem: null
    property int depth: 0
    readonly property bool busy: slide.running

    function push(url, properties) {
        var page = create(url, properties)
        if (!page)
            return null
        var previous = currentItem
        pages.items.push(page)
        show(page, previous, 1, false)
        return page
    }

    function replace(url, properties) {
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
        var page = component.createObject(stack, initial)
        if (!page) {
            console.warn(component.errorString())
            return null
        }
        page.width = Qt.binding(function() { return stack.width })
        page.height = Qt.binding(function() { return stack.height })
        return page
    }

    // direction 1 slides leftwards, -1 rightwards; a left page that is no
    // longer on the stack goes once it is out of sight.
    function show(page, previous, direction, dropPrevious) {
        slide.complete()
        currentItem = page
        depth = pages.items.length
        page.visible = true
        pages.leaving = previous
        pages.dropLeaving = dropPrevious
        enter.target = page
        enter.from = direction * width
        exit.target = previous
        exit.to = -direction * width
        slide.start()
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
        NumberAnimation { id: exit; property: "x"; from: 0; duration: 400; easing.type: Easing.OutCubic }
        onRunningChanged: {
            if (running || !pages.leaving)
                return
            if (pages.dropLeaving)
                pages.leaving.destroy()
            else
                pages.leaving.visible = false
            pages.leaving = null
        }
    }

    // Taps wait until the pages have come to rest.
    MouseArea {
        anchors.fill: parent
        z: 1
        enabled: stack.busy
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
    }
}
