#pragma once

#include <QObject>
#include <QScopedPointer>
#include <QSize>
#include <QString>

#include "MessageLog.h"
#include "PulseServer.h"
#include "RoadDriver.h"

// The base of the tests that drive the real pages: a private sound server
// (or none) behind PULSE_SERVER, the application's QML types, a log of
// what the pages complain about, and the road through the staged pages.
// A test's own initTestCase(), init() or cleanup() takes the place of the
// one here, and may call it.
class PageTest : public QObject
{
    Q_OBJECT

public:
    enum Microphone {
        NoServer,   // PULSE_SERVER leads nowhere
        QuietServer, // a server whose microphone plays what the test gives it
        Silence,    // a microphone that hears only silence
        ToolBuzz,   // one that plays a tool's buzz in real time
    };

protected:
    explicit PageTest(Microphone microphone);

    // A new road through the main page, loaded and shown; false when it does
    // not load. Size and ratio as RoadDriver's, the default when not given.
    bool loadRoad(const QSize &windowSize = QSize(), qreal pixelRatio = 0);
    // Fails the test with whatever the pages complained about (a failed
    // binding, a missing picture) since it was last asked: a fault even
    // when the road went on.
    void verifyNoPageWarnings();

    static QString mainPage();

    const Microphone m_microphone;
    PulseServer m_server;
    // Installed once the test runs: the test library installs its own first.
    QScopedPointer<MessageLog> m_log;
    QScopedPointer<RoadDriver> m_road;

protected slots:
    void initTestCase();
    // Closes the road, then verifyNoPageWarnings().
    void cleanup();
};
