#include "SoundLevel.h"

#include <QtEndian>
#include <QVarLengthArray>

#include <cmath>
#include <cstring>

namespace {

// One sample as a signed value in units of full scale.
template<typename Raw>
Raw load(const char *at, bool bigEndian)
{
    Raw raw;
    std::memcpy(&raw, at, sizeof raw);
    return bigEndian ? qFromBigEndian(raw) : qFromLittleEndian(raw);
}

template<typename Read>
double channelRms(const char *data, qint64 frames, int channels, int bytesPerSample, Read read)
{
    // Per channel: the sum and the sum of squares, in doubles, so that a
    // large offset does not swamp a faint signal on top of it.
    QVarLengthArray<double, 8> sum(channels), squares(channels);
    for (int c = 0; c < channels; ++c)
        sum[c] = squares[c] = 0.0;
    const char *at = data;
    for (qint64 f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c, at += bytesPerSample) {
            const double value = read(at);
            sum[c] += value;
            squares[c] += value * value;
        }
    }
    double power = 0.0;
    for (int c = 0; c < channels; ++c) {
        const double mean = sum[c] / double(frames);
        power += qMax(0.0, squares[c] / double(frames) - mean * mean);
    }
    return std::sqrt(power / channels);
}

} // namespace

constexpr double SoundLevel::AudibleRms;

SoundLevel::SoundLevel(const QAudioFormat &format)
    : m_format(format)
{
    const int size = format.sampleSize();
    const QAudioFormat::SampleType type = format.sampleType();
    const bool integer = (type == QAudioFormat::SignedInt || type == QAudioFormat::UnSignedInt)
            && (size == 8 || size == 16 || size == 24 || size == 32);
    const bool floating = type == QAudioFormat::Float && size == 32;
    if ((integer || floating) && format.channelCount() >= 1) {
        m_bytesPerSample = size / 8;
        m_channels = format.channelCount();
    }
}

bool SoundLevel::isReadable() const
{
    return m_channels > 0;
}

int SoundLevel::bytesPerFrame() const
{
    return m_bytesPerSample * m_channels;
}

double SoundLevel::rms(const QByteArray &bytes) const
{
    return rms(bytes.constData(), bytes.size());
}

double SoundLevel::rms(const char *data, qint64 size) const
{
    if (!isReadable())
        return 0.0;
    const qint64 frames = size / bytesPerFrame();
    if (frames == 0)
        return 0.0;
    const bool big = m_format.byteOrder() == QAudioFormat::BigEndian;
    const bool isUnsigned = m_format.sampleType() == QAudioFormat::UnSignedInt;
    const int n = m_bytesPerSample;
    switch (m_format.sampleType() == QAudioFormat::Float ? 0 : n) {
    case 0:
        return channelRms(data, frames, m_channels, n, [big](const char *at) {
            float value;
            const quint32 bits = load<quint32>(at, big);
            std::memcpy(&value, &bits, sizeof value);
            // A broken sample must not turn the whole level into NaN.
            return std::isfinite(value) ? double(value) : 0.0;
        });
    case 1:
        return channelRms(data, frames, m_channels, n, [isUnsigned](const char *at) {
            const quint8 raw = quint8(*at);
            return (isUnsigned ? double(raw) - 128.0 : double(qint8(raw))) / 128.0;
        });
    case 2:
        return channelRms(data, frames, m_channels, n, [big, isUnsigned](const char *at) {
            const quint16 raw = load<quint16>(at, big);
            return (isUnsigned ? double(raw) - 32768.0 : double(qint16(raw))) / 32768.0;
        });
    case 3:
        // Qt's plugin reports 24 bits for both of the server's 24-bit formats,
        // and its stream asks for them packed: three bytes a sample.
        return channelRms(data, frames, m_channels, n, [big, isUnsigned](const char *at) {
            const auto *b = reinterpret_cast<const quint8 *>(at);
            const quint32 raw = big ? quint32(b[0]) << 16 | quint32(b[1]) << 8 | b[2]
                                    : quint32(b[2]) << 16 | quint32(b[1]) << 8 | b[0];
            const double value = isUnsigned ? double(raw) - 8388608.0
                                            : double(raw >= 0x800000u ? qint32(raw) - 0x1000000 : qint32(raw));
            return value / 8388608.0;
        });
    default:
        return channelRms(data, frames, m_channels, n, [big, isUnsigned](const char *at) {
            const quint32 raw = load<quint32>(at, big);
            return (isUnsigned ? double(raw) - 2147483648.0 : double(qint32(raw))) / 2147483648.0;
        });
    }
}

bool SoundLevel::isAudible(const char *data, qint64 size) const
{
    return rms(data, size) >= AudibleRms;
}
