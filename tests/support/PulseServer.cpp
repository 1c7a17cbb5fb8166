#include "PulseServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>

#include <chrono>
#include <cmath>

#include <pulse/pulseaudio.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include "Qt56Compat.h"
#include "SoundServerClient.h"

namespace {

// Opens the microphone's pipe for writes that never wait for long: a server
// that nobody records from stops reading, so a full pipe must not keep a
// feeder from seeing that it is told to stop.
int openMicrophone(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) < 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Writes all the bytes, unless told to stop or the reader is gone.
bool writeAll(int fd, const char *next, qint64 left, const std::atomic<bool> &stop)
{
    while (left > 0 && !stop) {
        pollfd writable{fd, POLLOUT, 0};
        if (::poll(&writable, 1, 20) <= 0)
            continue;
        const ssize_t n = ::write(fd, next, size_t(left));
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return false;
        next += n;
        left -= n;
    }
    return left == 0;
}

} // namespace

PulseServer::PulseServer()
    : m_folder(qEnvironmentVariable("SONVIK_TEST_SOUND_SERVER", m_dir.path()))
{
}

PulseServer::~PulseServer()
{
    m_stopFeeding = true;
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    // The feeder sees the stop within moments, even with the pipe full.
    stopFeeding();
}

QString PulseServer::errorString() const
{
    return m_error;
}

