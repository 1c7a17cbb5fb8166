#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include "Qt56Compat.h"

// The real executable, started as a user would start it: where it finds its
// main page, what it does with a page that does not load, and how it is built
// and installed.
class tst_ApplicationShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainPage_data();
    void mainPage();
    void realMainPageLoads();
    void executableLayout();
    void installLayout();

private:
    QProcessEnvironment environment() const;

    QTemporaryDir m_dir;
};

namespace {

const QString executable = QStringLiteral(SONVIK_EXECUTABLE);
const QString appName = QStringLiteral("SonvikSailfish");

bool writeFile(const QString &dirtyPath, const QByteArray &content)
{
    // Qt 5.6 makes no folder through a "..".
    const QString path = QDir::cleanPath(dirtyPath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QString pagePath(const QString &root)
{
    return root + QStringLiteral("/share/%1/qml/%1.qml").arg(appName);
}

} // namespace

// No page may reach a real microphone: the sound server address leads nowhere.
QProcessEnvironment tst_ApplicationShell::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + filePathIn(m_dir, "none"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return env;
}

void tst_ApplicationShell::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(executable), qPrintable(executable));
}

void tst_ApplicationShell::mainPage_data()
{
    QTest::addColumn<QByteArray>("page"); // none at all when null
    QTest::addColumn<int>("exitCode"); // -1: any code but 0
    QTest::addColumn<QString>("stderrPattern");

#if QT_VERSION >= QT_VERSION_CHECK(5, 8, 0)
    // Qt.exit() came with Qt 5.8.
    QTest::newRow("exit code passes through")
            << QByteArray("import QtQuick 2.0\nItem { Component.onCompleted: Qt.exit(7) }\n") << 7
            << QString();
#endif
    QTest::newRow("native types registered")
            << QByteArray("import QtQuick 2.0\nimport Vellorin 1.0\n"
                          "Item {\n"
                          "    RecordingPageViewModel { id: recording }\n"
                          "    AudioDataVisualizer { id: graph }\n"
                          "    MatchingPageViewModel { id: matching }\n"
                          "    ResultPageViewModel { id: result }\n"
                          "    Component.onCompleted: {\n"
                          "        console.log('native types: ' + (recording.progress === '.' && graph.gaps === 1\n"
                          // An ArrayBuffer from Qt 5.7 on, a wrapped variant before.
                          "            && (matching.data.byteLength === 0 || String(matching.data) === '')\n"
                          "            && typeof result.isEmpty === 'boolean'\n"
                          "            && TypeToImageMapping.getImage('Kofot') === 'qrc:///tools/Kofot_Vit.png'))\n"
                          "        Qt.quit()\n"
                          "    }\n"
                          "}\n")
            << 0 << QStringLiteral("native types: true");
    QTest::newRow("missing page") << QByteArray() << -1 << QStringLiteral("Main page not found: .*/share/SonvikSailfish/qml/SonvikSailfish\\.qml");
    QTest::newRow("syntax error") << QByteArray("import QtQuick 2.0\nItem {\n") << -1
                                  << QStringLiteral("SonvikSailfish\\.qml:\\d+:\\d+: .*Expected token");
    QTest::newRow("unknown type") << QByteArray("import QtQuick 2.0\nItem { NoSuchItem {} }\n")
                                  << -1
                                  << QStringLiteral("SonvikSailfish\\.qml:2:\\d+: NoSuchItem is not a type");
}

