#pragma once

#include <QJSValue>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QVariant>

#include <functional>

#include "SilicaOrientation.h"

class QVariantAnimation;
class SilicaPageContainer;

// The desktop's page stack, native as the phone's is.
//
// While a transition runs, the phone's stack refuses push, pop, replace and
// replaceAbove: each logs "Warning: cannot <push|pop> while transition is in
// progress" and returns null, Immediate or not. A change made from inside
// another change (a status handler of an animated one) throws "Cannot <op>
// while operation is in progress". pop(null) pops one page there, as pop()
// does. A drag in progress is cancelled by a change. This stack does all the
// same. busy is true while a transition runs, and only then: a back-swipe
// that a finger holds is dragInProgress, not busy, as on the phone.
//
// The back-swipe: a finger dragged to the right moves the page with it and
// brings the one beneath in from the left; past Theme.itemSizeMedium it
// pops. Vertical drags go on to the page's own flickables.
//
// The window that owns it tells it the orientations; it knows nothing of
// the window.
class SilicaPageStack : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool dragInProgress READ dragInProgress NOTIFY dragInProgressChanged)

public:
    explicit SilicaPageStack(QQuickItem *parent = nullptr);
    ~SilicaPageStack() override;

    QQuickItem *currentPage() const;
    int depth() const;
    bool busy() const;
    bool dragInProgress() const;

    // As the phone's: a page is a URL, a Component or an Item; each returns
    // the page pushed or popped, or null when refused.
    Q_INVOKABLE QVariant push(const QVariant &page, const QVariant &properties = QVariant(),
                              const QVariant &operationType = QVariant());
    Q_INVOKABLE QVariant replace(const QVariant &page, const QVariant &properties = QVariant(),
                                 const QVariant &operationType = QVariant());
    Q_INVOKABLE QVariant replaceAbove(const QVariant &existingPage, const QVariant &page,
                                      const QVariant &properties = QVariant(),
                                      const QVariant &operationType = QVariant());
    Q_INVOKABLE QVariant pop(const QVariant &page = QVariant(), const QVariant &operationType = QVariant());
    Q_INVOKABLE QVariant navigateBack(const QVariant &operationType = QVariant());
    Q_INVOKABLE QVariant completeAnimation();
    // The tests of the pages list the stack's pages with it.
    Q_INVOKABLE QVariant find(const QJSValue &function);

    // The orientations the window allows, and those a page allows unless it
    // says otherwise; every page is laid out again with them.
    void setOrientations(int allowed, int pageDefault);

signals:
    void currentPageChanged();
    void depthChanged();
    void busyChanged();
    void dragInProgressChanged();

protected:
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    using Container = SilicaPageContainer;
    struct Change
    {
        QQuickItem *page = nullptr;
        std::function<void()> after;
    };

    QVariant modify(const QString &operation, const std::function<Change()> &change);
    Change pushPage(const QVariant &page, const QVariant &properties, bool replacing,
                    const QVariant &operationType, const QVariant *targetPage);
    Change popPage(const QVariant &targetPage, const QVariant &operationType, bool fromSwipe);
    Container *createContainer(const QVariant &page, const QVariant &properties);
    void place(Container *container);
    int indexOf(QQuickItem *page) const;
    bool throwError(const QString &message);

    void setStatus(QQuickItem *page, int status);
    void setStackIndex(Container *container, int index);
    void enter(Container *container);
    void leave(Container *container);
    void cleanup(Container *container);
    void startTransition(Container *entering, Container *leaving, qreal enterFrom, qreal leaveTo, qreal leaveFrom);
    void transitionEnded();

    bool canSwipe() const;
    qreal swipeOffset() const;
    void setSwipeOffset(qreal offset);
    void setDragging(bool dragging);
    void peekBelow();
    void hideBelow();
    void cancelSwipe();
    void swipeReleased();
    void snapBack();

    void setCurrent(Container *container);
    void updateDepth();
    void updateBusy();

    void placePages();

    QQuickItem *m_content;
    int m_allowedOrientations = SilicaOrientation::All;
    int m_pageOrientations = SilicaOrientation::Portrait;
    QList<Container *> m_containers;
    QPointer<Container> m_current;
    QPointer<Container> m_target;
    QPointer<Container> m_entering;
    QPointer<Container> m_leaving;
    int m_depth = 0;
    int m_transitions = 0;
    bool m_busy = false;
    QString m_inProgress;

    QVariantAnimation *m_slide = nullptr;
    QPointer<Container> m_slideIn;
    QPointer<Container> m_slideOut;
    qreal m_enterFrom = 0;
    qreal m_leaveFrom = 0;
    qreal m_leaveTo = 0;
    QTimer m_endTimer;
    QVariantAnimation *m_snapBack = nullptr;

    bool m_tracking = false;
    bool m_dragging = false;
    qreal m_pressX = 0;
    qreal m_dragStartX = 0;
};
