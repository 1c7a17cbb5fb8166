#include <QTest>

#include <algorithm>

#include "ProcessMemory.h"
#include "PulseServer.h"
#include "QmlTypes.h"
#include "RecordingPageViewModel.h"
#include "RoadDriver.h"

// Many identifications in one process while the microphone plays a tool's
// buzz in real time: the recorded bytes travel through every page, and the
// process must end each identification where the one before ended.
class tst_Soak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void memoryStaysFlatOverManyIdentifications();

private:
    PulseServer m_server;
};

void tst_Soak::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    m_server.play(PulseServer::toolBuzz(1000));
    qputenv("PULSE_SERVER", m_server.address().toUtf8());
    registerQmlTypes();
}

void tst_Soak::memoryStaysFlatOverManyIdentifications()
{
    const int warmUp = 2;
    const int measured = 20;
    const double growthLimitMB = 0.5;
    // How far apart identifications may end: the room that one recording in
    // flight takes (the capture, the graph's copy and one snapshot on its way).
    const double headroomMB = 3.0 * double(RecordingPageViewModel::MaxCapturedBytes) / 1048576.0;

    RoadDriver road(QStringLiteral(SONVIK_QML_DIR "/SonvikSailfish.qml"));
    QVERIFY(road.load());
    for (int i = 0; i < warmUp; ++i)
        QVERIFY2(road.identify(), qPrintable(road.currentPageName()));
    const double baseline = ProcessMemory::watchedMB();
    QVERIFY(baseline > 0);

    QVector<double> rss;
    for (int i = 0; i < measured; ++i) {
        QVERIFY2(road.identify(), qPrintable(road.currentPageName()));
        rss << ProcessMemory::watchedMB();
    }
    const QByteArray trace = [&] {
        QByteArray text = "Memory in MB after warm-up " + QByteArray::number(baseline, 'f', 1) + ":";
        for (double value : rss)
            text += ' ' + QByteArray::number(value, 'f', 1);
        return text;
    }();
    qInfo("%s", trace.constData());

    // The slope of a least-squares line, so that one noisy sample at either
    // end neither hides nor fakes a trend.
    double meanX = 0, meanY = 0;
    for (int i = 0; i < measured; ++i) {
        meanX += i;
        meanY += rss[i];
    }
    meanX /= measured;
    meanY /= measured;
    double covariance = 0, variance = 0;
    for (int i = 0; i < measured; ++i) {
        covariance += (i - meanX) * (rss[i] - meanY);
        variance += (i - meanX) * (i - meanX);
    }
    const double growth = covariance / variance;
    qInfo("growth per identification: %.3f MB", growth);
    QVERIFY2(growth < growthLimitMB, trace.constData());
    // Garbage that is collected only now and then shows as a saw tooth that
    // a slope can miss.
    const auto [lowest, highest] = std::minmax_element(rss.cbegin(), rss.cend());
    QVERIFY2(*highest - *lowest <= headroomMB, trace.constData());
}

QTEST_MAIN(tst_Soak)
#include "tst_Soak.moc"
