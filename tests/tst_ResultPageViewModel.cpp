#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

#include "IMaterial.h"
#include "ITool.h"
#include "LegacyRandom.h"
#include "MaterialRepository.h"
#include "MessageLog.h"
#include "PinnedClock.h"
#include "PinnedDraws.h"
#include "ResultPageViewModel.h"
#include "ResultViewModel.h"
#include "ToolRepository.h"
#include "Qt56Compat.h"

class tst_ResultPageViewModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsFollowTheGenerator_data();
    void drawsFollowTheGenerator();
    void drawOfFixedSeconds_data();
    void drawOfFixedSeconds();
    void sameSecondGivesSamePicks_data();
    void sameSecondGivesSamePicks();
    void writingDataLeavesRowsAlone();
    void destroysEachRowOnce();
    void qmlReadsToolsAndMaterialsOfRows();
};

namespace {

// What a page shows of a row; a tool is known by its photo file, which no
// two tools share.
struct Row
{
    int match;
    int offset;
    QString tool;
    QString material;

    bool operator==(const Row &other) const
    {
        return match == other.match && offset == other.offset && tool == other.tool
            && material == other.material;
    }
};

char *toString(const Row &row)
{
    return qstrdup(qPrintable(QStringLiteral("%1%% (+%2) %3 / %4")
                                  .arg(row.match).arg(row.offset).arg(row.tool, row.material)));
}

QStringList texts(const QList<Row> &rows)
{
    QStringList texts;
    for (const Row &row : rows)
        texts << QStringLiteral("%1 +%2 %3 %4").arg(row.match).arg(row.offset).arg(row.tool, row.material);
    return texts;
}

QList<Row> rowsOf(const ResultPageViewModel &model)
{
    QList<Row> rows;
    const auto results = model.results();
    for (QObject *object : results) {
        auto *row = qobject_cast<ResultViewModel *>(object);
        rows << Row{row->match(), row->offset(), qobject_cast<ITool *>(row->tool())->image(),
                    qobject_cast<IMaterial *>(row->material())->name()};
    }
    return rows;
}

// The first draw after this seed, modulo 5, is the count of matches.
uint seedForCount(int count)
{
    uint seed = 1;
    for (;; ++seed) {
        LegacyRandom::seed(seed);
        if (LegacyRandom::draw() % 5 == count)
            return seed;
    }
}

// The rows that the clock second and the count lead to, in the order of the
// draws: picks reseeded from the second plus their index, then the matches
// continuing the last pick's sequence, then a stable sort.
QList<Row> expectedRows(uint second, int count)
{
    const auto pick = [&](QStringList pool) {
        QStringList picked;
        for (int i = 0; i < count; ++i) {
            LegacyRandom::seed(second + uint(i));
            picked << pool.takeAt(LegacyRandom::draw() % pool.size());
        }
        return picked;
    };
    QStringList tools;
    ToolRepository toolRepository;
    for (ITool *tool : toolRepository.getAll())
        tools << tool->image();
    QStringList materials;
    MaterialRepository materialRepository;
    for (IMaterial *material : materialRepository.getAll())
        materials << material->name();
    tools = pick(tools);
    materials = pick(materials);

    QList<Row> rows;
    int remaining = 100;
    int offset = 0;
    for (int i = 0; i < count; ++i) {
        const int match = LegacyRandom::draw() % (remaining / count);
        remaining -= match;
        if (match > 0)
            rows << Row{match, offset, tools[i], materials[i]};
        offset += match;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row &a, const Row &b) { return a.match > b.match; });
    return rows;
}

// Builds view models with the given counts within one clock second, trying
// again when the second turned over meanwhile; the log keeps the last try.
std::vector<std::unique_ptr<ResultPageViewModel>> buildWithinOneSecond(QList<int> counts,
                                                                       uint *second,
                                                                       MessageLog *log = nullptr)
{
    for (;;) {
        std::vector<std::unique_ptr<ResultPageViewModel>> models;
        if (log)
            log->clear();
        *second = LegacyRandom::clockSeconds();
        for (int count : counts) {
            LegacyRandom::seed(seedForCount(count));
            models.emplace_back(new ResultPageViewModel);
        }
        if (LegacyRandom::clockSeconds() == *second)
            return models;
    }
}

}

void tst_ResultPageViewModel::initTestCase()
{
    qmlRegisterType<ResultPageViewModel>("Vellorin", 1, 0, "ResultPageViewModel");
}

void tst_ResultPageViewModel::drawsFollowTheGenerator_data()
{
    QTest::addColumn<int>("count");
    for (int count = 0; count <= 4; ++count)
        QTest::addRow("count %d", count) << count;
}

