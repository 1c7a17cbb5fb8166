#include <QTest>

#include "MaterialRepository.h"
#include "RepositoryChecks.h"

class tst_MaterialRepository : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void exactCharacters_data();
    void exactCharacters();
    void items();
    void lending();
    void destruction();

private:
    MaterialRepository m_repository;
};

// Typed here independently of the sources, in catalogue order.
void tst_MaterialRepository::catalogue_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");

    QTest::newRow("1 Concrete") << 1 << "Betong";
    QTest::newRow("2 WetIron") << 2 << "Blötjärn";
    QTest::newRow("3 Metal") << 3 << "Metall";
    QTest::newRow("4 Steel") << 4 << "Stål";
    QTest::newRow("5 Iron") << 5 << "Järn";
    QTest::newRow("6 OxidedAluminum") << 6 << "Oxiderad Aluminium";
    QTest::newRow("7 Aluminum") << 7 << "Aluminium";
    QTest::newRow("8 Soil") << 8 << "Jord";
    QTest::newRow("9 Pebbles") << 9 << "Grus";
    QTest::newRow("10 Wood") << 10 << "Trä";
    QTest::newRow("11 Oak") << 11 << "Ek";
    QTest::newRow("12 Birch") << 12 << "Björk";
    QTest::newRow("13 Textile") << 13 << "Tyg";
    QTest::newRow("14 Plastic") << 14 << "Plast";
    QTest::newRow("15 Nylon") << 15 << "Nylon";
    QTest::newRow("16 SheetMetal") << 16 << "Plåt";
    QTest::newRow("17 Wallpaper") << 17 << "Tapet";
    QTest::newRow("18 Glass") << 18 << "Glas";
    QTest::newRow("19 Magnet") << 19 << "Magnet";
    QTest::newRow("20 Magnesium") << 20 << "Magnesium";
    QTest::newRow("21 Silicone") << 21 << "Silicon";
    QTest::newRow("22 Rubber") << 22 << "Gummi";
    QTest::newRow("23 CastIron") << 23 << "Gjutjärn";
    QTest::newRow("24 PlexiGlass") << 24 << "Plexiglas";
    QTest::newRow("25 Paper") << 25 << "Papper";
    QTest::newRow("26 Tile") << 26 << "Kakel";
    QTest::newRow("27 CorrugatedPaper") << 27 << "Wellpapp";
    QTest::newRow("28 Carton") << 28 << "Kartong";
    QTest::newRow("29 Eternit") << 29 << "Eternit";
    QTest::newRow("30 Asbestos") << 30 << "Asbest";
    QTest::newRow("31 Linen") << 31 << "Lin";
    QTest::newRow("32 Copper") << 32 << "Koppar";
    QTest::newRow("33 PCB") << 33 << "PCB";
    QTest::newRow("34 Teflon") << 34 << "Teflon";
    QTest::newRow("35 Silicon") << 35 << "Kisel";
    QTest::newRow("36 PVC") << 36 << "PVC";
    QTest::newRow("37 SpringSteel") << 37 << "Fjäderstål";
    QTest::newRow("38 Bricks") << 38 << "Tegel";
    QTest::newRow("39 Skin") << 39 << "Hud";
}

void tst_MaterialRepository::catalogue()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    const QList<IMaterial *> materials = m_repository.getAll();
    QCOMPARE(materials.size(), 39);
    const IMaterial *material = materials.at(position - 1);
    QCOMPARE(material->name(), name);
    QCOMPARE(material->property("name").toString(), name);
}

// Names whose spelling is easy to get wrong: precomposed letters, and the two
// whose class names suggest each other's text.
void tst_MaterialRepository::exactCharacters_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");

    QTest::newRow("Blötjärn") << 2 << QString::fromUtf16(u"Bl\u00F6tj\u00E4rn");
    QTest::newRow("Oxiderad Aluminium") << 6 << QStringLiteral("Oxiderad Aluminium");
    QTest::newRow("Silicone") << 21 << QStringLiteral("Silicon");
    QTest::newRow("Silicon") << 35 << QStringLiteral("Kisel");
    QTest::newRow("Fjäderstål") << 37 << QString::fromUtf16(u"Fj\u00E4derst\u00E5l");
}

void tst_MaterialRepository::exactCharacters()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    const QString actual = m_repository.getAll().at(position - 1)->name();
    QCOMPARE(actual.size(), name.size());
    QCOMPARE(actual, name);
}

void tst_MaterialRepository::items()
{
    RepositoryChecks::verifyItems<MaterialRepository>("IMaterial", {"name"}, 39);

    // Every name is precomposed and no two are alike.
    QSet<QString> names;
    for (const IMaterial *material : m_repository.getAll()) {
        const QString name = material->name();
        QCOMPARE(name.normalized(QString::NormalizationForm_C), name);
        names.insert(name);
    }
    QCOMPARE(names.size(), 39);
}

void tst_MaterialRepository::lending()
{
    RepositoryChecks::verifyLending<MaterialRepository>(39);
}

void tst_MaterialRepository::destruction()
{
    RepositoryChecks::verifyDestruction<MaterialRepository>(39);
}

QTEST_GUILESS_MAIN(tst_MaterialRepository)
#include "tst_MaterialRepository.moc"
