#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTest>
#include <QUrl>

// How the pages' script turns names, catalogue words and texts with numbers
// into what a label shows: where its lines may break and where they may not.
class tst_CatalogueText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shown_data();
    void shown();

private:
    QQmlEngine m_engine;
    QScopedPointer<QObject> m_script;
};

namespace {

const QString joiner = QStringLiteral("\u2060");
const QString noBreak = QStringLiteral("\u00A0");

QVariantMap tool(const QString &brand, const QString &model)
{
    return { { QStringLiteral("brand"), brand }, { QStringLiteral("model"), model },
             { QStringLiteral("type"), QStringLiteral("Slagborr") } };
}

} // namespace

void tst_CatalogueText::initTestCase()
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick 2.6\n"
                      "import \"" + QUrl::fromLocalFile(QStringLiteral(SONVIK_QML_DIR "/Catalogue.js")).toEncoded()
                              + "\" as Catalogue\n"
                      "QtObject { function call(name, args) { return Catalogue[name].apply(null, args) } }",
                      QUrl());
    m_script.reset(component.create());
    QVERIFY2(m_script, qPrintable(component.errorString()));
}

void tst_CatalogueText::shown_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("shown");

    // Running text breaks after a compound's hyphen; a number keeps its unit,
    // a range its dash, a unit its slash.
    QTest::newRow("hyphen in prose") << "prose" << QVariantList{ "Einhand-Schnellspannbohrfutter." }
                                     << "Einhand-Schnellspannbohrfutter.";
    QTest::newRow("unit") << "prose" << QVariantList{ "Levereras med sidohandtag. 230 V." }
                          << "Levereras med sidohandtag. 230" + noBreak + "V.";
    QTest::newRow("percent") << "prose" << QVariantList{ "18 %" } << "18" + noBreak + "%";
    QTest::newRow("plural word") << "prose" << QVariantList{ "Осталось 3 секунды" }
                                 << "Осталось 3" + noBreak + "секунды";
    QTest::newRow("range") << "prose" << QVariantList{ QStringLiteral("16\u201324 mm") }
                           << QStringLiteral("16\u2013") + joiner + "24" + noBreak + "mm";
    QTest::newRow("slash") << "prose" << QVariantList{ "4400 slag/min." }
                           << "4400" + noBreak + "slag/" + joiner + "min.";
    QTest::newRow("numbers in a row") << "prose" << QVariantList{ "1 2 3" } << "1 2 3";

    // A name breaks between brand and model only.
    QTest::newRow("model with spaces") << "shownName" << QVariantList{ tool("Festool", "C 18 Li 5,2-Plus") }
                                       << "Festool C" + noBreak + "18" + noBreak + "Li" + noBreak + "5,2-" + joiner
                                                  + "Plus";
    QTest::newRow("brand with a space") << "shownName" << QVariantList{ tool("Clas Ohlson", "40-9712") }
                                        << "Clas" + noBreak + "Ohlson 40-" + joiner + "9712";
    QTest::newRow("no name") << "shownName" << QVariantList{ tool("N/A", "N/A") } << "Slagborr";
    QTest::newRow("name too wide") << "brokenName" << QVariantList{ tool("Bosch", "GBH 18 V-EC") }
                                   << "Bosch GBH 18" + noBreak + "V-" + joiner + "EC";

    // A separator ends a line, never starts one; a missing value is left out.
    QTest::newRow("separator") << "words"
                               << QVariantList{ QVariantList{ "Slagborr", "N/A", "Blå" }, QStringLiteral(" · ") }
                               << QStringLiteral("Slagborr\u00A0· Blå");

    // The pieces no line break splits, one a line.
    QTest::newRow("pieces") << "breakable"
                            << QVariantList{ "STANDARD-dammutsug 18" + noBreak + "V B18/" + joiner + "55 16-24 a\u00ADb" }
                            << "STANDARD-\ndammutsug\n18" + noBreak + "V\nB18/" + joiner + "55\n16-24\na\u00AD\nb";
}

void tst_CatalogueText::shown()
{
    QFETCH(QString, function);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, shown);
    QVariant result;
    QVERIFY(QMetaObject::invokeMethod(m_script.data(), "call", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, function), Q_ARG(QVariant, QVariant(arguments))));
    QCOMPARE(result.toString(), shown);
}

QTEST_MAIN(tst_CatalogueText)
#include "tst_CatalogueText.moc"
