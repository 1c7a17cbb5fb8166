.pragma library

// The catalogue's words as the pages show them. The native side keeps its
// Swedish texts; the translation files hold each word's other languages.
// "N/A" stands for a value the catalogue lacks and is never shown.

var catalogueWords = [
    // tool types; the jigsaw's å is stored decomposed (a and a combining
    // ring), exactly as the catalogue writes it
    QT_TRANSLATE_NOOP("Catalogue", "Bandsåg"), QT_TRANSLATE_NOOP("Catalogue", "Bilhammare"),
    QT_TRANSLATE_NOOP("Catalogue", "Fogsvans"), QT_TRANSLATE_NOOP("Catalogue", "Hammare"),
    QT_TRANSLATE_NOOP("Catalogue", "Högtryckstvätt"), QT_TRANSLATE_NOOP("Catalogue", "Kofot"),
    QT_TRANSLATE_NOOP("Catalogue", "Mutterdragare"), QT_TRANSLATE_NOOP("Catalogue", "Pelarborrmaskin"),
    QT_TRANSLATE_NOOP("Catalogue", "Plåtsax"), QT_TRANSLATE_NOOP("Catalogue", "Sekatör"),
    QT_TRANSLATE_NOOP("Catalogue", "Skruvdragare"), QT_TRANSLATE_NOOP("Catalogue", "Slagborr"),
    QT_TRANSLATE_NOOP("Catalogue", "Spikpistol"), QT_TRANSLATE_NOOP("Catalogue", "Sticksåg"),
    QT_TRANSLATE_NOOP("Catalogue", "Symaskin"), QT_TRANSLATE_NOOP("Catalogue", "Vinkelslip"),
    // power sources
    QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Batteri"),
    QT_TRANSLATE_NOOP("Catalogue", "Bensin"), QT_TRANSLATE_NOOP("Catalogue", "Biceps"),
    QT_TRANSLATE_NOOP("Catalogue", "Gas"), QT_TRANSLATE_NOOP("Catalogue", "Kraft"),
    QT_TRANSLATE_NOOP("Catalogue", "Luft"), QT_TRANSLATE_NOOP("Catalogue", "Ånga"),
    // colours
    QT_TRANSLATE_NOOP("Catalogue", "Blank"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
    QT_TRANSLATE_NOOP("Catalogue", "Grå"), QT_TRANSLATE_NOOP("Catalogue", "Grön"),
    QT_TRANSLATE_NOOP("Catalogue", "Gul"), QT_TRANSLATE_NOOP("Catalogue", "Guld"),
    QT_TRANSLATE_NOOP("Catalogue", "Ljusblå"), QT_TRANSLATE_NOOP("Catalogue", "Mörkgrå"),
    QT_TRANSLATE_NOOP("Catalogue", "Orange"), QT_TRANSLATE_NOOP("Catalogue", "Röd"),
    QT_TRANSLATE_NOOP("Catalogue", "Silver"), QT_TRANSLATE_NOOP("Catalogue", "Snorgrön"),
    QT_TRANSLATE_NOOP("Catalogue", "Svart"), QT_TRANSLATE_NOOP("Catalogue", "Trä"),
    QT_TRANSLATE_NOOP("Catalogue", "Turkos"), QT_TRANSLATE_NOOP("Catalogue", "Vit"),
    // materials
    QT_TRANSLATE_NOOP("Catalogue", "Betong"), QT_TRANSLATE_NOOP("Catalogue", "Blötjärn"),
    QT_TRANSLATE_NOOP("Catalogue", "Metall"), QT_TRANSLATE_NOOP("Catalogue", "Stål"),
    QT_TRANSLATE_NOOP("Catalogue", "Järn"), QT_TRANSLATE_NOOP("Catalogue", "Oxiderad Aluminium"),
    QT_TRANSLATE_NOOP("Catalogue", "Aluminium"), QT_TRANSLATE_NOOP("Catalogue", "Jord"),
    QT_TRANSLATE_NOOP("Catalogue", "Grus"), QT_TRANSLATE_NOOP("Catalogue", "Ek"),
    QT_TRANSLATE_NOOP("Catalogue", "Björk"), QT_TRANSLATE_NOOP("Catalogue", "Tyg"),
    QT_TRANSLATE_NOOP("Catalogue", "Plast"), QT_TRANSLATE_NOOP("Catalogue", "Nylon"),
    QT_TRANSLATE_NOOP("Catalogue", "Plåt"), QT_TRANSLATE_NOOP("Catalogue", "Tapet"),
    QT_TRANSLATE_NOOP("Catalogue", "Glas"), QT_TRANSLATE_NOOP("Catalogue", "Magnet"),
    QT_TRANSLATE_NOOP("Catalogue", "Magnesium"), QT_TRANSLATE_NOOP("Catalogue", "Silicon"),
    QT_TRANSLATE_NOOP("Catalogue", "Gummi"), QT_TRANSLATE_NOOP("Catalogue", "Gjutjärn"),
    QT_TRANSLATE_NOOP("Catalogue", "Plexiglas"), QT_TRANSLATE_NOOP("Catalogue", "Papper"),
    QT_TRANSLATE_NOOP("Catalogue", "Kakel"), QT_TRANSLATE_NOOP("Catalogue", "Wellpapp"),
    QT_TRANSLATE_NOOP("Catalogue", "Kartong"), QT_TRANSLATE_NOOP("Catalogue", "Eternit"),
    QT_TRANSLATE_NOOP("Catalogue", "Asbest"), QT_TRANSLATE_NOOP("Catalogue", "Lin"),
    QT_TRANSLATE_NOOP("Catalogue", "Koppar"), QT_TRANSLATE_NOOP("Catalogue", "PCB"),
    QT_TRANSLATE_NOOP("Catalogue", "Teflon"), QT_TRANSLATE_NOOP("Catalogue", "Kisel"),
    QT_TRANSLATE_NOOP("Catalogue", "PVC"), QT_TRANSLATE_NOOP("Catalogue", "Fjäderstål"),
    QT_TRANSLATE_NOOP("Catalogue", "Tegel"), QT_TRANSLATE_NOOP("Catalogue", "Hud")
]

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
