#include <QMap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include "IMaterial.h"
#include "CoverWindow.h"
#include "ITool.h"
#include "Languages.h"
#include "MaterialRepository.h"
#include "PageLanguage.h"
#include "PageTest.h"
#include "SampleMatch.h"
#include "TextLines.h"
#include "ToolRepository.h"
#include "Qt56Compat.h"

namespace {

// A match as the result page hands it on, of that tool on that material.
QVariantMap matchOf(const ITool *tool, const IMaterial *material, int percent)
{
    QVariantMap match = sampleMatch();
    for (const char *field : { "type", "brand", "model", "power", "color", "info", "image" })
        match.insert(QLatin1String(field), tool->property(field));
    match.insert(QStringLiteral("material"), material->property("name"));
    match.insert(QStringLiteral("match"), percent);
    return match;
}

// Every tool once and every material at least once, the percentages from
// one to two digits.
struct EveryValue
{
    ToolRepository toolRepository;
    MaterialRepository materialRepository;
    const QList<ITool *> tools = toolRepository.getAll();
    const QList<IMaterial *> materials = materialRepository.getAll();
    int count() const { return tools.size(); }
    ITool *tool(int i) const { return tools.at(i); }
    IMaterial *material(int i) const { return materials.at(i % materials.size()); }
    // The brands and models, which no line may break inside.
    const QStringList names = [this] {
        QStringList all;
        for (const ITool *tool : tools) {
            for (const char *field : { "brand", "model" }) {
                const QString name = tool->property(field).toString();
                if (name != QLatin1String("N/A") && !all.contains(name))
                    all << name;
            }
        }
        return all;
    }();
    int percent(int i) const { return 99 - i % 95; }
    QVariantMap match(int i) const { return matchOf(tool(i), material(i), percent(i)); }
    // A row as the results' view model gives it to the list.
    QVariant row(int i) const
    {
        return QVariantMap { { QStringLiteral("tool"), QVariant::fromValue(static_cast<QObject *>(tool(i))) },
                             { QStringLiteral("material"),
                               QVariant::fromValue(static_cast<QObject *>(material(i))) },
                             { QStringLiteral("match"), percent(i) },
                             { QStringLiteral("offset"), 0 } };
    }
};

} // namespace

// Every tool and every material as a result row, on the detail page and on
// the cover, with the start and About pages, in every language, on the
// smallest phone at the normal and the largest text, on a large phone at
// ratio 3 and on a phone on its side: every text shows whole (only a
// single word wider than its line may fade), breaks no word, keeps a
// number with its unit and starts no line with a separator; the rows of
// one list share one layout, and the cover's title is never smaller than
// the lines beneath it. SONVIK_SCREENS=all takes every language in every
// setting, else one language at each text size on the smallest phone.
class tst_ScreensEveryValue : public PageTest
{
    Q_OBJECT

public:
    tst_ScreensEveryValue() : PageTest(NoServer) {}

private slots:
    void everyValueReads_data();
    void everyValueReads();
    void paragraphsShowWhole_data();
    void paragraphsShowWhole();

private:
    void checkPage(const QString &where);
    QString rowsFault(QQuickItem *list) const;
    void checkCover(const QString &where);

    // Every fault of the setting in hand, so that one run shows them all.
    QStringList m_faults;
    // The theme's page margin on the road in hand: a page's whole line is
    // its width less two of them.
    qreal m_pageMargin = 0;
    // Outlives every road, whose rows point at its tools and materials.
    const EveryValue m_values;
};

namespace {

void collectTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
        texts << item;
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

// What Qt has laid out of every text under the root.
QString layoutSnapshot(QQuickItem *root)
{
    QList<QQuickItem *> texts;
    collectTexts(root, texts);
    QString snapshot;
    for (QQuickItem *text : texts) {
        snapshot += QStringLiteral("%1 %2 %3 %4 %5\n").arg(text->property("text").toString()).arg(text->width())
                .arg(text->property("lineCount").toInt()).arg(text->property("contentWidth").toReal())
                .arg(text->property("truncated").toBool());
    }
    return snapshot;
}

// Draws the window until what it shows under the root is laid out: a
// binding on what a text laid out may lay out another on the next frame.
bool drawSettled(QQuickWindow *window, QQuickItem *root)
{
    window->grabWindow();
    QString before = layoutSnapshot(root);
    for (int frame = 0; frame < 10; ++frame) {
        window->grabWindow();
        const QString after = layoutSnapshot(root);
        if (after == before)
            return true;
        before = after;
    }
    return false;
}

// Every text's fault; the text of that object name may end elided, as
// the cover's title does where the room is less than its lines.
QStringList textsFaults(QQuickItem *root, qreal wholeLine, const QString &where, const QStringList &names,
                        const QString &mayElide = QString())
{
    QList<QQuickItem *> texts;
    collectTexts(root, texts);
    QStringList faults;
    for (QQuickItem *text : texts) {
        const QString fault = TextLines::fault(text, wholeLine, names);
        if (!mayElide.isEmpty() && text->objectName() == mayElide && fault.startsWith(QLatin1String("is elided")))
            continue;
        if (!fault.isEmpty())
            faults << QStringLiteral("%1: '%2' (%3 px wide) %4").arg(where, text->property("text").toString())
                    .arg(text->width()).arg(fault);
    }
    return faults;
}

struct FontScale
{
    explicit FontScale(const QByteArray &scale) { qputenv("SILICA_FONT_SCALE", scale); }
    ~FontScale() { qunsetenv("SILICA_FONT_SCALE"); }
};

QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (root->objectName() == name)
        found << root;
    for (QQuickItem *child : root->childItems())
        found += itemsNamed(child, name);
    return found;
}

