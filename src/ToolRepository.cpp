#include "ToolRepository.h"

#include "ToolCatalogue.h"

ToolRepository::ToolRepository()
    : m_tools{
        new MakitaDHR165Z,
        new BoschGBH18VEC,
        new DeWaltDCH243N,
        new CocraftHI_850T,
        new MilwaukeeB432,
        new AmProVE3623,
        new IR2135QXPA,
        new RodcraftVT43640,
        new MilwaukeeCHIWF34502X,
        new AtlasCopcoCobraCombi,
        new HitachiH65SB2,
        new BoschGSH27,
        new MilwaukeeCHM902C,
        new PELAZQJ4132K,
        new WilescoM51,
        new NANA,
        new PELAT32,
        new BoschGST,
        new Milwaukee244520,
        new DeWaltDCS331N,
        new ClasOhlson409712,
        new DeWaltDCS371NT,
        new PELAHBS350H,
        new AUTDC550,
        new DeWaltDW876QS,
        new MakitaDDF453SYE,
        new BlackDeckerCS3652LC,
        new FeinAsm,
        new FestoolC18,
        new MetaboSB18,
        new HitachiG13STAS,
        new MilwaukeeAG24,
        new RyobiEAG2000RS,
        new MilwaukeeCAG125X502X,
        new BoschGWS1276,
        new BassoC28,
        new BassoB1855F1,
        new PaslodeIM65AF16,
        new MakitaDBN500ZJ,
        new HimountVT4573,
        new BahcoPrizeCut300,
        new Greatcut600mm,
        new GMan550mm,
        new Sandvik244,
        new HusqvarnaDesignerEpic,
        new AEGNM100,
        new SingerSimple3223,
        new StanleyFatmax,
        new EdwinSnickarhammare,
        new EdwinMurhammare,
        new Hultafors108Mini,
        new Hultafors209,
        new Romus,
        new MakitaDUP361Z,
        new GardenaClassic18,
        new GardenaStarCut160BL,
        new EdwinPlatsax,
        new BoschGSC160,
        new MakitaDJS101,
        new KranzlesTherm11651,
        new StihlRE88
    }
{
}

ToolRepository::~ToolRepository()
{
    qDeleteAll(m_tools);
}

QList<ITool *> ToolRepository::getAll()
{
    return m_tools;
}
