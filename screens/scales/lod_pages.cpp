// The LOD page (a live total and its mortality) and the mechanical trauma
// page (signed points summed on "Считать"). Each page has its own total.

#include "framework/widgets/pagekit.h"
#include "framework/widgets/style.h"
#include "screens/scales/organ_scores_logic.h"
#include "screens/scales/result_look.h"
#include "screens/scales/scales_names.h"
#include "screens/scales/scales_pages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tes::scales {

namespace {

// The same eleven inputs of graded items, with five per column and prothrombin spanning both
// columns at row 5. The page has a live total, one mortality grade from lodMortalityBands() and an
// "Очистить" reset. The definition sets no rule and no looks; buildLodPage colours and centres the
// total and mortality labels after the page is built.
kit::PageDef lodPage()
{
    using namespace names;
    // Points follow each input's listed items, not their order of severity. Diuresis scores 5, 3,
    // 0 and 3 from its first item, and heart rate scores 5 below 30, 0 at 30-139 and 1 above 140,
    // so the lowest points fall in the middle.
    return {
        .inputs = {{.name = lodGlasgow,
                    .caption = "Шкала Глазго:",
                    .items = {{.text = "3-5", .points = 5},
                              {.text = "6-8", .points = 3},
                              {.text = "9-13", .points = 1},
                              {.text = "14-15", .points = 0}}},
                   {.name = lodHeartRate,
                    .caption = "ЧСС:",
                    .items = {{.text = "< 30", .points = 5},
                              {.text = "30-139", .points = 0},
                              {.text = "> 140", .points = 1}}},
                   {.name = lodSystolic,
                    .caption = "Систолическое артериальное давление:",
                    .items = {{.text = "< 40", .points = 5},
                              {.text = "40-69", .points = 3},
                              {.text = "70-89", .points = 1},
                              {.text = "90-239", .points = 0},
                              {.text = "240-269", .points = 1},
                              {.text = "> 270", .points = 3}}},
                   {.name = lodUrea,
                    .caption = "Мочевина:",
                    .items = {{.text = "< 6", .points = 0},
                              {.text = "6,0-9,9", .points = 1},
                              {.text = "10,0-19,9", .points = 3},
                              {.text = "20 и более", .points = 5}}},
                   {.name = lodCreatinine,
                    .caption = "Креатинин:",
                    .items = {{.text = "Менее 106", .points = 0},
                              {.text = "106-140", .points = 1},
                              {.text = "141 и более", .points = 3}}},
                   {.name = lodDiuresis,
                    .caption = "Диурез:",
                    .items = {{.text = "Менее 0,5 л.", .points = 5},
                              {.text = "0,5-0,74 л.", .points = 3},
                              {.text = "0,75-9,99 л.", .points = 0},
                              {.text = "10 л. и более", .points = 3}},
                    .column = 1},
                   {.name = lodPaO2FiO2,
                    .caption = "РаО2\\FiO2 - при ИВЛ:",
                    .items = {{.text = "Менее 150", .points = 3},
                              {.text = "150 и более", .points = 1},
                              {.text = "Спонтанное дыхание", .points = 0},
                              {.text = "Нет ПДКВ", .points = 0}},
                    .column = 1},
                   {.name = lodLeucocytes,
                    .caption = "Лейкоциты (х10*9\\л):",
                    .items = {{.text = "Менее 1,0", .points = 3},
                              {.text = "1,0-2,4", .points = 1},
                              {.text = "2,5-49,9", .points = 0},
                              {.text = "50 и более", .points = 1}},
                    .column = 1},
                   {.name = lodPlatelets,
                    .caption = "Тромбоциты:",
                    .items = {{.text = "Менее 50", .points = 1}, {.text = "50 и более", .points = 0}},
                    .column = 1},
                   {.name = lodBilirubin,
                    .caption = "Билирубин:",
                    .items = {{.text = "Менее 34,2", .points = 0}, {.text = "Более 34,2", .points = 1}},
                    .column = 1},
                   // A prothrombin time 3 s or more above the standard (or
                   // below 25 % of it) scores 1.
                   {.name = lodProthrombin,
                    .caption = "Протромбиновое время (с) (выше стандарта):",
                    .items = {{.text = "Менее 25%", .points = 1},
                              {.text = "3 и более", .points = 1},
                              {.text = "Менее 3", .points = 0}},
                    .row = 5,
                    .column = 0,
                    .columnSpan = 2}},
        .heading = "Система оценки степени дисфункции системы органов (LOD):",
        .totalCaption = "Количество баллов:",
        .totalLabel = lodTotal,
        .grades = {{.label = lodMortality, .bands = lodMortalityBands(), .caption = "Летальность %:"}},
        .live = true,
        .resetName = lodReset,
        .resetText = "Очистить",
    };
}

// Six inputs of signed items set with prompt, three per column, and no grades. The total shows
// under "Баллы:" when "Считать" is pressed, and its reading is left to the note from traumaNote.
// The highest items add up to 4+3+3+2+3+3 = 18 and the lowest to -5-7-7-5-3-5 = -32.
kit::PageDef traumaPage()
{
    using namespace names;
    // A worked case: clear consciousness 4, systolic 119-100 3, heart rate 99-80 3, age 21-30 1,
    // one region 0 and a combination without head injury 0 sum to 11, past the +6 the note calls
    // favourable. Absent consciousness -5, systolic 79-60 -4 and heart rate 79-60 -1, with 0 for
    // the rest, give -10, past -6.
    return {
        .inputs = {{.name = traumaConsciousness,
                    .prompt = "Состояние сознания:",
                    .items = {{.text = "Ясное", .points = 4},
                              {.text = "Спутанное", .points = 0},
                              {.text = "Отсутствует", .points = -5}}},
                   {.name = traumaSystolic,
                    .prompt = "Систолическое артериальное давление:",
                    .items = {{.text = "120", .points = 3},
                              {.text = "119-100", .points = 3},
                              {.text = "99-80", .points = 0},
                              {.text = "79-60", .points = -4},
                              {.text = "<59", .points = -7}}},
                   {.name = traumaHeartRate,
                    .prompt = "ЧСС при поступлении:",
                    .items = {{.text = "120", .points = -5},
                              {.text = "119-100", .points = 2},
                              {.text = "99-80", .points = 3},
                              {.text = "79-60", .points = -1},
                              {.text = "<59", .points = -7}}},
                   {.name = traumaAge,
                    .prompt = "Возраст пострадавшего:",
                    .items = {{.text = "до 20 лет", .points = 1},
                              {.text = "21-30", .points = 1},
                              {.text = "31-40", .points = 2},
                              {.text = "41-50", .points = 0},
                              {.text = "более 50 лет", .points = -5}},
                    .column = 1},
                   {.name = traumaRegions,
                    .prompt = "Число поврежденных областей:",
                    .items = {{.text = "1 область", .points = 0},
                              {.text = "2 области", .points = 3},
                              {.text = "3 области", .points = -3},
                              {.text = "4 и более", .points = -2}},
                    .column = 1},
                   {.name = traumaCombination,
                    .prompt = "Сочетания поврежденных областей:",
                    .items = {{.text = "ЧМТ+грудь, ЧМТ+живот, ЧМТ+конечности", .points = 3},
                              {.text = "Прочие сочетание ЧМТ", .points = -2},
                              {.text = "Сочетание без ЧМТ", .points = 0},
                              {.text = "Закрытые изолированные груди или живота", .points = -5},
                              {.text = "Открытая изолированная травма живота", .points = 1},
                              {.text = "Прочая изолированная травма", .points = 2}},
                    .column = 1}},
        .inputGroupCaption = "Признаки:",
        .heading = "Прогностическая шкала для определения окончательных исходов у пострадавших с механической "
                   "травмой любых локализаций",
        .totalCaption = "Баллы:",
        .totalLabel = traumaPoints,
        .calcName = traumaCalc,
        .calcText = "Считать",
        .againName = traumaAgain,
    };
}

// The fixed note beside the trauma result: the legend for the shown sum.
QLabel *traumaNote()
{
    // Word wrap with a fixed width of 420 breaks the long legend into several lines, so the note
    // cannot widen the page.
    QLabel *note = makeLabel(QString(), "при достижении суммы балов +6, прогноз считается благоприятным, а если "
                                        "достигнут порог -6, прогноз неблагоприятный");
    note->setWordWrap(true);
    note->setFixedWidth(420);
    // The label is returned without a parent. buildMechanicalTraumaPage puts it into a layout on
    // the page, which gives it one.
    return note;
}

} // namespace

