import QtQuick 2.6
import Sailfish.Silica 1.0

// While a transition runs, the phone's stack refuses push, pop, replace and
// replaceAbove: each logs "Warning: cannot <push|pop> while transition is in
// progress" and returns null, Immediate or not (doPush and doPop in its
// PageStack.js). A change made from inside another change (a status handler
// of an animated one) throws "Cannot <op> while operation is in progress".
// pop(null) pops one page there, as pop() does. A drag in progress is
// cancelled by a change. This stack does all the same. busy is also true
// while a back-swipe drags or snaps back.
Item {
    id: stack

    readonly property Item currentPage: _currentContainer ? _currentContainer.page : null
    readonly property int depth: _depth
    readonly property bool busy: _transitions > 0 || swipe.dragging || swipe.contentX < 0 || snapBack.running
    readonly property bool dragInProgress: swipe.dragging

    property var _containers: []
    property Item _currentContainer
    property Item _targetContainer
    property Item _enteringContainer
    property Item _leavingContainer
    property int _depth: 0
    property int _transitions: 0
    property string _inProgress
    readonly property int _duration: 400
    readonly property real _threshold: Theme.itemSizeMedium
    readonly property bool _canSwipe: _depth > 1 && _transitions === 0 && currentPage !== null
                                      && currentPage.backNavigation === true

    function push(page, properties, operationType) {
        return _modify("push", function () { return _push(page, properties, false, operationType, undefined) })
    }
    function replace(page, properties, operationType) {
        return _modify("push", function () { return _push(page, properties, true, operationType, undefined) })
    }
    function replaceAbove(existingPage, page, properties, operationType) {
        if (existingPage === undefined)
            throw new Error("replaceAbove() called with an undefined existingPage specified")
        return _modify("push", function () { return _push(page, properties, true, operationType, existingPage) })
    }
    function pop(page, operationType) {
        return _modify("pop", function () { return _pop(page, operationType) })
    }
    function navigateBack(operationType) {
        if (!currentPage || !currentPage.backNavigation || _depth <= 1)
            return null
        return pop(undefined, operationType)
    }
    function clear() {
        _cancelSwipe()
        while (_containers.length > 0)
            _cleanup(_containers.pop())
        _depth = 0
        _currentContainer = null
        _targetContainer = null
    }
    function completeAnimation() {
        if (snapBack.running)
            snapBack.complete()
        if (_transitions > 0) {
            slide.complete()
            if (endTimer.running) {
                endTimer.stop()
                _transitionEnded()
            }
        }
    }
    function previousPage(fromPage) {
        var index = fromPage ? _indexOf(fromPage) : _containers.length - 1
        if (fromPage && index < 0)
            throw new Error("Cannot find previousPage for argument not present in stack: " + fromPage)
        return index > 0 ? _containers[index - 1].page : null
    }
    function find(func) {
        for (var i = _containers.length - 1; i >= 0; --i) {
            if (func(_containers[i].page))
                return _containers[i].page
        }
        return null
    }

    function _modify(operation, change) {
        if (_inProgress)
            throw new Error("Cannot " + operation + " while operation is in progress: " + _inProgress)
        _inProgress = operation
        var result
        try {
            result = change()
        } finally {
            _inProgress = ""
        }
        if (result && result.after)
            result.after()
        return result ? result.value : null
    }

    function _immediate(operationType) {
        return operationType === PageStackAction.Immediate || operationType === true
    }

    function _indexOf(page) {
        for (var i = _containers.length - 1; i >= 0; --i) {
            if (_containers[i].page === page)
                return i
        }
        return -1
    }

    function _push(page, properties, replacing, operationType, targetPage) {
        if (_transitions > 0) {
            console.log("Warning: cannot push while transition is in progress")
            return null
        }
        if (replacing && targetPage) {
            var targetIndex = _indexOf(targetPage)
            if (targetIndex === _containers.length - 1)
                throw new Error("Cannot replace with target page at the top of the stack")
            if (targetIndex < 0)
                throw new Error("Cannot replace with invalid target page which is not present on the stack")
        }
        _cancelSwipe()
        var old = _currentContainer
        if (replacing) {
            while (_containers.length > 0) {
                var top = _containers[_containers.length - 1]
                if (top !== old && (targetPage === undefined || targetPage === top.page))
                    break
                _containers.pop()
                if (top !== old)
                    _cleanup(top)
            }
        }
        var container = _createContainer(page, properties)
        _containers.push(container)
        container.stackIndex = _containers.length - 1
        _currentContainer = container
        _depth = _containers.length
        if (!old || _immediate(operationType)) {
            if (old)
                old.expired = replacing
            return { value: container.page, after: function () {
                _enter(container)
                if (old)
                    _leave(old)
            } }
        }
        old.expired = replacing
        _startTransition(container, old, stack.width, old.x - stack.width, 0)
        return { value: container.page }
    }

    function _pop(targetPage, operationType, fromSwipe) {
        if (_transitions > 0) {
            console.log("Warning: cannot pop while transition is in progress")
            return null
        }
        if (_containers.length <= 1)
            return null
        if (targetPage) {
            var targetIndex = _indexOf(targetPage)
            if (targetIndex === _containers.length - 1)
                return null
            if (targetIndex < 0)
                throw new Error("Cannot pop to invalid target page which is not present on the stack")
        }
        var offset = fromSwipe ? -swipe.contentX : 0
        _cancelSwipe()
        var old = _currentContainer
        var below = null
        do {
            below = _containers[_containers.length - 1]
            if (below === old) {
                _containers.pop()
                below = null
            } else {
                if (!targetPage || targetPage === below.page)
                    break
                _containers.pop()
                _cleanup(below)
                below = null
            }
        } while (_containers.length > 1)
        if (!below)
            below = _containers[0]
        old.expired = true
        _depth = _containers.length
        if (_immediate(operationType)) {
            _currentContainer = below
            return { value: old.page, after: function () {
                _enter(below)
                _leave(old)
            } }
        }
        _targetContainer = below
        _startTransition(below, old, offset - stack.width, stack.width, offset)
        return { value: old.page }
    }

    function _createContainer(page, properties) {
        var container = containerComponent.createObject(swipe.contentItem)
        var item = page
        if (typeof page !== "object" || (page.createObject === undefined && page.parent === undefined))
            page = Qt.createComponent(String(page))
        if (page && page.createObject !== undefined) {
            if (page.status === Component.Error) {
                container.destroy()
                throw new Error("Error while loading page: " + page.errorString())
            }
            item = page.createObject(container, properties || {})
            container.owned = true
        } else {
            container.owner = item.parent
            for (var name in properties) {
                if (name in item)
                    item[name] = properties[name]
            }
            item.parent = container
        }
        container.page = item
        item.width = Qt.binding(function () { return container.width })
        item.height = Qt.binding(function () { return container.height })
        if ("pageContainer" in item)
            item.pageContainer = stack
        return container
    }

    function _setStatus(page, status) {
        if (!page || page.status === undefined || page.status === status)
            return
        if (status === PageStatus.Active && page.status === PageStatus.Inactive)
            page.status = PageStatus.Activating
        else if (status === PageStatus.Inactive && page.status === PageStatus.Active)
            page.status = PageStatus.Deactivating
        page.status = status
    }

    function _enter(container) {
        container.x = 0
        container.visible = true
        _setStatus(container.page, PageStatus.Active)
    }

    function _leave(container) {
        container.visible = false
        _setStatus(container.page, PageStatus.Inactive)
        if (container.expired)
            _cleanup(container)
    }

    function _cleanup(container) {
        container.stackIndex = -1
        if (container.page && !container.owned)
            container.page.parent = container.owner
        container.destroy()
    }

    function _startTransition(entering, leaving, enterFrom, leaveTo, leaveFrom) {
        _transitions++
        _enteringContainer = entering
        _leavingContainer = leaving
        entering.x = enterFrom
        leaving.x = leaveFrom
        entering.visible = true
        slide.duration = Math.max(1, _duration * Math.abs(enterFrom) / Math.max(1, stack.width))
        enterAnimation.target = entering
        leaveAnimation.target = leaving
        leaveAnimation.to = leaveTo
        _setStatus(entering.page, PageStatus.Activating)
        _setStatus(leaving.page, PageStatus.Deactivating)
        slide.restart()
    }

    // On the next turn of the event loop, as the phone does: a status handler
    // may start the next change, which must not run inside this animation's.
    function _transitionEnded() {
        // A back-swipe pops from inside the swipe's own release, after which
        // the swipe may still hold a flick of its own; left so, it would take
        // the next press from the page's own flickables.
        swipe.cancelFlick()
        var entering = _enteringContainer
        var leaving = _leavingContainer
        _enteringContainer = null
        _leavingContainer = null
        if (_targetContainer) {
            _currentContainer = _targetContainer
            _targetContainer = null
        }
        _transitions--
        if (leaving)
            _leave(leaving)
        if (entering)
            _enter(entering)
    }

    function _peekBelow() {
        var below = _containers.length > 1 ? _containers[_containers.length - 2] : null
        if (below) {
            below.x = -stack.width
            below.visible = true
        }
    }

    function _hideBelow() {
        var below = _containers.length > 1 ? _containers[_containers.length - 2] : null
        if (below && below !== _enteringContainer)
            below.visible = false
    }

    function _cancelSwipe() {
        if (snapBack.running)
            snapBack.stop()
        swipe.cancelFlick()
        swipe.contentX = 0
        _hideBelow()
    }

    function _swipeReleased() {
        swipe.cancelFlick()
        if (-swipe.contentX > _threshold) {
            if (currentPage)
                _modify("pop", function () { return _pop(undefined, PageStackAction.Animated, true) })
        } else if (swipe.contentX < 0) {
            snapBack.duration = Math.max(1, _duration * -swipe.contentX / Math.max(1, stack.width))
            snapBack.restart()
        }
    }

    // The page follows a finger dragged to the right; the one beneath comes
    // in beside it from the left. Vertical drags go on to the page's own
    // flickables.
    Flickable {
        id: swipe
        anchors.fill: parent
        contentWidth: width
        contentHeight: height
        leftMargin: width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        maximumFlickVelocity: 0
        pressDelay: 0
        interactive: stack._canSwipe
        onDraggingChanged: dragging ? stack._peekBelow() : stack._swipeReleased()
        onWidthChanged: if (!dragging) contentX = 0
        Component.onCompleted: contentX = 0
    }

    NumberAnimation {
        id: snapBack
        target: swipe
        property: "contentX"
        to: 0
        easing.type: Easing.OutQuad
        onRunningChanged: if (!running && swipe.contentX === 0) stack._hideBelow()
    }

    ParallelAnimation {
        id: slide
        property int duration: 400
        NumberAnimation { id: enterAnimation; property: "x"; to: 0; duration: slide.duration; easing.type: Easing.InOutQuad }
        NumberAnimation { id: leaveAnimation; property: "x"; duration: slide.duration; easing.type: Easing.InOutQuad }
        onRunningChanged: if (!running && stack._transitions > 0) endTimer.restart()
    }

    Timer {
        id: endTimer
        interval: 0
        onTriggered: stack._transitionEnded()
    }

    Component {
        id: containerComponent
        Item {
            property Item page
            property Item owner
            property bool owned
            property bool expired
            property int stackIndex: -1
            width: stack.width
            height: stack.height
            visible: false
            onStackIndexChanged: if (page && "_stackIndex" in page) page._stackIndex = stackIndex
            onPageChanged: if (page && "_stackIndex" in page) page._stackIndex = stackIndex
        }
    }
}
