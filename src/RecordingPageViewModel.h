#pragma once

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioInput>
#include <QObject>

#include "BoundedBuffer.h"

// Captures the default microphone into memory from construction until
// destruction (or until MaxCapturedBytes are held), and ticks a progress text
// once a second.
class RecordingPageViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QByteArray data READ data NOTIFY dataChanged)

public:
    // 2 MiB: 5.4 s even at 48 kHz stereo float, about four times what the bar
    // graph shows, while a copy of the whole capture (which every write makes
    // once a page holds a snapshot of `data`) stays cheap at 100 notifies a
    // second on a phone.
    static constexpr qint64 MaxCapturedBytes = 2 * 1024 * 1024;

    RecordingPageViewModel();
    ~RecordingPageViewModel() override;

    QString progress() const;
    QByteArray data() const;

signals:
    void progressChanged();
    void recordingCompleted();
    void dataChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void stopAtLimit();

    int m_dotCount = 1;
    int m_tickCount = 0;
    QAudioDeviceInfo m_inputDevice;
    QAudioFormat m_format;
    QAudioInput m_audioInput;
    BoundedBuffer m_buffer;
};
