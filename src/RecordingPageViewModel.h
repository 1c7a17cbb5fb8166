#pragma once

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioInput>
#include <QElapsedTimer>
#include <QObject>

#include "BoundedBuffer.h"
#include "SoundLevel.h"

// Captures the default microphone into memory from construction until
// destruction (or until MaxCapturedBytes are held), and ticks a progress text
// once a second. On each tick it also measures how loud the second since the
// last tick was, so that a page can tell a recording that heard nothing.
//
// It opens the input only when the sound server has answered, within a
// deadline, that it has the microphone that Qt would open and has opened a
// record stream on it; else the recording runs without sound, and the next
// one asks again.
class RecordingPageViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QByteArray data READ data NOTIFY dataChanged)
    // True until the first tick, and after a tick when the bytes that arrived
    // since the tick before were none, or below SoundLevel's threshold.
    Q_PROPERTY(bool silent READ isSilent NOTIFY progressChanged)
    // False until the first tick, and after a tick when no bytes at all
    // arrived since the tick before: a gap, a source that hands its sound on
    // late or in blocks, or no microphone (see `available`). Once the
    // capture stopped at its limit, the last judgement of each of the two
    // stands.
    Q_PROPERTY(bool receiving READ isReceiving NOTIFY progressChanged)
    // The recording's length in ticks of a second, the pages' countdown.
    Q_PROPERTY(int recordingSeconds READ recordingSeconds CONSTANT)
    // False when the recording runs without a microphone: the sound server
    // had none it could record from, or the input stopped (the server went
    // away, or ended the stream and could not start it again) and has not
    // started again. Judged at construction and on each tick; a capture
    // stopped at its limit stays available. A microphone that has delivered
    // nothing yet is available: some hand their sound on seconds late.
    Q_PROPERTY(bool available READ isAvailable NOTIFY progressChanged)

public:
    // 2 MiB: 5.4 s even at 48 kHz stereo float, about four times what the bar
    // graph shows, while a copy of the whole capture (which every write makes
    // once a page holds a snapshot of `data`) stays cheap at 100 notifies a
    // second on a phone.
    static constexpr qint64 MaxCapturedBytes = 2 * 1024 * 1024;
    // recordingCompleted comes on this tick and every one after it.
    static constexpr int RecordingSeconds = 3;

    RecordingPageViewModel();

    // Lets Qt's plugin make its one connection now, when the sound server
    // answers and has a microphone to record from: a server that goes away
    // while the plugin connects holds it for good, and a recording's start
    // is then no part of that window. Once per process; the first recording
    // does it itself when nothing did before.
    static void connectSoundServer();
    ~RecordingPageViewModel() override;

    QString progress() const;
    QByteArray data() const;
    bool isSilent() const;
    bool isReceiving() const;
    int recordingSeconds() const { return RecordingSeconds; }
    bool isAvailable() const;

signals:
    void progressChanged();
    void recordingCompleted();
    void dataChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void stopAtLimit();
    void startAgainIfServerBack();
    void startAgainIfStreamEnded();
    void startAgain();
    void noteBytes();
    bool inputRuns() const;

    int m_dotCount = 1;
    int m_tickCount = 0;
    // Declared before m_inputDevice, so started before the sound server is
    // asked for it: the ticks keep time from the tap, however long the
    // server takes to answer.
    int m_tickTimer = 0;
    // The server once did not answer within the probe's deadline: not asked
    // again in this recording, whose ticks would each wait that long.
    bool m_serverHung = false;
    QAudioDeviceInfo m_inputDevice;
    QAudioFormat m_format;
    // Declared before m_audioInput, so destroyed after it: the input writes
    // into the buffer, and its bytes are measured with the level, until it
    // stops.
    BoundedBuffer m_buffer;
    SoundLevel m_level;
    QAudioInput m_audioInput;
    qint64 m_measuredBytes = 0; // whole frames up to here are measured
    bool m_silent = true;
    bool m_receiving = false;
    bool m_available = false;
    // Since the last notify that found new bytes, or the input's start.
    QElapsedTimer m_sinceBytes;
    int m_notedBytes = 0;
};
