#include "SoundServerClient.h"

#include <QElapsedTimer>

#include <pulse/pulseaudio.h>

SoundServerClient::SoundServerClient(const char *server)
    : m_loop(pa_mainloop_new())
    , m_context(m_loop ? pa_context_new(pa_mainloop_get_api(m_loop), "SonvikSailfish") : nullptr)
{
    // No autospawn: starting a server would wait for it without our bound.
    m_connecting = m_context && pa_context_connect(m_context, server, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0;
}

SoundServerClient::~SoundServerClient()
{
    for (pa_operation *operation : m_operations) {
        if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
            pa_operation_cancel(operation);
        pa_operation_unref(operation);
    }
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_loop)
        pa_mainloop_free(m_loop);
}

SoundServerClient::Outcome SoundServerClient::run(int deadlineMs, const std::function<bool(pa_context *)> &step)
{
    if (!m_connecting)
        return Refused;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (!PA_CONTEXT_IS_GOOD(state))
            return Refused;
        if (state == PA_CONTEXT_READY && step(m_context))
            return Finished;
        const qint64 left = deadlineMs - clock.elapsed();
        if (left <= 0)
            return TimedOut;
        // Waits for the server at most until the deadline.
        if (pa_mainloop_prepare(m_loop, int(left * 1000)) < 0 || pa_mainloop_poll(m_loop) < 0
            || pa_mainloop_dispatch(m_loop) < 0)
            return Refused;
    }
}

pa_operation *SoundServerClient::hold(pa_operation *operation)
{
    if (operation)
        m_operations.push_back(operation);
    return operation;
}
