// The Goldman criteria page: cardiac risk before an operation, summed on
// "Расчет", some criteria counted once as a group.

#include "framework/widgets/pagekit.h"
#include "screens/scales/rules/scale_totals.h"
#include "screens/scales/scales_names.h"
#include "screens/scales/scales_pages.h"

namespace tes::scales {

namespace {

// Builds a checkbox criterion. Points default to 0, and the grouped criteria below keep that
// default, so their boxes add nothing by themselves. The page's rule adds each group's points
// once, as the totalRule text describes.
kit::Input criterion(const QString &name, const QString &caption, long long points = 0)
{
    return {.kind = kit::InputKind::Check, .name = name, .caption = caption, .points = points};
}

// Describes the whole Goldman page as data: fifteen checkbox criteria, the rule goldmanTotal that
// turns ticks into a total on "Расчет", and two grades read off that total. With every box ticked
// and each group counted once, the total is 5+10+11+3+7+7+3+3+4 = 53, which falls in the
// atLeast(26) band.
kit::PageDef goldmanPage()
{
    using namespace names;
    // Both grades use the same four contiguous bands over whole-number totals: 0-5, 6-12, 13-25
    // and 26 upward. No criterion carries negative points, so the lowest total is 0 and between(0,
    // 5) covers it. For example, a total of 12 shows "II класс" and "Малый риск", while 13 moves
    // both grades to their third band. ownRow is set only on the risk grade.
    return {
        .inputs = {criterion(goldmanAge, "Возраст более 70 лет.", 5),
                   criterion(goldmanInfarction, "Инфаркт миокарда в предшествующие 6 месяцев.", 10),
                   criterion(goldmanGallop, "Ритм галопа или расширение яремной вены", 11),
                   criterion(goldmanAorticStenosis, "Выраженный аортальный стеноз.", 3),
                   // Published points: rhythm other than sinus or atrial premature
                   // contractions on the last ECG 7, more than 5 ventricular
                   // premature contractions a minute 7, each on its own.
                   criterion(goldmanEctopicRhythm,
                             "Эктопический ритм или предсердные экстрасистолы на ЭКГ перед операцией.", 7),
                   criterion(goldmanVentricularExtrasystoles,
                             "Желудочковые экстрасистолы более 5 в мин., зарегистрир. когда-либо до операции.", 7),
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
        .rule = goldmanTotal,
        .totalCaption = "Баллы:",
        .totalLabel = goldmanPoints,
        .grades = {{.label = goldmanClass,
                    .grades = {{.where = between(0, 5), .text = "I класс"},
                               {.where = between(6, 12), .text = "II класс"},
                               {.where = between(13, 25), .text = "III класс"},
                               {.where = atLeast(26), .text = "IV класс"}},
                    .caption = "Класс:"},
                   {.label = goldmanRisk,
                    .grades = {{.where = between(0, 5), .text = "Нет риска кардиальных осложнений"},
                               {.where = between(6, 12), .text = "Малый риск кардиальных осложнений"},
                               {.where = between(13, 25), .text = "Высокий риск кардиальных осложнений"},
                               {.where = atLeast(26), .text = "Оперативное вмешательство по жизненным показаниям"}},
                    .caption = "Оценка степени риска:",
                    .ownRow = true}},
        .calcName = goldmanCalc,
        .calcText = "Расчет",
        .againName = goldmanAgain,
        .mends = {"Критерии Голдмана: эктопический ритм (или предсердные экстрасистолы) и желудочковые экстрасистолы "
                  "более 5 в минуту — два отдельных критерия по 7 баллов, как в опубликованном индексе (максимум 53), "
                  "а не 7 баллов за оба вместе."},
        .totalRule = "Сумма баллов отмеченных критериев. Шесть признаков плохого общего состояния (от РаО2\\РаСО2 до "
                     "постельного режима) дают 3 балла один раз, сколько бы их ни было отмечено; лапаротомия и "
                     "торакотомия (или операция на аорте) — тоже 3 балла один раз.",
    };
}

} // namespace

// Creates the page for the given section screen and host widget. Everything it shows and computes
// comes from goldmanPage(); nothing else is done with the page once it is constructed.
void buildGoldmanPage(SectionScreen &screen, QWidget *page) { new kit::Page(screen, page, goldmanPage()); }

} // namespace tes::scales
