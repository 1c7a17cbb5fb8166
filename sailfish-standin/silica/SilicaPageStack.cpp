#include "SilicaPageStack.h"

#include "SilicaOrientation.h"
#include "SilicaPage.h"
#include "SilicaPageContainer.h"
#include "SilicaPageStackAction.h"
#include "SilicaPageStatus.h"
#include "SilicaTheme.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QStyleHints>
#include <QVariantAnimation>
#include <QtDebug>

#include <cmath>

namespace {

const int TransitionDuration = 400;

bool isImmediate(const QVariant &operationType)
{
    if (operationType.userType() == QMetaType::Bool)
        return operationType.toBool();
    if (operationType.userType() == QMetaType::QString)
        return false;
    bool ok = false;
    const int value = operationType.toInt(&ok);
    return ok && value == SilicaPageStackAction::Immediate;
}

QObject *objectOf(const QVariant &value)
{
    return value.value<QObject *>();
}

QVariantMap mapOf(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toVariant().toMap();
    return value.toMap();
}

bool hasProperty(const QObject *object, const char *name)
{
    return object && object->metaObject()->indexOfProperty(name) >= 0;
}

} // namespace

SilicaPageStack::SilicaPageStack(QQuickItem *parent)
    : QQuickItem(parent)
    , m_content(new QQuickItem(this))
{
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_endTimer.setSingleShot(true);
    m_endTimer.setInterval(0);
    connect(&m_endTimer, &QTimer::timeout, this, &SilicaPageStack::transitionEnded);
}

SilicaPageStack::~SilicaPageStack() = default;

QQuickItem *SilicaPageStack::currentPage() const
{
    return m_current ? m_current->page.data() : nullptr;
}

int SilicaPageStack::depth() const
{
    return m_depth;
}

bool SilicaPageStack::busy() const
{
    return m_busy;
}

bool SilicaPageStack::dragInProgress() const
{
    return m_dragging;
}

QVariant SilicaPageStack::push(const QVariant &page, const QVariant &properties, const QVariant &operationType)
{
    return modify(QStringLiteral("push"),
                  [&] { return pushPage(page, properties, false, operationType, nullptr); });
}

QVariant SilicaPageStack::replace(const QVariant &page, const QVariant &properties, const QVariant &operationType)
{
    return modify(QStringLiteral("push"),
                  [&] { return pushPage(page, properties, true, operationType, nullptr); });
}

QVariant SilicaPageStack::replaceAbove(const QVariant &existingPage, const QVariant &page,
                                       const QVariant &properties, const QVariant &operationType)
{
    if (!existingPage.isValid()) {
        throwError(QStringLiteral("replaceAbove() called with an undefined existingPage specified"));
        return QVariant();
    }
    return modify(QStringLiteral("push"),
                  [&] { return pushPage(page, properties, true, operationType, &existingPage); });
}

QVariant SilicaPageStack::pop(const QVariant &page, const QVariant &operationType)
{
    return modify(QStringLiteral("pop"), [&] { return popPage(page, operationType, false); });
}

QVariant SilicaPageStack::navigateBack(const QVariant &operationType)
{
    QQuickItem *page = currentPage();
    if (!page || !page->property("backNavigation").toBool() || m_depth <= 1)
        return QVariant::fromValue<QObject *>(nullptr);
    return pop(QVariant(), operationType);
}

QVariant SilicaPageStack::completeAnimation()
{
    if (m_snapBack && m_snapBack->state() == QAbstractAnimation::Running)
        m_snapBack->setCurrentTime(m_snapBack->duration());
    if (m_transitions > 0) {
        if (m_slide && m_slide->state() == QAbstractAnimation::Running)
            m_slide->setCurrentTime(m_slide->duration());
        if (m_endTimer.isActive()) {
            m_endTimer.stop();
            transitionEnded();
        }
    }
    return QVariant();
}

QVariant SilicaPageStack::find(const QJSValue &function)
{
    QQmlEngine *engine = qmlEngine(this);
    QJSValue test = function; // calling is not const
    for (int i = m_containers.size() - 1; i >= 0 && engine; --i) {
        QQuickItem *page = m_containers.at(i)->page;
        const QJSValue found = test.call({ engine->toScriptValue<QObject *>(page) });
        if (found.isError())
            break;
        if (found.toBool())
            return QVariant::fromValue<QObject *>(page);
    }
    return QVariant::fromValue<QObject *>(nullptr);
}

