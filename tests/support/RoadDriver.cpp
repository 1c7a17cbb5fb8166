#include "RoadDriver.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "MatchingPageViewModel.h"
#include "RecordingPageViewModel.h"
#include "SilicaStandIn.h"
#include "Qt56Compat.h"

RoadDriver::RoadDriver(const QString &mainPage)
    : m_mainPage(mainPage)
    , m_view(new QQuickView)
{
}

void RoadDriver::setWindowSize(const QSize &size)
{
    m_size = size;
}

void RoadDriver::setPixelRatio(qreal ratio)
{
    m_pixelRatio = ratio;
}

bool RoadDriver::load()
{
    SilicaStandIn::prepare(*m_view->engine(), QStringLiteral(SONVIK_PLATFORM_DIR), m_pixelRatio);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setSource(QUrl::fromLocalFile(m_mainPage));
    if (m_view->status() != QQuickView::Ready)
        return false;
    if (m_size.isValid())
        m_view->resize(m_size);
    m_view->show();
    // The cover comes once the window has shown its first frame.
    return QTest::qWaitForWindowExposed(m_view.data()) && waitForPage(QStringLiteral("startPage"))
            && QTest::qWaitFor([this] { return cover() != nullptr; }, PageTimeout);
}

QQuickView *RoadDriver::view() const
{
    return m_view.data();
}

QObject *RoadDriver::stack() const
{
    QQuickItem *root = m_view->rootObject();
    return root ? root->property("pageStack").value<QObject *>() : nullptr;
}

QQuickItem *RoadDriver::currentPage() const
{
    QObject *s = stack();
    return s ? s->property("currentPage").value<QQuickItem *>() : nullptr;
}

QString RoadDriver::currentPageName() const
{
    QQuickItem *page = currentPage();
    return page ? page->objectName() : QString();
}

QQuickItem *RoadDriver::pageAt(int index) const
{
    // The stack lists its pages only to a function of the pages' own; a
    // page that is sliding off is no longer among them.
    QQmlExpression list(m_view->engine()->rootContext(), m_view->rootObject(),
                        QStringLiteral("(function() { var pages = []; pageStack.find(function(page) {"
                                       " pages.unshift(page); return false }); return pages })()"));
    const QVariantList pages = list.evaluate().toList();
    return index >= 0 && index < pages.size() ? qobject_cast<QQuickItem *>(pages.at(index).value<QObject *>())
                                              : nullptr;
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
    // The stack is busy only while a transition runs, as the phone's: a
    // page that a swipe left in its place is back there once it snapped back.
    return QTest::qWaitFor([this] {
        QQuickItem *page = currentPage();
        return !isBusy() && !stack()->property("dragInProgress").toBool()
                && (!page || page->mapToItem(qobject_cast<QQuickItem *>(stack()), QPointF()) == QPointF());
    }, milliseconds);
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
    hold(from, to);
    letGo();
}

void RoadDriver::hold(const QPointF &from, const QPointF &to)
{
    const int steps = 12;
    QTest::mousePress(m_view.data(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(m_view.data(), (from + (to - from) * i / steps).toPoint(), 10);
    m_finger = to;
}

void RoadDriver::letGo()
{
    QTest::mouseRelease(m_view.data(), Qt::LeftButton, Qt::NoModifier, m_finger.toPoint(), 10);
}

void RoadDriver::swipeBack()
{
    // The stack takes no swipe while a page slides in.
    waitUntilSettled();
    const QSizeF size = m_view->size();
    swipe(QPointF(size.width() * 0.1, size.height() * 0.5), QPointF(size.width() * 0.9, size.height() * 0.5));
}

bool RoadDriver::pullDown(const QString &menuItemName)
{
    if (!waitUntilSettled())
        return false;
    QQuickItem *item = find(menuItemName);
    if (!item)
        return false;
    QSignalSpy chosen(item, SIGNAL(clicked()));
    // Half the window down is always past the menu's one item.
    const QSizeF size = m_view->size();
    swipe(QPointF(size.width() / 2, size.height() * 0.3), QPointF(size.width() / 2, size.height() * 0.8));
    return chosen.count() == 1 || chosen.wait(PageTimeout);
}

QQuickItem *RoadDriver::cover() const
{
    QQuickItem *root = m_view->rootObject();
    return root ? root->findChild<QQuickItem *>(QStringLiteral("cover")) : nullptr;
}

QString RoadDriver::coverText(const QString &objectName) const
{
    // The cover is out of the window's sight; what it shows is its text.
    QQuickItem *label = findItem(cover(), objectName);
    return label ? label->property("text").toString() : QString();
}

bool RoadDriver::triggerCoverAction()
{
    QObject *action = cover() ? cover()->findChild<QObject *>(QStringLiteral("coverAction")) : nullptr;
    return action && QMetaObject::invokeMethod(action, "triggered");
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
    QMetaObject::invokeMethod(stack(), "push", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, url),
                              Q_ARG(QVariant, properties), Q_ARG(QVariant, 0 /* animated */));
    return qobject_cast<QQuickItem *>(page.value<QObject *>());
}

bool RoadDriver::identify()
{
    if (!tap(QStringLiteral("listenButton")) || !waitForPage(QStringLiteral("recordingPage")))
        return false;
    // A recording that heard nothing goes to the results without an analysis.
    const bool movedOn = QTest::qWaitFor([this] {
        const QString page = currentPageName();
        return page == QLatin1String("matchingPage") || page == QLatin1String("resultPage");
    }, PageTimeout);
    if (!movedOn || !waitForPage(QStringLiteral("resultPage")) || !waitUntilSettled())
        return false;
    swipeBack();
    return waitForPage(QStringLiteral("startPage")) && waitUntilSettled();
}
