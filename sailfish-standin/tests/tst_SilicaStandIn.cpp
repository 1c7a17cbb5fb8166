#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "SilicaStandIn.h"
#include "ThemeIconProvider.h"

// The desktop's Sailfish.Silica behaves where the pages rely on the phone's:
// the page stack's statuses, depth, busy and refusals, the back-swipe and
// Escape, the page indicator, the icon button, the pulley menu, the
// wallpaper, the cover and the theme.
class tst_SilicaStandIn : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pushAndPopSetStatusesAsThePhone_data();
    void pushAndPopSetStatusesAsThePhone();
    void replaceDestroysTheReplacedPageAfterItsTransition();
    void changesWhileBusyAreRefused_data();
    void changesWhileBusyAreRefused();
    void popTargets_data();
    void popTargets();
    void replaceAboveNullReplacesEveryPage();
    void backSwipePopsOnlyPastTheThreshold_data();
    void backSwipePopsOnlyPastTheThreshold();
    void aChangeEndsADragInProgress();
    void escapePopsAboveTheBottomPage();
    void indicatorShowsOnlyAbovetheBottomPage();
    void pulleyMenuClicksOnPullAndRelease_data();
    void pulleyMenuClicksOnPullAndRelease();
    void iconButtonClicksOnlyWhenReleasedOnIt_data();
    void iconButtonClicksOnlyWhenReleasedOnIt();
    void wallpaperFollowsTheColorScheme_data();
    void wallpaperFollowsTheColorScheme();
    void coverIsMadeOnceAndActiveInTheBackground();
    void coverActionFiresWhenTapped();
    void themeTakesTheSettingsOfPrepareOrTheEnvironment_data();
    void themeTakesTheSettingsOfPrepareOrTheEnvironment();
    void onlyThePhonesThemeIconsAreDrawn();
    void applicationImagesAreTinted();
    void pagesTurnAsTheScreenAndTheirOrientationsSay_data();
    void pagesTurnAsTheScreenAndTheirOrientationsSay();
    void pageHeaderFindsItsPage();

private:
    void load(qreal pixelRatio = 1.0, int colorScheme = 0);
    QObject *probeTheme();
    QObject *stack() const;
    QQuickItem *current() const;
    int depth() const;
    bool busy() const;
    QVariant call(const char *function, const QVariantList &arguments = {});
    QQuickItem *pushPage(int operationType);
    QList<int> statuses(QQuickItem *page) const;
    void drag(const QPointF &from, const QPointF &to);

    QScopedPointer<QQuickView> m_view;
};

namespace {

const QString PlatformDir = QStringLiteral(SONVIK_PLATFORM_DIR);
const QUrl MainPage = QUrl::fromLocalFile(QStringLiteral(SONVIK_TEST_QML_DIR "/Main.qml"));
const QString TestPage = QUrl::fromLocalFile(QStringLiteral(SONVIK_TEST_QML_DIR "/TestPage.qml")).toString();

QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

// Published values of the phone's enums.
enum Status { Inactive = 0, Activating = 1, Active = 2, Deactivating = 3 };
enum Operation { Animated = 0, Immediate = 1 };

} // namespace

void tst_SilicaStandIn::init()
{
    m_view.reset(new QQuickView);
}

void tst_SilicaStandIn::cleanup()
{
    m_view.reset();
}

void tst_SilicaStandIn::load(qreal pixelRatio, int colorScheme)
{
    SilicaStandIn::prepare(*m_view->engine(), PlatformDir, pixelRatio, colorScheme);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(540, 960);
    m_view->setSource(MainPage);
    QCOMPARE(m_view->status(), QQuickView::Ready);
    m_view->show();
    m_view->requestActivate();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.data()));
    QTRY_VERIFY(current());
}

QObject *tst_SilicaStandIn::stack() const
{
    return m_view->rootObject()->property("pageStack").value<QObject *>();
}

QQuickItem *tst_SilicaStandIn::current() const
{
    return stack()->property("currentPage").value<QQuickItem *>();
}

int tst_SilicaStandIn::depth() const
{
    return stack()->property("depth").toInt();
}

bool tst_SilicaStandIn::busy() const
{
    return stack()->property("busy").toBool();
}

