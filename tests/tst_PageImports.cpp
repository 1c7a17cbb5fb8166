#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include "LegacyRandom.h"
#include "MaterialRepository.h"
#include "MessageLog.h"
#include "PinnedClock.h"
#include "QmlTypes.h"
#include "SampleMatch.h"
#include "SilicaStandIn.h"
#include "ToolRepository.h"

// The pages as installed, with their imports as written. The phone has
// QtQuick 2.6 and no Controls; on the desktop a versioned import hides what
// later revisions added, so a page that loads here without a warning uses
// nothing newer than its imports allow.
class tst_PageImports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importsAreAllowed_data() { addPageRows(); }
    void importsAreAllowed();
    void loadsWithoutWarnings_data() { addPageRows(); }
    void loadsWithoutWarnings();
    void catalogueCountsOnlyFromTheNativeSide();

private:
    void addPageRows();

    QScopedPointer<MessageLog> m_log;
};

namespace {

// Highest minor version of each module that the phone has and the store allows.
const QHash<QString, QPair<int, int>> &allowedModules()
{
    static const QHash<QString, QPair<int, int>> modules = {
        { QStringLiteral("QtQuick"), { 2, 6 } },
        { QStringLiteral("QtQuick.Window"), { 2, 2 } },
        { QStringLiteral("QtMultimedia"), { 5, 6 } },
        { QStringLiteral("Sailfish.Silica"), { 1, 0 } },
        { QStringLiteral("Vellorin"), { 1, 0 } },
    };
    return modules;
}

QString pagePath(const QString &name)
{
    return QStringLiteral(SONVIK_QML_DIR "/") + name;
}

} // namespace

void tst_PageImports::initTestCase()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/sonvik-test");
    registerQmlTypes();
    m_log.reset(new MessageLog(8));
}

void tst_PageImports::addPageRows()
{
    QTest::addColumn<QString>("name");
    const QDir dir(QStringLiteral(SONVIK_QML_DIR));
    QStringList pages = dir.entryList({ QStringLiteral("*.qml") });
    QVERIFY(pages.contains(QStringLiteral("SonvikSailfish.qml")));
    for (const QString &cover : QDir(dir.filePath(QStringLiteral("cover"))).entryList({ QStringLiteral("*.qml") }))
        pages << QStringLiteral("cover/") + cover;
    for (const QString &name : pages)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_PageImports::importsAreAllowed()
{
    QFETCH(QString, name);
    QFile file(pagePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));

    static const QRegularExpression importLine(QStringLiteral("^\\s*import\\s"));
    static const QRegularExpression module(
        QStringLiteral("^\\s*import\\s+([\\w.]+)\\s+(\\d+)\\.(\\d+)(\\s+as\\s+\\w+)?\\s*;?\\s*$"));
    // A folder or script of the pages' own, by a path without a scheme.
    static const QRegularExpression directory(
        QStringLiteral("^\\s*import\\s+\"([^\":]+)\"(\\s+as\\s+\\w+)?\\s*;?\\s*$"));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!importLine.match(line).hasMatch() || directory.match(line).hasMatch())
            continue;
        const QRegularExpressionMatch match = module.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const auto allowed = allowedModules().constFind(match.captured(1));
        QVERIFY2(allowed != allowedModules().constEnd(), qPrintable(line));
        QVERIFY2(match.captured(2).toInt() == allowed->first && match.captured(3).toInt() <= allowed->second,
                 qPrintable(line));
    }
}

