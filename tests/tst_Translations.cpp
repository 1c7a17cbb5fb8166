#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include "FileTree.h"
#include "MaterialRepository.h"
#include "ToolRepository.h"

// The real executable in the user's language: the pages are written in
// Swedish, and every other language reads them in English.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startPage_data();
    void startPage();
    void platformLookup_data();
    void platformLookup();
    void catalogueWordsInEnglish();

private:
    QTemporaryDir m_root;
};

namespace {

const QString appName = QStringLiteral("SonvikSailfish");

struct StartTexts
{
    QString title;
    QString description;
    QString hint;
};

const StartTexts swedish = {QStringLiteral("Sonvik"), QStringLiteral("Vilket verktyg låter så?"),
                            QStringLiteral("Håll telefonen nära verktyget och tryck för att lyssna.")};
const StartTexts english = {QStringLiteral("Sonvik"), QStringLiteral("Which tool makes that sound?"),
                            QStringLiteral("Hold the phone close to the tool and tap to listen.")};

// Shows the real start page and prints the text of every item in it,
// percent-encoded so that no output codec can garble it.
const QByteArray textsPage = R"(import QtQuick 2.6
import "."

Item {
    width: 540
    height: 960
    StartPage { id: start; anchors.fill: parent }

    function report(item) {
        if (typeof item.text === "string")
            console.info("shown: " + encodeURIComponent(item.text))
        for (var i = 0; i < item.children.length; ++i)
            report(item.children[i])
    }
    Component.onCompleted: { report(start); Qt.quit() }
}
)";


} // namespace

// One copy of the staged application for all cases, with the start page
// shown by a main page of the test's own.
void tst_Translations::initTestCase()
{
    QVERIFY(m_root.isValid());
    const QString share = m_root.filePath("share/" + appName);
    QVERIFY(QFile::exists(QStringLiteral(SONVIK_STAGE_SHARE_DIR "/translations/SonvikSailfish-en.qm")));
    QVERIFY(copyTree(QStringLiteral(SONVIK_STAGE_SHARE_DIR), share));
    QVERIFY(QDir().mkpath(m_root.filePath("bin")));
    QVERIFY(QFile::copy(QStringLiteral(SONVIK_EXECUTABLE), m_root.filePath("bin/" + appName)));

    QFile page(share + QStringLiteral("/qml/%1.qml").arg(appName));
    QVERIFY(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(page.write(textsPage), qint64(textsPage.size()));
}

void tst_Translations::startPage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("inSwedish");

    QTest::newRow("Swedish") << "sv_SE.UTF-8" << true;
    QTest::newRow("Swedish of Finland") << "sv_FI.UTF-8" << true;
    QTest::newRow("English") << "en_US.UTF-8" << false;
    QTest::newRow("German falls back to English") << "de_DE.UTF-8" << false;
    QTest::newRow("no language falls back to English") << "C" << false;
}

// The locales need not be installed on the machine: Qt takes the language
// from the variables themselves.
void tst_Translations::startPage()
{
    QFETCH(QString, locale);
    QFETCH(bool, inSwedish);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LC_ALL", "LANGUAGE"})
        env.insert(QString::fromLatin1(name), locale);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_root.filePath("none"));

    QProcess app;
    app.setProcessEnvironment(env);
    app.start(m_root.filePath("bin/" + appName), QStringList());
    QVERIFY(app.waitForFinished(30000));
    const QString output = QString::fromUtf8(app.readAllStandardError());
    QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("Translation not found")), qPrintable(output));

    QStringList shown;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("shown: (\\S*)")).globalMatch(output);
    while (it.hasNext())
        shown << QUrl::fromPercentEncoding(it.next().captured(1).toLatin1());

    const StartTexts &expected = inSwedish ? swedish : english;
    for (const QString &text : {expected.title, expected.description, expected.hint})
        QVERIFY2(shown.contains(text), qPrintable(text + QLatin1String(" not in: ") + shown.join(" | ")));
}

void tst_Translations::platformLookup_data()
{
    startPage_data();
}

// The phone's platform library loads the translation for the user's locale
// the usual Qt way, <app>-<language>.qm, else <app>.qm: the same files must
// give Swedish to Swedish users and English to everyone else there too.
void tst_Translations::platformLookup()
{
    QFETCH(QString, locale);
    QFETCH(bool, inSwedish);

    const QString dir = QStringLiteral(SONVIK_STAGE_SHARE_DIR "/translations");
    QTranslator translator;
    QVERIFY(translator.load(QLocale(locale.section(QLatin1Char('.'), 0, 0)), appName, QStringLiteral("-"), dir)
            || translator.load(appName, dir));
    const QString shown = translator.translate("StartPage", swedish.description.toUtf8().constData());
    // No translation means the page keeps its own, Swedish text.
    QCOMPARE(shown.isEmpty() ? swedish.description : shown,
             inSwedish ? swedish.description : english.description);
}

// The pages show the catalogue's tool types, power sources, colours,
// descriptions and materials in the user's language; the native side keeps
// them in Swedish. Every text the catalogue holds has its English, the
// decomposed å of the jigsaw and the descriptions that end in a character
// that does not show included; "N/A" marks a missing value that is never shown.
void tst_Translations::catalogueWordsInEnglish()
{
    QTranslator english;
    QVERIFY(english.load(appName + QStringLiteral("-en"), QStringLiteral(SONVIK_STAGE_SHARE_DIR "/translations")));
    QStringList words;
    ToolRepository tools;
    for (const ITool *tool : tools.getAll())
        words << tool->type() << tool->power() << tool->color() << tool->info();
    MaterialRepository materials;
    for (const IMaterial *material : materials.getAll())
        words << material->name();
    words.removeDuplicates();
    words.removeAll(QStringLiteral("N/A"));
    QStringList missing;
    for (const QString &word : words) {
        if (english.translate("Catalogue", word.toUtf8().constData()).isEmpty())
            missing << word;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    QCOMPARE(english.translate("Catalogue", "Kartong"), QStringLiteral("Cardboard"));
    QCOMPARE(english.translate("Catalogue", u8"Sticksa\u030Ag"), QStringLiteral("Jigsaw"));
    QCOMPARE(english.translate("Catalogue", "Teflonbehandlat blad."), QStringLiteral("Teflon-coated blade."));
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_Translations.moc"
