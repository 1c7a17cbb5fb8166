pragma Singleton
import QtQuick 2.6

// One palette and type scale for every page. Sizes are given for a 540 px
// wide phone and scaled by one pixel ratio: the phone's own, where its UI
// library is installed, else the window's short side against 540 px.
QtObject {
    id: theme

    readonly property color background: "#15181e"
    readonly property color surface: "#20252e"
    readonly property color surfaceHigh: "#2a3039"
    readonly property color primary: "#f2f4f7"
    readonly property color secondary: "#9aa4b5"
    readonly property color accent: "#ff9f2e"
    readonly property color accentSoft: "#ffcf8f"

    // The main page keeps this in step with its window.
    property real windowShortSide: 540
    readonly property real phoneRatio: readPhoneRatio()
    readonly property real pixelRatio: phoneRatio > 0 ? phoneRatio : Math.max(windowShortSide, 1) / 540

    readonly property int paddingSmall: scaled(8)
    readonly property int paddingMedium: scaled(16)
    readonly property int paddingLarge: scaled(32)

    readonly property int fontSmall: scaled(20)
    readonly property int fontMedium: scaled(26)
    readonly property int fontLarge: scaled(36)
    readonly property int fontHuge: scaled(56)

    // A length in 540 px phone pixels, in this screen's pixels.
    function scaled(length) {
        return Math.round(length * pixelRatio)
    }

    // The phone's UI library is not a dependency: the desktop and the tests
    // have none, and then the import fails quietly.
    function readPhoneRatio() {
        try {
            var probe = Qt.createQmlObject("import QtQuick 2.6; import Sailfish.Silica 1.0; "
                                           + "QtObject { readonly property real ratio: Theme.pixelRatio }",
                                           theme, "PhoneTheme")
            var ratio = probe.ratio
            probe.destroy()
            return ratio > 0 ? ratio : 0
        } catch (error) {
            return 0
        }
    }
}
