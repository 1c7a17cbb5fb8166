#include <QAudioDeviceInfo>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include "PulseServer.h"
#include "RecordingPageViewModel.h"
#include "SoundServerProbe.h"
#include "Qt56Compat.h"

// Sources that hand their sound on late, in blocks, in bursts or not at all
// for a while, from a private sound server. The recording hears all of it,
// keeps every byte in order, and starts no stream again that the server has
// not ended.
class tst_RecordingSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void blockSourceIsHeard();
    void burstAfterTwoSecondsIsKept();
    void receivingFollowsTheBytes();
    void probeOpensQtsFormat_data();
    void probeOpensQtsFormat();
    void richFormatKeptForTheWholeRecording();
    void endedStreamThatCannotStartAgainIsNoMicrophone();
    void graphFedManyTimesASecond();

private:
    PulseServer m_server;
};

namespace {

// Samples 1, 2, ... as signed 16-bit little-endian bytes: loud, and any gap
// or reordering shows.
QByteArray counter(int samples)
{
    QByteArray bytes(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<quint16>(quint16(i + 1), bytes.data() + 2 * i);
    return bytes;
}

// How many samples of the counter follow each other from its first one.
int counterRun(const QByteArray &bytes)
{
    const int start = bytes.indexOf(counter(1));
    if (start < 0 || start % 2)
        return 0;
    int run = 0;
    while (start + 2 * run + 1 < bytes.size()
           && qFromLittleEndian<quint16>(bytes.constData() + start + 2 * run) == quint16(run + 1))
        ++run;
    return run;
}

} // namespace

void tst_RecordingSources::initTestCase()
{
    if (!m_server.isOwn())
        QSKIP("The sound server runs for this test and cannot be changed by it");
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    qputenv("PULSE_SERVER", m_server.address().toUtf8());
    QCOMPARE(QAudioDeviceInfo::defaultInputDevice().deviceName(), QStringLiteral("mic"));
}

void tst_RecordingSources::init()
{
    QVERIFY(m_server.setDefaultMicrophone(QStringLiteral("mic")));
}

// Its first block comes about 2 s after the stream opened, then one every
// 2 s: heard by the recording's third tick, over the stream it opened.
void tst_RecordingSources::blockSourceIsHeard()
{
    QVERIFY(m_server.addBlockMicrophone(QStringLiteral("blocks")));
    {
        RecordingPageViewModel recording;
        QVERIFY(recording.isAvailable());
        const QVector<quint32> streams = m_server.recordStreams();
        QCOMPARE(streams.size(), 1);
        QSignalSpy ticked(&recording, &RecordingPageViewModel::progressChanged);
        bool heard = false;
        for (int tick = 1; tick <= 3 && !heard; ++tick) { // recordingSeconds
            QVERIFY(ticked.wait(5000));
            QVERIFY(recording.isAvailable());
            heard = !recording.isSilent();
        }
        QVERIFY2(heard, "nothing heard by the third tick");
        QVERIFY(recording.isReceiving());
        QCOMPARE(m_server.recordStreams(), streams);
    }
    QVERIFY(m_server.unloadMicrophone(QStringLiteral("blocks")));
}

// A loud second that first comes on the second tick is kept whole, and
// judged on the next.
void tst_RecordingSources::burstAfterTwoSecondsIsKept()
{
    RecordingPageViewModel recording;
    const QVector<quint32> streams = m_server.recordStreams();
    QCOMPARE(streams.size(), 1);
    QSignalSpy ticked(&recording, &RecordingPageViewModel::progressChanged);
    QVERIFY(ticked.wait(5000));
    QVERIFY(ticked.wait(5000));
    QVERIFY(recording.isSilent());
    m_server.feed(counter(44100));
    QVERIFY(ticked.wait(5000));
    QCOMPARE(counterRun(recording.data()), 44100);
    QVERIFY(!recording.isSilent());
    QCOMPARE(m_server.recordStreams(), streams);
}

// Bytes that stop mid-recording are noticed on a tick, bytes that come again
// too, and the microphone stays available meanwhile.
void tst_RecordingSources::receivingFollowsTheBytes()
{
    m_server.play(PulseServer::toolBuzz(500));
    RecordingPageViewModel recording;
    const QVector<quint32> streams = m_server.recordStreams();
    QSignalSpy ticked(&recording, &RecordingPageViewModel::progressChanged);
    QVERIFY(ticked.wait(5000));
    QVERIFY(recording.isReceiving());

    // The tick that comes first may have measured the last bytes.
    m_server.play(QByteArray());
    QVERIFY(ticked.wait(5000));
    if (recording.isReceiving())
        QVERIFY(ticked.wait(5000));
    QVERIFY(!recording.isReceiving());
    QVERIFY(recording.isSilent());
    QVERIFY(recording.isAvailable());

    m_server.play(PulseServer::toolBuzz(500));
    QVERIFY(ticked.wait(5000));
    if (!recording.isReceiving())
        QVERIFY(ticked.wait(5000));
    QVERIFY(recording.isReceiving());
    QVERIFY(!recording.isSilent());
    QCOMPARE(m_server.recordStreams(), streams);
    m_server.play(QByteArray());
}

// The probe tries the stream that Qt's would be: in each format a source can
// have, it opens the one Qt's plugin opens (24 bits packed for both 24-bit
// layouts), and none where Qt's would open none.
void tst_RecordingSources::probeOpensQtsFormat_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("stream");

