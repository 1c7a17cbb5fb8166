#include <QBuffer>
#include <QTest>

#include "BoundedBuffer.h"
#include "RecordingPageViewModel.h"

// What one 10 ms notify costs while the bar graph holds the previous `data`
// snapshot: the audio input's write (which detaches the shared bytes) plus
// the next snapshot read, at several recording lengths, for the recording's
// bounded buffer and for a plain, unbounded QBuffer.
class bench_RecordingBuffer : public QObject
{
    Q_OBJECT

private slots:
    void notify_data();
    void notify();
};

void bench_RecordingBuffer::notify_data()
{
    QTest::addColumn<bool>("bounded");
    QTest::addColumn<int>("recorded");

    const int kib = 1024;
    for (bool bounded : {true, false}) {
        for (int recorded : {64 * kib, 512 * kib, 2048 * kib - 4 * kib, 8192 * kib, 32768 * kib}) {
            QTest::addRow("%s %d KiB", bounded ? "bounded" : "unbounded", recorded / kib)
                    << bounded << recorded;
        }
    }
}

void bench_RecordingBuffer::notify()
{
    QFETCH(bool, bounded);
    QFETCH(int, recorded);

    // 10 ms at 48 kHz, stereo, 32-bit float.
    const QByteArray chunk(480 * 2 * 4, '\x5a');
    QScopedPointer<QBuffer> buffer(bounded ? new BoundedBuffer(RecordingPageViewModel::MaxCapturedBytes)
                                           : new QBuffer);
    buffer->open(QIODevice::WriteOnly);
    for (int written = 0; written < recorded; written += chunk.size())
        buffer->write(chunk);
    const qint64 end = buffer->pos();

    QByteArray snapshot = buffer->data();
    QBENCHMARK {
        // Rewrites the same tail each round, so the length stays as given.
        buffer->seek(end);
        buffer->write(chunk);
        snapshot = buffer->data();
    }
    const qint64 unboundedSize = end + chunk.size();
    QCOMPARE(snapshot.size(), int(bounded ? qMin(unboundedSize, RecordingPageViewModel::MaxCapturedBytes)
                                          : unboundedSize));
}

QTEST_GUILESS_MAIN(bench_RecordingBuffer)
#include "bench_RecordingBuffer.moc"
