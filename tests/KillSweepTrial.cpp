// One trial of the kill sweep (script/kill-sweep-campaign): the private
// sound server is killed the given number of microseconds after a recording
// starts (the process's first, or with "later" one after a recording that
// heard the microphone), stays away 4 s, and comes back. Exit status 0 when the recording
// after it hears the microphone, 2 when the GUI thread was held (frozen),
// 3 when it does not hear (deaf); a crash ends it by its signal.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <functional>
#include <thread>
#include <unistd.h>

#include "PulseServer.h"
#include "RecordingPageViewModel.h"

namespace {

// Ends the process as frozen when the GUI thread does not come back to the
// event loop within the limit.
class Watchdog
{
public:
    Watchdog()
        : m_thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (!m_done) {
                if (!m_beat.wait_for(lock, std::chrono::seconds(20), [this] { return m_beaten || m_done; })) {
                    std::fputs("frozen\n", stdout);
                    std::fflush(stdout);
                    _exit(2);
                }
                m_beaten = false;
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_beat.notify_one();
        m_thread.join();
    }
    void beat()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_beaten = true;
        m_beat.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_beat;
    bool m_beaten = false;
    bool m_done = false;
    std::thread m_thread;
};

// Runs the event loop for that long, telling the watchdog at each turn.
void run(Watchdog &watchdog, int ms, const std::function<bool()> &done = [] { return false; })
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && !done()) {
        watchdog.beat();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Qt's warnings go into the trial's log, the recording's debug lines do not.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int delayUs = argc > 1 ? QByteArray(argv[1]).toInt() : 0;
    const bool later = argc > 2 && QByteArray(argv[2]) == "later";
    qInstallMessageHandler(quiet);

    PulseServer server;
    if (!server.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.errorString()));
        return 1;
    }
    qputenv("PULSE_SERVER", server.address().toUtf8());
    server.play(PulseServer::toolBuzz(500));
    const pid_t pid = server.processId();

    Watchdog watchdog;
    // As the application does once its window is up.
    RecordingPageViewModel::connectSoundServer();
    if (later) {
        RecordingPageViewModel before;
        watchdog.beat();
        run(watchdog, 10000, [&] { return !before.data().isEmpty() && !before.isSilent(); });
        if (before.data().isEmpty() || before.isSilent())
            return 1;
    }
    std::atomic<bool> killed{false};
    std::thread killer;
    {
        // The tap: the kill is timed from the start of the recording.
        killer = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            ::kill(pid, SIGKILL);
            killed = true;
        });
        RecordingPageViewModel recording;
        watchdog.beat();
        run(watchdog, 2500);
    }
    killer.join();
    server.stop(SIGKILL);
    run(watchdog, 4000);
    if (!server.start())
        return 1;
    server.play(PulseServer::toolBuzz(500));
    RecordingPageViewModel next;
    watchdog.beat();
    run(watchdog, 10000, [&] { return !next.data().isEmpty() && !next.isSilent(); });
    const bool hears = !next.data().isEmpty() && !next.isSilent();
    std::puts(hears ? "ok" : "deaf");
    std::fflush(stdout);
    return hears ? 0 : 3;
}
