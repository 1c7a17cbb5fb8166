.pragma library

// The catalogue's words as the pages show them. The native side keeps its
// Swedish texts, marked for translation where the catalogue writes them;
// the translation files hold each word's other languages.
// "N/A" stands for a value the catalogue lacks and is never shown.

function present(text) {
    return !!text && text !== "N/A"
}

// A catalogue word in the user's language, or "" for a missing value.
function word(text) {
    return present(text) ? qsTranslate("Catalogue", text) : ""
}

// The catalogue words that are present, in the user's language, joined.
function words(texts, separator) {
    var shown = []
    for (var i = 0; i < texts.length; ++i) {
        if (present(texts[i]))
            shown.push(word(texts[i]))
    }
    return shown.join(separator)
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
