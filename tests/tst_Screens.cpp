#include <QDir>
#include <QQuickItem>
#include <QTest>

#include "LegacyRandom.h"
#include "PageWarnings.h"
#include "QmlTypes.h"
#include "RoadDriver.h"

// Every page on the phones' screens and in a desktop window: each text fits
// its box and overlaps nothing, and the pages scale with the screen. With
// SONVIK_SCREENSHOT_DIR set, every page is saved there as a picture (a
// window that can be read back is needed for that, as under Xvfb).
class tst_Screens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();
    void phonesShowTheSameShares();
    void swipedPageShowsTheOneBeneath();
    void phoneThemeGivesTheRatio();

private:
    // Empty when the current page is laid out soundly, else what is wrong.
    QString layoutFault() const;
    void screenshot(const QString &name) const;
    QQuickItem *pushResults(int drawnCount);

    // Installed once the test runs: the test library installs its own first.
    QScopedPointer<PageWarnings> m_warnings;
    QScopedPointer<RoadDriver> m_road;
};

namespace {

const QString MainPage = QStringLiteral(SONVIK_QML_DIR "/SonvikSailfish.qml");
const QStringList Controls = { QStringLiteral("listenButton"), QStringLiteral("cancelButton"),
                               QStringLiteral("againButton"), QStringLiteral("liveGraph"),
                               QStringLiteral("matchingGraph"), QStringLiteral("rowGraph") };

void collect(QQuickItem *item, QList<QQuickItem *> &texts, QList<QQuickItem *> &controls)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
        texts << item;
    if (Controls.contains(item->objectName()))
        controls << item;
    for (QQuickItem *child : item->childItems())
        collect(child, texts, controls);
}

QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// What of the item can be seen: the window, cut by every clipping ancestor.
QRectF visibleArea(QQuickItem *item, const QRectF &window)
{
    QRectF area = window;
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip())
            area &= sceneRect(parent);
    }
    return area;
}

// The part of the item that is not cut off.
QRectF shownRect(QQuickItem *item, const QRectF &window)
{
    return sceneRect(item) & visibleArea(item, window);
}

bool isInside(QQuickItem *item, QQuickItem *ancestor)
{
    for (QQuickItem *parent = item; parent; parent = parent->parentItem()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

QString describe(QQuickItem *item)
{
    const QString name = item->objectName().isEmpty() ? item->property("text").toString() : item->objectName();
    return QStringLiteral("'%1' at %2,%3 %4x%5")
            .arg(name.left(40)).arg(sceneRect(item).x()).arg(sceneRect(item).y())
            .arg(item->width()).arg(item->height());
}

} // namespace

void tst_Screens::initTestCase()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/sonvik-test");
    registerQmlTypes();
    m_warnings.reset(new PageWarnings);
}

