import QtQuick 2.6
import Sailfish.Silica 1.0
import "Catalogue.js" as Catalogue

// A label whose lines break between words and after a compound's hyphen.
// Only a word wider than the whole line is broken inside, where the label
// chooses: nothing is ever cut off or faded out.
Label {
    id: label
    // The widest piece of the text that no line break may split, in the
    // label's font: the narrowest width that breaks no word.
    readonly property real widestWord: words.implicitWidth
    // The whole text on one line, rounded up: a label given this width
    // holds it on one line.
    readonly property real lineWidth: Math.ceil(line.implicitWidth) + 1

    wrapMode: Text.Wrap

    Text {
        id: words
        visible: false
        font: label.font
        textFormat: Text.PlainText
        text: Catalogue.breakable(label.text)
    }
    Text {
        id: line
        visible: false
        font: label.font
        textFormat: Text.PlainText
        text: label.text
    }
}
