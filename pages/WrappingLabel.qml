import QtQuick 2.6
import Sailfish.Silica 1.0

// A label whose lines break between words only. Where one of its words is
// wider than the whole line (a long word in a very narrow window), the text
// keeps to one line that fades out instead of breaking inside that word.
Label {
    id: label
    // The widest of the text's words in the label's font.
    readonly property real widestWord: words.implicitWidth
    // The whole text on one line, rounded up: a label given this width
    // holds it on one line.
    readonly property real lineWidth: Math.ceil(line.implicitWidth) + 1

    wrapMode: widestWord > width ? Text.NoWrap : Text.WordWrap
    truncationMode: wrapMode === Text.NoWrap ? TruncationMode.Fade : TruncationMode.None

    Text {
        id: words
        visible: false
        font: label.font
        textFormat: Text.PlainText
        // A no-break space ("230 V", "к записи") joins its two words into
        // one; a soft hyphen parts a long word where the line may end in "-".
        text: label.text.split(/[^\S\u00A0]+/).join("\n").replace(/\u00AD/g, "-\n")
    }
    Text {
        id: line
        visible: false
        font: label.font
        textFormat: Text.PlainText
        text: label.text
    }
}
