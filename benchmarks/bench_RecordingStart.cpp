// What the sound server probe adds to the start of a recording on a live
// server: a recording as the page makes it (probe, then Qt's input) against
// the same input opened straight away as before the probe, and the probe on
// its own, in interleaved rounds; each start ends with the recording:
// build/benchmarks/bench_RecordingStart [rounds].
#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QCoreApplication>
#include <QTextStream>

#include <functional>
#include <vector>

#include "BoundedBuffer.h"
#include "PulseServer.h"
#include "RecordingPageViewModel.h"
#include "SoundServerProbe.h"

#include "Interleaved.h"

namespace {

// The input as the recording opened it before it asked the server first.
int startWithoutProbe()
{
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    BoundedBuffer buffer(RecordingPageViewModel::MaxCapturedBytes);
    QAudioInput input(device, device.preferredFormat());
    buffer.open(QIODevice::WriteOnly);
    input.setNotifyInterval(10);
    input.start(&buffer);
    const int error = input.error();
    input.stop();
    return error;
}

int startWithProbe()
{
    RecordingPageViewModel recording;
    return recording.progress().size();
}

int probeAlone()
{
    const SoundServerProbe probe;
    return probe.microphones().size();
}

void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg)
        QTextStream(stderr) << text << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 41;
    QTextStream out(stdout);
    out << "built with " << SONVIK_BENCH_BUILD << '\n';

    PulseServer server;
    if (!server.start()) {
        QTextStream(stderr) << server.errorString() << '\n';
        return 1;
    }
    qputenv("PULSE_SERVER", server.address().toUtf8());
    server.play(PulseServer::toolBuzz(500));
    qInstallMessageHandler(quiet);
    // Qt's plugin makes its connection on first use, once per process.
    startWithoutProbe();

    const std::vector<Interleaved::Figures> figures = Interleaved::measure<int>(
            rounds, { startWithoutProbe, startWithProbe, probeAlone });
    out << "over " << rounds << " rounds, milliseconds (min / median):\n";
    const char *names[] = { "start without the probe", "start with the probe", "probe alone" };
    for (size_t i = 0; i < figures.size(); ++i)
        out << "  " << names[i] << ": " << figures[i].min << " / " << figures[i].median << '\n';
    out << "with / without (medians): " << figures[1].median / figures[0].median << '\n';
    out << "probe's share of the start (medians): " << figures[2].median / figures[1].median << '\n';
    return 0;
}
