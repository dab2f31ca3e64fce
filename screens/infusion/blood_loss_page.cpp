// "Возмещение кровопотери:": the data, the blood indicators, "Считать" and
// the three boxes of the estimates (shock index, haematocrit, haemoglobin).

#include "framework/widgets/formpage.h"
#include "screens/infusion/infusion_names.h"
#include "screens/infusion/infusion_pages.h"
#include "screens/infusion/rules/infusion_rules.h"

namespace tes::infusion {

// Fills `page` with the blood-loss form. Each control is declared once under its object name,
// placed in the tree by that same name, and the "Считать" button runs pressBloodLoss.
void buildBloodLossPage(SectionScreen &screen, QWidget *page)
{
    using namespace kit;
    // The heading is named by the literal "bloodLossHeading" rather than an alias, so its part()
    // must repeat that exact string. The count button is placed in the tree with aligned() but
    // declared in .actions, not in .controls. The left column holds the data and blood frames
    // above the button, and the right column stacks the shock-index, haematocrit and haemoglobin
    // boxes.
    buildFormPage(screen, page,
                  {.controls = {heading("bloodLossHeading", "Возмещение острой кровопотери:"), input(names::heartRate),
                                input(names::systolicPressure), input(names::lossWeight),
                                radios(names::lossSex, "Пол:", {"Мужской", "Женский"}), input(names::lossHaematocrit),
                                input(names::lossHaemoglobin),
                                // The boxes can be typed into; the page only writes them.
                                lines(names::shockIndexLines, Look::alarmLinesOnNavy, false),
                                lines(names::haematocritLines, Look::linesOnNavy, false),
                                lines(names::haemoglobinLines, Look::valueLinesOnNavy, false)},
                   .tree = row({column({part("bloodLossHeading"),
                                        frame("bloodLossDataFrame", "Необходимые данные:",
                                              {table({field(names::heartRate, "ЧСС:"),
                                                      field(names::systolicPressure, "АД систолическое:"),
                                                      field(names::lossWeight, "Масса тела (кг):")})}),
                                        part(names::lossSex),
                                        frame("bloodIndicatorsFrame", "Показатели крови:",
                                              {table({field(names::lossHaematocrit, "Гематокрит (%):"),
                                                      field(names::lossHaemoglobin, "Гемоглобин г\\л :")})}),
                                        aligned(names::lossCount, Qt::AlignHCenter), stretch(1)},
                                       2),
                                spaced(column({part(names::shockIndexLines), part(names::haematocritLines),
                                               part(names::haemoglobinLines)},
                                              3),
                                       {}, 0)}),
                   .actions = {button(names::lossCount, "Считать", pressBloodLoss)}});
}

} // namespace tes::infusion
