// The mechanical trauma page: signed points summed on "Считать", with its
// own total.

#include "framework/widgets/pagekit.h"
#include "framework/widgets/style.h"
#include "screens/scales/scales_names.h"
#include "screens/scales/scales_pages.h"

namespace tes::scales {

namespace {

// Builds the trauma page definition: six selectors whose items carry signed points, the first
// three left in the default column and the last three set to column 1. Taking the first item of
// every selector gives 4 + 3 − 5 + 1 + 0 + 3 = 6, which is the favourable threshold named in the
// note. The best item of each gives 4 + 3 + 3 + 2 + 3 + 3 = 18, and the worst gives −5 − 7 − 7 − 5
// − 3 − 5 = −32.
kit::PageDef traumaPage()
{
    using namespace names;
    // The designated initializers must follow the member order of kit::PageDef, or the code does
    // not compile. Inside each .items list the items are kept in the order written.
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
                              {.text = "Прочие сочетания ЧМТ", .points = -2},
                              {.text = "Сочетание без ЧМТ", .points = 0},
                              {.text = "Закрытые изолированные травмы груди или живота", .points = -5},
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

// The fixed note under the trauma result: the legend for the shown sum, centred.
kit::Place traumaNote()
{
    const kit::Place note = kit::label(QString(),
                                       "при достижении суммы баллов +6, прогноз считается благоприятным, а если "
                                       "достигнут порог -6, прогноз неблагоприятный",
                                       std::nullopt, true);
    // Equal stretches on both sides of the 420-wide note keep it in the middle of the row whatever
    // the page width.
    return kit::row({kit::stretch(0), kit::fixedWide(note, 420), kit::stretch(0)});
}

} // namespace

// The note is appended once the selector definition is built, and then the Page is created with
// new. Its pointer is not kept, so nothing in this function deletes it.
void buildMechanicalTraumaPage(SectionScreen &screen, QWidget *page)
{
    kit::PageDef def = traumaPage();
    // Assigning replaces below outright; traumaPage leaves it unset, so nothing is lost.
    def.below = {traumaNote()};
    // def is moved into the Page and must not be read afterwards.
    new kit::Page(screen, page, std::move(def));
}

} // namespace tes::scales
