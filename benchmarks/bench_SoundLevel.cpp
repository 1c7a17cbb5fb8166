// Times the loudness of one second of recorded sound, as the recording page
// measures it on every tick, against a plain pass over the same bytes, in
// interleaved rounds, and prints the ratios and the share of a second it
// takes: build/benchmarks/bench_SoundLevel [rounds].
#include <QAudioFormat>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "SoundLevel.h"

#include "Interleaved.h"

namespace {

using Interleaved::Figures;

// The least a measurement can do: read every byte once.
double plainPass(const QByteArray &bytes)
{
    quint32 sum = 0;
    for (char byte : bytes)
        sum += quint8(byte);
    return sum;
}

QAudioFormat audioFormat(int rate, int channels, int bits, QAudioFormat::SampleType type)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleSize(bits);
    format.setSampleType(type);
    format.setByteOrder(QAudioFormat::LittleEndian);
    return format;
}

QByteArray second(const QAudioFormat &format)
{
    QByteArray bytes(format.sampleRate() * format.channelCount() * format.sampleSize() / 8, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(quint32(i) * 2654435761u >> 24);
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 41;
    const struct
    {
        const char *name;
        QAudioFormat format;
    } formats[] = {
        {"8 kHz u8 mono", audioFormat(8000, 1, 8, QAudioFormat::UnSignedInt)},
        {"44.1 kHz s16 mono", audioFormat(44100, 1, 16, QAudioFormat::SignedInt)},
        {"48 kHz float stereo", audioFormat(48000, 2, 32, QAudioFormat::Float)},
        {"96 kHz float 8 channels", audioFormat(96000, 8, 32, QAudioFormat::Float)},
    };

    QTextStream out(stdout);
    out << "built with " << SONVIK_BENCH_BUILD << "\n"
        << "one second of sound, over " << rounds << " interleaved rounds (min, median)\n";
    for (const auto &entry : formats) {
        const QByteArray bytes = second(entry.format);
        const SoundLevel level(entry.format);
        const std::vector<Figures> figures = Interleaved::measure<double>(rounds, {
            [&] { return plainPass(bytes); },
            [&] { return level.rms(bytes); },
        });
        const Figures &plain = figures[0];
        const Figures &rms = figures[1];
        out << entry.name << " (" << bytes.size() << " bytes)\n"
            << "  plain pass  " << plain.min << ", " << plain.median << " ms\n"
            << "  loudness    " << rms.min << ", " << rms.median << " ms  = " << rms.min / plain.min << "x, "
            << rms.median / plain.median << "x plain pass, " << rms.median / 10.0
            << " % of the second it measures\n";
    }
    return 0;
}
