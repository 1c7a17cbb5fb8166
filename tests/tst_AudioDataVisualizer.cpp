#include <QBuffer>
#include <QMetaProperty>
#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <QtMath>

#include <climits>

#include "AudioDataVisualizer.h"
#include "Qt56Compat.h"

namespace {

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

QByteArray words(const QVector<quint32> &values)
{
    QByteArray bytes(values.size() * 4, Qt::Uninitialized);
    for (int k = 0; k < values.size(); ++k)
        qToLittleEndian(values[k], bytes.data() + 4 * k);
    return bytes;
}

// One 441-word slice whose quotients by 441 add up to the given sum.
QByteArray sliceWithSum(quint32 sum)
{
    QVector<quint32> values;
    for (quint32 k = 0; k < 441; ++k)
        values << (sum / 441 + (k < sum % 441)) * 441u;
    return words(values);
}

// Bars of differing height: each slice gets its own loudness.
QByteArray recordedLike(quint32 seed, int size)
{
    QRandomGenerator rng(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    double level = 0;
    for (int i = 0; i < size; ++i) {
        if (i % 1764 == 0)
            level = qPow(rng.generateDouble(), 2);
        bytes[i] = char(quint8(rng.bounded(256) * level));
    }
    return bytes;
}

// The slices read literally: 441 reads of up to 4 bytes per bar, each read
// overwriting the word's bytes from the lowest up.
QVector<quint32> referenceSums(QByteArray data)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QVector<quint32> sums;
    for (int bar = 0; bar < 300; ++bar) {
        quint8 word[4] = {0, 0, 0, 0};
        quint32 sum = 0;
        for (int read = 0; read < 441; ++read) {
            buffer.read(reinterpret_cast<char *>(word), 4);
            sum += (word[0] | word[1] << 8 | word[2] << 16 | quint32(word[3]) << 24) / 441;
        }
        sums << sum;
    }
    return sums;
}

QImage blank(const QSizeF &size)
{
    QImage image(qCeil(size.width()), qCeil(size.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage reference(const AudioDataVisualizer &item)
{
    QImage image = blank(QSizeF(item.width(), item.height()));
    QPainter painter(&image);
    const float s = float(item.width()) / 300.0f;
    const float graphHeight = float(item.height()) / s;
    painter.scale(s, s);
    const QVector<quint32> sums = referenceSums(item.data());
    for (int i = 0; i < 300; ++i) {
        if (i % item.gaps() != 0)
            continue;
        QColor color = item.color();
        color.setAlpha(100);
        if (3 * qint64(item.offset()) < i && i < 3 * (qint64(item.offset()) + item.length()))
            color = item.highlightColor();
        const float value = float(sums[i]) / 4294967296.0f * graphHeight;
        const int height = value > 2.0f ? int(value) : 2;
        painter.fillRect(QRect(i, int((graphHeight - float(height)) / 2.0f), 1, height), color);
    }
    return image;
}

QImage render(AudioDataVisualizer &item, QImage image)
{
    QPainter painter(&image);
    item.paint(&painter);
    const bool transformReset = painter.transform().isIdentity();
    painter.end();
    return transformReset ? image : QImage();
}

QImage render(AudioDataVisualizer &item)
{
    return render(item, blank(QSizeF(item.width(), item.height())));
}

class CountingVisualizer : public AudioDataVisualizer
{
public:
    void paint(QPainter *painter) override
    {
        ++paints;
        AudioDataVisualizer::paint(painter);
    }

    int paints = 0;
};

struct Span
{
    int top = -1;
    int height = 0;
};

// The painted pixels of one pixel column, which must be contiguous.
Span span(const QImage &image, int x)
{
    Span s;
    for (int y = 0; y < image.height(); ++y) {
        if (qAlpha(image.pixel(x, y)) == 0)
            continue;
        if (s.top < 0)
            s.top = y;
        else if (s.top + s.height != y)
            return {-2, 0};
        ++s.height;
    }
    return s;
}

} // namespace

class tst_AudioDataVisualizer : public QObject
{
    Q_OBJECT

private slots:
    void interface();
    void settersRepaintAndNotify_data();
    void settersRepaintAndNotify();
    void columnSums_data();
    void columnSums();
    void matchesReference_data();
    void matchesReference();
    void barGeometry_data();
    void barGeometry();
    void highlight_data();
    void highlight();
    void alpha_data();
    void alpha();
    void gaps_data();
    void gaps();
    void gapsKeepOwnSlices();
    void bytesPastCoveredSpanIgnored();
    void nothingPaintedWithoutDrawableSize_data();
    void nothingPaintedWithoutDrawableSize();
};

void tst_AudioDataVisualizer::interface()
{
    const QMetaObject &meta = AudioDataVisualizer::staticMetaObject;
    QStringList signalNames;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            signalNames << meta.method(i).name();
    }
    QCOMPARE(signalNames, QStringList({"dataChanged", "colorChanged", "gapsChanged",
                                       "offsetChanged", "lengthChanged", "highlightColorChanged"}));

    QStringList properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        QVERIFY(property.isWritable());
        QCOMPARE(property.notifySignal().name(), QByteArray(property.name()) + "Changed");
        properties << property.name();
    }
    QCOMPARE(properties, QStringList({"color", "highlightColor", "data", "gaps", "offset", "length"}));

    AudioDataVisualizer item;
    QVERIFY(!item.color().isValid());
    QVERIFY(!item.highlightColor().isValid());
    QVERIFY(item.data().isEmpty());
    QCOMPARE(item.gaps(), 1);
    QCOMPARE(item.offset(), 0);
    QCOMPARE(item.length(), 0);
}

// In a window, through the scene graph: each setter stores, marks the item
// for another paint and notifies, also when the value does not change.
void tst_AudioDataVisualizer::settersRepaintAndNotify_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("color") << QByteArray("color") << QVariant(QColor(Qt::green));
    QTest::newRow("highlightColor") << QByteArray("highlightColor") << QVariant(QColor(Qt::green));
    QTest::newRow("data") << QByteArray("data") << QVariant(QByteArray("\x01\x02\x03"));
    QTest::newRow("gaps") << QByteArray("gaps") << QVariant(1);
    QTest::newRow("offset") << QByteArray("offset") << QVariant(0);
    QTest::newRow("length") << QByteArray("length") << QVariant(7);
}

