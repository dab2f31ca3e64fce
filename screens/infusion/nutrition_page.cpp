// "Парентеральное питание:": the patient's data, sex, temperature and injury
// factors, "Расчет" and the plan in the read-only box.

#include "framework/widgets/formpage.h"
#include "screens/infusion/infusion_names.h"
#include "screens/infusion/infusion_pages.h"
#include "screens/infusion/rules/infusion_rules.h"

namespace tes::infusion {

namespace {

// Collects the item texts in the order the factor list gives them, so the radio buttons follow
// that order.
QStringList itemsOf(const std::vector<NutritionFactor> &factors)
{
    QStringList texts;
    for (const NutritionFactor &factor : factors)
        texts << factor.item;
    return texts;
}

} // namespace

// Fills `page` with the nutrition form. Unlike the Redford and burns pages, it has a single
// "Расчет" button running nutritionPress rather than a Calculate/Again cycle.
void buildNutritionPage(SectionScreen &screen, QWidget *page)
{
    using namespace kit;
    // Weight and nitrogen share one table row, and height and age share the next. The sex and
    // temperature groups stack to the left of the injury group, and the plan box sits in its own
    // part beside the whole data column.
    buildFormPage(
        screen, page,
        {.controls = {heading("nutritionHeading", "Расчет парентерального питания:"), input(names::nutritionWeight),
                      input(names::nitrogen), input(names::nutritionHeight), input(names::nutritionAge),
                      radios(names::nutritionSex, "Пол:", {"Мужской", "Женский"}),
                      radios(names::temperatureFactor, "Температурный фактор:", itemsOf(temperatureFactors())),
                      radios(names::injuryFactor, "Фактор увечья:", itemsOf(injuryFactors())),
                      // The plan: lime on dark blue, on a rounded dark blue panel.
                      lines(names::nutritionLines, Look::smallLinesOnNavy, true, "nutritionPanel")},
         .tree = row({column({part("nutritionHeading"),
                              table({row({framed(names::nutritionWeight, "Масса тела:"),
                                          framed(names::nitrogen, "Азот в гр. в 100мл.")}),
                                     row({framed(names::nutritionHeight, "Рост (см):"),
                                          framed(names::nutritionAge, "Возраст (полных лет):")})}),
                              row({column({part(names::nutritionSex), part(names::temperatureFactor), stretch(1)}),
                                   part(names::injuryFactor)}),
                              aligned(names::nutritionCalc, Qt::AlignHCenter), stretch(1)},
                             5),
                      part(names::nutritionLines, 6)}),
         .actions = {button(names::nutritionCalc, "Расчет", pressOn(nutritionPress()))}});
}

} // namespace tes::infusion
