// The respiratory screen's pages: breathing patterns (a reference page), the
// spirogram's normal values and its tally, the degree of pulmonary
// hypertension, the severity of acute respiratory failure, and the lung
// injury score.
//
// Each tally page counts only what its own selectors show. The lung injury
// score is kept in quarter points: the sum of the four components (0-4 each)
// is the score times 4, so the bands compare exactly and the score shows as
// the sum divided by 4.

#include "screens/respiratory/respiratory_pages.h"

#include "framework/widgets/hovertexts.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/pagekit.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/selector.h"
#include "framework/widgets/style.h"
#include "framework/widgets/textbox.h"
#include "screens/respiratory/respiratory_names.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tes::respiratory {

namespace n = names;

namespace {

// Breathing patterns: one long line per item in the store `Memo2`; hovering
// an item shows its line alone in the description box, which wraps it.
const QStringList kBreathingStore = {
    "   Увеличение частоты дыхательных движений физиологического характера при физической нагрузке, а также результат "
    "гипоксемии, гиперкапнии и локальных патологических процессов в области дыхательного центра.",
    "   Патологическое усиление дыхательной активности по частоте и объему дыхания, выражающейся дискомфортом дыхания. "
    "В понятие \"одышка\" нехватка воздуха или дыхания не входит. Ощущение нехватки воздуха непременно проявляется "
    "только при бронхообструктивном процессе. Одышка возникает в случае, когда объем дыхания не соответствует мышечным "
    "усилиям или для обеспечения вентиляции требуются большие усилия дыхательной мускулатуры.",
    "   Усиление вентиляции легких при полном соответствии продукции СО2 и нормальном РО2. Является отражением "
    "гиперметаболизма.",
    "   Повышенный объем легочной минутной вентиляции, не соответствующий продукции СО2. Вымывание углекислоты "
    "приводит к гипокапнии и респираторному алкалозу. РаО2 возрастает незначительно (ограничение диффузии кислорода в "
    "легких), адекватного насыщения тканей кислородом не происходит, так как кривая диссоциации гемоглобина смещается "
    "влево. Нарастающие алкалоз, потребность скелетных мышц и миокарда в кислороде, снижение доставки кислорода "
    "(увеличение сродства гемоглобина к кислороду) приводят к развитию тканевой гипоксии. Гипервентиляция наблюдается "
    "при повышенных параметрах ИВЛ, метаболическом ацидозе, диабетической коме, острой почечной недостаточности, ЧМТ.",
    "   Снижение вентиляции легких, недостаточной для выведения СО2. РАСО2 и РаСО2 увеличиваются, РАО2 и РаО2 "
    "снижаются, развивается респираторный ацидоз. Ингаляция 100% кислорода уменьшает выраженность гипоксемии, но "
    "элиминация СО2 не меняется и респираторный ацидоз сохраняется. Наблюдается при угнетении дыхательного центра "
    "(воздействии барбитуратов, наркотических аналгетиков) и при нарушении функции аппарата внешнего дыхания "
    "(нарушения каркаса грудной клетки, выраженный болевой синдром после операций с торакальным или "
    "верхнеабдоминальным доступом, поражение задних рогов спинного мозга).",
    "   Снижение частоты дыхания при нормальном или сниженном минутном объеме дыхания. Наблюдается в результате "
    "метаболических или травматических нарушений деятельности дыхательного центра.",
    "   (проявление нейрогенного нарушения респираторного контроля) - периодически волнообразно нарастающая глубина "
    "вдоха, достигающая максимума, затем постепенно уменьшающаяся и переходящая в апноэ, после чего подобный "
    "дыхательный цикл повторяется. Дыхание Чейна - Стокса обусловлено поражением переднего мозга и наблюдается при "
    "уремической коме, передозировке наркотиков, травмах и опухолях головного мозга, энцефалите, геморрагическом типе "
    "ОНМК.",
    "   Равномерные и ритмичные дыхательные движения с периодами апноэ до 30 сек. и более. Наблюдается при поражении "
    "верхних отделов ствола мозга и является признаком снижения возбудимости дыхательного центра при интоксикации.",
    "   (дыхание \"загнанного зверя\") - судорожные шумные, прерывистые вдохи, сопровождающиеся раскрыванием рта, "
    "подергиванием головы и гортани. Является признаком гипергликемической, печеночной, уремической комы, отравления "
    "метиловым спиртом, токсического действия метаболитов и токсинов.",
    "   Частое, глубокое, ровное, \"машинное\" дыхание. Наблюдается при ЧМТ, при поражении гипоталамуса.",
    "   (описано Биотом при тяжелом менингите) - нерегулярное дыхание, при котором глубокие и поверхностные вдохи "
    "чередуются в случайном порядке. Такой же случайный характер имеют и нерегулярные паузы, причем нельзя предсказать "
    "последующий ритм дыхания на основании оценки его предшествующего характера. При атактическом дыхании даже "
    "небольшие дозы седативных препаратов могут привести к остановке дыхания.",
    "   (гаспинг или агональное дыхание) проявляется медленным вдохом, инспираторной задержкой с последующим коротким "
    "выдохом. Причинами развития дыхания этого типа является снижение тонуса структур дыхательного центра в области "
    "варольева моста, а также полная или частичная блокада эфферентной импульсации по блуждающему нерву в область "
    "дыхательного центра. Наблюдается в результате поражения мезэнцефалобульбарного отдела ствола головного мозга, при "
    "циркуляторной гипоксии головного мозга, при тяжелой интоксикации ЦНС и в агональном периоде.",
};

// Pairs a hover label's name and caption with an index into kBreathingStore. The label's hover
// text is copied from that store line when the page is built.
struct StoreItem {
    QString name;
    QString caption;
    // Index into kBreathingStore. buildBreathingPage reads it with QStringList::at(), so it must
    // lie in 0 to size minus one. Each index used here is within the twelve stored strings.
    int line;
};

// The twelve breathing items, in the order their labels are stacked on the page. Their store lines
// run 0 to 11 in list order. The text a label shows on hover is whatever store line its index
// names, so reordering this list moves labels but not their texts. Changing an index changes the
// text without moving the label.
const std::vector<StoreItem> kBreathingItems = {
    {.name = n::breathing::tachypnoea, .caption = "Тахипноэ:", .line = 0},
    {.name = n::breathing::dyspnoea, .caption = "Одышка:", .line = 1},
    {.name = n::breathing::hyperpnoea, .caption = "Гиперпноэ:", .line = 2},
    {.name = n::breathing::hyperventilation, .caption = "Гипервентиляция:", .line = 3},
    {.name = n::breathing::hypoventilation, .caption = "Гиповентиляция:", .line = 4},
    {.name = n::breathing::bradypnoea, .caption = "Брадипноэ:", .line = 5},
    {.name = n::breathing::cheyneStokes, .caption = "Дыхание Чейна - Стокса:", .line = 6},
    {.name = n::breathing::biot, .caption = "Дыхание Биота:", .line = 7},
    {.name = n::breathing::kussmaul, .caption = "Дыхание Куссмауля:", .line = 8},
    {.name = n::breathing::centralHyperventilation, .caption = "Центральная нейрогенная гипервентиляция:", .line = 9},
    {.name = n::breathing::ataxic, .caption = "Атактическое дыхание:", .line = 10},
    {.name = n::breathing::apneustic, .caption = "Дыхание Люмстеда:", .line = 11},
};

// The spirogram's normal values, written into `Label22` (some without a unit).
const std::vector<HoverTextItem> kSpirogramNorms = {
    {.name = n::spirogram::tidalVolume, .caption = "Дыхательный объем (VT):", .texts = {"400 - 600 мл."}},
    {.name = n::spirogram::inspiratoryReserve, .caption = "Резервный объем вдоха (IRV):", .texts = {" 3,7 - 3,75 л."}},
    {.name = n::spirogram::expiratoryReserve, .caption = "Резервный объем выдоха (ERV):", .texts = {"    0,95 - 1,2"}},
    {.name = n::spirogram::residualVolume, .caption = "Остаточный объем (RV):", .texts = {"  1,2 - 1,7 л."}},
    {.name = n::spirogram::vitalCapacity, .caption = "Жизненная емкость легких (VC):", .texts = {"  4,2 - 5,0 л."}},
    {.name = n::spirogram::totalCapacity, .caption = "Общая емкость легких (TLC):", .texts = {"  4,5 - 6,0 л."}},
    {.name = n::spirogram::forcedExpiration,
     .caption = "Объем форсированного выдоха за секунду после макс. вдоха (FEV):",
     .texts = {"          75%"}},
    {.name = n::spirogram::inspiratoryCapacity, .caption = "Емкость вдоха (IC):", .texts = {"  2,0 - 2,9 л."}},
    {.name = n::spirogram::functionalResidualCapacity,
     .caption = "Функциональная остаточная емкость легких (FRC):",
     .texts = {"  2,3 - 2,8 л."}},
};

// The enumerator values 0, 1 and 2 are the indexes of spirogramTally's conclusions, listed in the
// same order. Reordering the enumerators without reordering the conclusions would attach votes to
// the wrong message.
enum Spirogram { restrictive, moderateObstruction, severeObstruction };

// Builds the spirogram tally: seven selectors, each of whose items lists the conclusions it votes
// for. An item listing two enumerators, such as "Значительно снижено" for FEV1, counts once toward
// each. Example: FVC "Значительно снижено" gives restrictive 1. FEV1 "Значительно снижено" then
// adds one each to severeObstruction and restrictive, leaving restrictive at 2.
kit::PageDef spirogramTally()
{
    // FEV1 and FEF offer only two items, with no "Норма", while the other five selectors offer
    // three. resultGroup and resultLabel name the parts that buildSpirogramPage places in its own
    // layout.
    return {.inputs =
                {
                    {.name = n::spirogram::fvc,
                     .prompt = "Форсированная жизненная емкость легких (FVC):",
                     .items = {{.text = "Норма", .votes = {{moderateObstruction}}},
                               {.text = "Снижено", .votes = {{severeObstruction}}},
                               {.text = "Значительно снижено", .votes = {{restrictive}}}}},
                    {.name = n::spirogram::fev1,
                     .prompt = "Объем форсированного выдоха за секунду после макс. вдоха (FEV1):",
                     .items = {{.text = "Снижено", .votes = {{moderateObstruction}}},
                               {.text = "Значительно снижено", .votes = {{severeObstruction}, {restrictive}}}}},
                    {.name = n::spirogram::fev1ToFvc,
                     .prompt = "FEV1\\FVC (%):",
                     .items = {{.text = "Норма", .votes = {{restrictive}}},
                               {.text = "Снижено", .votes = {{moderateObstruction}}},
                               {.text = "Значительно снижено", .votes = {{severeObstruction}}}}},
                    {.name = n::spirogram::fef,
                     .prompt = "Объемная скорость потока между 25% и 75% жиз. емкости выдоха (FEF 25%-75%):",
                     .items = {{.text = "Снижено", .votes = {{moderateObstruction}}},
                               {.text = "Значительно снижено", .votes = {{severeObstruction}, {restrictive}}}}},
                    {.name = n::spirogram::frc,
                     .prompt = "Функциональная остаточная емкость легких (FRC):",
                     .items = {{.text = "Норма", .votes = {{moderateObstruction}}},
                               {.text = "Снижено", .votes = {{restrictive}}},
                               {.text = "Повышено", .votes = {{severeObstruction}}}}},
                    {.name = n::spirogram::rv,
                     .prompt = "Остаточный объем (RV):",
                     .items = {{.text = "Норма", .votes = {{moderateObstruction}}},
                               {.text = "Снижено", .votes = {{restrictive}}},
                               {.text = "Повышено", .votes = {{severeObstruction}}}}},
                    {.name = n::spirogram::tlc,
                     .prompt = "Общая емкость легких (TLC):",
                     .items = {{.text = "Норма", .votes = {{moderateObstruction}}},
                               {.text = "Снижено", .votes = {{restrictive}}},
                               {.text = "Повышено", .votes = {{severeObstruction}}}}},
                },
            .conclusions = {{.text = "           Рестриктивные нарушения!"},
                            {.text = "Умеренные обструктивные нарушения!"},
                            {.text = "Выраженные обструктивные нарушения!"}},
            .resultGroup = n::spirogram::resultPanel,
            .resultLabel = n::spirogram::result,
            .calcName = n::spirogram::calculate,
            .calcText = "Расчет.",
            .againName = n::spirogram::again,
            .swap = kit::Swap::last};
}

// The enumerator values 0, 1 and 2 index hypertensionTally's conclusions, I, II and III, in that
// order.
enum Hypertension { degreeI, degreeII, degreeIII };

kit::PageDef hypertensionTally()
{
    return {
        .inputs =
            {
                {.name = n::hypertension::complaints,
                 .prompt = "Субъективные данные:",
                 .items = {{.text = "Одышка и сердцебиение при физической нагрузке.", .votes = {{degreeI}, {degreeII}}},
                           {.text = "Одышка в покое.", .votes = {{degreeIII}}}}},
                {.name = n::hypertension::cyanosis,
                 .prompt = "Цианоз:",
                 .items = {{.text = "Цианоз губ.", .votes = {{degreeI}}},
                           {.text = "Выраженный акроцианоз.", .votes = {{degreeII}}},
                           {.text = "Диффузный цианоз.", .votes = {{degreeIII}}}}},
                {.name = n::hypertension::breathingRate,
                 .prompt = "Частота дыхания:",
                 .items = {{.text = "16 - 20", .votes = {{degreeI}}},
                           {.text = "20 - 24", .votes = {{degreeII}}},
                           {.text = "24 - 30", .votes = {{degreeIII}}}}},
                {.name = n::hypertension::auscultation,
                 .prompt = "Аускультация легких:",
                 .items = {{.text = "Рассеянные сухие хрипы.", .votes = {{degreeI}}},
                           {.text = "Сухие застойные и влажные хрипы.", .votes = {{degreeII}}},
                           {.text = "Большое количество сухих и влажных хрипов.", .votes = {{degreeIII}}}}},
                {.name = n::hypertension::heartRate,
                 .prompt = "ЧСС:",
                 .items = {{.text = "70 - 80.", .votes = {{degreeI}}},
                           {.text = "80 - 90.", .votes = {{degreeII}}},
                           {.text = "Более 90.", .votes = {{degreeIII}}}}},
                {.name = n::hypertension::ecg,
                 .prompt = "ЭКГ:",
                 .items = {{.text = "Расширение зубцов Р2 и Р3.", .votes = {{degreeI}}},
                           {.text = "Гипертрофия левого предсердия и правого желудочка.", .votes = {{degreeII}}},
                           {.text = "Гипертрофия левого предсердия и правого желудочка и мерцат. аритмия.",
                            .votes = {{degreeIII}}}}},
                {.name = n::hypertension::radiology,
                 .prompt = "Рентгенологические признаки:",
                 .items = {{.text = "Застойные явления в корнях легких.", .votes = {{degreeI}}},
                           {.text = "Застойные явления в корнях легких, расширен. пульсации сосудист. пучка.",
                            .votes = {{degreeII}}},
                           {.text = "Увеличение правого желудочка, выпячивание дуги легочной артерии.",
                            .votes = {{degreeIII}}}}},
                {.name = n::hypertension::vitalCapacity,
                 .prompt = "ЖЕЛ:",
                 .items = {{.text = "Снижена.", .votes = {{degreeI}}},
                           {.text = "Значительно снижена.", .votes = {{degreeII}}},
                           {.text = "30-50% от должной.", .votes = {{degreeIII}}}}},
                {.name = n::hypertension::rightVentricle,
                 .prompt = "Правожелудочковая недостаточность:",
                 .items = {{.text = "Нет.", .votes = {{degreeI}, {degreeII}}},
                           {.text = "Есть.", .votes = {{degreeIII}}}}},
            },
        .inputGroup = n::hypertension::signs,
        .inputGroupCaption = "Определение степени легочной гипертензии:",
        .conclusions = {{.text = "I - СТЕПЕНЬ!"}, {.text = "II - СТЕПЕНЬ!"}, {.text = "III - СТЕПЕНЬ!"}},
        .resultGroup = n::hypertension::resultGroup,
        .resultGroupCaption = "Заключение:",
        .resultLabel = n::hypertension::result,
        .calcName = n::hypertension::calculate,
        .calcText = "Расчет.",
        .againName = n::hypertension::again,
        .swap = kit::Swap::last};
}

// The enumerator values 0 to 3 index failureTally's four conclusions, from mild to extreme, in the
// same order.
enum Failure { mild, moderate, severe, extreme };

// Builds the acute respiratory failure tally from thirteen selectors. Most offer four items, one
// per degree. Pupils, minute volume and diuresis offer three, with a first item voting for both
// mild and moderate. The "Резко повышен." lactate item votes for both severe and extreme. A shared
// item adds one to each degree it names, so it cannot separate those two.
kit::PageDef failureTally()
{
    return {.inputs =
                {
                    {.name = n::failure::consciousness,
                     .prompt = "Сознание:",
                     .items = {{.text = "Ясное.", .votes = {{mild}}},
                               {.text = "Эйфория.", .votes = {{moderate}}},
                               {.text = "Заторможенность.", .votes = {{severe}}},
                               {.text = "Кома.", .votes = {{extreme}}}}},
                    {.name = n::failure::muscleTone,
                     .prompt = "Мышечный тонус:",
                     .items = {{.text = "Нормальный.", .votes = {{mild}}},
                               {.text = "Повышен.", .votes = {{moderate}}},
                               {.text = "Резко повышен.", .votes = {{severe}}},
                               {.text = "Атония.", .votes = {{extreme}}}}},
                    {.name = n::failure::pupils,
                     .prompt = "Зрачки:",
                     .items = {{.text = "Нормальные.", .votes = {{mild}, {moderate}}},
                               {.text = "Средней величины.", .votes = {{severe}}},
                               {.text = "Мидриаз.", .votes = {{extreme}}}}},
                    {.name = n::failure::skinColour,
                     .prompt = "Цвет кожи и слизистых:",
                     .items = {{.text = "Легкий цианоз.", .votes = {{mild}}},
                               {.text = "Цианоз (при анемии - бледность).", .votes = {{moderate}}},
                               {.text = "Выраженный цианоз.", .votes = {{severe}}},
                               {.text = "Диффузный цианоз.", .votes = {{extreme}}}}},
                    {.name = n::failure::breathingRate,
                     .prompt = "ЧД в минуту:",
                     .items = {{.text = "До 25.", .votes = {{mild}}},
                               {.text = "25-35.", .votes = {{moderate}}},
                               {.text = "35-40.", .votes = {{severe}}},
                               {.text = "Более 40.", .votes = {{extreme}}}}},
                    {.name = n::failure::tidalVolume,
                     .prompt = "ДО:",
                     .items = {{.text = "Нормальный.", .votes = {{mild}}},
                               {.text = "Повышен.", .votes = {{moderate}}},
                               {.text = "Снижен.", .votes = {{severe}}},
                               {.text = "Резко снижен.", .votes = {{extreme}}}}},
                    {.name = n::failure::minuteVolume,
                     .prompt = "МОД:",
                     .items = {{.text = "Увеличен.", .votes = {{mild}, {moderate}}},
                               {.text = "Резко возрастает.", .votes = {{severe}}},
                               {.text = "Снижается.", .votes = {{extreme}}}}},
                    {.name = n::failure::heartRate,
                     .prompt = "ЧСС в минуту:",
                     .items = {{.text = "90-100.", .votes = {{mild}}},
                               {.text = "120-140.", .votes = {{moderate}}},
                               {.text = "140-180 и экстрасистолия.", .votes = {{severe}}},
                               {.text = "До 180 затем брадикардия.", .votes = {{extreme}}}}},
                    {.name = n::failure::bloodPressure,
                     .prompt = "АД:",
                     .items = {{.text = "Норма.", .votes = {{mild}}},
                               {.text = "Повышено.", .votes = {{moderate}}},
                               {.text = "Снижено.", .votes = {{severe}}},
                               {.text = "Коллапс.", .votes = {{extreme}}}}},
                    {.name = n::failure::spo2,
                     .prompt = "SpO2 (%):",
                     .items = {{.text = "92-90.", .votes = {{mild}}},
                               {.text = "90-85.", .votes = {{moderate}}},
                               {.text = "80-75.", .votes = {{severe}}},
                               {.text = "Менее 75.", .votes = {{extreme}}}}},
                    {.name = n::failure::paco2,
                     .prompt = "РаСО2 (мм.рт.ст.):",
                     .items = {{.text = "50-60.", .votes = {{mild}}},
                               {.text = "60-80.", .votes = {{moderate}}},
                               {.text = "80-100.", .votes = {{severe}}},
                               {.text = "Более 100.", .votes = {{extreme}}}}},
                    {.name = n::failure::diuresis,
                     .prompt = "Диурез:",
                     .items = {{.text = "Норма.", .votes = {{mild}, {moderate}}},
                               {.text = "Снижен.", .votes = {{severe}}},
                               {.text = "Олигурия.", .votes = {{extreme}}}}},
                    {.name = n::failure::lactate,
                     .prompt = "Лактат:",
                     .items = {{.text = "Повышен.", .votes = {{mild}}},
                               {.text = "Норма.", .votes = {{moderate}}},
                               {.text = "Резко повышен.", .votes = {{severe}, {extreme}}}}},
                },
            .inputGroup = n::failure::signs,
            .inputGroupCaption = "Признаки:",
            .conclusions = {{.text = " Легкой степени тяжести!"},
                            {.text = "Средней степени тяжести!"},
                            {.text = "Тяжелой степени тяжести!"},
                            {.text = " Крайне тяжелая степень!"}},
            .resultGroup = n::failure::resultGroup,
            .resultGroupCaption = "Степень тяжести:",
            .resultLabel = n::failure::result,
            .calcName = n::failure::calculate,
            .calcText = "Расчет.",
            .againName = n::failure::again,
            .swap = kit::Swap::last};
}

// Items worth 0, 1, 2... points in list order.
std::vector<kit::Item> scored(const QStringList &texts)
{
    // Gives each text its list index as its points. Five texts give items worth 0, 1, 2, 3 and 4,
    // which makes every lung injury component range 0 to 4. An empty list gives an empty vector.
    std::vector<kit::Item> items;
    for (int i = 0; i < texts.size(); ++i)
        items.push_back({.text = texts[i], .points = i});
    return items;
}

// Builds the lung injury score: four selectors of five scored items each, added by sumRule. The
// raw sum runs 0 to 16 and is the score times 4. The grades are tested on that raw sum. Example:
// radiograph 2 + hypoxaemia 3 + PEEP 1 + compliance 2 = 8, shown as 2.0, which falls in between(1,
// 10). A sum of 11 is shown as 2.75 and falls in atLeast(11).
kit::PageDef lungInjuryScore()
{
    // The total's format has unit 4 and one decimal, so the displayed value is the quarter-point
    // sum scaled down. The grade bands need no fractions, because every boundary falls on a whole
    // quarter-point count.
    return {.inputs =
                {
                    {.name = n::lungInjury::radiograph,
                     .prompt = "R - грамма:",
                     .items = scored({"нет уплотнения легочной ткани", "уплотнение легочной ткани в одном квадранте ",
                                      "уплотнение легочной ткани в 2-х квадрантах ",
                                      "уплотнение легочной ткани в 3-х квадрантах ",
                                      "уплотнение легочной ткани в 4-х квадрантах "})},
                    {.name = n::lungInjury::hypoxaemia,
                     .prompt = "Артериальная гипоксемия: ",
                     .againPrompt = "Артериальная гипоксемия:",
                     .items = scored({"РаО2 /FiO2 > 300", "РаО2 /FiO2 225-299 ", "РаО2 /FiO2 175-224 ",
                                      "PaO2/FiO2 100-174", "РаО2 /FiO2 < 100"})},
                    {.name = n::lungInjury::peep,
                     .prompt = "Величины оптимального ПДКВ:",
                     .items = scored({"менее 5 см. водн. ст. ", "6-8 см. водн. ст. ", "9-11 см. водн. ст. ",
                                      "12-14 см. водн. ст. ", "более 15 см. водн. ст. "})},
                    {.name = n::lungInjury::compliance,
                     .prompt = "Податливость легочной ткани:",
                     .items = scored({"более 80 мл/см. водн. ст. ", "60-79 мл/см. водн. ст ", "40-59 мл/см. водн. ст. ",
                                      "20-39 мл/см. водн. ст. ", "менее 19 мл/см. водн. ст."})},
                },
            .inputGroup = n::lungInjury::measures,
            .inputGroupCaption = "Показатели:",
            .headingName = n::lungInjury::title,
            .heading = "Оценка повреждения легких",
            .rule = kit::sumRule,
            .totalGroup = n::lungInjury::scoreGroup,
            .totalCaption = "Баллы:",
            .totalLabel = n::lungInjury::score,
            .totalLook = Look::totalOnBlack,
            // No points: the score shows as the whole number "0", not in the
            // fixed form.
            .format = {.kind = kit::TotalFormat::Kind::Fixed, .unit = 4, .precision = 3, .decimals = 1, .zero = "0"},
            .grades = {{.label = n::lungInjury::grade,
                        .grades = {{.where = exactly(0), .text = "Нет повреждения легких!"},
                                   {.where = between(1, 10), .text = "Повреждение средней степени!"},
                                   {.where = atLeast(11), .text = "Выраженные повреждения!"}},
                        .group = n::lungInjury::gradeGroup,
                        .caption = "Заключение:"}},
            .calcName = n::lungInjury::calculate,
            .calcText = "Расчет",
            .againName = n::lungInjury::again,
            .swap = kit::Swap::last};
}

} // namespace

