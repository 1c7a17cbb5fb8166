#include "RoadDriver.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QTest>
#include <QUrl>

#include "MatchingPageViewModel.h"
#include "RecordingPageViewModel.h"

RoadDriver::RoadDriver(const QString &mainPage)
    : m_mainPage(mainPage)
    , m_view(new QQuickView)
{
}

void RoadDriver::setWindowSize(const QSize &size)
{
    m_size = size;
}

void RoadDriver::addImportPath(const QString &path)
{
    m_view->engine()->addImportPath(path);
}

bool RoadDriver::load()
{
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setSource(QUrl::fromLocalFile(m_mainPage));
    if (m_view->status() != QQuickView::Ready)
        return false;
    if (m_size.isValid())
        m_view->resize(m_size);
    m_view->show();
    return QTest::qWaitForWindowExposed(m_view.data())
            && waitForPage(QStringLiteral("startPage"), 5000);
}

QQuickView *RoadDriver::view() const
{
    return m_view.data();
}

QObject *RoadDriver::stack() const
{
    QQuickItem *root = m_view->rootObject();
    return root ? root->findChild<QObject *>(QStringLiteral("stack")) : nullptr;
}

QQuickItem *RoadDriver::currentPage() const
{
    QObject *s = stack();
    return s ? s->property("currentItem").value<QQuickItem *>() : nullptr;
}

QString RoadDriver::currentPageName() const
{
    QQuickItem *page = currentPage();
    return page ? page->objectName() : QString();
}

QQuickItem *RoadDriver::pageAt(int index) const
{
    QVariant page;
    QMetaObject::invokeMethod(stack(), "get", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, index));
    return qobject_cast<QQuickItem *>(page.value<QObject *>());
}

int RoadDriver::depth() const
{
    return stack()->property("depth").toInt();
}

bool RoadDriver::isBusy() const
{
    return stack()->property("busy").toBool();
}

bool RoadDriver::waitUntilSettled(int milliseconds) const
{
    return QTest::qWaitFor([this] { return !isBusy(); }, milliseconds);
}

QQuickItem *RoadDriver::findItem(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

QQuickItem *RoadDriver::find(const QString &objectName) const
{
    return findItem(currentPage(), objectName);
}

bool RoadDriver::tap(const QString &objectName)
{
    // The stack ignores taps while a page slides in.
    if (!waitUntilSettled())
        return false;
    QQuickItem *item = find(objectName);
    if (!item)
        return false;
    clickItem(item);
    return true;
}

void RoadDriver::click(const QPointF &scenePoint)
{
    QTest::mouseClick(m_view.data(), Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
}

void RoadDriver::clickItem(QQuickItem *item)
{
    click(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void RoadDriver::pressKey(Qt::Key key)
{
    QTest::keyClick(m_view.data(), key);
}

void RoadDriver::clickItemWithin(QQuickItem *item)
{
    const QPointF point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent event(type, point, point, m_view->mapToGlobal(point.toPoint()), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.data(), &event);
    }
}

void RoadDriver::pressKeyWithin(Qt::Key key)
{
    for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.data(), &event);
    }
}

void RoadDriver::swipe(const QPointF &from, const QPointF &to)
{
    const int steps = 12;
    QTest::mousePress(m_view.data(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(m_view.data(), (from + (to - from) * i / steps).toPoint(), 10);
    QTest::mouseRelease(m_view.data(), Qt::LeftButton, Qt::NoModifier, to.toPoint(), 10);
}

bool RoadDriver::waitForPage(const QString &objectName, int milliseconds)
{
    return QTest::qWaitFor([&] { return currentPageName() == objectName; }, milliseconds);
}

int RoadDriver::recordingsAndAnalyses() const
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QQuickItem *root = m_view->rootObject();
    return root->findChildren<RecordingPageViewModel *>().size()
            + root->findChildren<MatchingPageViewModel *>().size();
}

QQuickItem *RoadDriver::push(const QString &pageFile, const QVariantMap &properties)
{
    const QUrl url = QUrl::fromLocalFile(QFileInfo(m_mainPage).dir().filePath(pageFile));
    QVariant page;
    QMetaObject::invokeMethod(stack(), "push", Q_RETURN_ARG(QVariant, page),
                              Q_ARG(QVariant, url), Q_ARG(QVariant, properties));
    return qobject_cast<QQuickItem *>(page.value<QObject *>());
}

bool RoadDriver::identify()
{
    // Limits for a loaded machine, not for how long the pages take: a page
    // that comes at all comes well within them.
    const int limit = 30000;
    return tap(QStringLiteral("listenButton"))
            && waitForPage(QStringLiteral("recordingPage"), limit)
            && waitForPage(QStringLiteral("matchingPage"), limit)
            && waitForPage(QStringLiteral("resultPage"), limit)
            && tap(QStringLiteral("againButton"))
            && waitForPage(QStringLiteral("startPage"), limit);
}
