// The urinary screen's sections. In a two-way section every sign has two
// items, the first voting for the section's first conclusion, the second for
// its second; the forms page votes each item for one or two of four forms.
// Each section counts only what its own selectors show. Calculate writes the
// strict leader (a tie writes nothing); Again puts the prompts back and
// empties the conclusion.

#include "framework/widgets/twowaypage.h"
#include "screens/urinary/urinary_names.h"
#include "screens/urinary/urinary_pages.h"

#include <QVBoxLayout>
#include <QWidget>

namespace tes::kidney {

namespace {

using kit::TwoWaySign;

// A conclusion centred by its leading spaces.
QString indented(int spaces, const QString &text) { return QString(spaces, u' ') + text; }

// Ten signs for the acute-versus-exacerbation section. In each sign the first item votes for acute
// glomerulonephritis and the second for the exacerbation, so swapping first and second flips that
// sign's vote. With an even count, 5 against 5 is a tie and writes nothing, while 6 against 4
// writes the acute conclusion.
const std::vector<TwoWaySign> kExacerbationSigns = {
    {.name = names::streptococcalLink,
     .prompt = "Хронологическая связь со стрептококковой инфекцией",
     .first = "Через 12-20 дней после стрептококковой инфекции",
     .second = "Через 1-3 дня после стрептококковой инфекции"},
    {.name = names::antibodyTitreRise,
     .prompt = "Сроки нарастания титров антистрептококковых антител",
     .first = "До развития клинических проявлений",
     .second = "После развития клинических проявлений"},
    {.name = names::exacerbationUrineGravity, .prompt = "Плотность мочи", .first = "Нормальная", .second = "Снижена"},
    {.name = names::haematuriaToProteinuria,
     .prompt = "Соотношение и выраженность гематурии и протеинурии",
     .first = "Выражена гематурия",
     .second = "Выражена протеинурия"},
    {.name = names::proteinFractions,
     .prompt = "Изменение белковых фракций",
     .first = "Гиперальбуминемия",
     .second = "Гипоальбуминемия"},
    {.name = names::exacerbationAnaemia, .prompt = "Анемия", .first = "Есть", .second = "Нет"},
    {.name = names::leftVentricularHypertrophy,
     .prompt = "Гипертрофия левого желудочка",
     .first = "Есть",
     .second = "Нет"},
    {.name = names::angioretinopathy, .prompt = "Выраженная ангиоретинопатия", .first = "Есть", .second = "Нет"},
    {.name = names::kidneySizeUltrasound,
     .prompt = "Размеры почек при УЗИ",
     .first = "Увеличены",
     .second = "Уменьшены"},
    {.name = names::exacerbationAzotaemia, .prompt = "Азотемия", .first = "Есть", .second = "Нет"},
};

// Ten signs, so a 5-5 tie can happen even with every sign answered. The first item votes
// glomerulonephritis and the second pyelonephritis; for example "Нет" under dysuria counts for
// glomerulonephritis.
const std::vector<TwoWaySign> kPyelonephritisSigns = {
    {.name = names::loinPain, .prompt = "Боли в области почек:", .first = "Двусторонние", .second = "Односторонние"},
    {.name = names::pyelonephritisDysuria, .prompt = "Дизурические явления:", .first = "Нет", .second = "Есть"},
    {.name = names::pyelonephritisChills, .prompt = "Ознобы:", .first = "Нет", .second = "Есть"},
    {.name = names::pyelonephritisOedema, .prompt = "Отеки:", .first = "Да ", .second = "Нет"},
    {.name = names::pyelonephritisLeucocyturia, .prompt = "Лейкоцитурия:", .first = "Нет", .second = "Есть"},
    {.name = names::pyelonephritisBacteriuria, .prompt = "Бактериурия:", .first = "Нет", .second = "Есть"},
    {.name = names::pyelonephritisHaematuria, .prompt = "Гематурия:", .first = "Да", .second = "Нет"},
    {.name = names::nephroticSyndrome, .prompt = "Нефротический синдром:", .first = "Да", .second = "Нет"},
    {.name = names::urineFindings,
     .prompt = "Сочетания патологических проявлений в моче:",
     .first = "Гематурия+протеинурия+цилиндрурия",
     .second = "Лейкоцитурия+бактериурия",
     .againPrompt = "Сочетание патологических проявлений в моче:"},
    {.name = names::pyelonephritisUltrasound,
     .prompt = "УЗИ почек:",
     .first = "Двустороннее увеличение почек",
     .second = "Асимметричное поражение почек"},
};

// Nine signs, so once all of them are answered one conclusion leads. A tie needs some selectors
// still showing their prompt, which count for neither side.
const std::vector<TwoWaySign> kRenalFailureSigns = {
    {.name = names::renalFailureHistory,
     .prompt = "Анамнез:",
     .first = "Связь со стрептококковой инфекцией",
     .second = "Указания на нефротоксические агенты, отравления, шоки"},
    {.name = names::latentPeriod, .prompt = "Латентный период:", .first = "14-20", .second = "Отсутствует"},
    {.name = names::earlyOedema, .prompt = "Отеки в начале заболевания:", .first = "Есть", .second = "Нет"},
    {.name = names::earlyHypertension,
     .prompt = "Артериальная гипертензия в начале заболевания:",
     .first = "Есть",
     .second = "Нет"},
    {.name = names::creatinineUrea,
     .prompt = "Содержание в крови креатинина, мочевины:",
     .first = "Нормальное",
     .second = "Высокое"},
    {.name = names::renalFailureHaematuria, .prompt = "Гематурия:", .first = "Есть", .second = "Нет"},
    {.name = names::renalFailureUrineGravity, .prompt = "Плотность мочи:", .first = "Нормальная", .second = "Снижена"},
    {.name = names::urineSodium, .prompt = "Концентрация натрия в моче:", .first = "Снижена", .second = "Повышена"},
    {.name = names::castsAndTubularCells,
     .prompt = "Цилиндрурия и клетки канальцевого эпителия в моче:",
     .first = "Нет или не выражены",
     .second = "Выражены"},
};

// Five signs for the stasis section. It counts apart from the renal failure section above it on
// the same tab, so the two conclusions are reached independently.
const std::vector<TwoWaySign> kStasisSigns = {
    {.name = names::stasisHistory,
     .prompt = "Анамнез:",
     .first = "Связь со стрептококковой инфекцией",
     .second = "Недостаточность кровообращения любой этиологии"},
    {.name = names::skinColour,
     .prompt = "Цвет кожи и видимых слизистых оболочек:",
     .first = "Бледность",
     .second = "Выраженный акроцианоз"},
    {.name = names::oedemaPattern,
     .prompt = "Характер отеков:",
     .first = "Отеки преимущественно на лице, чаще по утрам, к вечеру уменьшаются",
     .second = "Отеки преимущественно в области голеней, стоп, появляются к концу дня, за ночь становятся меньше"},
    {.name = names::pulse, .prompt = "Пульс:", .first = "Брадикардия", .second = "Тахикардия"},
    {.name = names::stasisUrinalysis,
     .prompt = "Особенности анализа мочи:",
     .first = "Выраженная протеинурия, цилиндрурия, гематурия",
     .second = "Небольшая протеинурия, микрогематурия"},
};

// Fifteen signs, an odd count, so a fully answered section can't tie. The first item votes chronic
// glomerulonephritis and the second chronic pyelonephritis.
const std::vector<TwoWaySign> kChronicSigns = {
    {.name = names::chronicHistory,
     .prompt = "Анамнез:",
     .first = "Частые обострения стрептококков. инфекции, ранее перенес. нефрит",
     .second = "Указания на МКБ, нарушение мочеиспуск. из-за гипертроф. предст. железы"},
    {.name = names::lumbarPain,
     .prompt = "Особенности болей в поясничной области:",
     .first = "Тупые двусторонние",
     .second = "Односторонние, выраженные боли"},
    {.name = names::chronicDysuria, .prompt = "Дизурические явления:", .first = "Нет", .second = "Есть"},
    {.name = names::bodyTemperature,
     .prompt = "Температура тела:",
     .first = "Нормальная или небольшое повышение",
     .second = "Значительное повышение"},
    {.name = names::chronicChills, .prompt = "Ознобы:", .first = "Нет", .second = "Есть"},
    {.name = names::chronicLeucocyturia, .prompt = "Лейкоцитурия:", .first = "Нет", .second = "Есть"},
    {.name = names::chronicBacteriuria, .prompt = "Бактериурия:", .first = "Нет", .second = "Есть"},
    {.name = names::chronicHaematuria,
     .prompt = "Гематурия:",
     .first = "Микрогематурия (постоянная), пр. Нечипоренко: (преобл. эритроциты)",
     .second = "Нет или незначительная, в пр. Нечипоренко: (преобл. лейкоциты)"},
    {.name = names::urineReaction, .prompt = "Реакция мочи:", .first = "Кислая или нормальная", .second = "Щелочная"},
    {.name = names::proteinuria, .prompt = "Протеинурия:", .first = "Выраженная, цилиндрурия", .second = "Нет"},
    {.name = names::oedemaSyndrome, .prompt = "Отечный синдром:", .first = "Есть", .second = "Нет"},
    {.name = names::toxicGranulation,
     .prompt = "Токсическая зернистость нейтрофилов:",
     .first = "Нет",
     .second = "Есть"},
    {.name = names::antibioticResponse,
     .prompt = "Уменьшение признаков ХПН под влиянием антибиотиков:",
     .first = "Да",
     .second = "Нет"},
    {.name = names::asymmetricKidneys,
     .prompt = "Асимметрия поражения почек:",
     .first = "Двустороннее поражение почек",
     .second = "Одностороннее поражение почек"},
    {.name = names::pelvicalycealSystem,
     .prompt = "Состояние чашечно-лоханочной системы по данным УЗИ:",
     .first = "Нормальное",
     .second = "Имеются признаки поражения"},
};

// The forms of chronic glomerulonephritis, in the page's order.
enum Form { latent, hypertensive, nephrotic, mixed };

// Eleven selectors whose items name the forms they vote for, using the Form values 0-3. These
// values match the order of the conclusions in buildFormsPage, so the enum and that list must
// change together. If only albuminuria "Значительная" and hypoproteinaemia "Выражена" are chosen,
// nephrotic and mixed get the same two votes and tie, and nothing is written.
const std::vector<kit::Input> kFormSigns = {
    {.name = names::formsHypertension,
     .prompt = "Артериальная гипертензия:",
     .items = {{.text = "Незначительная", .votes = {{latent}}},
               {.text = "Выражена", .votes = {{hypertensive}, {mixed}}},
               {.text = "Отсутствует", .votes = {{nephrotic}}}}},
    {.name = names::formsOedema,
     .prompt = "Отеки:",
     .items = {{.text = "Периодическая пастозность", .votes = {{latent}}},
               {.text = "Незначительные", .votes = {{hypertensive}}},
               {.text = "Массив. отеки лица и конечностей", .votes = {{nephrotic}}},
               {.text = "Выраженные отеки", .votes = {{mixed}}}}},
    {.name = names::formsHaematuria,
     .prompt = "Гематурия:",
     .items = {{.text = "Микрогематурия", .votes = {{latent}, {nephrotic}}},
               {.text = "Умеренная", .votes = {{hypertensive}}},
               {.text = "Умеренно выраженная микрогематурия", .votes = {{mixed}}}}},
    {.name = names::albuminuria,
     .prompt = "Альбуминурия:",
     .items = {{.text = "Умеренная ", .votes = {{latent}, {hypertensive}}},
               {.text = "Значительная", .votes = {{nephrotic}, {mixed}}}}},
    {.name = names::cylindruria,
     .prompt = "Цилиндрурия:",
     .items = {{.text = "Незначительная", .votes = {{latent}}},
               {.text = "Умеренная (гиалиновая)", .votes = {{hypertensive}}},
               {.text = "Все виды цилиндров", .votes = {{nephrotic}, {mixed}}}}},
    {.name = names::formsAzotaemia,
     .prompt = "Азотемия:",
     .items = {{.text = "Отсутствует", .votes = {{latent}}},
               {.text = "Нарастающая", .votes = {{hypertensive}}},
               {.text = "Есть", .votes = {{nephrotic}, {mixed}}}}},
    {.name = names::hypoproteinaemia,
     .prompt = "Гипопротеинемия:",
     .items = {{.text = "Отсутствует", .votes = {{latent}, {hypertensive}}},
               {.text = "Выражена", .votes = {{nephrotic}, {mixed}}}}},
    {.name = names::hypercholesterolaemia,
     .prompt = "Гиперхолестеринемия:",
     .items = {{.text = "Отсутствует", .votes = {{latent}, {hypertensive}}},
               {.text = "Значительная", .votes = {{nephrotic}}},
               {.text = "Выражена", .votes = {{mixed}}}}},
    {.name = names::formsAnaemia,
     .prompt = "Анемия:",
     .items = {{.text = "Отсутствует", .votes = {{latent}}},
               {.text = "Истинная", .votes = {{hypertensive}}},
               {.text = "Относительная", .votes = {{nephrotic}}},
               {.text = "Выражена", .votes = {{mixed}}}}},
    {.name = names::fundusVessels,
     .prompt = "Изменение сосудов глазного дна:",
     .items = {{.text = "Отсутствуют", .votes = {{latent}}},
               {.text = "Нейроретинит", .votes = {{hypertensive}, {mixed}}},
               {.text = "Не выражены", .votes = {{nephrotic}}}}},
    {.name = names::kidneyFunction,
     .prompt = "Нарушение функции почек:",
     .items = {{.text = "Незначительное снижение концентрационной способности с сохранением азотвыделительной",
                .votes = {{latent}}},
               {.text = "Недостаточность концентрационной и экскреторной функций", .votes = {{hypertensive}}},
               {.text = "Олигурия, концентрационная функция сохранена", .votes = {{nephrotic}}},
               {.text = "Олигурия и недостаточность концентрационной функции почек ", .votes = {{mixed}}}}},
};

} // namespace

// Fills the given tab with the acute-versus-exacerbation section. The heading, result label and
// Calculate and Again buttons get the exacerbation names from names.
void buildExacerbationPage(SectionScreen &screen, QWidget *page)
{
    using namespace names;
    // Only the first conclusion is padded, by 18 spaces, so that the shorter text sits centred
    // like the longer second one.
    kit::makeTwoWayPage(screen, page,
                        {.headingName = exacerbationTitle,
                         .heading = " Дифференциальный диагноз острого и обострения хронического гломерулонефрита: ",
                         .signs = kExacerbationSigns,
                         .first = {.text = indented(18, "Острый гломерулонефрит!")},
                         .second = {.text = "Обострение хронического гломерулонефрита!"},
                         .resultLabel = exacerbationResult,
                         .calc = exacerbationCalc,
                         .again = exacerbationAgain});
}

// Fills the tab with the acute glomerulonephritis versus pyelonephritis section; its object names
// come from the pyelonephritis entries in names.
void buildPyelonephritisPage(SectionScreen &screen, QWidget *page)
{
    using namespace names;
    // Here the second conclusion is the shorter one, so it is the one indented.
    kit::makeTwoWayPage(screen, page,
                        {.headingName = pyelonephritisTitle,
                         .heading = " Дифференциальный диагноз острого гломерулонефрита и острого пиелонефрита: ",
                         .signs = kPyelonephritisSigns,
                         .first = {.text = "Острый гломерулонефрит!"},
                         .second = {.text = indented(4, "Острый пиелонефрит!")},
                         .resultLabel = pyelonephritisResult,
                         .calc = pyelonephritisCalc,
                         .again = pyelonephritisAgain});
}

// Puts two independent two-way sections on one tab, each in its own child widget, with its own
// signs, result label and buttons.
void buildFailureStasisPage(SectionScreen &screen, QWidget *page)
{
    using namespace names;
    // The sections one above the other, so that the second one's caption
    // shows whole; the first one's signs in two columns to leave room.
    auto *column = new QVBoxLayout(page);
    // Zero margins give both sections the tab's full width and height, which the longer stasis
    // caption needs.
    column->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; adding it to the column layout below, which belongs to page, makes
    // page its Qt parent.
    auto *failure = new QWidget;
    auto *stasis = new QWidget;
    column->addWidget(failure);
    column->addWidget(stasis);
    // Two sign columns keep the nine renal failure signs short enough to leave room for the stasis
    // section beneath.
    kit::makeTwoWayPage(
        screen, failure,
        {.headingName = renalFailureTitle,
         .heading = " Дифференциальный диагноз острого гломерулонефрита и острой почечной недостаточности: ",
         .signs = kRenalFailureSigns,
         .columns = 2,
         .first = {.text = indented(9, "Острый гломерулонефрит!")},
         .second = {.text = "Острая почечная недостаточность!"},
         .resultLabel = renalFailureResult,
         .calc = renalFailureCalc,
         .again = renalFailureAgain});
    // This section has no heading of its own. Its title is the sign group's caption, padded with
    // 18 and 19 spaces to centre it in the frame.
    kit::makeTwoWayPage(
        screen, stasis,
        {.signsGroup = stasisSigns,
         .signsCaption = QString(18, u' ') +
                         "Дифференциальный диагноз острого гломерулонефрита и \"застойной почки\":" + QString(19, u' '),
         .signs = kStasisSigns,
         .first = {.text = "Острый гломерулонефрит!"},
         .second = {.text = indented(7, "Застойная почка!")},
         .resultLabel = stasisResult,
         .calc = stasisCalc,
         .again = stasisAgain});
}

// Builds the four-way forms page directly as a kit::Page. Its conclusions are listed in Form order
// (latent, hypertensive, nephrotic, mixed), so the index each vote names picks the matching text.
void buildFormsPage(SectionScreen &screen, QWidget *page)
{
    using namespace names;
    // Only a strict maximum writes: a form tied at the top with another
    // writes nothing, whichever comes first.
    new kit::Page(screen, page,
                  {.inputs = kFormSigns,
                   .inputGroupCaption = "Клинические признаки:",
                   .headingName = formsTitle,
                   .heading = "Диагностика основных форм хронического гломерулонефрита:",
                   .conclusions = {{.text = indented(6, "Латентная форма хронического гломерулонефрита!")},
                                   {.text = "Гипертоническая форма хронического гломерулонефрита!"},
                                   {.text = indented(2, "Нефротическая форма хронического гломерулонефрита!")},
                                   {.text = indented(6, "Смешанная форма хронического гломерулонефрита!")}},
                   .resultGroupCaption = "Заключение:",
                   .resultLabel = formsResult,
                   .calcName = formsCalc,
                   .againName = formsAgain});
}

// Fills the tab with the chronic glomerulonephritis versus chronic pyelonephritis section.
void buildChronicPage(SectionScreen &screen, QWidget *page)
{
    using namespace names;
    // Unlike the other two-way pages, this one also gives the sign group its own caption,
    // "Клинические признаки:", the same one the forms page uses.
    kit::makeTwoWayPage(
        screen, page,
        {.headingName = chronicTitle,
         .heading = "Дифференциальная диагностика хронического гломерулонефрита и хронического пиелонефрита:",
         .signsCaption = "Клинические признаки:",
         .signs = kChronicSigns,
         .first = {.text = "Хронический гломерулонефрит!"},
         .second = {.text = indented(4, "Хронический пиелонефрит!")},
         .resultLabel = chronicResult,
         .calc = chronicCalc,
         .again = chronicAgain});
}

} // namespace tes::kidney
