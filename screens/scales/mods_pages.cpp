// The MODS II page (a live total graded into ICU and hospital mortality and
// ICU days, with the pressure-adjusted heart rate calculator) and the ODIN
// page (failing organ systems counted, a logistic probability of death).

#include "framework/core/calc.h"
#include "framework/core/numbers.h"
#include "framework/widgets/formpage.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/pagekit.h"
#include "framework/widgets/style.h"
#include "screens/scales/rules/organ_scores.h"
#include "screens/scales/scales_names.h"
#include "screens/scales/scales_pages.h"

#include <QMargins>
#include <QWidget>

namespace tes::scales {

namespace {

// A run of spaces inside a caption (they push the next phrase onto a new line).
QString spaces(int count) { return QString(count, u' '); }

// Builds the MODS II definition: six selectors worth 0 to 4 points each, so the total runs from 0
// to 24, with the live flag set. Each grade list has an exact 0 and then bands of four (1-4
// through 21-24), which together cover every total from 0 to 24 with no gap or overlap. For
// example, PO2/FiO2 151-225 (2), creatinine 1,1-2,3 (1) and Glasgow 10-12 (2), with the rest at 0,
// give 5. That total shows 16% hospital mortality, 3-5% in the ICU and 6 days.
kit::PageDef modsPage()
{
    using namespace names;
    // In the kidney and liver items, the first space run pads each mg/dl text to about 20
    // characters, for example "<=1,1 мг\дл" (11) + 9 and "1,1-2,3 мг\дл" (13) + 7. This makes the
    // dots start at about the same character position in every item.
    return {
        .inputs =
            {{.name = modsLungs,
              .caption = "Легкие:",
              .prompt = "РО2/FiO2:",
              .items = {{.text = ">300", .points = 0},
                        {.text = "226-300", .points = 1},
                        {.text = "151-225", .points = 2},
                        {.text = "76-150", .points = 3},
                        {.text = "<75", .points = 4}}},
             {.name = modsKidneys,
              .caption = "Почки:",
              .prompt = "Сывороточный креатинин (мг\\дл ... мкмоль/л):",
              .items = {{.text = "<=1,1 мг\\дл" + spaces(9) + "..." + spaces(10) + "<=100 мкмоль\\л", .points = 0},
                        {.text = "1,1-2,3 мг\\дл" + spaces(7) + "..." + spaces(11) + "101-200 мкмоль\\л", .points = 1},
                        {.text = "2,3-4,0 мг\\дл" + spaces(7) + "..." + spaces(10) + "201-350 мкмоль\\л", .points = 2},
                        {.text = "4,0-5,7 мг\\дл" + spaces(7) + "..." + spaces(10) + "351-500 мкмоль\\л", .points = 3},
                        {.text = ">5,7 мг\\дл" + spaces(11) + "..." + spaces(11) + ">500 мкмоль\\л", .points = 4}}},
             {.name = modsLiver,
              .caption = "Печень:",
              .prompt = "Сывороточный билирубин ( мг\\дл ... мкмоль/л):",
              .items = {{.text = "<=1,2 мг\\дл" + spaces(9) + "..." + spaces(10) + "<=20 мкмоль\\л", .points = 0},
                        {.text = "1,2-3,5 мг\\дл" + spaces(7) + "..." + spaces(10) + "21-60 мкмоль\\л", .points = 1},
                        {.text = "3,5-7,0 мг\\дл" + spaces(7) + "..." + spaces(10) + "61-120 мкмоль\\л", .points = 2},
                        {.text = "7,0-14 мг\\дл" + spaces(8) + "..." + spaces(10) + "121-240 мкмоль\\л", .points = 3},
                        {.text = ">14 мг\\дл" + spaces(12) + "..." + spaces(10) + ">240 мкмоль\\л", .points = 4}}},
             {.name = modsPar,
              .caption = "Сердечно-сосудистая система:",
              .prompt = "PAR=pressure adjusted heart rate (ЧСС/ср.АД) х ЦВД:",
              .items = {{.text = "<10", .points = 0},
                        {.text = "10,1-15", .points = 1},
                        {.text = "15,1-20,0", .points = 2},
                        {.text = "20,1-30,0", .points = 3},
                        {.text = ">30,0", .points = 4}},
              .column = 1},
             {.name = modsPlatelets,
              .caption = "Кровь:",
              .prompt = "Тромбоциты:",
              .items = {{.text = ">120", .points = 0},
                        {.text = "81-120", .points = 1},
                        {.text = "51-80", .points = 2},
                        {.text = "21-50", .points = 3},
                        {.text = "<20", .points = 4}},
              .column = 1},
             {.name = modsGlasgow,
              .caption = "Неврология:",
              .prompt = "Шкала Глазго:",
              .items = {{.text = "15", .points = 0},
                        {.text = "13-14", .points = 1},
                        {.text = "10-12", .points = 2},
                        {.text = "7-9", .points = 3},
                        {.text = "≤6", .points = 4}},
              .column = 1}},
        .inputGroupCaption = "Система органов:",
        .heading = "Оценка мультиорганной дисфункции",
        .totalCaption = "Количество баллов:",
        .totalLabel = modsTotal,
        .totalLook = Look::verdictTotalOnBlack,
        .grades = {{.label = modsHospitalMortality,
                    .grades = {{.where = exactly(0), .text = "0%"},
                               {.where = between(1, 4), .text = "7%"},
                               {.where = between(5, 8), .text = "16%"},
                               {.where = between(9, 12), .text = "50%"},
                               {.where = between(13, 16), .text = "70%"},
                               {.where = between(17, 20), .text = "82%"},
                               {.where = between(21, 24), .text = "100%"}},
                    .caption = "Госпитальная смертность:",
                    .look = Look::resultOnBlack},
                   {.label = modsIcuMortality,
                    .grades = {{.where = exactly(0), .text = "0%"},
                               {.where = between(1, 4), .text = "1-2%"},
                               {.where = between(5, 8), .text = "3-5%"},
                               {.where = between(9, 12), .text = "25%"},
                               {.where = between(13, 16), .text = "50%"},
                               {.where = between(17, 20), .text = "75%"},
                               {.where = between(21, 24), .text = "100%"}},
                    .caption = "Смертность в ОРИТ:",
                    .look = Look::resultOnBlack},
                   {.label = modsIcuDays,
                    .grades = {{.where = exactly(0), .text = "2 дня"},
                               {.where = between(1, 4), .text = "3 дня"},
                               {.where = between(5, 8), .text = "6 дней"},
                               {.where = between(9, 12), .text = "10 дней"},
                               {.where = between(13, 16), .text = "17 дней"},
                               {.where = between(17, 20), .text = "21 день"},
                               {.where = between(21, 24), .text = "-"}},
                    .caption = "Койко-дни в ОРИТ:",
                    .look = Look::resultOnBlack}},
        .live = true,
        .resetName = modsReset,
        .resetText = "Очистить!",
        .mends = {"MODS: оценка по шкале Глазго 6 баллов входит в пункт «≤6» (4 балла), как в опубликованной "
                  "шкале."},
    };
}

// The PAR calculator under the MODS results: it only informs the choice in
// the cardiovascular selector; nothing connects them. "Считать" reads the
// four fields in order (the first that is not a number stops it) and writes
// the result in fixed 5/1.
kit::FormPage parCalculator()
{
    using namespace names;
    // fields and captions are paired by index: captions[i] is read for every index of fields, so
    // each added field needs its caption at the same position.
    const QStringList fields = {parSystolic, parDiastolic, parPulse, parCvp};
    const QStringList captions = {"Систолическое АД:", "Диастолическое АД:", "Пульс (ударов в мин.):", "ЦВД:"};
    std::vector<kit::Control> controls;
    std::vector<kit::Place> captionRow;
    std::vector<kit::Place> fieldRow;
    // For each field, one pass adds its input control, its caption cell and its field cell, so the
    // caption row and the field row line up column by column.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        controls.push_back(kit::input(fields[i]));
        captionRow.push_back(kit::label(QString(), captions[i]));
        fieldRow.push_back(kit::part(fields[i]));
    }
    // The result is a control of its own, named parResult, and the press step writes into it.
    controls.push_back(kit::result(parResult, Look::resultOnBlack));
    // The formula looks the four values up by name. Example: 120/80 gives a mean pressure of 80 +
    // 40 / 3 = 93,33. Pulse 90 divided by that is 0,964, and times CVP 10 it is 9,64, which falls
    // in the "<10" item of the cardiovascular selector.
    const calc::Formula par = [](calc::Values &v) {
        return pressureAdjustedHeartRate(v(parSystolic), v(parDiastolic), v(parPulse), v(parCvp));
    };
    calc::Press press;
    press.readsFirst = fields;
    // This one step writes the formula's value to parResult through the fixed(5, 1) format; the
    // press has no other steps.
    press.steps = {calc::unguarded({calc::set(parResult, calc::fixed(5, 1), par)})};
    const kit::Place result = kit::frame(QString(), "Результат:", {kit::atLeast(kit::part(parResult), 100, 28)});
    // The frame lays out in one row the two-row table (captions above fields), the Считать button
    // placed by its name parCalc, and the result frame, which has a minimum size of 100 by 28.
    const kit::Place calculator =
        kit::frameRow(QString(), "Расчет PAR (pressure adjusted heart rate):",
                      {kit::table({kit::row(std::move(captionRow)), kit::row(std::move(fieldRow))}, {}, 1),
                       kit::part(parCalc), result});
    // The button is declared among the actions under parCalc, the same name the tree places with
    // kit::part, and pressing it runs the press built above.
    return {
        .controls = std::move(controls),
        .tree = kit::spaced(kit::column({calculator}), QMargins(), 0),
        .actions = {kit::button(parCalc, "Считать", kit::pressOn(std::move(press)), {100, 32})},
    };
}

// This block name links def.blocks to kit::part(kParBlock) in buildModsPage, so both must use this
// one string.
const QString kParBlock = QStringLiteral("parCalculator");

// ODIN: each ticked system adds its coefficient, in hundredths.
kit::PageDef odinPage()
{
    using namespace names;
    // Builds the ODIN definition: seven check boxes whose points are the systems' coefficients in
    // hundredths, the first four in the default column and the last three in column 1. The shown
    // total is the count of ticked boxes from .rule, while the death formula gets v.sum(). With
    // lungs (109) and kidneys (118) ticked, the count is 2 and the sum is 227, so (227 − 359) /
    // 100 = −1,32 and the result is about 21,1%. With none ticked it is about 2,7%, and with all
    // seven (sum 641) about 94,4%.
    return {
        .inputs =
            {{.kind = kit::InputKind::Check,
              .name = odinLungs,
              .caption = "PaO2 < 60мм.рт.ст. (FiO2=0,21)" + spaces(51) + "или потребность в вентиляционной поддержке",
              .points = 109,
              .frameCaption = "Легкие:",
              .wrap = true},
             {.kind = kit::InputKind::Check,
              .name = odinKidneys,
              .caption = "Креатинин сыворотки > 300 мкмоль\\л" + spaces(40) + "или потребность в гемодиализе" +
                         spaces(51) + "или брюшинном диализе",
              .points = 118,
              .frameCaption = "Почки:",
              .wrap = true},
             {.kind = kit::InputKind::Check,
              .name = odinCirculation,
              .caption = "Систолическое АД <90 мм.рт.ст. с признаками периферической гипоперфузии" + spaces(76) +
                         "или непрерывное вливание вазопрессоров или инотропных препаратов, чтобы поддержать АД> 90 "
                         "мм.рт.ст",
              .points = 119,
              .frameCaption = "Сердечно-сосудистая система (без гиповолемии):",
              .wrap = true},
             {.kind = kit::InputKind::Check,
              .name = odinLiver,
              .caption =
                  "Билирубин сыворотки> 100 мкмоль\\л" + spaces(41) + "или щелочная фосфатаза превышает норму в 3 раза",
              .points = 57,
              .frameCaption = "Печень:",
              .wrap = true},
             {.kind = kit::InputKind::Check,
              .name = odinBlood,
              .caption = "Гематокрит <= 20 %" + spaces(73) + "или Тромбоцитов <40.000/mm3",
              .points = 86,
              .column = 1,
              .frameCaption = "Кровь:",
              .wrap = true},
             {.kind = kit::InputKind::Check,
              .name = odinNeurology,
              .caption = "Количество баллов по шкале ком Глазго < 6" + spaces(33) +
                         "или внезапное начало психомоторного возбуждения.",
              .points = 99,
              .column = 1,
              .frameCaption = "Неврология:",
              .wrap = true},
             {.kind = kit::InputKind::Check,
              .name = odinInfection,
              .caption = "Наличие источника инфекции" + spaces(54) + "или наличие большого количества гноя в полости",
              .points = 53,
              .column = 1,
              .frameCaption = "Инфекция (клинически подтвержденная):",
              .wrap = true}},
        .inputGroupCaption = "Показатели:",
        .heading = "Органная дисфункция и \\ или инфекция:",
        // The count of ticked systems; the probability is of their coefficients.
        .rule = [](const kit::PageReading &r) -> std::optional<long long> {
            long long count = 0;
            // Each ticked input adds one whatever its coefficient, so seven ticks give 7.
            for (int i = 0; i < r.size(); ++i)
                count += r.state(i).ticked ? 1 : 0;
            // A value is always returned; no ticks gives 0.
            return count;
        },
        .totalCaption = "Сумма баллов:",
        .totalLabel = odinCount,
        .totalLook = Look::totalOnBlack,
        .format = {.kind = kit::TotalFormat::Kind::General},
        .calcName = odinCalc,
        .calcText = "Расчет",
        .againName = odinAgain,
        .formulas = {{.label = odinDeath,
                      .formula = [](const calc::Values &v) { return odinDeathPercent(v.sum()); },
                      .format = calc::inText({}, calc::fixed(4, 1), "%"),
                      .caption = "Вероятность смерти:",
                      .look = Look::verdictOnBlack,
                      .notation = "Вероятность смерти (%) = 100 / (1 + e^−(Σk − 3,59)), где Σk — сумма коэффициентов "
                                  "отмеченных систем (в таблице — в сотых)"}},
        .totalRule = "Число отмеченных систем органов (дисфункции и инфекция).",
    };
}

} // namespace

// The MODS page gets the PAR calculator as a named block. make builds the calculator into a new
// parentless widget through kit::buildFormPage and returns it, and def.below places it by the same
// kParBlock name.
void buildModsPage(SectionScreen &screen, QWidget *page)
{
    kit::PageDef def = modsPage();
    def.blocks = {{.name = kParBlock, .make = [](SectionScreen &owner) {
                       auto *calculator = new QWidget;
                       kit::buildFormPage(owner, calculator, parCalculator());
                       return calculator;
                   }}};
    def.below = {kit::part(kParBlock)};
    // As on the trauma page, the Page's pointer is not kept here.
    new kit::Page(screen, page, std::move(def));
}

// ODIN has no blocks or rows below, so its definition goes straight to the Page.
void buildOdinPage(SectionScreen &screen, QWidget *page) { new kit::Page(screen, page, odinPage()); }

} // namespace tes::scales
