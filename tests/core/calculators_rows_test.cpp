// The indicators of the calculators' result pages: the hint each icon shows,
// composed from its row's bands and notes, against the texts the screen has
// always shown; icon pictures at the edges of their bands; every indicator
// written by the step it names; the blister test's reaction and the page's
// reset on the engine's surface.

#include "screens/calculators/rules/calculation.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using namespace tes;
using calc::Picture;
namespace names = calculators::names;

// The hints as the screen shows them, line by line (kept as they were when
// the hints became parts of the indicator rows).
const std::map<QString, QStringList> &shownHints()
{
    // Built once on the first call and kept for the whole run. The texts are compared character
    // for character, so trailing spaces, exclamation marks and the doubled backslashes (each a
    // single backslash in the text) are all part of what the rows must compose. The key
    // names::blisterTime names a choice rather than an icon, yet its hint is held to the same
    // check.
    static const std::map<QString, QStringList> hints = {
        {names::idealWeightIcon, {"Определение по формуле Лоренса"}},
        {names::bodyMassIndexIcon,
         {"Масса тела снижена (М: менее 20.7) (Ж: менее 19.1)", "Идеальный вес (М: 20.7-26.4) (Ж: 19.1-25.8)",
          "Пограничные значения (М: 26.4-27.8) (Ж: 25.8-27.3)", "Избыточный вес (М: 27.8-31.1) (Ж: 27.3-32.3)",
          "Ожирение (М: более 31.1) (Ж: более 32.3)"}},
        {names::weightLossIcon, {"Отрицательное значение - нет потери!"}},
        {names::bodySurfaceIcon, {"У мужчин в среднем 1.9!", "У женщин в среднем 1.6"}},
        {names::kerdoIndexIcon,
         {"Норма (+5)-(+7)", "Положительное значение - преобладание симпатического тонуса нервной системы",
          "Отрицательное значение - преобладание парасимпатического тонуса нервной системы"}},
        {names::meanPressureIcon, {"Норма: 70-105 мм.рт.ст."}},
        {names::pulsePressureIcon, {"Норма: 40-60 мм.рт.ст."}},
        {names::shockIndexIcon,
         {"Норма: 0.5", "0.8: Объем кровопотери - 0.5 л.; Дефицит ОЦК - 10% ",
          "0.9-1.2: Объем кровопотери - 1л; Дефицит ОЦК - 25% ",
          "1.3-1.5: Объем кровопотери - 1.5 л.; Дефицит ОЦК - 30%",
          "1.6-2.0: Объем кровопотери - 2 л.; Дефицит ОЦК - 40%"}},
        {names::strokeVolumeIcon,
         {"Норма: 55-90 мл.",
          "Увеличение - брадисистолия, активация симпато-адреналовой системы, увеличение преднагрузки, снижение "
          "постнагрузки!",
          "Уменьшение - тахикардия более 120 в мин., увеличение постнагрузки, снижение преднагрузки, ОИМ, стеноз "
          "аортального и митр."}},
        {names::strokeIndexIcon, {"Норма: 30-65 "}},
        {names::minuteVolumeIcon,
         {"Норма: 4-6 л\\мин",
          "Увеличение: гиповолемия, гипоксия легк. ст. или гиперкапния, тахикардия до 120, повышение метаболизма, "
          "гипертиреоз, гипертермия",
          "Уменьшение: острая кровопотеря более 25% ОЦК, ОИМ, брадикардия, снижение метаболизма, шок 3-4 степени"}},
        {names::colourIndexIcon, {"Норма: 0.86-1.05 "}},
        {names::cellHaemoglobinIcon,
         {"Норма: 27-33 пг.", "Увеличение: Полицитемия вызванная тканевой гипоксией, шунтирование крови справа-налево",
          "Снижение: Анемия, острая и хроническая кровопотеря, феохромоцитома, постельный режим, голодание, "
          "хроническая азотемия"}},
        {names::cellVolumeIcon,
         {"Норма: 80-100 фл.", "Увеличение: Полицитемия вызванная тканевой гипоксией, шунтирование крови справа-налево",
          "Снижение: Анемия, острая и хроническая кровопотеря, феохромоцитома, постельный режим, голодание, "
          "хроническая азотемия"}},
        {names::cellHaemoglobinConcentrationIcon,
         {"Норма: 32.6-37.0 %Hb в Er", "Увеличение: наследственный сфероцитоз",
          "Уменьшение: Железодефицитная анемия!"}},
        {names::lorieCoefficientIcon,
         {"Норма: 8-18.6", "Используется для дифф. диагностики внесосудистого и сосудистого гемолиза!",
          "Уменьшение: гемолитическая анемия"}},
        {names::schmidtCoefficientIcon,
         {"5-10: метастазы в печень!", "10-30: механическая желтуха!", "30-50: цирроз печени!", "Более 50: гепатит!"}},
        {names::ritisCoefficientIcon,
         {"Норма: 0.91-1.75", "Более 1.46: в сочетании с соответствующей клинической картиной указывает на ОИМ!",
          "Менее 1.33: Поражение печени!"}},
        {names::leucocyteIntoxicationIndexIcon, {"Норма: 0.3-1.5"}},
        {names::leucocyteShiftIndexIcon,
         {"Норма: 1.5-2.5",
          "Увеличение в 1.5-2 раза при остром инфаркте миокарда указывает на неблагоприятный исход!"}},
        {names::haematologicIntoxicationIndexIcon, {"Норма: 0.6-0.8"}},
        {names::lymphocyteIndexIcon, {"Норма: 0.52-0.62"}},
        {names::nonspecificToSpecificIcon, {"Норма: 9.5-11.5"}},
        {names::delayedToImmediateIcon, {"Норма: 13-23"}},
        {names::nuclearIntoxicationIndexIcon,
         {"Норма: до 0.1", "0.3-1.0: состояние больного средней степени тяжести",
          "Более 1.0: тяжелое состояние больного"}},
        {names::ionisedCalciumIcon,
         {"Норма: 1.1-1.3 ммоль\\л",
          "Увеличение: применение диуретиков, ацидоз, феохромоцитома, длительный постельный режим, избыточное введение "
          "кальция, ОПН",
          "Снижение: алкалоз, противосудорожные средства, гормоны, гемотрансфузии, гипоальбуминемия, острый "
          "панкреатит"}},
        {names::plasmaOsmolarityIcon,
         {"Норма: 280-293",
          "Увеличение: гипернатриемия, гипергликемия, гиперосмотическая некетонемическая кома, диабетический "
          "кетоацидоз, алкогольная интоксикация, уремия, метаболический ацидоз",
          "Снижение: гипонатриемия, водная интоксикация, недостаточность коры надпоч."}},
        {names::aldosteroneIcon, {"Норма: 40-90"}},
        {names::compensationCoefficientIcon,
         {"КК-характеризует степень напряжения компенсаторных механизмов, направленных на решение задачи "
          "жизнеобеспечения, т.е обеспечение тканей и клеток О2",
          "КК=10-9; Деф.ОЦК-9,5-14,7%", "КК=8-6; Деф.ОЦК-18,6-26,1%", "КК=5-4; Деф.ОЦК-32,8-39,9%",
          "КК=3-2; Деф.ОЦК-43,9-49,6%"}},
        {names::urineOsmolalityIcon, {"Норма: 830-870 мосм\\кг Н2О"}},
        {names::urineOsmoticPressureIcon, {"Норма: 1889-1963 кПа"}},
        {names::endogenousCreatinineClearanceIcon, {"Норма: 80-160 мл\\мин"}},
        {names::glomerularFiltrationIcon, {"Норма: 80-120 мл\\мин"}},
        {names::concentrationCoefficientIcon,
         {"Норма: 3.0", "Интегральная характеристика концентрационной функции почек",
          "менее 2: снижение концентрационной функц. почек",
          "1.0: при олиго- или анурии - тяжелая почечная недостаточность", "0.5: - гипергидратация"}},
        {names::osmoticClearanceIcon,
         {"Количественное выражение объема плазмы, очищаемого почкой от осмотически активных веществ"}},
        {names::freeWaterClearanceIcon,
         {"Количественный критерий водовыделительной способности почек",
          "Отрицательная величина указывает на реабсорбцию данного количества свободной воды и поступление ее во "
          "внутрисосудистое русло!"}},
        {names::sodiumClearanceIcon,
         {"Характеризует объем жидкости с концентрацией натрия, равной его уровню в плазме крови, который "
          "экскретируется почкой"}},
        {names::sodiumFreeWaterClearanceIcon,
         {"Отражает участие натрийуретической функции почек в поддержании эффективного осмотического давления",
          "Может быть как положительным, так и отрицательным!"}},
        {names::sodiumExcretionFractionIcon,
         {"Норма: менее 1%", "Повышение: острый канальцевый некроз: неолигурическая ОПН - до 2.3%, олиго- и "
                             "анурическая ОПН - 3.5% и выше! "}},
        {names::potassiumClearanceIcon, {"Норма: 5-15 мл\\мин"}},
        {names::potassiumExcretionFractionIcon, {"Норма: 4-19%"}},
        {names::urineAldosteroneIcon, {"Норма: 110-130 пг\\мл."}},
        {names::bloodVolumeIcon,
         {"Увеличение: гипергидратация, хр. сердечная недостаточность, почечная недостаточность, гипертермия, "
          "гиперальдостеронизм, эндо- и экзотоксикозы, беременность",
          "Уменьшение: шок различного генеза, крово- и плазмопотеря, дегидратация, диарея, тяжелая рвота"}},
        {names::redCellVolumeIcon, {"Норма: 24-34 мл\\кг."}},
        {names::haematocritByRedCellsIcon,
         {"Норма: (М: 42-52%) (Ж: 38-46%)",
          "Повышение: гипогидратация, тахипноэ, ИВЛ, плазморея, диуретики, восполнение кровопотери избыточным кол-вом "
          "эритроцитар. массы",
          "Уменьшение: ОПН, избыточная инфузия коллоидных и кристаллоидных р-ов, управляемая гемодилюция"}},
        {names::proteinByHaematocritIcon,
         {"Норма: 60-78г\\л.", "Повышение: гипериммуноглобулинемия, активный хронический гепатит, эксикоз",
          "Уменьшение: потеря белка (сепсис, ожоги, гастроэнтеропатия, нефротический синдром), снижение синтеза белка "
          "(тяж. белковая недостаточность, хр. заболевания печени)"}},
        {names::proteinByRedCellsIcon,
         {"Норма: 60-78г\\л.", "Повышение: гипериммуноглобулинемия, активный хронический гепатит, эксикоз",
          "Уменьшение: потеря белка (сепсис, ожоги, гастроэнтеропатия, нефротический синдром), снижение синтеза белка "
          "(тяж. белковая недостаточность, хр. заболевания печени)"}},
        {names::albuminByHaematocritIcon,
         {"Норма: 30-55г\\л.", "Повышение: избыточное введение альбумина",
          "Снижение: снижение синтеза и повышение катаболизма альбуминов (эндогенная интоксикация, тяж. инфекции, "
          "панкреатит, диффузные поражения печени, кахексия, кишеч. непроходимость), потери альбумина"}},
        {names::albuminByRedCellsIcon,
         {"Норма: 30-55г\\л.", "Повышение: избыточное введение альбумина",
          "Снижение: снижение синтеза и повышение катаболизма альбуминов (эндогенная интоксикация, тяж. инфекции, "
          "панкреатит, диффузные поражения печени, кахексия, кишеч. непроходимость), потери альбумина"}},
        {names::oncoticPressureIcon, {"Норма: 21-25 мм.рт.ст."}},
        {names::creatinineClearanceIcon,
         {"Норма: 80-160 мл\\мин.",
          "Показатель используется для определения дозы антибиотиков при почечной недостаточности!"}},
        {names::bufferBasesIcon, {"Норма: 40-60 ммоль\\л."}},
        {names::baseExcessIcon, {"Норма: -3-(+2.5)"}},
        {names::standardBicarbonateIcon, {"Норма: 22-26 ммоль\\л."}},
        {names::blisterTime,
         {"Норма: 45-60 мин.", "В область передней поверхности предплечья внутрикожно вводится 0.25 мл. изотонического "
                               "раствора хлорида натрия и отмечается время до полного рассасывания волдыря"}},
    };
    // The reference stays valid for the whole run because the map is a function-local static.
    return hints;
}