// The change runs with the operation marked as in progress; what it leaves
// for afterwards (the statuses of an immediate change) runs once it is not.
QVariant SilicaPageStack::modify(const QString &operation, const std::function<Change()> &change)
{
    if (!m_inProgress.isEmpty()) {
        throwError(QStringLiteral("Cannot %1 while operation is in progress: %2").arg(operation, m_inProgress));
        return QVariant();
    }
    m_inProgress = operation;
    const Change result = change();
    m_inProgress.clear();
    if (result.after)
        result.after();
    return QVariant::fromValue<QObject *>(result.page);
}

// targetPage: none for push and replace; for replaceAbove the page above
// which everything goes, or null for every page.
SilicaPageStack::Change SilicaPageStack::pushPage(const QVariant &page, const QVariant &properties, bool replacing,
                                                  const QVariant &operationType, const QVariant *targetPage)
{
    if (m_transitions > 0) {
        qDebug("Warning: cannot push while transition is in progress");
        return {};
    }
    QQuickItem *target = targetPage ? qobject_cast<QQuickItem *>(objectOf(*targetPage)) : nullptr;
    if (replacing && target) {
        const int targetIndex = indexOf(target);
        if (targetIndex == m_containers.size() - 1) {
            throwError(QStringLiteral("Cannot replace with target page at the top of the stack"));
            return {};
        }
        if (targetIndex < 0) {
            throwError(QStringLiteral("Cannot replace with invalid target page which is not present on the stack"));
            return {};
        }
    }
    cancelSwipe();
    QPointer<Container> old = m_current;
    if (replacing) {
        while (!m_containers.isEmpty()) {
            Container *top = m_containers.last();
            if (top != old && (!targetPage || target == top->page))
                break;
            m_containers.removeLast();
            if (top != old)
                cleanup(top);
        }
    }
    QPointer<Container> container = createContainer(page, properties);
    if (!container)
        return {};
    m_containers.append(container);
    setStackIndex(container, m_containers.size() - 1);
    setCurrent(container);
    updateDepth();
    if (!old || isImmediate(operationType)) {
        if (old)
            old->expired = replacing;
        return { container->page, [this, container, old] {
                    if (container)
                        enter(container);
                    if (old)
                        leave(old);
                } };
    }
    old->expired = replacing;
    startTransition(container, old, width(), old->x() - width(), 0);
    return { container->page, {} };
}

SilicaPageStack::Change SilicaPageStack::popPage(const QVariant &targetPage, const QVariant &operationType,
                                                 bool fromSwipe)
{
    if (m_transitions > 0) {
        qDebug("Warning: cannot pop while transition is in progress");
        return {};
    }
    if (m_containers.size() <= 1)
        return {};
    QQuickItem *target = qobject_cast<QQuickItem *>(objectOf(targetPage));
    if (target) {
        const int targetIndex = indexOf(target);
        if (targetIndex == m_containers.size() - 1)
            return {};
        if (targetIndex < 0) {
            throwError(QStringLiteral("Cannot pop to invalid target page which is not present on the stack"));
            return {};
        }
    }
    const qreal offset = fromSwipe ? swipeOffset() : 0;
    cancelSwipe();
    QPointer<Container> old = m_current;
    Container *below = nullptr;
    do {
        below = m_containers.last();
        if (below == old) {
            m_containers.removeLast();
            below = nullptr;
        } else {
            if (!target || target == below->page)
                break;
            m_containers.removeLast();
            cleanup(below);
            below = nullptr;
        }
    } while (m_containers.size() > 1);
    if (!below)
        below = m_containers.first();
    old->expired = true;
    updateDepth();
    QQuickItem *page = old->page;
    if (isImmediate(operationType)) {
        setCurrent(below);
        QPointer<Container> entering = below;
        return { page, [this, entering, old] {
                    if (entering)
                        enter(entering);
                    if (old)
                        leave(old);
                } };
    }
    m_target = below;
    startTransition(below, old, offset - width(), width(), offset);
    return { page, {} };
}

