#include "RoadDriver.h"

#include <QTest>

RoadDriver::RoadDriver(const QString &mainPage)
    : m_mainPage(mainPage)
{
}

bool RoadDriver::load()
{
    m_view.reset(new QQuickView);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setSource(QUrl::fromLocalFile(m_mainPage));
    if (m_view->status() != QQuickView::Ready)
        return false;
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
    return m_view->rootObject()->findChild<QObject *>(QStringLiteral("stack"));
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
    if (!QTest::qWaitFor([this] { return !stack()->property("busy").toBool(); }, 5000))
        return false;
    QQuickItem *item = find(objectName);
    if (!item)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_view.data(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool RoadDriver::waitForPage(const QString &objectName, int milliseconds)
{
    return QTest::qWaitFor([&] { return currentPageName() == objectName; }, milliseconds);
}

bool RoadDriver::identify()
{
    return tap(QStringLiteral("listenButton"))
            && waitForPage(QStringLiteral("recordingPage"), 2000)
            && waitForPage(QStringLiteral("matchingPage"), 5000)
            && waitForPage(QStringLiteral("resultPage"), 6000)
            && tap(QStringLiteral("againButton"))
            && waitForPage(QStringLiteral("startPage"), 2000);
}
