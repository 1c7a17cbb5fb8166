#pragma once

#include <QByteArray>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <atomic>
#include <functional>
#include <thread>

struct pa_context;
struct pa_operation;

// A private sound server for tests: its only source is a virtual microphone
// that plays whatever feed() writes into its pipe (signed 16-bit little-endian,
// 44100 Hz, mono). Everything it needs lives in its own temporary directory,
// so it neither finds nor disturbs a server of the user's session.
//
// When SONVIK_TEST_SOUND_SERVER names a folder, a server made the same way
// already runs there (script/emulate starts one outside the emulation, where
// a test may not start processes), and start() only checks for its socket.
class PulseServer
{
public:
    PulseServer();
    ~PulseServer();

    // Starts the server (or finds the one already running) and waits for its
    // socket; on failure errorString() says why. Without the microphone, the
    // server has no source at all.
    enum Microphone { WithMicrophone, WithoutMicrophone };
    bool start(Microphone microphone = WithMicrophone);
    QString errorString() const;

    // False when the server is one that runs for this test (see above), which
    // the test can neither stop nor signal.
    bool isOwn() const;

    // Ends the server with the signal (SIGTERM, SIGKILL), or finds that it
    // died, and waits until it has gone; start() then brings up a new one at
    // the same address.
    bool stop(int signal);

    // Sends the running server a signal (SIGSTOP, SIGCONT).
    void signal(int signal);

    // The server's process, for a signal from another thread; 0 when none.
    qint64 processId() const;

    // The value for PULSE_SERVER that reaches this server.
    QString address() const;

    // How many clients are recording from the server right now, or -1 when
    // that cannot be asked.
    int recordingClients() const;
    // The clients' record streams now: the server's index of each (a new
    // stream gets a new one) and its sample format as the server names it
    // ("s24le"); empty when that cannot be asked.
    QVector<quint32> recordStreams() const;
    QStringList recordStreamFormats() const;

    // Loads one more pipe source, `name`, whose pipe lies beside the first
    // one's, in that format (a module-pipe-source format name such as u8,
    // s16le, float32le), and makes it the default source. Over the server's
    // own protocol, so that it starts no process.
    bool addMicrophone(const QString &name, const QString &format, int rate, int channels);
    // A source `name` that hears the first microphone, converted by the
    // server to that format, made the default source.
    bool addConvertingMicrophone(const QString &name, const QString &format, int rate, int channels);
    bool setDefaultMicrophone(const QString &name);
    // A microphone `name` that plays a loud tone and hands it on in blocks of
    // about 2 s, the first one about 2 s after a stream opens on it (the
    // server's module-sine-source), made the default source.
    bool addBlockMicrophone(const QString &name);
    // Unloads a microphone that addMicrophone() loaded.
    bool unloadMicrophone(const QString &name);

    // Where the server makes a record stream's output, it refuses it (an
    // access error, as an audio policy would) or dies (SIGKILL); or it dies
    // as Qt's plugin's connection tells its name. Until told otherwise, also
    // for a server started later in this folder.
    enum Fault { NoFault, RefuseStreams, DieAtStream, DieAtQtConnection };
    void setFault(Fault fault);

    // Loads remap sources on the microphone until it holds its most record
    // streams (256), so that it refuses another one ("Too large"); and
    // unloads them again.
    bool fillMicrophoneWithStreams();
    bool unloadRemapSources();

    // Ends every record stream from the outside, as `pactl kill-source-output`
    // does; how many, or -1 when that cannot be done.
    int killRecordingStreams();

    // Writes the bytes into the microphone's pipe on a background thread.
    void feed(const QByteArray &bytes);

    // Plays the bytes over and over, paced at the microphone's real-time
    // rate, until the server stops: a live source, not a burst. No bytes:
    // the microphone hears silence.
    void play(const QByteArray &loop);
    // The same into another microphone's pipe, at its byte rate.
    void play(const QByteArray &loop, const QString &microphone, int bytesPerSecond);

    // A steady, tool-like buzz (a sawtooth with an upper harmonic and some
    // noise) in the microphone's format, seamless when looped.
    static QByteArray toolBuzz(int milliseconds);

    static constexpr int BytesPerSecond = 44100 * 2;

private:
    void stopFeeding();
    // Runs one request over the server's protocol, within a few seconds.
    bool request(const std::function<pa_operation *(pa_context *, bool *done, bool *ok)> &send) const;
    QString filePath(const QString &name) const;
    bool sourceOutputs(QVector<quint32> *indices, QStringList *formats = nullptr) const;
    bool loadMicrophone(const QString &name, const char *module, const QString &arguments);

    QTemporaryDir m_dir;
    QString m_folder; // m_dir, or the running server's folder
    QProcess m_process;
    QString m_error;
    std::thread m_feeder;
    std::atomic<bool> m_stopFeeding{false};
    bool m_playing = false; // a play() loop ends only when told to
    QVector<quint32> m_remapModules;
    QHash<QString, quint32> m_microphoneModules; // by name
};
