#include "SoundServerReconnect.h"

#include <QAbstractEventDispatcher>
#include <QAudioInput>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QTimerEvent>

namespace {

// The engine's own attempt comes 3000 ms (a coarse timer: within 5 %, so by
// 3150 ms) after it lost the connection. Qt fires due timers in the order of
// their deadlines, so this one, started after the engine's, fires after it
// even when the event loop was held up past both.
const int RetryWatchMs = 4000;

} // namespace

SoundServerReconnect::SoundServerReconnect(QObject *parent)
    : QObject(parent)
{
    m_retryWatch.setSingleShot(true);
    m_retryWatch.setTimerType(Qt::PreciseTimer);
    m_retryWatch.setInterval(RetryWatchMs);
    connect(&m_retryWatch, &QTimer::timeout, this, &SoundServerReconnect::retryHasRun);
    // The engine is a parentless object that nothing hands out; it shows
    // itself only when the sound thread posts it the news of a lost
    // connection, which passes the application's event filters.
    QCoreApplication::instance()->installEventFilter(this);
}

SoundServerReconnect *SoundServerReconnect::instance()
{
    static QPointer<SoundServerReconnect> watcher;
    if (!watcher)
        watcher = new SoundServerReconnect(QCoreApplication::instance());
    return watcher;
}

namespace {

// The engine's attempt 3 s after a failed connection is a single-shot timer
// of Qt's, a child of the event dispatcher.
QList<QObject *> singleShotTimers(int intervalMs)
{
    QList<QObject *> timers;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return timers;
    for (QObject *child : dispatcher->children()) {
        if (qstrcmp(child->metaObject()->className(), "QSingleShotTimer") != 0)
            continue;
        for (const QAbstractEventDispatcher::TimerInfo &timer : dispatcher->registeredTimers(child)) {
            if (intervalMs < 0 || timer.interval == intervalMs) {
                timers << child;
                break;
            }
        }
    }
    return timers;
}

const int EngineRetryMs = 3000;

} // namespace

bool SoundServerReconnect::eventFilter(QObject *watched, QEvent *event)
{
    // Its time comes again every 3 s while it is held.
    if (event->type() == QEvent::Timer && m_heldRetry && watched == m_heldRetry)
        return true;

    // The engine takes no queued call but the one that says the connection
    // failed, so the first one it gets names it. Connected here, before the
    // call runs, this object hears that failure too, and every later one.
    if (event->type() == QEvent::MetaCall && !m_engine
        && qstrcmp(watched->metaObject()->className(), "QPulseAudioEngine") == 0
        && watched->metaObject()->indexOfSignal("contextFailed()") >= 0
        && watched->metaObject()->indexOfSlot("prepare()") >= 0) {
        m_engine = watched;
        connect(watched, SIGNAL(contextFailed()), this, SLOT(connectionLost()));
        QCoreApplication::instance()->removeEventFilter(this);
    }
    return false;
}

void SoundServerReconnect::connectionLost()
{
    // Emitted just before the engine drops the connection and sets up its
    // own attempt 3 s on; the watch starts once that is done.
    m_lost = true;
    m_retryPending = true;
    m_retryWatch.stop();
    QMetaObject::invokeMethod(this, "watchRetry", Qt::QueuedConnection);
}

void SoundServerReconnect::watchRetry()
{
    m_retryWatch.start();
}

void SoundServerReconnect::retryHasRun()
{
    m_retryPending = false;
}

int SoundServerReconnect::soundClientThreads()
{
    // The sound client library names the thread of each connection's loop.
    int threads = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "threaded-ml")
            ++threads;
    }
    return threads;
}

// The engine's prepare() makes a new loop thread and connection and stores
// them over its old ones, so it is safe only when the engine holds none and
// will not make them itself:
// - It holds none when no sound client thread runs: a connected engine keeps
//   its loop thread running until it drops the connection, and dropping
//   (release()) joins and frees the thread and frees the connection; a
//   failed prepare() frees both too. So a failure that the sound thread has
//   not yet told this thread about (the engine still holds the connection,
//   and its thread) is no case for this either.
// - Its own attempt is over when the watch started after it has fired.
// - It runs on the engine's thread (this one), never inside the engine's own
//   calls: only from a recording's start.
bool SoundServerReconnect::mayPrepare() const
{
    return m_engine && m_lost && !m_retryPending && soundClientThreads() == 0;
}

void SoundServerReconnect::reconnectIfLost()
{
    if (m_heldRetry) {
        // The server has just answered: the engine's attempt goes now. The
        // timer deletes itself as it fires.
        QObject *retry = m_heldRetry;
        m_heldRetry = nullptr;
        QTimerEvent due(0);
        QCoreApplication::sendEvent(retry, &due);
    }
    if (mayPrepare())
        QMetaObject::invokeMethod(m_engine, "prepare", Qt::DirectConnection);
    // Qt's plugin is touched next; until it has had a connection, a failed
    // one leaves a new single-shot timer behind, found on the next turn of
    // the event loop, long before it fires.
    if (!m_engine) {
        m_timersBefore = singleShotTimers(-1);
        QMetaObject::invokeMethod(this, "holdFirstRetry", Qt::QueuedConnection);
    }
}

void SoundServerReconnect::holdFirstRetry()
{
    if (m_engine || m_heldRetry)
        return;
    for (QObject *timer : singleShotTimers(EngineRetryMs)) {
        if (!m_timersBefore.contains(timer)) {
            m_heldRetry = timer;
            break;
        }
    }
    m_timersBefore.clear();
}

void SoundServerReconnect::start(QAudioInput &input, QIODevice *device)
{
    input.start(device);
    // FatalError at once: the engine has no connection that is ready.
    if (input.error() == QAudio::FatalError && mayPrepare()) {
        QMetaObject::invokeMethod(m_engine, "prepare", Qt::DirectConnection);
        input.start(device);
    }
    if (input.error() != QAudio::FatalError)
        m_lost = false;
}