// The values all agree to within a pixel or two.
bool alike(const QList<qreal> &values)
{
    const auto [lowest, highest] = std::minmax_element(values.cbegin(), values.cend());
    return values.isEmpty() || *highest - *lowest <= 2;
}

} // namespace

void tst_ScreensEveryValue::checkPage(const QString &where)
{
    QQuickItem *page = m_road->currentPage();
    m_faults += textsFaults(page, page->width() - 2 * m_pageMargin, where, m_values.names);
}

// Every row as the user scrolls to it, and all of them laid out alike: the
// texts beside the photo or below it in every row, the percentage in one
// place.
QString tst_ScreensEveryValue::rowsFault(QQuickItem *list) const
{
    QList<qreal> textsX, matchBelow, afterName, fromRight, belowX;
    QStringList names;
    for (QQuickItem *name : itemsNamed(list, QStringLiteral("toolName"))) {
        QQuickItem *row = name;
        while (row->parentItem() && row->parentItem() != list->property("contentItem").value<QQuickItem *>())
            row = row->parentItem();
        QQuickItem *percent = RoadDriver::findItem(row, QStringLiteral("toolMatch"));
        if (!percent)
            return QStringLiteral("a row without its percentage");
        const QRectF rowBox = sceneRect(row), nameBox = sceneRect(name), matchBox = sceneRect(percent);
        names << name->property("text").toString();
        textsX << nameBox.x() - rowBox.x();
        const bool below = matchBox.top() >= nameBox.bottom() - 1;
        matchBelow << (below ? 1 : 0);
        afterName << matchBox.x() - nameBox.x() - name->property("contentWidth").toReal();
        fromRight << rowBox.right() - matchBox.right();
        belowX << matchBox.x() - rowBox.x();
    }
    // Each place with how many rows have it, and a few of them.
    const auto report = [&names](const QString &what, const QList<qreal> &values) {
        QMap<int, QStringList> places;
        for (int i = 0; i < values.size(); ++i)
            places[qRound(values.at(i))] << names.at(i);
        QStringList shown;
        for (auto place = places.cbegin(); place != places.cend(); ++place)
            shown << QStringLiteral("%1 in %2 rows (%3)").arg(place.key()).arg(place->size())
                             .arg(place->mid(0, 3).join(QStringLiteral(", ")));
        return what + QStringLiteral(": ") + shown.join(QStringLiteral("; "));
    };
    if (!alike(textsX))
        return report(QStringLiteral("some rows stack, some not (the name's place in its row)"), textsX);
    if (!alike(matchBelow))
        return report(QStringLiteral("the percentage below the name in some rows only"), matchBelow);
    if (matchBelow.value(0) ? !alike(belowX) : !alike(afterName) && !alike(fromRight))
        return report(QStringLiteral("the percentage in different places (from the row's right edge)"), fromRight);
    return QString();
}

void tst_ScreensEveryValue::checkCover(const QString &where)
{
    QQuickItem *cover = m_road->cover();
    // The title takes the cover's whole line.
    QQuickItem *title = RoadDriver::findItem(cover, QStringLiteral("coverTitle"));
    if (!title) {
        m_faults << where + QStringLiteral(": no title");
        return;
    }
    m_faults += textsFaults(cover, title->width(), where, m_values.names, QStringLiteral("coverTitle"));
    const int titleSize = TextLines::drawnPixelSize(title);
    for (const char *name : { "coverDetail", "coverMaterial" }) {
        QQuickItem *line = RoadDriver::findItem(cover, QLatin1String(name));
        if (line && line->isVisible() && !line->property("text").toString().isEmpty()
                && TextLines::drawnPixelSize(line) > titleSize)
            m_faults << QStringLiteral("%1: the title '%2' at %3 px is smaller than '%4' at %5 px")
                    .arg(where, title->property("text").toString()).arg(titleSize)
                    .arg(line->property("text").toString()).arg(TextLines::drawnPixelSize(line));
    }
}