// Collects every hint the rows compose, keyed by control, and checks it against the shown texts in
// both directions. Each shown control must have a composed hint equal to its lines joined with
// newlines. The final count check then rules out any composed hint the screen never showed.
TEST(CalculatorIndicators, HintsComposedFromTheRowsAreTheShownTexts)
{
    std::map<QString, QString> composed;
    for (const calculators::ControlHint &hint : calculators::resultHints())
        EXPECT_TRUE(composed.emplace(hint.control, hint.text).second) << "twice: " << hint.control.toStdString();
    for (const auto &[control, lines] : shownHints()) {
        const auto found = composed.find(control);
        // ASSERT_NE ends the test at the first missing control, because found must not be
        // dereferenced at end().
        ASSERT_NE(found, composed.end()) << "no hint: " << control.toStdString();
        EXPECT_EQ(found->second, lines.join(u'\n')) << control.toStdString();
    }
    // Every shown control was found above, so equal sizes mean composed holds no extra control.
    EXPECT_EQ(composed.size(), shownHints().size());
}

// Finds the indicator with the given label by a linear scan over a list built on the first call.
// The returned reference points into that static list and so outlives each test. An unknown label
// throws std::logic_error, which Google Test reports as a failure of the calling test.
const calc::Indicator &indicator(const QString &label)
{
    static const std::vector<calc::Indicator> all = calculators::indicators();
    for (const calc::Indicator &i : all) {
        if (i.label == label)
            return i;
    }
    throw std::logic_error("no indicator " + label.toStdString());
}

