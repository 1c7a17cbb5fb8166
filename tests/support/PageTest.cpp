#include "PageTest.h"

#include <QTest>

#include "QmlTypes.h"

PageTest::PageTest(Microphone microphone)
    : m_microphone(microphone)
{
}

void PageTest::initTestCase()
{
    if (m_microphone == NoServer) {
        qputenv("PULSE_SERVER", "unix:/nonexistent/sonvik-test");
    } else {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        if (m_microphone == Silence)
            m_server.play(QByteArray(PulseServer::BytesPerSecond, '\0'));
        else if (m_microphone == ToolBuzz)
            m_server.play(PulseServer::toolBuzz(1000));
        qputenv("PULSE_SERVER", m_server.address().toUtf8());
    }
    registerQmlTypes();
    m_log.reset(new MessageLog(8));
}

void PageTest::cleanup()
{
    m_road.reset();
    verifyNoPageWarnings();
}

bool PageTest::loadRoad(const QSize &windowSize, qreal pixelRatio)
{
    m_road.reset(new RoadDriver(mainPage()));
    m_road->setWindowSize(windowSize);
    m_road->setPixelRatio(pixelRatio);
    return m_road->load();
}

void PageTest::verifyNoPageWarnings()
{
    const QStringList warnings = m_log->takePageWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QString PageTest::mainPage()
{
    return QStringLiteral(SONVIK_QML_DIR "/SonvikSailfish.qml");
}
