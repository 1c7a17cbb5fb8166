#pragma once

// Asks the sound server, within a deadline, whether Qt's audio plugin in
// this process still has a record stream there. A stream that the server
// ended (killed from the outside) stays active in the plugin, which then
// delivers nothing and never says so; a source that is only slow to hand
// its sound on (in blocks, or with a long latency) keeps its stream listed.
//
// Like SoundServerProbe it runs a client of its own on the calling thread
// and holds nothing after it has answered.
class QtRecordStream
{
public:
    enum Answer {
        Listed,
        NotListed,
        NoAnswer, // the server is away, or turned the question away
        TimedOut, // it did not answer within the deadline: it hangs
    };

    static Answer ask(int deadlineMs);
};
