#pragma once

#include <QtGlobal>

// Unsigned 32-bit division by a divisor fixed in advance, done as one
// multiply, an add and a shift in 64-bit arithmetic (Granlund and
// Montgomery, 1994). The quotient is exactly the truncated one of plain
// division, for every dividend and every divisor from 1 up.
class InvariantDivisor
{
public:
    explicit InvariantDivisor(quint32 divisor);

    quint32 divide(quint32 dividend) const
    {
        const quint64 high = (quint64(m_multiplier) * dividend) >> 32;
        return quint32((high + dividend) >> m_shift);
    }

private:
    quint32 m_multiplier;
    int m_shift;
};
