// The respiratory screen: five pages in one group; the side buttons open the
// pneumonia and the mechanical ventilation screens on top of it.

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/respiratory/respiratory_names.h"
#include "screens/respiratory/respiratory_pages.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
namespace n = respiratory::names;

// Builds the respiratory screen's description as a plain value, anew on each call. The dialog
// factory and the table function below both go through it, so an edit here reaches both.
ScreenDef respiratoryScreen()
{
    // The five pages share one group and keep the listed order. Each `.build` is a builder from
    // respiratory_pages.h that takes the screen and the page widget, and every page but the
    // breathing page lists search keywords. Only the pneumonia and ventilation side buttons name a
    // screen in `.opens`; the diagnostics button names none.
    return {
        .name = n::respiratoryScreen,
        .caption = "Дыхательная система:",
        .size = {1016, 705},
        .sideButtons = {{.name = n::diagnosticsButton, .caption = "Диагностика"},
                        {.name = n::pneumoniaButton, .caption = "Пневмонии", .opens = Screen::pneumonia},
                        {.name = n::ventilationButton, .caption = "ИВЛ", .opens = Screen::ventilation}},
        .groups =
            {{.name = n::pageGroup,
              .pages = {{.name = n::breathing::page,
                         .caption = "Типы нарушения дыхания:",
                         .build = respiratory::buildBreathingPage,
                         .about = "Патологические типы дыхания: наведите указатель или фокус на тип, чтобы увидеть его "
                                  "описание."},
                        {.name = n::spirogram::page,
                         .caption = "Показатели спирограммы:",
                         .build = respiratory::buildSpirogramPage,
                         .keywords = {"спирометрия", "спирограмма", "ФВД"},
                         .about =
                             "Нормы показателей спирограммы и дифференциальная диагностика патологии легких по их "
                             "изменению: выбранные изменения голосуют за обструктивные или рестриктивные нарушения."},
                        {.name = n::hypertension::page,
                         .caption = "Легочная гипертензия:",
                         .build = respiratory::buildHypertensionPage,
                         .keywords = {"легочная гипертензия", "ЛГ"},
                         .about = "Степень легочной гипертензии по клиническим и инструментальным признакам: каждый "
                                  "выбранный признак голосует за свою степень."},
                        {.name = n::failure::page,
                         .caption = "Острая дыхательная недостаточность:",
                         .build = respiratory::buildFailurePage,
                         .keywords = {"ОДН", "дыхательная недостаточность"},
                         .about = "Степень острой дыхательной недостаточности по клиническим признакам и газам крови: "
                                  "каждый выбранный признак голосует за свою степень."},
                        {.name = n::lungInjury::page,
                         .caption = "Оценка повреждения легких",
                         .build = respiratory::buildLungInjuryPage,
                         .keywords = {"ALI", "Murray", "Мюррей", "LIS", "ОПЛ", "ОРДС", "ARDS"},
                         .about = "Оценка тяжести повреждения легких: баллы рентгенограммы, оксигенации, ПДКВ и "
                                  "податливости легких и заключение по их сумме."}}}},
    };
}
} // namespace

// Each call makes a new dialog from a fresh definition and hands it to the caller as sole owner.
std::unique_ptr<QDialog> makeRespiratoryScreen() { return buildScreen(respiratoryScreen()); }
// Returns the same definition without building any widget, so a caller can read its names,
// captions and keywords without creating a dialog.
ScreenDef respiratoryScreenTable() { return respiratoryScreen(); }

} // namespace tes