QString PulseServer::filePath(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

QString PulseServer::address() const
{
    return QStringLiteral("unix:") + filePath(QStringLiteral("native"));
}

qint64 PulseServer::processId() const
{
    return isOwn() ? m_process.processId() : 0;
}

bool PulseServer::isOwn() const
{
    return m_folder == m_dir.path();
}

bool PulseServer::stop(int signal)
{
    stopFeeding();
    if (!isOwn())
        return false;
    // A server that has died by itself is only waited for.
    if (m_process.state() == QProcess::Running)
        ::kill(pid_t(m_process.processId()), signal);
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    return m_process.state() == QProcess::NotRunning;
}

void PulseServer::signal(int signal)
{
    if (isOwn() && m_process.state() == QProcess::Running)
        ::kill(pid_t(m_process.processId()), signal);
}

bool PulseServer::start(Microphone microphone)
{
    const QString socket = filePath(QStringLiteral("native"));
    if (!isOwn()) {
        if (QFileInfo::exists(socket))
            return true;
        m_error = QStringLiteral("no sound server socket at ") + socket;
        return false;
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory: ") + m_dir.errorString();
        return false;
    }
    const QString script = filePath(QStringLiteral("server.pa"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    // The pipe source comes first: once the socket exists, so does the pipe.
    // script/emulate writes the same script for the server it starts.
    if (microphone == WithMicrophone)
        file.write(QStringLiteral("load-module module-pipe-source source_name=mic file=%1 "
                                  "format=s16le rate=44100 channels=1\n")
                           .arg(filePath(QStringLiteral("mic")))
                           .toUtf8());
    file.write(QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n")
                       .arg(socket)
                       .toUtf8());
    if (microphone == WithMicrophone)
        file.write("set-default-source mic\n");
    file.close();
    // A server that was killed leaves its socket and its microphone's pipe
    // behind: the new one makes its own socket, and only that one says it
    // is ready, and it refuses a pipe that is already there.
    QFile::remove(socket);
    QFile::remove(filePath(QStringLiteral("mic")));

    // The server keeps its state under HOME and the XDG folders; as root it
    // only warns, in user mode, as long as nothing points it at /root.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString runtime = filePath(QStringLiteral("runtime"));
    const QString home = filePath(QStringLiteral("home"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(home);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.state"));
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
#ifdef SONVIK_STREAM_FAULT_LIB
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SONVIK_STREAM_FAULT_LIB));
    env.insert(QStringLiteral("SONVIK_STREAM_FAULT"), filePath(QStringLiteral("stream-fault")));
#endif
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // Gone with the test even when the test dies: a server left behind would
    // hold the test's error output open, and the test runner would wait for
    // it until its timeout.
    m_process.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--pdeathsig"), QStringLiteral("TERM"),
                     QStringLiteral("pulseaudio"), QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                     QStringLiteral("--system=no"), QStringLiteral("--exit-idle-time=-1"),
                     QStringLiteral("--disable-shm=yes"), QStringLiteral("--use-pid-file=no"),
                     QStringLiteral("--log-level=error"), QStringLiteral("-F"), script});
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("pulseaudio did not start: ") + m_process.errorString();
        return false;
    }
    const QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(socket)) {
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired()) {
            m_error = QStringLiteral("pulseaudio did not open its socket");
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

namespace {

struct SourceOutputList
{
    QVector<quint32> indices;
    QStringList formats;
    bool done = false;
    bool failed = false;
};

void listSourceOutput(pa_context *, const pa_source_output_info *info, int last, void *data)
{
    auto *result = static_cast<SourceOutputList *>(data);
    if (last < 0)
        result->failed = true;
    if (last)
        result->done = true;
    // Those of a client: a remap source's stream belongs to no client.
    else if (info && info->client != PA_INVALID_INDEX) {
        result->indices << info->index;
        result->formats << QString::fromLatin1(pa_sample_format_to_string(info->sample_spec.format));
    }
}

} // namespace

bool PulseServer::sourceOutputs(QVector<quint32> *indices, QStringList *formats) const
{
    // Asked over the server's own protocol, not through a program, so that the
    // question starts no process.
    const QByteArray server = address().toUtf8();
    SourceOutputList result;
    pa_operation *listing = nullptr;
    SoundServerClient client(server.constData());
    client.run(5000, [&](pa_context *context) {
        if (!listing)
            listing = client.hold(pa_context_get_source_output_info_list(context, listSourceOutput, &result));
        return result.done;
    });
    *indices = result.indices;
    if (formats)
        *formats = result.formats;
    return result.done && !result.failed;
}

QVector<quint32> PulseServer::recordStreams() const
{
    QVector<quint32> indices;
    return sourceOutputs(&indices) ? indices : QVector<quint32>();
}

QStringList PulseServer::recordStreamFormats() const
{
    QVector<quint32> indices;
    QStringList formats;
    return sourceOutputs(&indices, &formats) ? formats : QStringList();
}

int PulseServer::recordingClients() const
{
    QVector<quint32> indices;
    return sourceOutputs(&indices) ? indices.size() : -1;
}

namespace {

void successDone(pa_context *, int success, void *data)
{
    auto *flags = static_cast<bool **>(data);
    *flags[0] = true;
    *flags[1] = success != 0;
}

} // namespace

bool PulseServer::request(const std::function<pa_operation *(pa_context *, bool *, bool *)> &send) const
{
    const QByteArray server = address().toUtf8();
    bool done = false;
    bool ok = false;
    pa_operation *operation = nullptr;
    SoundServerClient client(server.constData());
    client.run(10000, [&](pa_context *context) {
        if (!operation && !(operation = client.hold(send(context, &done, &ok))))
            return true;
        return done;
    });
    return done && ok;
}

namespace {

struct ModuleLoad
{
    bool *done = nullptr;
    bool *ok = nullptr;
    quint32 index = PA_INVALID_INDEX;
};

void moduleLoaded(pa_context *, uint32_t index, void *data)
{
    auto *load = static_cast<ModuleLoad *>(data);
    *load->done = true;
    *load->ok = index != PA_INVALID_INDEX;
    load->index = index;
}

} // namespace

bool PulseServer::addMicrophone(const QString &name, const QString &format, int rate, int channels)
{
    QFile::remove(filePath(name));
    return loadMicrophone(name, "module-pipe-source",
                          QStringLiteral("source_name=%1 file=%2 format=%3 rate=%4 channels=%5")
                                  .arg(name, filePath(name), format)
                                  .arg(rate)
                                  .arg(channels));
}

bool PulseServer::addConvertingMicrophone(const QString &name, const QString &format, int rate, int channels)
{
    return loadMicrophone(name, "module-remap-source",
                          QStringLiteral("source_name=%1 master=mic format=%2 rate=%3 channels=%4")
                                  .arg(name, format)
                                  .arg(rate)
                                  .arg(channels));
}

bool PulseServer::addBlockMicrophone(const QString &name)
{
    return loadMicrophone(name, "module-sine-source",
                          QStringLiteral("source_name=%1 rate=44100 frequency=440").arg(name));
}

bool PulseServer::loadMicrophone(const QString &name, const char *module, const QString &arguments)
{
    const QByteArray bytes = arguments.toUtf8();
    ModuleLoad load;
    const bool loaded = request([&](pa_context *context, bool *done, bool *ok) {
        load.done = done;
        load.ok = ok;
        return pa_context_load_module(context, module, bytes.constData(), moduleLoaded, &load);
    });
    if (loaded)
        m_microphoneModules.insert(name, load.index);
    return loaded && setDefaultMicrophone(name);
}

bool PulseServer::unloadMicrophone(const QString &name)
{
    if (!m_microphoneModules.contains(name))
        return false;
    const quint32 index = m_microphoneModules.take(name);
    bool *flags[2];
    return request([&](pa_context *context, bool *done, bool *ok) {
        flags[0] = done;
        flags[1] = ok;
        return pa_context_unload_module(context, index, successDone, flags);
    });
}

bool PulseServer::setDefaultMicrophone(const QString &name)
{
    const QByteArray source = name.toUtf8();
    bool *flags[2];
    return request([&](pa_context *context, bool *done, bool *ok) {
        flags[0] = done;
        flags[1] = ok;
        return pa_context_set_default_source(context, source.constData(), successDone, flags);
    });
}

void PulseServer::setFault(Fault fault)
{
    const QString path = filePath(QStringLiteral("stream-fault"));
    if (fault == NoFault) {
        QFile::remove(path);
        return;
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(fault == RefuseStreams ? "error\n" : fault == DieAtStream ? "kill\n" : "qt\n");
}

bool PulseServer::fillMicrophoneWithStreams()
{
    // Each remap source records from the microphone.
    while (m_remapModules.size() < 256) {
        const QByteArray arguments = QStringLiteral("source_name=remap%1 master=mic")
                                             .arg(m_remapModules.size())
                                             .toUtf8();
        ModuleLoad load;
        const bool loaded = request([&](pa_context *context, bool *done, bool *ok) {
            load.done = done;
            load.ok = ok;
            return pa_context_load_module(context, "module-remap-source", arguments.constData(),
                                          moduleLoaded, &load);
        });
        if (!loaded)
            return false;
        m_remapModules << load.index;
    }
    return true;
}

bool PulseServer::unloadRemapSources()
{
    while (!m_remapModules.isEmpty()) {
        bool *flags[2];
        const quint32 index = m_remapModules.last();
        if (!request([&](pa_context *context, bool *done, bool *ok) {
                flags[0] = done;
                flags[1] = ok;
                return pa_context_unload_module(context, index, successDone, flags);
            }))
            return false;
        m_remapModules.removeLast();
    }
    return true;
}

int PulseServer::killRecordingStreams()
{
    QVector<quint32> indices;
    if (!sourceOutputs(&indices))
        return -1;
    for (quint32 index : indices) {
        bool *flags[2];
        if (!request([&](pa_context *context, bool *done, bool *ok) {
                flags[0] = done;
                flags[1] = ok;
                return pa_context_kill_source_output(context, index, successDone, flags);
            }))
            return -1;
    }
    return indices.size();
}

void PulseServer::feed(const QByteArray &bytes)
{
    stopFeeding();
    m_stopFeeding = false;
    // A write to a pipe whose reader is gone must fail, not kill the test.
    std::signal(SIGPIPE, SIG_IGN);
    const QByteArray path = QFile::encodeName(filePath(QStringLiteral("mic")));
    m_feeder = std::thread([this, path, bytes] {
        const int fd = openMicrophone(path);
        if (fd < 0)
            return;
        writeAll(fd, bytes.constData(), bytes.size(), m_stopFeeding);
        ::close(fd);
    });
}

void PulseServer::play(const QByteArray &loop)
{
    play(loop, QStringLiteral("mic"), BytesPerSecond);
}

void PulseServer::play(const QByteArray &loop, const QString &microphone, int bytesPerSecond)
{
    stopFeeding();
    m_stopFeeding = false;
    std::signal(SIGPIPE, SIG_IGN);
    const QByteArray path = QFile::encodeName(filePath(microphone));
    m_playing = true;
    m_feeder = std::thread([this, path, loop, bytesPerSecond] {
        if (loop.isEmpty())
            return;
        const int fd = openMicrophone(path);
        if (fd < 0)
            return;
        // The pipe source passes on whatever it reads at once, so the pace
        // is ours: 10 ms at a time, never more than 20 ms ahead of the clock.
        const int chunk = bytesPerSecond / 100;
        const auto start = std::chrono::steady_clock::now();
        qint64 written = 0;
        while (!m_stopFeeding) {
            const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - start).count();
            const qint64 due = elapsed * bytesPerSecond / 1000000 + 2 * chunk;
            if (written >= due) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            const int at = int(written % loop.size());
            const int n = qMin(chunk, loop.size() - at);
            if (!writeAll(fd, loop.constData() + at, n, m_stopFeeding))
                break;
            written += n;
        }
        ::close(fd);
    });
}

QByteArray PulseServer::toolBuzz(int milliseconds)
{
    // Whole periods of 120 Hz, so that the loop joins without a click.
    const int period = 44100 / 120;
    const int samples = qMax(1, 44100 * milliseconds / 1000 / period) * period;
    QByteArray bytes(samples * 2, Qt::Uninitialized);
    quint32 noise = 12345;
    for (int i = 0; i < samples; ++i) {
        const double phase = double(i % period) / period;
        const double saw = 2.0 * phase - 1.0;
        const double harmonic = std::sin(2.0 * M_PI * 7.0 * phase);
        noise = noise * 1664525u + 1013904223u;
        const double hiss = double(noise >> 16) / 32768.0 - 1.0;
        const double value = 0.45 * saw + 0.25 * harmonic + 0.1 * hiss;
        qToLittleEndian<qint16>(qint16(value * 32767.0), bytes.data() + 2 * i);
    }
    return bytes;
}

void PulseServer::stopFeeding()
{
    if (m_playing)
        m_stopFeeding = true;
    m_playing = false;
    if (m_feeder.joinable())
        m_feeder.join();
}