void tst_AudioDataVisualizer::settersRepaintAndNotify()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    QQuickWindow window;
    window.resize(300, 100);
    CountingVisualizer item;
    item.setSize(QSizeF(300, 100));
    item.setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(item.paints > 0);
    QTest::qWait(50);

    const QMetaProperty meta = item.metaObject()->property(item.metaObject()->indexOfProperty(property));
    QSignalSpy notified(&item, QByteArray("2" + meta.notifySignal().methodSignature()).constData());
    QSignalSpy dataChanged(&item, &AudioDataVisualizer::dataChanged);
    for (int round = 1; round <= 2; ++round) {
        const int paints = item.paints;
        QVERIFY(meta.write(&item, value));
        QCOMPARE(notified.count(), round);
        QTRY_VERIFY(item.paints > paints);
    }
    QCOMPARE(meta.read(&item), value);
    if (property != "data")
        QCOMPARE(dataChanged.count(), 0);
}

void tst_AudioDataVisualizer::columnSums_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("bar");
    QTest::addColumn<quint32>("sum");

    const QByteArray ff(1764, '\xff');
    QTest::newRow("empty") << QByteArray() << 0 << 0u;
    QTest::newRow("word 1 on every read") << QByteArray("\x01\0\0\0", 4) << 0 << 0u;
    // 16,843,009 / 441 is 38,192.76: the remainder is dropped, not rounded.
    QTest::newRow("slice of 01 bytes") << QByteArray(1764, '\x01') << 0 << 441u * 38192u;
    QTest::newRow("after the end") << QByteArray(1764, '\x01') << 1 << 0u;
    QTest::newRow("all ones") << ff << 0 << 4294966914u;
    QTest::newRow("half scale") << sliceWithSum(2147483648u) << 0 << 2147483648u;
    QTest::newRow("last word repeats")
        << words({0x12345678, 0x9ABCDEF0}) << 0 << 0x12345678u / 441 + 440 * (0x9ABCDEF0u / 441);
    QTest::newRow("short read keeps high bytes")
        << QByteArray("\xff\xff\xff\xff\x01\x02", 6) << 0 << 9739154u + 440 * (0xFFFF0201u / 441);
    QTest::newRow("short first read") << QByteArray("\x01\x02\x03", 3) << 0 << 441 * (0x030201u / 441);
    QTest::newRow("word starts at 0 in each bar")
        << ff + QByteArray("\x01\x02", 2) << 1 << 441 * (0x0201u / 441);
    QTest::newRow("last bar") << QByteArray(299 * 1764, '\0') + ff << 299 << 4294966914u;
}

