#include <cstdlib>

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include "Qt56Compat.h"

namespace {

QStringList picturesUnder(const QString &root, const QString &folder)
{
    QStringList names;
    QDirIterator it(root + '/' + folder, {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(root).relativeFilePath(it.next());
    names.sort();
    return names;
}

// Qt's raster engine picks its blending code by the processor, and the
// choices round a few pixels one level apart; a real change is more.
bool samePixels(const QImage &a, const QImage &b)
{
    if (a.isNull() || a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const uchar *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const uchar *>(b.constScanLine(y));
        for (int x = 0; x < 4 * a.width(); ++x) {
            if (std::abs(lineA[x] - lineB[x]) > 1)
                return false;
        }
    }
    return true;
}

} // namespace

// The committed pictures are the generator's output: drawing them again must
// give the same pixels (compared decoded, so the zlib build does not matter).
class tst_ArtworkGenerator : public QObject
{
    Q_OBJECT

private slots:
    void reproducesCommittedPictures();
};

void tst_ArtworkGenerator::reproducesCommittedPictures()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedChannels);
    generator.start(ARTWORK_GENERATOR, {out.path()});
    QVERIFY(generator.waitForFinished(60000));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);

    for (const QString folder : {"resources", "icons"}) {
        const QStringList committed = picturesUnder(SOURCE_DIR, folder);
        QCOMPARE(picturesUnder(out.path(), folder), committed);
        for (const QString &name : committed) {
            const QImage expected = QImage(QString(SOURCE_DIR) + '/' + name).convertToFormat(QImage::Format_ARGB32);
            const QImage drawn = QImage(filePathIn(out, name)).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(samePixels(expected, drawn), qPrintable(name + " differs"));
        }
    }
}

QTEST_GUILESS_MAIN(tst_ArtworkGenerator)
#include "tst_ArtworkGenerator.moc"
