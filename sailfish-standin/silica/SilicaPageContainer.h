#pragma once

#include <QPointer>
#include <QQuickItem>

// A page's place on the desktop's page stack: it slides and hides, the page
// inside it keeps the stack's size.
class SilicaPageContainer : public QQuickItem
{
public:
    using QQuickItem::QQuickItem;

    QPointer<QQuickItem> page;
    QPointer<QQuickItem> owner; // where a pushed Item goes back to
    bool owned = false;         // made by the stack, and destroyed with it
    bool expired = false;       // goes once it has left
    int stackIndex = -1;
};
