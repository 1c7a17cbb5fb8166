#pragma once

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioInput>
#include <QBuffer>
#include <QObject>

// Captures the default microphone into memory from construction until
// destruction, and ticks a progress text once a second.
class RecordingPageViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QByteArray data READ data NOTIFY dataChanged)

public:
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
    int m_dotCount = 1;
    int m_tickCount = 0;
    QAudioDeviceInfo m_inputDevice;
    QAudioFormat m_format;
    QAudioInput m_audioInput;
    QBuffer m_buffer;
};
