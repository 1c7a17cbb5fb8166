import QtQuick 2.6
import Sailfish.Silica 1.0

// A fact and its value side by side, laid out as the platform's DetailItem
// lays them out, or stacked, the fact above its value, where one of their
// words is wider than its half of the row. Lines break between words (the
// platform's break a long word anywhere: "Аккумулято / р"). The fact is in
// the secondary colour, which stands out from a dark wallpaper more than
// the platform's secondary highlight does.
Item {
    id: fact
    property alias label: labelText.text
    property alias value: valueText.text
    // Given by the facts around it, so that they all take one layout.
    property bool stacked: !fitsBeside
    readonly property real halfWidth: Math.max(0, width / 2 - Theme.horizontalPageMargin - Theme.paddingSmall)
    readonly property bool fitsBeside: labelText.widestWord <= halfWidth && valueText.widestWord <= halfWidth

    width: parent ? parent.width : 0
    height: (stacked ? labelText.height + valueText.height
                     : Math.max(labelText.height, valueText.height)) + 2 * Theme.paddingSmall

    WrappingLabel {
        id: labelText
        x: Theme.horizontalPageMargin
        y: Theme.paddingSmall
        width: fact.stacked ? Math.max(0, fact.width - 2 * Theme.horizontalPageMargin) : fact.halfWidth
        horizontalAlignment: fact.stacked ? Text.AlignLeft : Text.AlignRight
        color: Theme.secondaryColor
        font.pixelSize: Theme.fontSizeSmall
    }
    WrappingLabel {
        id: valueText
        x: fact.stacked ? Theme.horizontalPageMargin : fact.width / 2 + Theme.paddingSmall
        y: fact.stacked ? labelText.y + labelText.height : Theme.paddingSmall
        width: fact.stacked ? labelText.width : fact.halfWidth
        color: Theme.highlightColor
        font.pixelSize: Theme.fontSizeSmall
    }
}
