#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QQuickWindow>
#include <QSignalSpy>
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
    void wallpaperRunsFromVioletToNearBlack();
    void coverIsMadeOnceAndActiveInTheBackground();
    void coverActionFiresWhenTapped();
    void themeScalesWithThePixelRatio_data();
    void themeScalesWithThePixelRatio();
    void themeIconsAreDrawn();

private:
    void load(qreal pixelRatio = 1.0);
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

void tst_SilicaStandIn::load(qreal pixelRatio)
{
    SilicaStandIn::prepare(*m_view->engine(), PlatformDir, pixelRatio);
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
    QVERIFY(indicator(bottom));
    QVERIFY(!indicator(bottom)->isVisible());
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
    QCOMPARE(button->size(), QSizeF(80, 80));
    auto *icon = button->property("icon").value<QQuickItem *>();
    QCOMPARE(icon->size(), QSizeF(32, 32));

    const QPoint centre = button->mapToScene(QPointF(40, 40)).toPoint();
    QTest::mousePress(m_view.data(), Qt::LeftButton, {}, centre);
    QVERIFY(button->property("down").toBool());
    QVERIFY(icon->property("highlighted").toBool());
    QTest::mouseMove(m_view.data(), centre + moveBy.toPoint(), 10);
    QTest::mouseRelease(m_view.data(), Qt::LeftButton, {}, centre + moveBy.toPoint(), 10);
    QCOMPARE(page->property("buttonClicks").toInt(), clicks);
    QVERIFY(!button->property("down").toBool());
    QVERIFY(!icon->property("highlighted").toBool());
}

void tst_SilicaStandIn::wallpaperRunsFromVioletToNearBlack()
{
    load();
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
    // The ambience's stops, at the top, 45 % down and the bottom.
    QVERIFY(near(frame.pixel(2, 0), qRgb(0x2b, 0x1f, 0x5c)));
    QVERIFY(near(frame.pixel(2, 432), qRgb(0x16, 0x18, 0x4a)));
    QVERIFY(near(frame.pixel(2, 959), qRgb(0x07, 0x0a, 0x1f)));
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
    QCOMPARE(cover->size(), QSizeF(234, 374));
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
    window.resize(cover->size().toSize());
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

void tst_SilicaStandIn::themeScalesWithThePixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<int>("fontSizeSmall");
    QTest::addColumn<qreal>("itemSizeSmall");
    QTest::newRow("default") << 0.0 << QByteArray() << 28 << 80.0;
    QTest::newRow("given") << 1.75 << QByteArray("2") << 49 << 140.0;
    QTest::newRow("environment") << 0.0 << QByteArray("1.25") << 35 << 100.0;
}

void tst_SilicaStandIn::themeScalesWithThePixelRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QByteArray, environment);
    QFETCH(int, fontSizeSmall);
    QFETCH(qreal, itemSizeSmall);
    if (environment.isEmpty())
        qunsetenv("SILICA_PIXEL_RATIO");
    else
        qputenv("SILICA_PIXEL_RATIO", environment);
    SilicaStandIn::prepare(*m_view->engine(), PlatformDir, ratio);
    qunsetenv("SILICA_PIXEL_RATIO");
    QQmlComponent component(m_view->engine());
    component.setData("import QtQuick 2.6\nimport Sailfish.Silica 1.0\n"
                      "QtObject { property int font: Theme.fontSizeSmall; property real item: Theme.itemSizeSmall }",
                      QUrl(QStringLiteral("file:///theme.qml")));
    QScopedPointer<QObject> probe(component.create());
    QVERIFY2(probe, qPrintable(component.errorString()));
    QCOMPARE(probe->property("font").toInt(), fontSizeSmall);
    QCOMPARE(probe->property("item").toReal(), itemSizeSmall);
}

void tst_SilicaStandIn::themeIconsAreDrawn()
{
    ThemeIconProvider provider(1.0);
    QSize size;
    const QImage mic = provider.requestImage(QStringLiteral("icon-l-mic?#ff0000"), &size, QSize());
    QCOMPARE(size, QSize(96, 96));
    QCOMPARE(mic.pixelColor(48, 30), QColor(Qt::red));
    QCOMPARE(mic.pixelColor(2, 2).alpha(), 0);

    provider.requestImage(QStringLiteral("icon-cover-mic"), &size, QSize());
    QCOMPARE(size, QSize(32, 32));
    const QImage requested = provider.requestImage(QStringLiteral("icon-cover-mic"), &size, QSize(48, 48));
    QCOMPARE(size, QSize(48, 48));
    int drawn = 0;
    for (int y = 0; y < requested.height(); ++y) {
        for (int x = 0; x < requested.width(); ++x)
            drawn += requested.pixelColor(x, y).alpha() > 0 ? 1 : 0;
    }
    QVERIFY(drawn > 48 * 48 / 20);

    QTest::ignoreMessage(QtWarningMsg, "Theme icon not drawn on the desktop: icon-m-nothing");
    provider.requestImage(QStringLiteral("icon-m-nothing"), &size, QSize());
    provider.requestImage(QStringLiteral("icon-m-nothing"), &size, QSize()); // warned once
}

QTEST_MAIN(tst_SilicaStandIn)
#include "tst_SilicaStandIn.moc"
