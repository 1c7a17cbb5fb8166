#include <QColor>
#include <QFile>
#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickView>
#include <QQuickItem>
#include <QRegularExpression>
#include <QStyleHints>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>
#include <functional>

#include "Languages.h"
#include "IMaterial.h"
#include "ITool.h"
#include "LegacyRandom.h"
#include "MaterialRepository.h"
#include "MatchingPageViewModel.h"
#include "PageLanguage.h"
#include "PageTest.h"
#include "PinnedClock.h"
#include "PinnedDraws.h"
#include "RecordingPageViewModel.h"
#include "ResultPageViewModel.h"
#include "SampleMatch.h"
#include "ToolRepository.h"
#include "TypeToImageMapping.h"
#include "Qt56Compat.h"

// The real pages, driven as a user drives them: tap to listen, wait through
// the recording and the analysis, read the matches, open one, start again.
// Run three times: without a sound server, with a microphone that hears only
// silence (SONVIK_TEST_MICROPHONE=silent), and with one that plays a tool's
// buzz in real time (SONVIK_TEST_MICROPHONE=live), so that real bytes travel
// through the pages.
class tst_Pages : public PageTest
{
    Q_OBJECT

public:
    tst_Pages();

private slots:
    void init();
    void drawnCountOfFixedBytes_data();
    void drawnCountOfFixedBytes();
    void listenAnalyseAndShowMatches();
    void nothingHeardIsNotAnalysed();
    void leavingEndsTheRecording();
    void countdownOnPageAndCover();
    void graphRestsInTheBackground();
    void coverActionStartsAnew_data();
    void coverActionStartsAnew();
    void keyReturnsToStart_data();
    void keyReturnsToStart();
    void swipeGoesBackOnlyFarEnoughRightwards_data();
    void swipeGoesBackOnlyFarEnoughRightwards();
    void pulleyAnswersRightAfterBackFromAMatch();
    void resultsShowEachMatch();
    void coverShowsEachState_data();
    void coverShowsEachState();
    void nothingAnimatesInTheBackground_data();
    void nothingAnimatesInTheBackground();
    void aboutTellsThePackagesFacts_data();
    void aboutTellsThePackagesFacts();
    void heldPageStaysUnderTheFinger_data();
    void heldPageStaysUnderTheFinger();
    void eachPageSaysWhereTheUserIs_data();
    void eachPageSaysWhereTheUserIs();
    void rowAndDetailsOfOneMatch_data();
    void rowAndDetailsOfOneMatch();
    void resultsSayWhyThereIsNoMatch_data();
    void resultsSayWhyThereIsNoMatch();
    void retryListensAnew();
    void countdownStaysAtZeroWhileHeld();
    void analysisShowsItWorks();
    void coverActsWhilePagesSlide_data();
    void coverActsWhilePagesSlide();
    void eachPartInItsStyle_data();
    void eachPartInItsStyle();
    void lowWindowScrollsToTheHint();

public slots:
    // Not a test: reads what a test asked for as the current page changes.
    void noteCurrentPage();

private:
    QByteArray bytesOf(const char *objectName, const char *property = "data") const;
    std::function<void()> m_onCurrentPage;

    // A microphone that plays a tool's buzz, one that hears only silence,
    // or none at all.
    const bool m_live = m_microphone == ToolBuzz;
    const bool m_silent = m_microphone == Silence;
    // Every case meets the tools of one second, at which every match of any
    // count makes a row (tst_ResultPageViewModel pins its rows).
    const PinnedClock m_clock{1700000000};
};

namespace {

// How many matches the analysis of these bytes leads to: the bytes seed the
// generator, the delay takes one draw, the result list the next.
int drawnCountFor(const QByteArray &bytes)
{
    const quint32 words = quint32(bytes.size() / 4);
    quint32 seed = 0;
    for (quint32 i = 0; i < words; ++i)
        seed += qFromLittleEndian<quint32>(bytes.constData() + 4 * i) / words;
    LegacyRandom::seed(seed);
    LegacyRandom::draw();
    return LegacyRandom::draw() % 5;
}

// Bytes that the analysis turns into as many matches on each Qt.
const QByteArray FixedBytes(50000, '\x40');
const int FixedBytesMatches = onThisQt(3, 4);

// Leaves the generator as an analysis does that leads to that many matches:
// the result page's count is its next draw.
void seedForMatches(int count)
{
    for (uint seed = 1;; ++seed) {
        LegacyRandom::seed(seed);
        if (LegacyRandom::draw() % 5 == count) {
            LegacyRandom::seed(seed);
            return;
        }
    }
}

// A text as it reads: without the word joiners and no-break spaces that
// keep its lines whole.
QString plain(QString text)
{
    return text.remove(QChar(0x2060)).replace(QChar(0x00a0), QLatin1Char(' '));
}

QString translated(const char *context, const char *source, int n = -1)
{
    return QCoreApplication::translate(context, source, nullptr, n);
}

// A catalogue word as it reads in the user's language.
QString catalogueWord(const QString &word)
{
    return plain(translated("Catalogue", word.toUtf8().constData()));
}

// A colour has a translation of its own where a language names it otherwise.
QString colourWord(const QString &colour)
{
    return plain(QCoreApplication::translate("Catalogue", colour.toUtf8().constData(), "colour"));
}

bool present(const QString &value)
{
    return !value.isEmpty() && value != QLatin1String("N/A");
}

// A tool's name as the pages write it: brand and model, else its type.
QString nameOf(const QObject *tool)
{
    QStringList parts;
    for (const char *field : { "brand", "model" }) {
        const QString value = tool->property(field).toString();
        if (present(value))
            parts << value;
    }
    return parts.isEmpty() ? catalogueWord(tool->property("type").toString()) : parts.join(QLatin1Char(' '));
}

// What the tool is, in the user's language: its type, power and colour.
QString kindOf(const QObject *tool)
{
    QStringList words;
    for (const char *field : { "type", "power" }) {
        const QString value = tool->property(field).toString();
        if (present(value))
            words << catalogueWord(value);
    }
    const QString colour = tool->property("color").toString();
    if (present(colour)) {
        const QString hue = colourWord(colour);
        words << QCoreApplication::translate("Catalogue", "%1", "colour after the type and power")
                     .replace(QLatin1String("%1"), hue)
                     .replace(QLatin1String("%2"), hue.toLower());
    }
    return plain(words.join(QStringLiteral(" · ")));
}

// A tool's photo and its type's icon, as a photo item shows them.
QString pictures(QQuickItem *photo)
{
    if (!photo)
        return QStringLiteral("(no photo)");
    QQuickItem *icon = RoadDriver::findItem(photo, QStringLiteral("typeIcon"));
    return photo->property("source").toUrl().toString() + QLatin1Char(' ')
            + (icon ? icon->property("source").toUrl().toString() : QStringLiteral("(no icon)"));
}

QString picturesOf(const QObject *tool)
{
    TypeToImageMapping icons;
    return QStringLiteral("qrc:///thumbs/") + tool->property("image").toString() + QLatin1Char(' ')
            + QUrl(icons.getImage(tool->property("type").toString())).toString();
}

// The items of that name under the root, from the top down.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (item->objectName() == name)
            found << item;
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            visit(child);
    };
    visit(root);
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return found;
}

QString textOf(QQuickItem *root, const char *name, const char *property = "text")
{
    QQuickItem *item = RoadDriver::findItem(root, QLatin1String(name));
    return item ? item->property(property).toString() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

// What animates (an animation, or a timer that repeats) anywhere under the
// object, QML's and the platform's alike.
QStringList runningAnimations(QObject *root)
{
    QStringList running;
    QSet<QObject *> seen;
    const std::function<void(QObject *)> visit = [&](QObject *object) {
        if (seen.contains(object))
            return;
        seen.insert(object);
        const bool animates = object->inherits("QQuickAbstractAnimation") || object->inherits("QAbstractAnimation")
                ? object->property("running").toBool()
                        || object->property("state").toInt() == 2 /* QAbstractAnimation::Running */
                : object->inherits("QQmlTimer") && object->property("running").toBool()
                        && object->property("repeat").toBool();
        if (animates) {
            const QObject *owner = object->parent();
            running << QStringLiteral("%1 \"%2\" in %3 \"%4\"")
                           .arg(QLatin1String(object->metaObject()->className()), object->objectName(),
                                QLatin1String(owner ? owner->metaObject()->className() : "nothing"),
                                owner ? owner->objectName() : QString());
        }
        for (QObject *child : object->children())
            visit(child);
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            const QList<QQuickItem *> children = item->childItems();
            for (QQuickItem *child : children)
                visit(child);
        }
    };
    visit(root);
    return running;
}

