#include <QAudioDeviceInfo>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QRegularExpression>
#include <QtEndian>

#include <cstring>

#include "PageTest.h"
#include "Qt56Compat.h"

// What the recording page says on each tick of a recording, and whether it
// claims the microphone is missing, read from the real page: for a
// microphone that works (in other formats than the private server's first
// one too), one that hears silence, one whose sound stops after a burst, one
// that has delivered nothing yet, one that hands its sound on in blocks of
// seconds, one that hears sound only after a second of silence, and none at
// all; and what the results then say of a recording that heard nothing.
class tst_MicrophoneHints : public PageTest
{
    Q_OBJECT

public:
    tst_MicrophoneHints() : PageTest(QuietServer) {}

private slots:
    void hintOnEveryTick_data();
    void hintOnEveryTick();
};

namespace {

// A loud square wave of 100 periods a second, whole periods, in the format.
QByteArray loudSquare(const QString &format, int rate, int channels)
{
    const int period = rate / 100;
    QByteArray bytes;
    for (int i = 0; i < period; ++i) {
        const bool high = i < period / 2;
        for (int c = 0; c < channels; ++c) {
            if (format == QLatin1String("u8")) {
                bytes.append(char(high ? 0xd0 : 0x30));
            } else {
                const float value = high ? 0.5f : -0.5f;
                quint32 bits;
                std::memcpy(&bits, &value, sizeof bits);
                char raw[4];
                qToLittleEndian<quint32>(bits, raw);
                bytes.append(raw, 4);
            }
        }
    }
    return bytes;
}

enum Source {
    OwnPipe,        // a microphone of its own, with a loud square wave, or nothing
    PlaysSilence,   // the first microphone, playing zeros
    BurstThenGap,   // the first one, a second of buzz at once, then nothing
    SoundAfterSilence, // the first one, silence until the first tick, then a buzz
    BlockSource,    // a tone in blocks of 2 s, the first one 2 s late
    RefusedStreams, // the server refuses every record stream: no microphone
};

} // namespace
Q_DECLARE_METATYPE(Source)

void tst_MicrophoneHints::hintOnEveryTick_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bytesPerSample");
    QTest::addColumn<bool>("loud");
    // On ticks 1 to 3 (recordingSeconds); "*" for a tick that may go either way.
    QTest::addColumn<QStringList>("hints");
    QTest::addColumn<bool>("missing"); // the title says so, and the retry hint shows
    QTest::addColumn<QString>("next"); // the page it moves on to: heard, or nothing heard
    // What the results' empty note says of a recording that heard nothing.
    QTest::addColumn<QString>("verdict");

    const QString heard;
    const QString waiting = QStringLiteral("Väntar på mikrofonen…");
    const QString quiet = QStringLiteral("Inget hörs – är mikrofonen på?");
    const QString notAvailable = QStringLiteral("Mikrofonen är inte tillgänglig");
    const QString nothingHeard = QStringLiteral("Inget ljud hördes");
    // A pipe that nobody writes into: Qt's plugin notifies all the same.
    QTest::newRow("no bytes yet") << OwnPipe << "s16le" << 44100 << 1 << 2 << false
                                  << QStringList{waiting, waiting, waiting} << false << "resultPage" << notAvailable;
    QTest::newRow("u8, 8 kHz, mono") << OwnPipe << "u8" << 8000 << 1 << 1 << true
                                     << QStringList{heard, heard, heard} << false << "matchingPage" << heard;
    QTest::newRow("float, 96 kHz, 8 channels") << OwnPipe << "float32le" << 96000 << 8 << 4 << true
                                               << QStringList{heard, heard, heard} << false << "matchingPage" << heard;
    QTest::newRow("silence") << PlaysSilence << "" << 0 << 0 << 0 << false
                             << QStringList{quiet, quiet, quiet} << false << "resultPage" << nothingHeard;
    QTest::newRow("gap after a burst") << BurstThenGap << "" << 0 << 0 << 0 << true
                                       << QStringList{heard, quiet, quiet} << false << "matchingPage" << heard;
    // The buzz starts on the first tick: the hint goes once it is heard.
    QTest::newRow("sound after silence") << SoundAfterSilence << "" << 0 << 0 << 0 << true
                                         << QStringList{quiet, QStringLiteral("*"), heard} << false << "matchingPage"
                                         << heard;
    // Its first block comes about the second tick, and is heard on it or on
    // the third; the second block comes after the third.
    QTest::newRow("blocks") << BlockSource << "" << 0 << 0 << 0 << true
                            << QStringList{waiting, QStringLiteral("*"), QStringLiteral("*")} << false << "matchingPage" << heard;
    QTest::newRow("refused") << RefusedStreams << "" << 0 << 0 << 0 << false
                             << QStringList{notAvailable, notAvailable, notAvailable} << true << "resultPage" << notAvailable;
}

