#include "QtRecordStream.h"

#include <QByteArray>

#include <pulse/pulseaudio.h>

#include <unistd.h>

#include "SoundServerClient.h"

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
    Listing listing;
    pa_operation *operation = nullptr;
    SoundServerClient client;
    const SoundServerClient::Outcome outcome = client.run(deadlineMs, [&](pa_context *context) {
        if (!operation)
            operation = client.hold(pa_context_get_source_output_info_list(context, collectOutput, &listing));
        return listing.done;
    });
    if (outcome == SoundServerClient::TimedOut)
        return TimedOut;
    if (outcome == SoundServerClient::Refused || listing.failed)
        return NoAnswer;
    return listing.listed ? Listed : NotListed;
}
