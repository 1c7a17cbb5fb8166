import QtQuick 2.6
import Sailfish.Silica 1.0

// The platform's mark that a page lies beneath: a glowing half-pill on the
// page's left edge, in the header's band. A tap on it goes back.
MouseArea {
    id: mark
    readonly property Item page: parent

    objectName: "pageStackIndicator"
    z: 10000
    width: Theme.itemSizeSmall
    height: page.isPortrait ? Theme.itemSizeLarge : Theme.itemSizeSmall
    visible: page._stackIndex > 0 && page.backNavigation
    onClicked: {
        if (page.pageContainer)
            page.pageContainer.navigateBack()
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: -width / 2
        width: Math.round(Theme.paddingMedium * 3)
        height: Math.round(Theme.itemSizeExtraSmall * 0.8)
        radius: width / 2
        color: mark.pressed ? Theme.highlightColor : Theme.primaryColor
        opacity: 0.15
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: -width / 2
        width: Math.round(Theme.paddingMedium * 1.5)
        height: Math.round(Theme.itemSizeExtraSmall / 2)
        radius: width / 2
        color: mark.pressed ? Theme.highlightColor : Theme.primaryColor
        opacity: 0.9
    }
}
