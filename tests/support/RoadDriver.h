#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QQuickView>
#include <QScopedPointer>
#include <QSize>
#include <QString>

// Drives the real pages as a user does: loads the main page into a window,
// taps items by object name, presses keys, swipes, and follows the page stack.
class RoadDriver
{
public:
    explicit RoadDriver(const QString &mainPage);

    // Before load(): the window's size (else the main page's own) and the
    // phone's pixel ratio (else the platform's default).
    void setWindowSize(const QSize &size);
    void setPixelRatio(qreal ratio);

    // Loads and shows the main page; false when it does not load.
    bool load();
    QQuickView *view() const;
    QObject *stack() const;

    QQuickItem *currentPage() const;
    QString currentPageName() const;
    // The page at that place from the bottom of the stack, or null.
    QQuickItem *pageAt(int index) const;
    int depth() const;
    bool isBusy() const;
    // Not busy, no finger dragging, the current page in its place.
    bool waitUntilSettled(int milliseconds = PageTimeout) const;

    // The item of that object name on the current page, or null.
    QQuickItem *find(const QString &objectName) const;
    // Waits for the stack to settle, then clicks the item's centre.
    bool tap(const QString &objectName);
    // Clicks at once, settled or not.
    void click(const QPointF &scenePoint);
    void clickItem(QQuickItem *item);
    void pressKey(Qt::Key key);
    // The same, delivered straight to the window without running the event
    // loop: for a signal handler that must act before the signal returns.
    void clickItemWithin(QQuickItem *item);
    void pressKeyWithin(Qt::Key key);
    // A finger drawn across the window in small steps, 10 ms apart.
    void swipe(const QPointF &from, const QPointF &to);
    // A swipe from left to right across most of the window: back.
    void swipeBack();
    // The same finger drawn, then held where it is until letGo().
    void hold(const QPointF &from, const QPointF &to);
    void letGo();
    // Pulls the current page's list down until that menu item is chosen, and
    // lets go.
    bool pullDown(const QString &menuItemName);
    bool waitForPage(const QString &objectName, int milliseconds = PageTimeout);

    // The cover as the home screen shows it, and its action.
    QQuickItem *cover() const;
    QString coverText(const QString &objectName) const;
    bool triggerCoverAction();

    // How many recordings and analyses exist once what the pages let go of
    // has been deleted.
    int recordingsAndAnalyses() const;

    // Pushes a page straight onto the stack, as the pages themselves do.
    QQuickItem *push(const QString &pageFile, const QVariantMap &properties = {});

    // Listen, analyse (unless nothing was heard), read the results, go back
    // to the start; false when a page does not come in time.
    bool identify();

    // How long a page may take to come: far longer than it takes on a
    // loaded machine, so that only a road that went wrong waits it out.
    static constexpr int PageTimeout = 30000;

    static QQuickItem *findItem(QQuickItem *root, const QString &objectName);

private:
    QString m_mainPage;
    QSize m_size;
    qreal m_pixelRatio = 0;
    QPointF m_finger;
    QScopedPointer<QQuickView> m_view;
};
