#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QElapsedTimer>
#include <QQuickPaintedItem>
#include <QSignalSpy>
#include <QTest>
#include <ctime>

#include <sys/resource.h>

#include "MemoryGrowth.h"
#include "PulseServer.h"
#include "AudioDataVisualizer.h"
#include "QmlTypes.h"
#include "RecordingPageViewModel.h"
#include "RoadDriver.h"

// The whole application road in one process, as a user meets it, with a
// private sound server playing a tool's buzz in real time:
//   - CPU seconds of one recording with the live graph, against the same
//     page whose graph stands still (what drawing the page costs anyway);
//   - the heap in use at rest after each of 50 identifications, as the tests
//     bound it, beside resident memory, and the peak;
//   - the peak of the same road with a microphone that delivers nothing;
//   - the CPU of one script engine collection in the middle of a recording,
//     as the recording page's graph feed asks for one on every frame.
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
    QVector<double> live, still, endHeap;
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
        if (!frozen)
            endHeap << ProcessMemory::mainArenaInUseMB();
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
    // What the graph's snapshots hold on the GUI thread until collected.
    std::sort(endHeap.begin(), endHeap.end());
    printf("heap in use of the GUI thread as a recording ends (median of %d): %.2f MB\n", rounds,
           endHeap[endHeap.size() / 2]);
    return 0;
}

double threadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// The recording page's feed collects once per frame it feeds; here the
// same collection is timed on its own, between the feed's frames.
int gcChild(int rounds)
{
    RoadDriver road(mainPage);
    if (!road.load())
        qFatal("main page did not load");
    QQmlEngine *engine = road.view()->engine();
    QVector<double> costs;
    int feeds = 0;
    // Collections up to half a second before the recording ends, so that
    // none falls into the page's move.
    const int length = RecordingPageViewModel::RecordingSeconds;
    const int window = length * 1000 - 500;
    for (int round = 0; round < rounds; ++round) {
        if (!road.tap(QStringLiteral("listenButton")) || !road.waitForPage(QStringLiteral("recordingPage")))
            qFatal("no recording page");
        QObject *feed = road.currentPage()->findChild<QObject *>(QStringLiteral("graphFeed"));
        if (!feed)
            qFatal("no graph feed on the recording page");
        QSignalSpy fed(feed, SIGNAL(triggered()));
        QElapsedTimer clock;
        clock.start();
        while (road.currentPageName() == QLatin1String("recordingPage") && clock.elapsed() < window) {
            QTest::qWait(25);
            const double before = threadCpuMicroseconds();
            engine->collectGarbage();
            costs << threadCpuMicroseconds() - before;
        }
        if (!road.waitForPage(QStringLiteral("matchingPage")))
            qFatal("recording did not end");
        feeds += fed.count();
        if (!road.waitForPage(QStringLiteral("resultPage")) || !road.waitUntilSettled())
            qFatal("road broken");
        road.swipeBack();
        if (!road.waitForPage(QStringLiteral("startPage")) || !road.waitUntilSettled())
            qFatal("road broken");
    }
    std::sort(costs.begin(), costs.end());
    printf("gc() during a recording (%d collections): median %.0f us, 90th percentile %.0f us; "
           "the feed ran %.1f times a second\n",
           costs.size(), costs[costs.size() / 2], costs[costs.size() * 9 / 10], feeds / (double(length) * rounds));
    return 0;
}

