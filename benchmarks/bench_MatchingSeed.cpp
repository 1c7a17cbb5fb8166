// Times the seed of the matching delay over a minute of recorded-like audio
// against a plain pass over the same words, in interleaved rounds, and
// against reading the words one by one through a QBuffer, and prints the
// ratios: build/benchmarks/bench_MatchingSeed [rounds].
#include <QBuffer>
#include <QElapsedTimer>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "MatchingPageViewModel.h"

#include "Interleaved.h"

namespace {

using Interleaved::Figures;

quint32 plainSum(const QByteArray &bytes)
{
    const int wordCount = bytes.size() / 4;
    const char *data = bytes.constData();
    quint32 sum = 0;
    for (int i = 0; i < wordCount; ++i) {
        quint32 word;
        std::memcpy(&word, data + 4 * i, 4);
        sum += qFromLittleEndian(word);
    }
    return sum;
}

quint32 bufferSeed(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const quint32 wordCount = quint32(buffer.size() / 4);
    quint32 sum = 0;
    for (quint32 i = 0; i < wordCount; ++i) {
        quint32 word;
        buffer.read(reinterpret_cast<char *>(&word), 4);
        sum += qFromLittleEndian(word) / wordCount;
    }
    return sum;
}

template<typename Sample>
QByteArray tone(int frames, int channels, double scale)
{
    QByteArray bytes(frames * channels * int(sizeof(Sample)), Qt::Uninitialized);
    auto *samples = reinterpret_cast<Sample *>(bytes.data());
    for (int i = 0; i < frames * channels; ++i)
        samples[i] = Sample(scale * (0.6 * std::sin(i * 0.0627) + 0.3 * std::sin(i * 0.413)
                                     + 0.1 * (quint32(i) * 7919u % 1000) / 1000.0));
    return bytes;
}

}

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 41;
    const struct
    {
        const char *name;
        QByteArray bytes;
    } recordings[] = {
        {"60 s, 44.1 kHz 16-bit mono", tone<qint16>(60 * 44100, 1, 30000)},
        {"60 s, 48 kHz float stereo", tone<float>(60 * 48000, 2, 1.0)},
    };

    QTextStream out(stdout);
    out << "built with " << SONVIK_BENCH_BUILD << "\n"
        << "over " << rounds << " interleaved rounds (min, median)\n";
    for (const auto &recording : recordings) {
        const std::vector<Figures> figures = Interleaved::measure<quint32>(rounds, {
            [&] { return plainSum(recording.bytes); },
            [&] { return MatchingPageViewModel::seedFor(recording.bytes); },
        });
        const Figures &plain = figures[0];
        const Figures &seed = figures[1];
        QElapsedTimer timer;
        timer.start();
        const quint32 reference = bufferSeed(recording.bytes);
        const double bufferMs = timer.nsecsElapsed() / 1e6;
        out << recording.name << " (" << recording.bytes.size() << " bytes)\n"
            << "  plain pass       " << plain.min << ", " << plain.median << " ms\n"
            << "  seedFor          " << seed.min << ", " << seed.median << " ms  = "
            << seed.min / plain.min << "x, " << seed.median / plain.median
            << "x plain pass (goal <= 1.1)\n"
            << "  QBuffer per word " << bufferMs << " ms  = " << bufferMs / seed.median
            << "x seedFor\n"
            << "  seeds "
            << (MatchingPageViewModel::seedFor(recording.bytes) == reference ? "agree" : "DIFFER")
            << "\n";
    }
    return 0;
}
