import QtQuick 2.6
import Sailfish.Silica 1.0

// A fact and its value side by side, laid out as the platform's DetailItem
// lays them out, but with lines that break between words only: the
// platform's breaks a long word anywhere ("Аккумулято / р"). The fact is
// in the secondary colour, which stands out from a dark wallpaper more than
// the platform's secondary highlight does.
Item {
    property alias label: labelText.text
    property alias value: valueText.text

    width: parent ? parent.width : 0
    height: Math.max(labelText.height, valueText.height) + 2 * Theme.paddingSmall

    WrappingLabel {
        id: labelText
        x: Theme.horizontalPageMargin
        y: Theme.paddingSmall
        width: Math.max(0, parent.width / 2 - x - Theme.paddingSmall)
        horizontalAlignment: Text.AlignRight
        color: Theme.secondaryColor
        font.pixelSize: Theme.fontSizeSmall
    }
    WrappingLabel {
        id: valueText
        x: parent.width / 2 + Theme.paddingSmall
        y: Theme.paddingSmall
        width: Math.max(0, parent.width / 2 - Theme.paddingSmall - Theme.horizontalPageMargin)
        color: Theme.highlightColor
        font.pixelSize: Theme.fontSizeSmall
    }
}
