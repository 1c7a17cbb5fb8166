import QtQuick 2.6

ListView {
    property Item pullDownMenu

    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragAndOvershootBounds
}