void tst_ResultPageViewModel::drawsFollowTheGenerator()
{
    QFETCH(int, count);

    MessageLog log;
    uint second;
    const auto models = buildWithinOneSecond({count}, &second, &log);
    const ResultPageViewModel &model = *models.front();
    const QList<Row> rows = rowsOf(model);

    QCOMPARE(rows, expectedRows(second, count));
    QCOMPARE(model.isEmpty(), rows.isEmpty());

    // One line per match drawn, then the sizes of the two picked lists.
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString::number(i);
    lines << QString::number(count) << QString::number(count);
    QCOMPARE(log.debugLines(), lines);

    QSet<QString> tools;
    QSet<QString> materials;
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        QVERIFY(row.match >= 1);
        QVERIFY(row.match + row.offset <= 99);
        tools << row.tool;
        materials << row.material;
        if (i > 0) {
            QVERIFY(rows[i - 1].match >= row.match);
            // Offsets grow in creation order, so ties must keep theirs.
            if (rows[i - 1].match == row.match)
                QVERIFY(rows[i - 1].offset < row.offset);
        }
    }
    QCOMPARE(tools.size(), rows.size());
    QCOMPARE(materials.size(), rows.size());
}

// The rows of fixed seconds, as the model draws them with the clock pinned
// there, and as drawsFollowTheGenerator() works them out.
void tst_ResultPageViewModel::drawOfFixedSeconds_data()
{
    QTest::addColumn<uint>("second");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("rows");

    // On 5.15 two rows tie, and keep their order of creation.
    QTest::newRow("four") << 1700000000u << 4 << onThisQt<QStringList>(
        {"19 +18 Sandvik244.png Glas", "18 +0 StihlRE88.png Asbest",
         "7 +42 MilwaukeeCHIWF34502X.png Silicon", "5 +37 EdwinMurhammare.png Järn"},
        {"21 +0 FestoolC18.png Gjutjärn", "18 +21 EdwinSnickarhammare.png Björk",
         "5 +39 MilwaukeeAG24.png Järn", "5 +44 AUTDC550.png Blötjärn"});
    // The same second picks the same first two, whatever the count.
    QTest::newRow("two, same second") << 1700000000u << 2 << onThisQt<QStringList>(
        {"37 +0 StihlRE88.png Asbest", "20 +37 Sandvik244.png Glas"},
        {"33 +0 FestoolC18.png Gjutjärn", "32 +33 EdwinSnickarhammare.png Björk"});
    QTest::newRow("one, at the epoch") << 0u << 1 << onThisQt<QStringList>(
        {"79 +0 IR2135QXPA.png Oxiderad Aluminium"}, {"94 +0 ClasOhlson409712.png Eternit"});
    // The pick's seed, second plus index, wraps around.
    QTest::newRow("three, at the clock's end") << 4294967295u << 3 << onThisQt<QStringList>(
        {"23 +26 SingerSimple3223.png Trä", "22 +0 BoschGST.png Glas", "4 +22 AEGNM100.png Tyg"},
        {"30 +0 ClasOhlson409712.png Eternit", "17 +30 RyobiEAG2000RS.png Björk",
         "12 +47 AtlasCopcoCobraCombi.png Papper"});
    // On 5.6 a match of one; on 5.15 a match of 0, which makes no row.
    QTest::newRow("three, a small match") << 1800000000u << 3 << onThisQt<QStringList>(
        {"22 +8 FeinAsm.png Björk", "8 +0 BoschGSC160.png Kisel", "1 +30 HimountVT4573.png PCB"},
        {"20 +0 PELAT32.png Tegel", "6 +20 ClasOhlson409712.png Nylon"});
}

void tst_ResultPageViewModel::drawOfFixedSeconds()
{
    QFETCH(uint, second);
    QFETCH(int, count);
    QFETCH(QStringList, rows);

    // The picks are positions in the catalogue: another size picks others,
    // to be written down again on both Qts (script/test-qt5.6).
    const QStringList drawn = texts(expectedRows(second, count));
    QVERIFY2(drawn == rows, qPrintable(QStringLiteral("drawn from the catalogue's %1 tools on Qt %2: {\"%3\"}")
                                           .arg(ToolRepository::toolCount)
                                           .arg(QString::fromLatin1(qVersion()), drawn.join(QStringLiteral("\", \"")))));
    LegacyRandom::seed(seedForCount(count));
    const PinnedClock clock(second);
    const ResultPageViewModel model;
    QCOMPARE(texts(rowsOf(model)), rows);
}

