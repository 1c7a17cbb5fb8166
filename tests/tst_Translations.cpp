#include <algorithm>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>
#include <QXmlStreamReader>

#include "FileTree.h"
#include "Languages.h"
#include "MaterialRepository.h"
#include "ToolRepository.h"
#include "Qt56Compat.h"

// The real executable in the user's language: the pages are written in
// Swedish; Finnish, German and Russian have their own translations, and
// every other language reads them in English.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startPage_data();
    void startPage();
    void platformLookup_data();
    void platformLookup();
    void pageTexts_data();
    void pageTexts();
    void catalogueWords_data();
    void catalogueWords();
    void pluralForms_data();
    void pluralForms();

private:
    QTemporaryDir m_root;
};

namespace {

const QString appName = QStringLiteral("SonvikSailfish");

struct StartTexts
{
    QString description;
    QString hint;
};

// The start page's own texts in each language; its title is the app's name
// in all of them.
const QString title = QStringLiteral("Sonvik");
const QHash<QString, StartTexts> startTexts = {
    {QStringLiteral("sv"), {QStringLiteral("Vilket verktyg låter så?"),
                            QStringLiteral("Håll telefonen nära verktyget och tryck för att lyssna.")}},
    {QStringLiteral("en"), {QStringLiteral("Which tool makes that sound?"),
                            QStringLiteral("Hold the phone close to the tool and tap to listen.")}},
    {QStringLiteral("fi"), {QStringLiteral("Mikä työkalu kuulostaa tältä?"),
                            QStringLiteral("Pidä puhelinta lähellä työkalua ja kuuntele napauttamalla.")}},
    {QStringLiteral("de"), {QStringLiteral("Welches Werkzeug klingt so?"),
                            QStringLiteral("Telefon nah an das Werkzeug halten und zum Zuhören tippen.")}},
    {QStringLiteral("ru"), {QStringLiteral("Какой инструмент так звучит?"),
                            QStringLiteral("Поднесите телефон к инструменту и нажмите, чтобы слушать.")}},
};

QString translationsDir()
{
    return QStringLiteral(SONVIK_STAGE_SHARE_DIR "/translations");
}

struct Message
{
    QByteArray context;
    QByteArray source;
    bool numerus;
};

// Every text of every translation source, as lupdate took it from the pages.
QList<Message> sourceMessages()
{
    QList<Message> messages;
    const QDir dir(QStringLiteral(SONVIK_TRANSLATIONS_SOURCE_DIR));
    for (const QString &name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QXmlStreamReader xml(&file);
        QByteArray context;
        bool numerus = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText().toUtf8();
            } else if (xml.name() == QLatin1String("message")) {
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == QLatin1String("source")) {
                const QByteArray source = xml.readElementText().toUtf8();
                const bool known = std::any_of(messages.cbegin(), messages.cend(), [&](const Message &m) {
                    return m.context == context && m.source == source;
                });
                if (!known)
                    messages.append({context, source, numerus});
            }
        }
        if (xml.hasError())
            return {};
    }
    return messages;
}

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
    const QString share = filePathIn(m_root, "share/" + appName);
    QVERIFY(QFile::exists(QStringLiteral(SONVIK_STAGE_SHARE_DIR "/translations/SonvikSailfish-en.qm")));
    QVERIFY(copyTree(QStringLiteral(SONVIK_STAGE_SHARE_DIR), share));
    QVERIFY(QDir().mkpath(filePathIn(m_root, "bin")));
    QVERIFY(QFile::copy(QStringLiteral(SONVIK_EXECUTABLE), filePathIn(m_root, "bin/" + appName)));

    QFile page(share + QStringLiteral("/qml/%1.qml").arg(appName));
    QVERIFY(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(page.write(textsPage), qint64(textsPage.size()));
}

void tst_Translations::startPage_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");

    QTest::newRow("Swedish") << "LANG" << "sv_SE.UTF-8" << "sv";
    QTest::newRow("Swedish of Finland") << "LANG" << "sv_FI.UTF-8" << "sv";
    QTest::newRow("English") << "LANG" << "en_US.UTF-8" << "en";
    QTest::newRow("Finnish") << "LANG" << "fi_FI.UTF-8" << "fi";
    QTest::newRow("German") << "LANG" << "de_DE.UTF-8" << "de";
    QTest::newRow("German of Austria, from LC_ALL") << "LC_ALL" << "de_AT.UTF-8" << "de";
    QTest::newRow("Russian") << "LANG" << "ru_RU.UTF-8" << "ru";
    QTest::newRow("Russian, from LC_ALL") << "LC_ALL" << "ru_RU.UTF-8" << "ru";
    QTest::newRow("French falls back to English") << "LANG" << "fr_FR.UTF-8" << "en";
    QTest::newRow("no language falls back to English") << "LANG" << "C" << "en";
}

// The locales need not be installed on the machine: Qt takes the language
// from the variables themselves. Only the row's variable is set, so that the
// machine's own LANGUAGE or LC_MESSAGES cannot choose instead.
void tst_Translations::startPage()
{
    QFETCH(QString, variable);
    QFETCH(QString, locale);
    QFETCH(QString, language);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(variable, locale);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + filePathIn(m_root, "none"));

    QProcess app;
    app.setProcessEnvironment(env);
    app.start(filePathIn(m_root, "bin/" + appName), QStringList());
    QVERIFY(app.waitForFinished(30000));
    const QString output = QString::fromUtf8(app.readAllStandardError());
    QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("Translation not found")), qPrintable(output));

    QStringList shown;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("shown: (\\S*)")).globalMatch(output);
    while (it.hasNext())
        shown << QUrl::fromPercentEncoding(it.next().captured(1).toLatin1());

    const StartTexts &expected = startTexts[language];
    for (const QString &text : {title, expected.description, expected.hint})
        QVERIFY2(shown.contains(text), qPrintable(text + QLatin1String(" not in: ") + shown.join(" | ")));
}

