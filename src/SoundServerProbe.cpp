#include "SoundServerProbe.h"

#include <QElapsedTimer>

#include <pulse/pulseaudio.h>

namespace {

struct Listing
{
    QStringList microphones;
    bool done = false;
    bool failed = false;
};

void collectSource(pa_context *, const pa_source_info *info, int last, void *data)
{
    auto *listing = static_cast<Listing *>(data);
    if (last < 0)
        listing->failed = true;
    if (last) {
        listing->done = true;
        return;
    }
    if (info && info->name && info->monitor_of_sink == PA_INVALID_INDEX)
        listing->microphones << QString::fromUtf8(info->name);
}

} // namespace

SoundServerProbe::SoundServerProbe(int deadlineMs)
{
    QElapsedTimer clock;
    clock.start();
    pa_mainloop *loop = pa_mainloop_new();
    pa_context *context = loop ? pa_context_new(pa_mainloop_get_api(loop), "SonvikSailfish") : nullptr;
    pa_operation *listing = nullptr;
    Listing result;
    bool refused = !context;
    // No autospawn: starting a server would wait for it without our bound.
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        refused = true;
    while (!refused && !result.done) {
        const qint64 left = deadlineMs - clock.elapsed();
        if (left <= 0)
            break;
        const pa_context_state_t state = pa_context_get_state(context);
        if (!PA_CONTEXT_IS_GOOD(state)) {
            refused = true;
            break;
        }
        if (state == PA_CONTEXT_READY && !listing)
            listing = pa_context_get_source_info_list(context, collectSource, &result);
        // Waits for the server at most until the deadline.
        if (pa_mainloop_prepare(loop, int(left * 1000)) < 0 || pa_mainloop_poll(loop) < 0
            || pa_mainloop_dispatch(loop) < 0) {
            refused = true;
            break;
        }
    }
    m_answered = result.done && !result.failed;
    m_timedOut = !refused && !result.done;
    if (m_answered)
        m_microphones = result.microphones;

    if (listing) {
        if (pa_operation_get_state(listing) == PA_OPERATION_RUNNING)
            pa_operation_cancel(listing);
        pa_operation_unref(listing);
    }
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    if (loop)
        pa_mainloop_free(loop);
}

bool SoundServerProbe::answered() const
{
    return m_answered;
}

bool SoundServerProbe::timedOut() const
{
    return m_timedOut;
}

bool SoundServerProbe::hasMicrophone(const QString &name) const
{
    return !name.isEmpty() && m_microphones.contains(name);
}

QStringList SoundServerProbe::microphones() const
{
    return m_microphones;
}