void tst_AudioDataVisualizer::columnSums()
{
    QFETCH(QByteArray, data);
    QFETCH(int, bar);
    QFETCH(quint32, sum);

    AudioDataVisualizer::ColumnSums sums;
    AudioDataVisualizer::columnSums(data.constData(), data.size(), sums);
    QCOMPARE(sums[bar], sum);
    QCOMPARE(referenceSums(data)[bar], sum);
}

void tst_AudioDataVisualizer::matchesReference_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("gaps");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");

    QTest::newRow("full span 300x100") << 1u << 529200 << QSizeF(300, 100) << 1 << 10 << 20;
    QTest::newRow("longer 600x200") << 2u << 600001 << QSizeF(600, 200) << 1 << 0 << 100;
    QTest::newRow("phone 540x200") << 3u << 100003 << QSizeF(540, 200) << 3 << 5 << 7;
    QTest::newRow("uneven 457x311") << 4u << 5291 << QSizeF(457.5, 311.25) << -4 << -2 << 50;
    QTest::newRow("tall 123x900") << 5u << 529199 << QSizeF(123, 900) << 7 << 30 << 1;
    QTest::newRow("flat 1000x50") << 6u << 264602 << QSizeF(1000, 50) << 1 << 99 << 2;
    QTest::newRow("tiny 30x7") << 7u << 300000 << QSizeF(30, 7) << 1 << 20 << 40;
}

void tst_AudioDataVisualizer::matchesReference()
{
    QFETCH(quint32, seed);
    QFETCH(int, bytes);
    QFETCH(QSizeF, size);
    QFETCH(int, gaps);
    QFETCH(int, offset);
    QFETCH(int, length);

    AudioDataVisualizer item;
    item.setData(recordedLike(seed, bytes));
    item.setSize(size);
    item.setGaps(gaps);
    item.setOffset(offset);
    item.setLength(length);
    item.setColor(QColor(200, 30, 40));
    item.setHighlightColor(QColor(20, 60, 220, 180));

    AudioDataVisualizer::ColumnSums sums;
    AudioDataVisualizer::columnSums(item.data().constData(), item.data().size(), sums);
    const QVector<quint32> expected = referenceSums(item.data());
    for (int bar = 0; bar < 300; ++bar)
        QCOMPARE(sums[bar], expected[bar]);

    const QImage painted = render(item);
    QVERIFY2(!painted.isNull(), "transform not reset");
    const QImage wanted = reference(item);
    for (int x = 0; x < wanted.width(); ++x) {
        for (int y = 0; y < wanted.height(); ++y)
            QCOMPARE(painted.pixel(x, y), wanted.pixel(x, y));
    }
}

