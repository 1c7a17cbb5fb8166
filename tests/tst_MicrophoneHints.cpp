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

// What the recording page says in its first seconds, for microphones of
// other formats than the private server's first one: one that delivers no
// bytes at all, and loud ones at the lowest and the highest byte rates.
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

} // namespace

void tst_MicrophoneHints::hintOnEveryTick_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bytesPerSample");
    QTest::addColumn<bool>("loud");
    QTest::addColumn<QString>("hint");

    const QString none;
    // A pipe that nobody writes into: Qt's plugin notifies all the same.
    QTest::newRow("no bytes") << "s16le" << 44100 << 1 << 2 << false
                              << QStringLiteral("Mikrofonen är inte tillgänglig");
    QTest::newRow("u8, 8 kHz, mono") << "u8" << 8000 << 1 << 1 << true << none;
    QTest::newRow("float, 96 kHz, 8 channels") << "float32le" << 96000 << 8 << 4 << true << none;
}

void tst_MicrophoneHints::hintOnEveryTick()
{
    QFETCH(QString, format);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bytesPerSample);
    QFETCH(bool, loud);
    QFETCH(QString, hint);

    const QString name = QStringLiteral("mic%1").arg(QTest::currentDataTag()).remove(QRegularExpression("\\W"));
    QVERIFY(m_server.addMicrophone(name, format, rate, channels));
    if (loud)
        m_server.play(loudSquare(format, rate, channels), name, rate * channels * bytesPerSample);
    QTRY_COMPARE_WITH_TIMEOUT(QAudioDeviceInfo::defaultInputDevice().deviceName(), name, 10000);

    QVERIFY(loadRoad());
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QPointer<QObject> recording = m_road->currentPage()->findChild<QObject *>(QStringLiteral("recording"));
    QVERIFY(recording);
    QPointer<QQuickItem> hintLabel = m_road->find(QStringLiteral("noSoundHint"));
    QSignalSpy ticked(recording, SIGNAL(progressChanged()));
    // From the first tick on, up to the one that completes the recording.
    const int length = recording->property("recordingSeconds").toInt();
    QVERIFY(length > 0);
    for (int tick = 1; tick <= length; ++tick) {
        QVERIFY(ticked.wait(RoadDriver::PageTimeout));
        QVERIFY(hintLabel);
        QCOMPARE(hintLabel->property("text").toString(), hint);
    }
    // The page moves on, and its recording ends, before the window goes.
    QTRY_VERIFY_WITH_TIMEOUT(recording.isNull(), RoadDriver::PageTimeout);
    QVERIFY(m_road->waitUntilSettled());
    m_server.play(QByteArray());
}

QTEST_MAIN(tst_MicrophoneHints)
#include "tst_MicrophoneHints.moc"
