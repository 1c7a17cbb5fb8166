#include "sailfishapp.h"

#ifdef SONVIK_SILICA_STANDIN
#include "SilicaStandIn.h"
#endif

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickView>
#include <QTranslator>
#include <QUrl>

namespace SailfishApp {

namespace {

QString appName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// Found from the executable's own location only, so that neither the
// working directory nor the environment can swap the files that run.
QString dataPath(const QString &relative)
{
    const QDir binDir(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(binDir.filePath(QStringLiteral("../share/%1/").arg(appName()) + relative));
}

QString mainPagePath()
{
    return dataPath(QStringLiteral("qml/%1.qml").arg(appName()));
}

// As the phone's platform library looks: the file for the user's language,
// else the fallback. Swedish, the pages' own language, has a file without
// translations; the fallback is the English.
void installTranslation(QTranslator &translator)
{
    const QString dir = dataPath(QStringLiteral("translations"));
    if (translator.load(QLocale::system(), appName(), QStringLiteral("-"), dir)
        || translator.load(appName(), dir))
        QCoreApplication::installTranslator(&translator);
    else
        qWarning("Translation not found in %s", qPrintable(dir));
}

} // namespace

int main(int &argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTranslator translator;
    installTranslation(translator);

    const QString page = mainPagePath();
    if (!QFileInfo::exists(page)) {
        qCritical("Main page not found: %s", qPrintable(page));
        return 1;
    }

    QQuickView view;
#ifdef SONVIK_SILICA_STANDIN
    // The phone's platform library has the real module on its own path.
    SilicaStandIn::prepare(*view.engine(), SilicaStandIn::defaultPlatformDir());
#endif
    // Queued, so that a page which quits while it is still loading is heard
    // once the event loop runs.
    QObject::connect(view.engine(), &QQmlEngine::quit, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
#if QT_VERSION >= QT_VERSION_CHECK(5, 8, 0)
    // Qt.exit() and its signal came with Qt 5.8.
    QObject::connect(view.engine(), &QQmlEngine::exit, &app, &QCoreApplication::exit,
                     Qt::QueuedConnection);
#endif
    view.setTitle(QGuiApplication::applicationDisplayName());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl::fromLocalFile(page));
    if (view.status() != QQuickView::Ready) {
        for (const QQmlError &error : view.errors())
            qCritical("%s", qPrintable(error.toString()));
        return 1;
    }
    view.show();
    return app.exec();
}

} // namespace SailfishApp
