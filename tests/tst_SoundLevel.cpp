#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "SoundLevel.h"
#include "Qt56Compat.h"

// Loudness of generated sounds in the formats a microphone may deliver.
class tst_SoundLevel : public QObject
{
    Q_OBJECT

private slots:
    void audible_data();
    void audible();
    void knownLevels_data();
    void knownLevels();
    void partialAndUnreadable();
};

namespace {

using Signal = std::function<double(int frame, int channel)>;

QAudioFormat audioFormat(int rate, int channels, int bits, QAudioFormat::SampleType type,
                         QAudioFormat::Endian order = QAudioFormat::LittleEndian)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleSize(bits);
    format.setSampleType(type);
    format.setByteOrder(order);
    format.setCodec(QStringLiteral("audio/pcm"));
    return format;
}

template<typename T>
void put(char *at, T value, bool big)
{
    if (big)
        qToBigEndian(value, at);
    else
        qToLittleEndian(value, at);
}

// The signal (in units of full scale) as the format holds it: rounded to the
// nearest step and clipped, unsigned samples around their midpoint.
QByteArray render(const QAudioFormat &format, int frames, const Signal &signal)
{
    const int bytes = format.sampleSize() / 8;
    const int channels = format.channelCount();
    const bool big = format.byteOrder() == QAudioFormat::BigEndian;
    QByteArray data(frames * channels * bytes, Qt::Uninitialized);
    char *at = data.data();
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c, at += bytes) {
            const double x = signal(f, c);
            if (format.sampleType() == QAudioFormat::Float) {
                const float value = float(x);
                quint32 bits;
                std::memcpy(&bits, &value, 4);
                put<quint32>(at, bits, big);
                continue;
            }
            const double scale = std::ldexp(1.0, format.sampleSize() - 1);
            const qint64 step = qBound(qint64(-scale), qint64(std::llround(x * scale)), qint64(scale - 1));
            const quint64 raw = quint64(format.sampleType() == QAudioFormat::UnSignedInt
                                                ? step + qint64(scale) : step);
            if (bytes == 1)
                *at = char(quint8(raw));
            else if (bytes == 3)
                for (int b = 0; b < 3; ++b)
                    at[big ? 2 - b : b] = char(quint8(raw >> (8 * b)));
            else if (bytes == 2)
                put<quint16>(at, quint16(raw), big);
            else
                put<quint32>(at, quint32(raw), big);
        }
    }
    return data;
}

double dbfs(double db)
{
    return std::pow(10.0, db / 20.0);
}

// Random steps of +-3 of a 16-bit sample, the hiss of a quiet input; the
// same in every format (8 bits cannot hold it and round it to silence).
Signal hiss()
{
    auto state = std::make_shared<quint32>(2024);
    return [state](int, int) {
        *state = *state * 1664525u + 1013904223u;
        return double(int((*state >> 16) % 7) - 3) / 32768.0;
    };
}

// A tool's buzz: a 120 Hz sawtooth with an upper harmonic, at -20 dBFS.
Signal toolBuzz(int rate)
{
    return [rate](int f, int c) {
        const double phase = std::fmod(120.0 * f / rate + 0.1 * c, 1.0);
        return 0.1 * ((2.0 * phase - 1.0) * 0.8 + 0.4 * std::sin(2.0 * M_PI * 7.0 * phase));
    };
}

// Voiced speech: a 140 Hz tone with falling harmonics, in syllables of 4 Hz.
Signal speech(int rate, double rms)
{
    return [rate, rms](int f, int) {
        const double t = double(f) / rate;
        double voice = 0.0;
        for (int h = 1; h <= 6; ++h)
            voice += std::sin(2.0 * M_PI * 140.0 * h * t) / h;
        const double syllable = 0.5 - 0.5 * std::cos(2.0 * M_PI * 4.0 * t);
        return 1.9 * rms * voice * syllable; // about that RMS over a second
    };
}

} // namespace

