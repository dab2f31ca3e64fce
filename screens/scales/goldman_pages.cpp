// The ВПХ-СП page (a live total graded into mortality, complication rate and
// condition) and the Goldman criteria page (cardiac risk before an
// operation, summed on "Расчет", some criteria counted once as a group).

#include "framework/widgets/pagekit.h"
#include "framework/widgets/style.h"
#include "screens/scales/result_look.h"
#include "screens/scales/scales_names.h"
#include "screens/scales/scales_pages.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace tes::scales {

namespace {

// Twelve inputs of graded items: the first six stay in the default column and the last six carry
// column = 1. In every input the first item scores 1, so choosing the first item everywhere gives
// 12, the top of the lowest band. The highest items add up to 85. The page is live, and "Очистить"
// is its reset button.
kit::PageDef vphSpPage()
{
    using namespace names;
    // The three grades share one set of contiguous bands, open at both ends through kBelowAll and
    // kAboveAll: up to 12, 13-20, 21-31, 32-43 and 44 upward. A total of 21 reads "до 38%"
    // mortality, "до 66%" complications and "Тяжелое" condition. One less, 20, gives "<3%", "<35%"
    // and "Средней тяжести".
    return {
        .inputs = {{.name = vphSkin,
                    .caption = "Кожные покровы:",
                    .items = {{.text = "Обычные", .points = 1},
                              {.text = "Синюшные", .points = 2},
                              {.text = "Бледные", .points = 4},
                              {.text = "Серые", .points = 7}}},
                   {.name = vphBreathing,
                    .caption = "Характер внешнего дыхания:",
                    .items = {{.text = "Нормальное", .points = 1},
                              {.text = "Частое (более 25 в минуту)", .points = 5},
                              {.text = "Патологическое", .points = 8}}},
                   {.name = vphAuscultation,
                    .caption = "Аускультативные изменения легких:",
                    .items = {{.text = "Отчетливое дыхание", .points = 1},
                              {.text = "Ослабленное дыхание", .points = 3},
                              {.text = "Отсутствие дыхания", .points = 7}}},
                   {.name = vphSpeech,
                    .caption = "Речевой контакт:",
                    .items = {{.text = "Нормальный", .points = 1},
                              {.text = "Нарушен", .points = 3},
                              {.text = "Отсутствует", .points = 6}}},
                   {.name = vphPain,
                    .caption = "Реакция на боль:",
                    .items = {{.text = "Сохранена", .points = 1}, {.text = "Отсутствует", .points = 6}}},
                   {.name = vphReflexes,
                    .caption = "Зрачковый или роговичный рефлексы:",
                    .items = {{.text = "Сохранен", .points = 1}, {.text = "Отсутствует", .points = 8}}},
                   {.name = vphPupils,
                    .caption = "Величина зрачков:",
                    .items = {{.text = "Нормальные", .points = 1},
                              {.text = "Узкие", .points = 2},
                              {.text = "Анизокория", .points = 4},
                              {.text = "Широкие", .points = 6}},
                    .column = 1},
                   {.name = vphPulseRhythm,
                    .caption = "Характер пульса:",
                    .items = {{.text = "Нет аритмии", .points = 1}, {.text = "Есть аритмия", .points = 8}},
                    .column = 1},
                   {.name = vphPulseRate,
                    .caption = "Частота пульса:",
                    .items = {{.text = "60-80", .points = 1},
                              {.text = "81-100", .points = 3},
                              {.text = "101-140", .points = 4},
                              {.text = "Менее 60 или более 140", .points = 7},
                              {.text = "Не определяется", .points = 9}},
                    .column = 1},
                   {.name = vphSystolic,
                    .caption = "Систолическое артериальное давление:",
                    .items = {{.text = "101-140", .points = 1},
                              {.text = "100-90 или более 140", .points = 3},
                              {.text = "70-89", .points = 4},
                              {.text = "60-69", .points = 5},
                              {.text = "40-59", .points = 7},
                              {.text = "Менее 40", .points = 8}},
                    .column = 1},
                   {.name = vphBloodLoss,
                    .caption = "Ориентировочная величина кровопотери:",
                    .items = {{.text = "Менее 500", .points = 1},
                              {.text = "501-1000", .points = 3},
                              {.text = "1001-2000", .points = 4},
                              {.text = "2001-3000", .points = 6},
                              {.text = "Более 3000", .points = 9}},
                    .column = 1},
                   {.name = vphPeristalsis,
                    .caption = "Шумы кишечной перистальтики:",
                    .items = {{.text = "Отчетливые", .points = 1},
                              {.text = "Ослабленные ", .points = 3},
                              {.text = "Отсутствуют", .points = 3}},
                    .column = 1}},
        .heading = "Шкала ощенки тяжести состояния пострадавших с травмами при поступлении в лечебное учреждение",
        .totalCaption = "Количество баллов:",
        .totalLabel = vphTotal,
        .grades = {{.label = vphMortality,
                    .bands = {{.low = kit::kBelowAll, .high = 12, .text = "0%"},
                              {.low = 13, .high = 20, .text = "<3%"},
                              {.low = 21, .high = 31, .text = "до 38%"},
                              {.low = 32, .high = 43, .text = "до 84%"},
                              {.low = 44, .high = kit::kAboveAll, .text = "100%"}},
                    .caption = "Летальность:"},
                   {.label = vphComplications,
                    .bands = {{.low = kit::kBelowAll, .high = 12, .text = "0%"},
                              {.low = 13, .high = 20, .text = "<35%"},
                              {.low = 21, .high = 31, .text = "до 66%"},
                              {.low = 32, .high = 43, .text = "до 90%"},
                              {.low = 44, .high = kit::kAboveAll, .text = "-"}},
                    .caption = "Частота развития осложнений:"},
                   {.label = vphCondition,
                    .bands = {{.low = kit::kBelowAll, .high = 12, .text = "Удовлетворительное"},
                              {.low = 13, .high = 20, .text = "Средней тяжести"},
                              {.low = 21, .high = 31, .text = "Тяжелое"},
                              {.low = 32, .high = 43, .text = "Крайне тяжелое"},
                              {.low = 44, .high = kit::kAboveAll, .text = "Критическое"}},
                    .caption = "Состояние пациента:"}},
        .live = true,
        .resetName = vphReset,
        .resetText = "Очистить",
    };
}

// Criteria that score once however many of them are ticked: the six signs of
// a poor general status (3), and laparotomy or thoracotomy (3). The ectopic
// rhythm and the ventricular extrasystoles are two criteria of the published
// index, 7 points each, which is how it reaches its maximum of 53.
struct OnceGroup {
    // Names of the checkbox inputs in the group; goldmanRule leaves any input named here out of
    // its per-input sum.
    QStringList boxes;
    // Added once to the total when at least one box of the group is ticked, however many are
    // ticked.
    long long points;
};

// The groups live in a function-local static, built once on the first call and returned by
// reference. goldmanRule calls this for every input, and the list is not rebuilt each time.
const std::vector<OnceGroup> &goldmanOnceGroups()
{
    using namespace names;
    static const std::vector<OnceGroup> groups = {
        {.boxes = {goldmanBloodGases, goldmanPotassium, goldmanUrea, goldmanTransaminase, goldmanLiverDisease,
                   goldmanBedridden},
         .points = 3},
        {.boxes = {goldmanLaparotomy, goldmanThoracotomy}, .points = 3},
    };
    return groups;
}

// The points of every ticked criterion outside the groups, and each group's
// points once when any of its boxes is ticked.
std::optional<long long> goldmanRule(const kit::PageReading &reading)
{
    // Two passes over one running sum. The first adds the points of each input that belongs to no
    // group, and value_or(0) makes an input with no points reading add nothing. The second adds
    // each group's points once if any of its boxes is ticked. For example, ticking age (5),
    // potassium, urea, liver disease and laparotomy gives 5 + 3 + 3 = 11, which is "II класс".
    long long total = 0;
    for (int i = 0; i < reading.size(); ++i) {
        const QString &name = reading.input(i).name;
        // A linear search of every group for this input's name, run once per input; with fifteen
        // inputs and two groups it stays small.
        const bool grouped = std::any_of(goldmanOnceGroups().begin(), goldmanOnceGroups().end(),
                                         [&name](const OnceGroup &g) { return g.boxes.contains(name); });
        // Grouped boxes are skipped even if they carried points of their own, so a group never
        // scores more than its points value.
        if (!grouped)
            total += reading.points(i).value_or(0);
    }
    // Ticking all six status signs still adds only 3, and laparotomy with thoracotomy together
    // adds 3, not 6.
    for (const OnceGroup &group : goldmanOnceGroups())
        if (std::any_of(group.boxes.begin(), group.boxes.end(), [&](const QString &b) { return reading.ticked(b); }))
            total += group.points;
    // The result is always a value, never an empty optional.
    return total;
}

// Builds a checkbox criterion. The grouped criteria keep the default of 0 points because
// goldmanRule scores them through goldmanOnceGroups.
kit::Input criterion(const QString &name, const QString &caption, long long points = 0)
{
    return {.kind = kit::InputKind::Check, .name = name, .caption = caption, .points = points};
}

// Fifteen checkbox criteria are scored by goldmanRule on "Расчет" and graded into class and risk
// over the bands 0-5, 6-12, 13-25 and 26 upward. With all boxes ticked the rule gives
// 5+10+11+3+7+7+3+3+4 = 53. A total of 26 is the first to read "IV класс".
kit::PageDef goldmanPage()
{
    using namespace names;
    // buildGoldmanPage moves the risk grade, whose texts are long, under the results row after
    // construction.
    return {
        .inputs = {criterion(goldmanAge, "Возраст более 70 лет.", 5),
                   criterion(goldmanInfarction, "Инфаркт миокарда в предшествующие 6 месяцев.", 10),
                   criterion(goldmanGallop, "Ритм галопа или расширение яремной вены", 11),
                   criterion(goldmanAorticStenosis, "Выраженный аортальный стеноз.", 3),
                   // Published points: rhythm other than sinus or atrial premature
                   // contractions on the last ECG 7, more than 5 ventricular
                   // premature contractions a minute 7, each on its own.
                   criterion(goldmanEctopicRhythm,
                             "Эктопический ритм или предсерднные экстрасистолы на ЭКГ перед операцией.", 7),
                   criterion(goldmanVentricularExtrasystoles,
                             "Желудочковые экстрасистолы более 5 в мин., зарегистрир. когда либо до операции.", 7),
                   // The groups below score once (goldmanOnceGroups).
                   criterion(goldmanBloodGases, "РаО2 менее 60 мм.рт.ст или РаСО2 более 50мм.рт.ст."),
                   criterion(goldmanPotassium, "Калий менее 3.0 ммоль\\л или НСО3 менее 20 мэкв\\л."),
                   criterion(goldmanUrea, "Азот мочевины более 50 или креатинин более 3.0 мг\\дл."),
                   criterion(goldmanTransaminase, "Ненормальный уровень сывороточной глутаминоксалаттрансаминазы."),
                   criterion(goldmanLiverDisease, "Признаки хронических заболеваний печени."),
                   criterion(goldmanBedridden, "Постельный режим в связи с экстракардиальными заболеваниями."),
                   criterion(goldmanLaparotomy, "Лапаротомия."),
                   criterion(goldmanThoracotomy, "Торакотомия или оперативное вмешательство на аорте."),
                   criterion(goldmanEmergency, "Экстренное оперативное вмешательство.", 4)},
        .inputGroupCaption = "Критерии:",
        .heading = "Оценка риска кардиальных осложнений (критерии Голдмана):",
        .rule = goldmanRule,
        .totalCaption = "Баллы:",
        .totalLabel = goldmanPoints,
        .grades = {{.label = goldmanClass,
                    .bands = {{.low = 0, .high = 5, .text = "I класс"},
                              {.low = 6, .high = 12, .text = "II класс"},
                              {.low = 13, .high = 25, .text = "III класс"},
                              {.low = 26, .high = kit::kAboveAll, .text = "IV класс"}},
                    .caption = "Класс:"},
                   {.label = goldmanRisk,
                    .bands = {{.low = 0, .high = 5, .text = "Нет риска кардиальных осложнений"},
                              {.low = 6, .high = 12, .text = "Малый риск кардиальных осложнений"},
                              {.low = 13, .high = 25, .text = "Высокий риск кардиальных осложнений"},
                              {.low = 26,
                               .high = kit::kAboveAll,
                               .text = "Оперативное вмешательство по жизненным показаниям"}},
                    .caption = "Оценка степени риска:"}},
        .calcName = goldmanCalc,
        .calcText = "Расчет",
        .againName = goldmanAgain,
    };
}

// Moves the framed group of a result label out of the results row onto a
// row of its own under it (a wide group).
void ownRowBelowResults(kit::Page &page, const QString &label)
{
    // The label must exist on the page, since the result of the lookup is dereferenced. Its parent
    // widget is taken as the framed group to move.
    QWidget *group = page.label(label)->parentWidget();
    QVBoxLayout *layout = page.layout();
    // Only direct items of the page's vertical layout are searched. Items that hold no layout, or
    // a layout that is not a box layout, are skipped. If no row holds the group, nothing changes.
    for (int i = 0; i < layout->count(); ++i) {
        auto *row = qobject_cast<QBoxLayout *>(layout->itemAt(i)->layout());
        if (!row || row->indexOf(group) < 0)
            continue;
        // Taking the group out of its row leaves that row laid out without it. Inserting at i + 1
        // then puts the group directly under that row in the outer layout.
        row->removeWidget(group);
        layout->insertWidget(i + 1, group);
        // The minimum width of 500 widens the moved group's label now that it no longer shares a
        // row.
        page.label(label)->setMinimumWidth(500);
        // Only the first row that holds the group is changed.
        return;
    }
}

} // namespace

// Builds the ВПХ-СП page, centres its total and three grade labels, then moves the condition grade
// onto its own row under the results.
void buildVphSpPage(SectionScreen &screen, QWidget *page)
{
    auto *vph = new kit::Page(screen, page, vphSpPage());
    for (const QString &name : {names::vphTotal, names::vphMortality, names::vphComplications, names::vphCondition})
        page->findChild<QLabel *>(name)->setAlignment(Qt::AlignCenter);
    // The condition texts, such as "Удовлетворительное", are the longest of the three grades. On
    // their own row that label gets the 500 minimum width.
    ownRowBelowResults(*vph, names::vphCondition);
}

void buildGoldmanPage(SectionScreen &screen, QWidget *page)
{
    auto *goldman = new kit::Page(screen, page, goldmanPage());
    // The risk texts, up to "Оперативное вмешательство по жизненным показаниям", move onto their
    // own row under the class result.
    ownRowBelowResults(*goldman, names::goldmanRisk);
}

} // namespace tes::scales
