#include "TypeToImageMapping.h"

#include <QQmlEngine>

#include "ToolTypes.h"

// Icon file names spell the Swedish letters differently from one another
// (Sticksaag, but Bandsag); they are the names of the bundled files.
TypeToImageMapping::TypeToImageMapping()
{
    m_images.insert(QString::fromUtf8("Slagborr"), QStringLiteral("qrc:///tools/Slagborr_Vit.png"));
    m_images.insert(QString::fromUtf8("Mutterdragare"), QStringLiteral("qrc:///tools/Mutterdragare_Vit.png"));
    m_images.insert(QString::fromUtf8("Bilhammare"), QStringLiteral("qrc:///tools/Bilhammare_Vit.png"));
    m_images.insert(QString::fromUtf8("Pelarborrmaskin"), QStringLiteral("qrc:///tools/Pelarborrmaskin_Vit.png"));
    m_images.insert(QString::fromUtf8(ToolTypes::jigsaw), QStringLiteral("qrc:///tools/Sticksaag_Vit.png"));
    m_images.insert(QString::fromUtf8("Bandsåg"), QStringLiteral("qrc:///tools/Bandsag_Vit.png"));
    m_images.insert(QString::fromUtf8("Skruvdragare"), QStringLiteral("qrc:///tools/Skruvdragare_Vit.png"));
    m_images.insert(QString::fromUtf8("Vinkelslip"), QStringLiteral("qrc:///tools/Vinkelslip_Vit.png"));
    m_images.insert(QString::fromUtf8("Spikpistol"), QStringLiteral("qrc:///tools/Spikpistol_Vit.png"));
    m_images.insert(QString::fromUtf8("Fogsvans"), QStringLiteral("qrc:///tools/Fogsvans_Vit.png"));
    m_images.insert(QString::fromUtf8("Symaskin"), QStringLiteral("qrc:///tools/Symaskin_Vit.png"));
    m_images.insert(QString::fromUtf8("Hammare"), QStringLiteral("qrc:///tools/Hammare_Vit.png"));
    m_images.insert(QString::fromUtf8("Kofot"), QStringLiteral("qrc:///tools/Kofot_Vit.png"));
    m_images.insert(QString::fromUtf8("Sekatör"), QStringLiteral("qrc:///tools/Sekator_Vit.png"));
    m_images.insert(QString::fromUtf8("Plåtsax"), QStringLiteral("qrc:///tools/Platsax_Vit.png"));
    // There is no pressure washer icon; the compressor stands in for it.
    m_images.insert(QString::fromUtf8("Högtryckstvätt"), QStringLiteral("qrc:///tools/Kompressor_Vit.png"));
}

QString TypeToImageMapping::getImage(const QString &type)
{
    return m_images.value(type);
}

QObject *typeToImageMappingProvider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)

    // Created once, on first use, and destroyed only at process exit.
    static TypeToImageMapping instance;
    QQmlEngine::setObjectOwnership(&instance, QQmlEngine::CppOwnership);
    return &instance;
}