// A function of the stack with that many arguments, as the pages call it.
QVariant tst_SilicaStandIn::call(const char *function, const QVariantList &arguments)
{
    QVariant result;
    QVariantList a = arguments;
    while (a.size() < 4)
        a << QVariant();
    const QGenericReturnArgument r = Q_RETURN_ARG(QVariant, result);
    bool ok = false;
    switch (arguments.size()) {
    case 0: ok = QMetaObject::invokeMethod(stack(), function, r); break;
    case 1: ok = QMetaObject::invokeMethod(stack(), function, r, Q_ARG(QVariant, a[0])); break;
    case 2: ok = QMetaObject::invokeMethod(stack(), function, r, Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1])); break;
    case 3:
        ok = QMetaObject::invokeMethod(stack(), function, r, Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]),
                                       Q_ARG(QVariant, a[2]));
        break;
    default:
        ok = QMetaObject::invokeMethod(stack(), function, r, Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]),
                                       Q_ARG(QVariant, a[2]), Q_ARG(QVariant, a[3]));
    }
    if (!ok)
        qWarning("No such function on the stack: %s", function);
    return result;
}

QQuickItem *tst_SilicaStandIn::pushPage(int operationType)
{
    return call("push", { TestPage, QVariantMap(), operationType }).value<QQuickItem *>();
}

QList<int> tst_SilicaStandIn::statuses(QQuickItem *page) const
{
    QList<int> list;
    for (const QVariant &status : page->property("statuses").toList())
        list << status.toInt();
    return list;
}

// A finger drawn in small steps, each handled before the next.
void tst_SilicaStandIn::drag(const QPointF &from, const QPointF &to)
{
    const int steps = 20;
    QTest::mousePress(m_view.data(), Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= steps; ++i) {
        const QPointF point = from + (to - from) * i / steps;
        QTest::mouseMove(m_view.data(), point.toPoint(), 10);
    }
    QTest::mouseRelease(m_view.data(), Qt::LeftButton, {}, to.toPoint(), 10);
}

void tst_SilicaStandIn::pushAndPopSetStatusesAsThePhone_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("animated") << int(Animated);
    QTest::newRow("immediate") << int(Immediate);
}

void tst_SilicaStandIn::pushAndPopSetStatusesAsThePhone()
{
    QFETCH(int, operation);
    load();
    QPointer<QQuickItem> bottom = current();
    QCOMPARE(statuses(bottom), QList<int>({ Activating, Active }));

    QPointer<QQuickItem> top = pushPage(operation);
    QVERIFY(top);
    QCOMPARE(current(), top.data());
    QCOMPARE(depth(), 2);
    QCOMPARE(busy(), operation == Animated);
    QTRY_COMPARE(statuses(top), QList<int>({ Activating, Active }));
    QCOMPARE(statuses(bottom), QList<int>({ Activating, Active, Deactivating, Inactive }));
    QVERIFY(!busy());

    QCOMPARE(call("pop", { QVariant(), operation }).value<QQuickItem *>(), top.data());
    QCOMPARE(depth(), 1);
    QCOMPARE(busy(), operation == Animated);
    QTRY_COMPARE(current(), bottom.data());
    QTRY_VERIFY(!top);
    QCOMPARE(statuses(bottom), QList<int>({ Activating, Active, Deactivating, Inactive, Activating, Active }));
    QVERIFY(!busy());
}

void tst_SilicaStandIn::replaceDestroysTheReplacedPageAfterItsTransition()
{
    load();
    QPointer<QQuickItem> first = pushPage(Immediate);
    QPointer<QQuickItem> second = call("replace", { TestPage, QVariantMap(), int(Animated) }).value<QQuickItem *>();
    QVERIFY(second);
    QCOMPARE(depth(), 2);
    QCOMPARE(current(), second.data());
    QVERIFY(busy());
    QVERIFY(first);
    QCOMPARE(first->property("status").toInt(), int(Deactivating));
    QTRY_VERIFY(!first);
    QCOMPARE(second->property("status").toInt(), int(Active));
}

