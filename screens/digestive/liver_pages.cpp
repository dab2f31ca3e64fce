// The liver pages: autoimmune versus chronic viral hepatitis, active versus
// inactive phase of cirrhosis, the chronic alcohol intoxication score, and
// liver cirrhosis versus congestive liver with its percent panel.

#include "framework/core/help.h"
#include "framework/core/numbers.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/style.h"
#include "screens/digestive/digestive_names.h"
#include "screens/digestive/digestive_pages.h"
#include "screens/digestive/rules/alcohol_score.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tes::gi {

// Autoimmune against chronic viral hepatitis, from thirteen signs in two narrow columns. The
// heading names viral hepatitis first, but the first conclusion is autoimmune. In each sign
// `first` is the autoimmune finding: women, age 10–30, no viral markers, autoantibodies present,
// and worsening under interferon. A sign added here must list its autoimmune option first, or it
// will count toward the wrong verdict.
void buildHepatitisPage(SectionScreen &screen, QWidget *host)
{
    // Unlike the intestine pages, this one calls kit::makeTwoWayPage directly. Each conclusion is
    // a struct whose `text` carries the verdict wording, leading spaces included. Every widget
    // name comes from digestive_names.h, so a rename happens there and nowhere else in this file.
    kit::makeTwoWayPage(
        screen, host,
        {
            .headingName = names::hepatitisHeading,
            .heading = "Дифференциальная диагностика хронического вирусного и аутоиммунного гепатита:",
            .signsGroup = names::hepatitisSigns,
            .signsCaption = "Показатели:",
            .signs =
                {
                    {.name = names::hepatitisSex, .prompt = "Пол:", .first = "Женщины", .second = "Мужчины"},
                    {.name = names::hepatitisAge,
                     .prompt = "Возраст:",
                     .first = "10-30 лет",
                     .second = "Старше 30 лет"},
                    {.name = names::hepatitisAetiology,
                     .prompt = "Этиология:",
                     .first = "Неизвестна, провоц. факторы - вакцинация, гиперинсоляция, беременность",
                     .second = "Вирусы гепатита В,С,D"},
                    {.name = names::viralMarkers,
                     .prompt = "Серологические маркеры вируса В,С или D:",
                     .first = "Отсутствуют",
                     .second = "Присутствуют"},
                    {.name = names::autoantibodies,
                     .prompt = "Наличие в крови аутоантител к гладкой мускулатуре, нуклеарных антител, к "
                               "растворимому печеночн. антигену, печеночно-панкреат. антигену:",
                     .first = "Имеется",
                     .second = "Нет"},
                    {.name = names::hepatitisCourse,
                     .prompt = "Клиническое течение заболевания:",
                     .first = "Непрерывно прогрессирующее с развитием цирроза печени",
                     .second = "Медленное с наклонностью к спонтанным ремиссиям"},
                    {.name = names::extrahepaticSigns,
                     .prompt = "Внепеченочные системные проявления:",
                     .first = "Да",
                     .second = "Нет"},
                    {.name = names::hepatitisAminotransferases,
                     .prompt = "Активность аминотрансфераз крови:",
                     .first = "Стойко повышена в 5 раз и более",
                     .second = "Колебание от субнормальных цифр до повышенных"},
                    {.name = names::liverInfiltrate,
                     .prompt = "Характер воспалительной инфильтрации в печени:",
                     .first = "Плазмоклеточная",
                     .second = "Лимфоидная"},
                    {.name = names::lupusCells,
                     .prompt = "Наличие волчаночных клеток в крови:",
                     .first = "Да",
                     .second = "Нет"},
                    {.name = names::hypergammaglobulinaemia,
                     .prompt = "Гипергаммаглобулинемия:",
                     .first = "Резко выражена (более 20 г\\л)",
                     .second = "Умеренная"},
                    {.name = names::interferonResponse,
                     .prompt = "Лечение интерфероном:",
                     .first = "Ухудшение состояния",
                     .second = "Эффективно (в фазе репликации вируса)"},
                    {.name = names::glucocorticoidResponse,
                     .prompt = "Лечение глюкокортикоидами:",
                     .first = "Эффективно",
                     .second = "Эффект не постоянен"},
                },
            .columns = 2,
            .signWidth = kit::SignWidth::narrow,
            .first = {.text = "         Аутоиммунный гепатит!"},
            .second = {.text = "Хронический вирусный гепатит!"},
            .resultGroup = names::hepatitisResultGroup,
            .resultLabel = names::hepatitisResult,
            .calc = names::hepatitisCalc,
            .again = names::hepatitisAgain,
        });
}

