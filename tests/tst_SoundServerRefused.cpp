#include <QAudioDeviceInfo>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <memory>

#include "FreezeWatch.h"
#include "PulseServer.h"
#include "RecordingPageViewModel.h"
#include "SoundServerReconnect.h"
#include "Qt56Compat.h"

// The sound server answers and has the microphone, but its record stream
// fails as it opens: refused because the microphone holds its most streams
// ("Too large"), refused by the server (an error where it makes the stream,
// as an audio policy would), or the server dies right there. Qt's plugin
// would wait for that stream for good; the recording goes on without sound
// instead, and once the server takes streams again, the next one hears.
class tst_SoundServerRefused : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void streamFailsAsItOpens_data();
    void streamFailsAsItOpens();
    void killedStreamStartsAgain();

private:
    PulseServer m_server;
};

namespace {

enum Failure { TooLarge, Refused, Killed };

} // namespace
Q_DECLARE_METATYPE(Failure)

void tst_SoundServerRefused::initTestCase()
{
    if (!m_server.isOwn())
        QSKIP("The sound server runs for this test and cannot be changed by it");
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    qputenv("PULSE_SERVER", m_server.address().toUtf8());
}

void tst_SoundServerRefused::cleanup()
{
    m_server.setFault(PulseServer::NoFault);
}

void tst_SoundServerRefused::streamFailsAsItOpens_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<bool>("connectedBefore"); // Qt's plugin holds a connection already

    for (bool before : {false, true}) {
        const char *when = before ? "after a recording" : "first";
        QTest::addRow("too large, %s", when) << TooLarge << before;
        QTest::addRow("refused, %s", when) << Refused << before;
        QTest::addRow("killed as it opens, %s", when) << Killed << before;
    }
}

void tst_SoundServerRefused::streamFailsAsItOpens()
{
    QFETCH(Failure, failure);
    QFETCH(bool, connectedBefore);

    m_server.play(PulseServer::toolBuzz(500));
    if (connectedBefore) {
        RecordingPageViewModel before;
        QTRY_VERIFY_WITH_TIMEOUT(!before.data().isEmpty() && !before.isSilent(), 15000);
    }

    switch (failure) {
    case TooLarge:
        QVERIFY(m_server.fillMicrophoneWithStreams());
        break;
    case Refused:
        m_server.setFault(PulseServer::RefuseStreams);
        break;
    case Killed:
        m_server.setFault(PulseServer::DieAtStream);
        break;
    }

    {
        std::unique_ptr<RecordingPageViewModel> refused;
        {
            FreezeWatch watch("the recording's start, on a stream that fails as it opens");
            refused.reset(new RecordingPageViewModel);
        }
        QSignalSpy ticked(refused.get(), &RecordingPageViewModel::progressChanged);
        QTRY_COMPARE_WITH_TIMEOUT(ticked.count(), 2, 15000);
        QVERIFY(refused->data().isEmpty());
        QVERIFY(!refused->isReceiving());
        if (failure != Killed)
            QCOMPARE(m_server.recordingClients(), 0);
    }

    // The server takes streams again; the next recording asks again.
    switch (failure) {
    case TooLarge:
        QVERIFY(m_server.unloadRemapSources());
        break;
    case Refused:
        m_server.setFault(PulseServer::NoFault);
        break;
    case Killed:
        m_server.setFault(PulseServer::NoFault);
        QVERIFY(m_server.stop(SIGKILL));
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        break;
    }
    m_server.play(PulseServer::toolBuzz(500));
    RecordingPageViewModel next;
    QTRY_VERIFY_WITH_TIMEOUT(!next.data().isEmpty() && !next.isSilent(), 15000);
    QCOMPARE(m_server.recordingClients(), 1);
    QCOMPARE(SoundServerReconnect::soundClientThreads(), 1);
}

namespace {

int failedReads = 0;
QtMessageHandler previousHandler = nullptr;

void countFailedReads(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("pa_stream_peek() failed")))
        ++failedReads;
    previousHandler(type, context, text);
}

} // namespace

// The server ends the recording's stream (`pactl kill-source-output`) half a
// second after a tick: the recording starts it again on the next one, after
// which Qt's plugin logs no more failed reads. It logs about 20 a second,
// and not for more than a second.
void tst_SoundServerRefused::killedStreamStartsAgain()
{
    m_server.play(PulseServer::toolBuzz(500));
    RecordingPageViewModel recording;
    QTRY_VERIFY_WITH_TIMEOUT(!recording.data().isEmpty() && !recording.isSilent(), 15000);
    QSignalSpy ticked(&recording, &RecordingPageViewModel::progressChanged);
    QVERIFY(ticked.wait(5000));
    const int tickedAt = recording.data().size();
    QTRY_VERIFY_WITH_TIMEOUT(recording.data().size() >= tickedAt + PulseServer::BytesPerSecond / 2, 5000);

    failedReads = 0;
    previousHandler = qInstallMessageHandler(countFailedReads);
    QCOMPARE(m_server.killRecordingStreams(), 1);
    const int killedAt = recording.data().size();
    QTRY_VERIFY_WITH_TIMEOUT(recording.data().size() > killedAt + PulseServer::BytesPerSecond / 2, 15000);
    QCOMPARE(m_server.recordingClients(), 1);
    // Heard again, and no more failed reads once it was started again.
    const int failedBefore = failedReads;
    const int ticksSoFar = ticked.count();
    QTRY_VERIFY_WITH_TIMEOUT(ticked.count() >= ticksSoFar + 3, 15000);
    QVERIFY(!recording.isSilent());
    qInstallMessageHandler(previousHandler);
    QCOMPARE(failedReads, failedBefore);
    QVERIFY2(failedReads <= 22, qPrintable(QStringLiteral("%1 failed reads").arg(failedReads)));
    QVERIFY(recording.isAvailable());
    QCOMPARE(SoundServerReconnect::soundClientThreads(), 1);
}

QTEST_GUILESS_MAIN(tst_SoundServerRefused)
#include "tst_SoundServerRefused.moc"