void tst_SilicaStandIn::changesWhileBusyAreRefused_data()
{
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("warning");
    const QString push = QStringLiteral("Warning: cannot push while transition is in progress");
    const QString pop = QStringLiteral("Warning: cannot pop while transition is in progress");
    QTest::newRow("push") << QByteArray("push") << int(Animated) << push;
    QTest::newRow("push immediate") << QByteArray("push") << int(Immediate) << push;
    QTest::newRow("replace") << QByteArray("replace") << int(Animated) << push;
    QTest::newRow("replaceAbove") << QByteArray("replaceAbove") << int(Immediate) << push;
    QTest::newRow("pop") << QByteArray("pop") << int(Animated) << pop;
    QTest::newRow("pop immediate") << QByteArray("pop") << int(Immediate) << pop;
}

void tst_SilicaStandIn::changesWhileBusyAreRefused()
{
    QFETCH(QByteArray, function);
    QFETCH(int, operation);
    QFETCH(QString, warning);
    load();
    QQuickItem *bottom = current();
    QQuickItem *top = pushPage(Animated);
    QVERIFY(busy());

    QTest::ignoreMessage(QtDebugMsg, qPrintable(warning));
    QVariant result;
    if (function == "pop")
        result = call("pop", { QVariant(), operation });
    else if (function == "replaceAbove")
        result = call("replaceAbove", { QVariant::fromValue<QObject *>(bottom), TestPage, QVariantMap(), operation });
    else
        result = call(function.constData(), { TestPage, QVariantMap(), operation });
    QVERIFY(result.value<QObject *>() == nullptr);
    QCOMPARE(depth(), 2);
    QCOMPARE(current(), top);
    QTRY_VERIFY(!busy());
    QCOMPARE(top->property("status").toInt(), int(Active));
}

void tst_SilicaStandIn::popTargets_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("depthAfter");
    // The phone's pop(null) unwinds one page, as pop() does.
    QTest::newRow("none") << -1 << 3;
    QTest::newRow("null") << -2 << 3;
    QTest::newRow("bottom") << 0 << 1;
    QTest::newRow("second") << 1 << 2;
}

void tst_SilicaStandIn::popTargets()
{
    QFETCH(int, target);
    QFETCH(int, depthAfter);
    load();
    QList<QPointer<QQuickItem>> pages { current() };
    for (int i = 0; i < 3; ++i)
        pages << pushPage(Immediate);
    QCOMPARE(depth(), 4);

    QVariant page;
    if (target == -2)
        page = QVariant::fromValue<QObject *>(nullptr);
    else if (target >= 0)
        page = QVariant::fromValue<QObject *>(pages.at(target));
    call("pop", { page, int(Immediate) });
    QCOMPARE(depth(), depthAfter);
    QCOMPARE(current(), pages.at(depthAfter - 1).data());
    QCOMPARE(current()->property("status").toInt(), int(Active));
    for (int i = depthAfter; i < pages.size(); ++i)
        QTRY_VERIFY(!pages.at(i));
}

void tst_SilicaStandIn::replaceAboveNullReplacesEveryPage()
{
    load();
    QPointer<QQuickItem> bottom = current();
    QPointer<QQuickItem> middle = pushPage(Immediate);
    QQuickItem *page = call("replaceAbove", { QVariant::fromValue<QObject *>(nullptr), TestPage, QVariantMap(),
                            int(Immediate) }).value<QQuickItem *>();
    QVERIFY(page);
    QCOMPARE(depth(), 1);
    QCOMPARE(current(), page);
    QTRY_VERIFY(!bottom);
    QTRY_VERIFY(!middle);
}

void tst_SilicaStandIn::backSwipePopsOnlyPastTheThreshold_data()
{
    QTest::addColumn<qreal>("distance");
    QTest::addColumn<int>("depthAfter");
    // The phone's threshold is Theme.itemSizeMedium: 100 px at ratio 1.0,
    // beyond the drag's start distance.
    QTest::newRow("short") << 60.0 << 2;
    QTest::newRow("far") << 300.0 << 1;
}

void tst_SilicaStandIn::backSwipePopsOnlyPastTheThreshold()
{
    QFETCH(qreal, distance);
    QFETCH(int, depthAfter);
    load();
    QPointer<QQuickItem> top = pushPage(Immediate);
    const QPointF from(100, 600);
    drag(from, from + QPointF(distance, 0));
    QTRY_VERIFY(!busy());
    QCOMPARE(depth(), depthAfter);
    if (depthAfter == 2) {
        QCOMPARE(current(), top.data());
        QCOMPARE(top->property("status").toInt(), int(Active));
        QCOMPARE(top->parentItem()->x(), 0.0);
        // Snapped back into its place.
        QTRY_COMPARE(top->mapToItem(qobject_cast<QQuickItem *>(stack()), QPointF()), QPointF());
    } else {
        QTRY_VERIFY(!top);
    }
}

