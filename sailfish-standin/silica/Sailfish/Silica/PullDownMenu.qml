import QtQuick 2.6
import Sailfish.Silica 1.0

// Lies above the flickable's content. Pulled down past the top, the items
// come into view from the bottom up; the topmost item wholly in view is
// highlighted, and letting go then clicks it. A thin line marks the top of
// the content, where the menu waits.
Item {
    id: menu

    property real topMargin: Theme.paddingLarge
    property real bottomMargin: 0
    property Flickable _flickable
    property Item _highlighted
    default property alias _items: column.data

    width: _flickable ? _flickable.width : 0
    height: column.height + topMargin + bottomMargin
    y: _flickable ? _flickable.originY - height : -height

    function _pull() {
        return _flickable ? _flickable.originY - _flickable.contentY : 0
    }

    // Only a finger moves the highlight; the flickable's return to its top
    // after the release leaves it for the release to click.
    function _updateHighlight() {
        if (!_flickable || !_flickable.dragging)
            return
        var found = null
        {
            var pulled = _pull()
            for (var i = 0; i < column.children.length; ++i) {
                var item = column.children[i]
                if (item.visible && item.enabled && item.clicked !== undefined
                        && pulled >= menu.height - column.y - item.y) {
                    found = item
                    break
                }
            }
        }
        if (_highlighted && _highlighted !== found)
            _highlighted.down = false
        _highlighted = found
        if (found)
            found.down = true
    }

    function _release() {
        var item = _highlighted
        _highlighted = null
        if (!item)
            return
        item.down = false
        item.clicked()
    }

    // Connections with handler functions is newer than the phone's Qt, and
    // its older form warns on the desktop's.
    property Item _connected
    on_FlickableChanged: {
        if (_connected) {
            _connected.contentYChanged.disconnect(_updateHighlight)
            _connected.draggingChanged.disconnect(_draggingChanged)
        }
        _connected = _flickable
        if (_connected) {
            _connected.contentYChanged.connect(_updateHighlight)
            _connected.draggingChanged.connect(_draggingChanged)
        }
    }
    function _draggingChanged() {
        if (!_flickable.dragging)
            _release()
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.rgba(Theme.highlightBackgroundColor, 0.0) }
            GradientStop { position: 1.0; color: Theme.rgba(Theme.highlightBackgroundColor, 0.25) }
        }
    }
    Rectangle {
        visible: menu._highlighted !== null
        y: menu._highlighted ? column.y + menu._highlighted.y : 0
        width: menu.width
        height: menu._highlighted ? menu._highlighted.height : 0
        color: Theme.rgba(Theme.highlightBackgroundColor, Theme.highlightBackgroundOpacity)
    }
    Column {
        id: column
        y: menu.topMargin
        width: menu.width
    }
    Rectangle {
        objectName: "pulleyIndicator"
        y: menu.height
        x: Theme.horizontalPageMargin
        width: menu.width - 2 * Theme.horizontalPageMargin
        height: Math.max(1, Math.round(2 * Theme.pixelRatio))
        radius: height / 2
        color: Theme.highlightColor
        opacity: 0.8
    }

    // A flickable takes it into its content; a list view keeps it as its own
    // child, so it moves into the content here.
    Component.onCompleted: {
        if (parent && parent.contentItem !== undefined && parent.contentY !== undefined) {
            _flickable = parent
            parent = _flickable.contentItem
        } else if (parent && parent.parent && parent.parent.contentItem === parent) {
            _flickable = parent.parent
        }
        if (_flickable && "pullDownMenu" in _flickable)
            _flickable.pullDownMenu = menu
    }
}
