#include "SilicaPage.h"

#include "SilicaDecoration.h"
#include "SilicaOrientation.h"

#include <QMouseEvent>

namespace {

int angleOf(int orientation)
{
    switch (orientation) {
    case SilicaOrientation::Landscape: return 90;
    case SilicaOrientation::PortraitInverted: return 180;
    case SilicaOrientation::LandscapeInverted: return 270;
    default: return 0;
    }
}

} // namespace

SilicaPage::SilicaPage(QQuickItem *parent)
    : QQuickItem(parent)
    , m_defaultOrientations(SilicaOrientation::Portrait)
    , m_orientation(SilicaOrientation::Portrait)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

int SilicaPage::allowedOrientations() const
{
    return m_allowedOrientations < 0 ? m_defaultOrientations : m_allowedOrientations;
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
    return (m_orientation & SilicaOrientation::LandscapeMask) == 0;
}

bool SilicaPage::isLandscape() const
{
    return !isPortrait();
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

// The mark is made once the page first lies above another.
void SilicaPage::setStackIndex(int index)
{
    if (m_stackIndex == index)
        return;
    m_stackIndex = index;
    if (index > 0 && !m_indicator)
        m_indicator = createSilicaDecoration(this, QStringLiteral("PageIndicator"));
    emit stackIndexChanged();
}

void SilicaPage::place(const QSizeF &screen, int windowOrientations, int defaultOrientations)
{
    const int before = allowedOrientations();
    m_defaultOrientations = defaultOrientations;
    int allowed = allowedOrientations() & windowOrientations;
    if (!allowed)
        allowed = allowedOrientations();
    const bool wide = screen.width() > screen.height();
    int orientation = wide ? SilicaOrientation::Landscape : SilicaOrientation::Portrait;
    if (!(allowed & orientation)) {
        for (int candidate : { 1, 2, 4, 8 }) {
            if (allowed & candidate) {
                orientation = candidate;
                break;
            }
        }
    }
    const bool turned = ((orientation & SilicaOrientation::LandscapeMask) != 0) != wide;
    const QSizeF size = turned ? screen.transposed() : screen;
    setSize(size);
    setPosition(QPointF((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2));
    setRotation(angleOf(orientation) - angleOf(wide ? SilicaOrientation::Landscape : SilicaOrientation::Portrait));
    if (orientation != m_orientation) {
        m_orientation = orientation;
        emit orientationChanged();
    }
    if (allowedOrientations() != before)
        emit allowedOrientationsChanged();
}

void SilicaPage::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}
