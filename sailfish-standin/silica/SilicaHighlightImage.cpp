#include "SilicaHighlightImage.h"

#include "SilicaTheme.h"

#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

SilicaHighlightImage::SilicaHighlightImage(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The colours are the same at every ratio.
    const SilicaTheme &theme = SilicaTheme::of(nullptr);
    m_color = theme.primaryColor();
    m_highlightColor = theme.highlightColor();
    setFlag(ItemHasContents);
}

QUrl SilicaHighlightImage::source() const
{
    return m_source;
}

void SilicaHighlightImage::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    polish();
    emit sourceChanged();
}

QColor SilicaHighlightImage::color() const
{
    return m_color;
}

void SilicaHighlightImage::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    polish();
    emit colorChanged();
}

QColor SilicaHighlightImage::highlightColor() const
{
    return m_highlightColor;
}

void SilicaHighlightImage::setHighlightColor(const QColor &color)
{
    if (m_highlightColor == color)
        return;
    m_highlightColor = color;
    polish();
    emit highlightColorChanged();
}

bool SilicaHighlightImage::highlighted() const
{
    return m_highlighted;
}

void SilicaHighlightImage::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    polish();
    emit highlightedChanged();
}

QUrl SilicaHighlightImage::tintedSource() const
{
    if (m_source.scheme() != QLatin1String("image") || m_source.host() != QLatin1String("theme")
        || m_source.hasQuery())
        return m_source;
    const QColor tint = m_highlighted ? m_highlightColor : m_color;
    QUrl tinted = m_source;
    tinted.setQuery(tint.name(tint.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb));
    return tinted;
}

// Asked of the engine's image provider for an image:// address, else read
// from the file; at the given size, or the image's own when it is empty.
QImage SilicaHighlightImage::request(const QUrl &url, const QSize &size) const
{
    if (url.scheme() == QLatin1String("image")) {
        QQmlEngine *engine = qmlEngine(this);
        auto *provider = engine ? dynamic_cast<QQuickImageProvider *>(engine->imageProvider(url.host())) : nullptr;
        if (!provider)
            return QImage();
        // The provider's id: the path without its leading "/", and the query.
        QString id = url.path().mid(1);
        if (url.hasQuery())
            id += QLatin1Char('?') + url.query(QUrl::FullyDecoded);
        QSize given;
        if (provider->imageType() == QQmlImageProviderBase::Image)
            return provider->requestImage(id, &given, size);
        if (provider->imageType() == QQmlImageProviderBase::Pixmap)
            return provider->requestPixmap(id, &given, size).toImage();
        return QImage();
    }
    const QImage image(QQmlFile::urlToLocalFileOrQrc(url));
    return size.isEmpty() || image.isNull() ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Loaded before the frame that shows it: at the item's size once it has
// one, else at the icon's own size, which then becomes the item's.
void SilicaHighlightImage::updatePolish()
{
    const QUrl url = tintedSource();
    const QSize size(qRound(width()), qRound(height()));
    if (url == m_loaded && (size.isEmpty() || size == m_image.size()))
        return;
    m_loaded = url;
    if (url.isEmpty()) {
        m_image = QImage();
        setImplicitSize(0, 0);
    } else {
        m_image = request(url, size);
        if (size.isEmpty())
            setImplicitSize(m_image.width(), m_image.height());
    }
    m_imageChanged = true;
    update();
}

QSGNode *SilicaHighlightImage::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGSimpleTextureNode *>(oldNode);
    if (m_image.isNull()) {
        delete node;
        m_imageChanged = false;
        return nullptr;
    }
    if (!node) {
        node = new QSGSimpleTextureNode;
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    if (m_imageChanged || !node->texture()) {
        // The node owns its texture: a new one deletes the last.
        node->setTexture(window()->createTextureFromImage(m_image));
        m_imageChanged = false;
    }
    node->setRect(boundingRect());
    return node;
}

void SilicaHighlightImage::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}