void tst_MicrophoneHints::hintOnEveryTick()
{
    QFETCH(Source, source);
    QFETCH(QString, format);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bytesPerSample);
    QFETCH(bool, loud);
    QFETCH(QStringList, hints);
    QFETCH(bool, missing);
    QFETCH(QString, next);
    QFETCH(QString, verdict);

    QString name = QStringLiteral("mic");
    switch (source) {
    case OwnPipe:
        name = QStringLiteral("mic%1").arg(QTest::currentDataTag()).remove(QRegularExpression("\\W"));
        QVERIFY(m_server.addMicrophone(name, format, rate, channels));
        if (loud)
            m_server.play(loudSquare(format, rate, channels), name, rate * channels * bytesPerSample);
        break;
    case BlockSource:
        name = QStringLiteral("blocks");
        QVERIFY(m_server.addBlockMicrophone(name));
        break;
    default:
        if (source == PlaysSilence || source == SoundAfterSilence)
            m_server.play(QByteArray(PulseServer::BytesPerSecond / 10, '\0'));
        QVERIFY(m_server.setDefaultMicrophone(name));
    }
    QTRY_COMPARE_WITH_TIMEOUT(QAudioDeviceInfo::defaultInputDevice().deviceName(), name, 10000);
    if (source == RefusedStreams) {
        if (!m_server.isOwn())
            QSKIP("The sound server runs for this test and cannot be changed by it");
        m_server.setFault(PulseServer::RefuseStreams);
    }

    QVERIFY(loadRoad());
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QPointer<QObject> recording = m_road->currentPage()->findChild<QObject *>(QStringLiteral("recording"));
    QVERIFY(recording);
    if (source == BurstThenGap) {
        // Into the recording's stream, not before it.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.recordingClients(), 1, 10000);
        m_server.feed(PulseServer::toolBuzz(1000));
    }
    QPointer<QQuickItem> hintLabel = m_road->find(QStringLiteral("noSoundHint"));
    QPointer<QQuickItem> retryHint = m_road->find(QStringLiteral("retryHint"));
    QPointer<QQuickItem> header = m_road->currentPage()->findChild<QQuickItem *>(QStringLiteral("header"));
    QSignalSpy ticked(recording, SIGNAL(progressChanged()));
    // From the first tick on, up to the one that completes the recording.
    const int length = recording->property("recordingSeconds").toInt();
    // One expected hint a tick: a table written for another length says so.
    QCOMPARE(hints.size(), length);
    // A hint is what the page shows of it: a text out of sight says nothing.
    const auto shownHint = [&] {
        return hintLabel->isVisible() && hintLabel->opacity() > 0 ? hintLabel->property("text").toString() : QString();
    };
    for (int tick = 1; tick <= length; ++tick) {
        QVERIFY(ticked.wait(RoadDriver::PageTimeout));
        QVERIFY(hintLabel && retryHint && header);
        if (hints.at(tick - 1) != QLatin1String("*"))
            QCOMPARE(shownHint(), hints.at(tick - 1));
        if (source == SoundAfterSilence && tick == 1)
            m_server.play(PulseServer::toolBuzz(1000));
        QCOMPARE(header->property("title").toString(),
                 missing ? QStringLiteral("Ingen mikrofon") : QStringLiteral("Lyssnar"));
        QCOMPARE(retryHint->isVisible(), missing);
    }
    // The page moves on, and its recording ends, before the window goes.
    QVERIFY(m_road->waitForPage(next));
    QTRY_VERIFY_WITH_TIMEOUT(recording.isNull(), RoadDriver::PageTimeout);
    QVERIFY(m_road->waitUntilSettled());
    if (next == QLatin1String("resultPage")) {
        QQuickItem *note = m_road->find(QStringLiteral("emptyNote"));
        QVERIFY(note);
        QCOMPARE(note->isVisible() ? note->property("text").toString() : QString(), verdict);
    }
    m_server.setFault(PulseServer::NoFault);
    m_server.play(QByteArray());
    if (source == BlockSource)
        QVERIFY(m_server.unloadMicrophone(name));
}

QTEST_MAIN(tst_MicrophoneHints)
#include "tst_MicrophoneHints.moc"
