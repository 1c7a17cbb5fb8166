#include "SoundServerProbe.h"

#include <pulse/pulseaudio.h>

#include "SoundServerClient.h"

namespace {

struct Listing
{
    QStringList microphones;
    QString defaultSource;
    pa_sample_spec defaultSpec = {PA_SAMPLE_INVALID, 0, 0};
    bool sourcesDone = false;
    bool serverDone = false;
    bool failed = false;
};

void collectSource(pa_context *, const pa_source_info *info, int last, void *data)
{
    auto *listing = static_cast<Listing *>(data);
    if (last < 0)
        listing->failed = true;
    if (last) {
        listing->sourcesDone = true;
        return;
    }
    if (info && info->name && info->monitor_of_sink == PA_INVALID_INDEX) {
        listing->microphones << QString::fromUtf8(info->name);
        if (listing->defaultSource == listing->microphones.last())
            listing->defaultSpec = info->sample_spec;
    }
}

void collectServer(pa_context *, const pa_server_info *info, void *data)
{
    auto *listing = static_cast<Listing *>(data);
    if (info && info->default_source_name)
        listing->defaultSource = QString::fromUtf8(info->default_source_name);
    else
        listing->failed = true;
    listing->serverDone = true;
}

// The sample format of the stream that Qt's plugin opens on a source: it
// reports the source's own format, 24 bits for both 24-bit layouts, and asks
// for 24 bits packed; a-law and mu-law it cannot name.
pa_sample_format_t qtStreamFormat(pa_sample_format_t source)
{
    switch (source) {
    case PA_SAMPLE_S24_32LE:
        return PA_SAMPLE_S24LE;
    case PA_SAMPLE_S24_32BE:
        return PA_SAMPLE_S24BE;
    case PA_SAMPLE_ALAW:
    case PA_SAMPLE_ULAW:
        return PA_SAMPLE_INVALID;
    default:
        return source;
    }
}

} // namespace

SoundServerProbe::SoundServerProbe(int deadlineMs)
{
    Listing result;
    bool streamReady = false;
    pa_operation *server = nullptr;
    pa_operation *listing = nullptr;
    pa_stream *stream = nullptr;
    // Goes first, so that nothing it answers into has gone before it.
    SoundServerClient client;
    const SoundServerClient::Outcome outcome = client.run(deadlineMs, [&](pa_context *context) {
        // The default source is named first, so that the listing finds its
        // format.
        if (!server)
            server = client.hold(pa_context_get_server_info(context, collectServer, &result));
        if (result.serverDone && !listing)
            listing = client.hold(pa_context_get_source_info_list(context, collectSource, &result));
        if (result.sourcesDone && !stream) {
            // Qt's plugin waits for its record stream to become ready and
            // never looks for a failed one, so the same stream is tried here
            // first, within the deadline.
            pa_sample_spec sampleSpec = result.defaultSpec;
            sampleSpec.format = qtStreamFormat(sampleSpec.format);
            pa_channel_map map;
            if (result.failed || !pa_sample_spec_valid(&sampleSpec)
                || !pa_channel_map_init_extend(&map, sampleSpec.channels, PA_CHANNEL_MAP_DEFAULT)
                || !(stream = pa_stream_new(context, "SonvikSailfish probe", &sampleSpec, &map)))
                return true;
            const QByteArray source = result.defaultSource.toUtf8();
            if (pa_stream_connect_record(stream, source.constData(), nullptr, PA_STREAM_ADJUST_LATENCY) < 0)
                return true;
        }
        if (stream && pa_stream_get_state(stream) != PA_STREAM_CREATING) {
            streamReady = pa_stream_get_state(stream) == PA_STREAM_READY;
            return true;
        }
        return false;
    });
    m_answered = result.sourcesDone && !result.failed;
    m_timedOut = outcome == SoundServerClient::TimedOut;
    if (m_answered)
        m_microphones = result.microphones;
    if (streamReady) {
        m_recordable = result.defaultSource;
        m_recordedFormat = QString::fromLatin1(pa_sample_format_to_string(pa_stream_get_sample_spec(stream)->format));
    }
    // Before the client's connection goes.
    if (stream) {
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }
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

QString SoundServerProbe::recordableMicrophone() const
{
    return m_recordable;
}

QString SoundServerProbe::recordedFormat() const
{
    return m_recordedFormat;
}
