// "Номограмма Редфорда:": the data, the normal values of the chosen age, the
// conclusion and the Calculate/Again cycle.

#include "framework/widgets/formpage.h"
#include "screens/infusion/infusion_names.h"
#include "screens/infusion/infusion_pages.h"
#include "screens/infusion/rules/infusion_rules.h"

namespace tes::infusion {

namespace {

// Works for any rows that have an `item` text; it is used for both the age rows and the
// temperatures.
template <class Rows> QStringList itemsOf(const Rows &rows)
{
    QStringList items;
    for (const auto &row : rows)
        items << row.item;
    return items;
}

// Choosing an age shows its normal values.
calc::Reaction normalValues()
{
    // Only the choice is set here; the targets are filled in while the first age row is built.
    calc::Reaction reaction{.choice = names::redfordAge};
    for (const AgeRow &age : redfordAgeRows()) {
        QStringList texts;
        for (const FieldText &text : normalValueTexts(age)) {
            // Targets are collected only from the first age's texts, and each later age's texts
            // are matched to them by position. So every age must yield its fields in the same
            // order and number as the first. For example, if the first age yields five texts there
            // are five targets, and a later age's fifth text goes to the fifth target. With no age
            // rows the reaction has no targets and no rows.
            if (reaction.rows.empty())
                reaction.targets << text.field;
            texts << text.text;
        }
        // The row's item matches the selector item, because both come from redfordAgeRows().
        reaction.rows.push_back({.item = age.item, .texts = texts});
    }
    return reaction;
}

} // namespace

// Fills `page` with the Redford form. Choosing an age fills the normal-value outputs through the
// reaction, and the Calculate/Again cycle runs redfordPress.
void buildRedfordPage(SectionScreen &screen, QWidget *page)
{
    using namespace kit;
    using enum ClickEmpties;
    // Unlike the burns cycles, this cycle is given no frame name. The five normal-value outputs
    // are declared here under the aliases, while the reaction reaches them through the field names
    // from normalValueTexts.
    buildFormPage(
        screen, page,
        {.controls =
             {heading(names::redfordHeading, "ОПРЕДЕЛЕНИЕ ОБЩЕГО ОБЪЕМА ИНФУЗИОННОЙ ТЕРАПИИ:"),
              selector(names::redfordAge, "Возраст:", itemsOf(redfordAgeRows())),
              input(names::redfordWeight, "Масса тела:", prompt), input(names::redfordRespRate, "Введите ЧДД:", prompt),
              selector(names::redfordTemperature, "Температура:", itemsOf(redfordTemperatures())),
              radios(names::redfordParesis, "Парез кишечника:", paresisItems()),
              check(names::redfordVomiting, "Рвота неучтенная"), check(names::redfordDetox, "Необходима детоксикация"),
              output(names::normalWeight, Look::referenceOnBlack),
              output(names::normalRespRate, Look::referenceOnBlack), output(names::normalNeed, Look::referenceOnBlack),
              output(names::normalDiuresis, Look::referenceOnBlack),
              output(names::normalHaematocrit, Look::referenceOnBlack),
              resultCaption(names::redfordResultCaption, "Объем инфузионной терапии составляет=", Look::subHeading),
              result(names::redfordResult, Look::conclusionLine)},
         .tree = column({
             part(names::redfordHeading),
             row({frame("redfordDataFrame", "Необходимые данные:",
                        {part(names::redfordAge), part(names::redfordWeight), part(names::redfordRespRate),
                         part(names::redfordTemperature), part(names::redfordParesis), part(names::redfordVomiting),
                         part(names::redfordDetox), stretch(1)},
                        1),
                  frame("redfordNormalFrame", "Ориентировочные нормальные показатели:",
                        {framed(names::normalWeight, "Масса тела (кг):"), framed(names::normalRespRate, "ЧДД:"),
                         framed(names::normalNeed, "Суточная потребность:"),
                         framed(names::normalDiuresis, "Диурез (мл\\сут):"),
                         framed(names::normalHaematocrit, "Гематокрит %:"), stretch(1)},
                        1)},
                 1),
             frameRow("redfordConclusionFrame",
                      "Заключение:", {part(names::redfordResultCaption), part(names::redfordResult, 1)}),
             cycleRow(names::redfordCalc, names::redfordAgain),
         }),
         .actions = {cycle(names::redfordCalc, names::redfordAgain, pressOn(redfordPress()))},
         .reactions = {normalValues()}});
}

} // namespace tes::infusion
