// Feeds arbitrary bytes, sizes, colours, gaps, offsets and lengths into the
// bar graph's paint, and checks its column sums against a literal reading
// of the bytes, 4 at a time.
//
// Input: gaps, offset, length (int32), width, height (float bits), colour,
// highlight colour (ARGB), data length to tile the rest up to (uint32),
// then the bytes themselves; missing header bytes count as 0.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "AudioDataVisualizer.h"

namespace {

constexpr size_t HeaderSize = 32;

quint32 field(const uint8_t *header, int index)
{
    return qFromLittleEndian<quint32>(header + 4 * index);
}

float asFloat(quint32 bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int imageExtent(float itemExtent)
{
    if (!std::isfinite(itemExtent))
        return 16;
    return int(qBound(1.0f, std::fabs(itemExtent), 256.0f));
}

// Step by step: 441 reads of up to 4 bytes per bar into one word, each read
// overwriting the word's bytes from the lowest up. Left out of the coverage
// feedback, which is about the painted item and would slow every run.
__attribute__((no_sanitize("coverage"))) void checkSums(const QByteArray &data)
{
    AudioDataVisualizer::ColumnSums sums;
    AudioDataVisualizer::columnSums(data.constData(), data.size(), sums);

    int position = 0;
    for (quint32 columnSum : sums) {
        quint32 sum = 0;
        uchar word[4] = {0, 0, 0, 0};
        for (int k = 0; k < AudioDataVisualizer::WordsPerBar; ++k) {
            const int delivered = qMin(4, data.size() - position);
            if (delivered > 0)
                std::memcpy(word, data.constData() + position, size_t(delivered));
            position += delivered;
            sum += qFromLittleEndian<quint32>(word) / AudioDataVisualizer::WordsPerBar;
        }
        if (sum != columnSum)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_AudioDataVisualizer";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *input, size_t size)
{
    uint8_t header[HeaderSize] = {};
    std::memcpy(header, input, qMin(size, HeaderSize));
    const size_t dataSize = size > HeaderSize ? size - HeaderSize : 0;

    QByteArray data(reinterpret_cast<const char *>(input) + HeaderSize * (dataSize > 0), int(dataSize));
    const int tiledSize = int(field(header, 7) % 600000);
    if (!data.isEmpty() && tiledSize > data.size()) {
        data = data.repeated(tiledSize / data.size() + 1);
        data.truncate(tiledSize);
    }
    checkSums(data);

    AudioDataVisualizer item;
    item.setGaps(int(field(header, 0)));
    item.setOffset(int(field(header, 1)));
    item.setLength(int(field(header, 2)));
    const float width = asFloat(field(header, 3));
    const float height = asFloat(field(header, 4));
    item.setWidth(width);
    item.setHeight(height);
    item.setColor(QColor::fromRgba(field(header, 5)));
    item.setHighlightColor(QColor::fromRgba(field(header, 6)));
    item.setData(data);

    QImage image(imageExtent(width), imageExtent(height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(1, 1);
    item.paint(&painter);
    return 0;
}
