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
#include "RecordingPageViewModel.h"
#include "ToolRepository.h"
#include "Qt56Compat.h"

// The real executable in the user's language: the pages are written in
// Swedish; every language with a source in translations/ has its own
// translation, and every other language reads them in English. A language
// added there gets its rows here, and fails until its expectations are
// written.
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
    void unitsStayWithNumbers_data();
    void unitsStayWithNumbers();
    void russianOneLetterWords();
    void pluralFormsPinnedWhereThePagesCount_data();
    void pluralFormsPinnedWhereThePagesCount();
    void nothingLeftInSwedish_data();
    void nothingLeftInSwedish();
    void placeholdersKept_data();
    void placeholdersKept();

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
                            QStringLiteral("Telefon nah ans Werkzeug halten und zum Zuhören tippen.")}},
    {QStringLiteral("ru"), {QStringLiteral("Какой инструмент так звучит?"),
                            QStringLiteral("Поднесите телефон к\u00A0инструменту и\u00A0нажмите, чтобы слушать.")}},
};

QString missingStartTexts(const QString &language)
{
    return QStringLiteral("no start page texts expected in \"%1\": add its description and hint to startTexts "
                          "in tests/tst_Translations.cpp").arg(language);
}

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
    // Every language by its code alone, as a new one is tried first.
    for (const QString &language : Languages::all())
        QTest::addRow("%s by its code", qPrintable(language)) << "LANG" << language << language;
    // A locale's older code, which the phone's Qt 5.6 does not map to the
    // current one: the build installs the language under both (the aliases
    // in translations/CMakeLists.txt).
    const QStringList translated = Languages::translated();
    const QPair<const char *, const char *> aliases[] = {{"no_NO.UTF-8", "nb"}};
    for (const auto &alias : aliases) {
        if (translated.contains(QLatin1String(alias.second)))
            QTest::addRow("%s by its older code", alias.second) << "LANG" << alias.first << alias.second;
    }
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

    QVERIFY2(startTexts.contains(language), qPrintable(missingStartTexts(language)));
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
    QVERIFY2(startTexts.contains(language), qPrintable(missingStartTexts(language)));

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

    const QHash<QString, QStringList> examples = {
        {QStringLiteral("en"), {"Cardboard", "Jigsaw", "Teflon-coated blade."}},
        {QStringLiteral("fi"), {"Pahvi", "Pistosaha", u8"Teflonpinnoitettu terä."}},
        {QStringLiteral("de"), {"Karton", u8"Stichsäge", "Teflonbeschichtetes Blatt."}},
        {QStringLiteral("ru"), {u8"Картон", u8"Лобзик", u8"Полотно с\u00A0тефлоновым покрытием."}},
    };
    for (const QString &language : Languages::translated()) {
        const QStringList words = examples.value(language, {QString(), QString(), QString()});
        QTest::newRow(qPrintable(language)) << language << words[0] << words[1] << words[2];
    }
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
    QVERIFY2(!cardboard.isNull(), qPrintable(QStringLiteral("no catalogue examples expected in \"%1\": add its "
                                                            "words to examples in tests/tst_Translations.cpp")
                                                 .arg(language)));
    QCOMPARE(translator.translate("Catalogue", "Kartong"), cardboard);
    QCOMPARE(translator.translate("Catalogue", u8"Sticksa\u030Ag"), jigsaw);
    QCOMPARE(translator.translate("Catalogue", "Teflonbehandlat blad."), blade);
}

