pragma Singleton
import QtQuick 2.6

// One palette and type scale for every page, sized for a 540 px wide phone.
QtObject {
    readonly property color background: "#15181e"
    readonly property color surface: "#20252e"
    readonly property color surfaceHigh: "#2a3039"
    readonly property color primary: "#f2f4f7"
    readonly property color secondary: "#9aa4b5"
    readonly property color accent: "#ff9f2e"
    readonly property color accentSoft: "#ffcf8f"

    readonly property int paddingSmall: 8
    readonly property int paddingMedium: 16
    readonly property int paddingLarge: 32

    readonly property int fontSmall: 20
    readonly property int fontMedium: 26
    readonly property int fontLarge: 36
    readonly property int fontHuge: 56
}