// A page pushed under a dragging finger stays: the drag ends with the
// change, and the finger's release pops nothing.
void tst_SilicaStandIn::aChangeEndsADragInProgress()
{
    load();
    pushPage(Immediate);
    const QPointF from(100, 600);
    QTest::mousePress(m_view.data(), Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(m_view.data(), (from + QPointF(20 * i, 0)).toPoint(), 10);
    QVERIFY(stack()->property("dragInProgress").toBool());
    // As on the phone, a drag is no transition: only the pages' own guard
    // keeps them from changing under the finger.
    QVERIFY(!busy());

    QPointer<QQuickItem> top = pushPage(Immediate);
    QVERIFY(top);
    QVERIFY(!stack()->property("dragInProgress").toBool());
    QTest::mouseRelease(m_view.data(), Qt::LeftButton, {}, (from + QPointF(200, 0)).toPoint(), 10);
    QTRY_VERIFY(!busy());
    QCOMPARE(depth(), 3);
    QCOMPARE(current(), top.data());
    QCOMPARE(top->parentItem()->x(), 0.0);
}

void tst_SilicaStandIn::escapePopsAboveTheBottomPage()
{
    load();
    QQuickItem *bottom = current();
    pushPage(Immediate);
    QTest::keyClick(m_view.data(), Qt::Key_Escape);
    QCOMPARE(depth(), 1);
    QTRY_COMPARE(current(), bottom);
    QTest::keyClick(m_view.data(), Qt::Key_Escape);
    QCOMPARE(depth(), 1);
    QCOMPARE(current(), bottom);
}

void tst_SilicaStandIn::indicatorShowsOnlyAbovetheBottomPage()
{
    load();
    QQuickItem *bottom = current();
    auto indicator = [](QQuickItem *page) {
        return page->findChild<QQuickItem *>(QStringLiteral("pageStackIndicator"));
    };
    QVERIFY(!indicator(bottom) || !indicator(bottom)->isVisible());
    QQuickItem *top = pushPage(Immediate);
    QVERIFY(indicator(top)->isVisible());

    // Tapped, it goes back.
    QTest::mouseClick(m_view.data(), Qt::LeftButton, {},
                      indicator(top)->mapToScene(QPointF(5, indicator(top)->height() / 2)).toPoint());
    QTRY_COMPARE(current(), bottom);
}

void tst_SilicaStandIn::pulleyMenuClicksOnPullAndRelease_data()
{
    QTest::addColumn<qreal>("distance");
    QTest::addColumn<int>("clicks");
    // The menu is an item's height (70 px) below a large padding (24 px).
    QTest::newRow("short") << 60.0 << 0;
    QTest::newRow("far") << 300.0 << 1;
}

void tst_SilicaStandIn::pulleyMenuClicksOnPullAndRelease()
{
    QFETCH(qreal, distance);
    QFETCH(int, clicks);
    load();
    QQuickItem *page = current();
    QObject *list = page->findChild<QObject *>(QStringLiteral("list"));
    QVERIFY(list);
    const QPointF from(270, 300);
    drag(from, from + QPointF(0, distance));
    QTRY_VERIFY(!list->property("moving").toBool());
    QCOMPARE(page->property("menuClicks").toInt(), clicks);
    QCOMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
}

void tst_SilicaStandIn::iconButtonClicksOnlyWhenReleasedOnIt_data()
{
    QTest::addColumn<QPointF>("moveBy");
    QTest::addColumn<int>("clicks");
    QTest::newRow("released on it") << QPointF(5, -5) << 1;
    QTest::newRow("dragged off") << QPointF(0, -200) << 0;
}

void tst_SilicaStandIn::iconButtonClicksOnlyWhenReleasedOnIt()
{
    QFETCH(QPointF, moveBy);
    QFETCH(int, clicks);
    load();
    QQuickItem *page = current();
    QQuickItem *button = findItem(page, QStringLiteral("iconButton"));
    QVERIFY(button);
    // At least Theme.itemSizeSmall square, the theme's icon at its own size.
    QCOMPARE(QSizeF(button->width(), button->height()), QSizeF(80, 80));
    auto *icon = button->property("icon").value<QQuickItem *>();
    QCOMPARE(QSizeF(icon->width(), icon->height()), QSizeF(32, 32));

    const QPoint centre = button->mapToScene(QPointF(40, 40)).toPoint();
    QTest::mousePress(m_view.data(), Qt::LeftButton, {}, centre);
    QVERIFY(button->property("down").toBool());
    QVERIFY(icon->property("highlighted").toBool());
    // Drawn in the theme's highlight colour while down.
    const QSharedPointer<QQuickItemGrabResult> grab = icon->grabToImage();
    QVERIFY(grab);
    QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
    QVERIFY(ready.wait(30000));
    bool highlightDrawn = false;
    for (int y = 0; y < grab->image().height() && !highlightDrawn; ++y) {
        for (int x = 0; x < grab->image().width() && !highlightDrawn; ++x)
            highlightDrawn = grab->image().pixel(x, y) == qRgb(0x8f, 0xd6, 0xff);
    }
    QVERIFY(highlightDrawn);
    QTest::mouseMove(m_view.data(), centre + moveBy.toPoint(), 10);
    QTest::mouseRelease(m_view.data(), Qt::LeftButton, {}, centre + moveBy.toPoint(), 10);
    QCOMPARE(page->property("buttonClicks").toInt(), clicks);
    QVERIFY(!button->property("down").toBool());
    QVERIFY(!icon->property("highlighted").toBool());
}

void tst_SilicaStandIn::wallpaperFollowsTheColorScheme_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QRgb>("top");
    QTest::addColumn<QRgb>("middle");
    QTest::addColumn<QRgb>("bottom");
    // The ambience's stops, at the top, 45 % down and the bottom.
    QTest::newRow("dark") << 0 << qRgb(0x2b, 0x1f, 0x5c) << qRgb(0x16, 0x18, 0x4a) << qRgb(0x07, 0x0a, 0x1f);
    QTest::newRow("light") << 1 << qRgb(0xf3, 0xf0, 0xf0) << qRgb(0xeb, 0xeb, 0xef) << qRgb(0xe0, 0xe4, 0xea);
}