void tst_SoundLevel::audible_data()
{
    QTest::addColumn<QAudioFormat>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("audible");

    struct Named { const char *name; QAudioFormat format; };
    const Named formats[] = {
        {"8 kHz u8 mono", audioFormat(8000, 1, 8, QAudioFormat::UnSignedInt)},
        {"44.1 kHz s16 mono", audioFormat(44100, 1, 16, QAudioFormat::SignedInt)},
        {"48 kHz float stereo", audioFormat(48000, 2, 32, QAudioFormat::Float)},
        {"96 kHz float 8 channels", audioFormat(96000, 8, 32, QAudioFormat::Float)},
        {"16 kHz s8 mono", audioFormat(16000, 1, 8, QAudioFormat::SignedInt)},
        {"22.05 kHz s16 big-endian stereo", audioFormat(22050, 2, 16, QAudioFormat::SignedInt, QAudioFormat::BigEndian)},
        {"48 kHz u16 mono", audioFormat(48000, 1, 16, QAudioFormat::UnSignedInt)},
        {"48 kHz s32 stereo", audioFormat(48000, 2, 32, QAudioFormat::SignedInt)},
        {"48 kHz s24 mono", audioFormat(48000, 1, 24, QAudioFormat::SignedInt)},
        {"96 kHz s24 big-endian three channels", audioFormat(96000, 3, 24, QAudioFormat::SignedInt, QAudioFormat::BigEndian)},
        {"44.1 kHz u24 stereo", audioFormat(44100, 2, 24, QAudioFormat::UnSignedInt)},
        {"44.1 kHz u32 big-endian mono", audioFormat(44100, 1, 32, QAudioFormat::UnSignedInt, QAudioFormat::BigEndian)},
        {"32 kHz float big-endian mono", audioFormat(32000, 1, 32, QAudioFormat::Float, QAudioFormat::BigEndian)},
    };
    for (const Named &named : formats) {
        const QAudioFormat &format = named.format;
        const int second = format.sampleRate();
        const Signal hissing = hiss();
        QTest::addRow("%s, no samples", named.name) << format << QByteArray() << false;
        QTest::addRow("%s, silent", named.name)
                << format << render(format, second, [](int, int) { return 0.0; }) << false;
        QTest::addRow("%s, near-silent", named.name) << format << render(format, second, hissing) << false;
        // Far below the midpoint, as a bar graph of unsigned words shows as loud.
        QTest::addRow("%s, DC offset", named.name)
                << format << render(format, second, [hissing](int f, int c) { return -0.3 - 0.05 * c + hissing(f, c); })
                << false;
        QTest::addRow("%s, tool buzz", named.name) << format << render(format, second, toolBuzz(second)) << true;
        QTest::addRow("%s, speech", named.name) << format << render(format, second, speech(second, dbfs(-30))) << true;
        // Quiet speech before any gain; 8 bits hold no such detail.
        if (format.sampleSize() > 8) {
            QTest::addRow("%s, quiet speech on an offset", named.name)
                    << format << render(format, second, [=](int f, int c) { return 0.2 + speech(second, dbfs(-58))(f, c); })
                    << true;
        }
    }
}

void tst_SoundLevel::audible()
{
    QFETCH(QAudioFormat, format);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, audible);

    const SoundLevel level(format);
    QVERIFY(level.isReadable());
    QCOMPARE(level.isAudible(bytes.constData(), bytes.size()), audible);
}

