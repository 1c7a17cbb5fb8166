#pragma once

#include <QtGlobal>

// Unsigned 32-bit division by a divisor fixed in advance, done as a
// multiply and two shifts (Granlund and Montgomery, 1994). The quotient is
// exactly the truncated one of plain division, for every dividend and every
// divisor from 1 up.
class InvariantDivisor
{
public:
    explicit InvariantDivisor(quint32 divisor);

    quint32 divide(quint32 dividend) const
    {
        const quint32 high = quint32((quint64(m_multiplier) * dividend) >> 32);
        return (high + ((dividend - high) >> m_firstShift)) >> m_secondShift;
    }

private:
    quint32 m_multiplier;
    int m_firstShift;
    int m_secondShift;
};
