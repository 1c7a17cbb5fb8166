#pragma once

#include <QAudioFormat>
#include <QByteArray>

// The loudness of recorded bytes in the format they were recorded in: the
// root mean square of the samples after each channel's mean (its DC offset)
// is taken away, as a fraction of full scale. Integer samples of 8, 16, 24
// (packed in three bytes, as Qt delivers them) or 32 bits, signed or unsigned
// (the midpoint is silence), 32-bit float; either byte order; any number of
// channels and any rate.
class SoundLevel
{
public:
    // Below this, a microphone heard nothing worth analysing: -70 dBFS RMS.
    //
    // A phone's MEMS microphone (sensitivity about -26 dBFS at 94 dB SPL,
    // signal-to-noise ratio 62-65 dB) hisses by itself at about -90 dBFS, and
    // a quiet room (25-35 dBA) adds no more than that; 16-bit hiss of +-3
    // steps is -84 dBFS (at most -81 dBFS). Speech at arm's length (60-65 dB
    // SPL) arrives at -60 to -55 dBFS before any of the phone's own gain, and
    // a power tool a metre away (85-100 dB SPL) at -35 to -20 dBFS. So the
    // threshold sits 15 dB above the quiet floor and 10 dB below the quietest
    // speech that is still meant.
    static constexpr double AudibleRms = 3.1623e-4; // 10^(-70/20)

    explicit SoundLevel(const QAudioFormat &format);

    // False for a format it cannot read (then every level is 0).
    bool isReadable() const;
    int bytesPerFrame() const;

    // RMS of the whole frames in `size` bytes, 0..1 (about 1.41 at most for a
    // full-scale square wave of float samples, which may also exceed 1).
    double rms(const char *data, qint64 size) const;
    double rms(const QByteArray &bytes) const;

    // True when the whole frames hold sound at or above the threshold.
    bool isAudible(const char *data, qint64 size) const;

private:
    QAudioFormat m_format;
    int m_bytesPerSample = 0;
    int m_channels = 0;
};
