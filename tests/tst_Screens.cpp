#include <QDir>
#include <QFont>
#include <QRegularExpression>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>

#include "IMaterial.h"
#include "CoverWindow.h"
#include "ITool.h"
#include "Languages.h"
#include "LegacyRandom.h"
#include "MaterialRepository.h"
#include "PageLanguage.h"
#include "PageTest.h"
#include "PinnedClock.h"
#include "ToolRepository.h"
#include "SampleMatch.h"
#include "Qt56Compat.h"

// Every page and the cover on the phones' screens at their own pixel ratios,
// upright and on their side, on a tablet and in a desktop window, in every
// language, in a dark and a light ambience, at the normal and the largest
// text size: each text fits its box, overlaps nothing, breaks no word and
// stands out from what is behind it; sizes follow the pixel ratio, and no
// window size draws a warning, nor an icon the phone lacks. The quick run
// takes a few of these settings, each of them at least once;
// SONVIK_SCREENS=all takes them all. With SONVIK_SCREENSHOT_DIR set, every
// page is saved there as a picture (a window that can be read back is
// needed for that, as under Xvfb).
class tst_Screens : public PageTest
{
    Q_OBJECT

public:
    tst_Screens() : PageTest(NoServer) {}

private slots:
    void everyTextFits_data();
    void everyTextFits();
    void coverHoldsEveryMatch_data();
    void coverHoldsEveryMatch();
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
    // The same, and every text breaks its lines between words and reads
    // against the pixels behind it.
    QString readingFault(QQuickItem *root) const;
    QString readingFault() const { return readingFault(m_road->currentPage()); }
    void screenshot(const QString &name) const;
    // The cover as the home screen shows it: checked, and saved as a picture.
    QString coverFault(const QString &name) const;
    QQuickItem *pushResults(int drawnCount);
    QQuickItem *openFirstMatch();

    // The pixel ratio of the road in hand: the size of large text follows it.
    qreal m_ratio = 1.0;
};