// Active against inactive phase of cirrhosis, from twenty-two signs in two narrow columns. In each
// sign the active-phase finding, such as progressive course, rising jaundice or positive CRP, is
// `first`, matching the "Активная фаза!" conclusion.
void buildCirrhosisPhasePage(SectionScreen &screen, QWidget *host)
{
    // signsCaption and resultGroup are left out of this designated initializer. Those members
    // therefore take whatever default the definition type gives them. The hepatitis and
    // congestive-liver pages set a result group name; this page does not.
    kit::makeTwoWayPage(
        screen, host,
        {
            .headingName = names::cirrhosisPhaseHeading,
            .heading = "Дифференциальная диагностика активной и неактивной фазы цирроза печени:",
            .signsGroup = names::cirrhosisPhaseSigns,
            .signs =
                {
                    {.name = names::cirrhosisCourse,
                     .prompt = "Течение болезни:",
                     .first = "Прогрессирующее",
                     .second = "Стабильное"},
                    {.name = names::fever, .prompt = "Повышение температуры:", .first = "Да", .second = "Нет"},
                    {.name = names::cirrhosisPhaseJaundice,
                     .prompt = "Желтуха:",
                     .first = "Увеличивается",
                     .second = "Отсутствует или стабильная (при билиарном циррозе)"},
                    {.name = names::dyspepticSigns,
                     .prompt = "Диспептические явления:",
                     .first = "Усиливаются",
                     .second = "Отсутствуют или слабо выражены"},
                    {.name = names::spiderNaevi,
                     .prompt = "Сосудистые звездочки:",
                     .first = "Появляются или увеличиваются",
                     .second = "Отсутствуют или уменьшаются"},
                    {.name = names::ascites,
                     .prompt = "Асцит:",
                     .first = "Появляется или увеличивается",
                     .second = "Отсутствует или стабилен"},
                    {.name = names::haemorrhages, .prompt = "Геморрагии:", .first = "Имеются", .second = "Отсутствуют"},
                    {.name = names::cirrhosisWeightLoss,
                     .prompt = "Похудание:",
                     .first = "Прогрессирующее",
                     .second = "Отсутствует"},
                    {.name = names::weakness,
                     .prompt = "Общая слабость:",
                     .first = "Усиливается",
                     .second = "Не прогрессирует"},
                    {.name = names::itching,
                     .prompt = "Кожный зуд:",
                     .first = "Появляется или усиливается",
                     .second = "Отсутствует или стабилен"},
                    {.name = names::dilatedVeins,
                     .prompt = "Расширение вен живота, геморроидальных, пищевода:",
                     .first = "Появляется или усиливается",
                     .second = "Отсутствует или стабильно"},
                    {.name = names::neuropsychicSigns,
                     .prompt = "Нервно-психические расстройства, астеновегетативные симпт.:",
                     .first = "Выражены значительно",
                     .second = "Отсутствуют или слабо выражены"},
                    {.name = names::cirrhosisSedimentationRate,
                     .prompt = "СОЭ:",
                     .first = "Значительно увеличена",
                     .second = "Нормальная или слегка увеличена"},
                    {.name = names::gammaGlobulins,
                     .prompt = "Уровень гамма-глобулинов в крови:",
                     .first = "Повышен",
                     .second = "Нормальный"},
                    {.name = names::lymphocyteSensitisation,
                     .prompt = "Сенсибилизация Т-лимфоцитов к печен. специф. липопротеину:",
                     .first = "Выражена",
                     .second = "Чаще отсутствует"},
                    {.name = names::immunoglobulins,
                     .prompt = "Содержание в крови иммуноглобулинов:",
                     .first = "Выраженное увеличение иммуноглобулинов всех классов",
                     .second = "Без изменений или незначительное увеличение IgA и igM"},
                    {.name = names::reactiveProtein, .prompt = "СРП:", .first = "+", .second = "-"},
                    {.name = names::cirrhosisAminotransferases,
                     .prompt = "Уровень аминотрансфераз в крови:",
                     .first = "Повышен",
                     .second = "Нормальный"},
                    {.name = names::sialicAcids,
                     .prompt = "Уровень сиаловых кислот в крови:",
                     .first = "Увеличен",
                     .second = "Нормальный"},
                    {.name = names::alphaFetoprotein,
                     .prompt = "Проба на А-эмбрионспецифический белок:",
                     .first = "Положительная",
                     .second = "Отрицательная"},
                    {.name = names::hypersplenism,
                     .prompt = "Гиперспленизм:",
                     .first = "Выражен",
                     .second = "Отсутствует или слабовыражен"},
                    {.name = names::liverBiopsy,
                     .prompt = "Пункционная биопсия печени:",
                     .first = "Очаги некроза, выр. регенер. гепатоцит., появл. многоядер. кл. гиперхроматоз ядер.",
                     .second = "Без признаков усиленной регенерации и воспалительной инфильтрации"},
                },
            .columns = 2,
            .signWidth = kit::SignWidth::narrow,
            .first = {.text = "  Активная фаза!"},
            .second = {.text = "Неактивная фаза!"},
            .resultLabel = names::cirrhosisPhaseResult,
            .calc = names::cirrhosisPhaseCalc,
            .again = names::cirrhosisPhaseAgain,
        });
}

