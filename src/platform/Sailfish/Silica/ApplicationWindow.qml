import QtQuick 2.6
import Sailfish.Silica 1.0

// The root of the pages: an item filling the view, with the ambience's
// wallpaper behind the page stack. The cover is made once, as an item of
// its own that the window does not show (objectName "cover"), after the
// window has shown its first frame: the home screen needs it only later.
Item {
    id: window

    property var initialPage
    property var cover
    property int allowedOrientations: Orientation.Portrait | Orientation.Landscape
    property alias pageStack: stack
    property bool applicationActive: Qt.application.state === Qt.ApplicationActive

    width: Math.round(540 * Theme.pixelRatio)
    height: Math.round(960 * Theme.pixelRatio)
    focus: true

    Keys.onPressed: {
        if ((event.key === Qt.Key_Escape || event.key === Qt.Key_Back) && stack.depth > 1) {
            stack.navigateBack()
            event.accepted = true
        }
    }

    Rectangle {
        id: wallpaper
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2b1f5c" }
            GradientStop { position: 0.45; color: "#16184a" }
            GradientStop { position: 1.0; color: "#070a1f" }
        }
    }

    PageStack {
        id: stack
        anchors.fill: parent
    }

    function _createCover() {
        var source = cover
        if (!source)
            return
        if (source.createObject === undefined)
            source = Qt.createComponent(String(source))
        if (source.status === Component.Error) {
            console.warn("Cover not loaded: " + source.errorString())
            return
        }
        var item = source.createObject(window, { "visible": false, "objectName": "cover" })
        item.width = Theme.coverSizeLarge.width
        item.height = Theme.coverSizeLarge.height
        if ("_applicationActive" in item)
            item._applicationActive = Qt.binding(function () { return window.applicationActive })
    }

    Component.onCompleted: {
        if (typeof _silicaStandIn !== "undefined")
            _silicaStandIn.setPageStack(stack)
        else
            _createCover()
        if (initialPage)
            stack.push(initialPage, {}, PageStackAction.Immediate)
    }

    Connections {
        target: typeof _silicaStandIn !== "undefined" ? _silicaStandIn : null
        function onFirstFrameShown() { window._createCover() }
    }
}
