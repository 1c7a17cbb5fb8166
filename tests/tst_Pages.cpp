#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include "LegacyRandom.h"
#include "PulseServer.h"
#include "QmlTypes.h"
#include "RoadDriver.h"

// The real pages, driven as a user drives them: tap to listen, wait through
// the recording and the analysis, read the matches, start again. Run twice:
// without a microphone, and with one that plays a tool's buzz in real time
// (SONVIK_TEST_MICROPHONE=live), so that real bytes travel through the pages.
class tst_Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listenAnalyseAndShowMatches();
    void cancelWhileListening();
    void keyReturnsToStart_data();
    void keyReturnsToStart();
    void swipeGoesBackOnlyFarEnoughRightwards_data();
    void swipeGoesBackOnlyFarEnoughRightwards();

private:
    QByteArray bytesOf(const char *objectName, const char *property = "data") const;

    bool m_live = false;
    PulseServer m_server;
    QScopedPointer<RoadDriver> m_road;
};

namespace {

QStringList s_warnings;

// Only what the pages say: the sound system's own complaints about a
// missing microphone are expected.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && text.contains(QLatin1String(".qml")))
        s_warnings << text;
}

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

void tst_Pages::initTestCase()
{
    m_live = qgetenv("SONVIK_TEST_MICROPHONE") == "live";
    if (m_live) {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        m_server.play(PulseServer::toolBuzz(1000));
        qputenv("PULSE_SERVER", m_server.address().toUtf8());
    } else {
        qputenv("PULSE_SERVER", "unix:/nonexistent/sonvik-test");
    }
    registerQmlTypes();
    qInstallMessageHandler(collectWarnings);
}

void tst_Pages::init()
{
    s_warnings.clear();
    m_road.reset(new RoadDriver(QStringLiteral(SONVIK_QML_DIR "/SonvikSailfish.qml")));
    QVERIFY(m_road->load());
}

void tst_Pages::cleanup()
{
    m_road.reset();
    // Anything the pages complained about (a failed binding, a missing
    // picture) is a fault even when the flow went on.
    QVERIFY2(s_warnings.isEmpty(), qPrintable(s_warnings.join(QLatin1Char('\n'))));
}

QByteArray tst_Pages::bytesOf(const char *objectName, const char *property) const
{
    QObject *page = m_road->currentPage();
    QObject *object = page ? page->findChild<QObject *>(QLatin1String(objectName)) : nullptr;
    return object ? object->property(property).toByteArray() : QByteArray();
}

void tst_Pages::listenAnalyseAndShowMatches()
{
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage"), 2000));
    if (m_live) {
        // The graph follows the sound while it comes in.
        QTRY_VERIFY_WITH_TIMEOUT(bytesOf("liveGraph").size() > 1764, 2000);
        QVERIFY(!m_road->find(QStringLiteral("noSoundHint"))->isVisible());
    }
    QVERIFY(m_road->waitForPage(QStringLiteral("matchingPage"), 5000));

    // The analysis works on what was recorded, and so does its graph.
    const QByteArray recorded = bytesOf("matchingModel");
    QCOMPARE(recorded.isEmpty(), !m_live);
    if (m_live)
        QVERIFY(recorded.size() >= 2 * PulseServer::BytesPerSecond);
    QCOMPARE(m_road->find(QStringLiteral("matchingGraph"))->property("data").toByteArray(), recorded);

    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage"), 6000));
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
    if (!rows.isEmpty()) {
        // The best match is on top, with its tool's name written out and the
        // sound drawn beneath it.
        QQuickItem *firstName = RoadDriver::findItem(list, QStringLiteral("toolName"));
        QVERIFY(firstName);
        QObject *tool = rows.first()->property("tool").value<QObject *>();
        QCOMPARE(firstName->property("text").toString(),
                 tool->property("brand").toString() + QLatin1Char(' ') + tool->property("model").toString());
        QQuickItem *rowGraph = RoadDriver::findItem(list, QStringLiteral("rowGraph"));
        QVERIFY(rowGraph);
        QCOMPARE(rowGraph->property("data").toByteArray(), recorded);
    }

    QVERIFY(m_road->tap(QStringLiteral("againButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("startPage"), 2000));
}

void tst_Pages::cancelWhileListening()
{
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage"), 2000));
    QPointer<QObject> recording = m_road->currentPage()->findChild<QObject *>(QStringLiteral("recording"));
    QVERIFY(recording);
    QQuickItem *hint = m_road->find(QStringLiteral("noSoundHint"));
    QVERIFY(!hint->isVisible());
    if (m_live) {
        // A microphone that hears something draws no hint from the page's
        // next tick on (a busy machine may deliver the first sound after
        // the first tick).
        QTRY_VERIFY_WITH_TIMEOUT(m_road->currentPage()->property("heardSomething").toBool(), 30000);
        QSignalSpy tick(m_road->currentPage(), SIGNAL(progressChanged()));
        QVERIFY(tick.wait(30000));
        QVERIFY(!hint->isVisible());
    } else {
        // Without one the page says so after its first second.
        QTRY_VERIFY_WITH_TIMEOUT(hint->isVisible(), 1500);
    }

    QVERIFY(m_road->tap(QStringLiteral("cancelButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("startPage"), 2000));
    // Leaving the page ends the recording.
    QTRY_VERIFY(recording.isNull());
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
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage"), 2000));
    QTest::keyClick(m_road->view(), Qt::Key(key));
    QVERIFY(m_road->waitForPage(QStringLiteral("startPage"), 2000));
}

void tst_Pages::swipeGoesBackOnlyFarEnoughRightwards_data()
{
    QTest::addColumn<qreal>("from");
    QTest::addColumn<qreal>("to");
    QTest::addColumn<bool>("goesBack");
    // In shares of the window's width; a swipe may start on a button.
    QTest::newRow("long, rightwards") << 0.1 << 0.7 << true;
    QTest::newRow("long, from the cancel button") << 0.5 << 0.95 << true;
    QTest::newRow("short, rightwards") << 0.1 << 0.15 << false;
    QTest::newRow("leftwards") << 0.8 << 0.1 << false;
}

void tst_Pages::swipeGoesBackOnlyFarEnoughRightwards()
{
    QFETCH(qreal, from);
    QFETCH(qreal, to);
    QFETCH(bool, goesBack);
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage"), 2000));
    QVERIFY(m_road->waitUntilSettled());
    const QSizeF size = m_road->view()->size();
    const QQuickItem *cancel = m_road->find(QStringLiteral("cancelButton"));
    const qreal y = from == 0.5 ? cancel->mapToScene(QPointF(0, cancel->height() / 2)).y() : size.height() * 0.4;
    m_road->swipe(QPointF(size.width() * from, y), QPointF(size.width() * to, y));
    QVERIFY(m_road->waitUntilSettled());
    QCOMPARE(m_road->currentPageName(), goesBack ? QStringLiteral("startPage") : QStringLiteral("recordingPage"));
    // A page that stays is back in its place, alone in sight.
    QCOMPARE(m_road->currentPage()->x(), 0.0);
    QCOMPARE(m_road->pageAt(0)->isVisible(), goesBack);
}

QTEST_MAIN(tst_Pages)
#include "tst_Pages.moc"