void tst_ScreensEveryValue::everyValueReads_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QByteArray>("fontScale");
    QTest::addColumn<QString>("language");

    struct Setting
    {
        const char *name;
        QSize size;
        qreal ratio;
        const char *fontScale;
    };
    const QList<Setting> settings = {
        { "540x960", QSize(540, 960), 1.0, "normal" },
        { "540x960 largest", QSize(540, 960), 1.0, "largest" },
        { "1440x3120", QSize(1440, 3120), 3.0, "normal" },
        { "3120x1440 largest", QSize(3120, 1440), 3.0, "largest" },
    };
    const QStringList languages = Languages::all();
    const bool all = qEnvironmentVariable("SONVIK_SCREENS") == QLatin1String("all");
    // SONVIK_SCREENS_SHARD=i/n keeps every n-th row from the i-th.
    const QStringList shard = qEnvironmentVariable("SONVIK_SCREENS_SHARD").split(QLatin1Char('/'));
    const int part = shard.value(0).toInt();
    const int parts = std::max(1, shard.value(1).toInt());
    int row = 0;
    for (const Setting &setting : settings) {
        for (const QString &language : languages) {
            // Without "all": the smallest phone, the languages taking turns
            // with the text size.
            if (!all && (setting.size != QSize(540, 960)
                         || language != languages.at(setting.fontScale == QByteArray("normal") ? 1 : 2)))
                continue;
            if (row++ % parts != part)
                continue;
            QTest::addRow("%s %s", setting.name, qPrintable(language))
                    << setting.size << setting.ratio << QByteArray(setting.fontScale) << language;
        }
    }
}

void tst_ScreensEveryValue::everyValueReads()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QByteArray, fontScale);
    QFETCH(QString, language);
    const PageLanguage pages(language);
    QVERIFY(pages.loaded);
    const FontScale scale(fontScale);
    m_faults.clear();
    QVERIFY(loadRoad(size, ratio));
    QQmlComponent theme(m_road->view()->engine());
    theme.setData("import QtQuick 2.6\nimport Sailfish.Silica 1.0\n"
                  "QtObject { readonly property real margin: Theme.horizontalPageMargin }", QUrl());
    QScopedPointer<QObject> margin(theme.create());
    QVERIFY2(margin, qPrintable(theme.errorString()));
    m_pageMargin = margin->property("margin").toReal();
    checkPage(QStringLiteral("start page"));
    QVERIFY(m_road->pullDown(QStringLiteral("aboutItem")));
    QVERIFY(m_road->waitForPage(QStringLiteral("aboutPage")));
    QVERIFY(m_road->waitUntilSettled());
    checkPage(QStringLiteral("About"));
    m_road->pressKey(Qt::Key_Escape);
    QVERIFY(m_road->waitForPage(QStringLiteral("startPage")));
    QVERIFY(m_road->waitUntilSettled());

    const EveryValue &values = m_values;
    // The results with every tool in a row of its own, every row made at
    // once.
    QQuickItem *results = m_road->push(QStringLiteral("ResultPage.qml"),
                                       { { QStringLiteral("recorded"), QByteArray(50000, '\x40') } });
    QVERIFY(results && m_road->waitUntilSettled());
    QQuickItem *list = RoadDriver::findItem(results, QStringLiteral("resultList"));
    QVERIFY(list);
    QVariantList rows;
    for (int i = 0; i < values.count(); ++i)
        rows << values.row(i);
    list->setProperty("cacheBuffer", 1000000);
    list->setProperty("model", rows);
    QTRY_COMPARE_WITH_TIMEOUT(itemsNamed(list, QStringLiteral("toolName")).size(), values.count(),
                              RoadDriver::PageTimeout);
    QVERIFY(drawSettled(m_road->view(), results));
    checkPage(QStringLiteral("results"));
    const QString rowFault = rowsFault(list);
    if (!rowFault.isEmpty())
        m_faults << QStringLiteral("results: ") + rowFault;

    // One detail page, shown each match in turn.
    QQuickItem *detail = m_road->push(QStringLiteral("DetailPage.qml"),
                                      { { QStringLiteral("match"), values.match(0) },
                                        { QStringLiteral("recorded"), QByteArray(50000, '\x40') } });
    QVERIFY(detail && m_road->waitForPage(QStringLiteral("detailPage")) && m_road->waitUntilSettled());
    for (int i = 0; i < values.count(); ++i) {
        detail->setProperty("match", values.match(i));
        if (!drawSettled(m_road->view(), detail))
            m_faults << QStringLiteral("detail of %1: never settles").arg(values.tool(i)->property("model").toString());
        checkPage(QStringLiteral("detail of ") + values.tool(i)->property("model").toString());
    }

    // The cover in every state, and with every match.
    QObject *identification = m_road->view()->rootObject()->findChild<QObject *>(QStringLiteral("identification"));
    QVERIFY(identification);
    QQuickItem *cover = m_road->cover();
    QVERIFY(cover);
    {
        CoverWindow shown(cover);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        const auto show = [&](const char *method, const QVariantList &arguments, const QString &where) {
            QGenericArgument first, second;
            if (arguments.size() > 0)
                first = Q_ARG(QVariant, arguments.at(0));
            if (arguments.size() > 1)
                second = Q_ARG(QVariant, arguments.at(1));
            QMetaObject::invokeMethod(identification, method, first, second);
            if (drawSettled(&shown.window, cover))
                checkCover(where);
            else
                m_faults << where + QStringLiteral(": never settles");
        };
        show("showReady", {}, QStringLiteral("cover ready"));
        for (int seconds = 3; seconds >= 0; --seconds) {
            show("showListening", { seconds, false }, QStringLiteral("cover listening"));
            show("showListening", { seconds, true }, QStringLiteral("cover without a microphone"));
        }
        show("showAnalysing", {}, QStringLiteral("cover analysing"));
        show("showMatches", { QVariant() }, QStringLiteral("cover without a match"));
        for (const bool missing : { false, true })
            show("showNothingHeard", { missing }, QStringLiteral("cover having heard nothing"));
        for (int i = 0; i < values.count(); ++i)
            show("showMatches", { values.match(i) }, QStringLiteral("cover with ") + values.tool(i)->property("model").toString());
    }
    m_road.reset();

    m_faults.removeDuplicates();
    for (const QString &fault : m_faults)
        qInfo("%s", qPrintable(fault));
    QVERIFY2(m_faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2").arg(m_faults.size())
                                            .arg(m_faults.value(0))));
}

