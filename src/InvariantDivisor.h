#pragma once

#include <QtEndian>
#include <QtGlobal>

// Unsigned 32-bit division by a divisor fixed in advance, done as one
// 32-by-32-bit multiply, an add and a shift in 64-bit arithmetic: the
// multiplier is 2^shift / divisor rounded up where that is exact for every
// dividend, and otherwise rounded down with the multiplier added once more,
// as for a dividend one larger (Robison, 2005). The quotient is exactly the
// truncated one of plain division, for every dividend and every divisor from
// 1 up.
//
// Why not plain division: the analysis seed divides every word of the
// recording by the word count, half a million divisions for a full capture
// (RecordingPageViewModel::MaxCapturedBytes), on the GUI thread. The phone's
// armv7hl code targets plain ARMv7-A, which has no divide instruction, so
// each of those would be a call into the compiler's software division.
class InvariantDivisor
{
public:
    explicit InvariantDivisor(quint32 divisor);

    quint32 divide(quint32 dividend) const { return quint32(quotient(dividend)); }

    // The sum of the quotients of `count` little-endian words, in 64 bits.
    quint64 sumOfQuotients(const uchar *words, int count) const
    {
        // Four sums side by side, which GCC vectorises at -O2 as at -O3 (one
        // sum stays scalar at -O2, eight are not unrolled there). Without a
        // 33-bit add the vector loop is two thirds as long.
        quint64 lanes[4] = {0, 0, 0, 0};
        int k = 0;
        for (; k + 4 <= count; k += 4) {
            for (int lane = 0; lane < 4; ++lane)
                lanes[lane] += quotient(qFromLittleEndian<quint32>(words + 4 * (k + lane)));
        }
        quint64 sum = lanes[0] + lanes[1] + lanes[2] + lanes[3];
        for (; k < count; ++k)
            sum += quotient(qFromLittleEndian<quint32>(words + 4 * k));
        return sum;
    }

private:
    quint64 quotient(quint32 dividend) const
    {
        return (quint64(dividend) * m_multiplier + m_addend) >> m_shift;
    }

    quint32 m_multiplier;
    quint32 m_addend;
    int m_shift;
};