// The page's own word for a licence that the recipe names in English: the
// About text whose English is the licence. A licence's name (GPLv2) has
// none and is shown as it is.
QString licenceWord(const QString &licence)
{
    QFile file(QStringLiteral(SONVIK_TRANSLATIONS_SOURCE_DIR "/SonvikSailfish-en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no English translation)");
    QXmlStreamReader ts(&file);
    QString context;
    QString source;
    while (!ts.atEnd()) {
        if (!ts.readNextStartElement())
            continue;
        if (ts.name() == QLatin1String("name"))
            context = ts.readElementText();
        else if (ts.name() == QLatin1String("source"))
            source = ts.readElementText();
        else if (ts.name() == QLatin1String("translation") && context == QLatin1String("AboutPage")
                 && ts.readElementText(QXmlStreamReader::IncludeChildElements) == licence)
            return source;
    }
    return licence;
}

// The cover in each state of the identification, as the window's pages
// tell it.
struct CoverState
{
    const char *name;
    const char *function;
    QVariantList arguments;
};

const QList<CoverState> &coverStates()
{
    static const QList<CoverState> states = {
        { "ready", "showReady", {} },
        { "listening, 3 s left", "showListening", { 3, false } },
        { "listening, 1 s left", "showListening", { 1, false } },
        { "listening, no microphone", "showListening", { 2, true } },
        { "analysing", "showAnalysing", {} },
        { "a match", "showMatches", { sampleMatch() } },
        { "no match", "showMatches", { QVariant::fromValue(static_cast<QObject *>(nullptr)) } },
        { "nothing heard", "showNothingHeard", { false } },
        { "nothing heard, no microphone", "showNothingHeard", { true } },
    };
    return states;
}

bool tell(QObject *identification, const CoverState &state)
{
    const QVariantList &a = state.arguments;
    switch (a.size()) {
    case 0:
        return QMetaObject::invokeMethod(identification, state.function);
    case 1:
        return QMetaObject::invokeMethod(identification, state.function, Q_ARG(QVariant, a.at(0)));
    default:
        return QMetaObject::invokeMethod(identification, state.function, Q_ARG(QVariant, a.at(0)),
                                         Q_ARG(QVariant, a.at(1)));
    }
}

} // namespace

tst_Pages::tst_Pages()
    : PageTest(qgetenv("SONVIK_TEST_MICROPHONE") == "live" ? ToolBuzz
               : qgetenv("SONVIK_TEST_MICROPHONE") == "silent" ? Silence
                                                                : NoServer)
{
}

void tst_Pages::init()
{
    m_log->takePageWarnings();
    QVERIFY(loadRoad());
}

QByteArray tst_Pages::bytesOf(const char *objectName, const char *property) const
{
    QObject *page = m_road->currentPage();
    QObject *object = page ? page->findChild<QObject *>(QLatin1String(objectName)) : nullptr;
    return object ? object->property(property).toByteArray() : QByteArray();
}

void tst_Pages::drawnCountOfFixedBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");

    QTest::newRow("none: seed 0") << QByteArray() << 4;
    QTest::newRow("seven bytes: one word") << QByteArray("\x11\x22\x33\x44\x55\x66\x77") << onThisQt(2, 3);
    QTest::newRow("top bit set") << QByteArray("\xff\xff\xff\xff") << onThisQt(1, 4);
    QTest::newRow("the pushed results' bytes") << QByteArray(50000, '\x40') << onThisQt(3, 4);
}

// The count that listenAnalyseAndShowMatches() holds the pages to, and the
// rows that the analysis of these bytes and the results then draw.
void tst_Pages::drawnCountOfFixedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QCOMPARE(drawnCountFor(bytes), count);
    MatchingPageViewModel analysis;
    analysis.setData(bytes);
    const ResultPageViewModel results;
    QCOMPARE(results.results().size(), count);
}