// Each case runs a copy of the executable in a fresh tree, started from a
// folder full of decoy pages: only the page beside the executable counts.
void tst_ApplicationShell::mainPage()
{
    QFETCH(QByteArray, page);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrPattern);

    QTemporaryDir root;
    QVERIFY(QDir().mkpath(filePathIn(root, "bin")));
    QVERIFY(QFile::copy(executable, filePathIn(root, "bin/") + appName));
    if (!page.isNull())
        QVERIFY(writeFile(pagePath(root.path()), page));

    QTemporaryDir cwd;
    const QByteArray decoy("import QtQuick 2.0\nItem { Component.onCompleted: { console.log('decoy loaded'); Qt.quit() } }\n");
    for (const QString &path : {filePathIn(cwd, appName + ".qml"), filePathIn(cwd, "qml/" + appName + ".qml"),
                                pagePath(cwd.path()), pagePath(filePathIn(cwd, "bin/.."))})
        QVERIFY(writeFile(path, decoy));

    QProcess app;
    app.setProcessEnvironment(environment());
    app.setWorkingDirectory(cwd.path());
    app.start(filePathIn(root, "bin/") + appName, QStringList());
    QVERIFY(app.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(app.readAllStandardError());

    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    if (exitCode < 0)
        QVERIFY2(app.exitCode() != 0, qPrintable(errors));
    else
        QCOMPARE(app.exitCode(), exitCode);
    if (!stderrPattern.isEmpty())
        QVERIFY2(errors.contains(QRegularExpression(stderrPattern)), qPrintable(errors));
    QVERIFY2(!errors.contains(QLatin1String("decoy loaded")), qPrintable(errors));
}

// The staged page is the one that ships. It keeps running, so it is given
// time to load and bind, then ended; the engine's complaints would be on
// stderr by then.
void tst_ApplicationShell::realMainPageLoads()
{
    QProcess app;
    app.setProcessEnvironment(environment());
    app.start(executable, QStringList());
    QVERIFY(app.waitForStarted());
    const bool ended = app.waitForFinished(3000);
    if (!ended) {
        app.kill();
        app.waitForFinished();
    }
    const QString errors = QString::fromLocal8Bit(app.readAllStandardError());
    QVERIFY2(!ended, qPrintable(errors));

    const QRegularExpression qmlProblem(QStringLiteral(
            "\\.qml:\\d+|ReferenceError|TypeError|SyntaxError|is not a type|is not installed"));
    QVERIFY2(!errors.contains(qmlProblem), qPrintable(errors));
}

void tst_ApplicationShell::executableLayout()
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {"--file-header", "--dynamic", "--dyn-syms", "--wide", executable});
    if (!readelf.waitForStarted())
        QSKIP("readelf (binutils) is not installed");
    QVERIFY(readelf.waitForFinished());
    QCOMPARE(readelf.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(readelf.readAllStandardOutput());

    QVERIFY2(out.contains(QRegularExpression("Type:\\s+DYN ")), "not position-independent");
    QVERIFY2(out.contains(QRegularExpression("\\(FLAGS_1\\)\\s+Flags:.*\\bPIE\\b")), "no PIE flag");
    QVERIFY2(out.contains(QRegularExpression("\\(RUNPATH\\)\\s+Library runpath: \\[/usr/share/SonvikSailfish/lib\\]")),
             "wrong or missing RUNPATH");
    QVERIFY2(out.contains(QRegularExpression("\\bFUNC\\s+GLOBAL\\s+DEFAULT\\s+\\d+ main$",
                                             QRegularExpression::MultilineOption)),
             "main is not exported");
}

void tst_ApplicationShell::installLayout()
{
    QTemporaryDir destDir;
    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), destDir.path());
    install.setProcessEnvironment(env);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(SONVIK_CMAKE_COMMAND),
                  {"--install", QStringLiteral(SONVIK_BINARY_DIR), "--prefix", "/usr"});
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());

    const QDir usr(filePathIn(destDir, "usr"));
    QVERIFY(QFileInfo(usr.filePath("bin/" + appName)).isExecutable());
    QVERIFY(usr.exists(QStringLiteral("share/%1/qml/%1.qml").arg(appName)));
    QVERIFY(usr.exists(QStringLiteral("share/%1/translations/%1-en.qm").arg(appName)));
    QFile desktop(usr.filePath("share/applications/" + appName + ".desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    QVERIFY(desktop.readAll().contains("\nExec=" + appName.toUtf8() + "\n"));
}

QTEST_GUILESS_MAIN(tst_ApplicationShell)
#include "tst_ApplicationShell.moc"
