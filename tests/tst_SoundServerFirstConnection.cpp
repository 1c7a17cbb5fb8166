#include <QSignalSpy>
#include <QTest>

#include <csignal>

#include "PulseServer.h"
#include "RecordingPageViewModel.h"
#include "SoundServerReconnect.h"

// The server answers the recording's probe and dies just as Qt's plugin
// makes its first connection, and stays away longer than the plugin's own
// second attempt (3 s on). A process of its own: the plugin makes that
// connection once per process. The recording after the server is back
// hears it, over one connection.
class tst_SoundServerFirstConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serverBackAfterDyingAtFirstConnection();

private:
    PulseServer m_server;
};

void tst_SoundServerFirstConnection::initTestCase()
{
    if (!m_server.isOwn())
        QSKIP("The sound server runs for this test and cannot be changed by it");
    qputenv("PULSE_SERVER", m_server.address().toUtf8());
}

void tst_SoundServerFirstConnection::serverBackAfterDyingAtFirstConnection()
{
    m_server.setFault(PulseServer::DieAtQtConnection);
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    {
        RecordingPageViewModel first;
        QSignalSpy ticked(&first, &RecordingPageViewModel::progressChanged);
        QVERIFY(ticked.wait(10000));
        QVERIFY(first.data().isEmpty());
    }
    QVERIFY(m_server.stop(SIGKILL)); // it is gone already: only waited for
    m_server.setFault(PulseServer::NoFault);

    // Away 6 s, with a recording meanwhile; the plugin's own attempt comes
    // and fails.
    {
        RecordingPageViewModel meanwhile;
        QSignalSpy ticked(&meanwhile, &RecordingPageViewModel::progressChanged);
        QTRY_COMPARE_WITH_TIMEOUT(ticked.count(), 6, 20000);
        QVERIFY(meanwhile.data().isEmpty());
    }

    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    m_server.play(PulseServer::toolBuzz(500));
    RecordingPageViewModel next;
    QTRY_VERIFY_WITH_TIMEOUT(!next.data().isEmpty() && !next.isSilent(), 15000);
    QCOMPARE(m_server.recordingClients(), 1);
    QCOMPARE(SoundServerReconnect::soundClientThreads(), 1);
}

QTEST_GUILESS_MAIN(tst_SoundServerFirstConnection)
#include "tst_SoundServerFirstConnection.moc"