    const char *same[] = {"u8", "s16le", "s16be", "s24le", "s24be", "s32le", "s32be", "float32le", "float32be"};
    for (const char *format : same)
        QTest::newRow(format) << format << format;
    QTest::newRow("s24-32le") << "s24-32le" << "s24le";
    QTest::newRow("s24-32be") << "s24-32be" << "s24be";
    QTest::newRow("alaw") << "alaw" << "";
    QTest::newRow("ulaw") << "ulaw" << "";
}

void tst_RecordingSources::probeOpensQtsFormat()
{
    QFETCH(QString, source);
    QFETCH(QString, stream);

    const QString name = QStringLiteral("converted");
    QVERIFY(m_server.addConvertingMicrophone(name, source, 44100, 1));
    const SoundServerProbe probe;
    QCOMPARE(probe.recordedFormat(), stream);
    {
        const RecordingPageViewModel recording;
        QCOMPARE(m_server.recordStreamFormats(), stream.isEmpty() ? QStringList() : QStringList(stream));
    }
    QVERIFY(m_server.unloadMicrophone(name));
}

// A phone's microphone that delivers 48 kHz stereo float, the most bytes a
// second of the formats it has, is still captured on the tick that completes
// the recording and after it: nothing heard before the page moves on is cut.
void tst_RecordingSources::richFormatKeptForTheWholeRecording()
{
    const QString name = QStringLiteral("float48");
    const int bytesPerSecond = 48000 * 2 * 4;
    QVERIFY(m_server.addMicrophone(name, QStringLiteral("float32le"), 48000, 2));
    m_server.play(QByteArray(bytesPerSecond / 10, '\0'), name, bytesPerSecond);
    {
        RecordingPageViewModel recording;
        QSignalSpy completed(&recording, &RecordingPageViewModel::recordingCompleted);
        QVERIFY(completed.wait(10000));
        QCOMPARE(m_server.recordingClients(), 1);
        // By then a whole recording's length of sound has come or is on its way.
        const int whole = RecordingPageViewModel::RecordingSeconds * bytesPerSecond;
        QTRY_VERIFY_WITH_TIMEOUT(recording.data().size() >= whole, 5000);
    }
    m_server.play(QByteArray());
    QVERIFY(m_server.unloadMicrophone(name));
}

// The server ends the recording's stream and refuses a new one: from a tick
// soon after, the recording says it has no microphone, already as it ticks,
// when the page reads it.
void tst_RecordingSources::endedStreamThatCannotStartAgainIsNoMicrophone()
{
    m_server.play(PulseServer::toolBuzz(500));
    RecordingPageViewModel recording;
    QSignalSpy ticked(&recording, &RecordingPageViewModel::progressChanged);
    bool availableOnTick = false;
    connect(&recording, &RecordingPageViewModel::progressChanged,
            [&] { availableOnTick = recording.isAvailable(); });
    QVERIFY(ticked.wait(5000));
    QVERIFY(availableOnTick);

    // Taken back however the test ends, as later ones open streams.
    struct FaultTakenBack
    {
        PulseServer &server;
        ~FaultTakenBack() { server.setFault(PulseServer::NoFault); }
    } takenBack{m_server};
    m_server.setFault(PulseServer::RefuseStreams);
    QCOMPARE(m_server.killRecordingStreams(), 1);
    // Its bytes stop, which the tick after next has noticed at the latest.
    for (int tick = 1; tick <= 3 && availableOnTick; ++tick) {
        QVERIFY(ticked.wait(5000));
        QCOMPARE(availableOnTick, recording.isAvailable());
    }
    QVERIFY(!availableOnTick);
    QCOMPARE(m_server.recordingClients(), 0);
    m_server.play(QByteArray());
}

// The live graph follows what the microphone hears as it comes, not once a
// second: between two ticks the recording says many times that its bytes
// changed, not once or twice.
void tst_RecordingSources::graphFedManyTimesASecond()
{
    m_server.play(PulseServer::toolBuzz(500));
    RecordingPageViewModel recording;
    QSignalSpy ticked(&recording, &RecordingPageViewModel::progressChanged);
    QSignalSpy notified(&recording, &RecordingPageViewModel::dataChanged);
    QVERIFY(ticked.wait(5000));
    notified.clear();
    QVERIFY(ticked.wait(5000));
    QVERIFY2(notified.count() >= 5, qPrintable(QString::number(notified.count())));
    m_server.play(QByteArray());
}

QTEST_GUILESS_MAIN(tst_RecordingSources)
#include "tst_RecordingSources.moc"
