import QtQuick 2.6
import Sailfish.Silica 1.0

// Transparent: the window's wallpaper shows through.
MouseArea {
    id: page

    property int status: PageStatus.Inactive
    property bool backNavigation: true
    property bool showNavigationIndicator: true
    property int allowedOrientations: Orientation.Portrait | Orientation.Landscape
    readonly property int orientation: width > height ? Orientation.Landscape : Orientation.Portrait
    readonly property bool isPortrait: orientation === Orientation.Portrait
    readonly property bool isLandscape: orientation === Orientation.Landscape
    property Item pageContainer
    property int _stackIndex: -1

    // The platform's mark for "a page lies beneath": a glowing half-pill on
    // the left edge, centred in the header's band; a tap on it goes back.
    MouseArea {
        id: indicator
        objectName: "pageStackIndicator"
        z: 10000
        width: Theme.itemSizeSmall
        height: page.isPortrait ? Theme.itemSizeLarge : Theme.itemSizeSmall
        visible: page._stackIndex > 0 && page.showNavigationIndicator && page.backNavigation
        onClicked: if (page.pageContainer) page.pageContainer.navigateBack()

        Rectangle {
            width: Math.round(Theme.paddingMedium * 1.5)
            height: Math.round(Theme.itemSizeExtraSmall / 2)
            x: -width / 2
            y: Math.round((indicator.height - height) / 2)
            radius: width / 2
            color: indicator.pressed ? Theme.highlightColor : Theme.primaryColor
            opacity: 0.9
        }
        Rectangle {
            width: Math.round(Theme.paddingMedium * 3)
            height: Math.round(Theme.itemSizeExtraSmall * 0.8)
            x: -width / 2
            y: Math.round((indicator.height - height) / 2)
            radius: width / 2
            color: indicator.pressed ? Theme.highlightColor : Theme.primaryColor
            opacity: 0.15
        }
    }
}