void tst_Pages::listenAnalyseAndShowMatches()
{
    if (!m_live)
        QSKIP("needs a microphone that hears something");
    QCOMPARE(m_road->coverText(QStringLiteral("coverTitle")), QStringLiteral("Redo att lyssna"));
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QCOMPARE(m_road->coverText(QStringLiteral("coverTitle")), QStringLiteral("Lyssnar"));
    // The graph follows the sound while it comes in.
    QTRY_VERIFY_WITH_TIMEOUT(bytesOf("liveGraph").size() > 1764, RoadDriver::PageTimeout);
    QVERIFY(m_road->waitForPage(QStringLiteral("matchingPage")));
    QCOMPARE(m_road->coverText(QStringLiteral("coverTitle")), QStringLiteral("Analyserar"));

    // The analysis works on what was recorded, and so does its graph.
    const QByteArray recorded = bytesOf("matchingModel");
    // All but the first second, which the sound server may take to start.
    QVERIFY(recorded.size() >= (RecordingPageViewModel::RecordingSeconds - 1) * PulseServer::BytesPerSecond);
    QCOMPARE(m_road->find(QStringLiteral("matchingGraph"))->property("data").toByteArray(), recorded);

    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    QCOMPARE(bytesOf("resultModel"), recorded);
    QObject *model = m_road->currentPage()->findChild<QObject *>(QStringLiteral("resultModel"));
    const QList<QObject *> rows = model->property("results").value<QList<QObject *>>();
    // Only now: the pages draw from this thread's generator, which working
    // out the count reseeds. At the pinned second every match makes a row.
    QCOMPARE(rows.size(), drawnCountFor(recorded));

    QQuickItem *list = m_road->find(QStringLiteral("resultList"));
    QVERIFY(list);
    QCOMPARE(list->property("count").toInt(), rows.size());
    QCOMPARE(m_road->find(QStringLiteral("emptyNote"))->isVisible(), rows.isEmpty());
    if (rows.isEmpty()) {
        QCOMPARE(m_road->coverText(QStringLiteral("coverTitle")), QStringLiteral("Ingen träff"));
    } else {
        // The best match is on top, with its tool's name written out and the
        // sound drawn beneath it; the cover shows it too.
        QObject *tool = rows.first()->property("tool").value<QObject *>();
        // Brand and model, without the catalogue's "N/A"; the tool's type
        // when it has neither.
        QStringList parts;
        for (const char *field : {"brand", "model"}) {
            const QString value = tool->property(field).toString();
            if (!value.isEmpty() && value != QLatin1String("N/A"))
                parts << value;
        }
        const QString name = parts.isEmpty() ? tool->property("type").toString() : parts.join(QLatin1Char(' '));
        // The tool outranks its percentage on the cover. Texts are shown
        // with word joiners after hyphens and slashes, and no-break spaces
        // inside a name and after a number.
        const auto plain = [](QString text) {
            return text.remove(QChar(0x2060)).replace(QChar(0x00A0), QLatin1Char(' '));
        };
        QCOMPARE(plain(m_road->coverText(QStringLiteral("coverTitle"))), name);
        QCOMPARE(m_road->coverText(QStringLiteral("coverDetail")),
                 QStringLiteral("%1\u00A0%").arg(rows.first()->property("match").toInt()));
        QQuickItem *firstName = RoadDriver::findItem(list, QStringLiteral("toolName"));
        QVERIFY(firstName);
        QCOMPARE(plain(firstName->property("text").toString()), name);
        QQuickItem *rowGraph = RoadDriver::findItem(list, QStringLiteral("rowGraph"));
        QVERIFY(rowGraph);
        QCOMPARE(rowGraph->property("data").toByteArray(), recorded);

        // A tap on it opens it whole; back leads to the list again, and on
        // to the start.
        QVERIFY(m_road->waitUntilSettled());
        m_road->clickItem(firstName);
        QVERIFY(m_road->waitForPage(QStringLiteral("detailPage")));
        QCOMPARE(plain(m_road->find(QStringLiteral("description"))->property("text").toString()),
                 tool->property("info").toString());
        m_road->swipeBack();
        QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
        m_road->swipeBack();
        QVERIFY(m_road->waitForPage(QStringLiteral("startPage")));
        return;
    }

    // Listening again starts a new recording at once.
    QVERIFY(m_road->pullDown(QStringLiteral("againItem")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QCOMPARE(m_road->depth(), 2);
}

void tst_Pages::nothingHeardIsNotAnalysed()
{
    if (m_live)
        QSKIP("needs a microphone that hears nothing");
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    // The page says what it hears after its first second: silence, or
    // nothing at all without a sound server.
    QQuickItem *hint = m_road->find(QStringLiteral("noSoundHint"));
    const QString unavailable = QStringLiteral("Mikrofonen är inte tillgänglig");
    QTRY_COMPARE_WITH_TIMEOUT(hint->property("text").toString(),
                              m_silent ? QStringLiteral("Inget hörs – är mikrofonen på?") : unavailable,
                              RoadDriver::PageTimeout);
    // The cover says it too, not only once the recording has given up.
    QCOMPARE(m_road->coverText(QStringLiteral("coverTitle")),
             m_silent ? QStringLiteral("Lyssnar") : QStringLiteral("Ingen mikrofon"));

    // No analysis, no matches: the page says that nothing was heard.
    QObject *stack = m_road->stack();
    QSignalSpy pages(stack, SIGNAL(currentPageChanged()));
    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    QCOMPARE(pages.count(), 1);
    QVERIFY(!m_road->currentPage()->findChild<QObject *>(QStringLiteral("resultModel")));
    QVERIFY(m_road->find(QStringLiteral("emptyNote"))->isVisible());
    QCOMPARE(m_road->find(QStringLiteral("emptyNote"))->property("text").toString(),
             m_silent ? QStringLiteral("Inget ljud hördes") : unavailable);
    // Going closer helps only a microphone that works.
    QCOMPARE(m_road->find(QStringLiteral("emptyNote"))->property("hintText").toString(),
             m_silent ? QStringLiteral("Gå närmare ljudet och dra ned för att lyssna igen")
                      : QStringLiteral("Kontrollera mikrofonen och dra ned för att lyssna igen"));
    QCOMPARE(m_road->coverText(QStringLiteral("coverTitle")),
             m_silent ? QStringLiteral("Inget ljud hördes") : QStringLiteral("Ingen mikrofon"));
    QVERIFY(m_road->pullDown(QStringLiteral("againItem")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
}

void tst_Pages::leavingEndsTheRecording()
{
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QPointer<QObject> recording = m_road->currentPage()->findChild<QObject *>(QStringLiteral("recording"));
    QVERIFY(recording);
    if (m_live) {
        // A microphone that hears something draws no hint from the page's
        // next tick on (a busy machine may deliver the first sound after
        // the first tick).
        QTRY_VERIFY_WITH_TIMEOUT(m_road->currentPage()->property("bytesArrived").toBool(), RoadDriver::PageTimeout);
        QSignalSpy tick(recording, SIGNAL(progressChanged()));
        QVERIFY(tick.wait(RoadDriver::PageTimeout));
        QCOMPARE(m_road->find(QStringLiteral("noSoundHint"))->property("text").toString(), QString());
    }
    m_road->swipeBack();
    QVERIFY(m_road->waitForPage(QStringLiteral("startPage")));
    // Leaving the page ends the recording.
    QTRY_VERIFY(recording.isNull());
}

// Started from the cover, a recording runs in the background, where nothing
// shows its graph: the page feeds the graph (and collects the snapshots it
// fed) only while the application is in front.
// The page and the cover count the seconds down from the recording's length
// to 0, and the page's time bar fills as they do; each tick is read as it
// comes, before the completing one moves the road on.
void tst_Pages::countdownOnPageAndCover()
{
    if (m_microphone == NoServer)
        QSKIP("without a microphone the page says so instead");
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    auto *recording = m_road->currentPage()->findChild<RecordingPageViewModel *>();
    QVERIFY(recording);
    QQuickItem *bar = m_road->find(QStringLiteral("timeLeft"));
    QVERIFY(bar);
    const int length = recording->recordingSeconds();

    struct Shown
    {
        QString page;
        QString cover;
        double filled;
    };
    QList<Shown> shown;
    const auto note = [&] {
        const double low = bar->property("minimumValue").toDouble();
        const double filled = (bar->property("value").toDouble() - low) / (bar->property("maximumValue").toDouble() - low);
        shown.append({bar->property("label").toString(), m_road->coverText(QStringLiteral("coverDetail")), filled});
    };
    note();
    QObject scope;
    connect(recording, &RecordingPageViewModel::progressChanged, &scope, note);
    QVERIFY(m_road->waitForPage(m_silent ? QStringLiteral("resultPage") : QStringLiteral("matchingPage")));

    QCOMPARE(shown.size(), length + 1);
    for (int tick = 0; tick <= length; ++tick) {
        const QString left = QStringLiteral("%1\u00A0s kvar").arg(length - tick);
        QCOMPARE(shown[tick].page, left);
        QCOMPARE(shown[tick].cover, left);
        QCOMPARE(shown[tick].filled, double(tick) / length);
    }
}

void tst_Pages::graphRestsInTheBackground()
{
    if (!m_live)
        QSKIP("needs a microphone that hears something");
    QObject *window = m_road->view()->rootObject();
    window->setProperty("applicationActive", false);
    QVERIFY(m_road->triggerCoverAction());
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QObject *feed = m_road->currentPage()->findChild<QObject *>(QStringLiteral("graphFeed"));
    QVERIFY(feed);
    QTRY_VERIFY_WITH_TIMEOUT(m_road->currentPage()->property("bytesArrived").toBool(), RoadDriver::PageTimeout);
    QVERIFY(!feed->property("running").toBool());

    window->setProperty("applicationActive", true);
    QVERIFY(feed->property("running").toBool());
}

void tst_Pages::coverActionStartsAnew_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("start") << QStringLiteral("startPage");
    QTest::newRow("listening") << QStringLiteral("recordingPage");
    QTest::newRow("analysing") << QStringLiteral("matchingPage");
    QTest::newRow("results") << QStringLiteral("resultPage");
    QTest::newRow("one match") << QStringLiteral("detailPage");
}

// From wherever the user is, the cover's action leaves it all and listens
// anew, or, while listening, stops; a page that showed a match never reads the results' rows, tools and
// materials once they are gone.
void tst_Pages::coverActionStartsAnew()
{
    QFETCH(QString, from);
    if (from == QLatin1String("matchingPage")) {
        QVERIFY(m_road->push(QStringLiteral("MatchingPage.qml"), { { QStringLiteral("recorded"), FixedBytes } }));
    } else if (from != QLatin1String("startPage") && from != QLatin1String("recordingPage")) {
        seedForMatches(4);
        QVERIFY(m_road->push(QStringLiteral("ResultPage.qml"),
                             { { QStringLiteral("recorded"), QByteArray(50000, '\x40') } }));
        QVERIFY(m_road->waitUntilSettled());
        if (from == QLatin1String("detailPage")) {
            QQuickItem *row = RoadDriver::findItem(m_road->currentPage(), QStringLiteral("toolName"));
            QVERIFY(row);
            m_road->clickItem(row);
        }
    } else if (from == QLatin1String("recordingPage")) {
        QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    }
    QVERIFY(m_road->waitForPage(from));
    QVERIFY(m_road->waitUntilSettled());
    QPointer<QQuickItem> left = m_road->currentPage();

    // While listening, the action cancels: back to the start, the
    // recording ended.
    const bool cancels = from == QLatin1String("recordingPage");
    QVERIFY(m_road->triggerCoverAction());
    QVERIFY(m_road->waitForPage(cancels ? QStringLiteral("startPage") : QStringLiteral("recordingPage")));
    QCOMPARE(m_road->depth(), cancels ? 1 : 2);
    QCOMPARE(m_road->pageAt(0)->objectName(), QStringLiteral("startPage"));
    if (from != QLatin1String("startPage"))
        QTRY_VERIFY(left.isNull());
    QCOMPARE(m_road->coverText(QStringLiteral("coverTitle")),
             cancels ? QStringLiteral("Redo att lyssna") : QStringLiteral("Lyssnar"));
}

void tst_Pages::keyReturnsToStart_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("back") << int(Qt::Key_Back);
    QTest::newRow("escape") << int(Qt::Key_Escape);
}

void tst_Pages::keyReturnsToStart()
{
    QFETCH(int, key);
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QVERIFY(m_road->waitUntilSettled());
    QTest::keyClick(m_road->view(), Qt::Key(key));
    QVERIFY(m_road->waitForPage(QStringLiteral("startPage")));
}

void tst_Pages::swipeGoesBackOnlyFarEnoughRightwards_data()
{
    QTest::addColumn<qreal>("from");
    QTest::addColumn<qreal>("to");
    QTest::addColumn<bool>("goesBack");
    // In shares of the window's width; a swipe may start on a control.
    QTest::newRow("long, rightwards") << 0.1 << 0.7 << true;
    QTest::newRow("long, from the time bar") << 0.5 << 0.95 << true;
    QTest::newRow("short, rightwards") << 0.1 << 0.15 << false;
    QTest::newRow("leftwards") << 0.8 << 0.1 << false;
}

void tst_Pages::swipeGoesBackOnlyFarEnoughRightwards()
{
    QFETCH(qreal, from);
    QFETCH(qreal, to);
    QFETCH(bool, goesBack);
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QVERIFY(m_road->waitUntilSettled());
    const QSizeF size = m_road->view()->size();
    const QQuickItem *bar = m_road->find(QStringLiteral("timeLeft"));
    const qreal y = from == 0.5 ? bar->mapToScene(QPointF(0, bar->height() / 2)).y() : size.height() * 0.4;
    m_road->swipe(QPointF(size.width() * from, y), QPointF(size.width() * to, y));
    QVERIFY(m_road->waitUntilSettled());
    QCOMPARE(m_road->currentPageName(), goesBack ? QStringLiteral("startPage") : QStringLiteral("recordingPage"));
    // A page that stays is back in its place, alone in sight.
    QCOMPARE(m_road->currentPage()->parentItem()->x(), 0.0);
    QCOMPARE(m_road->pageAt(0)->parentItem()->isVisible(), goesBack);
}

// The back-swipe from a match left the swipe holding a flick now and then,
// and from then on it took every press from the list beneath: the pulley
// never opened again. So the round is made several times.
void tst_Pages::pulleyAnswersRightAfterBackFromAMatch()
{
    if (m_live || m_silent)
        QSKIP("the microphone plays no part");
    // The results draw from this thread's generator: from this seed, on
    // after the one draw the analysis takes, they hold at least one match.
    quint32 seed = 1;
    for (;; ++seed) {
        LegacyRandom::seed(seed);
        LegacyRandom::draw();
        if (LegacyRandom::draw() % 5 > 0)
            break;
    }
    const QByteArray recorded(50000, '\x40');
    for (int round = 0; round < 10; ++round) {
        LegacyRandom::seed(seed);
        LegacyRandom::draw();
        QVERIFY(m_road->push(QStringLiteral("ResultPage.qml"), { { QStringLiteral("recorded"), recorded } }));
        QVERIFY(m_road->waitUntilSettled());
        QQuickItem *row = RoadDriver::findItem(m_road->currentPage(), QStringLiteral("toolName"));
        QVERIFY(row);
        m_road->clickItem(row);
        QVERIFY(m_road->waitForPage(QStringLiteral("detailPage")));
        m_road->swipeBack();
        QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
        QVERIFY2(m_road->pullDown(QStringLiteral("againItem")), qPrintable(QStringLiteral("round %1").arg(round)));
        QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
        m_road->swipeBack();
        QVERIFY(m_road->waitForPage(QStringLiteral("startPage")));
    }
}

// Each row, the cover and the detail page show the match's own figures and
// say what the tool is in the user's language.
void tst_Pages::resultsShowEachMatch()
{
    if (m_live || m_silent)
        QSKIP("the microphone plays no part");
    const PageLanguage english(QStringLiteral("en"));
    QVERIFY(english.loaded);
    QVERIFY(loadRoad());
    QVERIFY(m_road->push(QStringLiteral("MatchingPage.qml"), { { QStringLiteral("recorded"), FixedBytes } }));
    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    QVERIFY(m_road->waitUntilSettled());
    QObject *model = m_road->currentPage()->findChild<QObject *>(QStringLiteral("resultModel"));
    QVERIFY(model);
    const QList<QObject *> matches = model->property("results").value<QList<QObject *>>();
    QCOMPARE(matches.size(), FixedBytesMatches);
    const QList<QQuickItem *> rows = itemsNamed(m_road->currentPage(), QStringLiteral("resultRow"));
    QCOMPARE(rows.size(), matches.size());

    const auto toolOf = [](const QObject *match) { return match->property("tool").value<QObject *>(); };
    const auto materialOf = [](const QObject *match) {
        return catalogueWord(match->property("material").value<QObject *>()->property("name").toString());
    };
    for (int i = 0; i < rows.size(); ++i) {
        const QObject *match = matches.at(i);
        const QString row = QStringLiteral("row %1: ").arg(i);
        QCOMPARE(row + plain(textOf(rows[i], "toolName")), row + nameOf(toolOf(match)));
        QCOMPARE(row + plain(textOf(rows[i], "toolMatch")),
                 row + plain(translated("ResultItem", "%1\u00A0%")).arg(match->property("match").toInt()));
        QCOMPARE(row + plain(textOf(rows[i], "toolKind")), row + kindOf(toolOf(match)));
        QCOMPARE(row + plain(textOf(rows[i], "toolMaterial")),
                 row + translated("ResultItem", "på %1").arg(materialOf(match)));
        QCOMPARE(row + pictures(RoadDriver::findItem(rows[i], QStringLiteral("toolPhoto"))),
                 row + picturesOf(toolOf(match)));
    }
    const QObject *best = matches.first();
    QCOMPARE(plain(m_road->coverText(QStringLiteral("coverTitle"))), nameOf(toolOf(best)));
    QCOMPARE(plain(m_road->coverText(QStringLiteral("coverDetail"))),
             plain(translated("CoverPage", "%1\u00A0%")).arg(best->property("match").toInt()));
    QCOMPARE(plain(m_road->coverText(QStringLiteral("coverMaterial"))),
             translated("CoverPage", "på %1").arg(materialOf(best)));

    // Each row opens its own match.
    for (int i = 0; i < rows.size(); ++i) {
        const QObject *match = matches.at(i);
        const QObject *tool = toolOf(match);
        QVERIFY(m_road->waitUntilSettled());
        QVERIFY(QMetaObject::invokeMethod(m_road->find(QStringLiteral("resultList")), "positionViewAtIndex",
                                          Q_ARG(int, i), Q_ARG(int, 4 /* ListView.Contain */)));
        m_road->clickItem(RoadDriver::findItem(rows[i], QStringLiteral("toolName")));
        QVERIFY(m_road->waitForPage(QStringLiteral("detailPage")));
        QQuickItem *detail = m_road->currentPage();
        const QString row = QStringLiteral("row %1: ").arg(i);
        QCOMPARE(row + plain(textOf(detail, "header", "title")), row + nameOf(tool));
        QCOMPARE(row + plain(textOf(detail, "header", "description")),
                 row + catalogueWord(tool->property("type").toString()));
        QCOMPARE(row + plain(textOf(detail, "matchFact", "value")),
                 row + plain(translated("DetailPage", "%1\u00A0%")).arg(match->property("match").toInt()));
        QCOMPARE(row + plain(textOf(detail, "materialFact", "value")), row + materialOf(match));
        QCOMPARE(row + plain(textOf(detail, "powerFact", "value")),
                 row + catalogueWord(tool->property("power").toString()));
        QCOMPARE(row + plain(textOf(detail, "colorFact", "value")),
                 row + colourWord(tool->property("color").toString()));
        QCOMPARE(row + plain(textOf(detail, "description")), row + catalogueWord(tool->property("info").toString()));
        QCOMPARE(row + pictures(m_road->find(QStringLiteral("detailPhoto"))), row + picturesOf(tool));
        m_road->swipeBack();
        QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    }
}

void tst_Pages::coverShowsEachState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("cancels");

    const QString none;
    const QStringList listening = { translated("CoverPage", "Lyssnar") };
    const QList<QPair<QStringList, bool>> expected = {
        { { translated("CoverPage", "Redo att lyssna"), none, none }, false },
        { { translated("CoverPage", "Lyssnar"), plain(translated("CoverPage", "%n\u00A0s kvar", 3)), none }, true },
        { { translated("CoverPage", "Lyssnar"), plain(translated("CoverPage", "%n\u00A0s kvar", 1)), none }, true },
        // No countdown for a recording that cannot hear.
        { { translated("CoverPage", "Ingen mikrofon"), none, none }, true },
        { { translated("CoverPage", "Analyserar"), none, none }, false },
        { { QStringLiteral("Makita DHR165Z"), plain(translated("CoverPage", "%1\u00A0%")).arg(42),
            translated("CoverPage", "på %1").arg(catalogueWord(QStringLiteral("Betong"))) }, false },
        { { translated("CoverPage", "Ingen träff"), none, none }, false },
        { { translated("CoverPage", "Inget ljud hördes"), none, none }, false },
        { { translated("CoverPage", "Ingen mikrofon"), none, none }, false },
    };
    QCOMPARE(expected.size(), coverStates().size());
    for (int i = 0; i < expected.size(); ++i) {
        // While listening the action cancels; otherwise it listens anew.
        const bool cancels = expected[i].second;
        const QString icon = cancels ? QStringLiteral("image://theme/icon-cover-cancel")
                                     : QStringLiteral("image://theme/icon-cover-unmute");
        QTest::newRow(coverStates()[i].name) << i << (expected[i].first + QStringList(icon)) << cancels;
    }
}

// The cover's title, detail, material and action in every state, whatever
// the identification showed before: each state leaves nothing of itself to
// the next (after a silent recording, a later one without a match says so).
void tst_Pages::coverShowsEachState()
{
    if (m_live || m_silent)
        QSKIP("the microphone plays no part");
    QFETCH(int, state);
    QFETCH(QStringList, shown);
    QFETCH(bool, cancels);
    QObject *identification = m_road->view()->rootObject()->findChild<QObject *>(QStringLiteral("identification"));
    QVERIFY(identification);
    QQuickItem *cover = m_road->cover();
    QObject *action = cover->findChild<QObject *>(QStringLiteral("coverAction"));
    QVERIFY(action);
    for (const CoverState &before : coverStates()) {
        QVERIFY(tell(identification, before));
        QVERIFY(tell(identification, coverStates()[state]));
        const QStringList onCover = { plain(m_road->coverText(QStringLiteral("coverTitle"))),
                                      plain(m_road->coverText(QStringLiteral("coverDetail"))),
                                      plain(m_road->coverText(QStringLiteral("coverMaterial"))),
                                      action->property("iconSource").toUrl().toString() };
        QVERIFY2(onCover == shown, qPrintable(QStringLiteral("after %1: \"%2\", not \"%3\"")
                                                  .arg(QLatin1String(before.name), onCover.join(QStringLiteral("\", \"")),
                                                       shown.join(QStringLiteral("\", \"")))));
    }
    QSignalSpy listen(identification, SIGNAL(listenRequested()));
    QSignalSpy cancel(identification, SIGNAL(cancelRequested()));
    QVERIFY(m_road->triggerCoverAction());
    QCOMPARE(listen.count(), cancels ? 0 : 1);
    QCOMPARE(cancel.count(), cancels ? 1 : 0);
}

void tst_Pages::nothingAnimatesInTheBackground_data()
{
    QTest::addColumn<QString>("page");
    for (const char *page : { "startPage", "aboutPage", "recordingPage", "matchingPage", "resultPage", "detailPage" })
        QTest::newRow(page) << QString::fromLatin1(page);
}

// With the application in the background nothing on any page, nor on the
// cover, animates: nobody sees it, and it costs battery. What does animate
// runs again once the application is back.
void tst_Pages::nothingAnimatesInTheBackground()
{
    QFETCH(QString, page);
    if (page == QLatin1String("aboutPage")) {
        QVERIFY(m_road->pullDown(QStringLiteral("aboutItem")));
    } else if (page == QLatin1String("recordingPage")) {
        QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    } else if (page == QLatin1String("matchingPage")) {
        QVERIFY(m_road->push(QStringLiteral("MatchingPage.qml"), { { QStringLiteral("recorded"), FixedBytes } }));
    } else if (page != QLatin1String("startPage")) {
        seedForMatches(4);
        QVERIFY(m_road->push(QStringLiteral("ResultPage.qml"), { { QStringLiteral("recorded"), FixedBytes } }));
        if (page == QLatin1String("detailPage")) {
            QVERIFY(m_road->waitUntilSettled());
            m_road->clickItem(m_road->find(QStringLiteral("toolName")));
        }
    }
    QVERIFY(m_road->waitForPage(page));
    QVERIFY(m_road->waitUntilSettled());
    QObject *window = m_road->view()->rootObject();
    const QPointer<QObject> sweep = m_road->currentPage()->findChild<QObject *>(QStringLiteral("sweep"));
    QCOMPARE(!sweep.isNull(), page == QLatin1String("matchingPage"));
    // A finger holds the analysis page, so that it stays while the
    // application leaves and comes back.
    const QSizeF size = m_road->view()->size();
    const QPointF finger(size.width() * 0.1, size.height() * 0.5);
    if (sweep) {
        m_road->hold(finger, finger + QPointF(3 * QGuiApplication::styleHints()->startDragDistance(), 0));
        QVERIFY(sweep->property("running").toBool());
    }

    window->setProperty("applicationActive", false);
    QTRY_VERIFY2_WITH_TIMEOUT(runningAnimations(window).isEmpty(),
                              qPrintable(runningAnimations(window).join(QStringLiteral(", "))),
                              RoadDriver::PageTimeout);
    window->setProperty("applicationActive", true);
    if (page == QLatin1String("matchingPage")) {
        QCOMPARE(m_road->currentPageName(), page);
        QVERIFY(sweep && sweep->property("running").toBool());
        m_road->letGo();
        QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    }
}

void tst_Pages::aboutTellsThePackagesFacts_data()
{
    QTest::addColumn<QString>("language");
    // The copyright line with its years in place of %1, and what the
    // introduction says of the catalogue's size.
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("catalogue");
    const QHash<QString, QStringList> pinned = {
        { QStringLiteral("sv"), { u8"© %1 Sonviks utvecklare", "katalogens 61 verktyg" } },
        { QStringLiteral("de"), { u8"© %1 die Entwickler von Sonvik", "welches der 61 Werkzeuge im Katalog" } },
        { QStringLiteral("en"), { u8"© %1 the Sonvik developers", "of the catalogue's 61 tools it might be" } },
        { QStringLiteral("fi"), { u8"© %1 Sonvikin kehittäjät", u8"luettelon 61 työkalusta" } },
        { QStringLiteral("ru"), { u8"© %1 разработчики Sonvik", u8"какой из 61 инструмента каталога" } },
    };
    for (const QString &language : Languages::all())
        QTest::newRow(qPrintable(language)) << language << pinned.value(language).value(0)
                                            << pinned.value(language).value(1);
}

// The version and the licence that About states are the package's, in the
// user's language, beside the copyright's years and the catalogue's size.
void tst_Pages::aboutTellsThePackagesFacts()
{
    if (m_live || m_silent)
        QSKIP("the microphone plays no part");
    QFETCH(QString, language);
    QFETCH(QString, copyright);
    QFETCH(QString, catalogue);
    QVERIFY2(!copyright.isEmpty(), qPrintable(QStringLiteral("pin the About texts of \"%1\" in "
                                                             "aboutTellsThePackagesFacts_data()").arg(language)));
    QFile recipe(QStringLiteral(SONVIK_RECIPE));
    QVERIFY(recipe.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(recipe.readAll());
    const QString version = QRegularExpression(QStringLiteral("^Version:\\s*(\\S+)\\s*$"),
                                               QRegularExpression::MultilineOption).match(text).captured(1);
    const QString licence = QRegularExpression(QStringLiteral("^License:\\s*(.+?)\\s*$"),
                                               QRegularExpression::MultilineOption).match(text).captured(1);
    QVERIFY(!licence.isEmpty());
    QCOMPARE(version, QStringLiteral(SONVIK_PROJECT_VERSION));

    const PageLanguage pages(language);
    QVERIFY(pages.loaded);
    QVERIFY(loadRoad());
    QVERIFY(m_road->pullDown(QStringLiteral("aboutItem")));
    QVERIFY(m_road->waitForPage(QStringLiteral("aboutPage")));
    QQuickItem *about = m_road->currentPage();
    const QString versionLine = plain(textOf(about, "aboutVersion"));
    QVERIFY2(versionLine.contains(translated("AboutPage", "Version %1").arg(version)), qPrintable(versionLine));
    const QString licenceLine = plain(textOf(about, "aboutLicence"));
    const QString shownLicence = translated("AboutPage", licenceWord(licence).toUtf8().constData());
    QVERIFY2(licenceLine.contains(shownLicence), qPrintable(licenceLine));
    const QString copyrightLine = plain(textOf(about, "aboutCopyright"));
    const QStringList around = copyright.split(QStringLiteral("%1"));
    QCOMPARE(around.size(), 2);
    const QRegularExpression years(QLatin1Char('^') + QRegularExpression::escape(around[0])
                                   + QStringLiteral("20\\d\\d(\u201320\\d\\d)?")
                                   + QRegularExpression::escape(around[1]) + QLatin1Char('$'));
    QVERIFY2(years.match(copyrightLine).hasMatch(), qPrintable(copyrightLine));
    const QString introduction = plain(textOf(about, "aboutCatalogue"));
    QVERIFY2(introduction.contains(catalogue), qPrintable(introduction));
}

void tst_Pages::heldPageStaysUnderTheFinger_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("recording") << QStringLiteral("recordingPage");
    QTest::newRow("analysis") << QStringLiteral("matchingPage");
}

// A page that finishes while a finger drags it back a little stays under
// the finger; once let go, it snaps back and moves on. (The phone's stack is
// not busy while a finger drags: only the page's own guard holds it.)
void tst_Pages::heldPageStaysUnderTheFinger()
{
    if (m_live || m_silent)
        QSKIP("the microphone plays no part");
    QFETCH(QString, page);
    const bool recording = page == QLatin1String("recordingPage");
    if (recording)
        QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    else
        QVERIFY(m_road->push(QStringLiteral("MatchingPage.qml"), { { QStringLiteral("recorded"), FixedBytes } }));
    QVERIFY(m_road->waitForPage(page));
    QVERIFY(m_road->waitUntilSettled());
    QObject *model = m_road->currentPage()->findChild<QObject *>(recording ? QStringLiteral("recording")
                                                                           : QStringLiteral("matchingModel"));
    QVERIFY(model);
    // Connected after the page's own handler, which has tried to move on
    // by the time the spy hears it.
    QSignalSpy finished(model, recording ? SIGNAL(recordingCompleted()) : SIGNAL(analyzeComplete()));
    const QSizeF size = m_road->view()->size();
    const QPointF finger(size.width() * 0.1, size.height() * 0.5);
    m_road->hold(finger, finger + QPointF(3 * QGuiApplication::styleHints()->startDragDistance(), 0));
    QVERIFY(m_road->stack()->property("dragInProgress").toBool());
    QVERIFY(finished.wait(RoadDriver::PageTimeout));
    QCOMPARE(m_road->currentPageName(), page);
    QVERIFY(m_road->stack()->property("dragInProgress").toBool());

    m_road->letGo();
    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    QCOMPARE(m_road->depth(), 2);
}

void tst_Pages::eachPageSaysWhereTheUserIs_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("matches");
    QTest::addColumn<QStringList>("header");
    // The list's empty note and its hint; for the recording page whether
    // the time bar shows and the pulley offers to listen again.
    QTest::addColumn<QStringList>("shown");

    const QString none;
    QTest::newRow("start") << QStringLiteral("startPage") << 0
                           << QStringList{ QStringLiteral("Sonvik"), translated("StartPage", "Vilket verktyg låter så?") }
                           << QStringList{ QStringLiteral("image://theme/icon-l-mic") };
    QTest::newRow("about") << QStringLiteral("aboutPage") << 0
                           << QStringList{ translated("AboutPage", "Om Sonvik"), none } << QStringList();
    // Without a sound server the microphone is missing from the first
    // second on; otherwise it hears.
    QTest::newRow("recording") << QStringLiteral("recordingPage") << 0
                               << (m_live || m_silent ? QStringList{ translated("RecordingPage", "Lyssnar"),
                                                                     translated("RecordingPage", "Håll telefonen stilla") }
                                                      : QStringList{ translated("RecordingPage", "Ingen mikrofon"), none })
                               << (m_live || m_silent ? QStringList{ "time bar", "" } : QStringList{ "", "listen again" });
    QTest::newRow("analysis") << QStringLiteral("matchingPage") << 0
                              << QStringList{ translated("MatchingPage", "Analyserar"),
                                              translated("MatchingPage", "Simulerad analys") }
                              << QStringList();
    QTest::newRow("matches") << QStringLiteral("resultPage") << 4
                             << QStringList{ translated("ResultPage", "Resultat"),
                                             translated("ResultPage", "Bästa träffen först") }
                             << QStringList{ none, none };
    QTest::newRow("no match") << QStringLiteral("resultPage") << 0
                              << QStringList{ translated("ResultPage", "Resultat"), none }
                              << QStringList{ translated("ResultPage", "Inget verktyg känns igen"),
                                              translated("ResultPage", "Gå närmare ljudet och dra ned för att lyssna igen") };
    QTest::newRow("a match in full") << QStringLiteral("detailPage") << 0
                                     << QStringList{ QStringLiteral("Makita DHR165Z"), catalogueWord(QStringLiteral("Slagborr")) }
                                     << QStringList();
}

