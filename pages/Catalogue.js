.pragma library

// The catalogue's words as the pages show them. The native side keeps its
// Swedish texts, marked for translation where the catalogue writes them;
// the translation files hold each word's other languages.
// "N/A" stands for a value the catalogue lacks and is never shown.

// "Trä" is a material and a colour; as a colour some languages name it
// otherwise, so it has an entry of its own.
var colourWords = [QT_TRANSLATE_NOOP("Catalogue", "Trä", "colour")]

function present(text) {
    return !!text && text !== "N/A"
}

// A catalogue word in the user's language, as running text shows it, or ""
// for a missing value.
function word(text) {
    return present(text) ? prose(qsTranslate("Catalogue", text)) : ""
}

// A colour in the user's language, or "" for a missing value. The colours
// share their translations with the other words but for those that differ.
function colour(text) {
    return present(text) ? qsTranslate("Catalogue", text, "colour") : ""
}

// What a tool is, as a row says it: its type, power and colour, joined. The
// colour goes in through a format, so that a language whose colour words
// agree with a noun can name it ("цвет: серый"; %2 is it in lower case). A
// line may end after the separator, never before it: no line starts with
// " · ".
function kind(match, separator) {
    var shown = [word(match.type), word(match.power)]
    var hue = colour(match.color)
    //: %1 is the tool's colour after its type and power in a result row, as the details show it; %2 is the same in lower case
    var format = qsTranslate("Catalogue", "%1", "colour after the type and power")
    if (hue)
        shown.push(format.replace("%1", hue).replace("%2", hue.toLowerCase()))
    return shown.filter(function (text) { return text.length > 0 }).join(separator.replace(/^ +/, "\u00A0"))
}

// A match as plain values: a page that shows it later never reads the
// rows, tools and materials that belong to the results' view model.
function summary(row) {
    var tool = row.tool
    return {
        "type": tool.type, "brand": tool.brand, "model": tool.model, "power": tool.power,
        "color": tool.color, "info": tool.info, "image": tool.image,
        "material": row.material.name, "match": row.match, "offset": row.offset
    }
}

// The tool's name: brand and model where the catalogue has them, else its type.
function name(match) {
    var parts = []
    if (present(match.brand))
        parts.push(match.brand)
    if (present(match.model))
        parts.push(match.model)
    return parts.length > 0 ? parts.join(" ") : word(match.type)
}

// A name as a label shows it: never broken after a hyphen or a slash that
// joins two parts of it ("B18/55-F1", "C 18 Li 5,2-Plus"), which line
// breaking otherwise allows.
function unbroken(text) {
    return text.replace(/([\-\/])(?=[^\s\u2060])/g, "$1\u2060")
}

// The name as the pages show it: a line may break between brand and model,
// never inside either ("Clas Ohlson", "GBH 18 V-EC").
function shownName(match) {
    var parts = []
    if (present(match.brand))
        parts.push(whole(match.brand))
    if (present(match.model))
        parts.push(whole(match.model))
    return parts.length > 0 ? parts.join(" ") : word(match.type)
}

// The name where even its model is wider than the line: it breaks between
// words, and a number stays with what follows ("GBH 18 V-EC").
function brokenName(match) {
    return unbroken(prose(name(match)))
}

function whole(text) {
    return unbroken(text).replace(/ /g, "\u00A0")
}

// Running text (a description, a page text with a number) as a label shows
// it: its lines break between words and after a compound's hyphen, but a
// number stays with the word after it, its unit ("230 V", "18 %", "3 s"),
// and a unit with a slash, a range with a dash or a number with a hyphen
// stays whole ("slag/min", "16–24 mm", "4-stegs").
function prose(text) {
    return text.replace(/(\d) (?=[^\s\d])/g, "$1\u00A0").replace(/([\/\u2013]|\d-)(?=\S)/g, "$1\u2060")
}

// The places where a label may break the text, as line breaks: its spaces
// (not the no-break ones), and after a hyphen, dash, slash or soft hyphen
// that a letter follows. The widest line of the result is the narrowest
// width that holds the text without a break inside a word.
function breakable(text) {
    return text.replace(/([\-\u2013\/\u00AD])(?=[^\s\d\u2060\-])/g, "$1\n").replace(/[ \t\r\n]+/g, "\n")
        .replace(/\u00AD/g, "-")
}