namespace {

const QStringList Controls = { QStringLiteral("listenButton"), QStringLiteral("timeLeft"),
                               QStringLiteral("liveGraph"), QStringLiteral("matchingGraph"),
                               QStringLiteral("rowGraph"), QStringLiteral("detailPhoto"),
                               QStringLiteral("detailGraph"), QStringLiteral("coverAction0") };

// TruncationMode.Fade.
constexpr int FadeMode = 2;

// The platform's own items that draw texts in colours of their own, which a
// page does not choose: their contrast is the platform's.
bool insidePlatformItem(QQuickItem *text, QQuickItem *root)
{
    static const QStringList composites = { QStringLiteral("PageHeader"), QStringLiteral("DetailItem"),
                                            QStringLiteral("ProgressBar"), QStringLiteral("ViewPlaceholder"),
                                            QStringLiteral("SectionHeader"), QStringLiteral("MenuItem") };
    for (QQuickItem *parent = text->parentItem(); parent && parent != root->parentItem();
         parent = parent->parentItem()) {
        const QString type = QString::fromLatin1(parent->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
        if (composites.contains(type))
            return true;
    }
    return false;
}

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

// A line of the text that starts inside a word: its lines as the text lays
// them out (the same layout, font and width), each checked where it begins.
QString brokenWord(QQuickItem *item)
{
    const int wrapMode = item->property("wrapMode").toInt();
    // A text that fits its font to its box lays out at a size of its own.
    if (wrapMode == QTextOption::NoWrap || item->property("fontSizeMode").toInt() != 0)
        return QString();
    const QString text = item->property("text").toString();
    QTextLayout layout(text, item->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(wrapMode));
    option.setUseDesignMetrics(item->property("renderType").toInt() == 0);
    layout.setTextOption(option);
    const qreal width = item->width() - item->property("leftPadding").toReal()
            - item->property("rightPadding").toReal();
    const int maximumLines = item->property("maximumLineCount").toInt();
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && starts.size() < maximumLines;
         line = layout.createLine()) {
        line.setLineWidth(width);
        starts << line.textStart();
    }
    layout.endLayout();
    // A compound's hyphen between letters ("Double-insulated") is a place
    // to break, as in print; one in a model number ("B18/55-F1") is not. A
    // soft hyphen is one that a translation puts in a long word.
    const auto compound = [&text](int start) {
        const QChar hyphen = start > 1 ? text.at(start - 1) : QChar();
        return (hyphen == QChar(0x00AD)
                || (hyphen == QLatin1Char('-') && text.at(start - 2).isLetter() && text.at(start).isLetter()));
    };
    // Only a word wider than the whole line may break inside; a word ends
    // at a space and after a hyphen that no word joiner holds.
    static const QRegularExpression wordEdge(QStringLiteral("[ \\n]|-(?!\\x{2060})"));
    const auto advance = [item](const QString &word) {
        QTextLayout one(word, item->property("font").value<QFont>());
        one.beginLayout();
        const QTextLine line = one.createLine();
        one.endLayout();
        return line.naturalTextWidth();
    };
    for (const int start : starts) {
        if (start > 0 && start < text.size() && !text.at(start - 1).isSpace() && !text.at(start).isSpace()
                && !compound(start)) {
            const QString before = text.left(start).section(wordEdge, -1);
            const QString after = text.mid(start).section(wordEdge, 0, 0);
            if (advance(before + after) <= width)
                return before + QStringLiteral(" / ") + after;
        }
    }
    return QString();
}

qreal effectiveOpacity(QQuickItem *item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// WCAG's relative luminance and contrast ratio.
qreal luminance(const QColor &color)
{
    const auto channel = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

qreal contrast(const QColor &a, const QColor &b)
{
    const qreal la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor over(const QColor &front, qreal alpha, const QColor &back)
{
    return QColor::fromRgbF(alpha * front.redF() + (1 - alpha) * back.redF(),
                            alpha * front.greenF() + (1 - alpha) * back.greenF(),
                            alpha * front.blueF() + (1 - alpha) * back.blueF());
}

// How the text's colour stands out from the pixels behind it: over all of
// its box but the tenth that stands out least, so that a stray pixel at the
// edge of a picture does not decide it.
qreal textContrast(QQuickItem *text, const QImage &background, const QRectF &box)
{
    const QColor color = text->property("color").value<QColor>();
    const qreal alpha = color.alphaF() * effectiveOpacity(text);
    const QRect pixels = QRectF(box.topLeft() * background.devicePixelRatio(),
                                box.size() * background.devicePixelRatio()).toAlignedRect()
            & background.rect();
    QVector<qreal> ratios;
    for (int y = pixels.top(); y <= pixels.bottom(); y += 2) {
        for (int x = pixels.left(); x <= pixels.right(); x += 2) {
            const QColor back = background.pixelColor(x, y);
            ratios << contrast(over(color, alpha, back), back);
        }
    }
    if (ratios.isEmpty())
        return 21;
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 10, ratios.end());
    return ratios.at(ratios.size() / 10);
}

// Restores the environment's settings of the stand-in when it goes, however
// the test ends.
struct PlatformSettings
{
    PlatformSettings(const QByteArray &scheme, const QByteArray &fontScale)
    {
        qputenv("SILICA_COLOR_SCHEME", scheme);
        qputenv("SILICA_FONT_SCALE", fontScale);
    }
    ~PlatformSettings()
    {
        qunsetenv("SILICA_COLOR_SCHEME");
        qunsetenv("SILICA_FONT_SCALE");
    }
};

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
        // A line that fades out at the label's edge is cut there by design.
        const bool fades = text->property("truncationMode").toInt() == FadeMode;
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

QString tst_Screens::readingFault(QQuickItem *root) const
{
    const QString fault = layoutFault(root);
    if (!fault.isEmpty())
        return fault;
    QQuickWindow *window = root->window();
    const QRectF windowRect(QPointF(0, 0), window->size());
    QList<QQuickItem *> texts, controls;
    collect(root, texts, controls);
    for (QQuickItem *text : texts) {
        const QString broken = brokenWord(text);
        if (!broken.isEmpty())
            return describe(text) + QStringLiteral(" breaks a word: ") + broken;
    }

    // What is behind the texts: the window drawn without them.
    QList<qreal> opacities;
    for (QQuickItem *text : texts) {
        opacities << text->opacity();
        text->setOpacity(0);
    }
    const QImage background = window->grabWindow();
    for (int i = 0; i < texts.size(); ++i)
        texts[i]->setOpacity(opacities[i]);
    if (background.isNull())
        return QStringLiteral("the window cannot be read back");
    for (QQuickItem *text : texts) {
        const QRectF box = shownRect(text, windowRect);
        if (box.isEmpty() || insidePlatformItem(text, root))
            continue;
        // Large is 18 points, or 14 bold, where the body's 16 px are the
        // theme's medium size of 32 pixels at ratio 1.
        const QFont font = text->property("font").value<QFont>();
        const qreal size = font.pixelSize() / m_ratio;
        const bool large = size >= 48 || (font.bold() && size >= 37.3);
        const qreal needed = large ? 3.0 : 4.5;
        const qreal found = textContrast(text, background, box);
        if (found < needed)
            return describe(text) + QStringLiteral(" stands out %1:1 from its background, not %2:1")
                    .arg(found, 0, 'f', 2).arg(needed);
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
    QString fault;
    {
        CoverWindow shown(cover);
        fault = QTest::qWaitForWindowExposed(&shown.window) ? readingFault(cover) : QStringLiteral("not shown");
        const QString dir = qEnvironmentVariable("SONVIK_SCREENSHOT_DIR");
        if (!dir.isEmpty() && !name.isEmpty() && fault.isEmpty()) {
            const QSize size = m_road->view()->size();
            shown.window.grabWindow().save(QStringLiteral("%1/%2x%3-%4.png").arg(dir).arg(size.width())
                                                   .arg(size.height()).arg(name));
        }
    }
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
    // The matches of one second, whatever the moment: on 5.15 the first
    // has the longest name ("Festool C 18 Li 5,2-Plus").
    const PinnedClock clock(1700000000);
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
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("light");
    QTest::addColumn<bool>("largest");

    struct Screen
    {
        const char *name;
        QSize size;
        qreal ratio;
    };
    const QList<Screen> screens = {
        { "540x960", QSize(540, 960), 1.0 },       { "960x540", QSize(960, 540), 1.0 },
        { "720x1520", QSize(720, 1520), 1.25 },    { "1520x720", QSize(1520, 720), 1.25 },
        { "1080x2520", QSize(1080, 2520), 1.75 },  { "2520x1080", QSize(2520, 1080), 1.75 },
        { "tablet 1536x2048", QSize(1536, 2048), 2.0 }, { "tablet 2048x1536", QSize(2048, 1536), 2.0 },
        { "desktop 1280x720", QSize(1280, 720), 1.0 },
    };
    const QStringList languages = Languages::all();
    // SONVIK_SCREENS_SHARD=i/n keeps every n-th row from the i-th, so that
    // ctest lays the settings out side by side.
    const QStringList shard = qEnvironmentVariable("SONVIK_SCREENS_SHARD").split(QLatin1Char('/'));
    const int part = shard.value(0).toInt();
    const int parts = qMax(1, shard.value(1).toInt());
    int row = 0;
    const auto add = [&](const Screen &screen, const QString &language, bool light, bool largest) {
        if (row++ % parts != part)
            return;
        QTest::addRow("%s %s %s%s", screen.name, qPrintable(language), light ? "light" : "dark",
                      largest ? " largest" : "")
                << screen.size << screen.ratio << language << light << largest;
    };
    if (qEnvironmentVariable("SONVIK_SCREENS") == QLatin1String("all")) {
        // Every screen in both ambiences at both text sizes, the languages
        // taking turns.
        for (int i = 0; i < screens.size(); ++i) {
            for (int turn = 0; turn < 4; ++turn)
                add(screens[i], languages[(i + turn) % languages.size()], turn & 1, turn & 2);
        }
        return;
    }
    // Each screen, language, ambience and text size at least once, the
    // languages taking turns.
    struct Setting
    {
        int screen;
        bool light;
        bool largest;
    };
    const QList<Setting> quick = { { 0, false, false }, { 1, true, false }, { 2, false, true }, { 3, true, true },
                                   { 4, true, false },  { 5, false, true }, { 6, false, false }, { 7, true, true },
                                   { 8, false, false }, { 0, true, true } };
    for (int i = 0; i < std::max(quick.size(), languages.size()); ++i) {
        const Setting &setting = quick.at(i % quick.size());
        add(screens[setting.screen], languages.at(i % languages.size()), setting.light, setting.largest);
    }
}

void tst_Screens::everyTextFits()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QString, language);
    QFETCH(bool, light);
    QFETCH(bool, largest);
    const PageLanguage pages(language);
    QVERIFY(pages.loaded);
    const PlatformSettings settings(light ? "light" : "dark", largest ? "largest" : "normal");
    m_ratio = ratio;
    language = QStringLiteral("%1-%2%3-").arg(language, light ? QStringLiteral("light") : QStringLiteral("dark"),
                                                largest ? QStringLiteral("-largest") : QString());
    QString fault;
    QVERIFY(loadRoad(size, ratio));
    QCOMPARE(m_road->view()->size(), size);
    QVERIFY2(readingFault().isEmpty(), qPrintable(readingFault()));
    screenshot(language + QStringLiteral("start"));
    QVERIFY2((fault = coverFault(language + QStringLiteral("cover-ready"))).isEmpty(), qPrintable(fault));

    QVERIFY(m_road->pullDown(QStringLiteral("aboutItem")));
    QVERIFY(m_road->waitForPage(QStringLiteral("aboutPage")));
    QVERIFY(m_road->waitUntilSettled());
    QVERIFY2(readingFault().isEmpty(), qPrintable(readingFault()));
    screenshot(language + QStringLiteral("about"));
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitForPage(QStringLiteral("startPage")));
    QVERIFY(m_road->waitUntilSettled());

    // Without a sound server the recording page says so after a second.
    QVERIFY(m_road->tap(QStringLiteral("listenButton")));
    QVERIFY(m_road->waitForPage(QStringLiteral("recordingPage")));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road->find(QStringLiteral("noSoundHint"))->property("text").toString().isEmpty(),
                             RoadDriver::PageTimeout);
    // The column lays the hints out before the next frame.
    const QPointer<QQuickItem> recording = m_road->currentPage();
    QTRY_VERIFY2(recording && readingFault(recording).isEmpty(),
                 qPrintable(recording ? readingFault(recording) : QStringLiteral("the page went")));
    screenshot(language + QStringLiteral("recording"));
    QVERIFY2((fault = coverFault(language + QStringLiteral("cover-listening"))).isEmpty(), qPrintable(fault));