SilicaPageStack::Container *SilicaPageStack::createContainer(const QVariant &page, const QVariant &properties)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    QObject *object = objectOf(page);
    auto *existing = qobject_cast<QQuickItem *>(object);
    auto *component = qobject_cast<QQmlComponent *>(object);
    QScopedPointer<QQmlComponent> loaded;
    if (!existing && !component) {
        const QUrl url = page.userType() == QMetaType::QUrl ? page.toUrl() : QUrl(page.toString());
        QQmlContext *context = qmlContext(this);
        loaded.reset(new QQmlComponent(engine, context ? context->resolvedUrl(url) : url,
                                       QQmlComponent::PreferSynchronous));
        component = loaded.data();
    }
    if (component && component->status() != QQmlComponent::Ready) {
        throwError(QStringLiteral("Error while loading page: ") + component->errorString());
        return nullptr;
    }

    auto *container = new Container(m_content);
    container->setSize(QSizeF(width(), height()));
    container->setVisible(false);
    QQuickItem *item = existing;
    if (component) {
        QQmlContext *context = component->creationContext() ? component->creationContext() : qmlContext(this);
        QObject *created = component->beginCreate(context);
        item = qobject_cast<QQuickItem *>(created);
        if (!item) {
            delete created;
            delete container;
            throwError(QStringLiteral("Error while loading page: ") + component->errorString());
            return nullptr;
        }
        item->setParent(container);
        item->setParentItem(container);
        const QVariantMap values = mapOf(properties);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QQmlProperty::write(item, it.key(), it.value());
        component->completeCreate();
        container->owned = true;
    } else {
        container->owner = item->parentItem();
        const QVariantMap values = mapOf(properties);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (hasProperty(item, it.key().toUtf8().constData()))
                item->setProperty(it.key().toUtf8().constData(), it.value());
        }
        item->setParentItem(container);
    }
    container->page = item;
    if (auto *silicaPage = qobject_cast<SilicaPage *>(item)) {
        QPointer<Container> placed = container;
        connect(silicaPage, &SilicaPage::allowedOrientationsChanged, container, [this, placed] {
            if (placed)
                place(placed);
        });
    }
    place(container);
    if (hasProperty(item, "pageContainer"))
        item->setProperty("pageContainer", QVariant::fromValue<QObject *>(this));
    return container;
}

void SilicaPageStack::setOrientations(int allowed, int pageDefault)
{
    m_allowedOrientations = allowed;
    m_pageOrientations = pageDefault;
    placePages();
}

void SilicaPageStack::placePages()
{
    for (QQuickItem *child : m_content->childItems()) {
        if (auto *container = dynamic_cast<Container *>(child))
            place(container);
    }
}

void SilicaPageStack::place(Container *container)
{
    const QSizeF screen(width(), height());
    container->setSize(screen);
    auto *page = qobject_cast<SilicaPage *>(container->page);
    if (!page) {
        if (container->page)
            container->page->setSize(screen);
        return;
    }
    page->place(screen, m_allowedOrientations, m_pageOrientations);
}

int SilicaPageStack::indexOf(QQuickItem *page) const
{
    for (int i = m_containers.size() - 1; i >= 0; --i) {
        if (m_containers.at(i)->page == page)
            return i;
    }
    return -1;
}

bool SilicaPageStack::throwError(const QString &message)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 12, 0)
    if (QQmlEngine *engine = qmlEngine(this)) {
        engine->throwError(message);
        return false;
    }
#endif
    qWarning("%s", qPrintable(message));
    return false;
}

// Active and Inactive are reached through Activating and Deactivating, as
// on the phone.
void SilicaPageStack::setStatus(QQuickItem *page, int status)
{
    if (!hasProperty(page, "status"))
        return;
    const int current = page->property("status").toInt();
    if (current == status)
        return;
    if (status == SilicaPageStatus::Active && current == SilicaPageStatus::Inactive)
        page->setProperty("status", int(SilicaPageStatus::Activating));
    else if (status == SilicaPageStatus::Inactive && current == SilicaPageStatus::Active)
        page->setProperty("status", int(SilicaPageStatus::Deactivating));
    if (page)
        page->setProperty("status", status);
}