// One boundary to probe: the indicator's label, the sex chosen before grading, the value as the
// result would show it, and the icon picture expected at that value.
struct Edge {
    QString label;
    // Any negative value leaves the sex choice off the surface altogether, because the loop below
    // sets it only for sex >= 0.
    int sex; // -1 none, 0 male, 1 female
    double shown;
    Picture picture;
};

TEST(CalculatorIndicators, IconPicturesAtTheEdgesOfTheirBands)
{
    // Body mass index has a Borderline band between Normal and Above whose bounds depend on the
    // sex: 26.5 to 27.8 for 0 and 25.9 to 27.3 for 1. With no sex chosen it gives Info, and
    // haematocrit gives Blank. The Schmidt coefficient is Normal at 0 and Above from 1, but Blank
    // between them and for a negative value.
    const Edge edges[] = {
        {names::meanPressure, -1, 69.9, Picture::Below},
        {names::meanPressure, -1, 70, Picture::Normal},
        {names::meanPressure, -1, 105, Picture::Normal},
        {names::meanPressure, -1, 105.1, Picture::Above},
        {names::colourIndex, -1, 0.85, Picture::Below},
        {names::colourIndex, -1, 0.86, Picture::Normal},
        {names::colourIndex, -1, 1.05, Picture::Normal},
        {names::colourIndex, -1, 1.06, Picture::Above},
        {names::cellHaemoglobinConcentration, -1, 37, Picture::Normal},
        {names::cellHaemoglobinConcentration, -1, 37.1, Picture::Above},
        {names::baseExcess, -1, -3.1, Picture::Below},
        {names::baseExcess, -1, -3, Picture::Normal},
        {names::baseExcess, -1, 2.5, Picture::Normal},
        {names::baseExcess, -1, 2.6, Picture::Above},
        {names::bodyMassIndex, 0, 20.6, Picture::Below},
        {names::bodyMassIndex, 0, 20.7, Picture::Normal},
        {names::bodyMassIndex, 0, 26.4, Picture::Normal},
        {names::bodyMassIndex, 0, 26.5, Picture::Borderline},
        {names::bodyMassIndex, 0, 27.8, Picture::Borderline},
        {names::bodyMassIndex, 0, 27.9, Picture::Above},
        {names::bodyMassIndex, 1, 19, Picture::Below},
        {names::bodyMassIndex, 1, 19.1, Picture::Normal},
        {names::bodyMassIndex, 1, 25.8, Picture::Normal},
        {names::bodyMassIndex, 1, 25.9, Picture::Borderline},
        {names::bodyMassIndex, 1, 27.3, Picture::Borderline},
        {names::bodyMassIndex, 1, 27.4, Picture::Above},
        {names::bodyMassIndex, -1, 25, Picture::Info},
        {names::shockIndex, -1, 0.8, Picture::Normal},
        {names::shockIndex, -1, 0.9, Picture::Above},
        {names::nuclearIntoxicationIndex, -1, 0.3, Picture::Normal},
        {names::nuclearIntoxicationIndex, -1, 0.31, Picture::Above},
        {names::compensationCoefficient, -1, 11, Picture::Below},
        {names::compensationCoefficient, -1, 11.1, Picture::Normal},
        {names::schmidtCoefficient, -1, 0, Picture::Normal},
        {names::schmidtCoefficient, -1, 0.5, Picture::Blank},
        {names::schmidtCoefficient, -1, 0.9, Picture::Blank},
        {names::schmidtCoefficient, -1, 1, Picture::Above},
        {names::schmidtCoefficient, -1, -1, Picture::Blank},
        {names::concentrationCoefficient, -1, 2.9, Picture::Below},
        {names::concentrationCoefficient, -1, 3, Picture::Normal},
        {names::haematocritByRedCells, 0, 41.9, Picture::Below},
        {names::haematocritByRedCells, 0, 42, Picture::Normal},
        {names::haematocritByRedCells, 0, 52, Picture::Normal},
        {names::haematocritByRedCells, 0, 52.1, Picture::Above},
        {names::haematocritByRedCells, 1, 37.9, Picture::Below},
        {names::haematocritByRedCells, 1, 38, Picture::Normal},
        {names::haematocritByRedCells, 1, 46, Picture::Normal},
        {names::haematocritByRedCells, 1, 46.1, Picture::Above},
        {names::haematocritByRedCells, -1, 45, Picture::Blank},
        // Per kilogram of a weight of 100.
        {names::redCellVolume, -1, 2399, Picture::Below},
        {names::redCellVolume, -1, 2400, Picture::Normal},
        {names::redCellVolume, -1, 3400, Picture::Normal},
        {names::redCellVolume, -1, 3401, Picture::Above},
        {names::idealWeight, -1, -5, Picture::Normal},
        {names::kerdoIndex, -1, 6, Picture::Info},
        {names::sodiumExcretionFraction, -1, 0.5, Picture::Info},
    };
    // Each edge gets a fresh surface, so no choice or text carries over from the one before. sep
    // is '.', matching the decimals in the table. The weight is always 100, the divisor of the
    // per-kilogram red cell volume: 2400 / 100 = 24 is the lower bound of its norm and gives
    // Normal, while 2399 gives 23.99 and Below.
    for (const Edge &e : edges) {
        calc::MapSurface surface;
        surface.sep = u'.';
        surface.texts[names::weight] = "100";
        if (e.sex >= 0)
            surface.choices[names::sex] = e.sex;
        const calc::Values values(surface, names::sex);
        const calc::Indicator &row = indicator(e.label);
        // ASSERT_TRUE stops the test at a row whose scale is not graded, before pictureRule is
        // applied to it.
        ASSERT_TRUE(row.scale.graded()) << e.label.toStdString();
        // pictureRule(row.scale) gives a callable that maps the shown value, together with the
        // surface's values, to a picture.
        EXPECT_EQ(calc::pictureRule(row.scale)(e.shown, values), e.picture)
            << e.label.toStdString() << " sex " << e.sex << " at " << e.shown;
    }
}