// Builds the LOD page from lodPage(), then gives its two result labels the look that lodPage
// leaves unset.
void buildLodPage(SectionScreen &screen, QWidget *page)
{
    auto *lod = new kit::Page(screen, page, lodPage());
    // Both labels get yellow text on navy and are centred. lod->label must find each name, because
    // its result is used without a check.
    for (const QString &name : {names::lodTotal, names::lodMortality}) {
        QLabel *label = lod->label(name);
        setTextColour(label, Qt::yellow);
        setBackground(label, colour::kNavy);
        label->setAlignment(Qt::AlignCenter);
    }
}

// Builds the trauma page from traumaPage(), which supplies the inputs and the "Считать" and again
// buttons. The only thing added afterwards is a centred row holding the legend note.
void buildMechanicalTraumaPage(SectionScreen &screen, QWidget *page)
{
    auto *trauma = new kit::Page(screen, page, traumaPage());
    // Stretches on both sides keep the fixed-width note centred in its row.
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(traumaNote());
    row->addStretch();
    // The row goes in at count() - 1, just before the last item of the page's layout, so the note
    // stays above whatever the page placed last. insertLayout makes the page's layout the owner of
    // the new row.
    trauma->layout()->insertLayout(trauma->layout()->count() - 1, row);
}

} // namespace tes::scales
