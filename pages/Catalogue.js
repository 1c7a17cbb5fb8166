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

// A catalogue word in the user's language, or "" for a missing value.
function word(text) {
    return present(text) ? qsTranslate("Catalogue", text) : ""
}

// A colour in the user's language, or "" for a missing value. The colours
// share their translations with the other words but for those that differ.
function colour(text) {
    return present(text) ? qsTranslate("Catalogue", text, "colour") : ""
}

// What a tool is, as a row says it: its type, power and colour, joined. The
// colour goes in through a format, so that a language whose colour words
// agree with a noun can name it ("цвет: серый"; %2 is it in lower case).
function kind(match, separator) {
    var shown = [word(match.type), word(match.power)]
    var hue = colour(match.color)
    //: %1 is the tool's colour after its type and power in a result row, as the details show it; %2 is the same in lower case
    var format = qsTranslate("Catalogue", "%1", "colour after the type and power")
    if (hue)
        shown.push(format.replace("%1", hue).replace("%2", hue.toLowerCase()))
    return shown.filter(function (text) { return text.length > 0 }).join(separator)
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

// A catalogue text as a label shows it: never broken after a hyphen or a
// slash that joins two parts of a word or number ("B18/55-F1", "slag/min"),
// which line breaking otherwise allows.
function unbroken(text) {
    return text.replace(/([\-\/])(?=\S)/g, "$1\u2060")
}

function shownName(match) {
    return unbroken(name(match))
}