// ---------------------------------------------------------------------------
// Chronic alcohol intoxication: seventeen weighted signs and four laboratory
// values; the total at or above 12.4 reads as abuse, in red, else green.

namespace {
// Weights in tenths.
const std::vector<kit::Input> kAlcoholSigns = {
    {.kind = kit::InputKind::Check, .name = names::obesity, .caption = "Ожирение:", .points = 1},
    {.kind = kit::InputKind::Check, .name = names::underweight, .caption = "Дефицит массы тела:", .points = 4},
    {.kind = kit::InputKind::Check,
     .name = names::hypertension,
     .caption = "Транзиторная артериальная гипертензия:",
     .points = 3},
    {.kind = kit::InputKind::Check, .name = names::tremor, .caption = "Тремор:", .points = 18},
    {.kind = kit::InputKind::Check, .name = names::polyneuropathy, .caption = "Полинейропатия:", .points = 18},
    {.kind = kit::InputKind::Check, .name = names::muscleAtrophy, .caption = "Мышечная атрофия:", .points = 11},
    {.kind = kit::InputKind::Check,
     .name = names::facialHyperaemia,
     .caption = "Гиперемия лица с сетью расширенных кожных капилляров:",
     .points = 47},
    {.kind = kit::InputKind::Check, .name = names::hyperhidrosis, .caption = "Гипергидроз:", .points = 3},
    {.kind = kit::InputKind::Check,
     .name = names::parotidEnlargement,
     .caption = "Увеличение околоушных желез:",
     .points = 26},
    {.kind = kit::InputKind::Check, .name = names::coatedTongue, .caption = "Обложенный язык:", .points = 38},
    {.kind = kit::InputKind::Check, .name = names::tattoo, .caption = "Татуировка:", .points = 11},
    {.kind = kit::InputKind::Check, .name = names::dupuytren, .caption = "Контрактура Дюпюитрена:", .points = 9},
    {.kind = kit::InputKind::Check,
     .name = names::conjunctivalCongestion,
     .caption = "Венозное полнокровие конъюнктивы:",
     .points = 11},
    {.kind = kit::InputKind::Check, .name = names::hepatomegaly, .caption = "Увеличение печени:", .points = 19},
    {.kind = kit::InputKind::Check, .name = names::telangiectasia, .caption = "Телеангиэктазии:", .points = 6},
    {.kind = kit::InputKind::Check, .name = names::palmarErythema, .caption = "Пальмарная эритема:", .points = 7},
    {.kind = kit::InputKind::Check, .name = names::gynaecomastia, .caption = "Гинекомастия:", .points = 5},
};

// A laboratory value: its edit field, the caption label above it, and what
// one unit of it adds to the score.
struct LabField {
    // Object name of the edit field for this value. The score formula reads the field's text by
    // this name, and buildAlcoholPage places the field by it.
    QString name;
    // Object name of the caption label that sits one grid row above the field.
    QString labelName;
    // Caption text. The label shows it, and alcoholScoreNotation quotes it in the help formula.
    QString caption;
    // Multiplier per unit of the value. For example, a γ-GT of 50 U/L adds 50 × 0.016 = 0.8 to the
    // score, and an MCV of 95 adds 95 × 0.06 = 5.7.
    double factor;
};
// The four laboratory values, in the order they are laid out, read by the formula and written into
// the notation. All three loops walk this vector. Adding an entry therefore adds a field, its
// caption and a notation term, and it moves the score label two rows lower.
const std::vector<LabField> kAlcoholLabs = {
    {.name = names::gammaGt,
     .labelName = names::gammaGtCaption,
     .caption = "Содержание в крови у-глютамилтранспептидазы (ЕД\\л):",
     .factor = 0.016},
    {.name = names::aspartateAminotransferase,
     .labelName = names::aspartateAminotransferaseCaption,
     .caption = "Содержание в крови аспарагиновой аминотрансферазы (ЕД\\л):",
     .factor = 0.006},
    {.name = names::alkalinePhosphatase,
     .labelName = names::alkalinePhosphataseCaption,
     .caption = "Содержание в крови щелочной фосфатазы (Ед\\л):",
     .factor = 0.01},
    {.name = names::meanCellVolume,
     .labelName = names::meanCellVolumeCaption,
     .caption = "Средний корпускулярный объем эритроцитов (мкм*3)",
     .factor = 0.06},
};

// The score of what the page shows, in the label among the fields, graded
// as shown into the verdict. A laboratory text that is not a number raises
// its conversion error before anything changes, so the user corrects it and
// presses Calculate again.
// The score as the help writes it: the signs' points and each laboratory
// value with its weight.
QString alcoholScoreNotation()
{
    // The notation starts with the signs' total and then adds one term per laboratory value.
    QString notation = QStringLiteral("Сумма = баллы признаков");
    // Each term is " + factor × «caption»". The factor is formatted by generalText, and the
    // caption goes through help::plain before it is quoted. The terms follow kAlcoholLabs order,
    // which is the same order the formula uses.
    for (const LabField &lab : kAlcoholLabs)
        notation += QStringLiteral(" + %1 × «%2»").arg(generalText(lab.factor), help::plain(lab.caption));
    // The closing remark states, in the help, the rule for a laboratory field left empty.
    return notation + QStringLiteral(" (пустое поле не добавляет ничего)");
}

// Describes the score as a formula result. Its value goes into the label named alcoholScore. The
// grader from alcoholVerdict writes into the alcoholVerdict label, the same label buildAlcoholPage
// passes as the page's resultLabel.
kit::FormulaResult alcoholScoreResult()
{
    // placedByPage is true because buildAlcoholPage itself puts the alcoholScore label into the
    // second column through inputCells. These two settings have to change together.
    return {.label = names::alcoholScore,
            .formula =
                [](const calc::Values &v) {
                    // Rebuilt on each calculation from the current field texts, so the terms
                    // always follow kAlcoholLabs in order.
                    std::vector<LabTerm> labs;
                    // Each term pairs the raw text of the field with its factor, not a parsed
                    // number. Conversion and any conversion error are left to alcoholScore.
                    for (const LabField &lab : kAlcoholLabs)
                        labs.push_back({.text = v.text(lab.name), .factor = lab.factor});
                    // alcoholScore receives v.sum() for the signs, the laboratory terms, and
                    // v.separator() to read the texts with. Its return value becomes the figure in
                    // the alcoholScore label.
                    return alcoholScore(v.sum(), labs, v.separator());
                },
            .verdict = alcoholVerdict(names::alcoholVerdict),
            .placedByPage = true,
            .notation = alcoholScoreNotation()};
}
} // namespace