// An icon without bands is never graded (no row of the icon pass), whatever
// its hint.
TEST(CalculatorIndicators, IconsWithoutBandsStayOutOfTheIconPass)
{
    // Gathers the icon of every row in the run's icon pass.
    const calc::CalcRun run = calculators::calculationRun();
    QStringList graded;
    for (const calc::IconRow &row : run.icons)
        graded << row.icon;
    // These four icons are expected to have no bands, so none of them may appear among the graded
    // ones.
    for (const QString &icon : {names::bloodVolumeIcon, names::dueBloodVolumeIcon, names::ureaClearanceIcon,
                                names::creatinineHeightIndexIcon})
        EXPECT_FALSE(graded.contains(icon)) << icon.toStdString();
    // Without this positive check, an empty icon pass would satisfy every check above.
    EXPECT_TRUE(graded.contains(names::meanPressureIcon));
    // removeDuplicates returns how many entries it dropped, so zero means each icon is graded by
    // one row only.
    EXPECT_EQ(graded.removeDuplicates(), 0);
}

// Every indicator is written by the one step that writes its label, and
// every label a step writes is an indicator's: no result without its row, no
// row without its formula, no label written by two steps.
TEST(CalculatorIndicators, EachIsWrittenByTheOneStepThatWritesItsLabel)
{
    // Two passes check the mapping from opposite sides. The first records, for each label a step
    // writes, the step that wrote it and flags any label written twice. The second asks writerOf
    // for the writer of each indicator and checks it against that record.
    const calc::CalcRun run = calculators::calculationRun();
    std::map<QString, int> writtenBy;
    for (const calc::Step &step : run.steps) {
        for (const QString &label : step.labels()) {
            // On a duplicate, emplace keeps the first entry and returns it, so the message names
            // both the earlier step and this one.
            const auto [at, first] = writtenBy.emplace(label, step.number);
            EXPECT_TRUE(first) << label.toStdString() << " written by steps " << at->second << " and " << step.number;
        }
    }
    const std::vector<calc::Indicator> all = calculators::indicators();
    for (const calc::Indicator &i : all) {
        // writerOf must find a step for every indicator. Its number must match the step the scan
        // above recorded for that label.
        const calc::Step *writer = calc::writerOf(run.steps, i.label);
        ASSERT_NE(writer, nullptr) << "no step writes " << i.label.toStdString();
        EXPECT_EQ(writer->number, writtenBy.at(i.label)) << i.label.toStdString();
    }
    // Every indicator's label is in writtenBy, so equal counts leave no written label that no
    // indicator owns, provided each indicator has a label of its own.
    EXPECT_EQ(writtenBy.size(), all.size());
}

