#include <QAudioDeviceInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>
#include <QtEndian>

#include "PulseServer.h"
#include "RecordingPageViewModel.h"
#include "Qt56Compat.h"

// Capture through Qt Multimedia from a private sound server whose microphone
// plays a 16-bit counter, so every captured sample says where it came from.
class tst_RecordingCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsFedSamplesAndEarlierSnapshots();
    void stopsAtLimit();
    void goesOnceWhenItsParentGoesMeanwhile();
    void noTickWhileItGoes();
    void silentOnlyWithoutSound();
    void judges24BitMicrophones_data();
    void judges24BitMicrophones();

private:
    PulseServer m_server;
};

namespace {

// Samples first, first + 1, ... (wrapping at 16 bits, never 0 at the start),
// as signed 16-bit little-endian bytes.
QByteArray counter(quint16 first, int samples)
{
    QByteArray bytes(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<quint16>(quint16(first + i), bytes.data() + 2 * i);
    return bytes;
}

quint16 sampleAt(const QByteArray &bytes, int i)
{
    return qFromLittleEndian<quint16>(bytes.constData() + 2 * i);
}

struct Run
{
    int silence = 0; // samples of silence before the counter
    quint16 first = 0; // its first value
    int length = 0; // samples that follow it without a gap
};

// Silence (the source plays zeros while nothing is fed), then the counter.
Run counterRun(const QByteArray &bytes)
{
    Run run;
    const int samples = bytes.size() / 2;
    while (run.silence < samples && sampleAt(bytes, run.silence) == 0)
        ++run.silence;
    if (run.silence == samples)
        return run;
    run.first = sampleAt(bytes, run.silence);
    while (run.silence + run.length < samples
           && sampleAt(bytes, run.silence + run.length) == quint16(run.first + run.length))
        ++run.length;
    return run;
}

bool allSilent(const QByteArray &bytes)
{
    return bytes.count('\0') == bytes.size();
}

} // namespace

void tst_RecordingCapture::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    // Read by Qt Multimedia when it first reaches for a device, below.
    qputenv("PULSE_SERVER", m_server.address().toUtf8());

    const QAudioFormat format = QAudioDeviceInfo::defaultInputDevice().preferredFormat();
    QCOMPARE(format.sampleRate(), 44100);
    QCOMPARE(format.channelCount(), 1);
    QCOMPARE(format.sampleSize(), 16);
    QCOMPARE(format.sampleType(), QAudioFormat::SignedInt);
    QCOMPARE(format.byteOrder(), QAudioFormat::LittleEndian);
}

void tst_RecordingCapture::keepsFedSamplesAndEarlierSnapshots()
{
    RecordingPageViewModel model;
    QSignalSpy notified(&model, &RecordingPageViewModel::dataChanged);
    QVERIFY(notified.wait(5000)); // the input is running before anything is fed

    // 1 .. 65535: the counter never wraps, so any gap or reordering shows.
    // Fed in two parts, so that the snapshot between them is surely partial.
    const auto lastCaptured = [&] {
        const Run run = counterRun(model.data());
        return run.first + run.length - 1;
    };
    m_server.feed(counter(1, 30000));
    QTRY_COMPARE_WITH_TIMEOUT(lastCaptured(), 30000, 5000);
    const QByteArray early = model.data();
    const QByteArray earlyBytes(early.constData(), early.size());

    m_server.feed(counter(30001, 35535));
    QTRY_COMPARE_WITH_TIMEOUT(lastCaptured(), 65535, 5000);

    const QByteArray later = model.data();
    const Run run = counterRun(later);
    QCOMPARE(run.first, quint16(1));
    QCOMPARE(run.length, 65535);
    QVERIFY(allSilent(later.mid((run.silence + run.length) * 2)));

    QCOMPARE(early, earlyBytes);
    QVERIFY(later.size() > early.size());
    QVERIFY(later.startsWith(early));
}

void tst_RecordingCapture::stopsAtLimit()
{
    const qint64 limit = RecordingPageViewModel::MaxCapturedBytes;
    RecordingPageViewModel model;
    QSignalSpy notified(&model, &RecordingPageViewModel::dataChanged);
    QSignalSpy ticked(&model, &RecordingPageViewModel::progressChanged);
    QVERIFY(notified.wait(5000));
    QCOMPARE(m_server.recordingClients(), 1);

    QTest::ignoreMessage(QtDebugMsg,
                         qPrintable(QStringLiteral("Recording limit of %1 bytes reached, capture stopped")
                                            .arg(limit)));
    // Twice the limit: the source plays it far faster than real time.
    m_server.feed(counter(1, int(limit)));
    QTRY_COMPARE_WITH_TIMEOUT(model.data().size(), int(limit), 10000);

    // Exactly the first bytes: silence, then the counter up to the last byte.
    const QByteArray kept = model.data();
    const Run run = counterRun(kept);
    QCOMPARE(run.silence + run.length, int(limit / 2));

    // Stopped, not just full: the microphone is let go, while the ticks go on.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.recordingClients(), 0, 5000);
    QCOMPARE(model.data(), kept);

    // Nothing newer comes by design: the counter is still what was heard.
    ticked.clear();
    QTimerEvent tick(0);
    QCoreApplication::sendEvent(&model, &tick);
    QCoreApplication::sendEvent(&model, &tick);
    QCOMPARE(ticked.count(), 2);
    QVERIFY(!model.isSilent());
    QVERIFY(model.isReceiving());
}

