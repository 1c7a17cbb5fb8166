#pragma once

#include <QQuickItem>

// The platform's mark for "a page lies beneath": a glowing half-pill on the
// page's left edge, centred in the header's band. A tap on it goes back.
class SilicaPageIndicator : public QQuickItem
{
    Q_OBJECT

public:
    explicit SilicaPageIndicator(QQuickItem *parent = nullptr);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    void setPressed(bool pressed);

    bool m_pressed = false;
};
