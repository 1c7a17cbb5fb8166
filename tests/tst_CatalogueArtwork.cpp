#include <QFile>
#include <QTest>
#include <QUrl>

#include "ToolRepository.h"
#include "TypeToImageMapping.h"
#include "ArtworkGenerator/ToolTable.h"

// The catalogue, the icon lookup, the bundled files and the artwork generator
// each name the same tools; these checks keep them in step.
class tst_CatalogueArtwork : public QObject
{
    Q_OBJECT

private slots:
    void everyToolHasItsPictures();
    void generatorDrawsTheCatalogue();
};

void tst_CatalogueArtwork::everyToolHasItsPictures()
{
    ToolRepository repository;
    TypeToImageMapping mapping;
    for (ITool *tool : repository.getAll()) {
        QVERIFY2(QFile::exists(QStringLiteral(":/thumbs/") + tool->image()),
                 qPrintable(QStringLiteral("no photo %1: build/tools/ArtworkGenerator . draws it into "
                                           "resources/thumbs/, and the bundle takes it from there")
                                .arg(tool->image())));

        const QUrl icon(mapping.getImage(tool->type()));
        const QString noIcon = QStringLiteral("no icon \"%1\" for the type %2 (src/TypeToImageMapping.cpp)")
                                   .arg(icon.toString(), tool->type());
        QVERIFY2(icon.scheme() == QLatin1String("qrc"), qPrintable(noIcon));
        QFile file(QLatin1Char(':') + icon.path());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(noIcon));
        QVERIFY(file.size() > 0);
    }
}

// The generator draws each of the catalogue's tools, in its order, with the
// tool's own colour and power.
void tst_CatalogueArtwork::generatorDrawsTheCatalogue()
{
    QCOMPARE(typesWithoutDrawing(), QStringList());
    ToolRepository repository;
    const QList<ITool *> tools = repository.getAll();
    const QVector<ToolRow> &rows = toolTable();
    QCOMPARE(rows.size(), tools.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].image, tools[i]->image());
        QCOMPARE(rows[i].colour, tools[i]->color());
        QCOMPARE(rows[i].power, tools[i]->power());
    }
}

QTEST_GUILESS_MAIN(tst_CatalogueArtwork)
#include "tst_CatalogueArtwork.moc"
