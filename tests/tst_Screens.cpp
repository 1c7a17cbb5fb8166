#include <QDir>
#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include "LegacyRandom.h"
#include "PageTest.h"
#include "SampleMatch.h"
#include "Qt56Compat.h"

// Every page and the cover on the phones' screens, at their own pixel
// ratios, and in a desktop window, in Swedish and in English: each text fits
// its box and overlaps nothing, sizes follow the pixel ratio, and no window
// size draws a warning. With SONVIK_SCREENSHOT_DIR set, every page is saved
// there as a picture (a window that can be read back is needed for that, as
// under Xvfb).
class tst_Screens : public PageTest
{
    Q_OBJECT

public:
    tst_Screens() : PageTest(NoServer) {}

private slots:
    void everyTextFits_data();
    void everyTextFits();
    void sizesFollowThePixelRatio();
    void swipedPageShowsTheOneBeneath();
    void noWindowSizeDrawsAWarning_data();
    void noWindowSizeDrawsAWarning();
    void narrowWindowsOverlapNothing_data();
    void narrowWindowsOverlapNothing();

private:
    // Empty when the item is laid out soundly, else what is wrong.
    QString layoutFault(QQuickItem *root) const;
    QString layoutFault() const { return layoutFault(m_road->currentPage()); }
    void screenshot(const QString &name) const;
    // The cover as the home screen shows it: checked, and saved as a picture.
    QString coverFault(const QString &name) const;
    QQuickItem *pushResults(int drawnCount);
    QQuickItem *openFirstMatch();
};

namespace {

const QStringList Controls = { QStringLiteral("listenButton"), QStringLiteral("timeLeft"),
                               QStringLiteral("liveGraph"), QStringLiteral("matchingGraph"),
                               QStringLiteral("rowGraph"), QStringLiteral("detailPhoto"),
                               QStringLiteral("detailGraph"), QStringLiteral("coverAction0") };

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

// A list or page that the user scrolls up and down; the page stack's own
// sideways flickable is the back-swipe.
bool scrolls(QQuickItem *item)
{
    return item->inherits("QQuickFlickable") && item->property("flickableDirection").toInt() != 1;
}

bool insideScrolling(QQuickItem *item)
{
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (scrolls(parent))
            return true;
    }
    return false;
}

// What of the item can be seen: the window, cut by every clipping ancestor
// and every list or page that scrolls.
QRectF visibleArea(QQuickItem *item, const QRectF &window)
{
    QRectF area = window;
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip() || scrolls(parent))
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

