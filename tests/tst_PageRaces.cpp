#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "MatchingPageViewModel.h"
#include "PageTest.h"
#include "RecordingPageViewModel.h"
#include "Qt56Compat.h"

// Leaving a page at the moment its recording or analysis completes, with
// live sound: whatever arrives from a page that is being left must not move
// the stack on. Every case ends on the start page, alone on the stack.
class tst_PageRaces : public PageTest
{
    Q_OBJECT

public:
    enum Leave { IndicatorTap, EscapeKey, BackKey, Swipe };
    Q_ENUM(Leave)

    tst_PageRaces() : PageTest(ToolBuzz) {}

private slots:
    void init();
    void cleanup();
    void leaveRecordingAroundCompletion_data();
    void leaveRecordingAroundCompletion();
    void leaveAnalysisAroundCompletion_data();
    void leaveAnalysisAroundCompletion();
    void closeWindowDuringRecording_data();
    void closeWindowDuringRecording();

public slots:
    // Not a test: marks when the analysis page becomes the current one.
    void noteCurrentPage();

private:
    void leadBackToStart();
    // Leaves the current page as the user would; true when the stack was
    // sliding at that moment, which swallows taps and swipes. Within a
    // signal handler the tap or key is delivered before the handler returns.
    bool leave(Leave how, bool withinHandler = false);

    bool m_leftWhileBusy = false;
    QElapsedTimer m_sinceAnalysisStart;
};

namespace {

// Moments given in milliseconds relative to an event, or these: inside the
// signal itself.
const int InsideLastTick = -10000;
const int InsideCompletion = -20000;

} // namespace

void tst_PageRaces::init()
{
    m_log->takePageWarnings();
    m_leftWhileBusy = false;
    m_sinceAnalysisStart.invalidate();
    QVERIFY(loadRoad());
}

void tst_PageRaces::cleanup()
{
    // A case that closed the window has no stack left to lead back.
    if (m_road)
        leadBackToStart();
    verifyNoPageWarnings();
}

void tst_PageRaces::leadBackToStart()
{
    QVERIFY(m_road->waitUntilSettled());
    if (m_road->currentPageName() != QLatin1String("startPage")) {
        // Only a tap or swipe that came while the pages slid may have been
        // swallowed; the road then went on, and Escape still leads back.
        if (!QTest::currentTestFailed())
            QVERIFY2(m_leftWhileBusy, qPrintable(m_road->currentPageName()));
        m_road->pressKey(Qt::Key_Escape);
        QVERIFY(m_road->waitUntilSettled());
    }
    QCOMPARE(m_road->currentPageName(), QStringLiteral("startPage"));
    QCOMPARE(m_road->depth(), 1);
    // Nothing of the pages that were left goes on working, so nothing can
    // move the stack later either.
    QCOMPARE(m_road->recordingsAndAnalyses(), 0);
    QTest::qWait(300);
    QCOMPARE(m_road->currentPageName(), QStringLiteral("startPage"));
    QCOMPARE(m_road->depth(), 1);
    m_road.reset();
}

bool tst_PageRaces::leave(Leave how, bool withinHandler)
{
    const bool busy = m_road->isBusy();
    m_leftWhileBusy = m_leftWhileBusy || busy;
    switch (how) {
    case IndicatorTap:
        // The mark of the page beneath, at the top left: a tap goes back.
        if (QQuickItem *mark = m_road->find(QStringLiteral("pageStackIndicator")))
            withinHandler ? m_road->clickItemWithin(mark) : m_road->clickItem(mark);
        break;
    case EscapeKey:
    case BackKey: {
        const Qt::Key key = how == EscapeKey ? Qt::Key_Escape : Qt::Key_Back;
        withinHandler ? m_road->pressKeyWithin(key) : m_road->pressKey(key);
        break;
    }
    case Swipe: {
        const QSizeF size = m_road->view()->size();
        m_road->swipe(QPointF(size.width() * 0.1, size.height() * 0.4),
                      QPointF(size.width() * 0.8, size.height() * 0.45));
        break;
    }
    }
    return busy;
}

void tst_PageRaces::leaveRecordingAroundCompletion_data()
{
    QTest::addColumn<int>("moment");
    QTest::addColumn<Leave>("how");
    // Moments from the tick before completion: the recording completes a
    // second after it. Left 0.7 to 0.9 s after that tick, its page is still
    // sliding out then.
    for (Leave how : { IndicatorTap, EscapeKey }) {
        const char *name = how == IndicatorTap ? "indicator" : "escape";
        QTest::addRow("%s 0.7 s after the tick before completion", name) << 700 << how;
        QTest::addRow("%s 0.9 s after the tick before completion", name) << 900 << how;
        QTest::addRow("%s inside the completing tick, before completion", name) << InsideLastTick << how;
        QTest::addRow("%s inside completion", name) << InsideCompletion << how;
        QTest::addRow("%s 0.2 s after completion", name) << 1200 << how;
    }
    QTest::addRow("swipe 0.8 s after the tick before completion") << 800 << Swipe;
}

