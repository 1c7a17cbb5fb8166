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

// The tools' descriptions, in catalogue order. Three end in a character that
// does not show, written as an escape as the native catalogue writes it.
var catalogueDescriptions = [
    QT_TRANSLATE_NOOP("Catalogue", "LED-belysning och ergonomiskt handtag. 18V. 2,5kg. SDS-Plus"),
    QT_TRANSLATE_NOOP("Catalogue", "Slagstyrka på 1,7J. Upp till 153 hål. Effektivt arbete 2,6kg."),
    QT_TRANSLATE_NOOP("Catalogue", "Klarar betongborrning upp till 20mm. 4400 slag/min. Rotationsstopp."),
    QT_TRANSLATE_NOOP("Catalogue", "Nyckellös chuck. Levereras med djupanslag och sidohandtag. 230 V."),
    QT_TRANSLATE_NOOP("Catalogue", "Fyrväxlad med bröstsköld. 4 m kabel. Konisk spindel. Hög kontaktkraft."),
    QT_TRANSLATE_NOOP("Catalogue", "Twinhammer huset är tillverkad i komposit."),
    QT_TRANSLATE_NOOP("Catalogue", "Baserad på populära 2135QTiMAX 1,8 kg."),
    QT_TRANSLATE_NOOP("Catalogue", "610Nm 112 mm."),
    QT_TRANSLATE_NOOP("Catalogue", "M18 Heavy-Duty FUEL REDLITHIUM-ION™ stapelbar väska."),
    QT_TRANSLATE_NOOP("Catalogue", "Täcker ett brett spektrum av arbetsuppgifter. 30 cm per minut. Enkel att transportera."),
    QT_TRANSLATE_NOOP("Catalogue", "Ergonomiskt D-handtag. Låsbar brytare. Dubbelisolerat aluminiumhus. Verktygsfäste för tre typer av mejslar."),
    QT_TRANSLATE_NOOP("Catalogue", "Endast 8m/S2 rekyldämpade handtag. Självbrytande kol."),
    QT_TRANSLATE_NOOP("Catalogue", "16-24 mm borrning, max 10% lättare Slirkoppling\x20"),
    QT_TRANSLATE_NOOP("Catalogue", "Geringsbart ±45°. Nollspänningsskydd. Dorn och nycklar."),
    QT_TRANSLATE_NOOP("Catalogue", "Lackerat aluminiumhölje. Rörligt borrbord"),
    QT_TRANSLATE_NOOP("Catalogue", "Trespaksnav. 400. 3-fas. 50 Hz\uFEFF"),
    QT_TRANSLATE_NOOP("Catalogue", "Snedskurna kugghjul. Runt bord med T-spår. IP 44"),
    QT_TRANSLATE_NOOP("Catalogue", "Enkel figursågning. 4-stegspendling. Verktygslös djupurladdning."),
    QT_TRANSLATE_NOOP("Catalogue", "Extra behaglig prestanda. Optimal sikt över såglinjen. Noggranna arbeten. Icke repande."),
    QT_TRANSLATE_NOOP("Catalogue", "T-fäste. Gummibelagt handtag. STANDARD dammutsugsport. Intelligent strömbrytare."),
    QT_TRANSLATE_NOOP("Catalogue", "Underlättar när du ska såga. Kan minska mängden spån. Sidoanslag för bättre kontroll."),
    QT_TRANSLATE_NOOP("Catalogue", "Kapning av vanliga material. Idealisk för kapning även över huvudet. Upphängningskrok."),
    QT_TRANSLATE_NOOP("Catalogue", "För den entusiastiske hobbysnickaren. Klarar både finlir och större arbeten. Snabbspak."),
    QT_TRANSLATE_NOOP("Catalogue", "Brivold större sågserie. Kontrollpanelen är i sig unik. Aktiv och passiv säkerhet."),
    QT_TRANSLATE_NOOP("Catalogue", "Ljudeffekt 95.0 dB(A). Svetsad stålkonstruktion förhindrar oavsiktlig start."),
    QT_TRANSLATE_NOOP("Catalogue", "Spindellås och engrepps snabbchuck. Kompakt ramkonstruktion."),
    QT_TRANSLATE_NOOP("Catalogue", "0,64kg. Batteriet når full kapacitet."),
    QT_TRANSLATE_NOOP("Catalogue", "Tyska verktyg. För hemma- och industriellt bruk. 140 års erfarenhet."),
    QT_TRANSLATE_NOOP("Catalogue", "Ferdan Kvisto förändras ständigt. Speciellt för virkeshantering."),
    QT_TRANSLATE_NOOP("Catalogue", "Nürtingen i Tyskland och Shanghai i Kina. Den första vinkelslipen."),
    QT_TRANSLATE_NOOP("Catalogue", "Fläktsystem. Sprängskydd. Smal greppomkrets. Återstartsskydd."),
    QT_TRANSLATE_NOOP("Catalogue", "Epoxybehandlat fält och ankare. Extra platt växelhuvud."),
    QT_TRANSLATE_NOOP("Catalogue", "Ställbart stödhandtag. LiveTool Indicator. GripZone."),
    QT_TRANSLATE_NOOP("Catalogue", "POWERSTATE line lock-out. FIXTEC mutter. Stapelbar HD."),
    QT_TRANSLATE_NOOP("Catalogue", "EC-motor. Kompakt och sladdlös. Smidiga skivbyten."),
    QT_TRANSLATE_NOOP("Catalogue", "Rundmagasin. Panelfot. Justerbar bälteskrok. Underhållsvänlig."),
    QT_TRANSLATE_NOOP("Catalogue", "Returluftutsläpp i bakkant. Enkel- eller serieskott. Inbyggt LED-ljus."),
    QT_TRANSLATE_NOOP("Catalogue", "För vinklad F16 dyckert. Skjuter antal."),
    QT_TRANSLATE_NOOP("Catalogue", "5,3 Kg. Eftersträvar innovation. Fabriker i USA, Kina, Storbritannien, Rumänien och Brasilien."),
    QT_TRANSLATE_NOOP("Catalogue", "Aluminiummagasin. För spik."),
    QT_TRANSLATE_NOOP("Catalogue", "Fina snitt. Praktisk såg. Kompakt."),
    QT_TRANSLATE_NOOP("Catalogue", "Teflonbehandlat blad."),
    QT_TRANSLATE_NOOP("Catalogue", "7 Tänder. Bra på stöt."),
    QT_TRANSLATE_NOOP("Catalogue", "Lillebror till Sandvik 277. Ditt livs såg."),
    QT_TRANSLATE_NOOP("Catalogue", "Skräddarsyr. WiFi. Animerade steg-för-steg. Kreativa drömmar."),
    QT_TRANSLATE_NOOP("Catalogue", "Sicksack. Spolningsautomatik. Sömnadshastighet: 350."),
    QT_TRANSLATE_NOOP("Catalogue", "Senaste modellen. Frontmatad spolkapsel. Lätt att förstå."),
    QT_TRANSLATE_NOOP("Catalogue", "Låg egenvikt. Dubbelhärdade kanter. Magnetisk spikhållare. Driver som en 28 oz."),
    QT_TRANSLATE_NOOP("Catalogue", "Stålrörskaft. Greppvänlig."),
    QT_TRANSLATE_NOOP("Catalogue", "Helsmidd. Gummihandtag."),
    QT_TRANSLATE_NOOP("Catalogue", "1045 medium. Öppnar burkar. Funktioner för spikutdragning."),
    QT_TRANSLATE_NOOP("Catalogue", "Klysen är optimerad. Kan användas som regelriktare. Ställbar i nio steg."),
    QT_TRANSLATE_NOOP("Catalogue", "Smidig kofot för att riva."),
    QT_TRANSLATE_NOOP("Catalogue", "Smidig ryggsele. Justerbar bladöppning. Klipper grenar."),
    QT_TRANSLATE_NOOP("Catalogue", "Klassikern bland sekatörer. Är modern. Säker låsning."),
    QT_TRANSLATE_NOOP("Catalogue", "Når nästan överallt. Helt och hållet gömd. Håller växtmaterialet på plats."),
    QT_TRANSLATE_NOOP("Catalogue", "Plåtsax med klippkapacitet."),
    QT_TRANSLATE_NOOP("Catalogue", "Kort, översikt över klippstället Robust utförande\x20"),
    QT_TRANSLATE_NOOP("Catalogue", "1 mm mjukt stålplåt. Smal konstruktion. Startar i fall."),
    QT_TRANSLATE_NOOP("Catalogue", "Fyrfaldigt säkerhetssystem. Keramikbelagda pumpkolvar. Totalstopp."),
    QT_TRANSLATE_NOOP("Catalogue", "rengöring runt huset")
]

function present(text) {
    return !!text && text !== "N/A"
}

// A catalogue word in the user's language, as running text shows it, or ""
// for a missing value.
function word(text) {
    return present(text) ? prose(qsTranslate("Catalogue", text)) : ""
}

// The catalogue words that are present, in the user's language, joined. A
// line may end after the separator, never before it: no line starts with
// " · ".
function words(texts, separator) {
    var shown = []
    for (var i = 0; i < texts.length; ++i) {
        if (present(texts[i]))
            shown.push(word(texts[i]))
    }
    return shown.join(separator.replace(/^ +/, "\u00A0"))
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
}