QString tst_Screens::layoutFault(QQuickItem *root) const
{
    const QRectF window(QPointF(0, 0), root->window()->size());
    QList<QQuickItem *> texts, controls;
    collect(root, texts, controls);
    if (texts.isEmpty())
        return QStringLiteral("no text on the page");

    QList<QQuickItem *> seen;
    for (QQuickItem *text : texts) {
        const QRectF box = sceneRect(text);
        const QRectF area = visibleArea(text, window);
        // Scrolled out of a list, wholly or in part, or out of sight
        // altogether (a pulley menu above its list): so by design.
        if (!area.contains(box)) {
            if (area != window || insideScrolling(text) || !box.intersects(window))
                continue;
            return describe(text) + QStringLiteral(" leaves the window");
        }
        const qreal contentWidth = text->property("contentWidth").toReal();
        const qreal contentHeight = text->property("contentHeight").toReal();
        // A label that fades its end (TruncationMode.Fade, 2) is wider than its box by design.
        const bool fades = text->property("truncationMode").toInt() == 2;
        if ((contentWidth > text->width() + 1 && !fades) || contentHeight > text->height() + 1)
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
        if (visibleArea(controls[i], window) == window && !window.contains(sceneRect(controls[i]))
                && window.intersects(sceneRect(controls[i])) && !insideScrolling(controls[i]))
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

QString tst_Screens::coverFault(const QString &name) const
{
    QQuickItem *cover = m_road->cover();
    if (!cover)
        return QStringLiteral("no cover");
    QQuickItem *home = cover->parentItem();
    QQuickWindow window;
    window.resize(int(cover->width()), int(cover->height()));
    cover->setParentItem(window.contentItem());
    cover->setVisible(true);
    window.show();
    QString fault = QTest::qWaitForWindowExposed(&window) ? layoutFault(cover) : QStringLiteral("not shown");
    const QString dir = qEnvironmentVariable("SONVIK_SCREENSHOT_DIR");
    if (!dir.isEmpty() && fault.isEmpty()) {
        const QSize size = m_road->view()->size();
        window.grabWindow().save(QStringLiteral("%1/%2x%3-%4.png").arg(dir).arg(size.width())
                                         .arg(size.height()).arg(name));
    }
    cover->setVisible(false);
    cover->setParentItem(home);
    window.close();
    // Back to the pages, keys and all.
    m_road->view()->requestActivate();
    if (!QTest::qWaitForWindowActive(m_road->view()) && fault.isEmpty())
        fault = QStringLiteral("the pages' window is not active again");
    return fault;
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

QQuickItem *tst_Screens::openFirstMatch()
{
    QQuickItem *name = m_road->find(QStringLiteral("toolName"));
    if (!name)
        return nullptr;
    m_road->clickItem(name);
    return m_road->waitForPage(QStringLiteral("detailPage")) && m_road->waitUntilSettled()
            ? m_road->currentPage() : nullptr;
}

void tst_Screens::everyTextFits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("english");
    for (bool english : { false, true }) {
        const char *language = english ? "en" : "sv";
        QTest::addRow("540x960 %s", language) << QSize(540, 960) << 1.0 << english;
        QTest::addRow("720x1520 %s", language) << QSize(720, 1520) << 1.25 << english;
        QTest::addRow("1080x2520 %s", language) << QSize(1080, 2520) << 1.75 << english;
        QTest::addRow("desktop 1280x720 %s", language) << QSize(1280, 720) << 1.0 << english;
    }
}

void tst_Screens::everyTextFits()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(bool, english);
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral("SonvikSailfish-en"), QStringLiteral(SONVIK_QML_DIR "/../translations")));
        QCoreApplication::installTranslator(&translator);
    }
    const QString language = english ? QStringLiteral("en-") : QStringLiteral("sv-");
    QString fault;
    QVERIFY(loadRoad(size, ratio));
    QCOMPARE(m_road->view()->size(), size);
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    screenshot(language + QStringLiteral("start"));
    QVERIFY2((fault = coverFault(language + QStringLiteral("cover-ready"))).isEmpty(), qPrintable(fault));

    // Without a sound server the recording page says so after a second.
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road->find(QStringLiteral("noSoundHint"))->property("text").toString().isEmpty(),
                             RoadDriver::PageTimeout);
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    screenshot(language + QStringLiteral("recording"));
    QVERIFY2((fault = coverFault(language + QStringLiteral("cover-listening"))).isEmpty(), qPrintable(fault));

    // ... and then that it heard nothing.
    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    QVERIFY(m_road->waitUntilSettled());
    QVERIFY(m_road->find(QStringLiteral("emptyNote"))->isVisible());
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    screenshot(language + QStringLiteral("nothing-heard"));
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitUntilSettled());

    QVERIFY(m_road->push(QStringLiteral("MatchingPage.qml"),
                         { { QStringLiteral("recorded"), QByteArray(50000, '\x40') } }));
    QVERIFY(m_road->waitUntilSettled());
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    // The busy ring fades in once the page is settled; the picture shows it whole.
    const QQuickItem *busy = m_road->find(QStringLiteral("matchingBusy"));
    QVERIFY(busy);
    QTRY_COMPARE_WITH_TIMEOUT(busy->opacity(), 1.0, RoadDriver::PageTimeout);
    screenshot(language + QStringLiteral("matching"));
    QVERIFY2((fault = coverFault(language + QStringLiteral("cover-analysing"))).isEmpty(), qPrintable(fault));
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitForPage(QStringLiteral("startPage")));
    QVERIFY(m_road->waitUntilSettled());

    QQuickItem *results = pushResults(4);
    QVERIFY(results);
    QVERIFY(RoadDriver::findItem(results, QStringLiteral("rowGraph")));
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    screenshot(language + QStringLiteral("results"));
    QVERIFY2((fault = coverFault(language + QStringLiteral("cover-match"))).isEmpty(), qPrintable(fault));
    QVERIFY(openFirstMatch());
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    // The photo is drawn 200 px wide: larger than half as much again, it blurs.
    QVERIFY(m_road->find(QStringLiteral("detailPhoto"))->width() <= 300);
    screenshot(language + QStringLiteral("detail"));
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    QVERIFY(m_road->waitUntilSettled());
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitForPage(QStringLiteral("startPage")));
    QVERIFY(m_road->waitUntilSettled());

    QVERIFY(pushResults(0));
    QVERIFY(m_road->find(QStringLiteral("emptyNote"))->isVisible());
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    screenshot(language + QStringLiteral("empty"));
    QVERIFY2((fault = coverFault(language + QStringLiteral("cover-no-match"))).isEmpty(), qPrintable(fault));
    m_road.reset();
    QCoreApplication::removeTranslator(&translator);
}

