#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QResource>
#include <QSet>
#include <QTest>
#include <QtEndian>
#include "Qt56Compat.h"
#include "ToolRepository.h"

namespace {

const QStringList icons = {
    "Bandsag_Vit.png", "Bilhammare_Vit.png", "Bordssaag_Vit.png", "Fogsvans_Vit.png",
    "Hammare_Vit.png", "Kofot_Vit.png", "Kompressor_Vit.png", "Mutterdragare_Vit.png",
    "Pelarborr_Vit.png", "Pelarborrmaskin_Vit.png", "Platsax_Vit.png", "Sekator_Vit.png",
    "Skruvdragare_Vit.png", "Slagborr_Vit.png", "Spikpistol_Vit.png", "Sticksaag_Vit.png",
    "Symaskin_Vit.png", "Tigersaag_Vit.png", "Vinkelslip_Vit.png",
};

// One photo for each catalogue tool, named by it.
QStringList photoNames()
{
    QStringList names;
    ToolRepository repository;
    for (const ITool *tool : repository.getAll())
        names << tool->image();
    return names;
}

const QStringList photos = photoNames();

QStringList allPaths()
{
    QStringList paths;
    for (const QString &name : icons)
        paths << ":/tools/" + name;
    for (const QString &name : photos)
        paths << ":/thumbs/" + name;
    return paths;
}

QImage load(const QString &path)
{
    QImage image(path);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QSet<QString> resourceEntries()
{
    QSet<QString> found;
    QDirIterator it(":/", QDir::AllEntries | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// Taken on the first line of main, before any Qt object exists.
bool slagborrOpenedAtStart = false;

} // namespace

class tst_EmbeddedImages : public QObject
{
    Q_OBJECT

private slots:
    void registeredBeforeMain();
    void treeHoldsExactlyTheImages();
    void pngHeader_data();
    void pngHeader();
    void storedUncompressed();
    void iconsAreWhiteOnTransparent_data();
    void iconsAreWhiteOnTransparent();
    void photosAreOpaqueAndDistinct();
};

void tst_EmbeddedImages::registeredBeforeMain()
{
    QVERIFY(slagborrOpenedAtStart);
}

// Qt's own libraries register resources of their own (":/qt-project.org",
// ":/qgradient", ":/qpdf", ...); the bundle's share is what disappears when
// the bundle is unregistered.
void tst_EmbeddedImages::treeHoldsExactlyTheImages()
{
    const QSet<QString> all = resourceEntries();
    Q_CLEANUP_RESOURCE(SonvikSailfish);
    const QSet<QString> others = resourceEntries();
    Q_INIT_RESOURCE(SonvikSailfish);
    const QSet<QString> bundle = all - others;

    QSet<QString> expected = {":/tools", ":/thumbs"};
    for (const QString &path : allPaths())
        expected << path;
    QStringList missing = (expected - bundle).values();
    QStringList unknown = (bundle - expected).values();
    missing.sort();
    unknown.sort();
    QVERIFY2(missing.isEmpty(), qPrintable("not in the bundle (build/tools/ArtworkGenerator . draws every picture into resources/): "
                                           + missing.join(", ")));
    QVERIFY2(unknown.isEmpty(), qPrintable("in resources/, but no catalogue tool's photo nor a type icon: " + unknown.join(", ")));
    QCOMPARE(bundle.size(), icons.size() + photos.size() + 2);
    QVERIFY(QFileInfo(":/tools").isDir());
    QVERIFY(QFileInfo(":/thumbs").isDir());
}

void tst_EmbeddedImages::pngHeader_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (const QString &path : allPaths()) {
        const bool photo = path.startsWith(":/thumbs/");
        const int width = photo ? 200 : (path == ":/tools/Hammare_Vit.png" ? 64 : 65);
        QTest::newRow(qPrintable(path)) << path << width << (photo ? 200 : 65);
    }
}

void tst_EmbeddedImages::pngHeader()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 33);
    QCOMPARE(bytes.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    const auto *header = reinterpret_cast<const uchar *>(bytes.constData()) + 8;
    QCOMPARE(qFromBigEndian<quint32>(header), 13u);
    QCOMPARE(bytes.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(int(qFromBigEndian<quint32>(header + 8)), width);
    QCOMPARE(int(qFromBigEndian<quint32>(header + 12)), height);
    QCOMPARE(int(header[16]), 8); // bits per channel
    QCOMPARE(int(header[17]), 6); // RGBA
    QCOMPARE(int(header[20]), 0); // not interlaced
    QCOMPARE(QImage::fromData(bytes, "PNG").size(), QSize(width, height));
}

void tst_EmbeddedImages::storedUncompressed()
{
    for (const QString &path : allPaths()) {
        const QResource resource(path);
        QVERIFY2(resource.isValid(), qPrintable(path));
#if QT_VERSION >= QT_VERSION_CHECK(5, 13, 0)
        QVERIFY2(resource.compressionAlgorithm() == QResource::NoCompression, qPrintable(path));
        QCOMPARE(resource.uncompressedSize(), resource.size());
#else
        QVERIFY2(!resource.isCompressed(), qPrintable(path));
#endif
    }
}

void tst_EmbeddedImages::iconsAreWhiteOnTransparent_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &name : icons)
        QTest::newRow(qPrintable(name)) << ":/tools/" + name;
}

