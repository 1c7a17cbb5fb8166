// Times the bar graph's paint against its floor, side by side in one run,
// on three seconds of 16-bit sound painted at a phone's width (540x200).
// Prints minimum and median times and their ratios; run it from a release
// build: build/benchmarks/bench_AudioDataVisualizer [repetitions].

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <QtMath>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "AudioDataVisualizer.h"
#include "Qt56Compat.h"

namespace {

using Sums = AudioDataVisualizer::ColumnSums;

volatile quint32 sink;

QByteArray recordedSound()
{
    QRandomGenerator rng(42);
    QByteArray bytes(AudioDataVisualizer::BarCount * AudioDataVisualizer::BytesPerBar, Qt::Uninitialized);
    for (int n = 0; n < bytes.size() / 2; ++n) {
        const double envelope = 0.2 + 0.8 * qAbs(qSin(n / 20000.0));
        const double sample = envelope * (0.7 * qSin(2 * M_PI * 440 * n / 44100.0) + 0.3 * (rng.generateDouble() * 2 - 1));
        qToLittleEndian(qint16(sample * 32000), bytes.data() + 2 * n);
    }
    return bytes;
}

// The least any reader of the bytes must do: touch every 32-bit word once.
Q_NEVER_INLINE quint32 plainPass(const char *bytes, int size)
{
    quint32 sum = 0;
    for (int k = 0; k + 4 <= size; k += 4)
        sum += qFromLittleEndian<quint32>(bytes + k);
    return sum;
}

Q_NEVER_INLINE void bufferSums(const QByteArray &data, Sums &sums)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    for (quint32 &sum : sums) {
        sum = 0;
        char word[4] = {0, 0, 0, 0};
        for (int k = 0; k < AudioDataVisualizer::WordsPerBar; ++k) {
            buffer.read(word, 4);
            sum += qFromLittleEndian<quint32>(word) / AudioDataVisualizer::WordsPerBar;
        }
    }
}

struct Bar
{
    QRect rect;
    QColor color;
};

// The rectangles and colours that paint produces, worked out beforehand.
std::vector<Bar> barsOf(const AudioDataVisualizer &item, const Sums &sums)
{
    const float scale = float(item.width()) / 300.0f;
    const float graphHeight = float(item.height()) / scale;
    QColor ordinary = item.color();
    ordinary.setAlpha(100);
    std::vector<Bar> bars;
    for (int i = 0; i < AudioDataVisualizer::BarCount; ++i) {
        const float value = float(sums[size_t(i)]) * (1.0f / 4294967296.0f) * graphHeight;
        const int height = value > 2.0f ? int(value) : 2;
        const bool highlighted = 3 * item.offset() < i && i < 3 * (item.offset() + item.length());
        bars.push_back({QRect(i, int((graphHeight - float(height)) * 0.5f), 1, height),
                        highlighted ? item.highlightColor() : ordinary});
    }
    return bars;
}

void fill(QPainter &painter, float scale, const std::vector<Bar> &bars)
{
    painter.scale(scale, scale);
    for (const Bar &bar : bars)
        painter.fillRect(bar.rect, bar.color);
    painter.resetTransform();
}

struct Figures
{
    double min;
    double median;
};

Figures figuresOf(std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return {double(times.front()), double(times[times.size() / 2])};
}

void printRatio(const char *what, const Figures &a, const Figures &b, const char *goal)
{
    std::printf("%-28s %5.2fx by minimum, %5.2fx by median %s\n", what, a.min / b.min,
                a.median / b.median, goal);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int repetitions = argc > 1 ? QByteArray(argv[1]).toInt() : 1001;
    std::printf("built with %s\n", SONVIK_BENCH_BUILD);

    AudioDataVisualizer item;
    item.setSize(QSizeF(540, 200));
    item.setColor(QColor(40, 160, 255));
    item.setHighlightColor(QColor(255, 200, 0));
    item.setOffset(20);
    item.setLength(30);
    const QByteArray data = recordedSound();
    item.setData(data);

    Sums sums;
    AudioDataVisualizer::columnSums(data.constData(), data.size(), sums);
    const std::vector<Bar> bars = barsOf(item, sums);
    const float scale = float(item.width()) / 300.0f;

    QImage image(540, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);

    struct Case
    {
        const char *name;
        std::function<void()> run;
        std::vector<qint64> times;
    };
    std::vector<Case> cases = {
        {"plain pass over the words", [&] { sink = plainPass(data.constData(), data.size()); }, {}},
        {"column sums", [&] {
             AudioDataVisualizer::columnSums(data.constData(), data.size(), sums);
             sink = sums[299];
         }, {}},
        {"paint floor (plain pass + 300 fills)", [&] {
             sink = plainPass(data.constData(), data.size());
             fill(painter, scale, bars);
         }, {}},
        {"paint", [&] { item.paint(&painter); }, {}},
        {"paint reading through QBuffer", [&] {
             bufferSums(data, sums);
             sink = sums[299];
             fill(painter, scale, barsOf(item, sums));
         }, {}},
    };

    // Interleaved, so that every case sees the same machine load.
    for (int r = 0; r < repetitions; ++r) {
        for (Case &c : cases) {
            QElapsedTimer timer;
            timer.start();
            c.run();
            c.times.push_back(timer.nsecsElapsed());
        }
    }

    std::vector<Figures> figures;
    for (const Case &c : cases) {
        figures.push_back(figuresOf(c.times));
        std::printf("%-40s min %8.1f us, median %8.1f us\n", c.name, figures.back().min / 1000,
                    figures.back().median / 1000);
    }
    std::printf("over %d interleaved repetitions\n", repetitions);
    printRatio("column sums / plain pass:", figures[1], figures[0], "(goal <= 2)");
    printRatio("paint / paint floor:", figures[3], figures[2], "(goal <= 1.15)");
    printRatio("QBuffer paint / paint:", figures[4], figures[3], "");
    return 0;
}
