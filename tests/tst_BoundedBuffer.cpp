#include <QSignalSpy>
#include <QTest>

#include "BoundedBuffer.h"

class tst_BoundedBuffer : public QObject
{
    Q_OBJECT

private slots:
    void keepsFirstBytesUpToLimit_data();
    void keepsFirstBytesUpToLimit();
};

using Sizes = QVector<int>;

void tst_BoundedBuffer::keepsFirstBytesUpToLimit_data()
{
    QTest::addColumn<Sizes>("writes");
    QTest::addColumn<Sizes>("accepted");
    QTest::addColumn<int>("limitReached");

    // Limit 10 throughout.
    QTest::newRow("below") << Sizes{3, 4} << Sizes{3, 4} << 0;
    QTest::newRow("exactly to the limit") << Sizes{4, 6, 1} << Sizes{4, 6, 0} << 1;
    QTest::newRow("across the limit") << Sizes{7, 7, 7} << Sizes{7, 3, 0} << 1;
    QTest::newRow("one write past it") << Sizes{25} << Sizes{10} << 1;
}

void tst_BoundedBuffer::keepsFirstBytesUpToLimit()
{
    QFETCH(Sizes, writes);
    QFETCH(Sizes, accepted);
    QFETCH(int, limitReached);

    BoundedBuffer buffer(10);
    QSignalSpy reached(&buffer, &BoundedBuffer::limitReached);
    QVERIFY(buffer.open(QIODevice::WriteOnly));

    QByteArray sent;
    char next = 'a';
    for (int i = 0; i < writes.size(); ++i) {
        QByteArray bytes;
        for (int j = 0; j < writes[i]; ++j)
            bytes += next++;
        sent += bytes;
        QCOMPARE(buffer.write(bytes), qint64(accepted[i]));
    }

    QCOMPARE(buffer.data(), sent.left(10));
    QCOMPARE(reached.count(), limitReached);
}

QTEST_GUILESS_MAIN(tst_BoundedBuffer)
#include "tst_BoundedBuffer.moc"
