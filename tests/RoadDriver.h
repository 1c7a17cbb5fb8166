#pragma once

#include <QQuickItem>
#include <QQuickView>
#include <QScopedPointer>
#include <QString>

// Drives the real pages as a user does: loads the main page into a window,
// taps items by object name and follows the page stack.
class RoadDriver
{
public:
    explicit RoadDriver(const QString &mainPage);

    // Loads and shows the main page; false when it does not load.
    bool load();
    QQuickView *view() const;

    QQuickItem *currentPage() const;
    QString currentPageName() const;
    // The item of that object name on the current page, or null.
    QQuickItem *find(const QString &objectName) const;
    // Waits for the stack to settle, then clicks the item's centre.
    bool tap(const QString &objectName);
    bool waitForPage(const QString &objectName, int milliseconds);

    // Listen, analyse, read the results, start again; false when a page
    // does not come in time.
    bool identify();

    static QQuickItem *findItem(QQuickItem *root, const QString &objectName);

private:
    QObject *stack() const;

    QString m_mainPage;
    QScopedPointer<QQuickView> m_view;
};
