#include "SilicaApplicationWindow.h"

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
#include <QSGSimpleRectNode>
#include <QTimer>
#include <QtMath>

#include <iterator>

namespace {

// The default ambience's wallpaper: violet at the top to near black.
struct Stop
{
    qreal position;
    QRgb colour;
};
const Stop wallpaperStops[] = { { 0.0, 0x2b1f5c }, { 0.45, 0x16184a }, { 1.0, 0x070a1f } };

QRgb wallpaperAt(qreal t)
{
    const Stop *upper = wallpaperStops + 1;
    while (upper->position < t && upper != std::end(wallpaperStops) - 1)
        ++upper;
    const Stop &lower = upper[-1];
    const qreal f = qBound<qreal>(0, (t - lower.position) / (upper->position - lower.position), 1);
    const auto mix = [f](int a, int b) { return qRound(a + (b - a) * f); };
    return qRgb(mix(qRed(lower.colour), qRed(upper->colour)), mix(qGreen(lower.colour), qGreen(upper->colour)),
                mix(qBlue(lower.colour), qBlue(upper->colour)));
}

// The vertical gradient as one solid band per colour it passes through:
// exactly what an 8-bit gradient draws, and each band a plain fill for the
// software renderer.
class WallpaperNode : public QSGNode
{
public:
    void setSize(const QSizeF &size)
    {
        if (size == m_size)
            return;
        m_size = size;
        while (QSGNode *band = firstChild()) {
            removeChildNode(band);
            delete band;
        }
        const int rows = qCeil(size.height());
        int top = 0;
        QRgb colour = wallpaperAt(0.5 / size.height());
        for (int row = 1; row <= rows; ++row) {
            const QRgb next = row < rows ? wallpaperAt((row + 0.5) / size.height()) : colour;
            if (row < rows && next == colour)
                continue;
            auto *band = new QSGSimpleRectNode(QRectF(0, top, size.width(), row - top), QColor(colour));
            band->setFlag(OwnedByParent);
            appendChildNode(band);
            top = row;
            colour = next;
        }
    }

private:
    QSizeF m_size;
};

} // namespace

SilicaApplicationWindow::SilicaApplicationWindow(QQuickItem *parent)
    : QQuickItem(parent)
    , m_stack(new SilicaPageStack(this))
    , m_allowedOrientations(SilicaOrientation::Portrait | SilicaOrientation::Landscape)
    , m_applicationActive(QGuiApplication::applicationState() == Qt::ApplicationActive)
{
    setFlag(ItemHasContents);
    setFocus(true);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { setApplicationActive(state == Qt::ApplicationActive); });
}

QVariant SilicaApplicationWindow::initialPage() const
{
    return m_initialPage;
}

void SilicaApplicationWindow::setInitialPage(const QVariant &page)
{
    m_initialPage = page;
    emit initialPageChanged();
}

QVariant SilicaApplicationWindow::cover() const
{
    return m_cover;
}

void SilicaApplicationWindow::setCover(const QVariant &cover)
{
    m_cover = cover;
    emit coverChanged();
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
    emit allowedOrientationsChanged();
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
    if (newGeometry.size() != oldGeometry.size())
        update();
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

QSGNode *SilicaApplicationWindow::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<WallpaperNode *>(oldNode);
    if (!node)
        node = new WallpaperNode;
    node->setSize(QSizeF(width(), height()));
    return node;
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