void tst_EmbeddedImages::iconsAreWhiteOnTransparent()
{
    QFETCH(QString, path);
    const QImage icon = load(path);
    QVERIFY(!icon.isNull());

    int partial = 0;
    int solid = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            const int alpha = qAlpha(pixel);
            if (alpha == 0)
                continue;
            if ((pixel & 0xffffff) != 0xffffff)
                QFAIL(qPrintable(QString("pixel %1,%2 is #%3").arg(x).arg(y).arg(pixel, 8, 16, QChar('0'))));
            (alpha == 255 ? solid : partial)++;
        }
    }
    QVERIFY2(partial > 0, "edges are not smoothed");
    QVERIFY2(solid > icon.width() * icon.height() / 25, "glyph too faint or missing");
    const int right = icon.width() - 1;
    const int bottom = icon.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
}

// A blank, see-through or duplicated photo would leave a row of the result
// list without a recognisable picture.
void tst_EmbeddedImages::photosAreOpaqueAndDistinct()
{
    QHash<QByteArray, QString> seen;
    for (const QString &name : photos) {
        const QImage photo = load(":/thumbs/" + name);
        QVERIFY2(!photo.isNull(), qPrintable(name));
        int drawn = 0;
        const QRgb ground = photo.pixel(0, 0);
        for (int y = 0; y < photo.height(); ++y) {
            for (int x = 0; x < photo.width(); ++x) {
                const QRgb pixel = photo.pixel(x, y);
                QVERIFY2(qAlpha(pixel) == 255, qPrintable(name));
                if (qAbs(qGray(pixel) - qGray(ground)) > 40)
                    ++drawn;
            }
        }
        QVERIFY2(drawn > photo.width() * photo.height() / 20, qPrintable(name + " shows almost nothing"));
        const QByteArray digest = QCryptographicHash::hash(
            QByteArray::fromRawData(reinterpret_cast<const char *>(photo.constBits()), int(imageBytes(photo))),
            QCryptographicHash::Sha1);
        QVERIFY2(!seen.contains(digest), qPrintable(name + " looks like " + seen.value(digest)));
        seen.insert(digest, name);
    }
}

int main(int argc, char **argv)
{
    slagborrOpenedAtStart = QFile(QStringLiteral(":/tools/Slagborr_Vit.png")).open(QIODevice::ReadOnly);
    QCoreApplication app(argc, argv);
    tst_EmbeddedImages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_EmbeddedImages.moc"