// Creates a named, captioned group and installs a vertical layout on it holding content. Adding
// the widget through that layout reparents content into the group under Qt's rules. The group
// receives its only layout here.
QGroupBox *groupWith(const QString &name, const QString &caption, QWidget *content)
{
    QGroupBox *group = makeGroup(name, caption);
    (new QVBoxLayout(group))->addWidget(content);
    return group;
}

// Installs a new vertical layout on area, so area must not already have one; Qt refuses a second
// layout. Each label gets the strong item look, plain text and word wrap, so captions with markup
// characters show literally and long captions wrap. The trailing stretch keeps the labels packed
// at the top instead of spread across the height.
void stackItems(QWidget *area, const std::vector<HoverLabel *> &items)
{
    auto *column = new QVBoxLayout(area);
    for (HoverLabel *item : items) {
        applyLook(item, Look::strongItem);
        item->setTextFormat(Qt::PlainText);
        item->setWordWrap(true);
        column->addWidget(item);
    }
    column->addStretch();
}

// Makes a named label with the sub-heading look. Word wrap lets a long title break over lines
// instead of widening its parent.
QLabel *pageTitle(const QString &name, const QString &text)
{
    QLabel *title = makeLabel(name, text);
    applyLook(title, Look::subHeading);
    title->setWordWrap(true);
    return title;
}