void tst_ScreensEveryValue::paragraphsShowWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // How many lines: one, several, or either for a word wider than the
    // line, which may fade or break where the label chooses.
    QTest::addColumn<QString>("lines");
    QTest::newRow("a paragraph") << QStringLiteral("Hold the phone close to the tool and tap to listen.") << 300
                                 << QStringLiteral("several");
    // Wider than the line, but for the break after its hyphen.
    QTest::newRow("a compound") << QStringLiteral("Double-insulated aluminium housing") << 200
                                << QStringLiteral("several");
    QTest::newRow("a word") << QStringLiteral("Tool") << 300 << QStringLiteral("one");
    QTest::newRow("a word wider than the line") << QStringLiteral("Uudelleenkäynnistyksen") << 100
                                                << QStringLiteral("either");
}

// The pages' wrapping label: a paragraph breaks between its words and
// after a compound's hyphen, and shows whole; only a word wider than the
// whole line may fade or break inside.
void tst_ScreensEveryValue::paragraphsShowWhole()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, lines);
    QVERIFY(loadRoad(QSize(540, 960), 1.0));
    QQmlComponent component(m_road->view()->engine());
    component.setData("import QtQuick 2.6\nWrappingLabel { font.pixelSize: 32 }",
                      QUrl::fromLocalFile(QStringLiteral(SONVIK_QML_DIR "/WrappingLabelProbe.qml")));
    QScopedPointer<QQuickItem> label(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY2(label, qPrintable(component.errorString()));
    label->setParentItem(m_road->view()->contentItem());
    label->setWidth(width);
    label->setProperty("text", text);
    const QString fault = TextLines::fault(label.data(), width, {});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (lines != QLatin1String("either"))
        QCOMPARE(label->property("lineCount").toInt() > 1, lines == QLatin1String("several"));
    // What the pages lay their rows and facts out by: never wider than the
    // widest of the words between the spaces.
    qreal widest = 0;
    for (const QString &word : text.split(QLatin1Char(' ')))
        widest = std::max(widest, TextLines::naturalWidth(word, label->property("font").value<QFont>()));
    QVERIFY(label->property("widestWord").isValid());
    QVERIFY2(label->property("widestWord").toReal() <= widest + 1,
             qPrintable(QStringLiteral("%1 for words of at most %2").arg(label->property("widestWord").toReal())
                                .arg(widest)));
}

QTEST_MAIN(tst_ScreensEveryValue)
#include "tst_ScreensEveryValue.moc"
