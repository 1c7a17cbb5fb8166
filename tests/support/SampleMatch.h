#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// A match as the result page hands it to the detail page and the cover:
// plain values, with the catalogue's "N/A" where it lacks brand and model
// when asked.
inline QVariantMap sampleMatch(bool withoutBrand = false)
{
    const QString missing = QStringLiteral("N/A");
    return { { QStringLiteral("type"), QStringLiteral("Slagborr") },
             { QStringLiteral("brand"), withoutBrand ? missing : QStringLiteral("Makita") },
             { QStringLiteral("model"), withoutBrand ? missing : QStringLiteral("DHR165Z") },
             { QStringLiteral("power"), QStringLiteral("Batteri") },
             { QStringLiteral("color"), QStringLiteral("Blå") },
             { QStringLiteral("info"), QStringLiteral("LED-belysning och ergonomiskt handtag. 18V. 2,5kg. SDS-Plus") },
             { QStringLiteral("image"), withoutBrand ? QStringLiteral("NANA.png") : QStringLiteral("MakitaDHR165Z.png") },
             { QStringLiteral("material"), QStringLiteral("Betong") },
             { QStringLiteral("match"), 42 },
             { QStringLiteral("offset"), 10 } };
}
