#include <QTest>

#include <limits>

#include "InvariantDivisor.h"
#include "Qt56Compat.h"

// The seed of the matching delay depends on every quotient, so the fast
// division has to agree with plain division bit for bit.
class tst_InvariantDivisor : public QObject
{
    Q_OBJECT

private slots:
    void matchesPlainDivision_data();
    void matchesPlainDivision();
    void everySmallDivisorAtItsEdges();
    void sumsQuotientsOfEveryWord_data();
    void sumsQuotientsOfEveryWord();
};

namespace {

const quint32 maxWord = std::numeric_limits<quint32>::max();

// Dividends where truncation turns over: around the divisor, its multiples
// near the top of the range, and the ends of the range.
QList<quint32> edgeDividends(quint32 divisor)
{
    const quint32 topMultiple = maxWord / divisor * divisor;
    QList<quint32> dividends{0, 1, 2, 0x7FFFFFFF, 0x80000000, maxWord - 1, maxWord,
                             divisor - 1, divisor, topMultiple - 1, topMultiple};
    if (divisor < maxWord)
        dividends << divisor + 1;
    if (divisor <= maxWord / 2)
        dividends << 2 * divisor - 1 << 2 * divisor;
    return dividends;
}

}

void tst_InvariantDivisor::matchesPlainDivision_data()
{
    QTest::addColumn<quint32>("divisor");

    QList<quint32> divisors{1, 3, 5, 6, 7, 10, 641, 1323000, 5760000, 0x7FFFFFFF, 0x80000001,
                            maxWord - 1, maxWord};
    for (int bit = 1; bit < 32; bit += 3)
        divisors << (1u << bit) - 1 << (1u << bit) << (1u << bit) + 1;
    QRandomGenerator random(20261214);
    for (int i = 0; i < 8; ++i)
        divisors << random.generate() % (1u << (4 * i + 3)) + 1;

    for (quint32 divisor : qAsConst(divisors))
        QTest::addRow("%u", divisor) << divisor;
}

void tst_InvariantDivisor::matchesPlainDivision()
{
    QFETCH(quint32, divisor);

    const InvariantDivisor fast(divisor);
    QList<quint32> dividends = edgeDividends(divisor);
    QRandomGenerator random(divisor);
    for (int i = 0; i < 20000; ++i)
        dividends << random.generate();

    for (quint32 dividend : qAsConst(dividends)) {
        if (fast.divide(dividend) != dividend / divisor)
            QFAIL(qPrintable(QStringLiteral("%1 / %2 gave %3").arg(dividend).arg(divisor)
                                 .arg(fast.divide(dividend))));
    }
}

void tst_InvariantDivisor::everySmallDivisorAtItsEdges()
{
    for (quint32 divisor = 1; divisor <= 1u << 16; ++divisor) {
        const InvariantDivisor fast(divisor);
        const QList<quint32> dividends = edgeDividends(divisor);
        for (quint32 dividend : dividends) {
            if (fast.divide(dividend) != dividend / divisor)
                QFAIL(qPrintable(QStringLiteral("%1 / %2 gave %3").arg(dividend).arg(divisor)
                                     .arg(fast.divide(dividend))));
        }
    }
}

// The sum runs four words at a time and then word by word: every count
// around those steps, with words that make each quotient as large as it gets.
void tst_InvariantDivisor::sumsQuotientsOfEveryWord_data()
{
    QTest::addColumn<quint32>("divisor");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("largest");

    for (quint32 divisor : {1u, 441u, 5760000u, maxWord}) {
        for (int count : {0, 1, 3, 4, 5, 8, 441, 1003}) {
            QTest::addRow("%u, %d random words", divisor, count) << divisor << count << false;
            QTest::addRow("%u, %d largest words", divisor, count) << divisor << count << true;
        }
    }
}

void tst_InvariantDivisor::sumsQuotientsOfEveryWord()
{
    QFETCH(quint32, divisor);
    QFETCH(int, count);
    QFETCH(bool, largest);

    QByteArray bytes(4 * count, '\xff');
    QRandomGenerator random(divisor + quint32(count));
    quint64 expected = 0;
    for (int i = 0; i < count; ++i) {
        const quint32 word = largest ? maxWord : random.generate();
        qToLittleEndian(word, bytes.data() + 4 * i);
        expected += word / divisor;
    }

    const InvariantDivisor fast(divisor);
    QCOMPARE(fast.sumOfQuotients(reinterpret_cast<const uchar *>(bytes.constData()), count), expected);
}

QTEST_APPLESS_MAIN(tst_InvariantDivisor)
#include "tst_InvariantDivisor.moc"
