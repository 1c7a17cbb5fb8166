import QtQuick 2.6
import Sailfish.Silica 1.0
import Vellorin 1.0
import "Catalogue.js" as Catalogue

// A tool's photo with its type's icon in a corner badge. The photos have
// light backgrounds: a faint frame keeps them apart from a light ambience.
// The icons are white shapes, tinted to the theme's text colour on a badge
// of its highlight, so that they read in a dark and in a light ambience.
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
        anchors.fill: parent
        color: "transparent"
        border.color: Theme.rgba(Theme.primaryColor, 0.3)
        border.width: Math.max(1, Math.round(Theme.pixelRatio))
    }

    Rectangle {
        x: photo.width - width
        y: photo.height - height
        width: Math.round(photo.width * 0.35)
        height: width
        radius: width / 2
        color: Theme.highlightDimmerColor
        border.color: Theme.highlightColor
        border.width: Math.max(1, Math.round(Theme.pixelRatio))

        HighlightImage {
            objectName: "typeIcon"
            width: Math.round(parent.width * 0.7)
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            height: width
            source: TypeToImageMapping.getImage(photo.match.type)
            color: Theme.primaryColor
            Accessible.role: Accessible.Graphic
            Accessible.name: Catalogue.word(photo.match.type)
        }
    }
}
