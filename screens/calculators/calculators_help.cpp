/*
 * Fills the F1 help of the calculators screen's pages with Russian text. `describePages` finds
 * each page by its name and writes what the page is for, notes on entering data, and the points
 * where the results depart from plain formulas. For the result pages it also calls `addFormulas`,
 * which takes from the shared notation list those notations whose result is one of the page's
 * indicators. The infusion page takes the rate notations whole instead. Pages with any other name
 * are left as they were given.
 */
#include "screens/calculators/calculators_help.h"

#include "screens/calculators/calc_names.h"
#include "screens/calculators/rules/calculation.h"
#include "screens/calculators/rules/infusion_rates.h"
#include "screens/calculators/rules/notations.h"

namespace tes::calculators {

namespace {

// The notations of the results among `indicators`, each named by its
// indicator's caption, in the indicators' order.
void addFormulas(HelpPage &page, std::vector<calc::Indicator> indicators)
{
    // The notation list is fetched once and scanned again for each indicator. So the formulas
    // follow the indicators' order, not the list's order. For example, indicators A then B, with
    // notations listed B then A, give formulas A, B. An indicator that is the result of several
    // notations adds each of them, in list order.
    const std::vector<calc::Notation> all = notations();
    for (const calc::Indicator &indicator : indicators)
        for (calc::Notation notation : all)
            if (notation.result == indicator.label) {
                // `notation` is a copy, so filling in the caption leaves `all` unchanged. A
                // notation that already has a caption of its own keeps it.
                if (notation.caption.isEmpty())
                    notation.caption = indicator.caption;
                page.formulas.push_back(std::move(notation));
            }
    // Moved only after the loop, because the loop still reads `indicators`.
    page.indicators = std::move(indicators);
}

} // namespace

// Each page is matched by its name alone. A page whose name matches no branch keeps its name and
// caption and gets no text.
void describePages(ScreenHelp &help)
{
    for (HelpPage &page : help.pages) {
        PageEntry &entry = page.entry;
        // The outer "blood and urine" page and the input page get the same text, so F1 says the
        // same thing on either of them.
        if (entry.name == names::bloodAndUrinePage || entry.name == names::inputPage) {
            entry.about = "Исходные данные пациента для калькуляторов: общие данные и пол, общий анализ крови, "
                          "биохимия и электролиты, суточная моча. «Расчет» считает все показатели трех страниц "
                          "результатов; поле без значения дает «-» в показателях, которым оно нужно.";
            entry.notes = {"Дробные числа вводятся через десятичный разделитель региональных настроек.",
                           "Каждый показатель берет уже рассчитанные показатели такими, как они показаны "
                           "(округленными)."};
        } else if (entry.name == names::generalPage) {
            entry.about = "Антропометрия, гемодинамика, индексы эритроцитов, печеночные коэффициенты, "
                          "лейкоцитарные индексы интоксикации, дефициты электролитов и их коррекция, "
                          "осмолярность плазмы. Значок рядом с результатом показывает, где он относительно нормы.";
            entry.mends = {
                "Раствор 7,5% KCl содержит 1,0 ммоль калия в 1 мл: объем равен дефициту калия.",
                "Растворы предлагаются только там, где есть что корригировать, иначе 0,0: KCl — при дефиците калия, "
                "10% глюкоза — при калии выше 4,2, 10% NaCl — при дефиците натрия, 0,9% NaCl — при дефиците хлора, "
                "хлор — при BE выше 0. Дефициты сохраняют знак: отрицательный — избыток.",
                "Значки оценены так, как пишут их подсказки: отношение лимфоцитов к эозинофилам 13–23, коэффициент "
                "Ритиса 0,91–1,75."};
            addFormulas(page, generalIndicators());
        } else if (entry.name == names::bloodVolumePage) {
            entry.about = "ОЦК и его дефицит, кровопотеря по гематокриту и гемоглобину, белки крови и коррекция "
                          "их дефицита, клиренс креатинина, кислотно-основное состояние и водный обмен.";
            entry.mends = {
                "Дефицит воды — нормальное содержание воды минус фактическое: положительный — недостаток, "
                "отрицательный — избыток.",
                "Бикарбонат предлагается только при ацидозе: по BE — масса × |BE| / 3 (8,4%) и / 2 (5%) при BE ниже "
                "0, по SB — масса × (24 − SB) × 0,2 при SB ниже 24; иначе 0,0.",
                "Таблица весовой части ОЦК по гематокриту не растет с гематокритом: 68–77 % — 9,9 … 9,1, 87 % — 8,0.",
                "Значок стандартного бикарбоната оценен по подсказке: 22–26 ммоль/л."};
            addFormulas(page, bloodVolumeIndicators());
        } else if (entry.name == names::urinePage) {
            entry.about = "Функция почек по суточной моче: осмотическая концентрация, клиренсы креатинина, мочевины, "
                          "натрия и калия, фракционная экскреция, водный баланс почки, креатинино-ростовый индекс.";
            entry.mends = {"Креатинино-ростовый индекс: суточный креатинин мочи / (нормальная масса тела × 0,20 у "
                           "мужчин или 0,16 у женщин) × 100; нужны рост и пол."};
            addFormulas(page, urineIndicators());
        } else if (entry.name == names::infusionRatesPage) {
            entry.about = "Пересчет назначенной дозы препарата (в мкг/кг/мин, мг/кг/ч и т. п.) в скорость введения "
                          "приготовленного раствора: мл/ч и капли в минуту. Каждая кнопка «Считать» пишет строки "
                          "своего калькулятора.";
            entry.mends = {"Калькулятор мг/кг/ч: концентрация и значения в минуту — с двумя знаками после "
                           "запятой, значения в час и капли — с одним."};
            // Replaces the page's formulas outright. `page.indicators` stays as it was.
            page.formulas = rateNotations();
        }
    }
}

} // namespace tes::calculators