void tst_ResultPageViewModel::sameSecondGivesSamePicks_data()
{
    QTest::addColumn<int>("firstCount");
    QTest::addColumn<int>("secondCount");

    QTest::newRow("equal counts") << 4 << 4;
    QTest::newRow("fewer second") << 4 << 2;
    QTest::newRow("more second") << 1 << 3;
}

// Pick i is the same in both while the clock stands still, so a tool always
// comes with the same material, whichever of the two lists shows it.
void tst_ResultPageViewModel::sameSecondGivesSamePicks()
{
    QFETCH(int, firstCount);
    QFETCH(int, secondCount);

    uint second;
    const auto models = buildWithinOneSecond({firstCount, secondCount}, &second);
    const QList<Row> first = rowsOf(*models[0]);
    const QList<Row> second_ = rowsOf(*models[1]);

    if (firstCount == secondCount)
        QCOMPARE(first, second_);
    QHash<QString, QString> materialOfTool;
    QHash<QString, QString> toolOfMaterial;
    for (const Row &row : first + second_) {
        QCOMPARE(materialOfTool.value(row.tool, row.material), row.material);
        QCOMPARE(toolOfMaterial.value(row.material, row.tool), row.tool);
        materialOfTool.insert(row.tool, row.material);
        toolOfMaterial.insert(row.material, row.tool);
    }
}

void tst_ResultPageViewModel::writingDataLeavesRowsAlone()
{
    LegacyRandom::seed(seedForCount(4));
    ResultPageViewModel model;
    const QList<QObject *> results = model.results();
    const QList<Row> rows = rowsOf(model);
    QSignalSpy changed(&model, &ResultPageViewModel::dataChanged);
    const QByteArray bytes("\x01\x02\x03\x04\x05", 5);

    model.setData(bytes);
    model.setData(bytes);

    QCOMPARE(model.data(), bytes);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(model.results(), results);
    QCOMPARE(rowsOf(model), rows);
    QCOMPARE(model.isEmpty(), rows.isEmpty());
}

void tst_ResultPageViewModel::destroysEachRowOnce()
{
    LegacyRandom::seed(seedForCount(4));
    auto *model = new ResultPageViewModel;
    const QList<QObject *> results = model->results();
    QHash<QObject *, int> destroyed;
    for (QObject *row : results) {
        QVERIFY(!row->parent());
        connect(row, &QObject::destroyed, [&destroyed, row] { ++destroyed[row]; });
    }

    delete model;

    QCOMPARE(destroyed.size(), results.size());
    for (int times : qAsConst(destroyed))
        QCOMPARE(times, 1);
}

// Rows, tools and materials have no parent; the page must be able to read
// them, and the engine's garbage collector must leave them to their owner.
void tst_ResultPageViewModel::qmlReadsToolsAndMaterialsOfRows()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.0
        import Vellorin 1.0
        QtObject {
            property ResultPageViewModel model: ResultPageViewModel {}
            function rows() {
                var texts = [];
                for (var i = 0; i < model.results.length; ++i) {
                    var row = model.results[i];
                    texts.push(row.match + " " + row.offset + " " + row.tool.brand + " "
                               + row.tool.model + " " + row.material.name);
                }
                return texts;
            }
            property bool empty: model.isEmpty
        })", QUrl());

    // A second whose four matches all make rows (drawOfFixedSeconds()).
    const PinnedClock clock(1700000000);
    LegacyRandom::seed(seedForCount(4));
    std::unique_ptr<QObject> page(component.create());
    QVERIFY2(page, qPrintable(component.errorString()));
    auto *model = page->property("model").value<ResultPageViewModel *>();
    QVERIFY(model);

    QStringList expected;
    QList<QPointer<QObject>> borrowed;
    const auto results = model->results();
    for (QObject *object : results) {
        auto *row = qobject_cast<ResultViewModel *>(object);
        auto *tool = qobject_cast<ITool *>(row->tool());
        auto *material = qobject_cast<IMaterial *>(row->material());
        expected << QStringLiteral("%1 %2 %3 %4 %5").arg(row->match()).arg(row->offset())
                        .arg(tool->brand(), tool->model(), material->name());
        borrowed << row << tool << material;
    }
    QCOMPARE(expected.size(), 4);

    QVariant texts;
    QVERIFY(QMetaObject::invokeMethod(page.get(), "rows", Q_RETURN_ARG(QVariant, texts)));
    QCOMPARE(texts.toStringList(), expected);
    QCOMPARE(page->property("empty").toBool(), false);

    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QObject> &object : qAsConst(borrowed))
        QVERIFY(object);
}

QTEST_GUILESS_MAIN(tst_ResultPageViewModel)
#include "tst_ResultPageViewModel.moc"
