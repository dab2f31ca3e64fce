// The formulas of the calculation run as the help writes them. Each line
// mirrors one output of the run's steps (general_steps.cpp,
// blood_volume_steps.cpp, urine_steps.cpp); the core test holds every
// notation equal to what the run writes for the same fields.

#include "screens/calculators/rules/notations.h"

#include "screens/calculators/calc_names.h"

namespace tes::calculators {

using calc::Condition;
using calc::Notation;
using calc::Operand;
using calc::Sex;

namespace {

// The input page's fields.
const Operand age{"Возраст", names::age, "возраст, лет"};
// Each operand ties the symbol that the formula texts below use (here "Масса") to the name the run
// reads and to a caption with its unit. The texts spell operands only by these first strings, so a
// symbol renamed here must be renamed in every text that uses it.
const Operand weight{"Масса", names::weight, "масса тела, кг"};
const Operand height{"Рост", names::height, "рост, см"};
const Operand pulse{"ЧСС", names::pulse, "пульс, в минуту"};
const Operand systolic{"АДс", names::systolicPressure, "систолическое АД, мм рт. ст."};
const Operand diastolic{"АДд", names::diastolicPressure, "диастолическое АД, мм рт. ст."};
const Operand breathing{"ЧДД", names::respiratoryRate, "частота дыхания, в минуту"};
const Operand ht{"Ht", names::haematocrit, "гематокрит, %"};
const Operand hb{"Hb", names::haemoglobin, "гемоглобин, г/л"};
const Operand er{"Er", names::redCells, "эритроциты, ×10¹²/л"};
const Operand myelocytes{"Мц", names::myelocytes, "миелоциты, %"};
const Operand juvenile{"Ю", names::juvenileNeutrophils, "юные, %"};
const Operand band{"П", names::bandNeutrophils, "палочкоядерные, %"};
const Operand segmented{"С", names::segmentedNeutrophils, "сегментоядерные, %"};
const Operand plasmaCells{"Пл", names::plasmaCells, "плазматические клетки, %"};
const Operand monocytes{"Мон", names::monocytes, "моноциты, %"};
const Operand lymphocytes{"Л", names::lymphocytes, "лимфоциты, %"};
const Operand eosinophils{"Э", names::eosinophils, "эозинофилы, %"};
const Operand basophils{"Б", names::basophils, "базофилы, %"};
const Operand neutrophils{"Н", names::neutrophils, "нейтрофилы, %"};
const Operand urea{"Urea", names::urea, "мочевина крови, ммоль/л"};
const Operand glucose{"Glu", names::glucose, "глюкоза, ммоль/л"};
const Operand indirectBilirubin{"Бн", names::indirectBilirubin, "непрямой билирубин, мкмоль/л"};
const Operand alt{"АЛТ", names::alt, "АлАТ, Ед/л"};
const Operand ast{"АСТ", names::ast, "АсАТ, Ед/л"};
const Operand gldh{"ГлДГ", names::gldh, "ГлДГ, Ед/л"};
const Operand creatinine{"Cr", names::creatinine, "креатинин крови, ммоль/л"};
const Operand protein{"ОБ", names::totalProtein, "общий белок, г/л"};
const Operand albumin{"Альб", names::albumin, "альбумин, г/л"};
const Operand potassium{"K", names::potassium, "калий плазмы, ммоль/л"};
const Operand calcium{"Ca", names::calcium, "кальций, ммоль/л"};
const Operand sodium{"Na", names::sodium, "натрий плазмы, ммоль/л"};
const Operand chloride{"Cl", names::chloride, "хлор плазмы, ммоль/л"};
// Д is the daily volume in ml. The texts turn it into the minute diuresis with "Д / 24 / 60", so Д
// = 1440 gives 1 ml/min, the same value as minuteDiuresis in the run.
const Operand urine{"Д", names::urineVolume, "суточное количество мочи, мл"};
// The gravity comes in two forms, 1018 or 1,018, and each urine osmotic result has one notation
// per form (see the loop under "Моча:").
const Operand gravity{"Плотн", names::urineGravity, "относительная плотность мочи"};
const Operand urineCreatinine{"CrU", names::urineCreatinine, "креатинин мочи, ммоль/сут"};
const Operand urinePotassium{"KU", names::urinePotassium, "калий мочи, ммоль/сут"};
const Operand urineSodium{"NaU", names::urineSodium, "натрий мочи, ммоль/сут"};
// UreaU is already a concentration. CrU, KU and NaU are daily amounts that the texts turn into
// mmol/l with "/ Д × 1000", but the urea clearance texts divide UreaU by Urea directly.
const Operand urineUrea{"UreaU", names::urineUrea, "мочевина мочи, ммоль/л"};

// Earlier results, as the page shows them.
const Operand idealWeight{"НМТ", names::idealWeight, "нормальная масса тела (результат), кг"};
// A result used as an operand must be written by a notation earlier in this list. НМТ, for
// example, comes from the first notation and is read again by the weight loss and
// creatinine-height formulas.
const Operand bodySurface{"ППТ", names::bodySurface, "площадь поверхности тела (результат), м²"};
const Operand pulsePressure{"ПД", names::pulsePressure, "пульсовое давление (результат), мм рт. ст."};
const Operand strokeVolume{"УО", names::strokeVolume, "ударный объем (результат), мл"};
const Operand leucocyteIndex{"ЛИИ", names::leucocyteIntoxicationIndex, "лейкоцитарный индекс интоксикации (результат)"};
const Operand potassiumDeficit{"ДК", names::potassiumDeficit, "дефицит калия (результат), ммоль"};
const Operand chlorideDeficit{"ДХл", names::chlorideDeficit, "дефицит хлора (результат), ммоль"};
const Operand bufferBases{"BB", names::bufferBases, "буферные основания (результат), ммоль/л"};
const Operand baseExcess{"BE", names::baseExcess, "избыток оснований (результат), ммоль/л"};
const Operand standardBicarbonate{"SB", names::standardBicarbonate, "стандартный бикарбонат (результат), ммоль/л"};
const Operand totalWater{"ВодаОбщ", names::totalWater, "общая вода организма (результат), л"};
const Operand extracellularWater{"ВодаВнекл", names::extracellularWater, "внеклеточная вода (результат), л"};
const Operand share{"Доля", names::bloodVolumeShare, "весовая часть ОЦК по гематокриту (результат)"};
const Operand bloodVolume{"ОЦК", names::bloodVolume, "ОЦК фактически (результат), мл"};
const Operand redCellVolume{"ОЦЭ", names::redCellVolume, "объем циркулирующих эритроцитов (результат), мл"};
const Operand dueBloodVolume{"ДОЦК", names::dueBloodVolume, "должный ОЦК (результат), мл"};
const Operand plasmaOsmolarity{"ОсмП", names::plasmaOsmolarity, "осмолярность плазмы (результат)"};
const Operand urineOsmolality{"ОсмМ", names::urineOsmolality, "осмотическая концентрация мочи (результат)"};
const Operand creatinineClearance{"Ccr", names::endogenousCreatinineClearance,
                                  "клиренс эндогенного креатинина (результат), мл/мин"};
const Operand osmoticClearance{"Сосм", names::osmoticClearance, "осмотический клиренс (результат)"};

// Coefficients the run takes from its tables, not from the page.
const Operand leucocyteCoefficient{
    "kL", {}, "коэффициент по числу лейкоцитов (таблица: от 0,2 при 1–2 до 4,0 при 28,1–29)"};
// The empty second member means these coefficients have no screen control. The run takes them from
// its tables by the leucocyte count and the sedimentation rate, and the captions give only the two
// ends of each table.
const Operand sedimentationCoefficient{"kE", {}, "коэффициент по СОЭ (таблица: от 0,9 при 5 и менее до 2,7 при 61–65)"};

// A solution proposed only while what it corrects is there (`need` above
// 0), else 0.
std::vector<Notation> dose(const QString &result, const QString &text, std::vector<Operand> operands,
                           const QString &need)
{
    // `need` is an expression whose value picks one of the two notations. For example, with Масса
    // 70 and Na 150, "Масса × (142 − Na)" is −560, so only the "0" notation applies and no sodium
    // chloride is proposed.
    return {{.result = result, .text = text, .operands = operands, .when = Condition{need, above(0)}},
            {.result = result, .text = "0", .operands = operands, .when = Condition{need, atMost(0)}}};
}

// A result with one formula for a man and another for a woman.
std::vector<Notation> bySex(const QString &result, const QString &male, const QString &female,
                            std::vector<Operand> operands, QStringList notes = {})
{
    // Both variants share their operands and notes and differ only in text and sex. Any unit must
    // be set on both afterwards, as the creatinine clearance does.
    return {{.result = result, .text = male, .operands = operands, .sex = Sex::Male, .notes = notes},
            {.result = result, .text = female, .operands = operands, .sex = Sex::Female, .notes = notes}};
}

// Appends in the given order. The list must follow the run's order, and the statements after some
// calls reach the just-added pair through back() and the element before it.
void add(std::vector<Notation> &to, std::vector<Notation> more) { to.insert(to.end(), more.begin(), more.end()); }

// Shared by the three urea clearance conditions. It is the same value the run's minuteDiuresis
// computes, so the notation and the step choose the same branch for the same Д.
const QString kMinuteDiuresis = QStringLiteral("Д / 24 / 60");

} // namespace

// Builds every notation in the run's order, grouped under the run's page headings. Each helper
// keeps the variants of one result next to each other.
std::vector<Notation> notations()
{
    namespace n = names;
    std::vector<Notation> all = {
        // "Общие + ОАК + БХ:"
        {.result = n::idealWeight, .text = "(Рост − 100) − (Рост − 160) / 4", .operands = {height}, .unit = "кг"},
        {.result = n::bodySurface, .text = "√(Масса × Рост / 3600)", .operands = {weight, height}, .unit = "м²"},
        {.result = n::bodyMassIndex,
         .text = "Масса / (Рост × Рост / 10000)",
         .operands = {weight, height},
         .unit = "кг/м²"},
        {.result = n::weightLoss, .text = "(НМТ − Масса) / НМТ × 100", .operands = {idealWeight, weight}, .unit = "%"},
        {.result = n::meanPressure,
         .text = "АДд + (АДс − АДд) / 3",
         .operands = {systolic, diastolic},
         .unit = "мм рт. ст."},
        {.result = n::pulsePressure, .text = "АДс − АДд", .operands = {systolic, diastolic}, .unit = "мм рт. ст."},
        {.result = n::shockIndex, .text = "ЧСС / АДс", .operands = {pulse, systolic}},
        {.result = n::kerdoIndex, .text = "(1 − АДд / ЧСС) × 100", .operands = {diastolic, pulse}},
        {.result = n::strokeVolume,
         .text = "100 + ПД / 2 − 0,6 × АДд − 0,6 × Возраст",
         .operands = {pulsePressure, diastolic, age},
         .unit = "мл"},
        {.result = n::strokeIndex, .text = "УО / ППТ", .operands = {strokeVolume, bodySurface}, .unit = "мл/м²"},
        {.result = n::minuteVolume, .text = "ЧСС × УО / 1000", .operands = {pulse, strokeVolume}, .unit = "л/мин"},
        {.result = n::compensationCoefficient,
         .text = "Hb × АДс / (ЧДД × ЧСС)",
         .operands = {hb, systolic, breathing, pulse}},
    };
    // With Hb 130 and Er 4.4, the male form gives 130 × 4,5 / (4,4 × 148) = 585 / 651,2 ≈ 0,90.
    add(all, bySex(n::colourIndex, "Hb × 4,5 / (Er × 148)", "Hb × 4 / (Er × 130)", {hb, er}));
    // The blood count, enzyme and electrolyte results. ЛИИ is written here before the haematologic
    // index, which reads it as an operand.
    add(all,
        {
            {.result = n::cellHaemoglobin, .text = "Hb / Er", .operands = {hb, er}, .unit = "пг"},
            {.result = n::cellVolume, .text = "Ht × 10 / Er", .operands = {ht, er}, .unit = "фл"},
            {.result = n::cellHaemoglobinConcentration, .text = "Hb × 10 / Ht", .operands = {hb, ht}, .unit = "%"},
            {.result = n::lorieCoefficient, .text = "Hb / Бн", .operands = {hb, indirectBilirubin}},
            {.result = n::schmidtCoefficient, .text = "(АЛТ + АСТ) / ГлДГ", .operands = {alt, ast, gldh}},
            {.result = n::ritisCoefficient, .text = "АСТ / АЛТ", .operands = {ast, alt}},
            {.result = n::leucocyteIntoxicationIndex,
             .text = "(Пл + 1) × (С + 2 × П + 3 × Ю + 4 × Мц) / ((Э + 1) × (Л + Мон))",
             .operands = {plasmaCells, segmented, band, juvenile, myelocytes, eosinophils, lymphocytes, monocytes}},
            {.result = n::nuclearIntoxicationIndex,
             .text = "(П + Ю + Мон) / С",
             .operands = {band, juvenile, monocytes, segmented}},
            {.result = n::leucocyteShiftIndex,
             .text = "(Н + Б + Э) / (Л + Мон)",
             .operands = {neutrophils, basophils, eosinophils, lymphocytes, monocytes}},
            {.result = n::haematologicIntoxicationIndex,
             .text = "ЛИИ × kL × kE",
             .operands = {leucocyteIndex, leucocyteCoefficient, sedimentationCoefficient},
             .notes = {"Лейкоцитоз или СОЭ вне таблиц — «-»."}},
            {.result = n::lymphocyteIndex, .text = "Л / Н", .operands = {lymphocytes, neutrophils}},
            {.result = n::nonspecificToSpecific, .text = "Н / Мон", .operands = {neutrophils, monocytes}},
            {.result = n::delayedToImmediate,
             .text = "Л / Э",
             .operands = {lymphocytes, eosinophils},
             .when = Condition{"Э", above(0)},
             .notes = {"Без эозинофилов (Э = 0) — «-»."}},
            {.result = n::plasmaOsmolarity, .text = "Urea + Glu + 1,86 × Na + 9", .operands = {urea, glucose, sodium}},
            {.result = n::aldosterone, .text = "0,08 × Na² − 20,55 × Na + 1407,53", .operands = {sodium}},
            {.result = n::potassiumDeficit,
             .text = "Масса × (4,5 − K) × 0,4",
             .operands = {weight, potassium},
             .unit = "ммоль",
             .notes = {"Отрицательное значение — избыток калия."}},
        });
    // Dividing by 1 keeps the deficit in mmol as the volume in ml, because of the content stated
    // in the note below. The dose is proposed only while ДК is above 0.
    add(all, dose(n::potassiumChloride, "ДК / 1", {potassiumDeficit}, "ДК"));
    // The note must go on both variants just added: back() is the atMost(0) one and the element
    // before it is the above(0) one. This line works only directly after that add.
    all.back().notes = all[all.size() - 2].notes = {"7,5% раствор KCl содержит 1,0 ммоль калия в 1 мл."};
    // Proposed only while K is above 4,2. For example, Масса 70 and K 5,2 give 70 × 1 / 0,25 × 0,2
    // × 10 = 560.
    add(all, dose(n::glucoseForPotassium, "Масса × (K − 4,2) / 0,25 × 0,2 × 10", {weight, potassium}, "K − 4,2"));
    // The deficit itself has no need condition, so a negative value is shown as it is, and the
    // note reads it as an excess.
    add(all, {{.result = n::sodiumDeficit,
               .text = "Масса × (142 − Na) × 0,2",
               .operands = {weight, sodium},
               .notes = {"Отрицательное значение — избыток натрия."}}});
    // The need is the deficit's own product, which for a positive weight is above 0 only while Na
    // is below 142. For example, Масса 70 and Na 132 give 70 × 10 × 0,12 = 84.
    add(all, dose(n::sodiumChloride10, "Масса × (142 − Na) × 0,12", {weight, sodium}, "Масса × (142 − Na)"));
    add(all, {{.result = n::ionisedCalcium,
               .text = "Ca × 97,2 / (ОБ + 116,7)",
               .operands = {calcium, protein},
               .unit = "ммоль/л"},
              {.result = n::chlorideDeficit,
               .text = "Масса × (100 − Cl) × 0,27",
               .operands = {weight, chloride},
               .unit = "ммоль",
               .notes = {"Отрицательное значение — избыток хлора."}}});
    // Proposed only while ДХл, the chloride deficit written just above, is positive.
    add(all, dose(n::sodiumChloride09, "ДХл / 154", {chlorideDeficit}, "ДХл"));
    // Uses BE before the "ОЦК и белковый обмен:" notations that compute it. Here BE is listed as
    // an earlier result, and the dose applies only while it is above 0.
    add(all, dose(n::chlorideNeed, "Масса × BE × 0,3", {weight, baseExcess}, "BE"));

    // "ОЦК и белковый обмен:"
    add(all, {{.result = n::bufferBases, .text = "Na − Cl", .operands = {sodium, chloride}, .unit = "ммоль/л"},
              {.result = n::baseExcess, .text = "BB − 42", .operands = {bufferBases}, .unit = "ммоль/л"}});
    // For a man weighing 70 kg: 0,611 × 70 + 0,251 = 43,021 l.
    add(all, bySex(n::totalWater, "0,611 × Масса + 0,251", "0,511 × Масса + 1,244", {weight}));
    add(all, bySex(n::extracellularWater, "0,135 × Масса + 7,35", "0,135 × Масса + 5,27", {weight}));
    // The water balance and blood volume results. The blood volume share has no text or operands
    // because the run reads it from a table. With Масса 70 and Na 150, the actual water is 142 ×
    // 42 / 150 = 39,76 l and the deficit is 42 × (1 − 142/150) = 2,24 l, exactly 42 − 39,76.
    add(all,
        {{.result = n::normalWater, .text = "0,6 × Масса", .operands = {weight}, .unit = "л"},
         {.result = n::actualWater, .text = "142 × 0,6 × Масса / Na", .operands = {weight, sodium}, .unit = "л"},
         {.result = n::waterDeficit,
          .text = "0,6 × Масса × (1 − 142 / Na)",
          .operands = {weight, sodium},
          .unit = "л",
          .notes = {"Нормальное содержание воды минус фактическое: отрицательное значение — избыток воды."}},
         {.result = n::intracellularWater,
          .text = "ВодаОбщ − ВодаВнекл",
          .operands = {totalWater, extracellularWater},
          .unit = "л"},
         {.result = n::bloodVolumeShare,
          .text = {},
          .notes = {"Находится по таблице по гематокриту от 15 до 90 % (целое ближайшее значение); вне этих "
                    "пределов — «-». С ростом гематокрита доля не растет."}},
         {.result = n::bloodVolume, .text = "Масса / Доля × 1000", .operands = {weight, share}, .unit = "мл"},
         {.result = n::redCellVolume, .text = "Ht × ОЦК × 10 / 1000", .operands = {ht, bloodVolume}, .unit = "мл"}});
    // The same difference between the sex's reference haematocrit (42 or 38) and Ht, applied to
    // ОЦК and scaled from percent to ml.
    add(all, bySex(n::redCellLoss, "(42 × ОЦК − Ht × ОЦК) × 10 / 1000", "(38 × ОЦК − Ht × ОЦК) × 10 / 1000",
                   {bloodVolume, ht}));
    // ОЦЭ comes from the notation before bySex, so the plasma volume follows both results it
    // subtracts.
    add(all,
        {{.result = n::plasmaVolume, .text = "ОЦК − ОЦЭ", .operands = {bloodVolume, redCellVolume}, .unit = "мл"}});
    add(all, bySex(n::dueBloodVolume, "75 × Масса", "70 × Масса", {weight}));
    // Positive when the actual blood volume is below the due one, for example 5250 − 4800 = 450
    // ml.
    add(all, {{.result = n::bloodVolumeDeficit,
               .text = "ДОЦК − ОЦК",
               .operands = {dueBloodVolume, bloodVolume},
               .unit = "мл"}});
    // For a man weighing 70 kg with Ht 32: ДОЦК = 5250, and (42 − 32) × 5250 / 42 = 1250 ml.
    add(all, bySex(n::bloodLossByHaematocrit, "(42 − Ht) × ДОЦК / 42", "(38 − Ht) × ДОЦК / 38", {ht, dueBloodVolume}));
    // The same scheme with the reference haemoglobin (130 or 120) in place of the haematocrit.
    add(all,
        bySex(n::bloodLossByHaemoglobin, "(130 − Hb) × ДОЦК / 130", "(120 − Hb) × ДОЦК / 120", {hb, dueBloodVolume}));
    // Two more estimates from the blood count, independent of the earlier results.
    add(all, {{.result = n::globularVolume,
               .text = "0,0345 × Hb + 0,615 × Ht + 11,08 − 0,254 × Масса",
               .operands = {hb, ht, weight}},
              {.result = n::haematocritByRedCells, .text = "Er × 10", .operands = {er}, .unit = "%"}});
    // For a man with Ht 40: 42/58 × 60/40 × 100 ≈ 108,62, which the note rounds to 109 before
    // subtracting 100, so the result is 9.
    add(all, bySex(n::plasmaDeficit, "42 / 58 × (100 − Ht) / Ht × 100 − 100", "38 / 62 × (100 − Ht) / Ht × 100 − 100",
                   {ht}, {"Доля плазмы округляется до целого процента, затем вычитается 100."}));
    // Quadratic and linear fits of the protein and albumin from Ht, Er, ОБ and Альб. The three
    // volume formulas differ only in their reference value and final divisor.
    add(all,
        {{.result = n::proteinByHaematocrit,
          .text = "0,0075 × Ht² + 0,22 × Ht + 48,13",
          .operands = {ht},
          .unit = "г/л"},
         {.result = n::albuminByHaematocrit,
          .text = "0,53 × Ht + 19,8 − 0,0012 × Ht²",
          .operands = {ht},
          .unit = "г/л"},
         {.result = n::proteinByRedCells, .text = "0,865 × Er² + 0,061 × Er + 53,2", .operands = {er}, .unit = "г/л"},
         {.result = n::albuminByRedCells, .text = "0,04 × Er² + 5,19 × Er + 18,5", .operands = {er}, .unit = "г/л"},
         {.result = n::oncoticPressure, .text = "0,33 × ОБ", .operands = {protein}, .unit = "мм рт. ст."},
         {.result = n::albuminVolume,
          .text = "(40 − Альб) × 48 × Масса / 100",
          .operands = {albumin, weight},
          .unit = "мл"},
         {.result = n::proteinVolume,
          .text = "(40 − Альб) × 48 × Масса / 40",
          .operands = {albumin, weight},
          .unit = "мл"},
         {.result = n::nativePlasmaVolume,
          .text = "(70 − ОБ) × 48 × Масса / 60",
          .operands = {protein, weight},
          .unit = "мл"}});
    // Cr is typed in mmol/l, and "× 1000 / 88,4" converts it to mg/dl for the formula. For a man
    // weighing 70 kg, aged 40, with Cr 0,1: 7000 / (72 × 1,131) ≈ 85,9 ml/min.
    add(all, bySex(n::creatinineClearance, "Масса × (140 − Возраст) / (72 × Cr × 1000 / 88,4)",
                   "0,85 × Масса × (140 − Возраст) / (72 × Cr × 1000 / 88,4)", {weight, age, creatinine},
                   {"Формула Кокрофта–Голта; креатинин из ммоль/л в мг/дл: × 1000 / 88,4."}));
    // bySex has no unit parameter, so the unit is set afterwards on both variants just added.
    all.back().unit = all[all.size() - 2].unit = "мл/мин";
    // Reads BE, which the "ОЦК и белковый обмен:" group computes earlier.
    add(all, {{.result = n::standardBicarbonate,
               .text = "0,8963 × BE + 24,29",
               .operands = {baseExcess},
               .unit = "ммоль/л"}});
    // Proposed only while BE is negative. For example, Масса 70 and BE −6 give 70 × 6 / 3 = 140.
    add(all, dose(n::bicarbonate84ByBaseExcess, "Масса × (−BE) / 3", {weight, baseExcess}, "−BE"));
    // Same need as above, with divisor 2: the same patient gives 210.
    add(all, dose(n::bicarbonate5ByBaseExcess, "Масса × (−BE) / 2", {weight, baseExcess}, "−BE"));
    // Proposed only while SB is below 24.
    add(all, dose(n::bicarbonate84ByBicarbonate, "Масса × (24 − SB) × 0,2", {weight, standardBicarbonate}, "24 − SB"));

    // "Моча:"
    for (const auto &[result, factor] :
         {std::pair{n::urineOsmolality, "33,3"}, std::pair{n::urineOsmoticPressure, "75,59"}}) {
        // Two notations per result, one for each form of the gravity. 1018 gives (1018 − 1000) ×
        // 33,3 = 599,4. The form 1,018 gives 0,018 × 1000, which the note rounds to 18 so that
        // both forms agree.
        add(all, {{.result = result,
                   .text = QStringLiteral("(Плотн − 1000) × ") + factor,
                   .operands = {gravity},
                   .when = Condition{"Плотн", fromUpTo(1000, 1100)}},
                  {.result = result,
                   .text = QStringLiteral("(Плотн − 1) × 1000 × ") + factor,
                   .operands = {gravity},
                   .when = Condition{"Плотн", fromUpTo(1, 1.1)},
                   .notes = {"(Плотн − 1) × 1000 округляется до целого."}}});
    }
    // The urine results. The urea clearance has three forms chosen by the minute diuresis: Д 4320
    // (3 ml/min) takes the plain form, Д 720 (0,5) the square root form, and Д 360 (0,25) the one
    // fixed at 0,35. Ccr and ППТ are earlier results.
    add(all, {{.result = n::endogenousCreatinineClearance,
               .text = "CrU / Д × 1000 × (Д / 24 / 60) / Cr",
               .operands = {urineCreatinine, urine, creatinine},
               .unit = "мл/мин"},
              {.result = n::glomerularFiltration,
               .text = "Ccr × 1,73 / ППТ × 115 / (173 − Возраст)",
               .operands = {creatinineClearance, bodySurface, age},
               .unit = "мл/мин"},
              {.result = n::ureaClearance,
               .text = "UreaU / Urea × (Д / 24 / 60)",
               .operands = {urineUrea, urea, urine},
               .when = Condition{kMinuteDiuresis, atLeast(2)}},
              {.result = n::ureaClearance,
               .text = "√(Д / 24 / 60) × UreaU / Urea",
               .operands = {urineUrea, urea, urine},
               .when = Condition{kMinuteDiuresis, fromUpTo(0.35, 2)}},
              {.result = n::ureaClearance,
               .text = "UreaU / Urea × 0,35",
               .operands = {urineUrea, urea, urine},
               .when = Condition{kMinuteDiuresis, below(0.35)}},
              {.result = n::waterReabsorbedFraction,
               .text = "(1 − Cr / (CrU / Д × 1000)) × 100",
               .operands = {creatinine, urineCreatinine, urine},
               .unit = "%"},
              {.result = n::waterExcretedFraction,
               .text = "Cr / (CrU / Д × 1000) × 100",
               .operands = {creatinine, urineCreatinine, urine},
               .unit = "%"},
              {.result = n::concentrationCoefficient,
               .text = "ОсмМ / ОсмП",
               .operands = {urineOsmolality, plasmaOsmolarity}},
              {.result = n::osmoticClearance,
               .text = "ОсмМ × (Д / 24 / 60) / ОсмП",
               .operands = {urineOsmolality, urine, plasmaOsmolarity}},
              {.result = n::freeWaterClearance, .text = "Д / 24 / 60 − Сосм", .operands = {urine, osmoticClearance}},
              {.result = n::reabsorbedWater, .text = "Сосм − Д / 24 / 60", .operands = {osmoticClearance, urine}},
              {.result = n::antidiureticHormone, .text = "0,0282 × ОсмП − 8,41", .operands = {plasmaOsmolarity}},
              {.result = n::sodiumClearance,
               .text = "NaU / Д × 1000 / Na × (Д / 24 / 60)",
               .operands = {urineSodium, urine, sodium},
               .unit = "мл/мин"},
              {.result = n::sodiumFreeWaterClearance,
               .text = "(NaU / Д × 1000 − Na) / Na × (Д / 24 / 60)",
               .operands = {urineSodium, urine, sodium},
               .unit = "мл/мин"},
              {.result = n::sodiumExcretionFraction,
               .text = "Cr × (NaU / Д × 1000 / Na) / (CrU / Д × 1000) × 100",
               .operands = {creatinine, urineSodium, urine, sodium, urineCreatinine},
               .unit = "%"},
              {.result = n::potassiumClearance,
               .text = "KU / Д × 1000 / K × (Д / 24 / 60)",
               .operands = {urinePotassium, urine, potassium},
               .unit = "мл/мин"},
              {.result = n::potassiumExcretionFraction,
               .text = "Cr × (KU / Д × 1000 / K) / (CrU / Д × 1000) × 100",
               .operands = {creatinine, urinePotassium, urine, potassium, urineCreatinine},
               .unit = "%"}});
    // For a man with НМТ 65 and CrU 12: 12 / 13 × 100 ≈ 92,3 %.
    add(all, bySex(n::creatinineHeightIndex, "CrU / (НМТ × 0,20) × 100", "CrU / (НМТ × 0,16) × 100",
                   {urineCreatinine, idealWeight},
                   {"Суточный креатинин мочи к ожидаемому для нормальной массы тела: 0,20 ммоль/кг у мужчин, 0,16 у "
                    "женщин."}));
    // NaU / Д × 1000 is the urine sodium concentration, the same value the run's concentration()
    // gives.
    add(all, {{.result = n::urineAldosterone,
               .text = "0,112 × (NaU / Д × 1000) + 107,138 − 0,0002 × (NaU / Д × 1000)²",
               .operands = {urineSodium, urine}}});
    // Returned by value, so each call builds a fresh list.
    return all;
}

} // namespace tes::calculators
