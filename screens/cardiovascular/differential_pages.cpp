// The four two-way differentials of the cardiovascular screen, each with its
// percent panel: every sign has two items, the first voting for the page's
// first conclusion, the second for its second. Each page counts only what its
// own selectors show.

#include "framework/widgets/twowaypage.h"
#include "screens/cardiovascular/cardiovascular_names.h"
#include "screens/cardiovascular/cardiovascular_pages.h"

namespace tes::cardio {

namespace {

using kit::TwoWaySign;

// Eight exertional signs, one per selector from ComboBox1 to ComboBox8. The first item of each
// pair is the exertional-angina finding, matching the page config's first conclusion, even though
// the page caption names vasospastic angina first. Example: onset after exertion, ST depression
// and low tolerance chosen as first items, with second items for the other five signs, gives three
// votes to exertional angina and five to vasospastic.
const std::vector<TwoWaySign> kExertionalSigns = {
    {.name = names::attackTrigger,
     .prompt = "Возникновение приступа:",
     .first = "После физич. нагрузки или эмоционального напряжения, острого подъема АД",
     .second = "Приступ возникает в состоянии покоя"},
    {.name = names::attackTime,
     .prompt = "Время возникновения приступа:",
     .first = "Приступ развивается в любое время суток",
     .second = "Приступ развивается чаще всего ночью или рано утром"},
    {.name = names::painRiseAndFall,
     .prompt = "Длительность периодов нарастания и уменьшения интенсив. боли:",
     .first = "Период нарастания боли > длительности периода ее ослабления",
     .second = "Периоды нарастания и уменьшения интенсивности боли одинаковы по длительности"},
    {.name = names::exertionalEcg,
     .prompt = "Изменения ЭКГ:",
     .first = "Депрессия сегмента ST",
     .second = "Подъем сегмента ST"},
    {.name = names::exerciseTestAttack,
     .prompt = "Возникновение приступа при выполнении пробы с физ. нагрузкой:",
     .first = "Да",
     .second = "Нет"},
    {.name = names::exerciseTolerance,
     .prompt = "Толерантность к физической нагрузке:",
     .first = "Низкая",
     .second = "Высокая"},
    {.name = names::exertionalAngiography,
     .prompt = "Данные коронарографии:",
     .first = "Сужение коронарных артерий",
     .second = "Коронарные артерии нормальные или незначительно измененные"},
    {.name = names::betaBlockerEffect,
     .prompt = "Влияние на течение ангинозного приступа В-адреноблокаторов:",
     .first = "Положительное",
     .second = "Отсутствие эффекта или ухудшение"},
};

// Eight microvascular signs, ComboBox9 to ComboBox16. The first items are the microvascular
// findings, such as no risk factors, female sex, middle age and atypical pain. The second items
// are the atherosclerotic ones. Swapping first and second in any entry moves that sign's vote to
// the other conclusion.
const std::vector<TwoWaySign> kMicrovascularSigns = {
    {.name = names::riskFactors, .prompt = "Наличие факторов риска ИБС:", .first = "Нет", .second = "Да"},
    {.name = names::sex, .prompt = "Пол:", .first = "Женский ", .second = "Мужской"},
    {.name = names::age, .prompt = "Возраст:", .first = "Средний", .second = "Пожилой"},
    {.name = names::atherosclerosisSigns,
     .prompt = "Наличие признаков атеросклероза при внешнем осмотре и УЗИ сонных артерий и аорты:",
     .first = "Да",
     .second = "Нет"},
    {.name = names::nitrateEffect,
     .prompt = "Эффект применения нитратов и других антиангинальных препаратов:",
     .first = "Нечеткий, непостоянный, отсутствует",
     .second = "Четкий, выраженный"},
    {.name = names::chestPain,
     .prompt = "Характеристика болей в области сердца:",
     .first = "Атипичный характер боли, не соответствующий критериям классической стенокардии напряжения",
     .second = "Боли в области сердца соответствуют критериям классической стенокардии напряжения"},
    {.name = names::ergometrineOutput,
     .prompt = "Величина сердечного выброса при эргометриновой пробе:",
     .first = "Снижена",
     .second = "Увеличена"},
    {.name = names::microvascularAngiography,
     .prompt = "Коронароангиография:",
     .first = "Отсутствие признаков поражения крупных эпикардиальных коронарных артерий",
     .second = "Атеросклеротическое (стенозирующее) поражение крупных эпикардиальных коронарных артерий"},
};

// Five ECG signs. First items describe pulmonary embolism and second items posterior diaphragmatic
// infarction, matching the embolism and posterior counters. Example: if only the axis sign gets
// its second item, the tally is four votes to embolism and one to infarction, and with no result
// label the page shows just the two shares.
const std::vector<TwoWaySign> kEcgSigns = {
    {.name = names::qWave,
     .prompt = "Зубец Q:",
     .first = "Глубокий зубец Q в отведении III, его ширина не более 0.03 с., отсутствует глубокий зубец Q в "
              "отведениях II и aVF",
     .second = "Глубокий зубец Q в отведениях III, II, aVF, его ширина более 0.03 с."},
    {.name = names::stSegment,
     .prompt = "Интервал ST:",
     .first = "Интервал ST смещен кверху в отведениях III, aVF, V1-2  и книзу в отведениях  I, II, V4-V6",
     .second = "Интервал ST смещен кверху в отведениях II, III, aVF и книзу в отведениях  I, V1-V2"},
    {.name = names::sWave,
     .prompt = "Зубец S:",
     .first = "Имеется глубокий S в отведении I",
     .second = "Нет глубокого S в отведении I"},
    {.name = names::rightAtrialStrain,
     .prompt = "Признаки перегрузки правого предсердия:",
     .first = "Перегрузка правого предсердия и появление высокого, не расширенного зубца Р в II, III, aVF, V1",
     .second = "Нет перегрузки правого предсердия и увеличения зубца Р в отведениях II, III, aVF, V1"},
    {.name = names::axisDeviation,
     .prompt = "Отклонение электрической оси сердца:",
     .first = "Отклонение электрической оси сердца вправо (глубокий S1 и высокий R3)",
     .second = "Нет отклонения электрической оси сердца вправо"},
};

// Fifteen asthma signs, the longest list. First items describe bronchial asthma and second items
// cardiac asthma in infarction, though the page caption names cardiac asthma first. In the two
// drug signs the order also holds: no change with nitroglycerin or furosemide is the first item,
// and improvement is the second.
const std::vector<TwoWaySign> kAsthmaSigns = {
    {.name = names::history,
     .prompt = "Анамнез:",
     .first = "В анамнезе аллергии, приступы удушья с сухими свистящими хрипами",
     .second = "Указания на приступы стенокардии напряжения, симпт. дестабилизации стенокардии"},
    {.name = names::asthmaAge,
     .prompt = "Возраст:",
     .first = "Молодой или средний возраст пациента",
     .second = "Пожилой возраст"},
    {.name = names::appearance,
     .prompt = "Внешний вид:",
     .first = "Диффузный серый цианоз, признаки обезвоживания",
     .second = "Выраженный акроцианоз, периферические отеки"},
    {.name = names::handsAndFeet,
     .prompt = "Кисти и стопы:",
     .first = "Теплые на ощупь",
     .second = "Холодные, синюшные"},
    {.name = names::posture,
     .prompt = "Положение больного:",
     .first = "Сидя или стоя с упором на руки",
     .second = "Полусидя или сидя с опущенными ногами"},
    {.name = names::dyspnoea,
     .prompt = "Характер одышки:",
     .first = "Экспираторная, сухие свистящие хрипы слышны на расстоянии, выдох удлинен",
     .second = "Смешанная или инспираторная (\"невозможно вдохнуть\") , клокочущее дыхание"},
    {.name = names::lungAuscultation,
     .prompt = "Аускультативная картина в легких:",
     .first = "Сухие, свистящие, жужжащие хрипы, удлиненный выдох",
     .second = "Мелкопузырчатые хрипы, крепитация, при затянувшемся приступе - крупнопузырчатые, клокочущие"},
    {.name = names::heartAuscultation,
     .prompt = "Аускультация сердца:",
     .first = "Тоны сердца ритмичны, приглушены, лучше слышны в области мечевид. отростка",
     .second = "Тоны сердца глухие, аритмичные, ритм галопа"},
    {.name = names::sputum,
     .prompt = "Мокрота:",
     .first = "Скудная, стекловидная, отходит с трудом",
     .second = "Обильная, пенистая, розовая"},
    {.name = names::eosinophilsInSputum,
     .prompt = "Эозинофилы и спирали Куршмана в мокроте:",
     .first = "Имеются",
     .second = "Отсутствуют"},
    {.name = names::redCellsInSputum, .prompt = "Эритроциты в мокроте:", .first = "Отсутствуют", .second = "Имеются"},
    {.name = names::asthmaEcg,
     .prompt = "ЭКГ:",
     .first = "Высокие не расширенные зубцы Р2, Р3, aVF, V1-2, P-pulmonale",
     .second = "Признаки ИМ, различные нарушения ритма сердца и проводимости"},
    {.name = names::chestXRay,
     .prompt = "Рентгенография легких:",
     .first = "Признаки эмфиземы легких",
     .second = "Признаки венозного застоя, расширение корней легких"},
    {.name = names::nitroglycerin,
     .prompt = "Применение нитроглицерина:",
     .first = "Не изменяет состояния",
     .second = "Улучшает состояние"},
    {.name = names::furosemide,
     .prompt = "Введение фуросемида в вену:",
     .first = "Не улучшает состояния",
     .second = "Улучшает состояние"},
};

} // namespace

// Builds the exertional page. It passes no heading, and it is the only page here that sets
// calcText for its calc button.
void buildExertionalPage(SectionScreen &screen, QWidget *page)
{
    using namespace names;
    // Each name field takes an alias from the names header. The first and second blocks tie each
    // conclusion's text and caption to its own caption, share and bar controls, so a pair must not
    // mix controls from the two conclusions.
    kit::makeTwoWayPage(screen, page,
                        {.signsGroup = exertionalSigns,
                         .signs = kExertionalSigns,
                         .first = {.text = "Стенокардия напряжения!",
                                   .caption = "Стенокардия напряжения:",
                                   .captionName = exertionalCaption,
                                   .valueName = exertionalShare,
                                   .barName = exertionalBar},
                         .second = {.text = "Вазоспастическая стенокардия!",
                                    .caption = "Вазоспастическая стенокардия:",
                                    .captionName = vasospasticCaption,
                                    .valueName = vasospasticShare,
                                    .barName = vasospasticBar},
                         .resultGroup = exertionalResultGroup,
                         .resultLabel = exertionalResult,
                         .percentGroup = exertionalPercent,
                         .calc = exertionalCalc,
                         .calcText = "Расчет!",
                         .again = exertionalAgain});
}

// Builds the microvascular page. It adds a heading label and leaves the calc button text unset.
void buildMicrovascularPage(SectionScreen &screen, QWidget *page)
{
    using namespace names;
    // Designated initialisers must follow the declaration order of the config's fields, so
    // headingName and heading come before signsGroup here, as on the other pages that use them.
    kit::makeTwoWayPage(screen, page,
                        {.headingName = microvascularTitle,
                         .heading = "Дифференциальная диагностика микроваскулярной и атеросклеротической стенокардии:",
                         .signsGroup = microvascularSigns,
                         .signs = kMicrovascularSigns,
                         .first = {.text = "Микроваскулярная стенокардия!",
                                   .caption = "Микроваскулярная стенокардия:",
                                   .captionName = microvascularCaption,
                                   .valueName = microvascularShare,
                                   .barName = microvascularBar},
                         .second = {.text = "Атеросклеротическая стенокардия!",
                                    .caption = "Атеросклеротическая стенокардия:",
                                    .captionName = atheroscleroticCaption,
                                    .valueName = atheroscleroticShare,
                                    .barName = atheroscleroticBar},
                         .resultGroup = microvascularResultGroup,
                         .resultLabel = microvascularResult,
                         .percentGroup = microvascularPercent,
                         .calc = microvascularCalc,
                         .again = microvascularAgain});
}

// Builds the ECG page. It passes no resultGroup or resultLabel and gives both conclusions an empty
// text, in line with the names header, which lists no conclusion label for this page.
void buildEcgPage(SectionScreen &screen, QWidget *page)
{
    using namespace names;
    // No conclusion label: the page shows the shares only.
    kit::makeTwoWayPage(
        screen, page,
        {.headingName = ecgTitle,
         .heading = "Дифференциальная диагностика ЭКГ-изменений при ТЭЛА и заднедиафрагмальном инфаркте миокарда",
         .signsGroup = ecgSigns,
         .signs = kEcgSigns,
         .first = {.text = {},
                   .caption = "ТЭЛА:",
                   .captionName = embolismCaption,
                   .valueName = embolismShare,
                   .barName = embolismBar},
         .second = {.text = {},
                    .caption = "Заднедиафрагмальный ИМ:",
                    .captionName = posteriorCaption,
                    .valueName = posteriorShare,
                    .barName = posteriorBar},
         .percentGroup = ecgPercent,
         .calc = ecgCalc,
         .again = ecgAgain});
}

// Builds the asthma page with the same field layout as the microvascular page, using its own
// heading, result label and fifteen signs.
void buildAsthmaPage(SectionScreen &screen, QWidget *page)
{
    using namespace names;
    // The second conclusion's text spells out cardiac asthma in myocardial infarction, while its
    // caption, which pairs with captionName, uses the shorter form with ИМ.
    kit::makeTwoWayPage(screen, page,
                        {.headingName = asthmaTitle,
                         .heading = "Дифференциальная диагностика сердечной и бронхиальной астмы:",
                         .signsGroup = asthmaSigns,
                         .signs = kAsthmaSigns,
                         .first = {.text = "Бронхиальная астма!",
                                   .caption = "Бронхиальная астма:",
                                   .captionName = bronchialCaption,
                                   .valueName = bronchialShare,
                                   .barName = bronchialBar},
                         .second = {.text = "Сердечная астма при инфаркте миокарда!",
                                    .caption = "Сердечная астма при ИМ:",
                                    .captionName = cardiacCaption,
                                    .valueName = cardiacShare,
                                    .barName = cardiacBar},
                         .resultGroup = asthmaResultGroup,
                         .resultLabel = asthmaResult,
                         .percentGroup = asthmaPercent,
                         .calc = asthmaCalc,
                         .again = asthmaAgain});
}

} // namespace tes::cardio