// Exact pixels at integer scales, independent of any model.
void tst_AudioDataVisualizer::barGeometry_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");

    const QByteArray silence(7 * 1764, '\0');
    QTest::newRow("empty: first bar") << QByteArray() << QSizeF(600, 200) << 0 << 98 << 4;
    QTest::newRow("empty: last bar") << QByteArray() << QSizeF(600, 200) << 299 << 98 << 4;
    QTest::newRow("half scale") << silence + sliceWithSum(2147483648u) << QSizeF(600, 200) << 7 << 50 << 100;
    QTest::newRow("half scale, next bar")
        << silence + sliceWithSum(2147483648u) << QSizeF(600, 200) << 8 << 98 << 4;
    QTest::newRow("all ones at H 100") << QByteArray(1764, '\xff') << QSizeF(300, 100) << 0 << 0 << 99;
    QTest::newRow("all ones at H 1000") << QByteArray(1764, '\xff') << QSizeF(300, 1000) << 0 << 0 << 999;
    // v = 0.375 * 7 = 2.625, still the minimum bar.
    QTest::newRow("v between 2 and 3") << sliceWithSum(0x60000000u) << QSizeF(300, 7) << 0 << 2 << 2;
    // Exactly, v is 2.99999998; in single precision it is 3.
    QTest::newRow("single precision") << sliceWithSum(128849018u) << QSizeF(300, 100) << 0 << 48 << 3;
}

void tst_AudioDataVisualizer::barGeometry()
{
    QFETCH(QByteArray, data);
    QFETCH(QSizeF, size);
    QFETCH(int, bar);
    QFETCH(int, top);
    QFETCH(int, height);

    AudioDataVisualizer item;
    item.setData(data);
    item.setSize(size);
    item.setColor(Red);
    const QImage image = render(item);
    const int scale = int(size.width()) / 300;
    for (int x = bar * scale; x < (bar + 1) * scale; ++x) {
        QCOMPARE(span(image, x).top, top);
        QCOMPARE(span(image, x).height, height);
    }
}

void tst_AudioDataVisualizer::highlight_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("stretch") << 10 << 20 << 31 << 89;
    QTest::newRow("whole graph") << 0 << 100 << 1 << 299;
    QTest::newRow("length 0") << 10 << 0 << -1 << -1;
    QTest::newRow("negative length") << 50 << -5 << -1 << -1;
    QTest::newRow("offset beyond int / 3") << INT_MAX << 1 << -1 << -1;
    QTest::newRow("end beyond int") << 50 << INT_MAX << 151 << 299;
    QTest::newRow("both ends beyond int / 3") << -1000000000 << 2000000000 << 0 << 299;
    QTest::newRow("lowest offset") << INT_MIN << INT_MAX << -1 << -1;
}

void tst_AudioDataVisualizer::highlight()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(int, first);
    QFETCH(int, last);

    AudioDataVisualizer item;
    item.setSize(QSizeF(300, 100));
    item.setColor(Red);
    item.setHighlightColor(Blue);
    item.setOffset(offset);
    item.setLength(length);
    const QImage image = render(item);
    for (int bar = 0; bar < 300; ++bar) {
        const QRgb pixel = image.pixel(bar, 49);
        const bool highlighted = first <= bar && bar <= last;
        QVERIFY2(qAlpha(pixel) == (highlighted ? 255 : 100), qPrintable(QString::number(bar)));
        QVERIFY2((qBlue(pixel) > 0) == highlighted && (qRed(pixel) > 0) == !highlighted,
                 qPrintable(QString::number(bar)));
    }
}

void tst_AudioDataVisualizer::alpha_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("highlightColor");
    QTest::addColumn<int>("ordinaryAlpha");
    QTest::addColumn<int>("highlightAlpha");

    QTest::newRow("opaque") << Red << Blue << 100 << 255;
    QTest::newRow("translucent") << QColor(255, 0, 0, 30) << QColor(0, 0, 255, 200) << 100 << 200;
    QTest::newRow("unset") << QColor() << QColor() << 100 << 255;
}