// The header that titles each page in each of its states, and what the page
// shows for the state beneath it.
void tst_Pages::eachPageSaysWhereTheUserIs()
{
    QFETCH(QString, page);
    QFETCH(int, matches);
    QFETCH(QStringList, header);
    QFETCH(QStringList, shown);
    if ((m_live || m_silent) && page != QLatin1String("recordingPage"))
        QSKIP("the microphone plays no part");
    if (page == QLatin1String("aboutPage")) {
        QVERIFY(m_road->pullDown(QStringLiteral("aboutItem")));
    } else if (page == QLatin1String("recordingPage")) {
        QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    } else if (page == QLatin1String("matchingPage")) {
        QVERIFY(m_road->push(QStringLiteral("MatchingPage.qml"), { { QStringLiteral("recorded"), FixedBytes } }));
    } else if (page == QLatin1String("resultPage")) {
        seedForMatches(matches);
        QVERIFY(m_road->push(QStringLiteral("ResultPage.qml"), { { QStringLiteral("recorded"), FixedBytes } }));
    } else if (page == QLatin1String("detailPage")) {
        QVERIFY(m_road->push(QStringLiteral("DetailPage.qml"),
                             { { QStringLiteral("match"), sampleMatch() }, { QStringLiteral("recorded"), FixedBytes } }));
    }
    QVERIFY(m_road->waitForPage(page));
    QVERIFY(m_road->waitUntilSettled());
    // A finger holds the analysis, so that it stays to be read.
    if (page == QLatin1String("matchingPage")) {
        const QSizeF size = m_road->view()->size();
        const QPointF finger(size.width() * 0.1, size.height() * 0.5);
        m_road->hold(finger, finger + QPointF(3 * QGuiApplication::styleHints()->startDragDistance(), 0));
    }
    // The recording page goes on its third second.
    const QPointer<QQuickItem> current = m_road->currentPage();
    const auto headerShown = [&] {
        if (!current)
            return QStringList(QStringLiteral("(the page went)"));
        return QStringList{ plain(textOf(current, "header", "title")), plain(textOf(current, "header", "description")) };
    };
    // The recording page knows about its microphone after its first second.
    QTRY_COMPARE_WITH_TIMEOUT(headerShown(), header, RoadDriver::PageTimeout);
    if (page == QLatin1String("startPage")) {
        QQuickItem *listen = m_road->find(QStringLiteral("listenButton"));
        QVERIFY(listen);
        QCOMPARE(QStringList(listen->property("icon").value<QObject *>()->property("source").toUrl().toString()), shown);
    } else if (page == QLatin1String("recordingPage")) {
        QQuickItem *bar = m_road->find(QStringLiteral("timeLeft"));
        QQuickItem *retry = m_road->find(QStringLiteral("retryItem"));
        QVERIFY(bar && retry);
        QCOMPARE((QStringList{ bar->isVisible() && bar->opacity() > 0 ? "time bar" : "",
                               retry->isVisible() ? "listen again" : "" }),
                 shown);
    } else if (page == QLatin1String("resultPage")) {
        QQuickItem *note = m_road->find(QStringLiteral("emptyNote"));
        QVERIFY(note);
        QCOMPARE((QStringList{ note->isVisible() ? note->property("text").toString() : QString(),
                               note->isVisible() ? note->property("hintText").toString() : QString() }),
                 shown);
        QCOMPARE(m_road->find(QStringLiteral("resultList"))->property("count").toInt(), matches);
    }
    if (page == QLatin1String("matchingPage"))
        m_road->letGo();
}

