// The head and polytrauma pages: the Hannover polytrauma code, the trauma
// score, the causes of death by time of death and the express diagnosis of
// brain compression.

#include "framework/widgets/looks.h"
#include "framework/widgets/pagekit.h"
#include "framework/widgets/style.h"
#include "screens/nervous/nervous_data.h"
#include "screens/nervous/nervous_names.h"

#include <array>

namespace tes::nervous {
namespace {
using kit::Input;

// A run of n spaces, used to indent a prompt.
QString spaces(int n) { return QString(n, u' '); }

// Hannover polytrauma code: five regions and the age; a selector left empty
// adds nothing.
const std::vector<Input> kPolytraumaInputs = {
    {.name = names::polytraumaSkull,
     .caption = "Череп:",
     .group = names::polytraumaSkullGroup,
     .items = {{.text = "ЧМТ легкой степени.", .points = 4},
               {.text = "ЧМТ средней степени.", .points = 8},
               {.text = "ЧМТ тяжелой степени.", .points = 12},
               {.text = "Повреждение лицевого черепа.", .points = 2},
               {.text = "Тяжелые переломы лицевого черепа.", .points = 4}}},
    {.name = names::polytraumaChest,
     .caption = "Грудь:",
     .group = names::polytraumaChestGroup,
     .items = {{.text = "Переломы грудины, ребер (1-3).", .points = 2},
               {.text = "Множественные переломы, ребер.", .points = 5},
               {.text = "Множественные двусторонние переломы ребер.", .points = 10},
               {.text = "Гемо- и пневмоторакс.", .points = 2},
               {.text = "Ушиб легких.", .points = 7},
               {.text = "Двусторонний ушиб легких.", .points = 9},
               {.text = "Нестабильная грудная клетка.", .points = 13},
               {.text = "Разрыв аорты.", .points = 7}}},
    {.name = names::polytraumaAbdomen,
     .caption = "Живот:",
     .group = names::polytraumaAbdomenGroup,
     .items = {{.text = "Разрыв селезенки.", .points = 9},
               {.text = "Разрыв селезенки и печени.", .points = 18},
               {.text = "Разрыв печени.", .points = 13},
               {.text = "Разрыв печени обширный.", .points = 18},
               {.text = "Разрыв кишки, брыжейки, почки или поджелудочной железы.", .points = 9}}},
    {.name = names::polytraumaPelvis,
     .caption = "Таз:",
     .group = names::polytraumaPelvisGroup,
     .items = {{.text = "Одиночные переломы костей таза.", .points = 3},
               {.text = "Множественные переломы костей таза.", .points = 9},
               {.text = "Переломы костей таза с повреждением тазовых органов.", .points = 12},
               {.text = "Разрушение таза.", .points = 15},
               {.text = "Переломы позвоночника.", .points = 3}}},
    {.name = names::polytraumaLimbs,
     .caption = "Конечности:",
     .group = names::polytraumaLimbsGroup,
     .items = {{.text = "Центральный вывих бедра.", .points = 12},
               {.text = "Простой перелом бедра.", .points = 8},
               {.text = "Раздробленный, оскольчатый перелом бедра.", .points = 12},
               {.text = "Перелом голени.", .points = 4},
               {.text = "Повреждение коленного сустава, надколенника, предплечья, локтевого суст.", .points = 2},
               {.text = "Переломы плеча, повреждение плечевого сустава.", .points = 4},
               {.text = "Повреждение подколенной артерии.", .points = 8},
               {.text = "Повреждение артерий дистальнее коленного и локтевого суставов.", .points = 4},
               {.text = "Отрыв бедра, плеча.", .points = 12},
               {.text = "Отрыв голени, предплечья.", .points = 8},
               {.text = "Открытые переломы 2 и 3 степеней.", .points = 4},
               {.text = "Обширное размозжение мягких тканей.", .points = 2}}},
    {.name = names::polytraumaAge,
     .caption = "Возраст:",
     .group = names::polytraumaAgeGroup,
     .items = {{.text = "До 10 лет.", .points = 0},
               {.text = "10-39", .points = 0},
               {.text = "40-49", .points = 1},
               {.text = "50-54", .points = 2},
               {.text = "55-59", .points = 3},
               {.text = "60-64", .points = 5},
               {.text = "65-69", .points = 8},
               {.text = "70-74", .points = 13},
               {.text = "Более 75.", .points = 21}}},
};

// The bands cover every integer total without gaps or overlaps. Example: severe brain injury 12 +
// unstable chest 13 + age 70–74 13 = 38, which falls in 35–48 and gives III. The mortality table
// below uses the same bands, so the same total gives "до 50%".
const std::vector<Grade> kPolytraumaGrades = {
    {.where = atMost(19), .text = "I"},
    {.where = between(20, 34), .text = "II"},
    {.where = between(35, 48), .text = "III"},
    {.where = atLeast(49), .text = "IV"},
};
const std::vector<Grade> kPolytraumaMortality = {
    {.where = atMost(19), .text = "до 10%"},
    {.where = between(20, 34), .text = "до 25%"},
    {.where = between(35, 48), .text = "до 50%"},
    {.where = atLeast(49), .text = "до 75%"},
};

// Trauma score: points grow with normality, so the total and the survival
// are written only when all five selectors have a choice.
const std::vector<Input> kTraumaScoreInputs = {
    {.name = names::traumaRespiratoryRate,
     .caption = "Частота дыхания:",
     .group = names::traumaRespiratoryRateGroup,
     .items = {{.text = "> 36\\мин.", .points = 2},
               {.text = "25-35\\мин.", .points = 3},
               {.text = "10-24\\мин.", .points = 4},
               {.text = "0-9\\мин.", .points = 1},
               {.text = "Отсутствует.", .points = 0}}},
    {.name = names::traumaRespiratoryDepth,
     .caption = "Глубина дыхания:",
     .group = names::traumaRespiratoryDepthGroup,
     .items = {{.text = "Нормальное.", .points = 1}, {.text = "Снижена.", .points = 0}}},
    {.name = names::traumaBloodPressure,
     .caption = "Артериальное давление:",
     .group = names::traumaBloodPressureGroup,
     .items = {{.text = "> 90 мм.рт.ст.", .points = 4},
               {.text = "70-89 мм.рт.ст.", .points = 3},
               {.text = "50-69 мм.рт.ст.", .points = 2},
               {.text = "0-49 мм.рт.ст.", .points = 1},
               {.text = "Пульс отсутствует.", .points = 0}}},
    {.name = names::traumaCapillaryRefill,
     .caption = "Кровенаполнение капилляров:",
     .group = names::traumaCapillaryRefillGroup,
     .items = {{.text = "Норма ( < 2 сек.).", .points = 2},
               {.text = "Снижено (> 2 сек.).", .points = 1},
               {.text = "Отсутствует.", .points = 0}}},
    {.name = names::traumaGlasgow,
     .caption = "Оценка по шкале ком Глазго:",
     .group = names::traumaGlasgowGroup,
     .items = {{.text = "14-15 баллов.", .points = 5},
               {.text = "11-13 баллов.", .points = 4},
               {.text = "8-10 баллов.", .points = 3},
               {.text = "5-7 баллов.", .points = 2},
               {.text = "3-4 балла.", .points = 1}}},
};

// The best choices sum to 4+1+4+2+5 = 16 and the worst to 0. The bands cover exactly 0–16: totals
// 0–2 give 0%, and each total from 3 to 16 has its own value.
std::vector<Grade> traumaSurvival()
{
    const QStringList survival = {"1%",  "2%",  "4%",  "7%",  "12%", "22%", "37%",
                                  "55%", "71%", "83%", "91%", "95%", "98%", "99%"};
    std::vector<Grade> bands = {{.where = between(0, 2), .text = "0%"}};
    // Total t maps to survival[t − 3]. Example: a total of 10 gives index 7, "55%".
    for (int i = 0; i < survival.size(); ++i)
        bands.push_back({.where = exactly(3 + i), .text = survival[i]});
    return bands;
}

// Causes of death by the time of death: four labels per row, empty where the
// row has fewer causes.
const QStringList kDeathTimes = {"до 3 часов.", "от 3 до 24 часов.", "от 1 до 3 суток.", "от 3 суток и более."};
// Row i lists the causes for kDeathTimes[i]. A row with three causes ends in an empty string, so
// its fourth label is cleared.
const std::array<std::array<QString, 4>, 4> kDeathCauses = {{
    {{"Шок и кровопотеря - 92,5%", "Отек и дислокация головного мозга - 5%",
      "Сердечно-сосудистая недостаточность - 2,5%", QString()}},
    {{"Шок и кровопотеря - 58%", "Отек и дислокация головного мозга - 16,2%",
      "Сердечно-сосудистая недостаточность - 9,6%", "Пневмония, интоксикация - 16,2%"}},
    {{"Отек и дислокация головного мозга - 34,5%", "Сердечно-сосудистая недостаточность - 2,5%",
      "Пневмония, интоксикация - 37,9%", "Прочие (ТЭЛА, ЖЭ, и др.) - 13,8%"}},
    {{"Отек и дислокация головного мозга - 7,2%", "Пневмония, интоксикация - 72,7%", "Прочие (ТЭЛА, ЖЭ, и др.) - 20,1%",
      QString()}},
}};

// The causes of death the chosen time shows.
calc::Reaction causesByTime()
{
    // One row per death time: picking that time writes its four texts into the labels named by
    // names::deathCauses.
    calc::Reaction reaction{.choice = names::deathTime, .targets = names::deathCauses};
    // The cast is there because QStringList takes a qsizetype index while the loop counts in
    // std::size_t.
    for (std::size_t row = 0; row < kDeathCauses.size(); ++row)
        reaction.rows.push_back({.item = kDeathTimes[static_cast<qsizetype>(row)],
                                 .texts = {kDeathCauses[row].begin(), kDeathCauses[row].end()}});
    return reaction;
}

// The selector's items are taken from the reaction's own rows, so the selector texts and the row
// keys come from one list. These items carry no points.
std::vector<kit::Item> deathTimes()
{
    std::vector<kit::Item> items;
    for (const QString &time : causesByTime().items())
        items.push_back({.text = time});
    return items;
}

// Brain compression: selectors add their points (negative ones lower the
// total); a ticked check box lowers the total by its points.
std::vector<Input> compressionSigns()
{
    // The left column starts with nine selectors. The lucid-interval check box is added later, so
    // it ends up with ten entries.
    std::vector<Input> left = {
        {.name = names::compressionAlcohol,
         .prompt = "Алкогольное опьянение:",
         .items = {{.text = "Нет", .points = 1},
                   {.text = "Легкой степени", .points = 3},
                   {.text = "Средней степени", .points = -3},
                   {.text = "Тяжелой степени", .points = -1}}},
        {.name = names::compressionUnconsciousness,
         .prompt = "Утрата сознания после травмы:",
         .items = {{.text = "Менее 30 минут", .points = 2},
                   {.text = "0,5 - 6 часов", .points = -1},
                   {.text = "Более 6 часов", .points = -8}}},
        {.name = names::compressionConsciousness,
         .prompt = "Состояние сознания:",
         .items = {{.text = "Ясное", .points = 3},
                   {.text = "Умеренное оглушение", .points = 0},
                   {.text = "Выраженное оглушение", .points = -2},
                   {.text = "Сопор", .points = -5},
                   {.text = "Кома", .points = -8}}},
        {.name = names::compressionPsyche,
         .prompt = "Нарушение психики:",
         .items = {{.text = "Нет", .points = 1}, {.text = "Есть", .points = -2}}},
        {.name = names::compressionSpeech,
         .prompt = "Нарушение речи:",
         .items = {{.text = "Нет", .points = 1}, {.text = "Есть", .points = -10}}},
        {.name = names::compressionPupilReaction,
         .prompt = "Реакция зрачков на свет:",
         .items = {{.text = "Не нарушена", .points = 1},
                   {.text = "Снижена", .points = -2},
                   {.text = "Отсутствует", .points = -9}}},
        {.name = names::compressionConjugateGaze,
         .prompt = "Содружественные движения глаз:",
         .items = {{.text = "Плавающие", .points = -6},
                   {.text = "Отклонены в сторону", .points = -3},
                   {.text = "Отсутствуют", .points = -10}}},
        {.name = names::compressionPupilWidth,
         .prompt = "Ширина зрачков:",
         .items = {{.text = "Нет нарушений", .points = 0},
                   {.text = "Умеренная анизокория", .points = -2},
                   {.text = "Умеренный миоз", .points = 3},
                   {.text = "Умеренный мидриаз", .points = 1},
                   {.text = "Выраженная анизокория", .points = -6},
                   {.text = "Выраженный миоз", .points = -3},
                   {.text = "Выраженный мидриаз", .points = -3}}},
        {.name = names::compressionMuscleTone,
         .prompt = "Мышечный тонус:",
         .items = {{.text = "Нет нарушений", .points = 1},
                   {.text = "Умеренная асимметрия", .points = -5},
                   {.text = "Умеренное двустороннее повышение", .points = -4},
                   {.text = "Умеренное двустороннее снижение", .points = 2},
                   {.text = "Выраженная асимметрия", .points = -7},
                   {.text = "Двустороннее выраженное повышение", .points = -2},
                   {.text = "Двустороннее выраженное снижение", .points = 0}}},
    };
    // Eight selectors for the right column; the two check boxes are appended after it.
    std::vector<Input> right = {
        {.name = names::compressionMotorReflexes,
         .prompt = "Двигательные рефлекторные нарушения:",
         .items = {{.text = "Отсутствуют", .points = 3},
                   {.text = "Умеренная асимметрия", .points = 0},
                   {.text = "Умеренное двустороннее повышение", .points = 0},
                   {.text = "Умеренное двустороннее снижение", .points = -1},
                   {.text = "Выраженная асимметрия", .points = -6},
                   {.text = "Выраженное двустороннее повышение", .points = -2},
                   {.text = "Выраженное двустороннее снижение", .points = 0}}},
        {.name = names::compressionPathologicalReflexes,
         .prompt = "Патологические рефлексы:",
         .items = {{.text = "Симптом Бабинского с одной стороны", .points = -2},
                   {.text = "Симптом Бабинского с обеих сторон", .points = -3},
                   {.text = "Рефлексы орального автоматизма", .points = -5}}},
        {.name = names::compressionParesis,
         .prompt = "Парез конечностей:",
         .items = {{.text = "Отсутствует", .points = 1},
                   {.text = "Умеренно выражен", .points = -6},
                   {.text = "Выраженный", .points = 5}}},
        {.name = names::compressionSeizures,
         .prompt = "Судорожный синдром:",
         .items = {{.text = "Отсутствует", .points = 0},
                   {.text = "Джексоновские припадки", .points = -6},
                   {.text = "Клонико-тонические", .points = -3},
                   {.text = "Тонические, экстензорные", .points = -10}}},
        {.name = names::compressionPulseRate,
         .prompt = "Частота пульса:",
         .items = {{.text = "Менее 59", .points = -6},
                   {.text = "60-70", .points = -1},
                   {.text = "71-100", .points = 1},
                   {.text = "Более 100", .points = 3}}},
        {.name = names::compressionPulseDisorder,
         .prompt = "Нарушения пульса:",
         .againPrompt = "Нарушение пульса:",
         .items = {{.text = "Напряженный", .points = -3}, {.text = "Аритмичный", .points = -7}}},
        {.name = names::compressionBreathingRate,
         .prompt = "Частота дыхания:",
         .items = {{.text = "25-30", .points = -2},
                   {.text = "Более 30", .points = -3},
                   {.text = "Нарушение по ритму и глубине, наличие периодизации", .points = -4}}},
        {.name = names::compressionTemperature,
         .prompt = "Температура тела:",
         .items = {{.text = "37,6 - 39", .points = -1}, {.text = "Более 39", .points = -6}}},
    };
    // Its −7 counts only when the box is ticked. Example: clear consciousness 3 + speech disorder
    // −10 + ticked swallowing −9 = −16, which is at most −14 and gives the first grade.
    const Input lucidInterval = {.kind = kit::InputKind::Check,
                                 .name = names::compressionLucidInterval,
                                 .caption = "Светлый промежуток",
                                 .points = -7};
    // Index 2 puts it after the alcohol and loss-of-consciousness selectors.
    left.insert(left.begin() + 2, lucidInterval); // under the loss of consciousness
    right.push_back({.kind = kit::InputKind::Check,
                     .name = names::compressionSwallowing,
                     .caption = "Нарушения глотания",
                     .points = -9});
    right.push_back({.kind = kit::InputKind::Check,
                     .name = names::compressionCyanosis,
                     .caption = "Цианоз кожи лица и слизистых оболочек",
                     .points = -7});
    // Runs after both check boxes are appended, so they go into column 1 as well. The left inputs
    // keep the column the Input type gives by default.
    for (Input &input : right)
        input.column = 1;
    // The returned order is the whole left column, then the whole right column.
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// The three bands cover every integer total: up to −14, −13 to 13, and from 14 up.
const std::vector<Grade> kCompressionGrades = {
    {.where = atMost(-14), .text = "Сдавление мозга. Необходима экстренная хирургическая помощь!"},
    {.where = between(-13, 13), .text = "Неясная клиническая картина. Госпитализация в нейрохирургическое отделение"},
    {.where = atLeast(14), .text = "Отсутствие сдавления. Госпитализация в неврологическое отделение."},
};
} // namespace

// The grades list sets which grade each label shows. The custom layout below then places the
// inputs, the result row and the buttons.
void buildPolytraumaPage(SectionScreen &screen, QWidget *host)
{
    // No rule is set, so the page uses the kit's default rule.
    kit::PageDef def{.inputs = kPolytraumaInputs,
                     .inputGroup = names::polytraumaGroup,
                     .inputGroupCaption = "Ганноверский код политравм:",
                     .totalGroup = names::polytraumaTotalGroup,
                     .totalCaption = "Сумма баллов:",
                     .totalLabel = names::polytraumaTotal,
                     .grades = {{.label = names::polytraumaGrade,
                                 .grades = kPolytraumaGrades,
                                 .group = names::polytraumaGradeGroup,
                                 .caption = "Градации тяжести:"},
                                {.label = names::polytraumaMortality,
                                 .grades = kPolytraumaMortality,
                                 .group = names::polytraumaMortalityGroup,
                                 .caption = "Летальность:"}},
                     .calcName = names::polytraumaCalc,
                     .againName = names::polytraumaAgain};
    // The grade, the total and the mortality side by side in one frame.
    def.layout = kit::column({
        kit::inputsPlace(def),
        kit::row(
            {kit::stretch(0),
             kit::frameRow(
                 names::polytraumaResults, "Классификация градаций тяжести:",
                 {kit::frame(names::polytraumaGradeGroup, "Градации тяжести:", {kit::part(names::polytraumaGrade)}),
                  kit::frame(names::polytraumaTotalGroup, "Сумма баллов:", {kit::part(names::polytraumaTotal)}),
                  kit::frame(names::polytraumaMortalityGroup,
                             "Летальность:", {kit::part(names::polytraumaMortality)})}),
             kit::stretch(0)}),
        kit::part(kit::kButtons),
        kit::stretch(0),
    });
    // The returned page is not kept here.
    new kit::Page(screen, host, std::move(def));
}

// completeSumRule gives the all-choices-required behaviour described above kTraumaScoreInputs.
void buildTraumaScorePage(SectionScreen &screen, QWidget *host)
{
    // There is no custom layout here, so the kit's own arrangement is used.
    new kit::Page(screen, host,
                  {.inputs = kTraumaScoreInputs,
                   .rule = kit::completeSumRule,
                   .totalGroup = names::traumaTotalGroup,
                   .totalCaption = "Сумма баллов:",
                   .totalLabel = names::traumaTotal,
                   .grades = {{.label = names::traumaSurvival,
                               .grades = traumaSurvival(),
                               .group = names::traumaSurvivalGroup,
                               .caption = "Выживаемость:"}},
                   .calcName = names::traumaCalc,
                   .againName = names::traumaAgain,
                   .swap = kit::Swap::last});
}

// The page has one selector and no calculation: choosing a time runs the causesByTime reaction,
// which fills the cause labels.
void buildDeathCausesPage(SectionScreen &screen, QWidget *host)
{
    // The ten leading spaces indent the prompt.
    kit::PageDef def{.inputs = {{.name = names::deathTime,
                                 .caption = "Время смерти:",
                                 .group = names::deathTimeGroup,
                                 .prompt = spaces(10) + "Укажите время смерти:",
                                 .items = deathTimes()}},
                     .reactions = {causesByTime()}};
    // The causes the chosen time shows, one line each.
    std::vector<kit::Place> causes;
    // One empty conclusion-style label for each target name of the reaction. The reaction then
    // fills them in row order.
    for (const QString &name : names::deathCauses)
        causes.push_back(kit::label(name, QString(), Look::conclusion));
    // Inputs first, then the frame of cause labels, then a stretch that keeps both at the top.
    def.layout = kit::column({
        kit::inputsPlace(def),
        kit::frame(names::deathCausesGroup, "Причина смерти:", std::move(causes)),
        kit::stretch(0),
    });
    new kit::Page(screen, host, std::move(def));
}

// No totalLabel is set, so of the results only the conclusion grade is named. The heading comes
// from headingName and heading.
void buildCompressionPage(SectionScreen &screen, QWidget *host)
{
    // compressionSigns is called once here, and its result, column assignments included, goes to
    // the page by value.
    new kit::Page(screen, host,
                  {.inputs = compressionSigns(),
                   .inputGroup = names::compressionSigns,
                   .inputGroupCaption = "Признаки и градация:",
                   .headingName = names::compressionHeading,
                   .heading = "Экспресс-диагностика сдавления головного мозга:",
                   .grades = {{.label = names::compressionResult,
                               .grades = kCompressionGrades,
                               .group = names::compressionResultGroup,
                               .caption = "Заключение:"}},
                   .calcName = names::compressionCalc,
                   .againName = names::compressionAgain,
                   .swap = kit::Swap::last});
}

} // namespace tes::nervous
