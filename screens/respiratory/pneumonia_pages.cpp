// The pneumonia screen's two tally pages: the severity of a pneumonia and the
// kind of an atypical pneumonia. Each counts only what its own selectors show.

#include "screens/respiratory/respiratory_pages.h"

#include "framework/widgets/pagekit.h"
#include "screens/respiratory/respiratory_names.h"

namespace tes::respiratory {

namespace n = names;

namespace {

// Grades a severity vote can go to, valued 0, 1 and 2 in this order. The three .conclusions of
// severityTally are listed in the same order, with the mild text first, so a new grade needs a
// conclusion at the matching position.
enum Severity { mild, moderate, severe };

// Describes the severity page as data: ten selectors, each with exactly three items, and each item
// votes once, for mild, moderate and severe in that order. The chosen item of a selector adds one
// to a single grade, so a grade can reach at most ten. For example, six mild, three moderate and
// one severe pick give counts 6, 3 and 1. The definition is built anew and returned by value on
// each call.
kit::PageDef severityTally()
{
    // Every control name comes from names::severity, the controls of Form4's first page, so the
    // widget names here match those in pneumonia_screen.cpp. In the fibrinogen prompt the doubled
    // backslash is a C++ escape that yields one backslash between the units. The selectors belong
    // to the group named by .inputGroup, and the conclusion goes to .resultLabel inside
    // .resultGroup. The two buttons are named by .calcName and .againName. Caption strings,
    // including the leading spaces in the conclusion texts, are kept exactly as written.
    return {
        .inputs =
            {
                {.name = n::severity::temperature,
                 .prompt = "Температура тела:",
                 .items = {{.text = "до 38", .votes = {{mild}}},
                           {.text = "38-39", .votes = {{moderate}}},
                           {.text = "выше 39", .votes = {{severe}}}}},
                {.name = n::severity::breathingRate,
                 .prompt = "Число дыханий в минуту:",
                 .items = {{.text = "до 25", .votes = {{mild}}},
                           {.text = "25-30", .votes = {{moderate}}},
                           {.text = "выше 30", .votes = {{severe}}}}},
                {.name = n::severity::cyanosis,
                 .prompt = "Цианоз:",
                 .items = {{.text = "Отсутствует", .votes = {{mild}}},
                           {.text = "Умеренно выражен", .votes = {{moderate}}},
                           {.text = "Значительно выражен", .votes = {{severe}}}}},
                {.name = n::severity::intoxication,
                 .prompt = "Интоксикация:",
                 .items = {{.text = "Отсутствует", .votes = {{mild}}},
                           {.text = "Умеренно выражена", .votes = {{moderate}}},
                           {.text = "Резко выражена", .votes = {{severe}}}}},
                {.name = n::severity::consciousness,
                 .prompt = "Нарушение сознания:",
                 .items = {{.text = "Сознание ясное", .votes = {{mild}}},
                           {.text = "Сознание ясное + легкая эйфория", .votes = {{moderate}}},
                           {.text = "Затемненное сознание, бред, галлюцинации", .votes = {{severe}}}}},
                {.name = n::severity::extent,
                 .prompt = "Обширность пневмонии по данным рентгенологического исследования:",
                 .items = {{.text = "Очаг воспалительной инфильтрации не велик (1-2 сегмента)", .votes = {{mild}}},
                           {.text = "Очаг воспаления занимает большую часть доли, всю долю или несколько сегментов в "
                                    "обоих легких",
                            .votes = {{moderate}}},
                           {.text = "Обширная воспалительная инфильтрация (поражение 2х долей или полисегментарное "
                                    "поражение обоих легких)",
                            .votes = {{severe}}}}},
                {.name = n::severity::complications,
                 .prompt = "Наличие осложнений:",
                 .items = {{.text = "Отсутствуют", .votes = {{mild}}},
                           {.text = "Экссудативный плеврит с небольшим количеством выпота", .votes = {{moderate}}},
                           {.text = "Эмпиема плевры, абсцедирование, инфекционно-токсический шок",
                            .votes = {{severe}}}}},
                {.name = n::severity::comorbidity,
                 .prompt = "Декомпенсация сопутствующих заболеваний:",
                 .items =
                     {{.text = "Отсутствует", .votes = {{mild}}},
                      {.text = "Обострение бронхиальной астмы, ИБС, психических заболеваний", .votes = {{moderate}}},
                      {.text = "Усиление сердечной недостаточности, аритмии, декомпенсация сердечной недостаточности",
                       .votes = {{severe}}}}},
                {.name = n::severity::bloodCount,
                 .prompt = "Анализ периферической крови:",
                 .items = {{.text = "Умеренный лейкоцитоз", .votes = {{mild}}},
                           {.text = "Лейкоцитоз со сдвигом влево до юных форм", .votes = {{moderate}}},
                           {.text = "Выраженный лейкоцитоз, токсическая зернистость лейкоцитов, лимфопения, "
                                    "эозинофилия, высокое СОЭ, анемия ",
                            .votes = {{severe}}}}},
                {.name = n::severity::fibrinogen,
                 .prompt = "Содержание фибриногена в крови (г\\л):",
                 .items = {{.text = "До 5", .votes = {{mild}}},
                           {.text = "5-10", .votes = {{moderate}}},
                           {.text = "Выше 10", .votes = {{severe}}}}},
            },
        .inputGroup = n::severity::signs,
        .inputGroupCaption = "Основные признаки:",
        .conclusions = {{.text = " Легкая степень тяжести!"},
                        {.text = "Средняя степень тяжести!"},
                        {.text = "        Тяжелая степень!"}},
        .resultGroup = n::severity::resultGroup,
        .resultGroupCaption = "Заключение:",
        .resultLabel = n::severity::result,
        .calcName = n::severity::calculate,
        .calcText = "Расчет.",
        .againName = n::severity::again,
        .swap = kit::Swap::last};
}

// Pathogens an atypical vote can go to, valued 0, 1 and 2. The .conclusions in atypicalTally
// follow this order, with the mycoplasma text first.
enum Atypical { mycoplasma, chlamydia, legionella };

// Describes the atypical-pneumonia page: eight selectors, where the first two have two items and
// the other six have three. The first item of background and the first item of ageSex each carry
// two votes, one for mycoplasma and one for chlamydia, so a single pick raises both counts; every
// other item votes once. Each pathogen can therefore reach eight. Picking the first items of both
// two-item selectors adds 2 to mycoplasma, 2 to chlamydia and 0 to legionella. Those two selectors
// alone cannot separate the first two pathogens; only the three-item selectors can.
kit::PageDef atypicalTally()
{
    // Control names come from names::atypical. Their ComboBox numbers continue from the severity
    // page (11 to 18) because both pages sit on the one Form4 screen. Apart from names, captions
    // and button text, the layout fields match severityTally's, including Swap::last.
    return {
        .inputs =
            {
                {.name = n::atypical::background,
                 .prompt = "Фоновое состояние пациентов:",
                 .items = {{.text = "Лица в тесно взаимодействующих коллективах", .votes = {{mycoplasma}, {chlamydia}}},
                           {.text = "Пациенты с сопутств. хрон. бронхо-пульмональной патологией; работающие в помещен. "
                                    "с кондиционерами",
                            .votes = {{legionella}}}}},
                {.name = n::atypical::ageSex,
                 .prompt = "Возраст, пол:",
                 .items = {{.text = "5-35", .votes = {{mycoplasma}, {chlamydia}}},
                           {.text = "Мужчины 30-40", .votes = {{legionella}}}}},
                {.name = n::atypical::onset,
                 .prompt = "Начало заболевания:",
                 .items =
                     {{.text = "Начало с фарингита, трахеита, к 5-7 дню лихорадка до 40, на 5-6 день физикальные "
                               "данные пневмонии",
                       .votes = {{mycoplasma}}},
                      {.text = "Начало с синдрома интоксикации; лихорадка без ознобов; легочные проявления на 3-4 день",
                       .votes = {{chlamydia}}},
                      {.text = "Инкубационный период 7 дней, начало с недомогания, слабости, миалгии, артралгии, 2-3 "
                               "день лихорадка до 40, с 4-7 дня легочные проявления",
                       .votes = {{legionella}}}}},
                {.name = n::atypical::lungSigns,
                 .prompt = "Легочные проявления:",
                 .items = {{.text = "Малая выраженность физикальных данных", .votes = {{mycoplasma}}},
                           {.text = "Упорный продолжительный кашель", .votes = {{chlamydia}}},
                           {.text = "Кровохарканье, экссудативный плеврит с небольшим количеством жидкости",
                            .votes = {{legionella}}}}},
                {.name = n::atypical::radiology,
                 .prompt = "Рентгенологические проявления:",
                 .items = {{.text = "Интерстициальная форма, очаговое поражение нижних долей, лобарные пневмонии",
                            .votes = {{mycoplasma}}},
                           {.text = "Рентгеннегативный вариант", .votes = {{chlamydia}}},
                           {.text = "Очаговое сливное поражение нижней доли справа (двустороннее), плевральный выпот, "
                                    "легочные абсцессы",
                            .votes = {{legionella}}}}},
                {.name = n::atypical::laboratory,
                 .prompt = "Лабораторные данные:",
                 .items = {{.text = "Лейкоциты в норме, гемолитическая анемия, тромбоцитопения",
                            .votes = {{mycoplasma}}},
                           {.text = "Лейкопения, увеличение СОЭ", .votes = {{chlamydia}}},
                           {.text = "Выраженный нейтрофильный лейкоцитоз со сдвигом лейк. формулы влево, лимфопения, "
                                    "повышение аминотрансфераз, билирубина, ЩФ",
                            .votes = {{legionella}}}}},
                {.name = n::atypical::otherOrgans,
                 .prompt = "Поражение других органов и систем:",
                 .items =
                     {{.text =
                           "Миокардит, перикардит, гепатит, панкреатит, полиартрит, менингоэнцефалит, септикопиемия",
                       .votes = {{mycoplasma}}},
                      {.text =
                           "Гепатоспленомегалия, поражение нервной системы (заторможенность, менингеальный синдром)",
                       .votes = {{chlamydia}}},
                      {.text = "Диарея, нарушение сознания (бред, галлюцинации), нефрит, отсутствует гепатит несмотря "
                               "на лаборат. данные",
                       .votes = {{legionella}}}}},
                {.name = n::atypical::complications,
                 .prompt = "Осложнения:",
                 .items = {{.text = "ДВС-синдром, ИТШ, сепсис", .votes = {{mycoplasma}}},
                           {.text = "Нет", .votes = {{chlamydia}}},
                           {.text = "ДВС-синдром, ИТШ, РДСВ, ОПН", .votes = {{legionella}}}}},
            },
        .inputGroup = n::atypical::signs,
        .inputGroupCaption = "Основные признаки:",
        .conclusions = {{.text = "Микоплазменная пневмония."},
                        {.text = "   Хламидийная пневмония."},
                        {.text = "Легионеллезная пневмония."}},
        .resultGroup = n::atypical::resultGroup,
        .resultGroupCaption = "Заключение:",
        .resultLabel = n::atypical::result,
        .calcName = n::atypical::calculate,
        .calcText = "Расчет",
        .againName = n::atypical::again,
        .swap = kit::Swap::last};
}

} // namespace

// Page builder for the severity tab, referenced as .build in pneumonia_screen.cpp. It makes a
// fresh definition, passes it through fitted and constructs a kit::Page over the given page widget
// of screen. The returned pointer is not stored here.
void buildSeverityPage(SectionScreen &screen, QWidget *page) { new kit::Page(screen, page, fitted(severityTally())); }

// Same steps as buildSeverityPage, applied to atypicalTally's definition for the atypical tab.
void buildAtypicalPage(SectionScreen &screen, QWidget *page) { new kit::Page(screen, page, fitted(atypicalTally())); }

} // namespace tes::respiratory
