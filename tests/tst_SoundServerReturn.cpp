#include <QAudioDeviceInfo>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <memory>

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

private:
    PulseServer m_server;
};

namespace {

// Bytes arrive and they are the buzz, not silence.
bool hears(const RecordingPageViewModel &recording)
{
    return !recording.data().isEmpty() && !recording.isSilent();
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

    RecordingPageViewModel second;
    QTRY_VERIFY_WITH_TIMEOUT(hears(second), 15000);
    QCOMPARE(m_server.recordingClients(), 1);
    // One connection: a second one would be a leak, and a second thread
    // working on the same engine.
    QCOMPARE(SoundServerReconnect::soundClientThreads(), 1);
}

QTEST_GUILESS_MAIN(tst_SoundServerReturn)
#include "tst_SoundServerReturn.moc"