void SilicaPageStack::setStackIndex(Container *container, int index)
{
    if (container->stackIndex == index)
        return;
    container->stackIndex = index;
    if (hasProperty(container->page, "_stackIndex"))
        container->page->setProperty("_stackIndex", index);
}

void SilicaPageStack::enter(Container *container)
{
    container->setX(0);
    container->setVisible(true);
    setStatus(container->page, SilicaPageStatus::Active);
}

void SilicaPageStack::leave(Container *container)
{
    container->setVisible(false);
    setStatus(container->page, SilicaPageStatus::Inactive);
    if (container->expired)
        cleanup(container);
}

void SilicaPageStack::cleanup(Container *container)
{
    setStackIndex(container, -1);
    if (container->page && !container->owned)
        container->page->setParentItem(container->owner);
    container->deleteLater();
}

void SilicaPageStack::startTransition(Container *entering, Container *leaving, qreal enterFrom, qreal leaveTo,
                                      qreal leaveFrom)
{
    ++m_transitions;
    updateBusy();
    m_entering = entering;
    m_leaving = leaving;
    entering->setX(enterFrom);
    leaving->setX(leaveFrom);
    entering->setVisible(true);
    if (!m_slide) {
        m_slide = new QVariantAnimation(this);
        m_slide->setStartValue(0.0);
        m_slide->setEndValue(1.0);
        m_slide->setEasingCurve(QEasingCurve::InOutQuad);
        connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            const qreal progress = value.toReal();
            if (m_slideIn)
                m_slideIn->setX(m_enterFrom * (1 - progress));
            if (m_slideOut)
                m_slideOut->setX(m_leaveFrom + (m_leaveTo - m_leaveFrom) * progress);
        });
        // The end follows on the next turn of the event loop, as on the
        // phone: a status handler may start the next change, which must not
        // run inside this animation's.
        connect(m_slide, &QAbstractAnimation::finished, this, [this] {
            if (m_transitions > 0)
                m_endTimer.start();
        });
    }
    m_slide->stop();
    m_slide->setDuration(int(std::max(1.0, TransitionDuration * std::abs(enterFrom) / std::max(1.0, width()))));
    m_slideIn = entering;
    m_slideOut = leaving;
    m_enterFrom = enterFrom;
    m_leaveFrom = leaveFrom;
    m_leaveTo = leaveTo;
    setStatus(entering->page, SilicaPageStatus::Activating);
    setStatus(leaving->page, SilicaPageStatus::Deactivating);
    m_slide->start();
}

void SilicaPageStack::transitionEnded()
{
    QPointer<Container> entering = m_entering;
    QPointer<Container> leaving = m_leaving;
    m_entering = nullptr;
    m_leaving = nullptr;
    if (m_target) {
        setCurrent(m_target);
        m_target = nullptr;
    }
    --m_transitions;
    updateBusy();
    if (leaving)
        leave(leaving);
    if (entering)
        enter(entering);
}

bool SilicaPageStack::canSwipe() const
{
    const QQuickItem *page = currentPage();
    if (m_depth <= 1 || m_transitions > 0 || !page)
        return false;
    const QVariant back = page->property("backNavigation");
    return back.userType() == QMetaType::Bool && back.toBool();
}

qreal SilicaPageStack::swipeOffset() const
{
    return m_content->x();
}

void SilicaPageStack::setSwipeOffset(qreal offset)
{
    m_content->setX(offset);
}

void SilicaPageStack::setDragging(bool dragging)
{
    if (m_dragging == dragging)
        return;
    m_dragging = dragging;
    emit dragInProgressChanged();
}

void SilicaPageStack::peekBelow()
{
    Container *below = m_containers.size() > 1 ? m_containers.at(m_containers.size() - 2) : nullptr;
    if (below) {
        below->setX(-width());
        below->setVisible(true);
    }
}

void SilicaPageStack::hideBelow()
{
    Container *below = m_containers.size() > 1 ? m_containers.at(m_containers.size() - 2) : nullptr;
    if (below && below != m_entering)
        below->setVisible(false);
}

