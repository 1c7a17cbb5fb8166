#include <QAbstractEventDispatcher>
#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cmath>

#include "LegacyRandom.h"
#include "PinnedDraws.h"
#include "MatchingPageViewModel.h"
#include "MessageLog.h"
#include "Qt56Compat.h"

class tst_MatchingPageViewModel : public QObject
{
    Q_OBJECT

private slots:
    void seedsAndDelays_data();
    void seedsAndDelays();
    void equalBytesStillCountAsAWrite();
    void everyTimerKeepsFiringAtItsOwnPeriod();
};

namespace {

// The seed as the recording would be read word by word from a stream.
quint32 referenceSeed(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setByteOrder(QDataStream::LittleEndian);
    const quint32 wordCount = quint32(bytes.size() / 4);
    quint32 sum = 0;
    for (quint32 i = 0; i < wordCount; ++i) {
        quint32 word;
        stream >> word;
        sum += word / wordCount;
    }
    return sum;
}

// One second of a 16-bit mono tone with some noise, as the microphone
// delivers it, plus two trailing bytes that make no whole word.
QByteArray recordingLikeBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 44100; ++i) {
        const auto sample = qint16(12000 * std::sin(i * 0.0627) + (i * 7919) % 900);
        bytes.append(reinterpret_cast<const char *>(&sample), 2);
    }
    return bytes + QByteArray("\x7f\x80", 2);
}

int delayForSeed(quint32 seed)
{
    LegacyRandom::seed(seed);
    return LegacyRandom::draw() % 3 + 2;
}

// A single word is its own seed, so searching the seeds finds bytes for any
// wanted delay.
QByteArray bytesWithDelay(int delaySeconds)
{
    quint32 seed = 1;
    while (delayForSeed(seed) != delaySeconds)
        ++seed;
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(seed, bytes.data());
    return bytes;
}

QList<int> timerIntervals(QObject *object)
{
    QList<int> intervals;
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(object);
    for (const auto &timer : timers) {
        if (timer.timerType == Qt::CoarseTimer)
            intervals << timer.interval;
    }
    std::sort(intervals.begin(), intervals.end());
    return intervals;
}

// The period of every timer that fires on an object, in the order they fire.
class TimerLog : public QObject
{
public:
    explicit TimerLog(QObject *object) { object->installEventFilter(this); }

    QList<int> fired;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            const int id = static_cast<QTimerEvent *>(event)->timerId();
            const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(object);
            for (const auto &timer : timers) {
                if (timer.timerId == id)
                    fired << timer.interval;
            }
        }
        return false;
    }
};

}

void tst_MatchingPageViewModel::seedsAndDelays_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("seed");
    // Pinned, but the recording's, which follows from its seed.
    QTest::addColumn<int>("delay");

    const QByteArray recording = recordingLikeBytes();
    QTest::newRow("empty") << QByteArray() << 0u << onThisQt(4, 3);
    QTest::newRow("three bytes") << QByteArray("\x01\x02\x03") << 0u << onThisQt(4, 3);
    QTest::newRow("seven bytes") << QByteArray("\x11\x22\x33\x44\x55\x66\x77") << 0x44332211u << onThisQt(3, 4);
    QTest::newRow("two words") << QByteArray("\x04\0\0\0\x08\0\0\0", 8) << 6u << onThisQt(3, 2);
    QTest::newRow("top bit set") << QByteArray("\xff\xff\xff\xff") << 4294967295u << onThisQt(4, 3);
    QTest::newRow("top bits in many words") << QByteArray(4000, '\xff') << 4294967000u << 3;
    QTest::newRow("recording") << recording << referenceSeed(recording)
                               << delayForSeed(referenceSeed(recording));
}

void tst_MatchingPageViewModel::seedsAndDelays()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, seed);
    QFETCH(int, delay);

    QCOMPARE(MatchingPageViewModel::seedFor(bytes), seed);

    LegacyRandom::seed(seed);
    QCOMPARE(LegacyRandom::draw() % 3 + 2, delay);
    const int nextDraw = LegacyRandom::draw();
    LegacyRandom::seed(12345);

    MatchingPageViewModel model;
    QSignalSpy changed(&model, &MatchingPageViewModel::dataChanged);
    MessageLog log;
    model.setData(bytes);

    // Seeded from the bytes and drawn from exactly once.
    QCOMPARE(LegacyRandom::draw(), nextDraw);
    QCOMPARE(log.debugLines(), QStringList{QString::number(delay)});
    QCOMPARE(timerIntervals(&model), QList<int>{delay * 1000});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.data(), bytes);
}

void tst_MatchingPageViewModel::equalBytesStillCountAsAWrite()
{
    const QByteArray bytes = bytesWithDelay(3);
    MatchingPageViewModel model;
    QSignalSpy changed(&model, &MatchingPageViewModel::dataChanged);
    MessageLog log;

    model.setData(bytes);
    model.setData(bytes);

    QCOMPARE(changed.count(), 2);
    QCOMPARE(log.debugLines(), QStringList({"3", "3"}));
    QCOMPARE(timerIntervals(&model), QList<int>({3000, 3000}));
}

// Two writes with delays of 2 and 3 s: the first timer fires at about 2 and
// 4 s, the second at about 3 s. Coarse timers may fire up to 5 % early, and
// the bounds leave a little more. A busy machine delivers them late, never
// in another order.
void tst_MatchingPageViewModel::everyTimerKeepsFiringAtItsOwnPeriod()
{
    MatchingPageViewModel model;
    QElapsedTimer clock;
    QList<qint64> firedAt;
    connect(&model, &MatchingPageViewModel::analyzeComplete, [&] { firedAt << clock.elapsed(); });
    TimerLog periods(&model);

    clock.start();
    model.setData(bytesWithDelay(2));
    model.setData(bytesWithDelay(3));
    QCOMPARE(timerIntervals(&model), QList<int>({2000, 3000}));

    QTRY_COMPARE_WITH_TIMEOUT(firedAt.size(), 3, 30000);
    QVERIFY2(firedAt[0] >= 1850, qPrintable(QString::number(firedAt[0])));
    QVERIFY2(firedAt[1] >= 2800, qPrintable(QString::number(firedAt[1])));
    QVERIFY2(firedAt[2] >= 3700, qPrintable(QString::number(firedAt[2])));
    // The third comes from the first timer again, before the second
    // timer's next turn at about 6 s.
    QCOMPARE(periods.fired.mid(0, 3), QList<int>({2000, 3000, 2000}));
}

QTEST_GUILESS_MAIN(tst_MatchingPageViewModel)
#include "tst_MatchingPageViewModel.moc"
