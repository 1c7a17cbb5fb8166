// Times the seed of the matching delay over a minute of recorded-like audio
// against a plain pass over the same words and against reading the words one
// by one through a QBuffer, all in one run, and prints the ratios.
#include <QBuffer>
#include <QElapsedTimer>
#include <QTextStream>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <functional>

#include "MatchingPageViewModel.h"

namespace {

// Best of a few runs, in milliseconds; the result goes to a volatile so the
// work cannot be dropped.
double bestMilliseconds(int runs, const std::function<quint32()> &work, quint32 *result)
{
    volatile quint32 sink = 0;
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        sink = work();
        best = qMin(best, timer.nsecsElapsed());
    }
    *result = sink;
    return best / 1e6;
}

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

int main()
{
    const struct
    {
        const char *name;
        QByteArray bytes;
    } recordings[] = {
        {"60 s, 44.1 kHz 16-bit mono", tone<qint16>(60 * 44100, 1, 30000)},
        {"60 s, 48 kHz float stereo", tone<float>(60 * 48000, 2, 1.0)},
    };

    QTextStream out(stdout);
    for (const auto &recording : recordings) {
        quint32 plain, seed, reference;
        const double plainMs = bestMilliseconds(20, [&] { return plainSum(recording.bytes); }, &plain);
        const double seedMs = bestMilliseconds(
            20, [&] { return MatchingPageViewModel::seedFor(recording.bytes); }, &seed);
        const double bufferMs = bestMilliseconds(3, [&] { return bufferSeed(recording.bytes); },
                                                 &reference);
        out << recording.name << " (" << recording.bytes.size() << " bytes)\n"
            << "  plain pass       " << plainMs << " ms\n"
            << "  seedFor          " << seedMs << " ms  = " << seedMs / plainMs
            << " x plain pass\n"
            << "  QBuffer per word " << bufferMs << " ms  = " << bufferMs / plainMs
            << " x plain pass, " << bufferMs / seedMs << " x seedFor\n"
            << "  seeds " << (seed == reference ? "agree" : "DIFFER") << "\n";
    }
    return 0;
}