void tst_AudioDataVisualizer::alpha()
{
    QFETCH(QColor, color);
    QFETCH(QColor, highlightColor);
    QFETCH(int, ordinaryAlpha);
    QFETCH(int, highlightAlpha);

    AudioDataVisualizer item;
    item.setSize(QSizeF(300, 100));
    item.setColor(color);
    item.setHighlightColor(highlightColor);
    item.setLength(100);
    const QImage image = render(item);
    QCOMPARE(qAlpha(image.pixel(0, 49)), ordinaryAlpha);
    QCOMPARE(qAlpha(image.pixel(1, 49)), highlightAlpha);
    QCOMPARE(item.color(), color);
}

void tst_AudioDataVisualizer::gaps_data()
{
    QTest::addColumn<int>("gaps");
    QTest::addColumn<int>("step");

    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("-3") << -3 << 3;
    QTest::newRow("299") << 299 << 299;
    QTest::newRow("300") << 300 << 300;
    QTest::newRow("lowest int") << INT_MIN << 300;
    // No bar is "every 0th": the graph is not thinned at all.
    QTest::newRow("0") << 0 << 1;
}

void tst_AudioDataVisualizer::gaps()
{
    QFETCH(int, gaps);
    QFETCH(int, step);

    AudioDataVisualizer item;
    item.setSize(QSizeF(300, 100));
    item.setColor(Red);
    item.setGaps(gaps);
    const QImage image = render(item);
    for (int bar = 0; bar < 300; ++bar)
        QCOMPARE(span(image, bar).height, bar % step == 0 ? 2 : 0);
}

void tst_AudioDataVisualizer::gapsKeepOwnSlices()
{
    AudioDataVisualizer item;
    item.setSize(QSizeF(300, 100));
    item.setColor(Red);
    item.setGaps(2);
    item.setData(QByteArray(1764, '\0') + QByteArray(1764, '\0') + QByteArray(1764, '\xff'));
    const QImage image = render(item);
    QCOMPARE(span(image, 1).height, 0);
    QCOMPARE(span(image, 2).height, 99);
}

void tst_AudioDataVisualizer::bytesPastCoveredSpanIgnored()
{
    AudioDataVisualizer item;
    item.setSize(QSizeF(540, 200));
    item.setColor(Red);
    const QByteArray covered = recordedLike(11, 529200);
    item.setData(covered);
    const QImage before = render(item);
    item.setData(covered + QByteArray(4099, '\xff'));
    QCOMPARE(render(item), before);
}

void tst_AudioDataVisualizer::nothingPaintedWithoutDrawableSize_data()
{
    QTest::addColumn<QSizeF>("size");

    QTest::newRow("zero width") << QSizeF(0, 100);
    QTest::newRow("zero height") << QSizeF(300, 0);
    QTest::newRow("negative width") << QSizeF(-300, 100);
    QTest::newRow("negative height") << QSizeF(300, -5);
    QTest::newRow("width below float range") << QSizeF(1e-39, 100);
    QTest::newRow("graph taller than int") << QSizeF(1, 1e7);
    QTest::newRow("width above float range") << QSizeF(1e39, 100);
}

void tst_AudioDataVisualizer::nothingPaintedWithoutDrawableSize()
{
    QFETCH(QSizeF, size);

    AudioDataVisualizer item;
    item.setSize(size);
    item.setColor(Red);
    item.setData(QByteArray(1764, '\xff'));
    const QImage image = render(item, blank(QSizeF(8, 8)));
    QVERIFY(!image.isNull());
    QCOMPARE(image, blank(QSizeF(8, 8)));
}

QTEST_MAIN(tst_AudioDataVisualizer)
#include "tst_AudioDataVisualizer.moc"