void tst_SilicaStandIn::wallpaperFollowsTheColorScheme()
{
    QFETCH(int, scheme);
    QFETCH(QRgb, top);
    QFETCH(QRgb, middle);
    QFETCH(QRgb, bottom);
    // The types draw in either scheme without a warning (the cover too).
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings << text;
    });
    load(1.0, scheme);
    QTRY_VERIFY(m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("cover")));
    qInstallMessageHandler(previous);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    // The offscreen platform's windows cannot be grabbed; their items can.
    const QSharedPointer<QQuickItemGrabResult> grab = m_view->rootObject()->grabToImage();
    QVERIFY(grab);
    QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
    QVERIFY(ready.wait(30000));
    const QImage frame = grab->image();
    QCOMPARE(frame.size(), QSize(540, 960));
    const auto near = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) <= 1 && qAbs(qGreen(a) - qGreen(b)) <= 1 && qAbs(qBlue(a) - qBlue(b)) <= 1;
    };
    QVERIFY(near(frame.pixel(2, 0), top));
    QVERIFY(near(frame.pixel(2, 432), middle));
    QVERIFY(near(frame.pixel(2, 959), bottom));
}

void tst_SilicaStandIn::coverIsMadeOnceAndActiveInTheBackground()
{
    load();
    // Made once the window has shown its first frame, and only then.
    QTRY_VERIFY(m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("cover")));
    QList<QQuickItem *> covers = m_view->rootObject()->findChildren<QQuickItem *>(QStringLiteral("cover"));
    QCOMPARE(covers.size(), 1);
    QQuickItem *cover = covers.first();
    QVERIFY(!cover->isVisible());
    QCOMPARE(QSizeF(cover->width(), cover->height()), QSizeF(234, 374));
    QCOMPARE(cover->property("status").toInt(), 0); // Cover.Inactive: the window is active

    m_view->rootObject()->setProperty("applicationActive", false);
    QCOMPARE(cover->property("status").toInt(), 2); // Cover.Active
}

