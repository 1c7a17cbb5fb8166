#include <QTest>

#include "MemoryGrowth.h"
#include "PulseServer.h"
#include "QmlTypes.h"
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
    // The first roads compile the pages and fill the caches that any use
    // fills.
    const int warmUp = 2;
    const int measured = 20;

    RoadDriver road(QStringLiteral(SONVIK_QML_DIR "/SonvikSailfish.qml"));
    QVERIFY(road.load());
    MemoryGrowth memory(road.view(), road.view()->engine());
    for (int i = 0; i < warmUp + measured; ++i) {
        QVERIFY2(road.identify(), qPrintable(road.currentPageName()));
        QVERIFY(road.waitUntilSettled());
        if (i >= warmUp)
            QVERIFY2(memory.sample(), "no frame rendered");
    }
    const QByteArray trace = memory.trace();
    qInfo("%s", trace.constData());
    const double growth = memory.slopeMB();
    qInfo("heap in use grew by %.3f MB per identification", growth);
    QVERIFY2(growth <= MemoryGrowth::GrowthLimitMB, trace.constData());
}

QTEST_MAIN(tst_Soak)
#include "tst_Soak.moc"
