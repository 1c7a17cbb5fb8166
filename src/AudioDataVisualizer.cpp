#include "AudioDataVisualizer.h"

#include <QPainter>
#include <QtEndian>

#include <cmath>

void AudioDataVisualizer::columnSums(const char *bytes, int size, ColumnSums &sums)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes);
    for (int bar = 0; bar < BarCount; ++bar) {
        const int start = bar * BytesPerBar;
        if (size <= start) {
            sums[bar] = 0;
            continue;
        }
        const uchar *slice = data + start;
        const int available = qMin(size - start, int(BytesPerBar));
        const int fullWords = available / 4;

        // Eight sums side by side, which GCC vectorises at -O2 as at -O3 and
        // for the phone's NEON as well (one sum stays scalar at -O2). Two
        // vectors a step, since a loop of one ran up to 1.4 times as long
        // depending only on where it landed in the code.
        quint32 lanes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        const uchar *const blocksEnd = slice + 32 * (fullWords / 8);
        for (const uchar *block = slice; block != blocksEnd; block += 32) {
            for (int lane = 0; lane < 8; ++lane)
                lanes[lane] += qFromLittleEndian<quint32>(block + 4 * lane) / WordsPerBar;
        }
        quint32 sum = 0;
        for (quint32 lane : lanes)
            sum += lane;
        for (const uchar *word = blocksEnd; word != slice + 4 * fullWords; word += 4)
            sum += qFromLittleEndian<quint32>(word) / WordsPerBar;

        if (fullWords < WordsPerBar) {
            // The bytes end inside this slice. A short final read replaces
            // only the low-order bytes of the word before it, and every read
            // after the end delivers nothing, so that word counts for all
            // the slice's remaining reads.
            quint32 word = fullWords > 0 ? qFromLittleEndian<quint32>(slice + 4 * (fullWords - 1)) : 0;
            for (int b = 0; b < available % 4; ++b) {
                const int shift = 8 * b;
                word = (word & ~(0xFFu << shift)) | (quint32(slice[4 * fullWords + b]) << shift);
            }
            sum += quint32(WordsPerBar - fullWords) * (word / WordsPerBar);
        }
        sums[bar] = sum;
    }
}

AudioDataVisualizer::AudioDataVisualizer() = default;

QColor AudioDataVisualizer::color() const
{
    return m_color;
}

void AudioDataVisualizer::setColor(const QColor &color)
{
    m_color = color;
    update();
    emit colorChanged();
}

QColor AudioDataVisualizer::highlightColor() const
{
    return m_highlightColor;
}

void AudioDataVisualizer::setHighlightColor(const QColor &color)
{
    m_highlightColor = color;
    update();
    emit highlightColorChanged();
}

QByteArray AudioDataVisualizer::data() const
{
    return m_data;
}

void AudioDataVisualizer::setData(const QByteArray &data)
{
    m_data = data;
    update();
    emit dataChanged();
}

int AudioDataVisualizer::gaps() const
{
    return m_gaps;
}

void AudioDataVisualizer::setGaps(int gaps)
{
    m_gaps = gaps;
    update();
    emit gapsChanged();
}

int AudioDataVisualizer::offset() const
{
    return m_offset;
}

void AudioDataVisualizer::setOffset(int offset)
{
    m_offset = offset;
    update();
    emit offsetChanged();
}

int AudioDataVisualizer::length() const
{
    return m_length;
}

void AudioDataVisualizer::setLength(int length)
{
    m_length = length;
    update();
    emit lengthChanged();
}

// Runs on every notify of a live recording, possibly on the render thread:
// it reads the fields, allocates nothing and keeps no state.
void AudioDataVisualizer::paint(QPainter *painter)
{
    // Single precision on purpose: bar heights follow float rounding.
    const float scale = float(width()) / 300.0f;
    const float graphHeight = float(height()) / scale;
    // Nothing is visible without a positive size, and bar heights are
    // truncated to int, so a graph taller than that cannot be drawn either.
    if (!(scale > 0.0f) || !std::isfinite(scale) || !(graphHeight > 0.0f)
        || !(graphHeight < 2147483648.0f))
        return;

    ColumnSums sums;
    columnSums(m_data.constData(), m_data.size(), sums);

    QColor ordinary = m_color;
    ordinary.setAlpha(100);
    // 64 bits: threefold offsets and lengths may leave the int range.
    const qint64 highlightFrom = 3 * qint64(m_offset);
    const qint64 highlightTo = 3 * (qint64(m_offset) + m_length);

    painter->scale(scale, scale);
    for (int i = 0; i < BarCount; ++i) {
        // "Every 0th bar" means no thinning, as for gaps 1.
        if (m_gaps != 0 && i % m_gaps != 0)
            continue;
        const bool highlighted = highlightFrom < i && i < highlightTo;
        const float value = float(sums[i]) * (1.0f / 4294967296.0f) * graphHeight;
        const int barHeight = value > 2.0f ? int(value) : 2;
        const int top = int((graphHeight - float(barHeight)) * 0.5f);
        painter->fillRect(QRect(i, top, 1, barHeight), highlighted ? m_highlightColor : ordinary);
    }
    painter->resetTransform();
}