// Published values: a sine's RMS is its amplitude over the square root of
// two, a square wave's is its amplitude; an offset adds nothing.
void tst_SoundLevel::knownLevels_data()
{
    QTest::addColumn<QAudioFormat>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("rms");
    QTest::addColumn<double>("tolerance");

    const QAudioFormat s16 = audioFormat(44100, 1, 16, QAudioFormat::SignedInt);
    const QAudioFormat u8 = audioFormat(8000, 1, 8, QAudioFormat::UnSignedInt);
    const QAudioFormat stereoFloat = audioFormat(48000, 2, 32, QAudioFormat::Float);
    const QAudioFormat s24 = audioFormat(48000, 1, 24, QAudioFormat::SignedInt);
    const QAudioFormat s24be = audioFormat(48000, 1, 24, QAudioFormat::SignedInt, QAudioFormat::BigEndian);
    const auto sine = [](double amplitude, double offset) {
        return [=](int f, int) { return offset + amplitude * std::sin(2.0 * M_PI * 441.0 * f / 44100.0); };
    };
    QTest::newRow("s16 sine at half scale") << s16 << render(s16, 44100, sine(0.5, 0.0)) << 0.5 / std::sqrt(2.0) << 1e-4;
    QTest::newRow("s16 sine on an offset") << s16 << render(s16, 44100, sine(0.25, 0.5)) << 0.25 / std::sqrt(2.0) << 1e-4;
    QTest::newRow("s16 offset alone") << s16 << render(s16, 44100, [](int, int) { return -0.75; }) << 0.0 << 0.0;
    QTest::newRow("u8 square of 64 steps")
            << u8 << render(u8, 8000, [](int f, int) { return (f / 20 % 2 ? 64.0 : -64.0) / 128.0; }) << 0.5 << 1e-9;
    // Three bytes a sample, negative ones sign-extended.
    QTest::newRow("s24 square at a quarter")
            << s24 << render(s24, 4800, [](int f, int) { return f / 24 % 2 ? 0.25 : -0.25; }) << 0.25 << 1e-6;
    QTest::newRow("s24 big-endian square of 3 steps on a negative offset")
            << s24be << render(s24be, 4800, [](int f, int) { return (f % 2 ? -1000.0 : -1006.0) / 8388608.0; })
            << 3.0 / 8388608.0 << 1e-12;
    // Four bytes a sample, of either sign.
    const QAudioFormat s32 = audioFormat(48000, 2, 32, QAudioFormat::SignedInt);
    const QAudioFormat u32be = audioFormat(48000, 1, 32, QAudioFormat::UnSignedInt, QAudioFormat::BigEndian);
    QTest::newRow("s32 stereo square at a quarter")
            << s32 << render(s32, 4800, [](int f, int) { return f / 24 % 2 ? 0.25 : -0.25; }) << 0.25 << 1e-9;
    QTest::newRow("u32 big-endian square at an eighth")
            << u32be << render(u32be, 4800, [](int f, int) { return f / 24 % 2 ? 0.125 : -0.125; }) << 0.125 << 1e-9;
    // Each channel's offset goes, and the channels' powers are averaged.
    QTest::newRow("float square in one channel of two")
            << stereoFloat << render(stereoFloat, 48000, [](int f, int c) { return c ? (f % 2 ? 0.9 : 0.3) : -0.2; })
            << 0.3 / std::sqrt(2.0) << 1e-6;
}

void tst_SoundLevel::knownLevels()
{
    QFETCH(QAudioFormat, format);
    QFETCH(QByteArray, bytes);
    QFETCH(double, rms);
    QFETCH(double, tolerance);

    const double measured = SoundLevel(format).rms(bytes);
    QVERIFY2(std::abs(measured - rms) <= tolerance, qPrintable(QString::number(measured, 'g', 9)));
}

void tst_SoundLevel::partialAndUnreadable()
{
    // Only whole frames count: half a stereo frame is no sound.
    const QAudioFormat stereo = audioFormat(48000, 2, 16, QAudioFormat::SignedInt);
    const QByteArray loud = render(stereo, 2, [](int f, int) { return f ? 0.9 : -0.9; });
    const SoundLevel level(stereo);
    QCOMPARE(level.bytesPerFrame(), 4);
    QCOMPARE(SoundLevel(audioFormat(48000, 2, 24, QAudioFormat::SignedInt)).bytesPerFrame(), 6);
    QCOMPARE(level.rms(loud.left(3)), 0.0);
    QVERIFY(level.isAudible(loud.constData(), loud.size()));

    // Not a broken float either.
    const QAudioFormat mono = audioFormat(48000, 1, 32, QAudioFormat::Float);
    QByteArray broken = render(mono, 4, [](int f, int) { return f % 2 ? 0.5 : -0.5; });
    broken.replace(0, 4, QByteArray("\x00\x00\xc0\x7f", 4)); // NaN
    QVERIFY(std::isfinite(SoundLevel(mono).rms(broken)));
    // Nor does it, or an infinite one, silence the loud samples around it.
    broken.replace(8, 4, QByteArray("\x00\x00\x80\x7f", 4)); // +infinity
    QVERIFY(SoundLevel(mono).isAudible(broken.constData(), broken.size()));
    QCOMPARE(SoundLevel(mono).rms(broken), 0.25);

    const QAudioFormat formats[] = {audioFormat(48000, 1, 24, QAudioFormat::Float),
                                    audioFormat(48000, 1, 16, QAudioFormat::Float),
                                    audioFormat(48000, 0, 16, QAudioFormat::SignedInt), QAudioFormat()};
    for (const QAudioFormat &format : formats) {
        const SoundLevel unreadable(format);
        QVERIFY(!unreadable.isReadable());
        QCOMPARE(unreadable.rms(loud), 0.0);
    }
}

QTEST_APPLESS_MAIN(tst_SoundLevel)
#include "tst_SoundLevel.moc"