TEST(CalculatorIndicators, BlisterTimeFillsVolumeAndDegree)
{
    // The reaction offers eight choices, five to forty minutes in steps of five, so a choice index
    // is a position in that list: 3 is 20 minutes.
    const calc::Reaction blister = calculators::blisterTest();
    ASSERT_EQ(blister.items(),
              (QStringList{"5 мин", "10 мин", "15 мин", "20 мин", "25 мин", "30 мин", "35 мин", "40 мин"}));
    calc::MapSurface surface;
    surface.choices[names::blisterTime] = 3;
    // This call takes the chosen index, 3, from the surface. The calls below pass the index
    // directly instead. Index 3 (20 minutes) fills in 80 and the second degree.
    calc::react(blister, surface);
    EXPECT_EQ(surface.texts.value(names::blisterInfusionVolume), "80");
    EXPECT_EQ(surface.texts.value(names::dehydrationDegree), "II СТЕПЕНЬ!");
    // Index 0 (5 minutes) gives 140 and the third degree, and index 7 (40 minutes) gives 50 and
    // the first. In these three cases a longer time gives a smaller volume.
    calc::react(blister, 0, surface);
    EXPECT_EQ(surface.texts.value(names::blisterInfusionVolume), "140");
    EXPECT_EQ(surface.texts.value(names::dehydrationDegree), "III СТЕПЕНЬ!");
    calc::react(blister, 7, surface);
    EXPECT_EQ(surface.texts.value(names::blisterInfusionVolume), "50");
    EXPECT_EQ(surface.texts.value(names::dehydrationDegree), "I СТЕПЕНЬ!");
    // No choice (or typing that dropped it), or none of the table: the
    // labels keep what they show.
    for (const int chosen : {-1, 8}) {
        calc::react(blister, chosen, surface);
        EXPECT_EQ(surface.texts.value(names::blisterInfusionVolume), "50") << chosen;
    }
}