namespace {

// The texts with a number, and the numbers the pages give them.
const char *const secondsLeft = u8"%n\u00A0s kvar";
const char *const choosingAmong = "Väljer träffar bland %n verktyg";
const char *const aboutText = "Sonvik lyssnar några sekunder på ett verktyg som arbetar och visar vilka av "
                              "katalogens %n verktyg och vilket material det kan vara.";

QList<int> numbersThePagesGive(const QByteArray &source)
{
    if (source == secondsLeft) {
        QList<int> seconds;
        for (int n = 0; n <= RecordingPageViewModel::RecordingSeconds; ++n)
            seconds << n;
        return seconds;
    }
    if (source == choosingAmong || source == aboutText)
        return {ToolRepository::toolCount};
    return {};
}

struct PluralRow
{
    const char *language;
    const char *source;
    int n;
    // The whole text, or for the About page's long one a part of it.
    const char *expected;
};

// Finnish, German and English: one, other. Russian: one (1, 21, 101 …, not
// 11), few (2 to 4, 22 …, not 12 to 14), many (0, 5 to 20, 25 …, 111).
const PluralRow pluralRows[] = {
    {"en", secondsLeft, 0, u8"0\u00A0s left"},        {"en", secondsLeft, 1, u8"1\u00A0s left"},
    {"en", secondsLeft, 2, u8"2\u00A0s left"},        {"en", secondsLeft, 3, u8"3\u00A0s left"},
    {"en", secondsLeft, 5, u8"5\u00A0s left"},        {"en", secondsLeft, 21, u8"21\u00A0s left"},
    {"en", choosingAmong, 1, "Choosing matches from 1 tool"},
    {"en", choosingAmong, 61, "Choosing matches from 61 tools"},
    {"en", aboutText, 61, "of the catalogue's 61 tools it might be"},

    {"fi", secondsLeft, 0, u8"0\u00A0s jäljellä"},  {"fi", secondsLeft, 1, u8"1\u00A0s jäljellä"},
    {"fi", secondsLeft, 2, u8"2\u00A0s jäljellä"},  {"fi", secondsLeft, 3, u8"3\u00A0s jäljellä"},
    {"fi", secondsLeft, 5, u8"5\u00A0s jäljellä"},  {"fi", secondsLeft, 21, u8"21\u00A0s jäljellä"},
    {"fi", choosingAmong, 1, u8"Valitaan osumia 1 työkalun joukosta"},
    {"fi", choosingAmong, 61, u8"Valitaan osumia 61 työkalun joukosta"},
    {"fi", aboutText, 61, u8"luettelon 61 työkalusta"},

    {"de", secondsLeft, 0, u8"Noch 0\u00A0s"},       {"de", secondsLeft, 1, u8"Noch 1\u00A0s"},
    {"de", secondsLeft, 2, u8"Noch 2\u00A0s"},       {"de", secondsLeft, 3, u8"Noch 3\u00A0s"},
    {"de", secondsLeft, 5, u8"Noch 5\u00A0s"},       {"de", secondsLeft, 21, u8"Noch 21\u00A0s"},
    {"de", choosingAmong, 1, "Treffer werden aus 1 Werkzeug gewählt"},
    {"de", choosingAmong, 61, "Treffer werden aus 61 Werkzeugen gewählt"},
    {"de", aboutText, 61, "welches der 61 Werkzeuge im Katalog"},

    {"ru", secondsLeft, 0, u8"Осталось 0\u00A0с"},    {"ru", secondsLeft, 1, u8"Осталась 1\u00A0с"},
    {"ru", secondsLeft, 2, u8"Осталось 2\u00A0с"},   {"ru", secondsLeft, 3, u8"Осталось 3\u00A0с"},
    {"ru", secondsLeft, 5, u8"Осталось 5\u00A0с"},    {"ru", secondsLeft, 11, u8"Осталось 11\u00A0с"},
    {"ru", secondsLeft, 12, u8"Осталось 12\u00A0с"},  {"ru", secondsLeft, 21, u8"Осталась 21\u00A0с"},
    {"ru", secondsLeft, 22, u8"Осталось 22\u00A0с"}, {"ru", secondsLeft, 25, u8"Осталось 25\u00A0с"},
    {"ru", secondsLeft, 101, u8"Осталась 101\u00A0с"}, {"ru", secondsLeft, 111, u8"Осталось 111\u00A0с"},
    {"ru", choosingAmong, 1, u8"Подбор совпадений среди 1 инструмента"},
    {"ru", choosingAmong, 2, u8"Подбор совпадений среди 2 инструментов"},
    {"ru", choosingAmong, 5, u8"Подбор совпадений среди 5 инструментов"},
    {"ru", choosingAmong, 11, u8"Подбор совпадений среди 11 инструментов"},
    {"ru", choosingAmong, 21, u8"Подбор совпадений среди 21 инструмента"},
    {"ru", choosingAmong, 22, u8"Подбор совпадений среди 22 инструментов"},
    {"ru", choosingAmong, 61, u8"Подбор совпадений среди 61 инструмента"},
    {"ru", choosingAmong, 101, u8"Подбор совпадений среди 101 инструмента"},
    {"ru", choosingAmong, 111, u8"Подбор совпадений среди 111 инструментов"},
    {"ru", aboutText, 61, u8"какой из 61 инструмента каталога"},
};

// Texts a translation may keep as the pages write them: a number's format,
// names, and words that are the same in that language.
const QHash<QString, QStringList> sameInLanguage = {
    {QStringLiteral(""), {"%1", u8"%1\u00A0%", "Magnesium", "PVC", "Teflon"}},
    {QStringLiteral("en"), {"Version %1", "Material", "Gas", "Orange", "Silver", "Aluminium", "Nylon", "Magnet"}},
    {QStringLiteral("de"), {"Version %1", "Proprietär", "Material", "Gas", "Orange", "Silver", "Blank", "Metall", "Aluminium", "Nylon",
                            "Glas", "Magnet", "Gummi", "Plexiglas", "Asbest"}},
};

} // namespace

