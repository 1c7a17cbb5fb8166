// Start-up to the first shown frame of the real pages against a minimal QML
// window: build/benchmarks/bench_Startup [rounds (61)] [warm-ups (3)].
//
// Two copies of the staged application, the same executable and platform
// stand-in in both; one keeps the real main page, the other has a page with
// one rectangle and one text. Each start is a child process, timed from its
// start to the render loop's report of its first frame, then ended. Starts
// alternate between the copies so that both see the same machine load.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "FileTree.h"
#include "Qt56Compat.h"

namespace {

const QString appName = QStringLiteral("SonvikSailfish");
const QString executable = QStringLiteral(SONVIK_EXECUTABLE);
const QString dataDir = QStringLiteral(SONVIK_DATA_STAGE_DIR);

// The software render loop reports every frame it renders under this
// category; its first report is the first frame of the window.
const QByteArray frameRule("qt.scenegraph.time.renderloop=true");
const QByteArray frameMark("Frame rendered with");

const QByteArray minimalPage("import QtQuick 2.6\n"
                             "\n"
                             "Rectangle {\n"
                             "    width: 540\n"
                             "    height: 960\n"
                             "    color: \"black\"\n"
                             "    Text {\n"
                             "        anchors.centerIn: parent\n"
                             "        text: \"Sonvik\"\n"
                             "        color: \"white\"\n"
                             "    }\n"
                             "}\n");


// <root>/bin/<app> and <root>/share/<app>/..., as the executable finds its
// files beside itself.
bool stage(const QString &root, const QByteArray &mainPage)
{
    const QString bin = root + QStringLiteral("/bin/") + appName;
    const QString share = root + QStringLiteral("/share/") + appName;
    if (!QDir().mkpath(root + QStringLiteral("/bin")) || !QFile::copy(executable, bin)
        || !copyTree(dataDir, share))
        return false;
    if (mainPage.isNull())
        return true;
    QFile page(share + QStringLiteral("/qml/") + appName + QStringLiteral(".qml"));
    return page.open(QIODevice::WriteOnly | QIODevice::Truncate) && page.write(mainPage) == mainPage.size();
}

struct Copy
{
    const char *name;
    QString root;
    std::vector<double> times; // ms
};

// Milliseconds from the start of the process to its first frame, or a
// negative value with the child's output in `errors` when none came.
double timeToFirstFrame(const Copy &copy, const QProcessEnvironment &env, QByteArray &errors)
{
    QProcess app;
    app.setProcessEnvironment(env);
    app.setReadChannel(QProcess::StandardError);
    app.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    app.start(copy.root + QStringLiteral("/bin/") + appName, QStringList());
    double elapsed = -1;
    QByteArray output;
    while (app.waitForReadyRead(30000)) {
        output += app.readAllStandardError();
        if (output.contains(frameMark)) {
            elapsed = timer.nsecsElapsed() / 1e6;
            break;
        }
    }
    if (app.state() != QProcess::NotRunning) {
        app.kill();
        app.waitForFinished();
    }
    if (elapsed < 0)
        errors = output + app.readAllStandardError();
    return elapsed;
}

struct Figures
{
    double min;
    double q1;
    double median;
    double q3;
    double max;
};

Figures figures(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    const size_t n = t.size();
    return {t.front(), t[n / 4], t[n / 2], t[(3 * n) / 4], t.back()};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 61;
    const int warmUps = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    QTextStream out(stdout);
    QTextStream err(stderr);

    QTemporaryDir dir;
    if (!dir.isValid()) {
        err << "no temporary folder\n";
        return 1;
    }
    Copy real{"real pages", filePathIn(dir, QStringLiteral("real")), {}};
    Copy minimal{"minimal window", filePathIn(dir, QStringLiteral("minimal")), {}};
    if (!stage(real.root, QByteArray()) || !stage(minimal.root, minimalPage)) {
        err << "could not copy " << executable << " and " << dataDir << "\n";
        return 1;
    }

    // No page may reach a real sound server, and the compiled pages the QML
    // engine caches go with the temporary folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + filePathIn(dir, QStringLiteral("none")));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QString::fromLatin1(frameRule));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), filePathIn(dir, QStringLiteral("cache")));
    env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));

    out << "built with " << SONVIK_BENCH_BUILD << "\n"
        << "process start to first frame (offscreen, software), " << warmUps << " warm-up and " << rounds
        << " interleaved starts each\n";
    out.flush();

    // Each round swaps which copy starts first, so that neither always
    // follows the other.
    for (int r = 0; r < warmUps + rounds; ++r) {
        Copy *order[] = {&real, &minimal};
        if (r % 2)
            std::swap(order[0], order[1]);
        for (Copy *copy : order) {
            QByteArray errors;
            const double ms = timeToFirstFrame(*copy, env, errors);
            if (ms < 0) {
                err << copy->name << ": no frame\n" << errors << "\n";
                return 1;
            }
            if (r < warmUps)
                out << "  warm-up " << copy->name << ": " << ms << " ms\n";
            else
                copy->times.push_back(ms);
        }
        out.flush();
    }

    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(1);
    for (const Copy *copy : {&minimal, &real}) {
        const Figures f = figures(copy->times);
        out << "  " << QString::fromLatin1(copy->name).leftJustified(15) << "median " << f.median
            << " ms, quartiles " << f.q1 << " .. " << f.q3 << ", min " << f.min << ", max " << f.max << "\n";
    }
    out.setRealNumberPrecision(3);
    const Figures r = figures(real.times);
    const Figures m = figures(minimal.times);
    out << "  real / minimal: " << r.median / m.median << " (medians), " << r.min / m.min << " (minima)\n";
    return 0;
}