void tst_SilicaStandIn::coverActionFiresWhenTapped()
{
    load();
    QTRY_VERIFY(m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("cover")));
    QQuickItem *cover = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("cover"));
    // Shown for a picture or a tap: a window of its own, the cover inside.
    QQuickWindow window;
    window.resize(QSizeF(cover->width(), cover->height()).toSize());
    cover->setParentItem(window.contentItem());
    cover->setVisible(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QQuickItem *action = findItem(cover, QStringLiteral("coverAction0"));
    QVERIFY(action);
    QTRY_VERIFY(action->width() > 0);
    QTest::mouseClick(&window, Qt::LeftButton, {}, action->mapToScene(QPointF(action->width() / 2, action->height() / 2)).toPoint());
    QCOMPARE(cover->property("actionCount").toInt(), 1);
    cover->setParentItem(m_view->rootObject());
}

void tst_SilicaStandIn::themeTakesTheSettingsOfPrepareOrTheEnvironment_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<qreal>("fontScale");
    QTest::addColumn<QByteArrayList>("environment"); // ratio, scheme, font scale
    QTest::addColumn<QVariantList>("expected");      // itemSizeSmall, colorScheme, primaryColor
    QTest::addColumn<QVariantList>("fonts"); // tiny, small, medium, large, extra large, huge; small's base
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QByteArrayList none { "", "", "" };
    QTest::newRow("default") << 0.0 << -1 << 0.0 << none << QVariantList { 80.0, 0, white }
                             << QVariantList { 20, 28, 32, 40, 50, 64, 28 };
    QTest::newRow("given") << 1.75 << 1 << 1.12 << QByteArrayList { "2", "dark", "huge" }
                           << QVariantList { 140.0, 1, black } << QVariantList { 39, 55, 63, 76, 93, 117, 49 };
    QTest::newRow("environment") << 0.0 << -1 << 0.0 << QByteArrayList { "1.25", "light", "large" }
                                 << QVariantList { 100.0, 1, black } << QVariantList { 28, 39, 45, 54, 67, 83, 35 };
    // The phone's largest text size: the larger sizes grow less.
    QTest::newRow("largest") << 1.0 << 0 << 0.0 << QByteArrayList { "", "", "largest" }
                             << QVariantList { 80.0, 0, white } << QVariantList { 25, 35, 40, 47, 56, 69, 28 };
    QTest::newRow("factor") << 1.0 << 0 << 0.0 << QByteArrayList { "", "", "1.5" }
                            << QVariantList { 80.0, 0, white } << QVariantList { 30, 42, 48, 54, 62, 75, 28 };
    QTest::newRow("unknown words") << 0.0 << -1 << 0.0 << QByteArrayList { "wide", "sepia", "giant" }
                                   << QVariantList { 80.0, 0, white } << QVariantList { 20, 28, 32, 40, 50, 64, 28 };
}

