#include "ToolTable.h"

#include <QHash>

#include "ITool.h"
#include "ToolRepository.h"
#include "ToolTypes.h"

namespace {

// The drawing of each tool type of the catalogue.
const QHash<QString, Kind> &kindOfType()
{
    static const QHash<QString, Kind> kinds = {
        {QStringLiteral("Slagborr"), Kind::HammerDrill},
        {QStringLiteral("Mutterdragare"), Kind::ImpactWrench},
        {QStringLiteral("Bilhammare"), Kind::DemolitionHammer},
        {QStringLiteral("Pelarborrmaskin"), Kind::PillarDrill},
        {QString::fromUtf8(ToolTypes::jigsaw), Kind::Jigsaw},
        {QStringLiteral("Bandsåg"), Kind::BandSaw},
        {QStringLiteral("Skruvdragare"), Kind::DrillDriver},
        {QStringLiteral("Vinkelslip"), Kind::AngleGrinder},
        {QStringLiteral("Spikpistol"), Kind::NailGun},
        {QStringLiteral("Fogsvans"), Kind::HandSaw},
        {QStringLiteral("Symaskin"), Kind::SewingMachine},
        {QStringLiteral("Hammare"), Kind::Hammer},
        {QStringLiteral("Kofot"), Kind::Crowbar},
        {QStringLiteral("Sekatör"), Kind::PruningShears},
        {QStringLiteral("Plåtsax"), Kind::TinSnips},
        {QStringLiteral("Högtryckstvätt"), Kind::PressureWasher},
    };
    return kinds;
}

} // namespace

QStringList typesWithoutDrawing()
{
    QStringList types;
    ToolRepository repository;
    for (ITool *tool : repository.getAll()) {
        if (!kindOfType().contains(tool->type()) && !types.contains(tool->type()))
            types << tool->type();
    }
    return types;
}

const QVector<ToolRow> &toolTable()
{
    static const QVector<ToolRow> rows = [] {
        QVector<ToolRow> rows;
        ToolRepository repository;
        for (ITool *tool : repository.getAll()) {
            const auto kind = kindOfType().constFind(tool->type());
            if (kind != kindOfType().cend())
                rows.append({tool->image(), *kind, tool->color(), tool->power()});
        }
        return rows;
    }();
    return rows;
}

const QVector<IconFile> &iconTable()
{
    static const QSize square(65, 65);
    static const QVector<IconFile> icons = {
        {"Bandsag_Vit.png", Kind::BandSaw, "", square},
        {"Bilhammare_Vit.png", Kind::DemolitionHammer, "230V", square},
        {"Bordssaag_Vit.png", Kind::TableSaw, "", square},
        {"Fogsvans_Vit.png", Kind::HandSaw, "Biceps", square},
        {"Hammare_Vit.png", Kind::Hammer, "Biceps", QSize(64, 65)},
        {"Kofot_Vit.png", Kind::Crowbar, "Biceps", square},
        {"Kompressor_Vit.png", Kind::Compressor, "", square},
        {"Mutterdragare_Vit.png", Kind::ImpactWrench, "Luft", square},
        {"Pelarborr_Vit.png", Kind::BenchDrill, "", square},
        {"Pelarborrmaskin_Vit.png", Kind::PillarDrill, "", square},
        {"Platsax_Vit.png", Kind::TinSnips, "Kraft", square},
        {"Sekator_Vit.png", Kind::PruningShears, "Kraft", square},
        {"Skruvdragare_Vit.png", Kind::DrillDriver, "Batteri", square},
        {"Slagborr_Vit.png", Kind::HammerDrill, "Batteri", square, 1},
        {"Spikpistol_Vit.png", Kind::NailGun, "Luft", square, 1},
        {"Sticksaag_Vit.png", Kind::Jigsaw, "Batteri", square},
        {"Symaskin_Vit.png", Kind::SewingMachine, "", square},
        {"Tigersaag_Vit.png", Kind::ReciprocatingSaw, "Batteri", square},
        {"Vinkelslip_Vit.png", Kind::AngleGrinder, "", square},
    };
    return icons;
}

int variantOf(const ToolRow &row)
{
    int variant = 0;
    for (const ToolRow &other : toolTable()) {
        if (&other == &row)
            return variant;
        if (other.kind == row.kind)
            ++variant;
    }
    return variant;
}
