import QtQuick 2.6
import Sailfish.Silica 1.0

// A text that takes the box it is given: its font shrinks, down to the
// theme's tiny size as normal text has it, until its widest word fits the
// width and its lines the height. Lines break between words only.
Label {
    id: label
    property int fullSize: Theme.fontSizeMedium
    // The height its lines take at the full size, and at the smallest.
    readonly property real fullHeight: whole.implicitHeight
    readonly property real smallestHeight: smallest.implicitHeight

    // Fitting to the box alone would let a word stick out of the width.
    font.pixelSize: Math.floor(fullSize * Math.min(1, width / Math.max(1, words.implicitWidth)))
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.fontSizeTinyBase
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Text {
        id: words
        visible: false
        font.pixelSize: label.fullSize
        textFormat: Text.PlainText
        // A no-break space ("230 V", "к записи") joins its two words into
        // one; a soft hyphen parts a long word where the line may end in "-".
        text: label.text.split(/[^\S\u00A0]+/).join("\n").replace(/\u00AD/g, "-\n")
    }
    Text {
        id: whole
        visible: false
        width: label.width
        wrapMode: Text.WordWrap
        font.pixelSize: label.fullSize
        textFormat: Text.PlainText
        text: label.text
    }
    Text {
        id: smallest
        visible: false
        width: label.width
        wrapMode: Text.WordWrap
        font.pixelSize: label.minimumPixelSize
        textFormat: Text.PlainText
        text: label.text
    }
}
