#include "InvariantDivisor.h"

InvariantDivisor::InvariantDivisor(quint32 divisor)
{
    Q_ASSERT(divisor > 0);
    int log2Floor = 0;
    while ((quint64(2) << log2Floor) <= divisor)
        ++log2Floor;
    if ((divisor & (divisor - 1)) == 0) {
        // A power of two: half of 2^32, and a shift one short of 32 more.
        m_multiplier = 0x80000000u;
        m_addend = 0;
        m_shift = 31 + log2Floor;
        return;
    }
    // With 2^(32 + log2Floor) = down * divisor + rest, 0 < rest < divisor,
    // the multiplier rounded up makes multiplier * divisor miss 2^shift by
    // divisor - rest, rounded down by rest. The quotient is exact for every
    // 32-bit dividend while that miss is at most 2^log2Floor, and as the two
    // misses add up to the divisor, below 2^(log2Floor + 1), one always is.
    m_shift = 32 + log2Floor;
    const quint64 power = quint64(1) << m_shift;
    const quint64 down = power / divisor;
    const quint64 rest = power - down * divisor;
    if (divisor - rest <= (quint64(1) << log2Floor)) {
        m_multiplier = quint32(down + 1);
        m_addend = 0;
    } else {
        m_multiplier = quint32(down);
        m_addend = quint32(down);
    }
}