// A change ends a swipe at once: the finger's drag, or the page's way back.
void SilicaPageStack::cancelSwipe()
{
    if (m_snapBack)
        m_snapBack->stop();
    if (m_dragging) {
        m_tracking = false;
        setDragging(false);
        ungrabMouse();
    }
    setSwipeOffset(0);
    hideBelow();
}

void SilicaPageStack::swipeReleased()
{
    const qreal threshold = SilicaTheme::of(this).itemSizeMedium();
    if (swipeOffset() > threshold) {
        if (currentPage()) {
            modify(QStringLiteral("pop"), [this] {
                return popPage(QVariant(), int(SilicaPageStackAction::Animated), true);
            });
        }
    } else if (swipeOffset() > 0) {
        snapBack();
    }
}

void SilicaPageStack::snapBack()
{
    if (!m_snapBack) {
        m_snapBack = new QVariantAnimation(this);
        m_snapBack->setEndValue(0.0);
        m_snapBack->setEasingCurve(QEasingCurve::OutQuad);
        connect(m_snapBack, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &value) { setSwipeOffset(value.toReal()); });
        connect(m_snapBack, &QAbstractAnimation::stateChanged, this, [this](QAbstractAnimation::State state) {
            if (state == QAbstractAnimation::Stopped && swipeOffset() == 0)
                hideBelow();
        });
    }
    m_snapBack->stop();
    m_snapBack->setStartValue(swipeOffset());
    m_snapBack->setDuration(int(std::max(1.0, TransitionDuration * swipeOffset() / std::max(1.0, width()))));
    m_snapBack->start();
}

// The stack watches every press on its pages; a drag to the right past the
// platform's start distance becomes the back-swipe, unless a flickable of
// the page already holds it.
bool SilicaPageStack::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    Q_UNUSED(item)
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPointF pos = mapFromScene(mouse->windowPos());
        m_tracking = mouse->button() == Qt::LeftButton;
        m_pressX = pos.x();
        return false;
    }
    case QEvent::MouseMove: {
        if (!m_tracking || m_dragging || !canSwipe())
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const qreal x = mapFromScene(mouse->windowPos()).x();
        if (x - m_pressX <= QGuiApplication::styleHints()->startDragDistance())
            return false;
        QQuickItem *grabber = window() ? window()->mouseGrabberItem() : nullptr;
        if (grabber && grabber != this && grabber->keepMouseGrab()) {
            m_tracking = false;
            return false;
        }
        m_dragStartX = x;
        grabMouse();
        setDragging(true);
        peekBelow();
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_dragging)
            m_tracking = false;
        return false;
    default:
        return false;
    }
}

void SilicaPageStack::mousePressEvent(QMouseEvent *event)
{
    if (!canSwipe()) {
        event->ignore();
        return;
    }
    m_tracking = true;
    m_pressX = event->localPos().x();
}

void SilicaPageStack::mouseMoveEvent(QMouseEvent *event)
{
    const qreal x = event->localPos().x();
    if (!m_dragging) {
        if (!m_tracking || !canSwipe() || x - m_pressX <= QGuiApplication::styleHints()->startDragDistance())
            return;
        m_dragStartX = x;
        setDragging(true);
        peekBelow();
    }
    setSwipeOffset(qBound<qreal>(0, x - m_dragStartX, width()));
}

// A finger lifted, or taken by another item, ends the drag alike.
void SilicaPageStack::mouseReleaseEvent(QMouseEvent *)
{
    mouseUngrabEvent();
}

void SilicaPageStack::mouseUngrabEvent()
{
    m_tracking = false;
    if (!m_dragging)
        return;
    setDragging(false);
    swipeReleased();
}

void SilicaPageStack::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    m_content->setSize(newGeometry.size());
    placePages();
    if (!m_dragging && newGeometry.width() != oldGeometry.width())
        setSwipeOffset(0);
}

void SilicaPageStack::setCurrent(Container *container)
{
    QQuickItem *before = currentPage();
    m_current = container;
    if (currentPage() != before)
        emit currentPageChanged();
}

void SilicaPageStack::updateDepth()
{
    if (m_depth == m_containers.size())
        return;
    m_depth = m_containers.size();
    emit depthChanged();
}

void SilicaPageStack::updateBusy()
{
    const bool busy = m_transitions > 0;
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}
