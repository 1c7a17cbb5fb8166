#include "RecordingPageViewModel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

#include "QtRecordStream.h"
#include "SoundServerProbe.h"
#include "SoundServerReconnect.h"

namespace {

// Bytes come at least every 50 ms from a source that hands its sound on as
// it comes. A stream whose bytes stopped for longer may have been ended by
// the server, which is asked then, on the next tick.
const int QuietBeforeAskingMs = 250;

// Qt's plugin has made its one connection (or tried to).
bool qtTouched = false;

// The default input when the sound server has opened a record stream on it,
// else the null device, which opens nothing. Qt's plugin is not touched
// before the server has answered: its first touch makes its one connection,
// which it never tries again if there was no server then.
QAudioDeviceInfo reachableInput(bool *serverHung)
{
    QElapsedTimer clock;
    clock.start();
    const SoundServerProbe probe;
    *serverHung = probe.timedOut();
    const QString microphone = probe.recordableMicrophone();
    if (microphone.isEmpty())
        return QAudioDeviceInfo();
    // Qt names the devices it knew when its connection was last up.
    SoundServerReconnect::instance()->reconnectIfLost();
    // Its own thread hears of a microphone the server has just been given
    // a moment after the server answered; the same deadline bounds the wait.
    // It may learn the new default's name before the microphone's format,
    // and a stream without one fails to open.
    const auto known = [&microphone](const QAudioDeviceInfo &device) {
        return device.deviceName() == microphone && device.preferredFormat().isValid();
    };
    QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    while (!known(device) && clock.elapsed() < SoundServerProbe::DeadlineMs) {
        QThread::msleep(10);
        device = QAudioDeviceInfo::defaultInputDevice();
    }
    if (!known(device))
        return QAudioDeviceInfo();
    // Qt's first touch made its connection, the longest part of what lies
    // between the probe's answer and Qt's stream, where a server that goes
    // away holds the plugin for good: the server is asked again after it.
    if (!qtTouched) {
        qtTouched = true;
        const SoundServerProbe again;
        *serverHung = again.timedOut();
        if (again.recordableMicrophone() != microphone)
            return QAudioDeviceInfo();
    }
    return device;
}

} // namespace

void RecordingPageViewModel::connectSoundServer()
{
    if (qtTouched)
        return;
    const SoundServerProbe probe;
    if (probe.recordableMicrophone().isEmpty())
        return;
    SoundServerReconnect::instance()->reconnectIfLost();
    qtTouched = true;
    // An input made and dropped, never started: no stream, no microphone in
    // use, but the plugin's code for one is at hand for the first recording.
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    const QAudioInput input(device, device.preferredFormat());
}

RecordingPageViewModel::RecordingPageViewModel()
    : m_tickTimer(startTimer(1000, Qt::CoarseTimer))
    , m_inputDevice(reachableInput(&m_serverHung))
    , m_format(m_inputDevice.preferredFormat())
    , m_buffer(MaxCapturedBytes)
    , m_level(m_format)
    , m_audioInput(m_inputDevice, m_format)
{
    qDebug() << m_inputDevice.deviceName();
    qDebug() << m_format.sampleRate();
    qDebug() << m_format.sampleSize();
    qDebug() << m_format.sampleType();

    m_buffer.open(QIODevice::WriteOnly);
    m_audioInput.setNotifyInterval(10);
    if (m_inputDevice.isNull())
        m_audioInput.start(&m_buffer);
    else
        SoundServerReconnect::instance()->start(m_audioInput, &m_buffer);
    qDebug() << m_audioInput.error();
    m_sinceBytes.start();
    m_available = inputRuns();

    connect(&m_audioInput, &QAudioInput::notify, this, &RecordingPageViewModel::dataChanged);
    connect(&m_audioInput, &QAudioInput::notify, this, &RecordingPageViewModel::noteBytes);
    // Queued: the buffer fills from inside the audio input's own read, which
    // must not stop the input under its feet.
    connect(&m_buffer, &BoundedBuffer::limitReached, this, &RecordingPageViewModel::stopAtLimit,
            Qt::QueuedConnection);
}

