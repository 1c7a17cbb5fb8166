#include "BoundedBuffer.h"

BoundedBuffer::BoundedBuffer(qint64 limit)
    : m_limit(limit)
{
}

qint64 BoundedBuffer::limit() const
{
    return m_limit;
}

qint64 BoundedBuffer::writeData(const char *data, qint64 len)
{
    // QIODevice moves pos() only after this returns, so it is where the
    // write begins.
    const qint64 room = m_limit - pos();
    if (room <= 0)
        return 0;
    const qint64 written = QBuffer::writeData(data, qMin(len, room));
    if (written == room)
        emit limitReached();
    return written;
}
