#pragma once

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioInput>
#include <QObject>

#include "BoundedBuffer.h"
#include "SoundLevel.h"

// Captures the default microphone into memory from construction until
// destruction (or until MaxCapturedBytes are held), and ticks a progress text
// once a second. On each tick it also measures how loud the second since the
// last tick was, so that a page can tell a recording that heard nothing.
class RecordingPageViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QByteArray data READ data NOTIFY dataChanged)
    // True until the first tick, and after a tick when the bytes that arrived
    // since the tick before were none, or below SoundLevel's threshold.
    Q_PROPERTY(bool silent READ isSilent NOTIFY progressChanged)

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
    bool isSilent() const;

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
    int m_tickTimer = 0;
    QAudioDeviceInfo m_inputDevice;
    QAudioFormat m_format;
    // Before the input: what it writes into and measures with outlives it.
    BoundedBuffer m_buffer;
    SoundLevel m_level;
    QAudioInput m_audioInput;
    qint64 m_measuredBytes = 0; // whole frames up to here are measured
    bool m_silent = true;
};