// Built with kit::Page directly rather than the two-way helper. Its inputs are weighted checkboxes
// and number fields, not two-option signs. The score label and the lab captions also need hand
// placement in the second column.
void buildAlcoholPage(SectionScreen &screen, QWidget *host)
{
    // The signs in the first column, each laboratory field under its caption
    // in the second, the score below them.
    std::vector<kit::Input> inputs = kAlcoholSigns;
    // Extra grid cells inside the input group: one caption per laboratory value, then the score
    // label.
    std::vector<kit::Place> captions;
    // Grid row of the next caption in column 1. Each laboratory value takes two rows, its caption
    // and then its field.
    int row = 0;
    for (const LabField &lab : kAlcoholLabs) {
        // The field goes one row under its caption. With four values the captions land on rows 0,
        // 2, 4 and 6 and the fields on rows 1, 3, 5 and 7. The fields are appended after the
        // seventeen sign inputs, so they follow them in the inputs list.
        inputs.push_back({.kind = kit::InputKind::Field, .name = lab.name, .row = row + 1, .column = 1});
        // The caption label gets labelName as its object name, so other code can find it by name.
        captions.push_back(kit::cell(kit::label(lab.labelName, lab.caption, std::nullopt, true), row, 1));
        // Skips past both the caption row and the field row.
        row += 2;
    }
    // After the loop, row is 8 (four values × 2 rows), so the score label sits directly below the
    // last field in column 1. atLeast gives the label a minimum size, so it keeps room before any
    // score is written.
    captions.push_back(
        kit::cell(kit::atLeast(kit::label(names::alcoholScore, QString(), Look::scoreFigure), 0, 60), row, 1, 4, 1));
    // The input group receives the seventeen checkboxes and four fields as inputs, and the
    // captions and score label as inputCells. With format unit 10, points are in tenths. For
    // example, checking tremor and polyneuropathy gives 18 + 18 = 36, shown as 3.6 against the
    // 12.4 threshold. The page pointer is used below only to look up the verdict label.
    auto *page = new kit::Page(
        screen, host,
        {.inputs = std::move(inputs),
         .inputGroup = names::alcoholSigns,
         .inputGroupCaption = "Клинические признаки и лабораторные тесты:",
         .headingName = names::alcoholHeading,
         .heading = "Клинические и лабораторные признаки для диагностики хронической алкогольной интоксикации:",
         .resultGroup = names::alcoholResultGroup,
         .resultGroupCaption = "Заключение:",
         .resultLabel = names::alcoholVerdict,
         .resultLook = Look::conclusion,
         .format = {.unit = 10}, // the signs' points are tenths
         .calcName = names::alcoholCalc,
         .againName = names::alcoholAgain,
         .formulas = {alcoholScoreResult()},
         .inputCells = std::move(captions)});
    // Found by the same name passed as resultLabel and as the grader's target in
    // alcoholScoreResult.
    QLabel *verdict = page->label(names::alcoholVerdict);
    verdict->setMinimumWidth(640); // the longer verdict, with its leading spaces
}

