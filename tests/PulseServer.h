#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

// A private sound server for tests: its only source is a virtual microphone
// that plays whatever feed() writes into its pipe (signed 16-bit little-endian,
// 44100 Hz, mono). Everything it needs lives in its own temporary directory,
// so it neither finds nor disturbs a server of the user's session.
class PulseServer
{
public:
    PulseServer();
    ~PulseServer();

    // Starts the server and waits for its socket; on failure errorString()
    // says why.
    bool start();
    QString errorString() const;

    // The value for PULSE_SERVER that reaches this server.
    QString address() const;

    // How many clients are recording from the server right now, or -1 when
    // that cannot be asked.
    int recordingClients() const;

    // Writes the bytes into the microphone's pipe on a background thread.
    void feed(const QByteArray &bytes);

private:
    void stopFeeding();

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_error;
    std::thread m_feeder;
    std::atomic<bool> m_stopFeeding{false};
};
