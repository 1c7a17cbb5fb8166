#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

#include "RecordingPageViewModel.h"

class tst_RecordingPageViewModel : public QObject
{
    Q_OBJECT

private slots:
    void ticks_data();
    void ticks();
};

void tst_RecordingPageViewModel::ticks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<int>("completions");

    QTest::newRow("none yet") << 0 << "." << 0;
    QTest::newRow("tick 1") << 1 << ".." << 0;
    QTest::newRow("tick 2") << 2 << "..." << 0;
    QTest::newRow("tick 3") << 3 << "." << 1;
    QTest::newRow("tick 4") << 4 << ".." << 2;
    QTest::newRow("tick 7") << 7 << ".." << 5;
}

// Ticks are delivered as timer events straight away, so the table runs in
// no time; the object's own timer is far too slow to fire meanwhile.
void tst_RecordingPageViewModel::ticks()
{
    QFETCH(int, ticks);
    QFETCH(QString, progress);
    QFETCH(int, completions);

    RecordingPageViewModel model;
    QStringList order;
    connect(&model, &RecordingPageViewModel::progressChanged, [&] { order << "progress"; });
    connect(&model, &RecordingPageViewModel::recordingCompleted, [&] { order << "completed"; });

    for (int i = 0; i < ticks; ++i) {
        QTimerEvent tick(0);
        QCoreApplication::sendEvent(&model, &tick);
        QVERIFY(order.last() == QLatin1String(i >= 2 ? "completed" : "progress"));
    }

    QCOMPARE(model.progress(), progress);
    QCOMPARE(order.count(QStringLiteral("progress")), ticks);
    QCOMPARE(order.count(QStringLiteral("completed")), completions);
}

QTEST_GUILESS_MAIN(tst_RecordingPageViewModel)
#include "tst_RecordingPageViewModel.moc"