    // ... and then that it heard nothing.
    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    QVERIFY(m_road->waitUntilSettled());
    QVERIFY(m_road->find(QStringLiteral("emptyNote"))->isVisible());
    QVERIFY2(readingFault().isEmpty(), qPrintable(readingFault()));
    screenshot(language + QStringLiteral("nothing-heard"));
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitUntilSettled());

    QVERIFY(m_road->push(QStringLiteral("MatchingPage.qml"),
                         { { QStringLiteral("recorded"), QByteArray(50000, '\x40') } }));
    QVERIFY(m_road->waitUntilSettled());
    QVERIFY2(readingFault().isEmpty(), qPrintable(readingFault()));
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
    QVERIFY2(readingFault().isEmpty(), qPrintable(readingFault()));
    screenshot(language + QStringLiteral("results"));
    QVERIFY2((fault = coverFault(language + QStringLiteral("cover-match"))).isEmpty(), qPrintable(fault));
    QVERIFY(openFirstMatch());
    QVERIFY2(readingFault().isEmpty(), qPrintable(readingFault()));
    // Never smaller than the list's thumbnail, never larger than half as
    // much again as its 200 px source at the ratio: larger, it blurs.
    const qreal photo = m_road->find(QStringLiteral("detailPhoto"))->width();
    QVERIFY2(photo >= 135 * ratio - 1 && photo <= 300 * ratio + 1, qPrintable(QString::number(photo)));
    screenshot(language + QStringLiteral("detail"));
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitForPage(QStringLiteral("resultPage")));
    QVERIFY(m_road->waitUntilSettled());
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitForPage(QStringLiteral("startPage")));
    QVERIFY(m_road->waitUntilSettled());

    QVERIFY(pushResults(0));
    QVERIFY(m_road->find(QStringLiteral("emptyNote"))->isVisible());
    QVERIFY2(readingFault().isEmpty(), qPrintable(readingFault()));
    screenshot(language + QStringLiteral("empty"));
    QVERIFY2((fault = coverFault(language + QStringLiteral("cover-no-match"))).isEmpty(), qPrintable(fault));
    m_road.reset();
}

