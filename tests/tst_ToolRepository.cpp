#include <QTest>

#include "RepositoryChecks.h"
#include "ToolRepository.h"
#include "Qt56Compat.h"

// The catalogue texts are typed here independently of the sources. The
// characters that do not show are spelt out so that a lost or normalised
// one is caught.
static const QString jigsaw = QLatin1String("Sticksa") + QChar(0x030A) + QLatin1Char('g');
static const QString space = QStringLiteral(" ");
static const QString byteOrderMark = QString(QChar(0xFEFF));

class tst_ToolRepository : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void invisibleCharacters();
    void items();
    void lending();
    void destruction();

private:
    ToolRepository m_repository;
};

void tst_ToolRepository::catalogue_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("image");

    int index = 0;
    // Columns as the catalogue prints them: short texts, then the description.
    auto tool = [&index](const char *name, const QString &type, const char *brand,
                         const char *power, const char *model, const char *color,
                         const QString &info) {
        QTest::addRow("%d %s", index + 1, name)
            << index << type << brand << power << model << info << color
            << QString::fromLatin1(name) + QLatin1String(".png");
        ++index;
    };

    tool("MakitaDHR165Z", "Slagborr", "Makita", "Batteri", "DHR165Z", "Blå",
         "LED-belysning och ergonomiskt handtag. 18V. 2,5kg. SDS-Plus");
    tool("BoschGBH18VEC", "Slagborr", "Bosch", "Batteri", "GBH 18 V-EC", "Blå",
         "Slagstyrka på 1,7J. Upp till 153 hål. Effektivt arbete 2,6kg.");
    tool("DeWaltDCH243N", "Slagborr", "DeWalt", "Batteri", "DCH243N", "Gul",
         "Klarar betongborrning upp till 20mm. 4400 slag/min. Rotationsstopp.");
    tool("CocraftHI_850T", "Slagborr", "Cocraft", "230V", "HI 850-T", "Ljusblå",
         "Nyckellös chuck. Levereras med djupanslag och sidohandtag. 230 V.");
    tool("MilwaukeeB432", "Slagborr", "Milwaukee", "230V", "B4-32", "Röd",
         "Fyrväxlad med bröstsköld. 4 m kabel. Konisk spindel. Hög kontaktkraft.");
    tool("AmProVE3623", "Mutterdragare", "AmPro", "Luft", "VE-3623", "Svart",
         "Twinhammer huset är tillverkad i komposit.");
    tool("IR2135QXPA", "Mutterdragare", "IR", "Luft", "2135QXPA", "Svart",
         "Baserad på populära 2135QTiMAX 1,8 kg.");
    tool("RodcraftVT43640", "Mutterdragare", "Rodcraft", "Luft", "VT-43640", "Mörkgrå",
         "610Nm 112 mm.");
    tool("MilwaukeeCHIWF34502X", "Mutterdragare", "Milwaukee", "Batteri", "CHIWF34-502X", "Röd",
         "M18 Heavy-Duty FUEL REDLITHIUM-ION™ stapelbar väska.");
    tool("AtlasCopcoCobraCombi", "Bilhammare", "AtlasCopco", "Bensin", "Cobra Combi", "Gul",
         "Täcker ett brett spektrum av arbetsuppgifter. 30 cm per minut. Enkel att transportera.");
    tool("HitachiH65SB2", "Bilhammare", "Hitachi", "230V", "H65SB2", "Silver",
         "Ergonomiskt D-handtag. Låsbar brytare. Dubbelisolerat aluminiumhus. Verktygsfäste för tre typer av mejslar.");
    tool("BoschGSH27", "Bilhammare", "Bosch", "230V", "GSH 27", "Blå",
         "Endast 8m/S2 rekyldämpade handtag. Självbrytande kol.");
    tool("MilwaukeeCHM902C", "Bilhammare", "Milwaukee", "Batteri", "CHM-902C", "Röd",
         "16-24 mm borrning, max 10% lättare Slirkoppling" + space);
    tool("PELAZQJ4132K", "Pelarborrmaskin", "PELA", "230V", "ZQJ4132K", "Grå",
         "Geringsbart ±45°. Nollspänningsskydd. Dorn och nycklar.");
    tool("WilescoM51", "Pelarborrmaskin", "Wilesco", "Ånga", "M51", "Grå",
         "Lackerat aluminiumhölje. Rörligt borrbord");
    tool("NANA", "Pelarborrmaskin", "N/A", "230V", "N/A", "Grå",
         "Trespaksnav. 400. 3-fas. 50 Hz" + byteOrderMark);
    tool("PELAT32", "Pelarborrmaskin", "PELA", "230V", "T-32", "Grå",
         "Snedskurna kugghjul. Runt bord med T-spår. IP 44");
    tool("BoschGST", jigsaw, "Bosch", "Batteri", "GST", "Blå",
         "Enkel figursågning. 4-stegspendling. Verktygslös djupurladdning.");
    tool("Milwaukee244520", jigsaw, "Milwaukee", "Batteri", "2445-20", "Röd",
         "Extra behaglig prestanda. Optimal sikt över såglinjen. Noggranna arbeten. Icke repande.");
    tool("DeWaltDCS331N", jigsaw, "DeWalt", "Batteri", "DCS331N", "Gul",
         "T-fäste. Gummibelagt handtag. STANDARD dammutsugsport. Intelligent strömbrytare.");
    tool("ClasOhlson409712", jigsaw, "Clas Ohlson", "230V", "40-9712", "Vit",
         "Underlättar när du ska såga. Kan minska mängden spån. Sidoanslag för bättre kontroll.");
    tool("DeWaltDCS371NT", "Bandsåg", "DeWalt", "Batteri", "DCS371NT", "Gul",
         "Kapning av vanliga material. Idealisk för kapning även över huvudet. Upphängningskrok.");
    tool("PELAHBS350H", "Bandsåg", "PELA", "230V", "HBS350H", "Grå",
         "För den entusiastiske hobbysnickaren. Klarar både finlir och större arbeten. Snabbspak.");
    tool("AUTDC550", "Bandsåg", "AUT", "230V", "DC 550", "Grå",
         "Brivold större sågserie. Kontrollpanelen är i sig unik. Aktiv och passiv säkerhet.");
    tool("DeWaltDW876QS", "Bandsåg", "DeWalt", "230V", "DW876-QS", "Gul",
         "Ljudeffekt 95.0 dB(A). Svetsad stålkonstruktion förhindrar oavsiktlig start.");
    tool("MakitaDDF453SYE", "Skruvdragare", "Makita", "Batteri", "DDF453SYE", "Blå",
         "Spindellås och engrepps snabbchuck. Kompakt ramkonstruktion.");
    tool("BlackDeckerCS3652LC", "Skruvdragare", "Black&Decker", "Batteri", "CS3652LC", "Orange",
         "0,64kg. Batteriet når full kapacitet.");
    tool("FeinAsm", "Skruvdragare", "Fein", "Batteri", "ASM 14-9-PC", "Orange",
         "Tyska verktyg. För hemma- och industriellt bruk. 140 års erfarenhet.");
    tool("FestoolC18", "Skruvdragare", "Festool", "Batteri", "C 18 Li 5,2-Plus", "Svart",
         "Ferdan Kvisto förändras ständigt. Speciellt för virkeshantering.");
    tool("MetaboSB18", "Skruvdragare", "Metabo", "Batteri", "SB 18 LTX BL", "Grön",
         "Nürtingen i Tyskland och Shanghai i Kina. Den första vinkelslipen.");
    tool("HitachiG13STAS", "Vinkelslip", "Hitachi", "230V", "G13STAS", "Grön",
         "Fläktsystem. Sprängskydd. Smal greppomkrets. Återstartsskydd.");
    tool("MilwaukeeAG24", "Vinkelslip", "Milwaukee", "230V", "AG 24-230 E", "Röd",
         "Epoxybehandlat fält och ankare. Extra platt växelhuvud.");
    tool("RyobiEAG2000RS", "Vinkelslip", "Ryobi", "230V", "EAG2000RS", "Snorgrön",
         "Ställbart stödhandtag. LiveTool Indicator. GripZone.");
    tool("MilwaukeeCAG125X502X", "Vinkelslip", "Milwaukee", "Batteri", "CAG125X-502X", "Röd",
         "POWERSTATE line lock-out. FIXTEC mutter. Stapelbar HD.");
    tool("BoschGWS1276", "Vinkelslip", "Bosch", "Batteri", "GWS 12-76", "Blå",
         "EC-motor. Kompakt och sladdlös. Smidiga skivbyten.");
    tool("BassoC28", "Spikpistol", "Basso", "Luft", "C28/65-A1C", "Blå",
         "Rundmagasin. Panelfot. Justerbar bälteskrok. Underhållsvänlig.");
    tool("BassoB1855F1", "Spikpistol", "Basso", "Luft", "B18/55-F1", "Blå",
         "Returluftutsläpp i bakkant. Enkel- eller serieskott. Inbyggt LED-ljus.");
    tool("PaslodeIM65AF16", "Spikpistol", "Paslode", "Gas", "IM65AF16", "Orange",
         "För vinklad F16 dyckert. Skjuter antal.");
    tool("MakitaDBN500ZJ", "Spikpistol", "Makita", "Batteri", "DBN500ZJ", "Blå",
         "5,3 Kg. Eftersträvar innovation. Fabriker i USA, Kina, Storbritannien, Rumänien och Brasilien.");
    tool("HimountVT4573", "Spikpistol", "Himount", "Luft", "VT-4573", "Guld",
         "Aluminiummagasin. För spik.");
    tool("BahcoPrizeCut300", "Fogsvans", "Bahco", "Biceps", "PrizeCut 300", "Orange",
         "Fina snitt. Praktisk såg. Kompakt.");
    tool("Greatcut600mm", "Fogsvans", "Greatcut", "Biceps", "600mm", "Grå",
         "Teflonbehandlat blad.");
    tool("GMan550mm", "Fogsvans", "G-Man", "Biceps", "550mm", "Svart",
         "7 Tänder. Bra på stöt.");
    tool("Sandvik244", "Fogsvans", "Sandvik", "Biceps", "244", "Trä",
         "Lillebror till Sandvik 277. Ditt livs såg.");
    tool("HusqvarnaDesignerEpic", "Symaskin", "Husqvarna", "230V", "DESIGNER EPIC", "Vit",
         "Skräddarsyr. WiFi. Animerade steg-för-steg. Kreativa drömmar.");
    tool("AEGNM100", "Symaskin", "AEG", "230V", "NM 100", "Vit",
         "Sicksack. Spolningsautomatik. Sömnadshastighet: 350.");
    tool("SingerSimple3223", "Symaskin", "Singer", "230V", "Simple 3223", "Grå",
         "Senaste modellen. Frontmatad spolkapsel. Lätt att förstå.");
    tool("StanleyFatmax", "Hammare", "Stanley", "Biceps", "Fatmax", "Gul",
         "Låg egenvikt. Dubbelhärdade kanter. Magnetisk spikhållare. Driver som en 28 oz.");
    tool("EdwinSnickarhammare", "Hammare", "Edwin", "Biceps", "Snickarhammare", "Svart",
         "Stålrörskaft. Greppvänlig.");
    tool("EdwinMurhammare", "Hammare", "Edwin", "Biceps", "Murhammare", "Svart",
         "Helsmidd. Gummihandtag.");
    tool("Hultafors108Mini", "Kofot", "Hultafors", "Biceps", "108 Mini", "Röd",
         "1045 medium. Öppnar burkar. Funktioner för spikutdragning.");
    tool("Hultafors209", "Kofot", "Hultafors", "Biceps", "209", "Röd",
         "Klysen är optimerad. Kan användas som regelriktare. Ställbar i nio steg.");
    tool("Romus", "Kofot", "Romus", "Biceps", "Kofot", "Blank",
         "Smidig kofot för att riva.");
    tool("MakitaDUP361Z", "Sekatör", "Makita", "Batteri", "DUP361Z", "Blå",
         "Smidig ryggsele. Justerbar bladöppning. Klipper grenar.");
    tool("GardenaClassic18", "Sekatör", "Gardena", "Kraft", "Classic 18", "Turkos",
         "Klassikern bland sekatörer. Är modern. Säker låsning.");
    tool("GardenaStarCut160BL", "Sekatör", "Gardena", "Kraft", "StarCut 160 BL", "Svart",
         "Når nästan överallt. Helt och hållet gömd. Håller växtmaterialet på plats.");
    tool("EdwinPlatsax", "Plåtsax", "Edwin", "Kraft", "Plåtsax", "Röd",
         "Plåtsax med klippkapacitet.");
    tool("BoschGSC160", "Plåtsax", "Bosch", "230V", "GSC 160", "Blå",
         "Kort, översikt över klippstället Robust utförande" + space);
    tool("MakitaDJS101", "Plåtsax", "Makita", "Batteri", "DJS101", "Blå",
         "1 mm mjukt stålplåt. Smal konstruktion. Startar i fall.");
    tool("KranzlesTherm11651", "Högtryckstvätt", "Kränzles", "230V", "Therm 1165-1", "Blå",
         "Fyrfaldigt säkerhetssystem. Keramikbelagda pumpkolvar. Totalstopp.");
    tool("StihlRE88", "Högtryckstvätt", "Stihl", "230V", "RE 88", "Orange",
         "rengöring runt huset");
}

