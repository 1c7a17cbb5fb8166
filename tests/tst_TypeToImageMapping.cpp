#include <QMetaMethod>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

#include "ToolRepository.h"
#include "TypeToImageMapping.h"

static const QString jigsaw = QLatin1String("Sticksa") + QChar(0x030A) + QLatin1Char('g');

class tst_TypeToImageMapping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lookup_data();
    void lookup();
    void catalogueTypes();
    void interface();
    void singleton();
    void outlivesQmlEngine();

private:
    TypeToImageMapping m_mapping;
};

void tst_TypeToImageMapping::initTestCase()
{
    qmlRegisterSingletonType<TypeToImageMapping>("Vellorin", 1, 0, "TypeToImageMapping",
                                                 typeToImageMappingProvider);
}

void tst_TypeToImageMapping::lookup_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("url");

    QTest::newRow("Slagborr") << "Slagborr" << "qrc:///tools/Slagborr_Vit.png";
    QTest::newRow("Mutterdragare") << "Mutterdragare" << "qrc:///tools/Mutterdragare_Vit.png";
    QTest::newRow("Bilhammare") << "Bilhammare" << "qrc:///tools/Bilhammare_Vit.png";
    QTest::newRow("Pelarborrmaskin") << "Pelarborrmaskin" << "qrc:///tools/Pelarborrmaskin_Vit.png";
    QTest::newRow("Sticksåg decomposed") << jigsaw << "qrc:///tools/Sticksaag_Vit.png";
    QTest::newRow("Bandsåg") << "Bandsåg" << "qrc:///tools/Bandsag_Vit.png";
    QTest::newRow("Skruvdragare") << "Skruvdragare" << "qrc:///tools/Skruvdragare_Vit.png";
    QTest::newRow("Vinkelslip") << "Vinkelslip" << "qrc:///tools/Vinkelslip_Vit.png";
    QTest::newRow("Spikpistol") << "Spikpistol" << "qrc:///tools/Spikpistol_Vit.png";
    QTest::newRow("Fogsvans") << "Fogsvans" << "qrc:///tools/Fogsvans_Vit.png";
    QTest::newRow("Symaskin") << "Symaskin" << "qrc:///tools/Symaskin_Vit.png";
    QTest::newRow("Hammare") << "Hammare" << "qrc:///tools/Hammare_Vit.png";
    QTest::newRow("Kofot") << "Kofot" << "qrc:///tools/Kofot_Vit.png";
    QTest::newRow("Sekatör") << "Sekatör" << "qrc:///tools/Sekator_Vit.png";
    QTest::newRow("Plåtsax") << "Plåtsax" << "qrc:///tools/Platsax_Vit.png";
    QTest::newRow("Högtryckstvätt") << "Högtryckstvätt" << "qrc:///tools/Kompressor_Vit.png";

    // Keys match code unit by code unit: no case folding, trimming or
    // normalisation.
    QTest::newRow("Sticksåg precomposed") << QString::fromUtf16(u"Sticks\u00E5g") << QString();
    QTest::newRow("lower case") << "slagborr" << QString();
    QTest::newRow("trailing blank") << "Slagborr " << QString();
    QTest::newRow("leading blank") << " Kofot" << QString();
    QTest::newRow("decomposed ö") << QString::fromUtf16(u"Sekato\u0308r") << QString();
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("null") << QString() << QString();
    QTest::newRow("icon name") << "Kompressor" << QString();
    QTest::newRow("unused icon") << "Bordssaag" << QString();
}

void tst_TypeToImageMapping::lookup()
{
    QFETCH(QString, type);
    QFETCH(QString, url);

    const QString actual = m_mapping.getImage(type);
    QCOMPARE(actual, url);
    QCOMPARE(actual.isNull(), url.isNull());
}

// Every catalogue tool has an icon, and every icon in use is one of a tool's;
// the bundle's three spare icons are never handed out.
void tst_TypeToImageMapping::catalogueTypes()
{
    ToolRepository repository;
    QSet<QString> types;
    QSet<QString> urls;
    for (const ITool *tool : repository.getAll()) {
        const QString url = m_mapping.getImage(tool->type());
        QVERIFY2(!url.isEmpty(), qPrintable(tool->image()));
        types.insert(tool->type());
        urls.insert(url);
    }
    QCOMPARE(types.size(), 16);
    QCOMPARE(urls.size(), 16);
    for (const char *spare : {"Bordssaag", "Pelarborr", "Tigersaag"})
        QVERIFY(!urls.contains(QStringLiteral("qrc:///tools/%1_Vit.png").arg(QLatin1String(spare))));
}

void tst_TypeToImageMapping::interface()
{
    const QMetaObject *meta = m_mapping.metaObject();
    QCOMPARE(meta->className(), "TypeToImageMapping");
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 1);

    const QMetaMethod getImage = meta->method(meta->methodOffset());
    QCOMPARE(getImage.methodSignature(), QByteArray("getImage(QString)"));
    QCOMPARE(getImage.methodType(), QMetaMethod::Method);
    QCOMPARE(getImage.parameterNames(), QList<QByteArray>{"type"});
    QCOMPARE(getImage.returnType(), int(QMetaType::QString));
    QVERIFY(!m_mapping.parent());
}

void tst_TypeToImageMapping::singleton()
{
    QObject *first = typeToImageMappingProvider(nullptr, nullptr);
    QVERIFY(qobject_cast<TypeToImageMapping *>(first));
    QCOMPARE(typeToImageMappingProvider(nullptr, nullptr), first);
    QCOMPARE(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);
}

// A page looks a tool's type up through the singleton; tearing the engine
// down must leave the process-wide instance alone.
void tst_TypeToImageMapping::outlivesQmlEngine()
{
    ToolRepository repository;
    auto *engine = new QQmlEngine;
    engine->rootContext()->setContextProperty(QStringLiteral("jigsawTool"),
                                              repository.getAll().at(17));
    QQmlComponent component(engine);
    component.setData("import QtQml 2.0\n"
                      "import Vellorin 1.0\n"
                      "QtObject {\n"
                      "    property string drill: TypeToImageMapping.getImage('Slagborr')\n"
                      "    property string jigsaw: TypeToImageMapping.getImage(jigsawTool.type)\n"
                      "    property var instance: TypeToImageMapping\n"
                      "}\n",
                      QUrl());
    QScopedPointer<QObject> page(component.create());
    QVERIFY2(page, qPrintable(component.errorString()));
    QCOMPARE(page->property("drill").toString(), QStringLiteral("qrc:///tools/Slagborr_Vit.png"));
    QCOMPARE(page->property("jigsaw").toString(), QStringLiteral("qrc:///tools/Sticksaag_Vit.png"));

    QPointer<QObject> instance = page->property("instance").value<QObject *>();
    QCOMPARE(instance.data(), typeToImageMappingProvider(nullptr, nullptr));

    page.reset();
    delete engine;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(instance);
    QCOMPARE(qobject_cast<TypeToImageMapping *>(instance)->getImage(QStringLiteral("Kofot")),
             QStringLiteral("qrc:///tools/Kofot_Vit.png"));
}

QTEST_MAIN(tst_TypeToImageMapping)
#include "tst_TypeToImageMapping.moc"
