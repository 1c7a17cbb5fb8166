#include <QTest>

#include "MemoryGrowth.h"
#include "PageTest.h"

// Many identifications in one process while the microphone plays a tool's
// buzz in real time: the recorded bytes travel through every page, and the
// process must end each identification where the one before ended.
class tst_Soak : public PageTest
{
    Q_OBJECT

public:
    tst_Soak() : PageTest(ToolBuzz) {}

private slots:
    void memoryStaysFlatOverManyIdentifications();
};

void tst_Soak::memoryStaysFlatOverManyIdentifications()
{
    // The first roads compile the pages and fill the caches that any use
    // fills.
    const int warmUp = 2;
    const int measured = 20;

    QVERIFY(loadRoad());
    MemoryGrowth memory(m_road->view(), m_road->view()->engine());
    for (int i = 0; i < warmUp + measured; ++i) {
        QVERIFY2(m_road->identify(), qPrintable(m_road->currentPageName()));
        QVERIFY(m_road->waitUntilSettled());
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
