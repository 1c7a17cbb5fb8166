import QtQuick 2.6
import Sailfish.Silica 1.0

// Tinted as the phone tints a single-colour icon: in highlightColor while
// highlighted, else in color once one is given. The desktop has no shaders:
// the theme's image provider paints the tint. The item takes the image's
// size unless given one.
Item {
    id: icon

    property url source
    property bool highlighted
    property color color: "transparent"
    property color highlightColor: Theme.highlightColor
    property alias fillMode: image.fillMode
    property alias sourceSize: image.sourceSize
    property alias status: image.status

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Image {
        id: image
        readonly property color tint: icon.highlighted ? icon.highlightColor : icon.color
        readonly property string address: icon.source.toString()
        readonly property bool themed: address.indexOf("image://theme/") === 0

        anchors.fill: parent
        source: !address || tint.a === 0 || (themed && address.indexOf("?") >= 0) ? address
              : themed ? address + "?" + tint
              : "image://theme/" + encodeURIComponent(address) + "?" + tint
    }
}
