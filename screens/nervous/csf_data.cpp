// The cerebrospinal fluid page: ten findings of a lumbar puncture vote for
// five conditions; the page names the one with strictly the most votes and
// shows each condition's share.

#include "framework/widgets/pagekit.h"
#include "screens/nervous/nervous_data.h"
#include "screens/nervous/nervous_names.h"

namespace tes::nervous {
namespace {
using kit::Input;

// The enumerators take the values 0 to 4 in the order written, and each vote below names a
// condition by one of them. The conclusions built further down are listed in this same order, so
// moving an enumerator without moving its text, padding and widget names would pair its votes with
// the wrong conclusion.
enum Condition { meningism, serousViral, serousBacterial, purulentBacterial, subarachnoidHaemorrhage };

// Returns a string of n space characters. The padding widths passed to it in this file are fixed
// counts, for example spaces(38) before the meningism text.
QString spaces(int n) { return QString(n, u' '); }

// Left column first, then the right one; the hint is the normal value.
const std::vector<Input> kFindings = {
    {.name = names::csfColour,
     .prompt = "Цвет и прозрачность:",
     .items = {{.text = "Бесцветный, прозрачный.", .votes = {{meningism}}},
               {.text = "Опалесцирующий.", .votes = {{serousViral}}},
               {.text = "Ксантохромия", .votes = {{serousBacterial}}},
               {.text = "Белесоватый или зеленоватый, мутный.", .votes = {{purulentBacterial}}},
               {.text = "Кровянистый, при отстаивании ксантохромия.", .votes = {{subarachnoidHaemorrhage}}}},
     .hint = "Бесцветный прозрачный"},
    {.name = names::csfPressure,
     .prompt = "Давление (мм.вод.ст):",
     .items = {{.text = "200-250", .votes = {{meningism}}},
               {.text = "250-300", .votes = {{serousViral}, {purulentBacterial}}},
               {.text = "300-500", .votes = {{serousBacterial}, {subarachnoidHaemorrhage}}}},
     .hint = "70-200"},
    {.name = names::csfFlow,
     .prompt = "Скорость вытекания ликвора из павильона иглы (кап\\мин):",
     .items = {{.text = "60-80", .votes = {{meningism}}},
               {.text = "80-90", .votes = {{serousViral}}},
               {.text = "Струйно", .votes = {{serousBacterial}, {subarachnoidHaemorrhage}}},
               {.text = "Редкими каплями", .votes = {{purulentBacterial}}}},
     .hint = "40-60"},
    {.name = names::csfCytosis,
     .prompt = "Цитоз:",
     .items = {{.text = "0,002-0,008", .votes = {{meningism}}},
               {.text = "0,02-0,1", .votes = {{serousViral}, {subarachnoidHaemorrhage}}},
               {.text = "0,2-0,9", .votes = {{serousBacterial}}},
               {.text = "1,0-15,0", .votes = {{purulentBacterial}}}},
     .hint = "0,002-0,008"},
    {.name = names::csfLymphocytes,
     .prompt = "Лимфоциты (%):",
     .items = {{.text = "80-85", .votes = {{meningism}}},
               {.text = "85-100", .votes = {{serousViral}}},
               {.text = "40-60", .votes = {{serousBacterial}}},
               {.text = "0-40", .votes = {{purulentBacterial}}},
               {.text = "Преобладают лимфоциты", .votes = {{subarachnoidHaemorrhage}}}},
     .hint = "80-85"},
    {.name = names::csfNeutrophils,
     .prompt = "Нейтрофилы (%):",
     .items = {{.text = "3-5", .votes = {{meningism}}},
               {.text = "5-20", .votes = {{serousViral}}},
               {.text = "20-50", .votes = {{serousBacterial}}},
               {.text = "50-100", .votes = {{purulentBacterial}}}},
     .hint = "3-5",
     .column = 1},
    {.name = names::csfProtein,
     .prompt = "Белок (г\\л):",
     .items = {{.text = "0,16-0,45", .votes = {{meningism}}},
               {.text = "0,45-1,0", .votes = {{serousViral}}},
               {.text = "1,0-3,3", .votes = {{serousBacterial}}},
               {.text = "3,3-16,0", .votes = {{purulentBacterial}, {subarachnoidHaemorrhage}}}},
     .hint = "0,25-0,33",
     .column = 1},
    {.name = names::csfSugar,
     .prompt = "Сахар (ммоль\\л):",
     .items = {{.text = "2,7-3,3", .votes = {{meningism}, {serousViral}}},
               {.text = "<2,7", .votes = {{serousBacterial}, {purulentBacterial}}}},
     .hint = "2,7-3,3",
     .column = 1},
    {.name = names::csfPandy,
     .prompt = "Реакция Панди:",
     .items = {{.text = "Отрицательная", .votes = {{meningism}}},
               {.text = "+\\++", .votes = {{serousViral}}},
               {.text = "+++\\++++", .votes = {{serousBacterial}}},
               {.text = "+++\\+++", .votes = {{purulentBacterial}}},
               {.text = "+++", .votes = {{subarachnoidHaemorrhage}}}},
     .hint = "отрицательная",
     .column = 1},
    {.name = names::csfPunctureEffect,
     .prompt = "Положительный эффект от пункции:",
     .items = {{.text = "Выраженное облегчение", .votes = {{meningism}, {serousViral}, {subarachnoidHaemorrhage}}},
               {.text = "Выраженный кратковременный эффект", .votes = {{serousBacterial}}},
               {.text = "Умеренное кратковременное облегчение", .votes = {{purulentBacterial}}}},
     .hint = "-",
     .column = 1},
};

// In counter order; the leading spaces centre the text in the result label.
std::vector<kit::Conclusion> conclusions()
{
    // Five texts, one per enumerator of Condition and in the same order, so texts[i] is the
    // conclusion for the counter with value i. The loop below takes its length from this list.
    const QStringList texts = {"Менингизм", "Менингит. Серозный вирусный", "Менингит. Серозный бактериальный",
                               "Менингит. Гнойный бактериальный", "Субарахноидальное кровоизлияние"};
    // One leading-space count per text, read with the same index i. It must have at least as many
    // entries as texts, five here, or the loop reads past its end. Example: i = 1 gives 28 spaces
    // before the serous viral meningitis text.
    const int centring[] = {38, 28, 26, 27, 27};
    std::vector<kit::Conclusion> out;
    // Each pass pairs the padded text for the result label with the plain text plus a colon for
    // the share caption. It takes the i-th name from each of the three csf name arrays, so those
    // arrays need five entries as well.
    for (int i = 0; i < texts.size(); ++i)
        out.push_back({.text = spaces(centring[i]) + texts[i],
                       .caption = texts[i] + ":",
                       .captionName = names::csfShareCaptions[i],
                       .valueName = names::csfShares[i],
                       .barName = names::csfBars[i]});
    return out;
}
} // namespace

// Hands the ten findings, the five conclusions and the page's widget names to kit::Page in one
// definition. The conclusions are built afresh on each call. The kit::Page is created with new,
// and its pointer is not kept here.
void buildCsfPage(SectionScreen &screen, QWidget *page)
{
    // resultStart is a run of 98 spaces, and hintsOnFocus is set. The hints it concerns are the
    // normal values given with each finding in kFindings.
    new kit::Page(screen, page,
                  {.inputs = kFindings,
                   .inputGroup = names::csfFindings,
                   .inputGroupCaption = "Характер ликвора:",
                   .hintsOnFocus = true,
                   .headingName = names::csfHeading,
                   .heading = "Дифференциальная диагностика заболеваний ЦНС по результатам исследований ликвора:",
                   .conclusions = conclusions(),
                   .resultGroup = names::csfResultGroup,
                   .resultGroupCaption = "Заключение:",
                   .resultLabel = names::csfResult,
                   .resultStart = spaces(98),
                   .percentGroup = names::csfPercent,
                   .calcName = names::csfCalc,
                   .againName = names::csfAgain});
}

} // namespace tes::nervous