void tst_SilicaStandIn::themeTakesTheSettingsOfPrepareOrTheEnvironment()
{
    QFETCH(qreal, ratio);
    QFETCH(int, scheme);
    QFETCH(qreal, fontScale);
    QFETCH(QByteArrayList, environment);
    QFETCH(QVariantList, expected);
    QFETCH(QVariantList, fonts);
    const char *names[] = { "SILICA_PIXEL_RATIO", "SILICA_COLOR_SCHEME", "SILICA_FONT_SCALE" };
    for (int i = 0; i < 3; ++i) {
        if (environment.at(i).isEmpty())
            qunsetenv(names[i]);
        else
            qputenv(names[i], environment.at(i));
    }
    if (QTest::currentDataTag() == QByteArray("unknown words")) {
        QTest::ignoreMessage(QtWarningMsg, "SILICA_COLOR_SCHEME is \"dark\" or \"light\", not \"sepia\": dark it is");
        QTest::ignoreMessage(QtWarningMsg,
                             "SILICA_FONT_SCALE is a factor or a text size setting, not \"giant\": 1.0 it is");
    }
    SilicaStandIn::prepare(*m_view->engine(), PlatformDir, ratio, scheme, fontScale);
    for (const char *name : names)
        qunsetenv(name);
    QQmlComponent component(m_view->engine());
    component.setData("import QtQuick 2.6\nimport Sailfish.Silica 1.0\n"
                      "QtObject { property real item: Theme.itemSizeSmall; property int scheme: Theme.colorScheme\n"
                      "property bool light: Theme.colorScheme === Theme.DarkOnLight; property color primary: Theme.primaryColor\n"
                      "property var fonts: [Theme.fontSizeTiny, Theme.fontSizeSmall, Theme.fontSizeMedium, Theme.fontSizeLarge,\n"
                      "Theme.fontSizeExtraLarge, Theme.fontSizeHuge, Theme.fontSizeSmallBase] }",
                      QUrl(QStringLiteral("file:///theme.qml")));
    QScopedPointer<QObject> probe(component.create());
    QVERIFY2(probe, qPrintable(component.errorString()));
    QCOMPARE(probe->property("item").toReal(), expected.at(0).toReal());
    QCOMPARE(probe->property("scheme").toInt(), expected.at(1).toInt());
    QCOMPARE(probe->property("light").toBool(), expected.at(1).toInt() == 1);
    QCOMPARE(probe->property("primary").value<QColor>(), expected.at(2).value<QColor>());
    QVariantList actual;
    for (const QVariant &size : probe->property("fonts").toList())
        actual << size.toInt();
    QCOMPARE(actual, fonts);
}

void tst_SilicaStandIn::onlyThePhonesThemeIconsAreDrawn()
{
    QCOMPARE(ThemeIconProvider::names(), QStringList({ QStringLiteral("icon-cover-cancel"),
                                                       QStringLiteral("icon-cover-unmute"),
                                                       QStringLiteral("icon-l-mic"), QStringLiteral("icon-m-mic") }));
    ThemeIconProvider provider(1.0, Qt::black);
    QSize size;
    const QImage mic = provider.requestImage(QStringLiteral("icon-l-mic?#ff0000"), &size, QSize());
    QCOMPARE(size, QSize(96, 96));
    QCOMPARE(mic.pixelColor(48, 30), QColor(Qt::red));
    QCOMPARE(mic.pixelColor(2, 2).alpha(), 0);
    // Untold, in the ambience's primary colour.
    QCOMPARE(provider.requestImage(QStringLiteral("icon-m-mic"), &size, QSize()).pixelColor(32, 20), QColor(Qt::black));
    QCOMPARE(size, QSize(64, 64));
    provider.requestImage(QStringLiteral("icon-cover-cancel"), &size, QSize(48, 48));
    QCOMPARE(size, QSize(48, 48));

    // What the phone lacks draws nothing, and says so once.
    QTest::ignoreMessage(QtWarningMsg, "Theme icon not on the phone: icon-cover-mic");
    const QImage missing = provider.requestImage(QStringLiteral("icon-cover-mic"), &size, QSize());
    QCOMPARE(size, QSize(32, 32));
    int drawn = 0;
    for (int y = 0; y < missing.height(); ++y) {
        for (int x = 0; x < missing.width(); ++x)
            drawn += missing.pixelColor(x, y).alpha() > 0 ? 1 : 0;
    }
    QCOMPARE(drawn, 0);
    provider.requestImage(QStringLiteral("icon-cover-mic?#ffffff"), &size, QSize());
}