// Creates an unparented widget with the navy look and places it in a new vertical layout installed
// on group. Adding it through that layout reparents it into the group. The caller fills the
// returned area, because the group itself now has its layout.
QWidget *navyArea(QWidget *group)
{
    auto *area = new QWidget;
    applyLook(area, Look::navyArea);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(area);
    return area;
}

// Selectors twelve characters wide.
kit::PageDef fitted(kit::PageDef def)
{
    // Takes the definition by value, sets every selector's width to 12 and returns the changed
    // copy. The four tally pages all pass their definitions through here before building.
    for (kit::Input &input : def.inputs)
        input.width = 12;
    return def;
}

// Lays out the breathing patterns page: hoverable captions on the left and a wrapping description
// box on the right, in a 2:3 width ratio. The captions' texts come straight from kBreathingStore,
// not from the hidden store box.
void buildBreathingPage(SectionScreen &screen, QWidget *page)
{
    QGroupBox *patterns = makeGroup(n::breathing::patterns, "Виды дыхания:");
    // The description box is the single target the hover list writes into. It wraps at the
    // widget's width so a long store line is readable in full.
    QPlainTextEdit *description = makeTextBox(n::breathing::description, {}, 1, true);
    description->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    applyLook(description, Look::description);
    // Holds all twelve lines and is parented to page but added to no layout. Hiding it keeps it
    // from drawing at the page's top-left corner.
    QPlainTextEdit *store = makeTextBox(n::breathing::store, kBreathingStore, kBreathingStore.size(), true, page);
    store->hide();

    // Each item carries a copy of its store line as its single text. at() throws std::out_of_range
    // if an item's index leaves the list.
    std::vector<HoverTextItem> items;
    for (const StoreItem &item : kBreathingItems)
        items.push_back({.name = item.name, .caption = item.caption, .texts = {kBreathingStore.at(item.line)}});
    // The list's labels use navy as their normal colour and send their text to the description box
    // when hovered.
    auto *list = new HoverTexts(screen, patterns, {.items = std::move(items), .normal = colour::kNavy}, {description});
    // Gives the patterns group its layout. Because of this, the group is added to the row directly
    // rather than wrapped by groupWith.
    stackItems(patterns, list->labels());
    // The whole group is passed rather than just the labels, so mouse movement anywhere in the
    // group is covered.
    list->clearOnMouseMove(patterns);

    // Installs the page's layout. Stretch factors 2 and 3 split spare width between patterns and
    // description.
    auto *row = new QHBoxLayout(page);
    row->addWidget(patterns, 2);
    row->addWidget(groupWith(n::breathing::descriptionGroup, "Описание:", description), 3);
}

