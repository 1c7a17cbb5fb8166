#include "InvariantDivisor.h"

InvariantDivisor::InvariantDivisor(quint32 divisor)
{
    Q_ASSERT(divisor > 0);
    int log2Ceiling = 0;
    while ((quint64(1) << log2Ceiling) < divisor)
        ++log2Ceiling;
    // Below 2^32 for every divisor, since 2^log2Ceiling - divisor < divisor.
    m_multiplier = quint32((((quint64(1) << log2Ceiling) - divisor) << 32) / divisor + 1);
    m_firstShift = qMin(log2Ceiling, 1);
    m_secondShift = qMax(log2Ceiling - 1, 0);
}
