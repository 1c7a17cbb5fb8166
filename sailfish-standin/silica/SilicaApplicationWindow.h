#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

class SilicaPageStack;

// The root of the pages, native as the phone's window is: an item filling
// the view, with the ambience's wallpaper behind the page stack. It allows
// every orientation by default, as a tablet does (a phone's default is
// portrait); its pages, unless they say otherwise, allow only portrait. Escape, or
// Back, goes back a page. The cover is made once, as an item of its own that
// the window does not show (objectName "cover"), after the window has shown
// its first frame: the home screen needs it only later.
class SilicaApplicationWindow : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QVariant initialPage MEMBER m_initialPage NOTIFY initialPageChanged)
    Q_PROPERTY(QVariant cover MEMBER m_cover NOTIFY coverChanged)
    Q_PROPERTY(int allowedOrientations READ allowedOrientations WRITE setAllowedOrientations
                   NOTIFY allowedOrientationsChanged)
    Q_PROPERTY(int defaultAllowedOrientations READ defaultAllowedOrientations CONSTANT)
    Q_PROPERTY(int _defaultPageOrientations READ defaultPageOrientations WRITE setDefaultPageOrientations
                   NOTIFY defaultPageOrientationsChanged)
    Q_PROPERTY(SilicaPageStack *pageStack READ pageStack CONSTANT)
    Q_PROPERTY(bool applicationActive READ applicationActive WRITE setApplicationActive
                   NOTIFY applicationActiveChanged)

public:
    explicit SilicaApplicationWindow(QQuickItem *parent = nullptr);

    int allowedOrientations() const;
    void setAllowedOrientations(int orientations);
    int defaultAllowedOrientations() const;
    int defaultPageOrientations() const;
    void setDefaultPageOrientations(int orientations);
    SilicaPageStack *pageStack() const;
    bool applicationActive() const;
    void setApplicationActive(bool active);

signals:
    void initialPageChanged();
    void coverChanged();
    void allowedOrientationsChanged();
    void defaultPageOrientationsChanged();
    void applicationActiveChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createCover();
    void tellCoverActive();

    SilicaPageStack *m_stack;
    QVariant m_initialPage;
    QVariant m_cover;
    QPointer<QQuickItem> m_coverItem;
    int m_allowedOrientations;
    int m_defaultPageOrientations;
    bool m_applicationActive;
    QMetaObject::Connection m_firstFrame;
};