void tst_PageImports::loadsWithoutWarnings()
{
    QFETCH(QString, name);
    m_log->takePageWarnings();
    // Seeded so that the result page draws rows and builds its cards, at a
    // second whose matches all make rows.
    LegacyRandom::seed(0);
    LegacyRandom::draw();
    const PinnedClock clock(1700000000);
    {
        QQmlEngine engine;
        SilicaStandIn::prepare(engine, QStringLiteral(SONVIK_PLATFORM_DIR));
        // A page alone is on no stack; what the platform offers by name
        // is there all the same.
        QQmlComponent emptyStack(&engine);
        emptyStack.setData("import QtQuick 2.6\nItem { property Item currentPage; function find(f) { return null } }",
                           QUrl());
        QScopedPointer<QObject> stack(emptyStack.create());
        engine.rootContext()->setContextProperty(QStringLiteral("pageStack"), stack.data());
        // ... and so is the window's identification.
        QQmlComponent identificationType(&engine, QUrl::fromLocalFile(pagePath(QStringLiteral("Identification.qml"))));
        QScopedPointer<QObject> identification(identificationType.create());
        QVERIFY2(identification, qPrintable(identificationType.errorString()));
        engine.rootContext()->setContextProperty(QStringLiteral("identification"), identification.data());
        QQmlComponent component(&engine);
        QFile file(pagePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (file.readAll().contains("pragma Singleton")) {
            // A singleton is not created on its own: a page next to it reads it.
            component.setData(QStringLiteral("import QtQml 2.2\nimport \".\"\nQtObject { property var used: %1 }")
                                  .arg(QFileInfo(name).completeBaseName()).toUtf8(),
                              QUrl::fromLocalFile(pagePath(QStringLiteral("Uses") + name)));
        } else {
            component.loadUrl(QUrl::fromLocalFile(pagePath(name)));
        }
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));

        QQuickWindow window;
        window.resize(540, 960);
        QScopedPointer<QObject> object(component.beginCreate(engine.rootContext()));
        QVERIFY2(object, qPrintable(component.errorString()));
        // As the stack hands them over: an empty recording, a match, the
        // window's size.
        if (QQmlProperty(object.data(), QStringLiteral("recorded")).isValid())
            QQmlProperty::write(object.data(), QStringLiteral("recorded"), QByteArray());
        const QVariantMap match = sampleMatch(true);
        if (QQmlProperty(object.data(), QStringLiteral("match")).isValid())
            QQmlProperty::write(object.data(), QStringLiteral("match"), match);
        if (auto *item = qobject_cast<QQuickItem *>(object.data())) {
            item->setParentItem(window.contentItem());
            item->setSize(window.size());
        }
        component.completeCreate();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(100);
    }
    const QStringList warnings = m_log->takePageWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

// A tool added to the catalogue changes the count wherever it is shown: the
// pages read it from the native side, and neither they nor the docs write it.
void tst_PageImports::catalogueCountsOnlyFromTheNativeSide()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.2\nimport Vellorin 1.0\nQtObject { property int count: ResultPageViewModel.ToolCount }",
                      QUrl());
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("count").toInt(), ToolRepository::toolCount);

    // Neither count is written out where a changed catalogue would leave it wrong.
    const int materialCount = MaterialRepository().getAll().size();
    const QRegularExpression written(QStringLiteral("(?<![\\w#.,-])(%1|%2)(?![\\w.,])")
                                             .arg(ToolRepository::toolCount)
                                             .arg(materialCount));
    QStringList files = {QStringLiteral("README.md")};
    for (const QString &folder : {QStringLiteral("docs"), QStringLiteral("pages"), QStringLiteral("pages/cover")}) {
        const QDir dir(QStringLiteral(SONVIK_SOURCE_DIR "/") + folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.md"), QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files))
            files << folder + QLatin1Char('/') + name;
    }
    QVERIFY(files.size() > 10);
    QStringList found;
    for (const QString &name : files) {
        QFile file(QStringLiteral(SONVIK_SOURCE_DIR "/") + name);
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(name));
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            if (written.match(QString::fromUtf8(file.readLine())).hasMatch())
                found << QStringLiteral("%1:%2").arg(name).arg(line);
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("a catalogue count written out (a page reads ResultPageViewModel.ToolCount, a doc need not say it): ")
                                         + found.join(QStringLiteral(", "))));
}

QTEST_MAIN(tst_PageImports)
#include "tst_PageImports.moc"