void tst_Screens::coverHoldsEveryMatch_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("ratio");
    for (const QString &language : Languages::all()) {
        for (const qreal ratio : { 1.0, 1.25, 1.75 })
            QTest::addRow("%s %g", qPrintable(language), ratio) << language << ratio;
    }
}

// The cover at the largest text with every tool and every material as the
// best match, at each phone's ratio: each fits above the action area,
// whatever the result page drew.
void tst_Screens::coverHoldsEveryMatch()
{
    QFETCH(QString, language);
    QFETCH(qreal, ratio);
    const PageLanguage pages(language);
    QVERIFY(pages.loaded);
    const PlatformSettings settings("dark", "largest");
    m_ratio = ratio;
    QVERIFY(loadRoad(QSize(qRound(540 * ratio), qRound(960 * ratio)), ratio));
    QObject *identification = m_road->view()->rootObject()->findChild<QObject *>(QStringLiteral("identification"));
    QVERIFY(identification);

    // One window for all of them: a window each takes long where OpenGL is
    // emulated.
    QQuickItem *cover = m_road->cover();
    QVERIFY(cover);
    QString fault;
    {
        CoverWindow shown(cover);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));

        ToolRepository tools;
        MaterialRepository materials;
        const QList<ITool *> allTools = tools.getAll();
        const QList<IMaterial *> allMaterials = materials.getAll();
        const int count = std::max(allTools.size(), allMaterials.size());
        for (int i = 0; i < count && fault.isEmpty(); ++i) {
            const ITool *tool = allTools.at(i % allTools.size());
            QVariantMap match = sampleMatch();
            for (const char *field : { "type", "brand", "model", "power", "color", "info", "image" })
                match.insert(QLatin1String(field), tool->property(field));
            match.insert(QStringLiteral("material"), allMaterials.at(i % allMaterials.size())->property("name"));
            match.insert(QStringLiteral("match"), 99);
            QMetaObject::invokeMethod(identification, "showMatches", Q_ARG(QVariant, match));
            // Drawn once, so that the cover's column lays its texts out.
            shown.window.grabWindow();
            fault = readingFault(cover);
            // One type scale: the title is never smaller than the line beneath it.
            const auto size = [cover](const char *name) {
                return RoadDriver::findItem(cover, QLatin1String(name))->property("font").value<QFont>().pixelSize();
            };
            if (fault.isEmpty() && size("coverTitle") < size("coverDetail"))
                fault = QStringLiteral("the title at %1 px under its detail at %2 px")
                                .arg(size("coverTitle")).arg(size("coverDetail"));
            if (!fault.isEmpty())
                fault = QStringLiteral("%1 on %2: %3").arg(match.value(QStringLiteral("model")).toString(),
                                                           match.value(QStringLiteral("material")).toString(), fault);
        }
    }
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    m_road.reset();
}