void tst_Screens::cleanup()
{
    m_road.reset();
    const QStringList warnings = m_warnings->take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QString tst_Screens::layoutFault() const
{
    const QRectF window(QPointF(0, 0), m_road->view()->size());
    QList<QQuickItem *> texts, controls;
    collect(m_road->currentPage(), texts, controls);
    if (texts.isEmpty())
        return QStringLiteral("no text on the page");

    QList<QQuickItem *> seen;
    for (QQuickItem *text : texts) {
        const QRectF box = sceneRect(text);
        const QRectF area = visibleArea(text, window);
        // Scrolled out of a list, wholly or in part: clipped by design.
        if (!area.contains(box)) {
            if (area != window)
                continue;
            return describe(text) + QStringLiteral(" leaves the window");
        }
        const qreal contentWidth = text->property("contentWidth").toReal();
        const qreal contentHeight = text->property("contentHeight").toReal();
        if (contentWidth > text->width() + 1 || contentHeight > text->height() + 1)
            return describe(text) + QStringLiteral(" needs %1x%2").arg(contentWidth).arg(contentHeight);
        for (QQuickItem *other : seen) {
            if (box.intersects(shownRect(other, window)))
                return describe(text) + QStringLiteral(" overlaps ") + describe(other);
        }
        for (QQuickItem *control : controls) {
            if (!isInside(text, control) && box.intersects(shownRect(control, window)))
                return describe(text) + QStringLiteral(" overlaps ") + describe(control);
        }
        seen << text;
    }
    for (int i = 0; i < controls.size(); ++i) {
        const QRectF box = shownRect(controls[i], window);
        if (visibleArea(controls[i], window) == window && !window.contains(sceneRect(controls[i])))
            return describe(controls[i]) + QStringLiteral(" leaves the window");
        for (int j = 0; j < i; ++j) {
            if (box.intersects(shownRect(controls[j], window)))
                return describe(controls[i]) + QStringLiteral(" overlaps ") + describe(controls[j]);
        }
    }
    return QString();
}

void tst_Screens::screenshot(const QString &name) const
{
    const QString dir = qEnvironmentVariable("SONVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    const QSize size = m_road->view()->size();
    QDir().mkpath(dir);
    const QImage image = m_road->view()->grabWindow();
    image.save(
            QStringLiteral("%1/%2x%3-%4.png").arg(dir).arg(size.width()).arg(size.height()).arg(name));
}

// The result page as the road makes it, with the generator left where the
// analysis leaves it for that many matches.
QQuickItem *tst_Screens::pushResults(int drawnCount)
{
    for (uint seed = 0;; ++seed) {
        LegacyRandom::seed(seed);
        if (LegacyRandom::draw() % 5 == drawnCount) {
            LegacyRandom::seed(seed);
            break;
        }
    }
    QQuickItem *page = m_road->push(QStringLiteral("ResultPage.qml"),
                                    { { QStringLiteral("recorded"), QByteArray(50000, '\x40') } });
    return m_road->waitUntilSettled() ? page : nullptr;
}

void tst_Screens::everyTextFits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("540x960") << QSize(540, 960);
    QTest::newRow("720x1520") << QSize(720, 1520);
    QTest::newRow("1080x2520") << QSize(1080, 2520);
    QTest::newRow("desktop 1280x720") << QSize(1280, 720);
}

void tst_Screens::everyTextFits()
{
    QFETCH(QSize, size);
    m_road.reset(new RoadDriver(MainPage));
    m_road->setWindowSize(size);
    QVERIFY(m_road->load());
    QCOMPARE(m_road->view()->size(), size);
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    screenshot(QStringLiteral("start"));

    // Without a microphone the recording page says so after a second.
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QTRY_VERIFY_WITH_TIMEOUT(m_road->find(QStringLiteral("noSoundHint"))
                                     && m_road->find(QStringLiteral("noSoundHint"))->isVisible(), 3000);
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    screenshot(QStringLiteral("recording"));

    QVERIFY(m_road->waitForPage(QStringLiteral("matchingPage"), 5000));
    QVERIFY(m_road->waitUntilSettled());
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    screenshot(QStringLiteral("matching"));
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitUntilSettled());

    QQuickItem *results = pushResults(4);
    QVERIFY(results);
    QVERIFY(RoadDriver::findItem(results, QStringLiteral("rowGraph")));
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    screenshot(QStringLiteral("results"));
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitUntilSettled());

    QVERIFY(pushResults(0));
    QVERIFY(m_road->find(QStringLiteral("emptyNote"))->isVisible());
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    screenshot(QStringLiteral("empty"));
}

void tst_Screens::phonesShowTheSameShares()
{
    QList<qreal> buttonShares, cardShares;
    for (const QSize size : { QSize(540, 960), QSize(720, 1520), QSize(1080, 2520) }) {
        m_road.reset(new RoadDriver(MainPage));
        m_road->setWindowSize(size);
        QVERIFY(m_road->load());
        buttonShares << m_road->find(QStringLiteral("listenButton"))->width() / size.width();
        QQuickItem *results = pushResults(4);
        QVERIFY(results);
        QQuickItem *card = RoadDriver::findItem(results, QStringLiteral("cardFrame"));
        QVERIFY(card);
        cardShares << card->width() / size.width();
    }
    for (const QList<qreal> &shares : { buttonShares, cardShares }) {
        const auto [lowest, highest] = std::minmax_element(shares.cbegin(), shares.cend());
        QVERIFY2(*highest <= *lowest * 1.1, qPrintable(QStringLiteral("%1 to %2").arg(*lowest).arg(*highest)));
    }
}

void tst_Screens::swipedPageShowsTheOneBeneath()
{
    m_road.reset(new RoadDriver(MainPage));
    QVERIFY(m_road->load());
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage"), 2000));
    QVERIFY(m_road->waitUntilSettled());

    // Half way across, the finger still down: the two pages lie side by side.
    QQuickView *view = m_road->view();
    const int y = view->height() / 2;
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, y));
    for (int x = 40; x <= view->width() / 2; x += 20)
        QTest::mouseMove(view, QPoint(x, y), 10);
    QQuickItem *top = m_road->currentPage();
    QQuickItem *beneath = m_road->pageAt(0);
    QVERIFY(top->x() > 0);
    QVERIFY(beneath->isVisible());
    QCOMPARE(beneath->x(), top->x() - view->width());
    screenshot(QStringLiteral("swiping"));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(view->width() / 2, y), 10);
    QVERIFY(m_road->waitUntilSettled());
    QCOMPARE(m_road->currentPageName(), QStringLiteral("startPage"));
}

void tst_Screens::phoneThemeGivesTheRatio()
{
    // The window alone would give 2; the phone's own ratio wins.
    m_road.reset(new RoadDriver(MainPage));
    m_road->addImportPath(QStringLiteral(SONVIK_TEST_FIXTURES "/phone-ui"));
    m_road->setWindowSize(QSize(1080, 2520));
    QVERIFY(m_road->load());
    QCOMPARE(m_road->find(QStringLiteral("listenButton"))->width(), qRound(240 * 1.75));
}

QTEST_MAIN(tst_Screens)
#include "tst_Screens.moc"
