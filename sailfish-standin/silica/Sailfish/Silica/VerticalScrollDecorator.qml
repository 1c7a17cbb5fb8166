import QtQuick 2.6
import Sailfish.Silica 1.0

// A thin bar on the right edge of the flickable while it moves.
Rectangle {
    id: decorator

    property Flickable flickable

    x: flickable ? flickable.width - width : 0
    y: flickable ? Math.max(0, flickable.visibleArea.yPosition) * flickable.height : 0
    width: Math.max(2, Math.round(Theme.paddingSmall / 1.5))
    height: flickable ? Math.min(1, flickable.visibleArea.heightRatio) * flickable.height : 0
    color: Theme.highlightColor
    visible: flickable !== null && flickable.visibleArea.heightRatio < 1
    opacity: flickable && flickable.moving ? 1.0 : 0.0
    Behavior on opacity { NumberAnimation { duration: 300 } }

    // Declared inside the flickable (a list view keeps it as its own child,
    // a flickable puts it in its content), it stands still over the content.
    Component.onCompleted: {
        if (!flickable && parent && parent.contentItem !== undefined && parent.contentY !== undefined)
            flickable = parent
        else if (!flickable && parent && parent.parent && parent.parent.contentItem === parent)
            flickable = parent.parent
        if (flickable)
            parent = flickable
    }
}
