#include "RecordingPageViewModel.h"

#include <QDebug>

#include "SoundServerReconnect.h"

RecordingPageViewModel::RecordingPageViewModel()
    : m_inputDevice(QAudioDeviceInfo::defaultInputDevice())
    , m_format(m_inputDevice.preferredFormat())
    , m_buffer(MaxCapturedBytes)
    , m_level(m_format)
    , m_audioInput(m_inputDevice, m_format)
{
    m_tickTimer = startTimer(1000, Qt::CoarseTimer);

    qDebug() << m_inputDevice.deviceName();
    qDebug() << m_format.sampleRate();
    qDebug() << m_format.sampleSize();
    qDebug() << m_format.sampleType();

    m_buffer.open(QIODevice::WriteOnly);
    m_audioInput.setNotifyInterval(10);
    SoundServerReconnect::instance()->start(m_audioInput, &m_buffer);
    qDebug() << m_audioInput.error();

    connect(&m_audioInput, &QAudioInput::notify, this, &RecordingPageViewModel::dataChanged);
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

void RecordingPageViewModel::stopAtLimit()
{
    qDebug() << "Recording limit of" << m_buffer.limit() << "bytes reached, capture stopped";
    m_audioInput.stop();
}

void RecordingPageViewModel::timerEvent(QTimerEvent *)
{
    // An input whose sound server went away tries again, once a second, so
    // that the recording goes on when the server is back.
    if (m_audioInput.state() == QAudio::StoppedState && m_audioInput.error() == QAudio::FatalError)
        SoundServerReconnect::instance()->start(m_audioInput, &m_buffer);

    // Only the newest second, once: the whole recording is far too much to
    // measure every second, and a notify far too often.
    const QByteArray &bytes = m_buffer.data();
    const qint64 frame = qMax(1, m_level.bytesPerFrame());
    const qint64 newest = (bytes.size() - m_measuredBytes) / frame * frame;
    m_silent = !m_level.isAudible(bytes.constData() + m_measuredBytes, newest);
    m_measuredBytes += newest;

    m_dotCount = m_dotCount % 3 + 1;
    emit progressChanged();
    ++m_tickCount;
    if (m_tickCount > 2)
        emit recordingCompleted();
}
