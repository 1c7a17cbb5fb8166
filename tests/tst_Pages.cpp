#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "LegacyRandom.h"
#include "QmlTypes.h"

// The real pages, driven as a user drives them: tap to listen, wait through
// the recording and the analysis, read the matches, start again.
class tst_Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listenAnalyseAndShowMatches();
    void cancelWhileListening();
    void keyReturnsToStart_data();
    void keyReturnsToStart();

private:
    QQuickItem *currentPage() const;
    QQuickItem *find(const char *objectName) const;
    void tap(const char *objectName);

    QScopedPointer<QQuickView> m_view;
};

namespace {

QStringList s_warnings;

// Only what the pages say: the sound system's own complaints about the
// missing microphone are expected here.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && text.contains(QLatin1String(".qml")))
        s_warnings << text;
}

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

} // namespace

void tst_Pages::initTestCase()
{
    // No page may reach a real microphone: the sound server address leads nowhere.
    qputenv("PULSE_SERVER", "unix:/nonexistent/sonvik-test");
    registerQmlTypes();
    qInstallMessageHandler(collectWarnings);
}

void tst_Pages::init()
{
    s_warnings.clear();
    m_view.reset(new QQuickView);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setSource(QUrl::fromLocalFile(QStringLiteral(SONVIK_QML_DIR "/SonvikSailfish.qml")));
    QCOMPARE(m_view->status(), QQuickView::Ready);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.data()));
    QCOMPARE(currentPage()->objectName(), QStringLiteral("startPage"));
}

void tst_Pages::cleanup()
{
    m_view.reset();
    // Anything the pages complained about (a failed binding, a missing
    // picture) is a fault even when the flow went on.
    QVERIFY2(s_warnings.isEmpty(), qPrintable(s_warnings.join(QLatin1Char('\n'))));
}

QQuickItem *tst_Pages::currentPage() const
{
    QObject *stack = m_view->rootObject()->findChild<QObject *>(QStringLiteral("stack"));
    return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

QQuickItem *tst_Pages::find(const char *objectName) const
{
    return findItem(currentPage(), QLatin1String(objectName));
}

void tst_Pages::tap(const char *objectName)
{
    // The stack ignores taps while a page slides in.
    QObject *stack = m_view->rootObject()->findChild<QObject *>(QStringLiteral("stack"));
    QTRY_VERIFY(!stack->property("busy").toBool());
    QQuickItem *item = find(objectName);
    QVERIFY2(item, objectName);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_view.data(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void tst_Pages::listenAnalyseAndShowMatches()
{
    // Silence seeds the analysis with 0, which fixes how many matches follow.
    LegacyRandom::seed(0);
    LegacyRandom::draw();
    const int drawnCount = LegacyRandom::draw() % 5;

    tap("listenButton");
    QTRY_COMPARE(currentPage()->objectName(), QStringLiteral("recordingPage"));
    QTRY_COMPARE_WITH_TIMEOUT(currentPage()->objectName(), QStringLiteral("matchingPage"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(currentPage()->objectName(), QStringLiteral("resultPage"), 6000);

    QObject *model = currentPage()->findChild<QObject *>(QStringLiteral("resultModel"));
    QVERIFY(model);
    const QList<QObject *> rows = model->property("results").value<QList<QObject *>>();
    QVERIFY(rows.size() <= drawnCount);

    QQuickItem *list = find("resultList");
    QVERIFY(list);
    QCOMPARE(list->property("count").toInt(), rows.size());
    QCOMPARE(find("emptyNote")->isVisible(), rows.isEmpty());
    if (!rows.isEmpty()) {
        // The best match is on top, with its tool's name written out.
        QQuickItem *firstName = findItem(list, QStringLiteral("toolName"));
        QVERIFY(firstName);
        QObject *tool = rows.first()->property("tool").value<QObject *>();
        QCOMPARE(firstName->property("text").toString(),
                 tool->property("brand").toString() + QLatin1Char(' ') + tool->property("model").toString());
    }

    tap("againButton");
    QTRY_COMPARE(currentPage()->objectName(), QStringLiteral("startPage"));
}

void tst_Pages::cancelWhileListening()
{
    tap("listenButton");
    QTRY_COMPARE(currentPage()->objectName(), QStringLiteral("recordingPage"));
    QPointer<QObject> recording = currentPage()->findChild<QObject *>(QStringLiteral("recording"));
    QVERIFY(recording);
    // Without a microphone the page says so after its first second.
    QVERIFY(!find("noSoundHint")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(find("noSoundHint")->isVisible(), 1500);

    tap("cancelButton");
    QTRY_COMPARE(currentPage()->objectName(), QStringLiteral("startPage"));
    // Leaving the page ends the recording.
    QTRY_VERIFY(recording.isNull());
}

void tst_Pages::keyReturnsToStart_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("back") << int(Qt::Key_Back);
    QTest::newRow("escape") << int(Qt::Key_Escape);
}

void tst_Pages::keyReturnsToStart()
{
    QFETCH(int, key);
    tap("listenButton");
    QTRY_COMPARE(currentPage()->objectName(), QStringLiteral("recordingPage"));
    QTest::keyClick(m_view.data(), Qt::Key(key));
    QTRY_COMPARE(currentPage()->objectName(), QStringLiteral("startPage"));
}

QTEST_MAIN(tst_Pages)
#include "tst_Pages.moc"
