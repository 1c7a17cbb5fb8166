#pragma once

#include <QDir>
#include <QStringList>

// The pages' languages as translations/ holds them, so that a language gets
// its test cases by having a translation source: SonvikSailfish-<code>.ts.
namespace Languages {

// The language the pages are written in; it has no translation source.
inline QString source()
{
    return QStringLiteral("sv");
}

// The code of every translation source, sorted.
inline QStringList translated()
{
    const QString prefix = QStringLiteral("SonvikSailfish-");
    QStringList codes;
    const QDir dir(QStringLiteral(SONVIK_TRANSLATIONS_SOURCE_DIR));
    for (QString name : dir.entryList({prefix + QLatin1String("*.ts")}, QDir::Files, QDir::Name)) {
        name.chop(3);
        codes << name.mid(prefix.size());
    }
    return codes;
}

// The source language first, then every translated one.
inline QStringList all()
{
    return QStringList(source()) + translated();
}

} // namespace Languages
