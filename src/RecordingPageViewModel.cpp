#include "RecordingPageViewModel.h"

#include <QDebug>

RecordingPageViewModel::RecordingPageViewModel()
    : m_inputDevice(QAudioDeviceInfo::defaultInputDevice())
    , m_format(m_inputDevice.preferredFormat())
    , m_audioInput(m_inputDevice, m_format)
    , m_buffer(MaxCapturedBytes)
{
    startTimer(1000, Qt::CoarseTimer);

    qDebug() << m_inputDevice.deviceName();
    qDebug() << m_format.sampleRate();
    qDebug() << m_format.sampleSize();
    qDebug() << m_format.sampleType();

    m_buffer.open(QIODevice::WriteOnly);
    m_audioInput.setNotifyInterval(10);
    m_audioInput.start(&m_buffer);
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

void RecordingPageViewModel::stopAtLimit()
{
    qDebug() << "Recording limit of" << m_buffer.limit() << "bytes reached, capture stopped";
    m_audioInput.stop();
}

void RecordingPageViewModel::timerEvent(QTimerEvent *)
{
    m_dotCount = m_dotCount % 3 + 1;
    emit progressChanged();
    ++m_tickCount;
    if (m_tickCount > 2)
        emit recordingCompleted();
}
