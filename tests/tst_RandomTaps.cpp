#include <QQuickItem>
#include <QTest>

#include "MemoryGrowth.h"
#include "PageTest.h"
#include "Qt56Compat.h"

// A user who taps whatever is on screen, presses Back and Escape, swipes,
// pulls, waits and starts anew from the cover, at any moment, over many
// roads with live sound. The seed comes
// from SONVIK_RANDOM_TAPS_SEED (else a fresh one, printed), the number of
// actions from SONVIK_RANDOM_TAPS_ACTIONS (default 300).
class tst_RandomTaps : public PageTest
{
    Q_OBJECT

public:
    tst_RandomTaps() : PageTest(ToolBuzz) {}

private slots:
    void anyActionAtAnyMomentKeepsTheRoad();

private:
    enum Action { TapControl, TapAnywhere, Back, Escape, SwipeBack, SwipeOther, Wait, Cover };

    Action nextAction();
    QString act(Action action);
    QList<QQuickItem *> visibleControls() const;
    // Empty when the stack is sound, else what is wrong.
    QString checkStack() const;

    QRandomGenerator m_random;
    // The heap in use at rest on the start page, before each new road.
    QScopedPointer<MemoryGrowth> m_memory;
    // How readily this road's user leaves a page: drawn anew on every road,
    // so that some roads reach the results and others end anywhere.
    double m_impatience = 0.1;
    int m_roads = 0;
};

namespace {

quint32 seedFromEnvironment()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("SONVIK_RANDOM_TAPS_SEED").toUInt(&ok);
    return ok ? seed : QRandomGenerator::global()->generate();
}

int actionCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("SONVIK_RANDOM_TAPS_ACTIONS", &ok);
    return ok && count > 0 ? count : 300;
}

void collectMouseAreas(QQuickItem *item, QList<QQuickItem *> &areas)
{
    if (!item->isVisible() || !item->isEnabled())
        return;
    if (item->inherits("QQuickMouseArea"))
        areas << item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectMouseAreas(child, areas);
}

} // namespace

tst_RandomTaps::Action tst_RandomTaps::nextAction()
{
    // At the start, the user mostly starts listening. Elsewhere leaving
    // actions come at this road's own rate, and among the rest, waits let
    // recordings and analyses run their course.
    if (m_road->currentPageName() == QLatin1String("startPage") && m_random.generateDouble() < 0.6)
        return TapControl;
    if (m_random.generateDouble() < m_impatience) {
        const Action leaving[] = { Back, Escape, SwipeBack, TapControl };
        return leaving[m_random.bounded(4)];
    }
    // Past the start page every control leads back, so a tap on one is a
    // leaving action.
    const Action staying[] = { Wait, Wait, Wait, TapAnywhere, SwipeOther, Wait, Wait, Wait, TapAnywhere,
                               SwipeOther, Cover };
    return staying[m_random.bounded(11)];
}

QList<QQuickItem *> tst_RandomTaps::visibleControls() const
{
    // What the current page holds (the page itself is no control), and
    // only what is in the window can be tapped.
    QList<QQuickItem *> areas;
    if (QQuickItem *page = m_road->currentPage()) {
        for (QQuickItem *child : page->childItems())
            collectMouseAreas(child, areas);
    }
    const QRectF window(QPointF(0, 0), m_road->view()->size());
    QList<QQuickItem *> onScreen;
    for (QQuickItem *area : areas) {
        if (window.contains(area->mapToScene(QPointF(area->width() / 2, area->height() / 2))))
            onScreen << area;
    }
    return onScreen;
}

