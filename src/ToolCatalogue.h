#pragma once

#include <QString>

#include "ITool.h"
#include "ToolTypes.h"

// The tool catalogue, one entry class per tool, in catalogue order.
//
// SONVIK_TOOL(Class, type, brand, power, model, color, info) declares an ITool
// whose accessors decode their UTF-8 text afresh on every call; image is the
// class name with ".png". Three descriptions end in a character that does not
// show; it is written as an escape so that it stays visible here.
#define SONVIK_TOOL(Class, typeText, brandText, powerText, modelText, colorText, infoText) \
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

SONVIK_TOOL(MakitaDHR165Z, "Slagborr", "Makita", "Batteri", "DHR165Z", "Blå",
            "LED-belysning och ergonomiskt handtag. 18V. 2,5kg. SDS-Plus")
SONVIK_TOOL(BoschGBH18VEC, "Slagborr", "Bosch", "Batteri", "GBH 18 V-EC", "Blå",
            "Slagstyrka på 1,7J. Upp till 153 hål. Effektivt arbete 2,6kg.")
SONVIK_TOOL(DeWaltDCH243N, "Slagborr", "DeWalt", "Batteri", "DCH243N", "Gul",
            "Klarar betongborrning upp till 20mm. 4400 slag/min. Rotationsstopp.")
SONVIK_TOOL(CocraftHI_850T, "Slagborr", "Cocraft", "230V", "HI 850-T", "Ljusblå",
            "Nyckellös chuck. Levereras med djupanslag och sidohandtag. 230 V.")
SONVIK_TOOL(MilwaukeeB432, "Slagborr", "Milwaukee", "230V", "B4-32", "Röd",
            "Fyrväxlad med bröstsköld. 4 m kabel. Konisk spindel. Hög kontaktkraft.")
SONVIK_TOOL(AmProVE3623, "Mutterdragare", "AmPro", "Luft", "VE-3623", "Svart",
            "Twinhammer huset är tillverkad i komposit.")
SONVIK_TOOL(IR2135QXPA, "Mutterdragare", "IR", "Luft", "2135QXPA", "Svart",
            "Baserad på populära 2135QTiMAX 1,8 kg.")
SONVIK_TOOL(RodcraftVT43640, "Mutterdragare", "Rodcraft", "Luft", "VT-43640", "Mörkgrå",
            "610Nm 112 mm.")
SONVIK_TOOL(MilwaukeeCHIWF34502X, "Mutterdragare", "Milwaukee", "Batteri", "CHIWF34-502X", "Röd",
            "M18 Heavy-Duty FUEL REDLITHIUM-ION™ stapelbar väska.")
SONVIK_TOOL(AtlasCopcoCobraCombi, "Bilhammare", "AtlasCopco", "Bensin", "Cobra Combi", "Gul",
            "Täcker ett brett spektrum av arbetsuppgifter. 30 cm per minut. Enkel att transportera.")
SONVIK_TOOL(HitachiH65SB2, "Bilhammare", "Hitachi", "230V", "H65SB2", "Silver",
            "Ergonomiskt D-handtag. Låsbar brytare. Dubbelisolerat aluminiumhus. Verktygsfäste för tre typer av mejslar.")
SONVIK_TOOL(BoschGSH27, "Bilhammare", "Bosch", "230V", "GSH 27", "Blå",
            "Endast 8m/S2 rekyldämpade handtag. Självbrytande kol.")
SONVIK_TOOL(MilwaukeeCHM902C, "Bilhammare", "Milwaukee", "Batteri", "CHM-902C", "Röd",
            "16-24 mm borrning, max 10% lättare Slirkoppling\x20")
SONVIK_TOOL(PELAZQJ4132K, "Pelarborrmaskin", "PELA", "230V", "ZQJ4132K", "Grå",
            "Geringsbart ±45°. Nollspänningsskydd. Dorn och nycklar.")
SONVIK_TOOL(WilescoM51, "Pelarborrmaskin", "Wilesco", "Ånga", "M51", "Grå",
            "Lackerat aluminiumhölje. Rörligt borrbord")
SONVIK_TOOL(NANA, "Pelarborrmaskin", "N/A", "230V", "N/A", "Grå",
            u8"Trespaksnav. 400. 3-fas. 50 Hz\uFEFF")
SONVIK_TOOL(PELAT32, "Pelarborrmaskin", "PELA", "230V", "T-32", "Grå",
            "Snedskurna kugghjul. Runt bord med T-spår. IP 44")
SONVIK_TOOL(BoschGST, ToolTypes::jigsaw, "Bosch", "Batteri", "GST", "Blå",
            "Enkel figursågning. 4-stegspendling. Verktygslös djupurladdning.")
