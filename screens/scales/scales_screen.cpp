// The severity scales screen: a plain left strip and twelve score pages.

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/scales/apache_names.h"
#include "screens/scales/live_names.h"
#include "screens/scales/scales_names.h"
#include "screens/scales/scales_pages.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
// Builds the whole screen description as a value: its name, caption and 1017×704 size, plus one
// page group holding twelve pages in tab order. Each page entry gives the page widget's name, its
// tab caption, the builder called to fill it, search keywords, an about text and, where present,
// help sources. The fat embolism, ВПХ-СП and mechanical trauma entries have no sources. The SOFA,
// SAPS II and APACHE page names come from their own names namespaces, and the rest come from
// scales_names.h.
ScreenDef scalesScreen()
{
    using namespace scales;
    // These are designated initializers, so the fields must stay in their declaration order;
    // reordering them here fails to compile.
    return {
        .name = names::screen,
        .caption = "Различные шкалы расчетов:",
        .size = {1017, 704},
        .groups =
            {{.name = names::pages,
              .pages =
                  {{.name = names::fatPage,
                    .caption = "Жировая эмболия:",
                    .build = buildFatEmbolismPage,
                    .keywords = {"fat embolism", "ЖЭ"},
                    .about = "Диагностика синдрома жировой эмболии по большим и малым признакам."},
                   {.name = names::sepsisPage,
                    .caption = "Сепсис:",
                    .build = buildSepsisPage,
                    .keywords = {"sepsis", "SIRS", "ССВО", "септический шок"},
                    .about = "Диагностика сепсиса у взрослых и у детей по стадиям: синдром системного воспалительного "
                             "ответа, сепсис, тяжелый сепсис, септический шок.",
                    .sources = {help::Source::sirs}},
                   {.name = names::sofa::page,
                    .caption = "SOFA:",
                    .build = buildSofaPage,
                    .keywords = {"SOFA", "СОФА", "Sequential Organ Failure Assessment"},
                    .about = "SOFA: оценка органной дисфункции по шести системам органов, 0–4 балла каждая, сумма "
                             "0–24; пересчитывается при каждом выборе.",
                    .sources = {help::Source::sofa}},
                   {.name = names::saps2::page,
                    .caption = "SAPS II:",
                    .build = buildSaps2Page,
                    .keywords = {"SAPS", "SAPS 2", "САПС", "САПС 2"},
                    .about = "SAPS II: упрощенная оценка острых физиологических нарушений и вероятность летального "
                             "исхода в ОРИТ; сумма пересчитывается при каждом выборе.",
                    .sources = {help::Source::saps2}},
                   {.name = names::modsPage,
                    .caption = "MODS - II",
                    .build = buildModsPage,
                    .keywords = {"MODS", "МОДС", "MODS 2", "полиорганная недостаточность"},
                    .about = "MODS: оценка полиорганной дисфункции по шести системам органов, 0–4 балла каждая, сумма "
                             "0–24; калькулятор PAR для сердечно-сосудистой системы.",
                    .sources = {help::Source::mods}},
                   {.name = names::odinPage,
                    .caption = "ODIN",
                    .build = buildOdinPage,
                    .keywords = {"ОДИН", "органная дисфункция и инфекция"},
                    .about = "ODIN: число систем органов с дисфункцией и наличие инфекции; вероятность смерти по их "
                             "коэффициентам.",
                    .sources = {help::Source::odin}},
                   {.name = names::vphPage,
                    .caption = "ВПХ-СП:",
                    .build = buildVphSpPage,
                    .keywords = {"ВПХ СП", "VPH-SP", "военно-полевая хирургия"},
                    .about = "ВПХ-СП: оценка тяжести состояния раненого (пострадавшего) по клиническим признакам и ее "
                             "градации."},
                   {.name = names::lodPage,
                    .caption = "LOD:",
                    .build = buildLodPage,
                    .keywords = {"ЛОД", "Logistic Organ Dysfunction"},
                    .about = "LOD: логистическая оценка органной дисфункции по шести системам органов (0–22 балла) и "
                             "вероятность летального исхода.",
                    .sources = {help::Source::lod}},
                   {.name = names::goldmanPage,
                    .caption = "Критерии Голдмана:",
                    .build = buildGoldmanPage,
                    .keywords = {"Goldman", "Голдман", "Гольдман", "кардиальный риск"},
                    .about = "Индекс Голдмана: риск кардиальных осложнений при некардиохирургической операции по сумме "
                             "баллов критериев, класс риска I–IV.",
                    .sources = {help::Source::goldman}},
                   {.name = names::apache2::page,
                    .caption = "APACHE II:",
                    .build = buildApache2Page,
                    .keywords = {"APACHE 2", "апаче 2", "апач 2", "апаче II"},
                    .about = "APACHE II: оценка тяжести состояния больного в ОРИТ по возрасту, хроническим "
                             "заболеваниям, двенадцати физиологическим показателям и шкале Глазго.",
                    .sources = {help::Source::apache2}},
                   {.name = names::apache3::page,
                    .caption = "APACHE III:",
                    .build = buildApache3Page,
                    .keywords = {"APACHE 3", "апаче 3", "апач 3", "апаче III"},
                    .about = "APACHE III: оценка тяжести состояния, прогноз летального исхода и продолжительности "
                             "пребывания в ОРИТ по физиологическим показателям, кислотно-основному состоянию и "
                             "диагностической категории.",
                    .sources = {help::Source::apache3}},
                   {.name = names::traumaPage,
                    .caption = "Механическая травма:",
                    .build = buildMechanicalTraumaPage,
                    .keywords = {"травма", "trauma"},
                    .about =
                        "Оценка тяжести механической травмы по баллам повреждений и состояния; прогноз по их сумме."}},
              // The fat embolism page is the one shown at the first
              // opening; later openings show the page active at closing.
              .active = names::fatPage}},
    };
}
} // namespace

// Builds a fresh definition on each call and hands it to buildScreen. The caller owns the returned
// dialog through the unique_ptr.
std::unique_ptr<QDialog> makeScalesScreen() { return buildScreen(scalesScreen()); }
// Returns the same definition without building any widgets, for callers that only need to read it.
ScreenDef scalesScreenTable() { return scalesScreen(); }

} // namespace tes
