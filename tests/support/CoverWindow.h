#pragma once

#include <QQuickItem>
#include <QQuickWindow>

// The cover in a window of its own, as the home screen shows it, and back
// among the pages when it goes.
struct CoverWindow
{
    explicit CoverWindow(QQuickItem *cover)
        : cover(cover)
        , home(cover->parentItem())
    {
        window.resize(int(cover->width()), int(cover->height()));
        cover->setParentItem(window.contentItem());
        cover->setVisible(true);
        window.show();
    }
    ~CoverWindow()
    {
        cover->setVisible(false);
        cover->setParentItem(home);
        window.close();
    }
    QQuickItem *cover;
    QQuickItem *home;
    QQuickWindow window;
};
