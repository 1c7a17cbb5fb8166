#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <sys/resource.h>

#include "MemoryGrowth.h"
#include "PulseServer.h"
#include "QmlTypes.h"
#include "RoadDriver.h"

// The whole application road in one process, as a user meets it, with a
// private sound server playing a tool's buzz in real time:
//   - CPU seconds of one 3 s recording with the live graph, against the same
//     page whose graph stands still (what drawing the page costs anyway);
//   - the heap in use at rest after each of 50 identifications, as the tests
//     bound it, beside resident memory, and the peak;
//   - the peak of the same road with a microphone that delivers nothing.
// Each measurement runs in a child process of its own, since the sound
// system is chosen once per process.

namespace {

const QString mainPage = QStringLiteral(SONVIK_QML_DIR "/SonvikSailfish.qml");

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Stops the recording page's graph from following the recording, leaving
// everything else on the page running.
void freezeGraph(RoadDriver &road)
{
    QObject *feed = road.currentPage()->findChild<QObject *>(QStringLiteral("graphFeed"));
    if (!feed)
        qFatal("no graph feed on the recording page");
    feed->setProperty("running", false);
}

int cpuChild(int rounds)
{
    RoadDriver road(mainPage);
    if (!road.load())
        qFatal("main page did not load");
    QVector<double> live, still;
    for (int round = 0; round < 2 * rounds; ++round) {
        const bool frozen = round % 2;
        if (!road.tap(QStringLiteral("listenButton")) || !road.waitForPage(QStringLiteral("recordingPage")))
            qFatal("no recording page");
        if (frozen)
            freezeGraph(road);
        const double before = cpuSeconds();
        if (!road.waitForPage(QStringLiteral("matchingPage")))
            qFatal("recording did not end");
        (frozen ? still : live) << cpuSeconds() - before;
        if (!road.waitForPage(QStringLiteral("resultPage")) || !road.waitUntilSettled())
            qFatal("road broken");
        road.swipeBack();
        if (!road.waitForPage(QStringLiteral("startPage")) || !road.waitUntilSettled())
            qFatal("road broken");
    }
    std::sort(live.begin(), live.end());
    std::sort(still.begin(), still.end());
    const double liveMedian = live[live.size() / 2], stillMedian = still[still.size() / 2];
    printf("CPU per recording (median of %d): live graph %.3f s, still graph %.3f s, ratio %.2f\n",
           rounds, liveMedian, stillMedian, liveMedian / stillMedian);
    return 0;
}

int memoryChild(int identifications, bool table)
{
    RoadDriver road(mainPage);
    if (!road.load())
        qFatal("main page did not load");
    MemoryGrowth memory(road.view(), road.view()->engine());
    if (!memory.sample())
        qFatal("no frame rendered");
    printf("  idle after start: heap in use %.2f MB, RSS %.1f MB\n", memory.lastMB(), ProcessMemory::residentMB());
    for (int i = 1; i <= identifications; ++i) {
        if (!road.identify() || !road.waitUntilSettled())
            qFatal("road broken at identification %d (page %s)", i, qPrintable(road.currentPageName()));
        if (!memory.sample())
            qFatal("no frame rendered");
        if (table && (i <= 5 || i % 5 == 0)) {
            printf("  after %2d: heap in use %.2f MB (kept free %.2f MB), RSS %.1f MB\n", i, memory.lastMB(),
                   ProcessMemory::heapKeptFreeMB(), ProcessMemory::residentMB());
        }
        fflush(stdout);
    }
    // The tests' warm-up is two identifications: the samples from then on.
    if (memory.count() > 2 + MemoryGrowth::MinimumSamples) {
        printf("  heap in use per identification after the second: %.3f MB (tests allow %.2f)\n",
               memory.slopeMB(2), MemoryGrowth::GrowthLimitMB);
    }
    printf("  peak RSS: %.1f MB\n", ProcessMemory::peakResidentMB());
    return 0;
}

int runChild(const QStringList &args, bool withSound)
{
    PulseServer server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (withSound) {
        if (!server.start())
            qFatal("sound server: %s", qPrintable(server.errorString()));
        server.play(PulseServer::toolBuzz(1000));
        env.insert(QStringLiteral("PULSE_SERVER"), server.address());
    } else {
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/sonvik-bench"));
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // The heap in use counted as the tests count it (tests/CMakeLists.txt).
    env.insert(QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.tcache_count=0"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), args);
    child.waitForFinished(-1);
    return child.exitCode();
}

} // namespace

int main(int argc, char **argv)
{
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.value(0) == QLatin1String("--cpu") || args.value(0) == QLatin1String("--memory")) {
        QGuiApplication app(argc, argv);
        registerQmlTypes();
        if (args[0] == QLatin1String("--cpu"))
            return cpuChild(args.value(1).toInt());
        return memoryChild(args.value(1).toInt(), args.value(2) == QLatin1String("table"));
    }

    QCoreApplication app(argc, argv);
    printf("built with %s\n", SONVIK_BENCH_BUILD);
    fflush(stdout);
    const int identifications = args.value(0, QStringLiteral("50")).toInt();
    runChild({QStringLiteral("--cpu"), QStringLiteral("5")}, true);
    printf("Live sound, %d identifications:\n", identifications);
    fflush(stdout);
    runChild({QStringLiteral("--memory"), QString::number(identifications), QStringLiteral("table")}, true);
    printf("No microphone, 5 identifications:\n");
    fflush(stdout);
    runChild({QStringLiteral("--memory"), QStringLiteral("5")}, false);
    return 0;
}