void tst_Translations::platformLookup_data()
{
    startPage_data();
}

// The phone's platform library loads the translation for the user's locale
// the usual Qt way, <app>-<language>.qm, else <app>.qm: the same files must
// give each language its own words there too.
void tst_Translations::platformLookup()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);

    QTranslator translator;
    QVERIFY(translator.load(QLocale(locale.section(QLatin1Char('.'), 0, 0)), appName, QStringLiteral("-"),
                            translationsDir())
            || translator.load(appName, translationsDir()));
    const QString swedish = startTexts[QStringLiteral("sv")].description;
    const QString shown = translator.translate("StartPage", swedish.toUtf8().constData());
    // No translation means the page keeps its own, Swedish text.
    QCOMPARE(shown.isEmpty() ? swedish : shown, startTexts[language].description);
}

void tst_Translations::pageTexts_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages::translated())
        QTest::newRow(qPrintable(language)) << language;
}

// Every text of the pages has its translation in the compiled file, each
// plural form too: a form or text left empty would show the page's Swedish.
void tst_Translations::pageTexts()
{
    QFETCH(QString, language);

    QTranslator translator;
    QVERIFY(translator.load(appName + QLatin1Char('-') + language, translationsDir()));
    const QList<Message> messages = sourceMessages();
    QVERIFY(messages.size() > 100);
    QStringList missing;
    for (const Message &message : messages) {
        for (int n : message.numerus ? QList<int>{1, 2, 5, 21} : QList<int>{-1}) {
            if (translator.translate(message.context, message.source, nullptr, n).isEmpty())
                missing << QString::fromUtf8(message.context + " / " + message.source) + QStringLiteral(" n=%1").arg(n);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void tst_Translations::catalogueWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cardboard");
    QTest::addColumn<QString>("jigsaw");
    QTest::addColumn<QString>("blade");

    QTest::newRow("en") << "en" << "Cardboard" << "Jigsaw" << "Teflon-coated blade.";
    QTest::newRow("fi") << "fi" << "Pahvi" << "Pistosaha" << u8"Teflonpinnoitettu terä.";
    QTest::newRow("de") << "de" << "Karton" << u8"Stichsäge" << "Teflonbeschichtetes Blatt.";
    QTest::newRow("ru") << "ru" << u8"Картон" << u8"Лобзик" << u8"Полотно с тефлоновым покрытием.";
}

// The pages show the catalogue's tool types, power sources, colours,
// descriptions and materials in the user's language; the native side keeps
// them in Swedish. Every text the catalogue holds has its translation, the
// decomposed å of the jigsaw and the descriptions that end in a character
// that does not show included; "N/A" marks a missing value that is never shown.
void tst_Translations::catalogueWords()
{
    QFETCH(QString, language);
    QFETCH(QString, cardboard);
    QFETCH(QString, jigsaw);
    QFETCH(QString, blade);

    QTranslator translator;
    QVERIFY(translator.load(appName + QLatin1Char('-') + language, translationsDir()));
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
        if (translator.translate("Catalogue", word.toUtf8().constData()).isEmpty())
            missing << word;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    QCOMPARE(translator.translate("Catalogue", "Kartong"), cardboard);
    QCOMPARE(translator.translate("Catalogue", u8"Sticksa\u030Ag"), jigsaw);
    QCOMPARE(translator.translate("Catalogue", "Teflonbehandlat blad."), blade);
}

void tst_Translations::pluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("secondsLeft");

    // Finnish, German and English: one, other. Russian: one (1, 21),
    // few (2 to 4, 22 …), many (5 to 20).
    const struct
    {
        const char *language;
        int n;
        const char *secondsLeft;
    } rows[] = {
        {"en", 1, "1 second left"},      {"en", 2, "2 seconds left"},
        {"en", 5, "5 seconds left"},     {"en", 21, "21 seconds left"},
        {"fi", 1, u8"1 sekunti jäljellä"}, {"fi", 2, u8"2 sekuntia jäljellä"},
        {"fi", 5, u8"5 sekuntia jäljellä"}, {"fi", 21, u8"21 sekuntia jäljellä"},
        {"de", 1, "Noch 1 Sekunde"},     {"de", 2, "Noch 2 Sekunden"},
        {"de", 5, "Noch 5 Sekunden"},    {"de", 21, "Noch 21 Sekunden"},
        {"ru", 1, u8"Осталась 1 секунда"}, {"ru", 2, u8"Осталось 2 секунды"},
        {"ru", 5, u8"Осталось 5 секунд"},  {"ru", 21, u8"Осталась 21 секунда"},
        {"ru", 12, u8"Осталось 12 секунд"},
    };
    for (const auto &row : rows)
        QTest::addRow("%s %d", row.language, row.n) << row.language << row.n << QString::fromUtf8(row.secondsLeft);
}

// The form Qt picks for a number follows the language's own rule; the
// recording page and the cover count down with the same text.
void tst_Translations::pluralForms()
{
    QFETCH(QString, language);
    QFETCH(int, n);
    QFETCH(QString, secondsLeft);

    QTranslator translator;
    QVERIFY(translator.load(appName + QLatin1Char('-') + language, translationsDir()));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    for (const char *context : {"RecordingPage", "CoverPage"})
        QCOMPARE(QCoreApplication::translate(context, "%n s kvar", nullptr, n), secondsLeft);
    QCoreApplication::removeTranslator(&translator);
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_Translations.moc"
