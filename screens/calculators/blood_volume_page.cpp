// The page "ОЦК и белковый обмен:": its framed result panels, the hints of
// its icons and the McClure-Aldrich blister test.

#include "screens/calculators/calc_data.h"

namespace tes::calculators {

namespace {

const QStringList kTotalProteinHint = {
    "Норма: 60-78г\\л.", "Повышение: гипериммуноглобулинемия, активный хронический гепатит, эксикоз",
    "Уменьшение: потеря белка (сепсис, ожоги, гастроэнтеропатия, нефротический синдром), снижение синтеза белка "
    "(тяж. белковая недостаточность, хр. заболевания печени)"};

const QStringList kAlbuminHint = {
    "Норма: 30-55г\\л.", "Повышение: избыточное введение альбумина",
    "Снижение: снижение синтеза и повышение катаболизма альбуминов (эндогенная интоксикация, тяж. инфекции, "
    "панкреатит, диффузные поражения печени, кахексия, кишеч. непроходимость), потери альбумина"};

} // namespace

QString hintText(const QStringList &lines)
{
    // A hint's lines, one under another.
    return lines.join(u'\n');
}

std::vector<ResultFrame> bloodVolumeFrames()
{
    ResultFrame blood{names::bloodVolumeFrame,
                      "Кровь:",
                      4,
                      true,
                      {{names::bloodVolumeShare, "Весовая часть ОЦК по гематокриту:", names::bloodVolumeShareIcon},
                       {names::bloodVolume, "ОЦК фактически (мл):", names::bloodVolumeIcon},
                       {names::redCellVolume, "Объем циркулирующих эритроцитов (мл):", names::redCellVolumeIcon},
                       {names::redCellLoss, "Объем потерянных эритроцитов (мл):", names::redCellLossIcon},
                       {names::plasmaVolume, "Объем плазмы (мл):", names::plasmaVolumeIcon},
                       {names::dueBloodVolume, "Должный ОЦК (мл):", names::dueBloodVolumeIcon},
                       {names::bloodVolumeDeficit, "Дефицит ОЦК (мл):", names::bloodVolumeDeficitIcon},
                       {names::bloodLossByHaematocrit, "Объем кровопотери по Ht (мл):", ""},
                       {names::bloodLossByHaemoglobin, "Объем кровопотери по Hb (мл):", ""},
                       {names::globularVolume, "Глобулярный объем (мл\\кг):", names::globularVolumeIcon},
                       {names::haematocritByRedCells, "Гематокрит (%):", names::haematocritByRedCellsIcon},
                       {names::plasmaDeficit, "Дефицит плазмы по Ht(%) в % (исходное 100%):", ""}},
                      {},
                      {},
                      {},
                      {}};

    ResultFrame protein{
        names::proteinFrame,
        "Белковый обмен:",
        1,
        false,
        {{names::proteinByHaematocrit, "Общий белок по Ht (г\\л):", names::proteinByHaematocritIcon},
         {names::albuminByHaematocrit, "Альбумин по Ht (г\\л):", names::albuminByHaematocritIcon},
         {names::proteinByRedCells, "Общий белок по Er (г\\л):", names::proteinByRedCellsIcon},
         {names::albuminByRedCells, "Альбумин по Er (г\\л):", names::albuminByRedCellsIcon},
         {names::oncoticPressure, "Коллоид.-онкотическое давление (мм.рт.ст.):", names::oncoticPressureIcon},
         {names::creatinineClearance, "Клиренс креатинина (мл\\мин):", names::creatinineClearanceIcon}},
        {},
        {},
        {},
        {{names::proteinDeficitFrame,
          "Коррекция дефицита общего белка:",
          1,
          false,
          {{names::albuminVolume, "Объем альбумина 10% (мл):", ""},
           {names::proteinVolume, "Объем протеина (мл):", ""},
           {names::nativePlasmaVolume, "Объем нативной плазмы (мл):", ""}},
          {},
          {},
          {},
          {}}}};

    ResultFrame acidBase{
        names::acidBaseFrame,
        "КЩС:",
        1,
        false,
        {{names::bufferBases, "Буферные системы - ВВ (ммоль\\л):", names::bufferBasesIcon},
         {names::baseExcess, "Избыток оснований - ВЕ (ммоль\\л):", names::baseExcessIcon},
         {names::standardBicarbonate, "Стандартный бикарбонат - SB (ммоль\\л):", names::standardBicarbonateIcon}},
        "LabelBicarbonateHeading",
        "Необходимое количество бикарбоната натрия:",
        {{names::bicarbonate84ByBaseExcess, "V (8,4% NaHCO3) по ВЕ мл.:", ""},
         {names::bicarbonate5ByBaseExcess, "V (5% NaHCO3) по ВЕ мл.:", ""},
         {names::bicarbonate84ByBicarbonate, "V (8,4% NaHCO3) по SB мл.:", ""}},
        {}};

    ResultFrame water{names::waterFrame,
                      "Водный обмен:",
                      1,
                      false,
                      {{names::totalWater, "V общей воды организма (л.):", ""},
                       {names::extracellularWater, "V внеклеточной воды (л):", ""},
                       {names::normalWater, "Нормальное содержание воды в организме (л):", ""},
                       {names::actualWater, "Фактическое содержание воды в организме (л):", ""},
                       {names::waterDeficit, "Дефицит воды (л):", ""},
                       {names::intracellularWater, "V внутриклеточной воды (л):", ""}},
                      {},
                      {},
                      {},
                      {}};

    return {blood, protein, acidBase, water};
}

std::vector<ControlHint> bloodVolumeHints()
{
    return {
        {names::bloodVolumeIcon,
         {"Увеличение: гипергидратация, хр. сердечная недостаточность, почечная недостаточность, гипертермия, "
          "гиперальдостеронизм, эндо- и экзотоксикозы, беременность",
          "Уменьшение: шок различного генеза, крово- и плазмопотеря, дегидратация, диарея, тяжелая рвота"}},
        {names::redCellVolumeIcon, {"Норма: 24-34 мл\\кг."}},
        {names::haematocritByRedCellsIcon,
         {"Норма: (М: 42-52%) (Ж: 38-46%)",
          "Повышение: гипогидратация, тахипноэ, ИВЛ, плазморея, диуретики, восполнение кровопотери избыточным "
          "кол-вом эритроцитар. массы",
          "Уменьшение: ОПН, избыточная инфузия коллоидных и кристаллоидных р-ов, управляемая гемодилюция"}},
        {names::proteinByHaematocritIcon, kTotalProteinHint},
        {names::proteinByRedCellsIcon, kTotalProteinHint},
        {names::albuminByHaematocritIcon, kAlbuminHint},
        {names::albuminByRedCellsIcon, kAlbuminHint},
        {names::oncoticPressureIcon, {"Норма: 21-25 мм.рт.ст."}},
        {names::creatinineClearanceIcon,
         {"Норма: 80-160 мл\\мин.",
          "Показатель используется для определения дозы антибиотиков при почечной недостаточности!"}},
        {names::bufferBasesIcon, {"Норма: 40-60 ммоль\\л."}},
        {names::baseExcessIcon, {"Норма: -3-(+2.5)"}},
        {names::standardBicarbonateIcon, {"Норма: 22-26 ммоль\\л."}},
        {names::blisterTime,
         {"Норма: 45-60 мин.", "В область передней поверхности предплечья внутрикожно вводится 0.25 мл. "
                               "изотонического раствора хлорида натрия и отмечается время до полного рассасывания "
                               "волдыря"}},
    };
}

BlisterTest blisterTest()
{
    return {names::mcClureAldrichFrame,
            "Проба Мак Клюра-Олдриджа:",
            "Время рассасывания волдыря:",
            "V инфузии в сутки (мл\\кг):",
            "Степень дегидратации:",
            {{"5 мин", "140", "III СТЕПЕНЬ!"},
             {"10 мин", "120", "III СТЕПЕНЬ!"},
             {"15 мин", "100", "III СТЕПЕНЬ!"},
             {"20 мин", "80", "II СТЕПЕНЬ!"},
             {"25 мин", "70", "II СТЕПЕНЬ!"},
             {"30 мин", "60", "I СТЕПЕНЬ!"},
             {"35 мин", "55", "I СТЕПЕНЬ!"},
             {"40 мин", "50", "I СТЕПЕНЬ!"}}};
}

} // namespace tes::calculators
