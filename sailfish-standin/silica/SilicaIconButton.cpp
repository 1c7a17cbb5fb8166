#include "SilicaIconButton.h"

#include "SilicaHighlightImage.h"
#include "SilicaTheme.h"

#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>

SilicaIconButton::SilicaIconButton(QQuickItem *parent)
    : QQuickItem(parent)
    , m_icon(new SilicaHighlightImage(this))
{
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(m_icon, &QQuickItem::widthChanged, this, &SilicaIconButton::placeIcon);
    connect(m_icon, &QQuickItem::heightChanged, this, &SilicaIconButton::placeIcon);
    connect(this, &QQuickItem::enabledChanged, this, [this] { m_icon->setOpacity(isEnabled() ? 1.0 : 0.4); });
}

SilicaHighlightImage *SilicaIconButton::icon() const
{
    return m_icon;
}

bool SilicaIconButton::down() const
{
    return m_pressed && m_containsMouse;
}

bool SilicaIconButton::pressed() const
{
    return m_pressed;
}

bool SilicaIconButton::containsMouse() const
{
    return m_containsMouse;
}

// The icon's image is asked for in the page's context, and the smallest
// size is the theme's at the pages' pixel ratio.
void SilicaIconButton::classBegin()
{
    QQuickItem::classBegin();
    if (QQmlContext *context = qmlContext(this))
        QQmlEngine::setContextForObject(m_icon, context);
    m_minimumSize = SilicaTheme::of(this).itemSizeSmall();
    placeIcon();
}

void SilicaIconButton::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    placeIcon();
}

void SilicaIconButton::mousePressEvent(QMouseEvent *event)
{
    setTouch(true, true);
    event->accept();
}

void SilicaIconButton::mouseMoveEvent(QMouseEvent *event)
{
    setTouch(m_pressed, contains(event->localPos()));
}

void SilicaIconButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clicking = down() && contains(event->localPos());
    setTouch(false, false);
    if (clicking)
        emit clicked();
}

void SilicaIconButton::mouseUngrabEvent()
{
    setTouch(false, false);
}

void SilicaIconButton::setTouch(bool pressed, bool containsMouse)
{
    const bool wasDown = down();
    const bool pressedChange = m_pressed != pressed;
    const bool containsChange = m_containsMouse != containsMouse;
    m_pressed = pressed;
    m_containsMouse = containsMouse;
    m_icon->setHighlighted(down());
    if (pressedChange)
        emit pressedChanged();
    if (containsChange)
        emit containsMouseChanged();
    if (wasDown != down())
        emit downChanged();
}

void SilicaIconButton::placeIcon()
{
    setImplicitSize(qMax(m_minimumSize, m_icon->width()), qMax(m_minimumSize, m_icon->height()));
    m_icon->setPosition(QPointF(qRound((width() - m_icon->width()) / 2), qRound((height() - m_icon->height()) / 2)));
}
