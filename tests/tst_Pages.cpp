#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include "LegacyRandom.h"
#include "PageTest.h"
#include "PinnedDraws.h"
#include "RecordingPageViewModel.h"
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

private:
    QByteArray bytesOf(const char *objectName, const char *property = "data") const;

    // A microphone that plays a tool's buzz, one that hears only silence,
    // or none at all.
    const bool m_live = m_microphone == ToolBuzz;
    const bool m_silent = m_microphone == Silence;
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

// The count that listenAnalyseAndShowMatches() holds the pages to.
void tst_Pages::drawnCountOfFixedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QCOMPARE(drawnCountFor(bytes), count);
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
    // out the count reseeds.
    QVERIFY(rows.size() <= drawnCountFor(recorded));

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
    QTest::newRow("results") << QStringLiteral("resultPage");
    QTest::newRow("one match") << QStringLiteral("detailPage");
}

// From wherever the user is, the cover's action leaves it all and listens
// anew, or, while listening, stops; a page that showed a match never reads the results' rows, tools and
// materials once they are gone.
void tst_Pages::coverActionStartsAnew()
{
    QFETCH(QString, from);
    if (from != QLatin1String("startPage") && from != QLatin1String("recordingPage")) {
        QVERIFY(m_road->push(QStringLiteral("ResultPage.qml"),
                             { { QStringLiteral("recorded"), QByteArray(50000, '\x40') } }));
        QVERIFY(m_road->waitUntilSettled());
        if (from == QLatin1String("detailPage")) {
            QQuickItem *row = RoadDriver::findItem(m_road->currentPage(), QStringLiteral("toolName"));
            if (!row)
                QSKIP("these bytes drew no match");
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

QTEST_MAIN(tst_Pages)
#include "tst_Pages.moc"