namespace {

// The theme's colours that the rows and facts are drawn in.
QStringList themeColours(QQmlEngine *engine, const QStringList &names)
{
    QQmlComponent component(engine);
    component.setData("import QtQuick 2.6\nimport Sailfish.Silica 1.0\nQtObject { property var theme: Theme }", QUrl());
    QScopedPointer<QObject> holder(component.create());
    QObject *theme = holder ? holder->property("theme").value<QObject *>() : nullptr;
    QStringList colours;
    for (const QString &name : names)
        colours << (theme ? theme->property(name.toLatin1().constData()).value<QColor>().name() : QString());
    return colours;
}

QStringList colours(const QList<const QQuickItem *> &items)
{
    QStringList names;
    for (const QQuickItem *item : items)
        names << (item ? item->property("color").value<QColor>().name() : QStringLiteral("(no item)"));
    return names;
}

QList<int> stretch(const QQuickItem *graph)
{
    return graph ? QList<int>{ graph->property("offset").toInt(), graph->property("length").toInt() } : QList<int>();
}

} // namespace

void tst_Pages::rowAndDetailsOfOneMatch_data()
{
    QTest::addColumn<QString>("language");
    // The tool by its photo, which its class names.
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("material");
    QTest::addColumn<int>("match");
    QTest::addColumn<int>("offset");
    // Its name, percentage, kind and material.
    QTest::addColumn<QStringList>("row");
    // The header's title and description; the match, material, power and
    // colour facts; the description.
    QTest::addColumn<QStringList>("details");

    // A tool without brand and model is named by its type, which its
    // details then do not repeat.
    QTest::newRow("sv, no name") << "sv" << "NANA.png" << "Betong" << 12 << 0
                                 << QStringList{ "Pelarborrmaskin", "12 %", "Pelarborrmaskin · 230V · Grå", "på Betong" }
                                 << QStringList{ "Pelarborrmaskin", "", "12 %", "Betong", "230V", "Grå",
                                                 u8"Trespaksnav. 400. 3-fas. 50 Hz\uFEFF" };
    QTest::newRow("fi, no name") << "fi" << "NANA.png" << "Kartong" << 5 << 40
                                 << QStringList{ u8"Pylväsporakone", "5 %", u8"Pylväsporakone · 230 V · Harmaa",
                                                 "Materiaali: Pahvi" }
                                 << QStringList{ u8"Pylväsporakone", "", "5 %", "Pahvi", "230 V", "Harmaa",
                                                 u8"Kolmiportainen hihnapyörä. 400 V. Kolmivaihe. 50 Hz." };
    QTest::newRow("en") << "en" << "BoschGBH18VEC.png" << "Betong" << 55 << 3
                        << QStringList{ "Bosch GBH 18 V-EC", "55%", "Rotary hammer · Battery · Blue", "Material: Concrete" }
                        << QStringList{ "Bosch GBH 18 V-EC", "Rotary hammer", "55%", "Concrete", "Battery", "Blue",
                                        "Impact energy of 1.7 J. Up to 153 holes. Efficient work, 2.6 kg." };
    // Wood as a colour is a word of its own; Russian names a colour after
    // the noun, in lower case.
    QTest::newRow("de, wood on wood") << "de" << "Sandvik244.png" << u8"Trä" << 37 << 21
                                      << QStringList{ "Sandvik 244", "37 %", "Fuchsschwanz · Muskelkraft · Holzfarben",
                                                      "auf Holz" }
                                      << QStringList{ "Sandvik 244", "Fuchsschwanz", "37 %", "Holz", "Muskelkraft",
                                                      "Holzfarben",
                                                      u8"Der kleine Bruder der Sandvik 277. Die Säge deines Lebens." };
    QTest::newRow("ru, wood on wood") << "ru" << "Sandvik244.png" << u8"Trä" << 37 << 21
                                      << QStringList{ "Sandvik 244", "37 %",
                                                      u8"Ножовка · Мускульная сила · цвет: под дерево",
                                                      u8"Материал: Дерево" }
                                      << QStringList{ "Sandvik 244", u8"Ножовка", "37 %", u8"Дерево",
                                                      u8"Мускульная сила", u8"Под дерево",
                                                      u8"Младший брат Sandvik 277. Пила на всю жизнь." };
}