// Every property of every row, in catalogue order, read both through the
// accessor and through the meta-object as QML reads it.
void tst_ToolRepository::catalogue()
{
    QFETCH(int, index);
    const QList<ITool *> tools = m_repository.getAll();
    QCOMPARE(tools.size(), 61);
    const ITool *tool = tools.at(index);

    QFETCH(QString, type);
    QFETCH(QString, brand);
    QFETCH(QString, power);
    QFETCH(QString, model);
    QFETCH(QString, info);
    QFETCH(QString, color);
    QFETCH(QString, image);

    const QList<QPair<const char *, QString>> properties{
        {"type", type}, {"brand", brand}, {"power", power}, {"model", model},
        {"info", info}, {"color", color}, {"image", image}};
    const QStringList accessors{tool->type(), tool->brand(), tool->power(), tool->model(),
                                tool->info(), tool->color(), tool->image()};
    for (int i = 0; i < properties.size(); ++i) {
        QCOMPARE(accessors.at(i), properties.at(i).second);
        QCOMPARE(tool->property(properties.at(i).first).toString(), properties.at(i).second);
    }
}

void tst_ToolRepository::invisibleCharacters()
{
    const QList<ITool *> tools = m_repository.getAll();

    // The jigsaw's type keeps its decomposed å in every row.
    for (int row = 18; row <= 21; ++row) {
        const QString type = tools.at(row - 1)->type();
        QCOMPARE(type.size(), 9);
        QCOMPARE(type.toUtf8(), QByteArray("\x53\x74\x69\x63\x6B\x73\x61\xCC\x8A\x67"));
        QVERIFY(type != QString::fromUtf8("Sticks\xC3\xA5g"));
    }

    const QString withBom = tools.at(15)->info();
    QCOMPARE(withBom.size(), 31);
    QCOMPARE(withBom.at(withBom.size() - 1), QChar(0xFEFF));

    const QString row13 = tools.at(12)->info();
    QCOMPARE(row13.size(), 48);
    QCOMPARE(row13.at(row13.size() - 1), QChar(' '));
    const QString row58 = tools.at(57)->info();
    QCOMPARE(row58.size(), 50);
    QCOMPARE(row58.at(row58.size() - 1), QChar(' '));
}

void tst_ToolRepository::items()
{
    RepositoryChecks::verifyItems<ToolRepository>(
        "ITool", {"type", "brand", "power", "model", "info", "color", "image"}, 61);
}

void tst_ToolRepository::lending()
{
    RepositoryChecks::verifyLending<ToolRepository>(61);
}

void tst_ToolRepository::destruction()
{
    RepositoryChecks::verifyDestruction<ToolRepository>(61);
}

QTEST_GUILESS_MAIN(tst_ToolRepository)
#include "tst_ToolRepository.moc"
