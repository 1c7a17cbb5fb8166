#include "QtRecordStream.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <pulse/pulseaudio.h>

#include <unistd.h>

namespace {

// What libpulse says of this process in each of its clients' properties. In
// a PID namespace of its own a process may share its number with another
// one's on the same server, rarely its program as well.
QByteArray binaryName()
{
    char name[256] = {};
    return pa_get_binary_name(name, sizeof name - 1) ? QByteArray(name) : QByteArray();
}

struct Listing
{
    QByteArray processId = QByteArray::number(qint64(::getpid()));
    QByteArray binary = binaryName();
    bool listed = false;
    bool done = false;
    bool failed = false;
};

// Qt's plugin names its connection "QtPulseAudio:<pid>", and a stream's
// properties carry its client's.
void collectOutput(pa_context *, const pa_source_output_info *info, int last, void *data)
{
    auto *listing = static_cast<Listing *>(data);
    if (last < 0)
        listing->failed = true;
    if (last) {
        listing->done = true;
        return;
    }
    if (!info || !info->proplist)
        return;
    const char *name = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_NAME);
    const char *process = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
    const char *binary = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_BINARY);
    if (name && process && qstrncmp(name, "QtPulseAudio", 12) == 0 && listing->processId == process
        && (!binary || listing->binary == binary))
        listing->listed = true;
}

} // namespace

QtRecordStream::Answer QtRecordStream::ask(int deadlineMs)
{
    QElapsedTimer clock;
    clock.start();
    pa_mainloop *loop = pa_mainloop_new();
    pa_context *context = loop ? pa_context_new(pa_mainloop_get_api(loop), "SonvikSailfish") : nullptr;
    pa_operation *operation = nullptr;
    Listing listing;
    bool timedOut = false;
    // No autospawn: starting a server would wait for it without our bound.
    const bool refused = !context || pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0;
    while (!refused && !listing.done) {
        const qint64 left = deadlineMs - clock.elapsed();
        timedOut = left <= 0;
        if (timedOut || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
            break;
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY && !operation)
            operation = pa_context_get_source_output_info_list(context, collectOutput, &listing);
        if (pa_mainloop_prepare(loop, int(left * 1000)) < 0 || pa_mainloop_poll(loop) < 0
            || pa_mainloop_dispatch(loop) < 0)
            break;
    }
    if (operation) {
        if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
            pa_operation_cancel(operation);
        pa_operation_unref(operation);
    }
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    if (loop)
        pa_mainloop_free(loop);
    if (timedOut)
        return TimedOut;
    if (!listing.done || listing.failed)
        return NoAnswer;
    return listing.listed ? Listed : NotListed;
}