// ---------------------------------------------------------------------------
// Liver cirrhosis versus congestive liver, with the percent panel.

void buildCongestiveLiverPage(SectionScreen &screen, QWidget *host)
{
    // Liver cirrhosis against congestive liver when ascites is present, from sixteen signs in two
    // narrow columns. In each sign the cirrhosis finding is `first`, for example a sharp dense
    // liver edge, no Plesh sign, and marked splenomegaly. Unlike the other two-way pages, both
    // conclusions also name a caption label, a value label and a bar. Together with percentGroup
    // these make up the percent panel: one row per conclusion, with the caption texts "Цирроз
    // печени:" and "Застойная печень:".
    kit::makeTwoWayPage(
        screen, host,
        {
            .headingName = names::congestiveHeading,
            .heading = "Дифференциальная диагностика цирроза печени и \"застойной печени\" при наличии асцитического "
                       "синдрома:",
            .signsGroup = names::congestiveSigns,
            .signs =
                {
                    {.name = names::rightUpperQuadrantPain,
                     .prompt = "Боли и ощущение тяжести в правом подреберье:",
                     .first = "Есть но незначительные",
                     .second = "Есть и выраженные"},
                    {.name = names::flatulence,
                     .prompt = "Метеоризм:",
                     .first = "Нет или незначителен",
                     .second = "Есть, выраженный"},
                    {.name = names::nauseaVomiting, .prompt = "Тошнота, рвота:", .first = "Нет", .second = "Да"},
                    {.name = names::haemorrhagicSyndrome,
                     .prompt = "Геморрагический синдром:",
                     .first = "Есть",
                     .second = "Нет"},
                    {.name = names::congestiveJaundice,
                     .prompt = "Желтуха:",
                     .first = "Нет или незначительная",
                     .second = "Есть, выраженная"},
                    {.name = names::liverEdge,
                     .prompt = "Край печени:",
                     .first = "Острый, плотный, малоболезненный",
                     .second = "Закругленный, плотно-эластический, болезненный"},
                    {.name = names::pleshSign,
                     .prompt = "Симптом Плеша (гепатоюгулярный рефлекс):",
                     .first = "Отсутствует",
                     .second = "Имеется"},
                    {.name = names::splenomegaly,
                     .prompt = "Спленомегалия:",
                     .first = "Выражена значительно",
                     .second = "Нет или незначительная"},
                    {.name = names::spiderNaeviPalms,
                     .prompt = "\"Сосудистые звездочки\", \"печеночные ладони\":",
                     .first = "Имеются",
                     .second = "Отсутствуют"},
                    {.name = names::collateralCirculation,
                     .prompt = "Признаки коллатерального кровотока:",
                     .first = "Имеются",
                     .second = "Отсутствуют"},
                    {.name = names::diureticEffect,
                     .prompt = "Эффект диуретической терапии:",
                     .first = "Уменьшение асцита",
                     .second = "Уменьшение отеков, размеров печени"},
                    {.name = names::cytolysis,
                     .prompt = "Синдром цитолиза:",
                     .first = "Имеется, выражен значительно",
                     .second = "Нет или незначителен"},
                    {.name = names::hypoalbuminaemia,
                     .prompt = "Гипоальбуминемия:",
                     .first = "Имеется",
                     .second = "Отсутствует"},
                    {.name = names::hypocholesterolaemia,
                     .prompt = "Гипохолестеринемия:",
                     .first = "Имеется",
                     .second = "Отсутствует"},
                    {.name = names::mesenchymalInflammation,
                     .prompt = "Мезенхимально-воспалительный синдром:",
                     .first = "Выражен",
                     .second = "Отсутствует"},
                    {.name = names::hyperbilirubinaemia,
                     .prompt = "Гипербилирубинемия:",
                     .first = "Имеется и выражена",
                     .second = "Нет или незначительна"},
                },
            .columns = 2,
            .signWidth = kit::SignWidth::narrow,
            .first = {.text = "Цирроз печени!",
                      .caption = "Цирроз печени:",
                      .captionName = names::cirrhosisShareCaption,
                      .valueName = names::cirrhosisShare,
                      .barName = names::cirrhosisBar},
            .second = {.text = "Застойная печень!",
                       .caption = "Застойная печень:",
                       .captionName = names::congestiveShareCaption,
                       .valueName = names::congestiveShare,
                       .barName = names::congestiveBar},
            .resultGroup = names::congestiveResultGroup,
            .resultLabel = names::congestiveResult,
            .percentGroup = names::congestiveSharesGroup,
            .calc = names::congestiveCalc,
            .again = names::congestiveAgain,
        });
}

} // namespace tes::gi