// The sound plugin runs the event loop while a capturing input goes. When
// the recording is deleted later and so is its parent, as a page and its
// view model are, the parent's turn may come inside the recording's own
// destruction.
void tst_RecordingCapture::goesOnceWhenItsParentGoesMeanwhile()
{
    QPointer<QObject> parent = new QObject;
    QPointer<RecordingPageViewModel> recording = new RecordingPageViewModel;
    recording->setParent(parent);
    QSignalSpy notified(recording.data(), &RecordingPageViewModel::dataChanged);
    QVERIFY(notified.wait(3000));

    recording->deleteLater();
    parent->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(recording.isNull() && parent.isNull());
}

// The same event loop inside the input's destruction would run a tick that
// came due meanwhile, on a recording whose buffer is already gone.
void tst_RecordingCapture::noTickWhileItGoes()
{
    auto *recording = new RecordingPageViewModel;
    QSignalSpy notified(recording, &RecordingPageViewModel::dataChanged);
    QSignalSpy ticked(recording, &RecordingPageViewModel::progressChanged);
    QVERIFY(notified.wait(3000));

    // Without the event loop, so that the next tick is surely overdue.
    QTest::qSleep(1100);
    ticked.clear();
    delete recording;
    QCOMPARE(ticked.count(), 0);
}

// Each tick judges the second before it: a source that plays silence is
// silent, then a buzz is heard from the first tick that got any of it, and
// silence again after it.
void tst_RecordingCapture::silentOnlyWithoutSound()
{
    const QByteArray silence(PulseServer::BytesPerSecond / 10, '\0');
    m_server.play(silence);
    RecordingPageViewModel model;
    QVERIFY(model.isSilent());
    QSignalSpy ticked(&model, &RecordingPageViewModel::progressChanged);
    QVERIFY(ticked.wait(3000));
    QVERIFY(!model.data().isEmpty());
    QVERIFY(model.isSilent());

    m_server.play(PulseServer::toolBuzz(500));
    ticked.clear();
    // The tick that comes first may have measured just before the buzz began.
    QVERIFY(ticked.wait(3000));
    if (model.isSilent())
        QVERIFY(ticked.wait(3000));
    QVERIFY(!model.isSilent());

    m_server.play(silence);
    ticked.clear();
    QVERIFY(ticked.wait(3000));
    if (!model.isSilent())
        QVERIFY(ticked.wait(3000));
    QVERIFY(model.isSilent());
    m_server.play(QByteArray());
}

namespace {

enum Sound { Silence, Hiss, Loud };

// Random steps of +-3 of the first microphone's 16-bit samples.
QByteArray hiss16(int samples)
{
    QByteArray bytes(samples * 2, Qt::Uninitialized);
    quint32 noise = 77;
    for (int i = 0; i < samples; ++i) {
        noise = noise * 1664525u + 1013904223u;
        qToLittleEndian<qint16>(qint16(int(noise >> 16) % 7 - 3), bytes.data() + 2 * i);
    }
    return bytes;
}

} // namespace
Q_DECLARE_METATYPE(Sound)

// Qt reports 24 bits for both of the server's 24-bit layouts and delivers
// them packed. A microphone of each (the server converts the first one's
// sound into it) is heard when loud, and not in silence or hiss.
void tst_RecordingCapture::judges24BitMicrophones_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<Sound>("sound");

    const struct { const char *format; int rate; int channels; } microphones[] = {
        {"s24le", 48000, 1}, {"s24be", 11025, 2}, {"s24-32le", 44100, 3}, {"s24-32be", 16000, 1}};
    for (const auto &microphone : microphones) {
        for (Sound sound : {Silence, Hiss, Loud}) {
            QTest::addRow("%s %d Hz %d ch, %s", microphone.format, microphone.rate, microphone.channels,
                          sound == Silence ? "silence" : sound == Hiss ? "hiss" : "loud")
                    << QString::fromLatin1(microphone.format) << microphone.rate << microphone.channels << sound;
        }
    }
}

void tst_RecordingCapture::judges24BitMicrophones()
{
    QFETCH(QString, format);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(Sound, sound);

    const QString name = QStringLiteral("mic24");
    QVERIFY(m_server.addConvertingMicrophone(name, format, rate, channels));
    m_server.play(sound == Loud ? PulseServer::toolBuzz(500)
                                : sound == Hiss ? hiss16(44100) : QByteArray(PulseServer::BytesPerSecond, '\0'));
    {
        RecordingPageViewModel model;
        QSignalSpy ticked(&model, &RecordingPageViewModel::progressChanged);
        QTRY_COMPARE_WITH_TIMEOUT(ticked.count(), 2, 15000);
        QCOMPARE(QAudioDeviceInfo::defaultInputDevice().preferredFormat().sampleSize(), 24);
        QVERIFY(model.isReceiving());
        QCOMPARE(model.data().size() % (3 * channels), 0);
        QCOMPARE(model.isSilent(), sound != Loud);
    }
    m_server.play(QByteArray());
    QVERIFY(m_server.unloadMicrophone(name));
    QVERIFY(m_server.setDefaultMicrophone(QStringLiteral("mic")));
}

QTEST_GUILESS_MAIN(tst_RecordingCapture)
#include "tst_RecordingCapture.moc"
