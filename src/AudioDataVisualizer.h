#pragma once

#include <QByteArray>
#include <QColor>
#include <QQuickPaintedItem>

#include <array>

// Draws recorded audio bytes as 300 vertical bars, each the scaled sum of
// one fixed 1,764-byte slice, optionally thinned out and with a highlighted
// stretch.
class AudioDataVisualizer : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)
    Q_PROPERTY(QByteArray data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(int gaps READ gaps WRITE setGaps NOTIFY gapsChanged)
    Q_PROPERTY(int offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)

public:
    static constexpr int BarCount = 300;
    static constexpr int WordsPerBar = 441;
    static constexpr int BytesPerBar = WordsPerBar * 4;
    using ColumnSums = std::array<quint32, BarCount>;

    // For each bar, the sum of (little-endian 32-bit word / 441) over its
    // slice, as if its 441 words were read 4 bytes at a time from a stream
    // into one word that keeps whatever a short or empty read leaves in it.
    static void columnSums(const char *bytes, int size, ColumnSums &sums);

    AudioDataVisualizer();

    QColor color() const;
    void setColor(const QColor &color);
    QColor highlightColor() const;
    void setHighlightColor(const QColor &color);
    QByteArray data() const;
    void setData(const QByteArray &data);
    int gaps() const;
    void setGaps(int gaps);
    int offset() const;
    void setOffset(int offset);
    int length() const;
    void setLength(int length);

    void paint(QPainter *painter) override;

signals:
    void dataChanged();
    void colorChanged();
    void gapsChanged();
    void offsetChanged();
    void lengthChanged();
    void highlightColorChanged();

private:
    QColor m_color;
    QColor m_highlightColor;
    QByteArray m_data;
    int m_gaps = 1;
    int m_offset = 0;
    int m_length = 0;
};