// Reset touches only the names it is given. The age and weight texts become empty, the mean
// pressure icon returns to Blank and the sex choice reads -1. The mean pressure result text is not
// listed among the fields, so it keeps its 93,3.
TEST(CalculatorIndicators, ResetEmptiesFieldsBlanksIconsClearsChoicesKeepsResults)
{
    calc::MapSurface surface;
    surface.texts = {{names::age, "40"}, {names::weight, "70"}, {names::meanPressure, "93,3"}};
    surface.pictures[names::meanPressureIcon] = Picture::Normal;
    surface.choices[names::sex] = 1;
    // The argument uses designated initializers, a C++20 feature, to name the fields, icons and
    // choices to clear.
    calc::reset({.fields = {names::age, names::weight}, .icons = {names::meanPressureIcon}, .choices = {names::sex}},
                surface);
    EXPECT_EQ(surface.texts.value(names::age), "");
    EXPECT_EQ(surface.texts.value(names::weight), "");
    EXPECT_EQ(surface.texts.value(names::meanPressure), "93,3");
    EXPECT_EQ(surface.pictures.value(names::meanPressureIcon), Picture::Blank);
    // choice() gives -1 once the choice has been cleared.
    EXPECT_EQ(surface.choice(names::sex), -1);
}

} // namespace
