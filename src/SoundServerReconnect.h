#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QAudioInput;
class QIODevice;

// Gets Qt Multimedia's connection to the sound server back after the server
// went away and returned, however long it was gone.
//
// Qt's PulseAudio plugin (5.6 on the phone, 5.15 on the desktop alike) holds
// one process-wide connection in an engine object. When the connection
// fails, the engine drops it and tries once more 3 s later; if the server is
// not back by then, the connect fails at once and the engine never tries
// again, so every later recording fails with FatalError until the app
// restarts. The engine's `prepare()` slot is that attempt, and this class
// makes it again when a recording finds the connection gone, but only when
// it is safe (see mayPrepare()).
//
// A connection that fails already as the engine makes it first (the server
// went away just then) fails inside the engine's own construction: nothing
// names the engine then, and its attempt 3 s on would fail at once when the
// server is still away. That attempt is held until a recording finds the
// server back, and made then.
class SoundServerReconnect : public QObject
{
    Q_OBJECT

public:
    // The process's one watcher, a child of the application (which must
    // exist), made on first use; it must be made before the connection is
    // first lost, so that it learns where the engine is.
    static SoundServerReconnect *instance();

    // Starts the input into the device. When it fails at once because the
    // connection is gone and nothing will bring it back, reconnects and
    // starts the input once more.
    void start(QAudioInput &input, QIODevice *device);

    // Reconnects now when the connection is gone and nothing will bring it
    // back, so that Qt's devices are the server's, not those it knew before.
    void reconnectIfLost();

    // How many sound client threads (the plugin's connection runs one) the
    // process has now.
    static int soundClientThreads();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void connectionLost();
    void watchRetry();
    void retryHasRun();
    void holdFirstRetry();

private:
    explicit SoundServerReconnect(QObject *parent);
    bool mayPrepare() const;

    QPointer<QObject> m_engine;
    bool m_lost = false; // lost since the last start that found a connection
    bool m_retryPending = false; // the engine's own attempt is still to come
    QTimer m_retryWatch;
    // The single-shot timers there were before Qt's plugin was touched, and
    // the engine's attempt after a failed first connection, held.
    QList<QObject *> m_timersBefore;
    QPointer<QObject> m_heldRetry;
};
