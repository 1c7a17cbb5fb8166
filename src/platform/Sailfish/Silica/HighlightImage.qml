import QtQuick 2.6
import Sailfish.Silica 1.0

// The platform tints its theme icons; the desktop's icon provider draws them
// in the colour given after "?" in the icon's address.
Item {
    id: image

    property url source
    property color color: Theme.primaryColor
    property color highlightColor: Theme.highlightColor
    property bool highlighted
    property alias sourceSize: picture.sourceSize
    property alias fillMode: picture.fillMode
    property alias status: picture.status

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight

    Image {
        id: picture
        anchors.fill: parent
        source: {
            var address = String(image.source)
            if (address.indexOf("image://theme/") !== 0 || address.indexOf("?") >= 0)
                return image.source
            return address + "?" + (image.highlighted ? image.highlightColor : image.color)
        }
    }
}
