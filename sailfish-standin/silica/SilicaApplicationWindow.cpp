#include "SilicaApplicationWindow.h"

#include "SilicaDecoration.h"
#include "SilicaOrientation.h"
#include "SilicaPageStack.h"
#include "SilicaPageStackAction.h"
#include "SilicaTheme.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtMath>

SilicaApplicationWindow::SilicaApplicationWindow(QQuickItem *parent)
    : QQuickItem(parent)
    , m_stack(new SilicaPageStack(this))
    , m_allowedOrientations(SilicaOrientation::All)
    , m_defaultPageOrientations(SilicaOrientation::Portrait)
    , m_applicationActive(QGuiApplication::applicationState() == Qt::ApplicationActive)
{
    m_stack->setOrientations(m_allowedOrientations, m_defaultPageOrientations);
    setFocus(true);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { setApplicationActive(state == Qt::ApplicationActive); });
}

int SilicaApplicationWindow::allowedOrientations() const
{
    return m_allowedOrientations;
}

void SilicaApplicationWindow::setAllowedOrientations(int orientations)
{
    if (m_allowedOrientations == orientations)
        return;
    m_allowedOrientations = orientations;
    m_stack->setOrientations(m_allowedOrientations, m_defaultPageOrientations);
    emit allowedOrientationsChanged();
}

int SilicaApplicationWindow::defaultAllowedOrientations() const
{
    return SilicaOrientation::All;
}

int SilicaApplicationWindow::defaultPageOrientations() const
{
    return m_defaultPageOrientations;
}

void SilicaApplicationWindow::setDefaultPageOrientations(int orientations)
{
    if (m_defaultPageOrientations == orientations)
        return;
    m_defaultPageOrientations = orientations;
    m_stack->setOrientations(m_allowedOrientations, m_defaultPageOrientations);
    emit defaultPageOrientationsChanged();
}

SilicaPageStack *SilicaApplicationWindow::pageStack() const
{
    return m_stack;
}

bool SilicaApplicationWindow::applicationActive() const
{
    return m_applicationActive;
}

void SilicaApplicationWindow::setApplicationActive(bool active)
{
    if (m_applicationActive == active)
        return;
    m_applicationActive = active;
    tellCoverActive();
    emit applicationActiveChanged();
}

// A phone's first screen, 540×960 at the ratio the pages were prepared with,
// until the view sizes the window.
void SilicaApplicationWindow::classBegin()
{
    QQuickItem::classBegin();
    // The stack resolves the pages' addresses, and makes them, in the
    // window's context.
    if (QQmlContext *context = qmlContext(this))
        QQmlEngine::setContextForObject(m_stack, context);
    const qreal ratio = SilicaTheme::of(this).pixelRatio();
    setSize(QSizeF(qRound(540 * ratio), qRound(960 * ratio)));
}

void SilicaApplicationWindow::componentComplete()
{
    QQuickItem::componentComplete();
    createSilicaDecoration(this, QStringLiteral("Wallpaper"));
    // The pages reach the stack by name, as on the phone.
    if (QQmlEngine *engine = qmlEngine(this))
        engine->rootContext()->setContextProperty(QStringLiteral("pageStack"), m_stack);
    if (m_initialPage.isValid() && !m_initialPage.isNull())
        m_stack->push(m_initialPage, QVariant(), int(SilicaPageStackAction::Immediate));
}

void SilicaApplicationWindow::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    m_stack->setSize(newGeometry.size());
}

void SilicaApplicationWindow::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange || !value.window || m_coverItem || m_firstFrame)
        return;
    m_firstFrame = connect(value.window, &QQuickWindow::frameSwapped, this, [this] {
        disconnect(m_firstFrame);
        // Later, so that the cover does not hold up what waits for the first frame.
        QTimer::singleShot(0, this, &SilicaApplicationWindow::createCover);
    });
}

void SilicaApplicationWindow::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) && m_stack->depth() > 1) {
        m_stack->navigateBack();
        event->accept();
        return;
    }
    event->ignore();
}

void SilicaApplicationWindow::createCover()
{
    QQmlEngine *engine = qmlEngine(this);
    if (m_coverItem || !engine)
        return;
    auto *component = qobject_cast<QQmlComponent *>(m_cover.value<QObject *>());
    if (!component) {
        const QUrl url = m_cover.toUrl();
        if (url.isEmpty())
            return;
        component = new QQmlComponent(engine, qmlContext(this)->resolvedUrl(url), this);
    }
    if (component->isError()) {
        qWarning("Cover not loaded: %s", qPrintable(component->errorString()));
        return;
    }
    QQmlContext *context = component->creationContext() ? component->creationContext() : qmlContext(this);
    QObject *created = component->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(created);
    if (!item) {
        delete created;
        qWarning("Cover not loaded: %s", qPrintable(component->errorString()));
        return;
    }
    item->setParent(this);
    item->setParentItem(this);
    item->setVisible(false);
    item->setObjectName(QStringLiteral("cover"));
    component->completeCreate();
    item->setSize(SilicaTheme::of(engine).coverSizeLarge());
    m_coverItem = item;
    tellCoverActive();
}

void SilicaApplicationWindow::tellCoverActive()
{
    if (m_coverItem && m_coverItem->metaObject()->indexOfProperty("_applicationActive") >= 0)
        m_coverItem->setProperty("_applicationActive", m_applicationActive);
}