SONVIK_TOOL(Milwaukee244520, ToolTypes::jigsaw, "Milwaukee", "Batteri", "2445-20", "Röd",
            "Extra behaglig prestanda. Optimal sikt över såglinjen. Noggranna arbeten. Icke repande.")
SONVIK_TOOL(DeWaltDCS331N, ToolTypes::jigsaw, "DeWalt", "Batteri", "DCS331N", "Gul",
            "T-fäste. Gummibelagt handtag. STANDARD dammutsugsport. Intelligent strömbrytare.")
SONVIK_TOOL(ClasOhlson409712, ToolTypes::jigsaw, "Clas Ohlson", "230V", "40-9712", "Vit",
            "Underlättar när du ska såga. Kan minska mängden spån. Sidoanslag för bättre kontroll.")
SONVIK_TOOL(DeWaltDCS371NT, "Bandsåg", "DeWalt", "Batteri", "DCS371NT", "Gul",
            "Kapning av vanliga material. Idealisk för kapning även över huvudet. Upphängningskrok.")
SONVIK_TOOL(PELAHBS350H, "Bandsåg", "PELA", "230V", "HBS350H", "Grå",
            "För den entusiastiske hobbysnickaren. Klarar både finlir och större arbeten. Snabbspak.")
SONVIK_TOOL(AUTDC550, "Bandsåg", "AUT", "230V", "DC 550", "Grå",
            "Brivold större sågserie. Kontrollpanelen är i sig unik. Aktiv och passiv säkerhet.")
SONVIK_TOOL(DeWaltDW876QS, "Bandsåg", "DeWalt", "230V", "DW876-QS", "Gul",
            "Ljudeffekt 95.0 dB(A). Svetsad stålkonstruktion förhindrar oavsiktlig start.")
SONVIK_TOOL(MakitaDDF453SYE, "Skruvdragare", "Makita", "Batteri", "DDF453SYE", "Blå",
            "Spindellås och engrepps snabbchuck. Kompakt ramkonstruktion.")
SONVIK_TOOL(BlackDeckerCS3652LC, "Skruvdragare", "Black&Decker", "Batteri", "CS3652LC", "Orange",
            "0,64kg. Batteriet når full kapacitet.")
SONVIK_TOOL(FeinAsm, "Skruvdragare", "Fein", "Batteri", "ASM 14-9-PC", "Orange",
            "Tyska verktyg. För hemma- och industriellt bruk. 140 års erfarenhet.")
SONVIK_TOOL(FestoolC18, "Skruvdragare", "Festool", "Batteri", "C 18 Li 5,2-Plus", "Svart",
            "Ferdan Kvisto förändras ständigt. Speciellt för virkeshantering.")
SONVIK_TOOL(MetaboSB18, "Skruvdragare", "Metabo", "Batteri", "SB 18 LTX BL", "Grön",
            "Nürtingen i Tyskland och Shanghai i Kina. Den första vinkelslipen.")
SONVIK_TOOL(HitachiG13STAS, "Vinkelslip", "Hitachi", "230V", "G13STAS", "Grön",
            "Fläktsystem. Sprängskydd. Smal greppomkrets. Återstartsskydd.")
SONVIK_TOOL(MilwaukeeAG24, "Vinkelslip", "Milwaukee", "230V", "AG 24-230 E", "Röd",
            "Epoxybehandlat fält och ankare. Extra platt växelhuvud.")
SONVIK_TOOL(RyobiEAG2000RS, "Vinkelslip", "Ryobi", "230V", "EAG2000RS", "Snorgrön",
            "Ställbart stödhandtag. LiveTool Indicator. GripZone.")
SONVIK_TOOL(MilwaukeeCAG125X502X, "Vinkelslip", "Milwaukee", "Batteri", "CAG125X-502X", "Röd",
            "POWERSTATE line lock-out. FIXTEC mutter. Stapelbar HD.")
SONVIK_TOOL(BoschGWS1276, "Vinkelslip", "Bosch", "Batteri", "GWS 12-76", "Blå",
            "EC-motor. Kompakt och sladdlös. Smidiga skivbyten.")
SONVIK_TOOL(BassoC28, "Spikpistol", "Basso", "Luft", "C28/65-A1C", "Blå",
            "Rundmagasin. Panelfot. Justerbar bälteskrok. Underhållsvänlig.")
SONVIK_TOOL(BassoB1855F1, "Spikpistol", "Basso", "Luft", "B18/55-F1", "Blå",
            "Returluftutsläpp i bakkant. Enkel- eller serieskott. Inbyggt LED-ljus.")
SONVIK_TOOL(PaslodeIM65AF16, "Spikpistol", "Paslode", "Gas", "IM65AF16", "Orange",
            "För vinklad F16 dyckert. Skjuter antal.")
