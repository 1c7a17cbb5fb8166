#include "SilicaPage.h"

#include "SilicaOrientation.h"
#include "SilicaPageIndicator.h"
#include "SilicaTheme.h"

#include <QMouseEvent>

SilicaPage::SilicaPage(QQuickItem *parent)
    : QQuickItem(parent)
    , m_indicator(new SilicaPageIndicator(this))
    , m_allowedOrientations(SilicaOrientation::Portrait | SilicaOrientation::Landscape)
    , m_orientation(SilicaOrientation::Portrait)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    m_indicator->setZ(10000);
    m_indicator->setVisible(false);
}

int SilicaPage::status() const
{
    return m_status;
}

void SilicaPage::setStatus(int status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

bool SilicaPage::backNavigation() const
{
    return m_backNavigation;
}

void SilicaPage::setBackNavigation(bool back)
{
    if (m_backNavigation == back)
        return;
    m_backNavigation = back;
    updateIndicator();
    emit backNavigationChanged();
}

int SilicaPage::allowedOrientations() const
{
    return m_allowedOrientations;
}

void SilicaPage::setAllowedOrientations(int orientations)
{
    if (m_allowedOrientations == orientations)
        return;
    m_allowedOrientations = orientations;
    emit allowedOrientationsChanged();
}

int SilicaPage::orientation() const
{
    return m_orientation;
}

bool SilicaPage::isPortrait() const
{
    return m_orientation == SilicaOrientation::Portrait;
}

bool SilicaPage::isLandscape() const
{
    return m_orientation == SilicaOrientation::Landscape;
}

QQuickItem *SilicaPage::pageContainer() const
{
    return m_pageContainer;
}

void SilicaPage::setPageContainer(QQuickItem *container)
{
    if (m_pageContainer == container)
        return;
    m_pageContainer = container;
    emit pageContainerChanged();
}

int SilicaPage::stackIndex() const
{
    return m_stackIndex;
}

void SilicaPage::setStackIndex(int index)
{
    if (m_stackIndex == index)
        return;
    m_stackIndex = index;
    updateIndicator();
    emit stackIndexChanged();
}

void SilicaPage::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    const int orientation = newGeometry.width() > newGeometry.height() ? SilicaOrientation::Landscape
                                                                       : SilicaOrientation::Portrait;
    if (orientation != m_orientation) {
        m_orientation = orientation;
        placeIndicator();
        emit orientationChanged();
    }
}

void SilicaPage::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void SilicaPage::updateIndicator()
{
    const bool shown = m_stackIndex > 0 && m_backNavigation;
    if (shown && m_indicator->width() <= 0)
        placeIndicator();
    m_indicator->setVisible(shown);
}

// Theme.itemSizeSmall wide, as high as the header's band (itemSizeLarge) when
// upright.
void SilicaPage::placeIndicator()
{
    const SilicaTheme &theme = SilicaTheme::of(this);
    m_indicator->setSize(QSizeF(theme.itemSizeSmall(), isPortrait() ? theme.itemSizeLarge() : theme.itemSizeSmall()));
}
