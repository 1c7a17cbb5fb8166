#pragma once

#include <QBuffer>

// A QBuffer that takes bytes only up to a fixed size. A write that would run
// past the limit keeps the part that fits and drops the rest, so the buffer
// holds exactly the first `limit` bytes ever written to it.
class BoundedBuffer : public QBuffer
{
    Q_OBJECT

public:
    explicit BoundedBuffer(qint64 limit);

    qint64 limit() const;

signals:
    // Emitted once, from the write that fills the buffer to its limit.
    void limitReached();

protected:
    qint64 writeData(const char *data, qint64 len) override;

private:
    const qint64 m_limit;
};