SONVIK_TOOL(MakitaDBN500ZJ, "Spikpistol", "Makita", "Batteri", "DBN500ZJ", "Blå",
            "5,3 Kg. Eftersträvar innovation. Fabriker i USA, Kina, Storbritannien, Rumänien och Brasilien.")
SONVIK_TOOL(HimountVT4573, "Spikpistol", "Himount", "Luft", "VT-4573", "Guld",
            "Aluminiummagasin. För spik.")
SONVIK_TOOL(BahcoPrizeCut300, "Fogsvans", "Bahco", "Biceps", "PrizeCut 300", "Orange",
            "Fina snitt. Praktisk såg. Kompakt.")
SONVIK_TOOL(Greatcut600mm, "Fogsvans", "Greatcut", "Biceps", "600mm", "Grå",
            "Teflonbehandlat blad.")
SONVIK_TOOL(GMan550mm, "Fogsvans", "G-Man", "Biceps", "550mm", "Svart",
            "7 Tänder. Bra på stöt.")
SONVIK_TOOL(Sandvik244, "Fogsvans", "Sandvik", "Biceps", "244", "Trä",
            "Lillebror till Sandvik 277. Ditt livs såg.")
SONVIK_TOOL(HusqvarnaDesignerEpic, "Symaskin", "Husqvarna", "230V", "DESIGNER EPIC", "Vit",
            "Skräddarsyr. WiFi. Animerade steg-för-steg. Kreativa drömmar.")
SONVIK_TOOL(AEGNM100, "Symaskin", "AEG", "230V", "NM 100", "Vit",
            "Sicksack. Spolningsautomatik. Sömnadshastighet: 350.")
SONVIK_TOOL(SingerSimple3223, "Symaskin", "Singer", "230V", "Simple 3223", "Grå",
            "Senaste modellen. Frontmatad spolkapsel. Lätt att förstå.")
SONVIK_TOOL(StanleyFatmax, "Hammare", "Stanley", "Biceps", "Fatmax", "Gul",
            "Låg egenvikt. Dubbelhärdade kanter. Magnetisk spikhållare. Driver som en 28 oz.")
SONVIK_TOOL(EdwinSnickarhammare, "Hammare", "Edwin", "Biceps", "Snickarhammare", "Svart",
            "Stålrörskaft. Greppvänlig.")
SONVIK_TOOL(EdwinMurhammare, "Hammare", "Edwin", "Biceps", "Murhammare", "Svart",
            "Helsmidd. Gummihandtag.")
SONVIK_TOOL(Hultafors108Mini, "Kofot", "Hultafors", "Biceps", "108 Mini", "Röd",
            "1045 medium. Öppnar burkar. Funktioner för spikutdragning.")
SONVIK_TOOL(Hultafors209, "Kofot", "Hultafors", "Biceps", "209", "Röd",
            "Klysen är optimerad. Kan användas som regelriktare. Ställbar i nio steg.")
SONVIK_TOOL(Romus, "Kofot", "Romus", "Biceps", "Kofot", "Blank",
            "Smidig kofot för att riva.")
SONVIK_TOOL(MakitaDUP361Z, "Sekatör", "Makita", "Batteri", "DUP361Z", "Blå",
            "Smidig ryggsele. Justerbar bladöppning. Klipper grenar.")
SONVIK_TOOL(GardenaClassic18, "Sekatör", "Gardena", "Kraft", "Classic 18", "Turkos",
            "Klassikern bland sekatörer. Är modern. Säker låsning.")
SONVIK_TOOL(GardenaStarCut160BL, "Sekatör", "Gardena", "Kraft", "StarCut 160 BL", "Svart",
            "Når nästan överallt. Helt och hållet gömd. Håller växtmaterialet på plats.")
SONVIK_TOOL(EdwinPlatsax, "Plåtsax", "Edwin", "Kraft", "Plåtsax", "Röd",
            "Plåtsax med klippkapacitet.")
SONVIK_TOOL(BoschGSC160, "Plåtsax", "Bosch", "230V", "GSC 160", "Blå",
            "Kort, översikt över klippstället Robust utförande\x20")
SONVIK_TOOL(MakitaDJS101, "Plåtsax", "Makita", "Batteri", "DJS101", "Blå",
            "1 mm mjukt stålplåt. Smal konstruktion. Startar i fall.")
SONVIK_TOOL(KranzlesTherm11651, "Högtryckstvätt", "Kränzles", "230V", "Therm 1165-1", "Blå",
            "Fyrfaldigt säkerhetssystem. Keramikbelagda pumpkolvar. Totalstopp.")
SONVIK_TOOL(StihlRE88, "Högtryckstvätt", "Stihl", "230V", "RE 88", "Orange",
            "rengöring runt huset")

#undef SONVIK_TOOL