void tst_Translations::pluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    for (const PluralRow &row : pluralRows)
        QTest::addRow("%s %.20s %d", row.language, row.source, row.n)
            << row.language << QByteArray(row.source) << row.n << QString::fromUtf8(row.expected);
}

// The form Qt picks for a number follows the language's own rule, in every
// page that shows the text: the recording page and the cover count down
// with the same one.
void tst_Translations::pluralForms()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, source);
    QFETCH(int, n);
    QFETCH(QString, expected);

    QTranslator translator;
    QVERIFY(translator.load(appName + QLatin1Char('-') + language, translationsDir()));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    int shown = 0;
    for (const Message &message : sourceMessages()) {
        if (message.source != source)
            continue;
        QVERIFY(message.numerus);
        const QString text = QCoreApplication::translate(message.context, source, nullptr, n);
        if (source == aboutText)
            QVERIFY2(text.contains(expected), qPrintable(text));
        else
            QCOMPARE(text, expected);
        ++shown;
    }
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(shown > 0, "no page shows this text");
}

void tst_Translations::pluralFormsPinnedWhereThePagesCount_data()
{
    pageTexts_data();
}

// Every text with a number has its forms pinned in every language at each
// number the pages give it: the seconds of the countdown, the tool count.
void tst_Translations::pluralFormsPinnedWhereThePagesCount()
{
    QFETCH(QString, language);

    QStringList missing;
    for (const Message &message : sourceMessages()) {
        if (!message.numerus)
            continue;
        const QList<int> numbers = numbersThePagesGive(message.source);
        QVERIFY2(!numbers.isEmpty(), qPrintable(QStringLiteral("say in numbersThePagesGive() which numbers the pages "
                                                               "show \"%1\" with").arg(QString::fromUtf8(message.source))));
        for (int n : numbers) {
            const bool pinned = std::any_of(std::begin(pluralRows), std::end(pluralRows), [&](const PluralRow &row) {
                return language == QLatin1String(row.language) && message.source == row.source && row.n == n;
            });
            const QString entry = QStringLiteral("\"%1\" n=%2").arg(QString::fromUtf8(message.source)).arg(n);
            if (!pinned && !missing.contains(entry))
                missing << entry;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no pinned plural form in \"%1\" for %2: add rows to "
                                                          "pluralRows in tests/tst_Translations.cpp")
                                               .arg(language, missing.join(QStringLiteral(", ")))));
}

void tst_Translations::nothingLeftInSwedish_data()
{
    pageTexts_data();
}

// A text whose translation is the Swedish itself was most likely left
// untranslated, unless it is the same in that language.
void tst_Translations::nothingLeftInSwedish()
{
    QFETCH(QString, language);

    QTranslator translator;
    QVERIFY(translator.load(appName + QLatin1Char('-') + language, translationsDir()));
    const QStringList allowed = sameInLanguage.value(QString()) + sameInLanguage.value(language);
    QStringList swedish;
    for (const Message &message : sourceMessages()) {
        const QString source = QString::fromUtf8(message.source);
        if (allowed.contains(source) || source == QLatin1String("N/A"))
            continue;
        for (int n : message.numerus ? QList<int>{1, 2, 5} : QList<int>{-1}) {
            if (translator.translate(message.context, message.source, nullptr, n) == source) {
                swedish << QString::fromUtf8(message.context + " / ") + source;
                break;
            }
        }
    }
    QVERIFY2(swedish.isEmpty(), qPrintable(QStringLiteral("left in Swedish in \"%1\" (translate it, or add it to "
                                                          "sameInLanguage in tests/tst_Translations.cpp when the "
                                                          "word is the same): ")
                                               .arg(language) + swedish.join(QStringLiteral(", "))));
}

