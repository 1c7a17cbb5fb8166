#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QUrl>

// An icon drawn in the ambience's colour, or its highlight colour while
// highlighted, as the phone's native HighlightImage tints it. The desktop's
// theme icons come from the engine's "theme" image provider, which draws
// them in the colour given after "?" in the address; the icon is drawn at
// the item's size, sharp at any size. Without a size of its own, the item
// takes the icon's.
class SilicaHighlightImage : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)
    Q_PROPERTY(bool highlighted READ highlighted WRITE setHighlighted NOTIFY highlightedChanged)

public:
    explicit SilicaHighlightImage(QQuickItem *parent = nullptr);

    QUrl source() const;
    void setSource(const QUrl &source);
    QColor color() const;
    void setColor(const QColor &color);
    QColor highlightColor() const;
    void setHighlightColor(const QColor &color);
    bool highlighted() const;
    void setHighlighted(bool highlighted);

signals:
    void sourceChanged();
    void colorChanged();
    void highlightColorChanged();
    void highlightedChanged();

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QUrl tintedSource() const;
    QImage request(const QUrl &url, const QSize &size) const;

    QUrl m_source;
    QColor m_color;
    QColor m_highlightColor;
    bool m_highlighted = false;
    QImage m_image;
    QUrl m_loaded;
    bool m_imageChanged = false;
};
