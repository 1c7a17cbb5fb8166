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
        x: photo.width - width
        y: photo.height - height
        width: Math.round(photo.width * 0.35)
        height: width
        radius: width / 2
        color: Theme.rgba(Theme.highlightBackgroundColor, 0.9)

        Image {
            width: Math.round(parent.width * 0.7)
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            height: width
            fillMode: Image.PreserveAspectFit
            source: TypeToImageMapping.getImage(photo.match.type)
            Accessible.role: Accessible.Graphic
            Accessible.name: Catalogue.word(photo.match.type)
        }
    }
}
