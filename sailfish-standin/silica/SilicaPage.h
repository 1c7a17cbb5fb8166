#pragma once

#include <QPointer>
#include <QQuickItem>

// A page of the stack, native as the phone's is at heart. Transparent: the
// window's wallpaper shows through. It takes the presses that reach it, so
// that none falls through to what lies beneath. Above the stack's bottom
// page it shows the mark that a swipe or a tap goes back.
//
// Its orientation is the screen's when allowedOrientations (by default the
// window's _defaultPageOrientations) has it, else the first it allows; a page
// that cannot take the screen's way up is turned a quarter, as on a phone
// held the other way.
class SilicaPage : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int status MEMBER m_status NOTIFY statusChanged)
    Q_PROPERTY(bool backNavigation MEMBER m_backNavigation NOTIFY backNavigationChanged)
    Q_PROPERTY(int allowedOrientations READ allowedOrientations WRITE setAllowedOrientations
                   NOTIFY allowedOrientationsChanged)
    Q_PROPERTY(int orientation READ orientation NOTIFY orientationChanged)
    Q_PROPERTY(bool isPortrait READ isPortrait NOTIFY orientationChanged)
    Q_PROPERTY(bool isLandscape READ isLandscape NOTIFY orientationChanged)
    Q_PROPERTY(QQuickItem *pageContainer READ pageContainer WRITE setPageContainer NOTIFY pageContainerChanged)
    // Where the stack holds the page; 0 at the bottom, -1 off the stack.
    Q_PROPERTY(int _stackIndex READ stackIndex WRITE setStackIndex NOTIFY stackIndexChanged)

public:
    explicit SilicaPage(QQuickItem *parent = nullptr);

    int allowedOrientations() const;
    void setAllowedOrientations(int orientations);
    int orientation() const;
    bool isPortrait() const;
    bool isLandscape() const;
    QQuickItem *pageContainer() const;
    void setPageContainer(QQuickItem *container);
    int stackIndex() const;
    void setStackIndex(int index);

    // Lays the page out on a screen of that size, in the window's allowed
    // orientations and with its default for pages.
    void place(const QSizeF &screen, int windowOrientations, int defaultOrientations);

signals:
    void statusChanged();
    void backNavigationChanged();
    void allowedOrientationsChanged();
    void orientationChanged();
    void pageContainerChanged();
    void stackIndexChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_status = 0;
    bool m_backNavigation = true;
    int m_allowedOrientations = -1; // the window's default
    int m_defaultOrientations;
    int m_orientation;
    QPointer<QQuickItem> m_pageContainer;
    int m_stackIndex = -1;
    QQuickItem *m_indicator = nullptr;
};