void tst_PageRaces::leaveRecordingAroundCompletion()
{
    QFETCH(int, moment);
    QFETCH(Leave, how);

    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    auto *recording = m_road->currentPage()->findChild<RecordingPageViewModel *>();
    QVERIFY(recording);

    // The page's own handlers were connected first, so these run after them.
    // They end with this test function, whatever the pages do after it.
    QObject scope;
    const int length = recording->property("recordingSeconds").toInt();
    QVERIFY(length >= 2);
    int ticks = 0;
    bool left = false;
    QElapsedTimer sinceTickBefore;
    connect(recording, &RecordingPageViewModel::progressChanged, &scope, [&] {
        if (++ticks == length - 1)
            sinceTickBefore.start();
        if (ticks == length && moment == InsideLastTick && !left) {
            left = true;
            leave(how, true);
        }
    });
    connect(recording, &RecordingPageViewModel::recordingCompleted, &scope, [&] {
        if (moment == InsideCompletion && !left) {
            left = true;
            leave(how, true);
        }
    });

    if (moment >= 0) {
        QTRY_VERIFY_WITH_TIMEOUT(sinceTickBefore.isValid(), (length + 1) * 1000);
        QTRY_VERIFY_WITH_TIMEOUT(sinceTickBefore.elapsed() >= moment, 3000);
        leave(how);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(left, (length + 2) * 1000);
    }
}

void tst_PageRaces::leaveAnalysisAroundCompletion_data()
{
    QTest::addColumn<int>("moment");
    QTest::addColumn<Leave>("how");
    // Left 0.3 or 0.1 s before the analysis completes, its page is still
    // sliding out when it does.
    for (Leave how : { BackKey, IndicatorTap }) {
        const char *name = how == BackKey ? "back" : "indicator";
        QTest::addRow("%s 0.3 s before completion", name) << -300 << how;
        QTest::addRow("%s 0.1 s before completion", name) << -100 << how;
        QTest::addRow("%s inside completion", name) << InsideCompletion << how;
        QTest::addRow("%s 0.2 s after completion", name) << 200 << how;
    }
    QTest::addRow("swipe 0.3 s before completion") << -300 << Swipe;
}

void tst_PageRaces::leaveAnalysisAroundCompletion()
{
    QFETCH(int, moment);
    QFETCH(Leave, how);

    // The analysis starts as its page becomes the current one.
    connect(m_road->stack(), SIGNAL(currentPageChanged()), this, SLOT(noteCurrentPage()));
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("matchingPage")));
    QVERIFY(m_sinceAnalysisStart.isValid());
    auto *matching = m_road->currentPage()->findChild<MatchingPageViewModel *>();
    QVERIFY(matching);
    // Its one debug line is the delay in seconds.
    int delaySeconds = 0;
    for (const QString &line : m_log->debugLines()) {
        if (line == QLatin1String("2") || line == QLatin1String("3") || line == QLatin1String("4"))
            delaySeconds = line.toInt();
    }
    QVERIFY2(delaySeconds > 0, qPrintable(m_log->debugLines().join(QLatin1Char('|'))));

    QObject scope;
    bool left = false;
    connect(matching, &MatchingPageViewModel::analyzeComplete, &scope, [&] {
        if (moment == InsideCompletion && !left) {
            left = true;
            leave(how, true);
        }
    });
    if (moment == InsideCompletion) {
        QTRY_VERIFY_WITH_TIMEOUT(left, 6000);
    } else {
        const qint64 at = delaySeconds * 1000 + moment;
        QTRY_VERIFY_WITH_TIMEOUT(m_sinceAnalysisStart.elapsed() >= at, 6000);
        leave(how);
    }
}

// The window goes (the application ends) while a recording runs, or right
// after it completed, when its page has let go of it and it is to be deleted
// later: the window's items delete it first.
void tst_PageRaces::closeWindowDuringRecording_data()
{
    QTest::addColumn<bool>("completed");
    QTest::newRow("after tick 1") << false;
    QTest::newRow("right after completion") << true;
}

void tst_PageRaces::closeWindowDuringRecording()
{
    QFETCH(bool, completed);

    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QPointer<QQuickItem> page = m_road->currentPage();
    QPointer<RecordingPageViewModel> recording = page->findChild<RecordingPageViewModel *>();
    QVERIFY(recording);
    const int ticks = completed ? recording->property("recordingSeconds").toInt() : 1;
    QSignalSpy ticked(recording.data(), &RecordingPageViewModel::progressChanged);
    while (ticked.count() < ticks)
        QVERIFY(ticked.wait(RoadDriver::PageTimeout));
    QVERIFY(recording && page);
    // Let go of by its page, not yet deleted.
    if (completed)
        QVERIFY(!page->property("recording").value<QObject *>());

    m_road.reset();
    QVERIFY(recording.isNull());
    QTRY_COMPARE_WITH_TIMEOUT(m_server.recordingClients(), 0, RoadDriver::PageTimeout);
}

void tst_PageRaces::noteCurrentPage()
{
    if (m_road->currentPageName() == QLatin1String("matchingPage"))
        m_sinceAnalysisStart.start();
}

QTEST_MAIN(tst_PageRaces)
#include "tst_PageRaces.moc"