// Every size is a phone's size at its own pixel ratio: the same page at
// 1.75 is 1.75 times as large as at 1.0, whatever the window.
void tst_Screens::sizesFollowThePixelRatio()
{
    QList<qreal> buttons, fonts;
    for (const qreal ratio : { 1.0, 1.25, 1.75 }) {
        QVERIFY(loadRoad(QSize(qRound(540 * ratio), qRound(960 * ratio)), ratio));
        buttons << m_road->find(QStringLiteral("listenButton"))->width() / ratio;
        QQuickItem *results = pushResults(4);
        QVERIFY(results);
        QQuickItem *row = RoadDriver::findItem(results, QStringLiteral("toolName"));
        QVERIFY(row);
        fonts << row->property("font").value<QFont>().pixelSize() / ratio;
    }
    for (const QList<qreal> &sizes : { buttons, fonts }) {
        const auto [lowest, highest] = std::minmax_element(sizes.cbegin(), sizes.cend());
        QVERIFY2(*highest - *lowest <= 1.0, qPrintable(QStringLiteral("%1 to %2").arg(*lowest).arg(*highest)));
    }
}

void tst_Screens::swipedPageShowsTheOneBeneath()
{
    QVERIFY(loadRoad());
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QVERIFY(m_road->waitUntilSettled());

    // Half way across, the finger still down: the two pages lie side by side.
    QQuickView *view = m_road->view();
    const int y = view->height() / 2;
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, y));
    for (int x = 40; x <= view->width() / 2; x += 20)
        QTest::mouseMove(view, QPoint(x, y), 10);
    QQuickItem *top = m_road->currentPage();
    QQuickItem *beneath = m_road->pageAt(0);
    const qreal topX = top->mapToScene(QPointF(0, 0)).x();
    QVERIFY(topX > 0);
    QVERIFY(beneath->isVisible());
    QCOMPARE(beneath->mapToScene(QPointF(0, 0)).x(), topX - view->width());
    screenshot(QStringLiteral("swiping"));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(view->width() / 2, y), 10);
    QVERIFY(m_road->waitUntilSettled());
    QCOMPARE(m_road->currentPageName(), QStringLiteral("startPage"));
}

void tst_Screens::noWindowSizeDrawsAWarning_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("20x20") << QSize(20, 20);
    QTest::newRow("200x200") << QSize(200, 200);
    QTest::newRow("200x960") << QSize(200, 960);
    QTest::newRow("960x200") << QSize(960, 200);
    QTest::newRow("320x480") << QSize(320, 480);
}

// Every page in a window of that size, and the cover; the warnings are
// looked at when the case ends.
void tst_Screens::noWindowSizeDrawsAWarning()
{
    QFETCH(QSize, size);
    QVERIFY(loadRoad(size));
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    QVERIFY(m_road->waitUntilSettled());
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitUntilSettled());
    QVERIFY(m_road->push(QStringLiteral("MatchingPage.qml"),
                         { { QStringLiteral("recorded"), QByteArray(50000, '\x40') } }));
    QVERIFY(m_road->waitUntilSettled());
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitForPage(QStringLiteral("startPage")));
    QVERIFY(m_road->waitUntilSettled());
    QVERIFY(pushResults(4));
    // A row may lie out of reach of a tap in so small a window.
    const QVariantMap match = sampleMatch();
    QVERIFY(m_road->push(QStringLiteral("DetailPage.qml"), { { QStringLiteral("match"), match },
                                                             { QStringLiteral("recorded"), QByteArray(50000, '\x40') } }));
    QVERIFY(m_road->waitForPage(QStringLiteral("detailPage")));
    QVERIFY(m_road->waitUntilSettled());
    QVERIFY(m_road->cover());
    coverFault(QString());
}

// Narrower than any phone, as a desktop window may be: from 200 px up to
// the narrowest phone above, every page lays out without a fault.
void tst_Screens::narrowWindowsOverlapNothing_data()
{
    QTest::addColumn<int>("width");
    for (int width = 200; width < 540; width += 20)
        QTest::addRow("%d px", width) << width;
}

void tst_Screens::narrowWindowsOverlapNothing()
{
    QFETCH(int, width);
    QVERIFY(loadRoad(QSize(width, 960), 1.0));
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road->find(QStringLiteral("noSoundHint"))->property("text").toString().isEmpty(),
                             RoadDriver::PageTimeout);
    // The column lays the longer hint out before the next frame.
    const QPointer<QQuickItem> recording = m_road->currentPage();
    QTRY_VERIFY2(recording && layoutFault(recording).isEmpty(),
                 qPrintable(recording ? layoutFault(recording) : QStringLiteral("the page went")));
    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    QVERIFY(m_road->waitUntilSettled());
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitForPage(QStringLiteral("startPage")));
    QVERIFY(m_road->waitUntilSettled());
    QQuickItem *results = pushResults(4);
    QVERIFY(results);
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
    QVERIFY(openFirstMatch());
    QVERIFY2(layoutFault().isEmpty(), qPrintable(layoutFault()));
}

QTEST_MAIN(tst_Screens)
#include "tst_Screens.moc"
