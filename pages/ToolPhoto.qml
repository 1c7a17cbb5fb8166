import QtQuick 2.6
import Sailfish.Silica 1.0
import Vellorin 1.0
import "Catalogue.js" as Catalogue

// A tool's photo with its type's icon in a corner badge.
Image {
    id: photo
    property var match

    height: width
    source: "qrc:///thumbs/" + match.image
    sourceSize: Qt.size(200, 200)
    fillMode: Image.PreserveAspectFit
    smooth: true
    Accessible.role: Accessible.Graphic
    Accessible.name: Catalogue.name(match)

    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom }
        width: Math.round(parent.width * 0.35)
        height: width
        radius: width / 2
        color: Theme.rgba(Theme.highlightBackgroundColor, 0.9)

        Image {
            anchors.centerIn: parent
            width: Math.round(parent.width * 0.7)
            height: width
            fillMode: Image.PreserveAspectFit
            source: TypeToImageMapping.getImage(photo.match.type)
            Accessible.role: Accessible.Graphic
            Accessible.name: Catalogue.word(photo.match.type)
        }
    }
}