// Lays out the spirogram page. A column on the left holds hoverable normal values over a "Норма:"
// box, and the tally group on the right has a custom layout. The columns share width 2:3.
void buildSpirogramPage(SectionScreen &screen, QWidget *page)
{
    // Normal values: lime items on navy.
    QGroupBox *measures = makeGroup(n::spirogram::measures, "Показатели:");
    // navyArea installs the group's layout, so the hover labels are stacked inside the returned
    // area, not on the group itself.
    QWidget *items = navyArea(measures);
    // The label starts empty and shows a norm only when the hover list writes one. The minimum
    // height keeps the "Норма:" box from collapsing while it is blank.
    QLabel *normalValue = makeLabel(n::spirogram::normalValue, QString());
    applyLook(normalValue, Look::normalValue);
    normalValue->setMinimumHeight(32);
    // Labels are lime normally and yellow when highlighted, and they write their norm text into
    // normalValue.
    auto *norms =
        new HoverTexts(screen, items, {.items = kSpirogramNorms, .normal = colour::kLime, .highlight = colour::kYellow},
                       {normalValue});
    stackItems(items, norms->labels());
    // Uses the outer group, not the navy area, so movement over the group's frame and caption
    // counts too.
    norms->clearOnMouseMove(measures);

    auto *left = new QVBoxLayout;
    // Stretch 1 gives the measures group all the column's spare height; the norm box keeps its
    // natural height.
    left->addWidget(measures, 1);
    left->addWidget(groupWith(n::spirogram::normGroup, "Норма:", normalValue));

    // The tally, in its own group.
    QGroupBox *tally = makeGroup(n::spirogram::tallyGroup, "Патология легких при изменении показателей спирограммы:");
    // The custom layout is assigned after fitted, so it replaces whatever layout the tally
    // definition had. kit::inputsPlace(def) takes the fitted definition. The frame's name and the
    // inner part's name match the definition's resultGroup and resultLabel, so the page places its
    // result there. The equal stretches on both sides centre the panel, and the result part is at
    // least 380 wide. The trailing stretch keeps everything packed at the top.
    kit::PageDef def = fitted(spirogramTally());
    // The result on a sky-blue panel.
    def.layout = kit::column({
        kit::inputsPlace(def),
        kit::row({kit::stretch(0),
                  kit::looking(
                      kit::frame(n::spirogram::resultPanel, {}, {kit::atLeast(kit::part(n::spirogram::result), 380)}),
                      Look::skyPanel),
                  kit::stretch(0)}),
        kit::part(kit::kButtons),
        kit::stretch(0),
    });
    // The page builds into the tally group, which is then placed in the page row below.
    new kit::Page(screen, tally, std::move(def));

    // Stretch 2 for the left column and 3 for the tally group.
    auto *row = new QHBoxLayout(page);
    row->addLayout(left, 2);
    row->addWidget(tally, 3);
}

void buildHypertensionPage(SectionScreen &screen, QWidget *page)
{
    // Builds the hypertension tally with its default layout, filling the whole page.
    new kit::Page(screen, page, fitted(hypertensionTally()));
}

// Builds the respiratory failure tally with its default layout, filling the whole page.
void buildFailurePage(SectionScreen &screen, QWidget *page) { new kit::Page(screen, page, fitted(failureTally())); }

void buildLungInjuryPage(SectionScreen &screen, QWidget *page)
{
    // The grade label is looked up by the name given in the definition's grades, so it exists only
    // after the page is built. The minimum width of 340 keeps the longest grade text from being
    // clipped.
    auto *score = new kit::Page(screen, page, fitted(lungInjuryScore()));
    score->label(n::lungInjury::grade)->setMinimumWidth(340);
}

} // namespace tes::respiratory
