// Draws the application's pictures: the type icons and tool photos that are
// compiled into the executable, and the launcher icons.
//
//   ArtworkGenerator <dir>            writes <dir>/resources/{tools,thumbs}/
//                                     and <dir>/icons/NxN/SonvikSailfish.png
//   ArtworkGenerator --sheet <file>   writes one contact sheet of all pictures
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include "Artwork.h"

namespace {

bool save(const QImage &image, const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

bool writeAll(const QDir &root)
{
    const QStringList undrawn = typesWithoutDrawing();
    if (!undrawn.isEmpty()) {
        QTextStream(stderr) << "no drawing for the tool types " << undrawn.join(QStringLiteral(", ")) << '\n';
        return false;
    }
    bool ok = true;
    for (const IconFile &icon : iconTable())
        ok &= save(renderIcon(icon), root.filePath(QStringLiteral("resources/tools/") + icon.fileName));
    for (const ToolRow &row : toolTable())
        ok &= save(renderPhoto(row), root.filePath(QStringLiteral("resources/thumbs/") + row.image));
    for (int size : {86, 108, 128, 172})
        ok &= save(renderLauncherIcon(size), root.filePath(QStringLiteral("icons/%1x%1/SonvikSailfish.png").arg(size)));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--sheet"))
        return save(renderContactSheet(), args[1]) ? 0 : 1;
    if (args.size() == 1 && !args[0].startsWith(QLatin1Char('-')))
        return writeAll(QDir(args[0])) ? 0 : 1;
    QTextStream(stderr) << "usage: ArtworkGenerator <dir> | --sheet <file.png>\n";
    return 2;
}