void tst_Translations::unitsStayWithNumbers_data()
{
    QTest::addColumn<QString>("language");
    // Swedish is shown as the pages write it; the catalogue's own texts are
    // its maker's, glued where they are shown.
    QTest::newRow("sv") << "sv";
    pageTexts_data();
}

// A label may break a line at any plain space: "230 / V", "Осталось 3 /
// секунды". Between a number and its unit the space is a no-break one.
void tst_Translations::unitsStayWithNumbers()
{
    QFETCH(QString, language);

    const QRegularExpression split(QStringLiteral(
        "(\\d|%1|%n) (V|W|kg|mm|cm|m|Nm|J|Hz|dB|%|s|oz|В|кг|мм|см|м|Н·м|Дж|Гц|дБ|с"
        "|seconds?|sekuntia?|Sekunden?|секунд[аы]?|унций)(?![\\w/])"),
        QRegularExpression::UseUnicodePropertiesOption);
    QVERIFY(split.isValid());
    QTranslator translator;
    QVERIFY(language == QLatin1String("sv")
            || translator.load(appName + QLatin1Char('-') + language, translationsDir()));
    QStringList found;
    for (const Message &message : sourceMessages()) {
        if (language == QLatin1String("sv") && message.context == "Catalogue")
            continue;
        for (int n : message.numerus ? QList<int>{1, 2, 5} : QList<int>{-1}) {
            const QString text = language == QLatin1String("sv")
                ? QString::fromUtf8(message.source)
                : translator.translate(message.context, message.source, nullptr, n);
            const QRegularExpressionMatch match = split.match(text);
            if (match.hasMatch())
                found << match.captured(0) + QStringLiteral(" in ") + text;
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
}

// Russian typesetting keeps a one-letter preposition or conjunction ("к",
// "в", "и") with the word after it, so that no line ends in one.
void tst_Translations::russianOneLetterWords()
{
    const QRegularExpression alone(QStringLiteral("(?<![\\w\\p{Cyrillic}])\\p{Cyrillic} "),
                                   QRegularExpression::UseUnicodePropertiesOption);
    QVERIFY(alone.isValid());
    QTranslator translator;
    QVERIFY(translator.load(appName + QStringLiteral("-ru"), translationsDir()));
    QStringList found;
    for (const Message &message : sourceMessages()) {
        for (int n : message.numerus ? QList<int>{1, 2, 5} : QList<int>{-1}) {
            const QString text = translator.translate(message.context, message.source, nullptr, n);
            if (alone.match(text).hasMatch())
                found << text;
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
}

void tst_Translations::placeholdersKept_data()
{
    pageTexts_data();
}

// Every form of a translation keeps the places the page fills in, and adds
// none: a lost "%1" drops the material, the version or the years from the
// line, a stray one shows as it stands.
void tst_Translations::placeholdersKept()
{
    QFETCH(QString, language);

    QTranslator translator;
    QVERIFY(translator.load(appName + QLatin1Char('-') + language, translationsDir()));
    const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    const auto placesIn = [&](const QString &text) {
        QStringList places;
        QRegularExpressionMatchIterator it = placeholder.globalMatch(text);
        while (it.hasNext())
            places << it.next().captured(0);
        places.sort();
        return places;
    };
    QStringList changed;
    for (const Message &message : sourceMessages()) {
        const QStringList places = placesIn(QString::fromUtf8(message.source));
        // The colour after a row's type and power may be named in lower
        // case, as %2, in place of %1.
        const bool colour = message.context == "Catalogue" && message.source == "%1";
        for (int n : message.numerus ? QList<int>{1, 2, 5, 21} : QList<int>{-1}) {
            const QString text = translator.translate(message.context, message.source, nullptr, n);
            const QStringList shown = placesIn(text);
            if (!text.isEmpty() && shown != places && !(colour && shown == QStringList(QStringLiteral("%2"))))
                changed << QString::fromUtf8(message.context + " / ") + text;
        }
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_Translations.moc"
