#pragma once

#include <QStringList>

// Asks the sound server, within a deadline, whether it answers, which
// microphones it has, and whether it opens a record stream on its default
// one, before Qt's audio plugin is touched: the plugin waits without a bound
// for a server that hangs, and for good for a stream on a source the server
// does not have, or one that the server refuses or fails as it opens.
//
// It runs a client of its own on the calling thread (libpulse's plain main
// loop, which starts no thread) and holds nothing after it has answered.
class SoundServerProbe
{
public:
    // A live server answers in a few milliseconds, and a busy phone's within
    // a few hundred. Longer than a second is a server that hangs, and the
    // recording's first tick, which shows the page's hint, is due by then
    // anyway.
    static constexpr int DeadlineMs = 1000;

    explicit SoundServerProbe(int deadlineMs = DeadlineMs);

    // The server answered within the deadline.
    bool answered() const;
    // It did not answer within the deadline (nor turned the client away).
    bool timedOut() const;
    // A source of the server that is a microphone (not a sink's monitor).
    bool hasMicrophone(const QString &name) const;
    QStringList microphones() const;
    // The server's default microphone when a record stream on it, in the
    // format Qt's plugin asks for, became ready within the deadline (the
    // probe closed it again); else empty.
    QString recordableMicrophone() const;
    // The sample format of that stream as the server names it ("s24le"), or
    // empty.
    QString recordedFormat() const;

private:
    bool m_answered = false;
    bool m_timedOut = false;
    QStringList m_microphones;
    QString m_recordable;
    QString m_recordedFormat;
};
