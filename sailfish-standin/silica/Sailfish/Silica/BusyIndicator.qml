import QtQuick 2.6
import Sailfish.Silica 1.0

// A ring whose brighter arc turns while running; hidden when not running.
Item {
    id: indicator

    property bool running
    property int size: BusyIndicatorSize.Medium
    property alias color: ring.color

    width: size === BusyIndicatorSize.ExtraSmall ? Theme.iconSizeSmall
         : size === BusyIndicatorSize.Small ? Theme.iconSizeMedium
         : size === BusyIndicatorSize.Large ? Theme.iconSizeExtraLarge : Theme.iconSizeLarge
    height: width
    opacity: running ? 1.0 : 0.0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 200 } }

    Canvas {
        id: ring
        property color color: Theme.highlightColor
        anchors.fill: parent
        onColorChanged: requestPaint()
        onWidthChanged: requestPaint()
        onPaint: {
            var context = getContext("2d")
            var line = Math.max(2, width / 16)
            var radius = (width - line) / 2
            context.reset()
            context.lineWidth = line
            context.strokeStyle = Qt.rgba(color.r, color.g, color.b, 0.25)
            context.beginPath()
            context.arc(width / 2, height / 2, radius, 0, 2 * Math.PI)
            context.stroke()
            context.strokeStyle = color
            context.lineCap = "round"
            context.beginPath()
            context.arc(width / 2, height / 2, radius, -Math.PI / 2, Math.PI / 2.5)
            context.stroke()
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1200
            loops: Animation.Infinite
            running: indicator.running && indicator.visible
        }
    }
}
