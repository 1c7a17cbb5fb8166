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
    // With 2^(32 + log2Floor) = down * divisor + rest, 0 < rest < divisor:
    // rounding up errs by (divisor - rest) / divisor for each unit of the
    // dividend, rounding down by rest / divisor, and the quotient stays
    // exact while that error is at most 2^log2Floor; since the two add up
    // to less than 2^(log2Floor + 1), one of them always is.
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
