// The tool catalogue, one entry per tool, in catalogue order: the one place a
// tool is written. No include guard: ToolRepository reads the entries to
// count them, to declare the classes and to create one object of each.
//
// SONVIK_TOOL(Class, type, brand, model, power, color, info): the words the
// pages translate are marked where they stand, for lupdate; brands and
// models stay as their makers write them; the jigsaw's type is marked in
// ToolTypes.h. The image is the class name with ".png". Three descriptions
// end in a character that does not show; it is written as an escape so that
// it stays visible here. lupdate reads no u8 literal, so the texts are plain
// ones, which the compiler stores in UTF-8.

#ifndef SONVIK_TOOL
#include <QString>
#include <QtGlobal>

#include "ITool.h"
#include "ToolTypes.h"

// By default an entry declares an ITool whose accessors decode their UTF-8
// text afresh on every call.
#define SONVIK_TOOL(Class, typeText, brandText, modelText, powerText, colorText, infoText) \
    class Class : public ITool                                                            \
    {                                                                                     \
    public:                                                                               \
        QString type() const override { return QString::fromUtf8(typeText); }            \
        QString brand() const override { return QString::fromUtf8(brandText); }          \
        QString power() const override { return QString::fromUtf8(powerText); }          \
        QString model() const override { return QString::fromUtf8(modelText); }          \
        QString info() const override { return QString::fromUtf8(infoText); }            \
        QString color() const override { return QString::fromUtf8(colorText); }          \
        QString image() const override { return QString::fromUtf8(#Class ".png"); }      \
    };
#endif

SONVIK_TOOL(MakitaDHR165Z, QT_TRANSLATE_NOOP("Catalogue", "Slagborr"), "Makita", "DHR165Z",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
            QT_TRANSLATE_NOOP("Catalogue", "LED-belysning och ergonomiskt handtag. 18V. 2,5kg. SDS-Plus"))
SONVIK_TOOL(BoschGBH18VEC, QT_TRANSLATE_NOOP("Catalogue", "Slagborr"), "Bosch", "GBH 18 V-EC",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
            QT_TRANSLATE_NOOP("Catalogue", "Slagstyrka på 1,7J. Upp till 153 hål. Effektivt arbete 2,6kg."))
SONVIK_TOOL(DeWaltDCH243N, QT_TRANSLATE_NOOP("Catalogue", "Slagborr"), "DeWalt", "DCH243N",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Gul"),
            QT_TRANSLATE_NOOP("Catalogue", "Klarar betongborrning upp till 20mm. 4400 slag/min. Rotationsstopp."))
SONVIK_TOOL(CocraftHI_850T, QT_TRANSLATE_NOOP("Catalogue", "Slagborr"), "Cocraft", "HI 850-T",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Ljusblå"),
            QT_TRANSLATE_NOOP("Catalogue", "Nyckellös chuck. Levereras med djupanslag och sidohandtag. 230 V."))
SONVIK_TOOL(MilwaukeeB432, QT_TRANSLATE_NOOP("Catalogue", "Slagborr"), "Milwaukee", "B4-32",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Röd"),
            QT_TRANSLATE_NOOP("Catalogue", "Fyrväxlad med bröstsköld. 4 m kabel. Konisk spindel. Hög kontaktkraft."))
SONVIK_TOOL(AmProVE3623, QT_TRANSLATE_NOOP("Catalogue", "Mutterdragare"), "AmPro", "VE-3623",
            QT_TRANSLATE_NOOP("Catalogue", "Luft"), QT_TRANSLATE_NOOP("Catalogue", "Svart"),
            QT_TRANSLATE_NOOP("Catalogue", "Twinhammer huset är tillverkad i komposit."))
SONVIK_TOOL(IR2135QXPA, QT_TRANSLATE_NOOP("Catalogue", "Mutterdragare"), "IR", "2135QXPA",
            QT_TRANSLATE_NOOP("Catalogue", "Luft"), QT_TRANSLATE_NOOP("Catalogue", "Svart"),
            QT_TRANSLATE_NOOP("Catalogue", "Baserad på populära 2135QTiMAX 1,8 kg."))
SONVIK_TOOL(RodcraftVT43640, QT_TRANSLATE_NOOP("Catalogue", "Mutterdragare"), "Rodcraft", "VT-43640",
            QT_TRANSLATE_NOOP("Catalogue", "Luft"), QT_TRANSLATE_NOOP("Catalogue", "Mörkgrå"),
            QT_TRANSLATE_NOOP("Catalogue", "610Nm 112 mm."))
SONVIK_TOOL(MilwaukeeCHIWF34502X, QT_TRANSLATE_NOOP("Catalogue", "Mutterdragare"), "Milwaukee", "CHIWF34-502X",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Röd"),
            QT_TRANSLATE_NOOP("Catalogue", "M18 Heavy-Duty FUEL REDLITHIUM-ION™ stapelbar väska."))
SONVIK_TOOL(AtlasCopcoCobraCombi, QT_TRANSLATE_NOOP("Catalogue", "Bilhammare"), "AtlasCopco", "Cobra Combi",
            QT_TRANSLATE_NOOP("Catalogue", "Bensin"), QT_TRANSLATE_NOOP("Catalogue", "Gul"),
            QT_TRANSLATE_NOOP("Catalogue", "Täcker ett brett spektrum av arbetsuppgifter. 30 cm per minut. Enkel att transportera."))
SONVIK_TOOL(HitachiH65SB2, QT_TRANSLATE_NOOP("Catalogue", "Bilhammare"), "Hitachi", "H65SB2",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Silver"),
            QT_TRANSLATE_NOOP("Catalogue", "Ergonomiskt D-handtag. Låsbar brytare. Dubbelisolerat aluminiumhus. Verktygsfäste för tre typer av mejslar."))
SONVIK_TOOL(BoschGSH27, QT_TRANSLATE_NOOP("Catalogue", "Bilhammare"), "Bosch", "GSH 27",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
            QT_TRANSLATE_NOOP("Catalogue", "Endast 8m/S2 rekyldämpade handtag. Självbrytande kol."))
SONVIK_TOOL(MilwaukeeCHM902C, QT_TRANSLATE_NOOP("Catalogue", "Bilhammare"), "Milwaukee", "CHM-902C",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Röd"),
            QT_TRANSLATE_NOOP("Catalogue", "16-24 mm borrning, max 10% lättare Slirkoppling\x20"))
SONVIK_TOOL(PELAZQJ4132K, QT_TRANSLATE_NOOP("Catalogue", "Pelarborrmaskin"), "PELA", "ZQJ4132K",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Grå"),
            QT_TRANSLATE_NOOP("Catalogue", "Geringsbart ±45°. Nollspänningsskydd. Dorn och nycklar."))
SONVIK_TOOL(WilescoM51, QT_TRANSLATE_NOOP("Catalogue", "Pelarborrmaskin"), "Wilesco", "M51",
            QT_TRANSLATE_NOOP("Catalogue", "Ånga"), QT_TRANSLATE_NOOP("Catalogue", "Grå"),
            QT_TRANSLATE_NOOP("Catalogue", "Lackerat aluminiumhölje. Rörligt borrbord"))
SONVIK_TOOL(NANA, QT_TRANSLATE_NOOP("Catalogue", "Pelarborrmaskin"), "N/A", "N/A",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Grå"),
            QT_TRANSLATE_NOOP("Catalogue", "Trespaksnav. 400. 3-fas. 50 Hz\uFEFF"))
SONVIK_TOOL(PELAT32, QT_TRANSLATE_NOOP("Catalogue", "Pelarborrmaskin"), "PELA", "T-32",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Grå"),
            QT_TRANSLATE_NOOP("Catalogue", "Snedskurna kugghjul. Runt bord med T-spår. IP 44"))
SONVIK_TOOL(BoschGST, ToolTypes::jigsaw, "Bosch", "GST",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
            QT_TRANSLATE_NOOP("Catalogue", "Enkel figursågning. 4-stegspendling. Verktygslös djupurladdning."))
SONVIK_TOOL(Milwaukee244520, ToolTypes::jigsaw, "Milwaukee", "2445-20",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Röd"),
            QT_TRANSLATE_NOOP("Catalogue", "Extra behaglig prestanda. Optimal sikt över såglinjen. Noggranna arbeten. Icke repande."))
SONVIK_TOOL(DeWaltDCS331N, ToolTypes::jigsaw, "DeWalt", "DCS331N",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Gul"),
            QT_TRANSLATE_NOOP("Catalogue", "T-fäste. Gummibelagt handtag. STANDARD dammutsugsport. Intelligent strömbrytare."))
SONVIK_TOOL(ClasOhlson409712, ToolTypes::jigsaw, "Clas Ohlson", "40-9712",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Vit"),
            QT_TRANSLATE_NOOP("Catalogue", "Underlättar när du ska såga. Kan minska mängden spån. Sidoanslag för bättre kontroll."))
SONVIK_TOOL(DeWaltDCS371NT, QT_TRANSLATE_NOOP("Catalogue", "Bandsåg"), "DeWalt", "DCS371NT",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Gul"),
            QT_TRANSLATE_NOOP("Catalogue", "Kapning av vanliga material. Idealisk för kapning även över huvudet. Upphängningskrok."))
SONVIK_TOOL(PELAHBS350H, QT_TRANSLATE_NOOP("Catalogue", "Bandsåg"), "PELA", "HBS350H",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Grå"),
            QT_TRANSLATE_NOOP("Catalogue", "För den entusiastiske hobbysnickaren. Klarar både finlir och större arbeten. Snabbspak."))
SONVIK_TOOL(AUTDC550, QT_TRANSLATE_NOOP("Catalogue", "Bandsåg"), "AUT", "DC 550",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Grå"),
            QT_TRANSLATE_NOOP("Catalogue", "Brivold större sågserie. Kontrollpanelen är i sig unik. Aktiv och passiv säkerhet."))
SONVIK_TOOL(DeWaltDW876QS, QT_TRANSLATE_NOOP("Catalogue", "Bandsåg"), "DeWalt", "DW876-QS",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Gul"),
            QT_TRANSLATE_NOOP("Catalogue", "Ljudeffekt 95.0 dB(A). Svetsad stålkonstruktion förhindrar oavsiktlig start."))
SONVIK_TOOL(MakitaDDF453SYE, QT_TRANSLATE_NOOP("Catalogue", "Skruvdragare"), "Makita", "DDF453SYE",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
            QT_TRANSLATE_NOOP("Catalogue", "Spindellås och engrepps snabbchuck. Kompakt ramkonstruktion."))
SONVIK_TOOL(BlackDeckerCS3652LC, QT_TRANSLATE_NOOP("Catalogue", "Skruvdragare"), "Black&Decker", "CS3652LC",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Orange"),
            QT_TRANSLATE_NOOP("Catalogue", "0,64kg. Batteriet når full kapacitet."))
SONVIK_TOOL(FeinAsm, QT_TRANSLATE_NOOP("Catalogue", "Skruvdragare"), "Fein", "ASM 14-9-PC",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Orange"),
            QT_TRANSLATE_NOOP("Catalogue", "Tyska verktyg. För hemma- och industriellt bruk. 140 års erfarenhet."))
SONVIK_TOOL(FestoolC18, QT_TRANSLATE_NOOP("Catalogue", "Skruvdragare"), "Festool", "C 18 Li 5,2-Plus",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Svart"),
            QT_TRANSLATE_NOOP("Catalogue", "Ferdan Kvisto förändras ständigt. Speciellt för virkeshantering."))
SONVIK_TOOL(MetaboSB18, QT_TRANSLATE_NOOP("Catalogue", "Skruvdragare"), "Metabo", "SB 18 LTX BL",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Grön"),
            QT_TRANSLATE_NOOP("Catalogue", "Nürtingen i Tyskland och Shanghai i Kina. Den första vinkelslipen."))
SONVIK_TOOL(HitachiG13STAS, QT_TRANSLATE_NOOP("Catalogue", "Vinkelslip"), "Hitachi", "G13STAS",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Grön"),
            QT_TRANSLATE_NOOP("Catalogue", "Fläktsystem. Sprängskydd. Smal greppomkrets. Återstartsskydd."))
SONVIK_TOOL(MilwaukeeAG24, QT_TRANSLATE_NOOP("Catalogue", "Vinkelslip"), "Milwaukee", "AG 24-230 E",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Röd"),
            QT_TRANSLATE_NOOP("Catalogue", "Epoxybehandlat fält och ankare. Extra platt växelhuvud."))
SONVIK_TOOL(RyobiEAG2000RS, QT_TRANSLATE_NOOP("Catalogue", "Vinkelslip"), "Ryobi", "EAG2000RS",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Snorgrön"),
            QT_TRANSLATE_NOOP("Catalogue", "Ställbart stödhandtag. LiveTool Indicator. GripZone."))
SONVIK_TOOL(MilwaukeeCAG125X502X, QT_TRANSLATE_NOOP("Catalogue", "Vinkelslip"), "Milwaukee", "CAG125X-502X",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Röd"),
            QT_TRANSLATE_NOOP("Catalogue", "POWERSTATE line lock-out. FIXTEC mutter. Stapelbar HD."))
SONVIK_TOOL(BoschGWS1276, QT_TRANSLATE_NOOP("Catalogue", "Vinkelslip"), "Bosch", "GWS 12-76",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
            QT_TRANSLATE_NOOP("Catalogue", "EC-motor. Kompakt och sladdlös. Smidiga skivbyten."))
SONVIK_TOOL(BassoC28, QT_TRANSLATE_NOOP("Catalogue", "Spikpistol"), "Basso", "C28/65-A1C",
            QT_TRANSLATE_NOOP("Catalogue", "Luft"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
            QT_TRANSLATE_NOOP("Catalogue", "Rundmagasin. Panelfot. Justerbar bälteskrok. Underhållsvänlig."))
SONVIK_TOOL(BassoB1855F1, QT_TRANSLATE_NOOP("Catalogue", "Spikpistol"), "Basso", "B18/55-F1",
            QT_TRANSLATE_NOOP("Catalogue", "Luft"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
            QT_TRANSLATE_NOOP("Catalogue", "Returluftutsläpp i bakkant. Enkel- eller serieskott. Inbyggt LED-ljus."))
SONVIK_TOOL(PaslodeIM65AF16, QT_TRANSLATE_NOOP("Catalogue", "Spikpistol"), "Paslode", "IM65AF16",
            QT_TRANSLATE_NOOP("Catalogue", "Gas"), QT_TRANSLATE_NOOP("Catalogue", "Orange"),
            QT_TRANSLATE_NOOP("Catalogue", "För vinklad F16 dyckert. Skjuter antal."))
SONVIK_TOOL(MakitaDBN500ZJ, QT_TRANSLATE_NOOP("Catalogue", "Spikpistol"), "Makita", "DBN500ZJ",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
            QT_TRANSLATE_NOOP("Catalogue", "5,3 Kg. Eftersträvar innovation. Fabriker i USA, Kina, Storbritannien, Rumänien och Brasilien."))
SONVIK_TOOL(HimountVT4573, QT_TRANSLATE_NOOP("Catalogue", "Spikpistol"), "Himount", "VT-4573",
            QT_TRANSLATE_NOOP("Catalogue", "Luft"), QT_TRANSLATE_NOOP("Catalogue", "Guld"),
            QT_TRANSLATE_NOOP("Catalogue", "Aluminiummagasin. För spik."))
SONVIK_TOOL(BahcoPrizeCut300, QT_TRANSLATE_NOOP("Catalogue", "Fogsvans"), "Bahco", "PrizeCut 300",
            QT_TRANSLATE_NOOP("Catalogue", "Biceps"), QT_TRANSLATE_NOOP("Catalogue", "Orange"),
            QT_TRANSLATE_NOOP("Catalogue", "Fina snitt. Praktisk såg. Kompakt."))
SONVIK_TOOL(Greatcut600mm, QT_TRANSLATE_NOOP("Catalogue", "Fogsvans"), "Greatcut", "600mm",
            QT_TRANSLATE_NOOP("Catalogue", "Biceps"), QT_TRANSLATE_NOOP("Catalogue", "Grå"),
            QT_TRANSLATE_NOOP("Catalogue", "Teflonbehandlat blad."))
SONVIK_TOOL(GMan550mm, QT_TRANSLATE_NOOP("Catalogue", "Fogsvans"), "G-Man", "550mm",
            QT_TRANSLATE_NOOP("Catalogue", "Biceps"), QT_TRANSLATE_NOOP("Catalogue", "Svart"),
            QT_TRANSLATE_NOOP("Catalogue", "7 Tänder. Bra på stöt."))
SONVIK_TOOL(Sandvik244, QT_TRANSLATE_NOOP("Catalogue", "Fogsvans"), "Sandvik", "244",
            QT_TRANSLATE_NOOP("Catalogue", "Biceps"), QT_TRANSLATE_NOOP("Catalogue", "Trä"),
            QT_TRANSLATE_NOOP("Catalogue", "Lillebror till Sandvik 277. Ditt livs såg."))
SONVIK_TOOL(HusqvarnaDesignerEpic, QT_TRANSLATE_NOOP("Catalogue", "Symaskin"), "Husqvarna", "DESIGNER EPIC",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Vit"),
            QT_TRANSLATE_NOOP("Catalogue", "Skräddarsyr. WiFi. Animerade steg-för-steg. Kreativa drömmar."))
SONVIK_TOOL(AEGNM100, QT_TRANSLATE_NOOP("Catalogue", "Symaskin"), "AEG", "NM 100",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Vit"),
            QT_TRANSLATE_NOOP("Catalogue", "Sicksack. Spolningsautomatik. Sömnadshastighet: 350."))
SONVIK_TOOL(SingerSimple3223, QT_TRANSLATE_NOOP("Catalogue", "Symaskin"), "Singer", "Simple 3223",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Grå"),
            QT_TRANSLATE_NOOP("Catalogue", "Senaste modellen. Frontmatad spolkapsel. Lätt att förstå."))
SONVIK_TOOL(StanleyFatmax, QT_TRANSLATE_NOOP("Catalogue", "Hammare"), "Stanley", "Fatmax",
            QT_TRANSLATE_NOOP("Catalogue", "Biceps"), QT_TRANSLATE_NOOP("Catalogue", "Gul"),
            QT_TRANSLATE_NOOP("Catalogue", "Låg egenvikt. Dubbelhärdade kanter. Magnetisk spikhållare. Driver som en 28 oz."))
SONVIK_TOOL(EdwinSnickarhammare, QT_TRANSLATE_NOOP("Catalogue", "Hammare"), "Edwin", "Snickarhammare",
            QT_TRANSLATE_NOOP("Catalogue", "Biceps"), QT_TRANSLATE_NOOP("Catalogue", "Svart"),
            QT_TRANSLATE_NOOP("Catalogue", "Stålrörskaft. Greppvänlig."))
SONVIK_TOOL(EdwinMurhammare, QT_TRANSLATE_NOOP("Catalogue", "Hammare"), "Edwin", "Murhammare",
            QT_TRANSLATE_NOOP("Catalogue", "Biceps"), QT_TRANSLATE_NOOP("Catalogue", "Svart"),
            QT_TRANSLATE_NOOP("Catalogue", "Helsmidd. Gummihandtag."))
SONVIK_TOOL(Hultafors108Mini, QT_TRANSLATE_NOOP("Catalogue", "Kofot"), "Hultafors", "108 Mini",
            QT_TRANSLATE_NOOP("Catalogue", "Biceps"), QT_TRANSLATE_NOOP("Catalogue", "Röd"),
            QT_TRANSLATE_NOOP("Catalogue", "1045 medium. Öppnar burkar. Funktioner för spikutdragning."))
SONVIK_TOOL(Hultafors209, QT_TRANSLATE_NOOP("Catalogue", "Kofot"), "Hultafors", "209",
            QT_TRANSLATE_NOOP("Catalogue", "Biceps"), QT_TRANSLATE_NOOP("Catalogue", "Röd"),
            QT_TRANSLATE_NOOP("Catalogue", "Klysen är optimerad. Kan användas som regelriktare. Ställbar i nio steg."))
SONVIK_TOOL(Romus, QT_TRANSLATE_NOOP("Catalogue", "Kofot"), "Romus", "Kofot",
            QT_TRANSLATE_NOOP("Catalogue", "Biceps"), QT_TRANSLATE_NOOP("Catalogue", "Blank"),
            QT_TRANSLATE_NOOP("Catalogue", "Smidig kofot för att riva."))
SONVIK_TOOL(MakitaDUP361Z, QT_TRANSLATE_NOOP("Catalogue", "Sekatör"), "Makita", "DUP361Z",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
            QT_TRANSLATE_NOOP("Catalogue", "Smidig ryggsele. Justerbar bladöppning. Klipper grenar."))
SONVIK_TOOL(GardenaClassic18, QT_TRANSLATE_NOOP("Catalogue", "Sekatör"), "Gardena", "Classic 18",
            QT_TRANSLATE_NOOP("Catalogue", "Kraft"), QT_TRANSLATE_NOOP("Catalogue", "Turkos"),
            QT_TRANSLATE_NOOP("Catalogue", "Klassikern bland sekatörer. Är modern. Säker låsning."))
SONVIK_TOOL(GardenaStarCut160BL, QT_TRANSLATE_NOOP("Catalogue", "Sekatör"), "Gardena", "StarCut 160 BL",
            QT_TRANSLATE_NOOP("Catalogue", "Kraft"), QT_TRANSLATE_NOOP("Catalogue", "Svart"),
            QT_TRANSLATE_NOOP("Catalogue", "Når nästan överallt. Helt och hållet gömd. Håller växtmaterialet på plats."))
SONVIK_TOOL(EdwinPlatsax, QT_TRANSLATE_NOOP("Catalogue", "Plåtsax"), "Edwin", "Plåtsax",
            QT_TRANSLATE_NOOP("Catalogue", "Kraft"), QT_TRANSLATE_NOOP("Catalogue", "Röd"),
            QT_TRANSLATE_NOOP("Catalogue", "Plåtsax med klippkapacitet."))
SONVIK_TOOL(BoschGSC160, QT_TRANSLATE_NOOP("Catalogue", "Plåtsax"), "Bosch", "GSC 160",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
            QT_TRANSLATE_NOOP("Catalogue", "Kort, översikt över klippstället Robust utförande\x20"))
SONVIK_TOOL(MakitaDJS101, QT_TRANSLATE_NOOP("Catalogue", "Plåtsax"), "Makita", "DJS101",
            QT_TRANSLATE_NOOP("Catalogue", "Batteri"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
            QT_TRANSLATE_NOOP("Catalogue", "1 mm mjukt stålplåt. Smal konstruktion. Startar i fall."))
SONVIK_TOOL(KranzlesTherm11651, QT_TRANSLATE_NOOP("Catalogue", "Högtryckstvätt"), "Kränzles", "Therm 1165-1",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Blå"),
            QT_TRANSLATE_NOOP("Catalogue", "Fyrfaldigt säkerhetssystem. Keramikbelagda pumpkolvar. Totalstopp."))
SONVIK_TOOL(StihlRE88, QT_TRANSLATE_NOOP("Catalogue", "Högtryckstvätt"), "Stihl", "RE 88",
            QT_TRANSLATE_NOOP("Catalogue", "230V"), QT_TRANSLATE_NOOP("Catalogue", "Orange"),
            QT_TRANSLATE_NOOP("Catalogue", "rengöring runt huset"))

#undef SONVIK_TOOL