// Every size is a phone's size at its own pixel ratio: the same page at
// 1.75 is 1.75 times as large as at 1.0, whatever the window; the detail
// page's photo too.
void tst_Screens::sizesFollowThePixelRatio()
{
    QList<qreal> buttons, fonts, photos;
    for (const qreal ratio : { 1.0, 1.25, 1.75, 3.0 }) {
        QVERIFY(loadRoad(QSize(qRound(540 * ratio), qRound(960 * ratio)), ratio));
        buttons << m_road->find(QStringLiteral("listenButton"))->width() / ratio;
        QQuickItem *results = pushResults(4);
        QVERIFY(results);
        QQuickItem *row = RoadDriver::findItem(results, QStringLiteral("toolName"));
        QVERIFY(row);
        fonts << row->property("font").value<QFont>().pixelSize() / ratio;
        QVERIFY(m_road->push(QStringLiteral("DetailPage.qml"), { { QStringLiteral("match"), sampleMatch() },
                                                                 { QStringLiteral("recorded"), QByteArray(50000, '\x40') } }));
        QVERIFY(m_road->waitForPage(QStringLiteral("detailPage")));
        photos << m_road->find(QStringLiteral("detailPhoto"))->width() / ratio;
    }
    for (const QList<qreal> &sizes : { buttons, fonts, photos }) {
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
