pragma Singleton
import QtQuick 2.6

// The platform's default dark ambience. Every size is the platform's value at
// pixel ratio 1.0 (its first 540×960 phone, as the public Sailfish OS
// developer documentation and the platform's theme sources list them: fonts
// 20/24/28/32/40/50/64, paddings 6/12/24, items 70/80/100/110/135/180, icons
// 24/32/64/96/128 and launcher 86, buttons 234/292/444, covers 148×237 and
// 234×374) times the pixel ratio. The ratio is handed over by the desktop
// start-up code (SilicaStandIn::prepare); 1.0 when it is not.
QtObject {
    readonly property real pixelRatio: typeof _silicaStandIn !== "undefined" && _silicaStandIn
                                       ? _silicaStandIn.pixelRatio : 1.0

    readonly property color primaryColor: "#ffffff"
    readonly property color secondaryColor: Qt.rgba(1, 1, 1, 0.6)
    readonly property color highlightColor: "#8fd6ff"
    readonly property color secondaryHighlightColor: Qt.rgba(0.561, 0.839, 1, 0.6)
    readonly property color highlightBackgroundColor: "#3fb0ff"
    readonly property real highlightBackgroundOpacity: 0.3
    readonly property color highlightDimmerColor: "#0a1a33"
    readonly property color overlayBackgroundColor: "#10102a"
    readonly property color errorColor: "#ff4d4d"

    readonly property string fontFamily: Qt.application.font.family
    readonly property string fontFamilyHeading: Qt.application.font.family

    readonly property int fontSizeTiny: Math.round(20 * pixelRatio)
    readonly property int fontSizeExtraSmall: Math.round(24 * pixelRatio)
    readonly property int fontSizeSmall: Math.round(28 * pixelRatio)
    readonly property int fontSizeMedium: Math.round(32 * pixelRatio)
    readonly property int fontSizeLarge: Math.round(40 * pixelRatio)
    readonly property int fontSizeExtraLarge: Math.round(50 * pixelRatio)
    readonly property int fontSizeHuge: Math.round(64 * pixelRatio)

    readonly property real paddingSmall: Math.round(6 * pixelRatio)
    readonly property real paddingMedium: Math.round(12 * pixelRatio)
    readonly property real paddingLarge: Math.round(24 * pixelRatio)
    readonly property real horizontalPageMargin: Math.round(24 * pixelRatio)

    readonly property real itemSizeExtraSmall: Math.round(70 * pixelRatio)
    readonly property real itemSizeSmall: Math.round(80 * pixelRatio)
    readonly property real itemSizeMedium: Math.round(100 * pixelRatio)
    readonly property real itemSizeLarge: Math.round(110 * pixelRatio)
    readonly property real itemSizeExtraLarge: Math.round(135 * pixelRatio)
    readonly property real itemSizeHuge: Math.round(180 * pixelRatio)

    readonly property real iconSizeExtraSmall: Math.round(24 * pixelRatio)
    readonly property real iconSizeSmall: Math.round(32 * pixelRatio)
    readonly property real iconSizeMedium: Math.round(64 * pixelRatio)
    readonly property real iconSizeLarge: Math.round(96 * pixelRatio)
    readonly property real iconSizeExtraLarge: Math.round(128 * pixelRatio)
    readonly property real iconSizeLauncher: Math.round(86 * pixelRatio)

    readonly property real buttonWidthSmall: Math.round(234 * pixelRatio)
    readonly property real buttonWidthMedium: Math.round(292 * pixelRatio)
    readonly property real buttonWidthLarge: Math.round(444 * pixelRatio)

    readonly property size coverSizeSmall: Qt.size(Math.round(148 * pixelRatio), Math.round(237 * pixelRatio))
    readonly property size coverSizeLarge: Qt.size(Math.round(234 * pixelRatio), Math.round(374 * pixelRatio))

    function rgba(color, opacity) {
        return Qt.rgba(color.r, color.g, color.b, opacity)
    }

    // Wraps every case-insensitive occurrence of the pattern in a font tag.
    function highlightText(text, pattern, color) {
        var source = String(text)
        var needle = String(pattern)
        if (needle.length === 0)
            return source
        var escaped = needle.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
        return source.replace(new RegExp(escaped, "gi"), function (match) {
            return "<font color=\"" + color + "\">" + match + "</font>"
        })
    }
}
