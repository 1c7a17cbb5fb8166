#pragma once

#include <QQuickItem>

class SilicaHighlightImage;

// A tappable icon, at least Theme.itemSizeSmall square, the icon centred.
// The icon is highlighted while the finger is down on the button, and
// faded while the button is disabled. A press that leaves the button is
// no click.
class SilicaIconButton : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(SilicaHighlightImage *icon READ icon CONSTANT)
    Q_PROPERTY(bool down READ down NOTIFY downChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool containsMouse READ containsMouse NOTIFY containsMouseChanged)

public:
    explicit SilicaIconButton(QQuickItem *parent = nullptr);

    SilicaHighlightImage *icon() const;
    bool down() const;
    bool pressed() const;
    bool containsMouse() const;

signals:
    void clicked();
    void downChanged();
    void pressedChanged();
    void containsMouseChanged();

protected:
    void classBegin() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    void setTouch(bool pressed, bool containsMouse);
    void placeIcon();

    SilicaHighlightImage *m_icon;
    qreal m_minimumSize = 80;
    bool m_pressed = false;
    bool m_containsMouse = false;
};
