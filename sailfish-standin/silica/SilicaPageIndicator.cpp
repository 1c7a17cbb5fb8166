#include "SilicaPageIndicator.h"

#include "SilicaTheme.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

#include <memory>

namespace {

// The pill and its glow, both centred on the item's left edge: the image
// holds them whole, and the node places its middle on that edge.
QImage paintMark(const SilicaTheme &theme, bool pressed)
{
    const qreal padding = theme.paddingMedium();
    const qreal extraSmall = theme.itemSizeExtraSmall();
    const QSizeF pill(qRound(padding * 1.5), qRound(extraSmall / 2));
    const QSizeF glow(qRound(padding * 3), qRound(extraSmall * 0.8));
    const QColor colour = pressed ? theme.highlightColor() : theme.primaryColor();

    QImage image(glow.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.setOpacity(0.15);
    painter.drawRoundedRect(QRectF(QPointF(), glow), glow.width() / 2, glow.width() / 2);
    painter.setOpacity(0.9);
    const QRectF pillRect(QPointF((glow.width() - pill.width()) / 2, (glow.height() - pill.height()) / 2), pill);
    painter.drawRoundedRect(pillRect, pill.width() / 2, pill.width() / 2);
    return image;
}

// Drawn normal or pressed; each look is painted once, when first shown.
class MarkNode : public QSGSimpleTextureNode
{
public:
    std::unique_ptr<QSGTexture> normal;
    std::unique_ptr<QSGTexture> pressed;
};

} // namespace

SilicaPageIndicator::SilicaPageIndicator(QQuickItem *parent)
    : QQuickItem(parent)
{
    setObjectName(QStringLiteral("pageStackIndicator"));
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
}

QSGNode *SilicaPageIndicator::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<MarkNode *>(oldNode);
    if (!node)
        node = new MarkNode;
    std::unique_ptr<QSGTexture> &texture = m_pressed ? node->pressed : node->normal;
    if (!texture) {
        texture.reset(window()->createTextureFromImage(paintMark(SilicaTheme::of(parentItem()), m_pressed)));
    }
    node->setTexture(texture.get());
    const QSizeF mark = texture->textureSize();
    node->setRect(QRectF(QPointF(-mark.width() / 2, (height() - mark.height()) / 2), mark));
    return node;
}

void SilicaPageIndicator::mousePressEvent(QMouseEvent *event)
{
    setPressed(true);
    event->accept();
}

void SilicaPageIndicator::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clicked = m_pressed && contains(event->localPos());
    setPressed(false);
    if (!clicked)
        return;
    QObject *stack = parentItem() ? parentItem()->property("pageContainer").value<QObject *>() : nullptr;
    if (stack)
        QMetaObject::invokeMethod(stack, "navigateBack", Q_ARG(QVariant, QVariant()));
}

void SilicaPageIndicator::mouseUngrabEvent()
{
    setPressed(false);
}

void SilicaPageIndicator::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    update();
}