QString tst_RandomTaps::act(Action action)
{
    const QSizeF size = m_road->view()->size();
    // Shares of the window, kept off its far edges, which are outside it.
    auto at = [&](double x, double y) {
        return QPointF(qMin(x, 0.99) * size.width(), qMin(y, 0.99) * size.height());
    };
    switch (action) {
    case TapControl: {
        const QList<QQuickItem *> controls = visibleControls();
        if (controls.isEmpty())
            return QStringLiteral("tap on no control");
        QQuickItem *control = controls.at(m_random.bounded(controls.size()));
        const QString name = !control->objectName().isEmpty() ? control->objectName()
                : control->parentItem() ? control->parentItem()->objectName() : QString();
        if (name == QLatin1String("listenButton") && !m_road->isBusy())
            m_memory->sample();
        m_road->clickItem(control);
        if (name == QLatin1String("listenButton")) {
            m_impatience = m_random.generateDouble() * 0.25;
            ++m_roads;
        }
        return QStringLiteral("tap %1").arg(name.isEmpty() ? QStringLiteral("control") : name);
    }
    case TapAnywhere: {
        const QPointF point = at(m_random.generateDouble(), m_random.generateDouble());
        m_road->click(point);
        return QStringLiteral("tap at %1,%2").arg(point.x()).arg(point.y());
    }
    case Back:
        m_road->pressKey(Qt::Key_Back);
        return QStringLiteral("back");
    case Escape:
        m_road->pressKey(Qt::Key_Escape);
        return QStringLiteral("escape");
    case SwipeBack: {
        const double y = 0.2 + 0.6 * m_random.generateDouble();
        const double length = 0.1 + 0.7 * m_random.generateDouble();
        m_road->swipe(at(0.05, y), at(0.05 + length, y));
        return QStringLiteral("swipe right %1").arg(length);
    }
    case SwipeOther: {
        const QPointF from = at(m_random.generateDouble(), m_random.generateDouble());
        const QPointF to = at(m_random.generateDouble(), m_random.generateDouble());
        m_road->swipe(from, to);
        return QStringLiteral("swipe %1,%2 to %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
    }
    case Cover:
        // The home screen's cover can be tapped whatever the pages are doing.
        if (!m_road->triggerCoverAction())
            return QStringLiteral("no cover action");
        m_impatience = m_random.generateDouble() * 0.25;
        ++m_roads;
        return QStringLiteral("cover action");
    case Wait: {
        // Mostly short, now and then long enough for a page to finish.
        const double u = m_random.generateDouble();
        const int ms = u < 0.75 ? int(400 * u) : int(1000 + 2000 * m_random.generateDouble());
        QTest::qWait(ms);
        return QStringLiteral("wait %1 ms").arg(ms);
    }
    }
    return QString();
}

QString tst_RandomTaps::checkStack() const
{
    QQuickItem *bottom = m_road->pageAt(0);
    if (!bottom || bottom->objectName() != QLatin1String("startPage"))
        return QStringLiteral("bottom page is %1").arg(bottom ? bottom->objectName() : QStringLiteral("none"));
    // A page that slides off stays the current one until it is gone, as
    // on the phone.
    const int depth = m_road->depth();
    if (depth < 1 || (!m_road->isBusy() && m_road->pageAt(depth - 1) != m_road->currentPage()))
        return QStringLiteral("current page is not on top (depth %1)").arg(depth);
    const int working = m_road->recordingsAndAnalyses();
    if (working > 1)
        return QStringLiteral("%1 recordings and analyses at once").arg(working);
    return QString();
}

void tst_RandomTaps::anyActionAtAnyMomentKeepsTheRoad()
{
    const quint32 seed = seedFromEnvironment();
    const int actions = actionCount();
    m_random.seed(seed);
    qInfo("seed %u, %d actions (replay with SONVIK_RANDOM_TAPS_SEED=%u)", seed, actions, seed);

    QVERIFY(loadRoad());
    // Two whole roads first, so that what is measured later is growth.
    for (int i = 0; i < 2; ++i)
        QVERIFY(m_road->identify());
    m_memory.reset(new MemoryGrowth(m_road->view(), m_road->view()->engine()));

    QStringList recent;
    QMap<QString, int> pagesSeen;
    for (int i = 0; i < actions; ++i) {
        recent << act(nextAction());
        if (recent.size() > 12)
            recent.removeFirst();
        pagesSeen[m_road->currentPageName()] += 1;
        const QString fault = checkStack();
        const QStringList warnings = m_log->takePageWarnings();
        const QString failure = !fault.isEmpty() ? fault : warnings.join(QLatin1Char('\n'));
        QVERIFY2(failure.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, action %2: %3\nlast actions: %4")
                                    .arg(seed).arg(i).arg(failure, recent.join(QStringLiteral("; ")))));
    }

    // Back three times leads home from wherever the user ended.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(m_road->waitUntilSettled());
        m_road->pressKey(Qt::Key_Back);
    }
    QVERIFY(m_road->waitUntilSettled());
    QCOMPARE(m_road->currentPageName(), QStringLiteral("startPage"));
    QCOMPARE(m_road->depth(), 1);
    QCOMPARE(m_road->recordingsAndAnalyses(), 0);

    QStringList seen;
    for (auto it = pagesSeen.cbegin(); it != pagesSeen.cend(); ++it)
        seen << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    // A user who mostly taps before the start page has settled leaves few
    // roads that start at rest: whole roads make up the samples a trend
    // needs.
    while (m_memory->count() < MemoryGrowth::MinimumSamples - 1) {
        QVERIFY(m_road->identify());
        QVERIFY(m_road->waitUntilSettled());
        QVERIFY2(m_memory->sample(), "no frame rendered");
    }
    QVERIFY2(m_memory->sample(), "no frame rendered");
    const QByteArray trace = m_memory->trace();
    const double growth = m_memory->slopeMB();
    qInfo("seed %u: %d roads; actions ended on %s; heap in use grew by %.3f MB a road, from %.2f to %.2f MB",
          seed, m_roads, qPrintable(seen.join(", ")), growth, m_memory->firstMB(), m_memory->lastMB());
    qInfo("%s", trace.constData());
    QVERIFY2(growth <= MemoryGrowth::GrowthLimitMB,
             qPrintable(QStringLiteral("seed %1: heap in use grew by %2 MB a road").arg(seed).arg(growth)));
}

QTEST_MAIN(tst_RandomTaps)
#include "tst_RandomTaps.moc"
