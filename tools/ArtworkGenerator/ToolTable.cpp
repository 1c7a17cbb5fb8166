#include "ToolTable.h"

const QVector<ToolRow> &toolTable()
{
    static const QVector<ToolRow> rows = {
        {"MakitaDHR165Z", Kind::HammerDrill, "Blå", "Batteri"},
        {"BoschGBH18VEC", Kind::HammerDrill, "Blå", "Batteri"},
        {"DeWaltDCH243N", Kind::HammerDrill, "Gul", "Batteri"},
        {"CocraftHI_850T", Kind::HammerDrill, "Ljusblå", "230V"},
        {"MilwaukeeB432", Kind::HammerDrill, "Röd", "230V"},
        {"AmProVE3623", Kind::ImpactWrench, "Svart", "Luft"},
        {"IR2135QXPA", Kind::ImpactWrench, "Svart", "Luft"},
        {"RodcraftVT43640", Kind::ImpactWrench, "Mörkgrå", "Luft"},
        {"MilwaukeeCHIWF34502X", Kind::ImpactWrench, "Röd", "Batteri"},
        {"AtlasCopcoCobraCombi", Kind::DemolitionHammer, "Gul", "Bensin"},
        {"HitachiH65SB2", Kind::DemolitionHammer, "Silver", "230V"},
        {"BoschGSH27", Kind::DemolitionHammer, "Blå", "230V"},
        {"MilwaukeeCHM902C", Kind::DemolitionHammer, "Röd", "Batteri"},
        {"PELAZQJ4132K", Kind::PillarDrill, "Grå", "230V"},
        {"WilescoM51", Kind::PillarDrill, "Grå", "Ånga"},
        {"NANA", Kind::PillarDrill, "Grå", "230V"},
        {"PELAT32", Kind::PillarDrill, "Grå", "230V"},
        {"BoschGST", Kind::Jigsaw, "Blå", "Batteri"},
        {"Milwaukee244520", Kind::Jigsaw, "Röd", "Batteri"},
        {"DeWaltDCS331N", Kind::Jigsaw, "Gul", "Batteri"},
        {"ClasOhlson409712", Kind::Jigsaw, "Vit", "230V"},
        {"DeWaltDCS371NT", Kind::BandSaw, "Gul", "Batteri"},
        {"PELAHBS350H", Kind::BandSaw, "Grå", "230V"},
        {"AUTDC550", Kind::BandSaw, "Grå", "230V"},
        {"DeWaltDW876QS", Kind::BandSaw, "Gul", "230V"},
        {"MakitaDDF453SYE", Kind::DrillDriver, "Blå", "Batteri"},
        {"BlackDeckerCS3652LC", Kind::DrillDriver, "Orange", "Batteri"},
        {"FeinAsm", Kind::DrillDriver, "Orange", "Batteri"},
        {"FestoolC18", Kind::DrillDriver, "Svart", "Batteri"},
        {"MetaboSB18", Kind::DrillDriver, "Grön", "Batteri"},
        {"HitachiG13STAS", Kind::AngleGrinder, "Grön", "230V"},
        {"MilwaukeeAG24", Kind::AngleGrinder, "Röd", "230V"},
        {"RyobiEAG2000RS", Kind::AngleGrinder, "Snorgrön", "230V"},
        {"MilwaukeeCAG125X502X", Kind::AngleGrinder, "Röd", "Batteri"},
        {"BoschGWS1276", Kind::AngleGrinder, "Blå", "Batteri"},
        {"BassoC28", Kind::NailGun, "Blå", "Luft"},
        {"BassoB1855F1", Kind::NailGun, "Blå", "Luft"},
        {"PaslodeIM65AF16", Kind::NailGun, "Orange", "Gas"},
        {"MakitaDBN500ZJ", Kind::NailGun, "Blå", "Batteri"},
        {"HimountVT4573", Kind::NailGun, "Guld", "Luft"},
        {"BahcoPrizeCut300", Kind::HandSaw, "Orange", "Biceps"},
        {"Greatcut600mm", Kind::HandSaw, "Grå", "Biceps"},
        {"GMan550mm", Kind::HandSaw, "Svart", "Biceps"},
        {"Sandvik244", Kind::HandSaw, "Trä", "Biceps"},
        {"HusqvarnaDesignerEpic", Kind::SewingMachine, "Vit", "230V"},
        {"AEGNM100", Kind::SewingMachine, "Vit", "230V"},
        {"SingerSimple3223", Kind::SewingMachine, "Grå", "230V"},
        {"StanleyFatmax", Kind::Hammer, "Gul", "Biceps"},
        {"EdwinSnickarhammare", Kind::Hammer, "Svart", "Biceps"},
        {"EdwinMurhammare", Kind::Hammer, "Svart", "Biceps"},
        {"Hultafors108Mini", Kind::Crowbar, "Röd", "Biceps"},
        {"Hultafors209", Kind::Crowbar, "Röd", "Biceps"},
        {"Romus", Kind::Crowbar, "Blank", "Biceps"},
        {"MakitaDUP361Z", Kind::PruningShears, "Blå", "Batteri"},
        {"GardenaClassic18", Kind::PruningShears, "Turkos", "Kraft"},
        {"GardenaStarCut160BL", Kind::PruningShears, "Svart", "Kraft"},
        {"EdwinPlatsax", Kind::TinSnips, "Röd", "Kraft"},
        {"BoschGSC160", Kind::TinSnips, "Blå", "230V"},
        {"MakitaDJS101", Kind::TinSnips, "Blå", "Batteri"},
        {"KranzlesTherm11651", Kind::PressureWasher, "Blå", "230V"},
        {"StihlRE88", Kind::PressureWasher, "Orange", "230V"},
    };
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
