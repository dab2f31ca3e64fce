// "Расчет объема инфузии при ожогах:": two independent halves, adults (A. J.
// Evans and F. D. Moore) and children (D.C. Darrow), each with its own
// Calculate/Again cycle.

#include "framework/widgets/formpage.h"
#include "screens/infusion/infusion_names.h"
#include "screens/infusion/infusion_pages.h"
#include "screens/infusion/rules/infusion_rules.h"

namespace tes::infusion {

namespace {

// Takes the items in the order childAges() yields them, the same order childNeed() uses for its
// rows.
QStringList childAgeItems()
{
    QStringList items;
    for (const ChildAge &age : childAges())
        items << age.item;
    return items;
}

// Choosing a child's age shows its physiological need.
calc::Reaction childNeed()
{
    // The reaction has one target, the child need field. Each age item maps to the single text
    // that childNeedText makes from that age's need.
    calc::Reaction reaction{.choice = names::childAge, .targets = {names::childNeed}};
    for (const ChildAge &age : childAges())
        reaction.rows.push_back({.item = age.item, .texts = {childNeedText(age.need)}});
    return reaction;
}

} // namespace

// Only the child weight and percent inputs take `prompt` (from ClickEmpties); the adult inputs are
// declared without it.
void buildBurnsPage(SectionScreen &screen, QWidget *page)
{
    using namespace kit;
    using enum ClickEmpties;
    // One look is shared by every computed volume field. The child need field uses
    // Look::valueOnBlack instead.
    const Look result = Look::outputOnBlack;
    // The three Evans notes are fixed labels, placed with part() inside the Evans table. Each
    // cycle takes its Calculate and Again button names, its press, and the name of its half's
    // frame in the tree. That name, "adultsFrame" or "childrenFrame", must match the frame() name
    // exactly. The child need field is filled by the childNeed reaction when an age is chosen, not
    // by the child press.
    buildFormPage(
        screen, page,
        {.controls = {input(names::adultWeight),
                      input(names::adultPercent),
                      output(names::evansDay, result),
                      output(names::evansColloids, result),
                      output(names::evansCrystalloids, result),
                      output(names::evansGlucose, result),
                      fixedLabel("evansNote1", "2/3 суточного V вводится в первые 8ч."),
                      fixedLabel("evansNote2", "1/3 за оставшиеся 16ч."),
                      fixedLabel("evansNote3", "V 2е сутки = 1/2 V первых суток!"),
                      output(names::moore48h, result),
                      output(names::mooreFirst12h, result),
                      output(names::mooreNext12h, result),
                      output(names::mooreNext24h, result),
                      selector(names::childAge, "Возраст ребенка:", childAgeItems()),
                      input(names::childWeight, "Масса тела:", prompt),
                      input(names::childPercent, "% ожога:", prompt),
                      output(names::childNeed, Look::valueOnBlack),
                      output(names::darrowDay, result),
                      output(names::darrowColloids, result),
                      output(names::darrowCrystalloids, result),
                      output(names::darrowFirst8h, result),
                      output(names::darrowNext16h, result)},
         .tree = row({
             frame(
                 "adultsFrame", "Взрослые:",
                 {row({above(names::adultWeight, "Масса в кг:"), above(names::adultPercent, "% ожога:")}),
                  frame("evansFrame", "Формула  A. J. Evans (мл):",
                        {table({field(names::evansDay, "V в 1 сутки:"), field(names::evansColloids, "Коллоиды:"),
                                field(names::evansCrystalloids, "Кристаллоиды:"),
                                field(names::evansGlucose, "5% глюкоза"), part("evansNote1"), part("evansNote2"),
                                part("evansNote3")},
                               {0, 1})}),
                  frame("mooreFrame", "Формула F. D. Moore (мл):",
                        {table({field(names::moore48h, "Объем за 48ч:"), field(names::mooreFirst12h, "V первых 12ч.:"),
                                field(names::mooreNext12h, "V следующих 12ч.:"),
                                field(names::mooreNext24h, "V следующих 24ч.:")},
                               {0, 1})}),
                  stretch(1), cycleRow(names::adultCalc, names::adultAgain)},
                 1),
             frame("childrenFrame", "Дети:",
                   {part(names::childAge), part(names::childWeight), part(names::childPercent),
                    framed(names::childNeed, "V физиологической потребности:"),
                    frame("darrowFrame", "Формула D.C. Darrow:",
                          {table({field(names::darrowDay, "V в 1 сутки:"), field(names::darrowColloids, "V коллоидов:"),
                                  field(names::darrowCrystalloids, "V кристаллоидов:"),
                                  field(names::darrowFirst8h, "V в первые 8 часов:"),
                                  field(names::darrowNext16h, "V в следующие 16ч.:")},
                                 {0, 1})}),
                    stretch(1), cycleRow(names::childCalc, names::childAgain)},
                   1),
         }),
         .actions = {cycle(names::adultCalc, names::adultAgain, pressOn(adultBurnsPress()), "adultsFrame"),
                     cycle(names::childCalc, names::childAgain, pressOn(childBurnsPress()), "childrenFrame")},
         .reactions = {childNeed()}});
}

} // namespace tes::infusion
