import QtQuick 2.6

// Pulled vertically even when its content fits, so that a pulley menu opens.
Flickable {
    property Item pullDownMenu

    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragAndOvershootBounds
}