// One match as its row shows it, at rest and pressed, and as its details
// show it once tapped: its words in the user's language, its colours, and
// the stretch of the sound it matched.
void tst_Pages::rowAndDetailsOfOneMatch()
{
    if (m_live || m_silent)
        QSKIP("the microphone plays no part");
    QFETCH(QString, language);
    QFETCH(QString, photo);
    QFETCH(QString, material);
    QFETCH(int, match);
    QFETCH(int, offset);
    QFETCH(QStringList, row);
    QFETCH(QStringList, details);
    // Outlive every road, whose rows point at them.
    static ToolRepository tools;
    static MaterialRepository materials;
    const QList<ITool *> allTools = tools.getAll();
    const QList<IMaterial *> allMaterials = materials.getAll();
    const auto tool = std::find_if(allTools.cbegin(), allTools.cend(),
                                   [&](const ITool *t) { return t->image() == photo; });
    const auto on = std::find_if(allMaterials.cbegin(), allMaterials.cend(),
                                 [&](const IMaterial *m) { return m->name() == material; });
    QVERIFY(tool != allTools.cend() && on != allMaterials.cend());

    const PageLanguage pages(language);
    QVERIFY(pages.loaded);
    QVERIFY(loadRoad());
    seedForMatches(1);
    QVERIFY(m_road->push(QStringLiteral("ResultPage.qml"), { { QStringLiteral("recorded"), FixedBytes } }));
    QVERIFY(m_road->waitUntilSettled());
    QQuickItem *list = m_road->find(QStringLiteral("resultList"));
    QVERIFY(list);
    list->setProperty("model", QVariantList{ QVariantMap{
                                   { QStringLiteral("tool"), QVariant::fromValue(static_cast<QObject *>(*tool)) },
                                   { QStringLiteral("material"), QVariant::fromValue(static_cast<QObject *>(*on)) },
                                   { QStringLiteral("match"), match },
                                   { QStringLiteral("offset"), offset } } });
    QTRY_COMPARE(itemsNamed(list, QStringLiteral("resultRow")).size(), 1);
    QVERIFY(m_road->waitUntilSettled());
    QQuickItem *item = itemsNamed(list, QStringLiteral("resultRow")).first();
    QStringList shown;
    for (const char *name : { "toolName", "toolMatch", "toolKind", "toolMaterial" })
        shown << plain(textOf(item, name));
    QCOMPARE(shown, row);
    QCOMPARE(stretch(RoadDriver::findItem(item, QStringLiteral("rowGraph"))), (QList<int>{ offset, match }));

    // The name in the primary colour and the lines beneath it in the
    // secondary one; pressed, in their highlight colours. The percentage
    // is highlighted throughout.
    const QList<const QQuickItem *> texts = { RoadDriver::findItem(item, QStringLiteral("toolName")),
                                        RoadDriver::findItem(item, QStringLiteral("toolMatch")),
                                        RoadDriver::findItem(item, QStringLiteral("toolKind")),
                                        RoadDriver::findItem(item, QStringLiteral("toolMaterial")) };
    QQmlEngine *engine = m_road->view()->engine();
    QCOMPARE(colours(texts), themeColours(engine, { "primaryColor", "highlightColor", "secondaryColor", "secondaryColor" }));
    // The type's icon in the text colour on its highlighted badge.
    QCOMPARE(colours({ RoadDriver::findItem(item, QStringLiteral("typeIcon")) }), themeColours(engine, { "primaryColor" }));
    const QPoint finger = texts.first()->mapToScene(QPointF(texts.first()->width() / 2, texts.first()->height() / 2))
                                  .toPoint();
    QTest::mousePress(m_road->view(), Qt::LeftButton, Qt::NoModifier, finger);
    QTRY_COMPARE(colours(texts), themeColours(engine, { "highlightColor", "highlightColor", "secondaryHighlightColor",
                                                        "secondaryHighlightColor" }));
    QTest::mouseRelease(m_road->view(), Qt::LeftButton, Qt::NoModifier, finger);

    QVERIFY(m_road->waitForPage(QStringLiteral("detailPage")));
    QVERIFY(m_road->waitUntilSettled());
    QQuickItem *detail = m_road->currentPage();
    shown = QStringList{ plain(textOf(detail, "header", "title")), plain(textOf(detail, "header", "description")) };
    const char *const facts[] = { "matchFact", "materialFact", "powerFact", "colorFact" };
    for (const char *fact : facts)
        shown << plain(textOf(detail, fact, "value"));
    shown << plain(textOf(detail, "description"));
    QCOMPARE(shown, details);
    // Beside its value a fact's name leans towards it; above it, the name
    // starts its line as the value does.
    for (const char *name : facts) {
        QQuickItem *fact = m_road->find(QLatin1String(name));
        QVERIFY(fact && fact->childItems().size() == 2);
        const bool stacked = fact->property("stacked").toBool();
        const QQuickItem *label = fact->childItems().at(0);
        const QQuickItem *value = fact->childItems().at(1);
        QCOMPARE(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(label->property("horizontalAlignment").toInt()),
                 QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(stacked ? Qt::AlignLeft : Qt::AlignRight));
        QCOMPARE(value->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
        QCOMPARE(colours({ label, value }), themeColours(engine, { "secondaryColor", "highlightColor" }));
    }
    QQuickItem *graph = m_road->find(QStringLiteral("detailGraph"));
    QVERIFY(graph);
    QCOMPARE(graph->property("data").toByteArray(), FixedBytes);
    QCOMPARE(stretch(graph), (QList<int>{ offset, match }));
    m_road.reset();
}

void tst_Pages::resultsSayWhyThereIsNoMatch_data()
{
    QTest::addColumn<bool>("heardNothing");
    QTest::addColumn<bool>("microphoneMissing");
    // The header's title and description, the empty note and its hint,
    // and the cover's title.
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no microphone") << true << true
                                   << QStringList{ "Ingen mikrofon", "", u8"Mikrofonen är inte tillgänglig",
                                                   u8"Kontrollera mikrofonen och dra ned för att lyssna igen",
                                                   "Ingen mikrofon" };
    QTest::newRow("silence") << true << false
                             << QStringList{ "Inget ljud", "", u8"Inget ljud hördes",
                                             u8"Gå närmare ljudet och dra ned för att lyssna igen",
                                             u8"Inget ljud hördes" };
    QTest::newRow("no match") << false << false
                              << QStringList{ "Resultat", "", u8"Inget verktyg känns igen",
                                              u8"Gå närmare ljudet och dra ned för att lyssna igen",
                                              u8"Ingen träff" };
}

// A result page without matches says why, on the page and on the cover.
void tst_Pages::resultsSayWhyThereIsNoMatch()
{
    if (m_live || m_silent)
        QSKIP("the microphone plays no part");
    QFETCH(bool, heardNothing);
    QFETCH(bool, microphoneMissing);
    QFETCH(QStringList, shown);
    seedForMatches(0);
    QVERIFY(m_road->push(QStringLiteral("ResultPage.qml"),
                         { { QStringLiteral("recorded"), heardNothing ? QByteArray() : FixedBytes },
                           { QStringLiteral("heardNothing"), heardNothing },
                           { QStringLiteral("microphoneMissing"), microphoneMissing } }));
    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    QVERIFY(m_road->waitUntilSettled());
    QQuickItem *page = m_road->currentPage();
    QQuickItem *note = m_road->find(QStringLiteral("emptyNote"));
    QVERIFY(note && note->isVisible());
    QCOMPARE((QStringList{ textOf(page, "header", "title"), textOf(page, "header", "description"),
                           note->property("text").toString(), note->property("hintText").toString(),
                           m_road->coverText(QStringLiteral("coverTitle")) }),
             shown);
    QCOMPARE(m_road->find(QStringLiteral("resultList"))->property("count").toInt(), 0);
}

void tst_Pages::noteCurrentPage()
{
    if (m_onCurrentPage)
        m_onCurrentPage();
}

// Without a microphone, "Lyssna igen" in the recording page's pulley starts
// a recording of its own: a new page in the old one's place, counting down
// from the whole length again with nothing of the missing microphone left
// on it (until its own first second), that goes on to the results.
void tst_Pages::retryListensAnew()
{
    if (m_live || m_silent)
        QSKIP("needs a recording without a microphone");
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    const QPointer<QQuickItem> first = m_road->currentPage();
    const QPointer<RecordingPageViewModel> recording = first->findChild<RecordingPageViewModel *>();
    QQuickItem *retry = m_road->find(QStringLiteral("retryItem"));
    QVERIFY(recording && retry);
    const int length = recording->recordingSeconds();

    // Chosen on the first tick that offers it on a settled page, before the
    // recording completes and moves on.
    QObject scope;
    bool chosen = false;
    connect(recording.data(), &RecordingPageViewModel::progressChanged, &scope, [&] {
        if (!chosen && retry->isVisible() && first->property("status").toInt() == 2 /* PageStatus.Active */
                && !m_road->isBusy()) {
            chosen = true;
            QMetaObject::invokeMethod(retry, "clicked", Qt::QueuedConnection);
        }
    });
    // The page that comes, read as it learns its recording's length: before
    // its own first tick.
    QPointer<QQuickItem> second;
    QStringList shown;
    m_onCurrentPage = [&] {
        QQuickItem *page = m_road->currentPage();
        if (!second && page && page != first) {
            second = page;
            connect(page, SIGNAL(recordingSecondsChanged()), this, SLOT(noteCurrentPage()));
        } else if (second && shown.isEmpty() && second->property("recordingSeconds").toInt() > 0) {
            QQuickItem *bar = RoadDriver::findItem(second, QStringLiteral("timeLeft"));
            QQuickItem *hint = RoadDriver::findItem(second, QStringLiteral("noSoundHint"));
            shown = QStringList{ second->objectName(), plain(textOf(second, "header", "title")),
                                 plain(textOf(second, "header", "description")),
                                 bar && bar->opacity() > 0 ? plain(bar->property("label").toString()) : QString(),
                                 hint && hint->opacity() > 0 ? textOf(second, "noSoundHint") : QString(),
                                 textOf(second, "retryHint", "visible") };
        }
    };
    connect(m_road->stack(), SIGNAL(currentPageChanged()), this, SLOT(noteCurrentPage()));
    const bool came = QTest::qWaitFor([&] { return !shown.isEmpty(); }, RoadDriver::PageTimeout);
    disconnect(m_road->stack(), SIGNAL(currentPageChanged()), this, SLOT(noteCurrentPage()));
    if (second)
        disconnect(second, SIGNAL(recordingSecondsChanged()), this, SLOT(noteCurrentPage()));
    m_onCurrentPage = nullptr;
    QVERIFY(came);
    QCOMPARE(shown, (QStringList{ QStringLiteral("recordingPage"), QStringLiteral("Lyssnar"),
                                  QStringLiteral("Håll telefonen stilla"), QStringLiteral("%1 s kvar").arg(length),
                                  QString(), QStringLiteral("false") }));
    QCOMPARE(m_road->depth(), 2);
    QTRY_VERIFY(first.isNull() && recording.isNull());
    QVERIFY(second && second->findChild<RecordingPageViewModel *>());
    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    QCOMPARE(m_road->depth(), 2);
}

// A recording that a finger holds back past its length counts no further:
// the page and the cover stay at no seconds left, the bar full, until it is
// let go and moves on.
void tst_Pages::countdownStaysAtZeroWhileHeld()
{
    if (m_microphone == NoServer)
        QSKIP("without a microphone the page shows no countdown");
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QVERIFY(m_road->waitUntilSettled());
    auto *recording = m_road->currentPage()->findChild<RecordingPageViewModel *>();
    QQuickItem *bar = m_road->find(QStringLiteral("timeLeft"));
    QVERIFY(recording && bar);
    QSignalSpy completed(recording, SIGNAL(recordingCompleted()));
    QSignalSpy ticked(recording, SIGNAL(progressChanged()));
    const QSizeF size = m_road->view()->size();
    const QPointF finger(size.width() * 0.1, size.height() * 0.5);
    m_road->hold(finger, finger + QPointF(3 * QGuiApplication::styleHints()->startDragDistance(), 0));
    QVERIFY(completed.wait(RoadDriver::PageTimeout));
    // The tick after the completing one.
    const int ticks = ticked.count();
    QVERIFY(QTest::qWaitFor([&] { return ticked.count() > ticks; }, RoadDriver::PageTimeout));
    QCOMPARE(m_road->currentPageName(), QStringLiteral("recordingPage"));
    const QString none = QStringLiteral("0\u00A0s kvar");
    QCOMPARE((QStringList{ bar->property("label").toString(), m_road->coverText(QStringLiteral("coverDetail")) }),
             (QStringList{ none, none }));
    QCOMPARE(bar->property("value").toDouble(), bar->property("maximumValue").toDouble());

    m_road->letGo();
    QVERIFY(m_road->waitForPage(m_silent ? QStringLiteral("resultPage") : QStringLiteral("matchingPage")));
}

// While it analyses, the analysis page shows that it works and on what: the
// recorded sound under its sweep, the busy indicator turning, and what it
// chooses among, the whole catalogue.
void tst_Pages::analysisShowsItWorks()
{
    if (m_live || m_silent)
        QSKIP("the microphone plays no part");
    QVERIFY(m_road->push(QStringLiteral("MatchingPage.qml"), { { QStringLiteral("recorded"), FixedBytes } }));
    QVERIFY(m_road->waitForPage(QStringLiteral("matchingPage")));
    QVERIFY(m_road->waitUntilSettled());
    // A finger holds the analysis, so that it stays to be read.
    const QSizeF size = m_road->view()->size();
    const QPointF finger(size.width() * 0.1, size.height() * 0.5);
    m_road->hold(finger, finger + QPointF(3 * QGuiApplication::styleHints()->startDragDistance(), 0));
    QQuickItem *page = m_road->currentPage();
    QQuickItem *busy = m_road->find(QStringLiteral("matchingBusy"));
    QQuickItem *graph = m_road->find(QStringLiteral("matchingGraph"));
    QObject *sweep = page->findChild<QObject *>(QStringLiteral("sweep"));
    QVERIFY(busy && graph && sweep);
    QCOMPARE((QStringList{ busy->property("running").toBool() && busy->isVisible() && busy->opacity() > 0
                                   ? "turning" : "still",
                           sweep->property("running").toBool() ? "sweeping" : "still",
                           graph->property("data").toByteArray() == FixedBytes ? "the recorded sound" : "other bytes",
                           plain(textOf(page, "matchingNote")) }),
             (QStringList{ "turning", "sweeping", "the recorded sound", "Väljer träffar bland 61 verktyg" }));
    // The sweep goes over the sound again while the page waits.
    int wraps = 0;
    int last = graph->property("offset").toInt();
    connect(graph, SIGNAL(offsetChanged()), this, SLOT(noteCurrentPage()));
    m_onCurrentPage = [&] {
        const int offset = graph->property("offset").toInt();
        wraps += offset < last;
        last = offset;
    };
    const bool again = QTest::qWaitFor([&] { return wraps > 0; }, RoadDriver::PageTimeout);
    disconnect(graph, SIGNAL(offsetChanged()), this, SLOT(noteCurrentPage()));
    m_onCurrentPage = nullptr;
    QVERIFY(again);
    m_road->letGo();
    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
}

void tst_Pages::coverActsWhilePagesSlide_data()
{
    QTest::addColumn<QString>("slide");
    QTest::addColumn<QString>("page"); // where the cover's action leads
    QTest::newRow("the recording sliding in: cancels") << QStringLiteral("listen") << QStringLiteral("startPage");
    QTest::newRow("About sliding in: listens") << QStringLiteral("about") << QStringLiteral("recordingPage");
    QTest::newRow("the results sliding in: listens") << QStringLiteral("results") << QStringLiteral("recordingPage");
    QTest::newRow("the results sliding out: listens") << QStringLiteral("back") << QStringLiteral("recordingPage");
}

// The home screen's cover acts at once, whatever the pages are doing: in the
// middle of a page's slide too, the road goes where its action says.
void tst_Pages::coverActsWhilePagesSlide()
{
    if (m_live || m_silent)
        QSKIP("the microphone plays no part");
    QFETCH(QString, slide);
    QFETCH(QString, page);
    if (slide == QLatin1String("listen")) {
        QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    } else if (slide == QLatin1String("about")) {
        QVERIFY(m_road->pullDown(QStringLiteral("aboutItem")));
    } else {
        seedForMatches(4);
        QVERIFY(m_road->push(QStringLiteral("ResultPage.qml"), { { QStringLiteral("recorded"), FixedBytes } }));
        if (slide == QLatin1String("back")) {
            QVERIFY(m_road->waitUntilSettled());
            m_road->pressKey(Qt::Key_Escape);
        }
    }
    QVERIFY(m_road->isBusy());
    QVERIFY(m_road->triggerCoverAction());
    QVERIFY(m_road->waitUntilSettled());
    QCOMPARE(m_road->currentPageName(), page);
    QCOMPARE(m_road->depth(), page == QLatin1String("startPage") ? 1 : 2);
}

void tst_Pages::eachPartInItsStyle_data()
{
    QTest::addColumn<QString>("place");
    // Each "item: its value = the theme's", the values read as the item's
    // own file reads them.
    QTest::addColumn<QStringList>("styles");
    QTest::newRow("start") << QStringLiteral("startPage")
                           << QStringList{ "startHint: color = Theme.secondaryHighlightColor",
                                           "listenButton: width = Theme.itemSizeHuge",
                                           "listenButton: height = Theme.itemSizeHuge",
                                           // Its icon at its own size: stretched, it blurs.
                                           "listenButton: icon.width = Theme.iconSizeLarge" };
    QTest::newRow("recording without a microphone")
            << QStringLiteral("recordingPage")
            << QStringList{ "noSoundHint: color = Theme.highlightColor",
                            "retryHint: color = Theme.secondaryHighlightColor",
                            "liveGraph: color = Theme.primaryColor",
                            "liveGraph: highlightColor = Theme.highlightColor",
                            // Fed 20 times a second, as a moving picture.
                            "graphFeed: interval = 1000 / 20" };
    QTest::newRow("analysis") << QStringLiteral("matchingPage")
                              << QStringList{ "matchingNote: color = Theme.highlightColor",
                                              "matchingGraph: color = Theme.secondaryColor",
                                              "matchingGraph: highlightColor = Theme.highlightColor",
                                              // The band that sweeps over the sound.
                                              "matchingGraph: length = 12",
                                              "matchingBusy: size = BusyIndicatorSize.Large" };
    QTest::newRow("cover counting down") << QStringLiteral("listening, 3 s left")
                                         << QStringList{ "coverApp: color = Theme.highlightColor",
                                                         "coverTitle: color = Theme.primaryColor",
                                                         "coverDetail: color = Theme.secondaryColor" };
    QTest::newRow("cover with a match") << QStringLiteral("a match")
                                        << QStringList{ "coverTitle: color = Theme.primaryColor",
                                                        "coverDetail: color = Theme.highlightColor",
                                                        "coverMaterial: color = Theme.secondaryColor" };
}

// What each part of a page and of the cover is drawn in: the theme's colour
// for its role (a match's percentage stands out, a countdown does not), its
// size, and how it moves.
void tst_Pages::eachPartInItsStyle()
{
    if (m_live || m_silent)
        QSKIP("the microphone plays no part");
    QFETCH(QString, place);
    QFETCH(QStringList, styles);
    QQuickItem *root = nullptr;
    if (place == QLatin1String("startPage")) {
        root = m_road->currentPage();
    } else if (place == QLatin1String("recordingPage")) {
        QVERIFY(m_road->tap(QStringLiteral("listenButton")));
        QVERIFY(m_road->waitForPage(place));
        root = m_road->currentPage();
    } else if (place == QLatin1String("matchingPage")) {
        QVERIFY(m_road->push(QStringLiteral("MatchingPage.qml"), { { QStringLiteral("recorded"), FixedBytes } }));
        QVERIFY(m_road->waitForPage(place));
        root = m_road->currentPage();
    } else {
        QObject *identification = m_road->view()->rootObject()->findChild<QObject *>(QStringLiteral("identification"));
        const auto state = std::find_if(coverStates().cbegin(), coverStates().cend(),
                                        [&](const CoverState &s) { return place == QLatin1String(s.name); });
        QVERIFY(identification && state != coverStates().cend());
        QVERIFY(tell(identification, *state));
        root = m_road->cover();
    }
    QVERIFY(root);
    for (const QString &style : styles) {
        const QStringList parts = style.split(QRegularExpression(QStringLiteral(": | = ")));
        QCOMPARE(parts.size(), 3);
        QObject *item = RoadDriver::findItem(root, parts[0]);
        if (!item)
            item = root->findChild<QObject *>(parts[0]);
        QVERIFY2(item, qPrintable(parts[0]));
        QQmlExpression value(qmlContext(item), item, parts[1]);
        QQmlExpression theme(qmlContext(item), item, parts[2]);
        // A colour as it is drawn: QML keeps its channels in a finer grain
        // than the eight bits of each that reach the screen.
        const auto drawn = [](const QVariant &v) {
            return v.userType() == QMetaType::QColor ? v.value<QColor>().name(QColor::HexArgb) : v.toString();
        };
        const QString shown = drawn(value.evaluate());
        const QVariant expected = theme.evaluate();
        QVERIFY2(expected.isValid() && !theme.hasError(), qPrintable(theme.error().toString()));
        QVERIFY2(shown == drawn(expected), qPrintable(QStringLiteral("%1: %2, not %3").arg(style, shown, drawn(expected))));
    }
}

// In a window too low for the start page (a phone in landscape, with large
// text), the page scrolls as far as its hint beneath the button.
void tst_Pages::lowWindowScrollsToTheHint()
{
    if (m_live || m_silent)
        QSKIP("the microphone plays no part");
    QVERIFY(loadRoad(QSize(960, 240)));
    QQuickItem *hint = m_road->find(QStringLiteral("startHint"));
    QVERIFY(hint);
    QQuickItem *flickable = hint->parentItem();
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    QVERIFY(flickable);
    const QQuickItem *content = flickable->property("contentItem").value<QQuickItem *>();
    const qreal bottom = hint->mapToItem(content, QPointF(0, hint->height())).y();
    QVERIFY2(bottom > flickable->height(), "the window is not too low for the page");
    QVERIFY2(flickable->property("contentHeight").toReal() >= bottom,
             qPrintable(QStringLiteral("scrolls %1 of %2").arg(flickable->property("contentHeight").toReal()).arg(bottom)));
}

QTEST_MAIN(tst_Pages)
#include "tst_Pages.moc"