// An image of the application's, as HighlightImage asks for it tinted: its
// opaque pixels in the colour, its transparent ones left.
void tst_SilicaStandIn::applicationImagesAreTinted()
{
    QTemporaryDir dir;
    QImage glyph(8, 8, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    for (int y = 2; y < 6; ++y) {
        for (int x = 2; x < 6; ++x)
            glyph.setPixelColor(x, y, QColor(Qt::white));
    }
    const QString file = dir.path() + QStringLiteral("/glyph.png");
    QVERIFY(glyph.save(file));
    ThemeIconProvider provider(1.0, Qt::white);
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(QUrl::fromLocalFile(file).toString()));
    QSize size;
    const QImage tinted = provider.requestImage(id + QStringLiteral("?#0000ff"), &size, QSize(16, 16));
    QCOMPARE(size, QSize(16, 16));
    QCOMPARE(tinted.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(tinted.pixelColor(8, 8), QColor(Qt::blue));
}

void tst_SilicaStandIn::pagesTurnAsTheScreenAndTheirOrientationsSay_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("pageAllows"); // -1: the window's default for pages
    QTest::addColumn<int>("windowAllows");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSizeF>("pageSize");
    QTest::addColumn<qreal>("rotation");
    // Orientation: Portrait 1, Landscape 2, PortraitInverted 4, LandscapeInverted 8, All 15.
    QTest::newRow("phone portrait") << QSize(540, 960) << 15 << 15 << 1 << QSizeF(540, 960) << 0.0;
    QTest::newRow("phone landscape") << QSize(960, 540) << 15 << 15 << 2 << QSizeF(960, 540) << 0.0;
    QTest::newRow("tablet landscape") << QSize(2048, 1536) << 10 << 15 << 2 << QSizeF(2048, 1536) << 0.0;
    // Portrait only on a landscape screen: upright for a phone held upright.
    QTest::newRow("portrait page, landscape screen") << QSize(960, 540) << 1 << 15 << 1 << QSizeF(540, 960) << -90.0;
    QTest::newRow("default page, landscape screen") << QSize(960, 540) << -1 << 15 << 1 << QSizeF(540, 960) << -90.0;
    QTest::newRow("landscape page, portrait screen") << QSize(540, 960) << 2 << 15 << 2 << QSizeF(960, 540) << 90.0;
    QTest::newRow("window allows portrait only") << QSize(960, 540) << 15 << 1 << 1 << QSizeF(540, 960) << -90.0;
    // Nothing in common: the page decides.
    QTest::newRow("nothing in common") << QSize(960, 540) << 2 << 1 << 2 << QSizeF(960, 540) << 0.0;
    QTest::newRow("inverted") << QSize(540, 960) << 4 << 15 << 4 << QSizeF(540, 960) << 180.0;
}

void tst_SilicaStandIn::pagesTurnAsTheScreenAndTheirOrientationsSay()
{
    QFETCH(QSize, screen);
    QFETCH(int, pageAllows);
    QFETCH(int, windowAllows);
    QFETCH(int, orientation);
    QFETCH(QSizeF, pageSize);
    QFETCH(qreal, rotation);
    load();
    QQuickItem *window = m_view->rootObject();
    QCOMPARE(window->property("defaultAllowedOrientations").toInt(), 15);
    QCOMPARE(window->property("allowedOrientations").toInt(), 15);
    QQuickItem *page = pushPage(Immediate);
    QCOMPARE(page->property("allowedOrientations").toInt(), 1); // as the window's _defaultPageOrientations
    if (pageAllows >= 0)
        page->setProperty("allowedOrientations", pageAllows);
    window->setProperty("allowedOrientations", windowAllows);
    m_view->resize(screen);
    QTRY_COMPARE(window->width(), qreal(screen.width()));
    QCOMPARE(page->property("orientation").toInt(), orientation);
    QCOMPARE(page->property("isLandscape").toBool(), orientation == 2 || orientation == 8);
    QCOMPARE(page->property("isPortrait").toBool(), orientation == 1 || orientation == 4);
    QCOMPARE(QSizeF(page->width(), page->height()), pageSize);
    QCOMPARE(page->rotation(), rotation);
    // Centred on the screen, whichever way up.
    const QPointF centre = page->mapToScene(QPointF(page->width() / 2, page->height() / 2));
    QCOMPARE(centre, QPointF(screen.width() / 2.0, screen.height() / 2.0));

    // The window's default for pages, changed, turns a page that has none.
    if (pageAllows < 0) {
        window->setProperty("_defaultPageOrientations", 15);
        QCOMPARE(page->property("orientation").toInt(), screen.width() > screen.height() ? 2 : 1);
    }
}

// As on the phone: the header's own page property is the page it lies in,
// found up its parents (here through a list view's header).
void tst_SilicaStandIn::pageHeaderFindsItsPage()
{
    load();
    QQuickItem *page = current();
    QQuickItem *header = findItem(page, QStringLiteral("header"));
    QVERIFY(header);
    QCOMPARE(header->property("page").value<QQuickItem *>(), page);
    QCOMPARE(header->property("description").toString(), QStringLiteral("Sida 0"));
}

QTEST_MAIN(tst_SilicaStandIn)
#include "tst_SilicaStandIn.moc"
