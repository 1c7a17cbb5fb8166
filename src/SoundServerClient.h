#pragma once

#include <functional>
#include <vector>

struct pa_context;
struct pa_mainloop;
struct pa_operation;

// A client of the sound server's own on the calling thread (libpulse's
// plain main loop, which starts no thread) that waits for the server at most
// until a deadline and holds nothing once it has gone.
class SoundServerClient
{
public:
    enum Outcome {
        Finished, // the step said it was done
        Refused,  // no server, or it turned the client away or dropped it
        TimedOut, // no end within the deadline: the server hangs
    };

    // A server's address, or null for the one the environment names.
    explicit SoundServerClient(const char *server = nullptr);
    ~SoundServerClient();
    SoundServerClient(const SoundServerClient &) = delete;
    SoundServerClient &operator=(const SoundServerClient &) = delete;

    // Calls step with the ready connection after each round of the
    // server's answers until it returns true.
    Outcome run(int deadlineMs, const std::function<bool(pa_context *)> &step);

    // The operation is cancelled, if it still runs, when the client goes.
    pa_operation *hold(pa_operation *operation);

private:
    pa_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    bool m_connecting = false;
    std::vector<pa_operation *> m_operations;
};
