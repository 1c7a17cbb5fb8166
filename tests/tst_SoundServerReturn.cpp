#include <QAudioDeviceInfo>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

#include "PulseServer.h"
#include "RecordingPageViewModel.h"
#include "SoundServerReconnect.h"
#include "Qt56Compat.h"

// The private sound server goes away, in the middle of a recording or
// between two, and comes back at the same address after a while: shorter
// than Qt's own second attempt to connect (3 s on) and longer. The next
// recording hears the microphone again, over one connection.
class tst_SoundServerReturn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void recordsAgainAfterServerReturns_data();
    void recordsAgainAfterServerReturns();
    void backWithoutMicrophoneThenWithIt_data();
    void backWithoutMicrophoneThenWithIt();
    void hangingServer_data();
    void hangingServer();
    void recordingGoesOnWhenServerIsBack();

private:
    void verifyNextRecordingHears();

    PulseServer m_server;
};

namespace {

// Bytes arrive and they are the buzz, not silence.
bool hears(const RecordingPageViewModel &recording)
{
    return !recording.data().isEmpty() && !recording.isSilent();
}

// The recording goes on without sound for that many ticks, and no bytes.
void verifyGoesOnWithoutSound(RecordingPageViewModel &recording, int ticks)
{
    QSignalSpy ticked(&recording, &RecordingPageViewModel::progressChanged);
    QTRY_COMPARE_WITH_TIMEOUT(ticked.count(), ticks, ticks * 1000 + 10000);
    QVERIFY(recording.data().isEmpty());
    QVERIFY(recording.property("silent").toBool());
}

} // namespace

void tst_SoundServerReturn::initTestCase()
{
    if (!m_server.isOwn())
        QSKIP("The sound server runs for this test and cannot be stopped by it");
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    qputenv("PULSE_SERVER", m_server.address().toUtf8());
    QCOMPARE(QAudioDeviceInfo::defaultInputDevice().deviceName(), QStringLiteral("mic"));
}

void tst_SoundServerReturn::init()
{
    m_server.play(PulseServer::toolBuzz(500));
}

void tst_SoundServerReturn::recordsAgainAfterServerReturns_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("awayMs");
    QTest::addColumn<bool>("whileRecording");

    for (int signal : {SIGTERM, SIGKILL}) {
        for (int away : {1000, 6000}) {
            for (bool whileRecording : {true, false}) {
                QTest::addRow("%s, away %d s, %s", signal == SIGTERM ? "TERM" : "KILL", away / 1000,
                              whileRecording ? "while recording" : "between recordings")
                        << signal << away << whileRecording;
            }
        }
    }
}

void tst_SoundServerReturn::recordsAgainAfterServerReturns()
{
    QFETCH(int, signal);
    QFETCH(int, awayMs);
    QFETCH(bool, whileRecording);

    auto first = std::make_unique<RecordingPageViewModel>();
    QTRY_VERIFY_WITH_TIMEOUT(hears(*first), 10000);
    QCOMPARE(m_server.recordingClients(), 1);
    if (!whileRecording)
        first.reset();

    QVERIFY(m_server.stop(signal));
    // How long the server stays away is the point of the case.
    QTest::qWait(awayMs);
    first.reset();
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    m_server.play(PulseServer::toolBuzz(500));

    verifyNextRecordingHears();
}

// The server comes back without any source. Qt's plugin would wait for good
// for its stream on the microphone that it knew; the recording goes on
// without sound instead, and once the microphone is back, the next one
// hears it.
void tst_SoundServerReturn::backWithoutMicrophoneThenWithIt_data()
{
    QTest::addColumn<int>("awayMs");
    // Before Qt's own attempt to connect again (3 s on), and after it.
    QTest::newRow("away 1 s") << 1000;
    QTest::newRow("away 4 s") << 4000;
}