// The recording page's graph at a phone's size, with what it shows after a
// second, in a window of its own, repainted frame after frame into each
// render target in turn.
int paintChild(int width, qreal ratio, int frames)
{
    QSizeF size;
    QByteArray data;
    {
        RoadDriver road(mainPage);
        road.setWindowSize(QSize(width, width * 16 / 9));
        road.setPixelRatio(ratio);
        if (!road.load())
            qFatal("main page did not load");
        if (!road.tap(QStringLiteral("listenButton")) || !road.waitForPage(QStringLiteral("recordingPage")))
            qFatal("no recording page");
        QTest::qWait(1000);
        QQuickItem *graph = road.find(QStringLiteral("liveGraph"));
        if (!graph)
            qFatal("no graph");
        size = QSizeF(graph->width(), graph->height());
        data = graph->property("data").toByteArray();
    }
    QQuickWindow window;
    window.resize(size.toSize());
    AudioDataVisualizer graph;
    graph.setSize(size);
    graph.setColor(Qt::white);
    graph.setHighlightColor(Qt::yellow);
    graph.setData(data);
    graph.setParentItem(window.contentItem());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("window not shown");
    const QList<QQuickPaintedItem::RenderTarget> targets { QQuickPaintedItem::Image,
                                                           QQuickPaintedItem::FramebufferObject };
    QVector<double> costs[2];
    for (int round = 0; round < 2 * frames; ++round) {
        const int t = round % 2;
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        graph.setRenderTarget(targets[t]);
        graph.update();
        if (!swapped.wait(1000)) // the switch itself
            qFatal("no frame");
        swapped.clear();
        const double before = cpuSeconds();
        graph.update();
        if (!swapped.wait(1000))
            qFatal("no frame");
        costs[t] << (cpuSeconds() - before) * 1e3;
    }
    for (QVector<double> &c : costs)
        std::sort(c.begin(), c.end());
    const int w = int(size.width()), h = int(size.height());
    printf("graph %dx%d px (screen %d px wide): CPU per frame, median of %d: image %.2f ms, framebuffer object %.2f ms; "
           "texture bytes per frame: image %d, framebuffer object 0\n",
           w, h, width, frames, costs[0][frames / 2], costs[1][frames / 2], w * h * 4);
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
    // Qt 5.6 has no software renderer and draws with OpenGL (under Xvfb).
    if (!qEnvironmentVariableIsSet("SONVIK_BENCH_OPENGL"))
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
    if (args.value(0) == QLatin1String("--cpu") || args.value(0) == QLatin1String("--memory")
        || args.value(0) == QLatin1String("--gc") || args.value(0) == QLatin1String("--paint")) {
        QGuiApplication app(argc, argv);
        registerQmlTypes();
        if (args[0] == QLatin1String("--cpu"))
            return cpuChild(args.value(1).toInt());
        if (args[0] == QLatin1String("--gc"))
            return gcChild(args.value(1).toInt());
        if (args[0] == QLatin1String("--paint"))
            return paintChild(args.value(1).toInt(), args.value(2).toDouble(), args.value(3).toInt());
        return memoryChild(args.value(1).toInt(), args.value(2) == QLatin1String("table"));
    }

    QCoreApplication app(argc, argv);
    printf("built with %s\n", SONVIK_BENCH_BUILD);
    fflush(stdout);
    const int identifications = args.value(0, QStringLiteral("50")).toInt();
    printf("Qt %s\n", qVersion());
    fflush(stdout);
    runChild({QStringLiteral("--cpu"), QStringLiteral("5")}, true);
    runChild({QStringLiteral("--gc"), QStringLiteral("3")}, true);
    // The render target matters only where the scene graph draws with
    // OpenGL: Qt 5.6 always, the desktop's Qt only with SONVIK_BENCH_OPENGL.
    if (qEnvironmentVariableIsSet("SONVIK_BENCH_OPENGL") || QT_VERSION < QT_VERSION_CHECK(5, 8, 0)) {
        runChild({QStringLiteral("--paint"), QStringLiteral("540"), QStringLiteral("1.0"), QStringLiteral("200")}, true);
        runChild({QStringLiteral("--paint"), QStringLiteral("720"), QStringLiteral("1.25"), QStringLiteral("200")}, true);
        runChild({QStringLiteral("--paint"), QStringLiteral("1080"), QStringLiteral("1.75"), QStringLiteral("200")}, true);
    }
    printf("Live sound, %d identifications:\n", identifications);
    fflush(stdout);
    runChild({QStringLiteral("--memory"), QString::number(identifications), QStringLiteral("table")}, true);
    printf("No microphone, 5 identifications:\n");
    fflush(stdout);
    runChild({QStringLiteral("--memory"), QStringLiteral("5")}, false);
    return 0;
}
