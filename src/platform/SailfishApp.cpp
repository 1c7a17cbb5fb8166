#include "SailfishApp.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QUrl>

namespace SailfishApp {

namespace {

// Found from the executable's own location only, so that neither the
// working directory nor the environment can swap the pages that run.
QString mainPagePath()
{
    const QString appName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QDir binDir(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(binDir.filePath(QStringLiteral("../share/%1/qml/%1.qml").arg(appName)));
}

} // namespace

int main(int &argc, char **argv)
{
    QGuiApplication app(argc, argv);

    const QString page = mainPagePath();
    if (!QFileInfo::exists(page)) {
        qCritical("Main page not found: %s", qPrintable(page));
        return 1;
    }

    QQuickView view;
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