void tst_SoundServerReturn::backWithoutMicrophoneThenWithIt()
{
    QFETCH(int, awayMs);

    {
        RecordingPageViewModel first;
        QTRY_VERIFY_WITH_TIMEOUT(hears(first), 10000);
    }
    QVERIFY(m_server.stop(SIGKILL));
    QTest::qWait(awayMs);
    QVERIFY2(m_server.start(PulseServer::WithoutMicrophone), qPrintable(m_server.errorString()));
    {
        // Long enough for Qt's own attempt to connect again to come
        // meanwhile, and the recording's own once a second.
        RecordingPageViewModel without;
        verifyGoesOnWithoutSound(without, 5);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_server.recordingClients(), 0);
    }

    QVERIFY(m_server.addMicrophone(QStringLiteral("mic"), QStringLiteral("s16le"), 44100, 1));
    m_server.play(PulseServer::toolBuzz(500));
    verifyNextRecordingHears();
}

// The server stops answering (SIGSTOP) and carries on later: shorter than
// the sound client's own timeout of 30 s, and longer. A recording made
// meanwhile goes on without sound while the server is still stopped, and
// the next one after the server carried on hears the microphone.
void tst_SoundServerReturn::hangingServer_data()
{
    QTest::addColumn<int>("stoppedMs");
    QTest::newRow("stopped 5 s") << 5000;
    QTest::newRow("stopped 40 s") << 40000;
}

void tst_SoundServerReturn::hangingServer()
{
    QFETCH(int, stoppedMs);

    {
        RecordingPageViewModel first;
        QTRY_VERIFY_WITH_TIMEOUT(hears(first), 10000);
    }
    m_server.signal(SIGSTOP);
    // The server carries on from another thread: this one may be the one
    // that waits for it.
    std::atomic<bool> carriedOn{false};
    std::thread resume([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(stoppedMs));
        carriedOn = true;
        m_server.signal(SIGCONT);
    });
    struct Join
    {
        std::thread &thread;
        ~Join() { thread.join(); }
    } join{resume};

    {
        RecordingPageViewModel meanwhile;
        QSignalSpy ticked(&meanwhile, &RecordingPageViewModel::progressChanged);
        QVERIFY(ticked.wait(std::max(10000, stoppedMs + 10000)));
        QVERIFY2(!carriedOn, "the first tick came only after the server carried on");
        QVERIFY(meanwhile.data().isEmpty());
    }
    QTRY_VERIFY_WITH_TIMEOUT(carriedOn, stoppedMs + 10000);

    // Played from now on: the pipe took nothing while the server stood.
    m_server.play(PulseServer::toolBuzz(500));
    verifyNextRecordingHears();
}

// A new recording hears the microphone over one connection: a second one
// would be a leak, and a second thread working on the same engine.
void tst_SoundServerReturn::verifyNextRecordingHears()
{
    RecordingPageViewModel recording;
    QTRY_VERIFY_WITH_TIMEOUT(hears(recording), 15000);
    QCOMPARE(m_server.recordingClients(), 1);
    QCOMPARE(SoundServerReconnect::soundClientThreads(), 1);
}

// The server goes away in the middle of a long recording and comes back:
// the same recording says it has no microphone meanwhile, and then hears
// the microphone again, over one connection.
void tst_SoundServerReturn::recordingGoesOnWhenServerIsBack()
{
    RecordingPageViewModel recording;
    QTRY_VERIFY_WITH_TIMEOUT(hears(recording), 10000);
    QVERIFY(m_server.stop(SIGKILL));
    QTRY_VERIFY_WITH_TIMEOUT(!recording.isAvailable(), 10000);

    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    m_server.play(PulseServer::toolBuzz(500));
    const int before = recording.data().size();
    QTRY_VERIFY_WITH_TIMEOUT(recording.isAvailable() && recording.data().size() > before, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!recording.isSilent(), 5000);
    QCOMPARE(m_server.recordingClients(), 1);
    QCOMPARE(SoundServerReconnect::soundClientThreads(), 1);
}

QTEST_GUILESS_MAIN(tst_SoundServerReturn)
#include "tst_SoundServerReturn.moc"
