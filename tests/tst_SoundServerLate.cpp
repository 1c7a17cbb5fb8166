#include <QSignalSpy>
#include <QTest>

#include "PulseServer.h"
#include "RecordingPageViewModel.h"
#include "SoundServerReconnect.h"

// No sound server when the process first reaches for sound, as at a start
// during the phone's boot; the server comes up later at its address. A
// process of its own: Qt's plugin makes its connection once per process.
class tst_SoundServerLate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serverThatComesLaterIsHeard();

private:
    PulseServer m_server;
};

void tst_SoundServerLate::initTestCase()
{
    if (!m_server.isOwn())
        QSKIP("The sound server runs for this test before it starts");
    qputenv("PULSE_SERVER", m_server.address().toUtf8());
}

// The application lets Qt's plugin connect once its window is up, and a
// recording does when that found no server; neither spends the plugin's one
// connection on a server that is not there.
void tst_SoundServerLate::serverThatComesLaterIsHeard()
{
    RecordingPageViewModel::connectSoundServer();
    QCOMPARE(SoundServerReconnect::soundClientThreads(), 0);
    {
        RecordingPageViewModel early;
        QSignalSpy ticked(&early, &RecordingPageViewModel::progressChanged);
        QVERIFY(ticked.wait(10000));
        QVERIFY(early.data().isEmpty());
    }

    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    m_server.play(PulseServer::toolBuzz(500));
    RecordingPageViewModel::connectSoundServer();
    QCOMPARE(SoundServerReconnect::soundClientThreads(), 1);
    RecordingPageViewModel later;
    QTRY_VERIFY_WITH_TIMEOUT(!later.data().isEmpty() && !later.isSilent(), 15000);
    QCOMPARE(m_server.recordingClients(), 1);
    QCOMPARE(SoundServerReconnect::soundClientThreads(), 1);
}

QTEST_GUILESS_MAIN(tst_SoundServerLate)
#include "tst_SoundServerLate.moc"