RecordingPageViewModel::~RecordingPageViewModel()
{
    // The sound plugin runs the event loop while the input goes; a parent
    // whose deferred deletion comes up in there must not delete this again.
    setParent(nullptr);
    // Nor may this one's own: a Loader that let go of it deletes it later,
    // and the window may delete it first. QObject drops what was posted to
    // it only after the members have gone.
    QCoreApplication::removePostedEvents(this);
    // Nor may a tick that came due meanwhile run on a half-gone recording.
    killTimer(m_tickTimer);
    qDebug("Stopping recording");
    m_audioInput.stop();
}

QString RecordingPageViewModel::progress() const
{
    return QString(m_dotCount, QLatin1Char('.'));
}

QByteArray RecordingPageViewModel::data() const
{
    return m_buffer.data();
}

bool RecordingPageViewModel::isSilent() const
{
    return m_silent;
}

bool RecordingPageViewModel::isReceiving() const
{
    return m_receiving;
}

bool RecordingPageViewModel::isAvailable() const
{
    return m_available;
}

bool RecordingPageViewModel::inputRuns() const
{
    const bool full = m_buffer.data().size() >= m_buffer.limit();
    return !m_inputDevice.isNull() && (full || m_audioInput.state() != QAudio::StoppedState);
}

// Qt's plugin notifies every 50 ms with or without bytes.
void RecordingPageViewModel::noteBytes()
{
    const int size = m_buffer.data().size();
    if (size != m_notedBytes) {
        m_notedBytes = size;
        m_sinceBytes.restart();
    }
}

void RecordingPageViewModel::stopAtLimit()
{
    qDebug() << "Recording limit of" << m_buffer.limit() << "bytes reached, capture stopped";
    m_audioInput.stop();
}

// An input whose sound server went away tries again, once a second, so that
// the recording goes on when the server is back, but only on a server that
// answers and has its microphone.
void RecordingPageViewModel::startAgainIfServerBack()
{
    if (m_serverHung || m_audioInput.state() != QAudio::StoppedState
        || m_audioInput.error() != QAudio::FatalError)
        return;
    startAgain();
}

void RecordingPageViewModel::startAgain()
{
    const SoundServerProbe probe;
    m_serverHung = probe.timedOut();
    if (probe.recordableMicrophone() == m_inputDevice.deviceName())
        SoundServerReconnect::instance()->start(m_audioInput, &m_buffer);
    m_sinceBytes.restart();
}

// A stream that the server ended (killed) stays active in Qt's plugin, which
// delivers nothing from then on and logs each of its reads failing; the
// input is started again, as after a fatal error, but only when the server
// no longer lists it: a source that hands its sound on late or in blocks of
// seconds keeps its stream, and a restart would lose what it holds.
void RecordingPageViewModel::startAgainIfStreamEnded()
{
    const QAudio::State state = m_audioInput.state();
    if (m_sinceBytes.elapsed() < QuietBeforeAskingMs || m_serverHung || m_inputDevice.isNull()
        || (state != QAudio::ActiveState && state != QAudio::IdleState) || m_buffer.data().size() >= m_buffer.limit())
        return;
    const QtRecordStream::Answer answer = QtRecordStream::ask(SoundServerProbe::DeadlineMs);
    m_serverHung = answer == QtRecordStream::TimedOut;
    if (answer != QtRecordStream::NotListed)
        return;
    m_audioInput.stop();
    startAgain();
}

void RecordingPageViewModel::timerEvent(QTimerEvent *)
{
    startAgainIfServerBack();

    // Only the newest second, once: the whole recording is far too much to
    // measure every second, and a notify far too often. A capture that
    // stopped at its limit has nothing newer, by design.
    const QByteArray &bytes = m_buffer.data();
    const qint64 frame = qMax(1, m_level.bytesPerFrame());
    const qint64 newest = (bytes.size() - m_measuredBytes) / frame * frame;
    if (newest > 0 || bytes.size() < m_buffer.limit()) {
        m_receiving = newest > 0;
        m_silent = !m_level.isAudible(bytes.constData() + m_measuredBytes, newest);
        m_measuredBytes += newest;
    }
    startAgainIfStreamEnded();
    m_available = inputRuns();

    m_dotCount = m_dotCount % 3 + 1;
    emit progressChanged();
    ++m_tickCount;
    if (m_tickCount >= RecordingSeconds)
        emit recordingCompleted();
}
