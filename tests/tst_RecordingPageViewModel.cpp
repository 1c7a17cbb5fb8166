#include <QAudioDeviceInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>

#include "MessageLog.h"
#include "RecordingPageViewModel.h"
#include "Qt56Compat.h"

// The view model on a machine without any audio input: the sound server
// address leads nowhere, so Qt Multimedia offers only its null device.
class tst_RecordingPageViewModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void interfaceSeenByQml();
    void shippedLengthIsThreeTicks();
    void ticks_data();
    void ticks();
    void logsAndStaysEmptyWithoutDevice();
    void destructionLogsAndStaysSilent();

private:
    QTemporaryDir m_noServer;
};

namespace {

// What qDebug() prints for one value.
template<typename T>
QString debugText(const T &value)
{
    QString text;
    QDebug(&text) << value;
    return text.trimmed();
}

} // namespace

void tst_RecordingPageViewModel::initTestCase()
{
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(filePathIn(m_noServer, "none")));
    if (!QAudioDeviceInfo::defaultInputDevice().isNull())
        QSKIP("This machine has a default audio input even without a sound server");
}

// Pages bind by name, but the order is part of the interface too.
void tst_RecordingPageViewModel::interfaceSeenByQml()
{
    const QMetaObject &meta = RecordingPageViewModel::staticMetaObject;
    QStringList methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods << QString::fromLatin1(meta.method(i).methodSignature());
    QCOMPARE(methods, QStringList({"progressChanged()", "recordingCompleted()", "dataChanged()"}));
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        QCOMPARE(meta.method(i).methodType(), QMetaMethod::Signal);

    QStringList properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        QVERIFY(!property.isWritable());
        QCOMPARE(property.isConstant(), !property.hasNotifySignal());
        properties << QStringLiteral("%1 %2 %3")
                              .arg(property.typeName(), property.name(),
                                   QString::fromLatin1(property.notifySignal().name()));
    }
    QCOMPARE(properties, QStringList({"QString progress progressChanged", "QByteArray data dataChanged",
                                      "bool silent progressChanged", "bool receiving progressChanged",
                                      "int recordingSeconds ", "bool available progressChanged"}));
}

// The pages count down from the length QML reads; the recording completes
// on its third second.
void tst_RecordingPageViewModel::shippedLengthIsThreeTicks()
{
    RecordingPageViewModel model;
    QCOMPARE(model.property("recordingSeconds").toInt(), 3);
    QCOMPARE(int(RecordingPageViewModel::RecordingSeconds), 3);
}

void tst_RecordingPageViewModel::ticks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<int>("completions");

    // The dots cycle with the ticks whatever the length.
    QTest::newRow("none yet") << 0 << "." << -1;
    QTest::newRow("tick 1") << 1 << ".." << -1;
    QTest::newRow("tick 2") << 2 << "..." << -1;
    QTest::newRow("tick 3") << 3 << "." << -1;
    QTest::newRow("tick 4") << 4 << ".." << -1;
    QTest::newRow("tick 7") << 7 << ".." << -1;
    // Completion counts from the length.
    const int length = RecordingPageViewModel::RecordingSeconds;
    const QString noCheck;
    QTest::newRow("the tick before completion") << length - 1 << noCheck << 0;
    QTest::newRow("the completing tick") << length << noCheck << 1;
    QTest::newRow("one tick after") << length + 1 << noCheck << 2;
    QTest::newRow("four ticks after") << length + 4 << noCheck << 5;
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
    connect(&model, &RecordingPageViewModel::dataChanged, [&] { order << "data"; });

    // Nothing was heard, before the first tick or after any.
    QVERIFY(model.isSilent());
    for (int i = 0; i < ticks; ++i) {
        QTimerEvent tick(0);
        QCoreApplication::sendEvent(&model, &tick);
        QVERIFY(order.last()
                == QLatin1String(i + 1 >= RecordingPageViewModel::RecordingSeconds ? "completed" : "progress"));
        QVERIFY(model.isSilent());
    }

    if (!progress.isNull())
        QCOMPARE(model.progress(), progress);
    QCOMPARE(order.count(QStringLiteral("progress")), ticks);
    if (completions >= 0)
        QCOMPARE(order.count(QStringLiteral("completed")), completions);
    QCOMPARE(order.count(QStringLiteral("data")), 0);
}

void tst_RecordingPageViewModel::logsAndStaysEmptyWithoutDevice()
{
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    const QAudioFormat format = device.preferredFormat();

    QStringList debugLines;
    QScopedPointer<RecordingPageViewModel> model;
    {
        const MessageLog log;
        model.reset(new RecordingPageViewModel);
        debugLines = log.debugLines();
    }

    const QStringList expected{debugText(device.deviceName()),
                               QString::number(format.sampleRate()),
                               QString::number(format.sampleSize()),
                               debugText(format.sampleType()),
                               debugText(QAudio::OpenError)};
    QCOMPARE(debugLines, expected);
    QCOMPARE(expected.first(), QStringLiteral("\"\""));

    // The real timer, once: capture that never started leaves the ticks alone.
    QSignalSpy ticked(model.data(), &RecordingPageViewModel::progressChanged);
    QVERIFY(ticked.wait(3000));
    QCOMPARE(model->progress(), QStringLiteral(".."));
    QVERIFY(model->data().isEmpty());
}

void tst_RecordingPageViewModel::destructionLogsAndStaysSilent()
{
    auto *model = new RecordingPageViewModel;
    QSignalSpy progress(model, &RecordingPageViewModel::progressChanged);
    QSignalSpy completed(model, &RecordingPageViewModel::recordingCompleted);
    QSignalSpy data(model, &RecordingPageViewModel::dataChanged);

    QTest::ignoreMessage(QtDebugMsg, "Stopping recording");
    delete model;
    QCOMPARE(progress.count() + completed.count() + data.count(), 0);
}

QTEST_GUILESS_MAIN(tst_RecordingPageViewModel)
#include "tst_RecordingPageViewModel.moc"
