#include "InvariantDivisor.h"

InvariantDivisor::InvariantDivisor(quint32 divisor)
{
    Q_ASSERT(divisor > 0);
    int log2Ceiling = 0;
    while ((quint64(1) << log2Ceiling) < divisor)
        ++log2Ceiling;
    // floor(2^(32 + log2Ceiling) / divisor) + 1, less the 2^32 that the add
    // of the dividend in divide() stands for; below 2^32, since
    // 2^log2Ceiling - divisor < divisor.
    m_multiplier = quint32((((quint64(1) << log2Ceiling) - divisor) << 32) / divisor + 1);
    m_shift = log2Ceiling;
}
