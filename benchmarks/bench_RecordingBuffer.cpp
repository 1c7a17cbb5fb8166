#include <QTest>

#include "BoundedBuffer.h"
#include "RecordingPageViewModel.h"
#include "Qt56Compat.h"

// What a 10 ms notify of a live recording costs the capture, by how long it
// has been recording: the audio input's write into the bounded buffer, plus
// the graph's snapshot of `data` either on every notify (each write then
// copies everything recorded so far, since a snapshot still shares it) or
// once per 50 ms graph refresh, as the recording page takes it.
class bench_RecordingBuffer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void notify_data();
    void notify();
};

void bench_RecordingBuffer::initTestCase()
{
    qInfo("built with %s", SONVIK_BENCH_BUILD);
}

void bench_RecordingBuffer::notify_data()
{
    QTest::addColumn<int>("bytesPerSecond");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("notifiesPerSnapshot");

    struct Format { const char *name; int bytesPerSecond; };
    const Format formats[] = {{"44.1 kHz mono 16-bit", 44100 * 2}, {"48 kHz stereo float", 48000 * 2 * 4}};
    for (const Format &format : formats) {
        for (int seconds : {1, 3, 10, 30}) {
            for (int every : {1, 5}) {
                QTest::addRow("%s, %d s, snapshot every %d notifies", format.name, seconds, every)
                        << format.bytesPerSecond << seconds << every;
            }
        }
    }
}

void bench_RecordingBuffer::notify()
{
    QFETCH(int, bytesPerSecond);
    QFETCH(int, seconds);
    QFETCH(int, notifiesPerSnapshot);

    const QByteArray chunk(bytesPerSecond / 100, '\x5a');
    BoundedBuffer buffer(RecordingPageViewModel::MaxCapturedBytes);
    buffer.open(QIODevice::WriteOnly);
    for (qint64 written = 0; written < qint64(bytesPerSecond) * seconds; written += chunk.size())
        buffer.write(chunk);
    const qint64 end = buffer.pos();

    // The graph holds the snapshot it drew last.
    QByteArray snapshot = buffer.data();
    int notifies = 0;
    QBENCHMARK {
        // Rewrites the same tail each round, so the length stays as given.
        buffer.seek(end);
        buffer.write(chunk);
        if (++notifies % notifiesPerSnapshot == 0)
            snapshot = buffer.data();
    }
    QVERIFY(snapshot.size() <= RecordingPageViewModel::MaxCapturedBytes);
}

QTEST_GUILESS_MAIN(bench_RecordingBuffer)
#include "bench_RecordingBuffer.moc"
