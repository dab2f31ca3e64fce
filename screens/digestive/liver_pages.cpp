// The liver pages: autoimmune versus chronic viral hepatitis, active versus
// inactive phase of cirrhosis, the chronic alcohol intoxication score, and
// liver cirrhosis versus congestive liver with its percent panel.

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

void buildHepatitisPage(SectionScreen &screen, QWidget *host)
{
    buildPage(screen, host,
              twoWayDef({
                  .headingName = "Label11",
                  .heading = "Дифференциальная диагностика хронического вирусного и аутоимунного гепатита:",
                  .signsGroup = "GroupBox11",
                  .signsCaption = "Показатели:",
                  .signs =
                      {
                          {.name = "ComboBox73", .prompt = "Пол:", .first = "Женщины", .second = "Мужчины"},
                          {.name = "ComboBox74", .prompt = "Возраст:", .first = "10-30 лет", .second = "Старше 30 лет"},
                          {.name = "ComboBox75",
                           .prompt = "Этиология:",
                           .first = "Неизвестна, провоц. факторы - вакцинация, гиперинсоляция, беременность",
                           .second = "Вирусы гепатита В,С,D"},
                          {.name = "ComboBox76",
                           .prompt = "Серологические маркеры вируса В,С или D:",
                           .first = "Отсутствуют",
                           .second = "Присутствуют"},
                          {.name = "ComboBox77",
                           .prompt = "Наличие в крови аутоантител к гладкой мускулатуре, нуклеарных антител, к "
                                     "растворимому печеночн. антигену, печеночно-панкреат. антигену:",
                           .first = "Имеется",
                           .second = "Нет"},
                          {.name = "ComboBox78",
                           .prompt = "Клиническое течение заболевания:",
                           .first = "Непрерывно прогрессирующее с развитием цирроза печени",
                           .second = "Медленное с наклонностью к спонтанным ремиссиям"},
                          {.name = "ComboBox79",
                           .prompt = "Внепеченочные системные проявления:",
                           .first = "Да",
                           .second = "Нет"},
                          {.name = "ComboBox80",
                           .prompt = "Активность аминотрансфераз крови:",
                           .first = "Стойко повышена в 5 раз и более",
                           .second = "Колебание от субнормальных цифр до повышенных"},
                          {.name = "ComboBox81",
                           .prompt = "Характер воспалительной инфильтрации в печени:",
                           .first = "Плазмоклеточная",
                           .second = "Лимфоидная"},
                          {.name = "ComboBox82",
                           .prompt = "Наличие волчаночных клеток в крови:",
                           .first = "Да",
                           .second = "Нет"},
                          {.name = "ComboBox83",
                           .prompt = "Гипергаммаглобулинемия:",
                           .first = "Резко выражена (более 20 г\\л)",
                           .second = "Умеренная"},
                          {.name = "ComboBox84",
                           .prompt = "Лечение интерфероном:",
                           .first = "Ухудшение состояния",
                           .second = "Эффективно (в фазе репликации вируса)"},
                          {.name = "ComboBox85",
                           .prompt = "Лечение глюкокортикоидами:",
                           .first = "Эффективно",
                           .second = "Эффект не постоянен"},
                      },
                  .resultGroup = "GroupBox12",
                  .resultCaption = "Заключение:",
                  .resultLabel = names::hepatitisResult,
                  .first = "         Аутоимунный гепатит!",
                  .second = "Хронический вирусный гепатит!",
                  .calc = names::hepatitisCalc,
                  .again = names::hepatitisAgain,
              }));
}

void buildCirrhosisPhasePage(SectionScreen &screen, QWidget *host)
{
    buildPage(
        screen, host,
        twoWayDef({
            .headingName = "Label13",
            .heading = "Дифференциальная диагностика активной и неактивной фазы цирроза печени:",
            .signsGroup = "GroupBox13",
            .signsCaption = "Признаки:",
            .signs =
                {
                    {.name = "ComboBox86",
                     .prompt = "Течение болезни:",
                     .first = "Прогрессирующее",
                     .second = "Стабильное"},
                    {.name = "ComboBox87", .prompt = "Повышение температуры:", .first = "Да", .second = "Нет"},
                    {.name = "ComboBox88",
                     .prompt = "Желтуха:",
                     .first = "Увеличивается",
                     .second = "Отсутствует или стабильная (при билиарном циррозе)"},
                    {.name = "ComboBox89",
                     .prompt = "Диспептические явления:",
                     .first = "Усиливаются",
                     .second = "Отсутствуют или слабо выражены"},
                    {.name = "ComboBox90",
                     .prompt = "Сосудистые звездочки:",
                     .first = "Появляются или увеличиваются",
                     .second = "Отсутствуют или уменьшаются"},
                    {.name = "ComboBox91",
                     .prompt = "Асцит:",
                     .first = "Появляется или увеличивается",
                     .second = "Отсутствует или стабилен"},
                    {.name = "ComboBox92", .prompt = "Геморрагии:", .first = "Имеются", .second = "Отсутствуют"},
                    {.name = "ComboBox93", .prompt = "Похудание:", .first = "Прогрессирующее", .second = "Отсутствует"},
                    {.name = "ComboBox94",
                     .prompt = "Общая слабость:",
                     .first = "Усиливается",
                     .second = "Не прогрессирует"},
                    {.name = "ComboBox95",
                     .prompt = "Кожный зуд:",
                     .first = "Появляется или усиливается",
                     .second = "Отсутствует или стабилен"},
                    {.name = "ComboBox96",
                     .prompt = "Расширение вен живота, геморроидальных, пищевода:",
                     .first = "Появляется или усиливается",
                     .second = "Отсутствует или стабильно"},
                    {.name = "ComboBox97",
                     .prompt = "Нервно-психические расстройства, астеновегетативные симпт.:",
                     .first = "Выражены значительно",
                     .second = "Отсутствуют или слабо выражены"},
                    {.name = "ComboBox98",
                     .prompt = "СОЭ:",
                     .first = "Значительно увеличена",
                     .second = "Нормальная или слегка увеличена"},
                    {.name = "ComboBox99",
                     .prompt = "Уровень гамма-глобулинов в крови:",
                     .first = "Повышен",
                     .second = "Нормальный"},
                    {.name = "ComboBox100",
                     .prompt = "Сенсибилизация Т-лимфоцитов к печен. специф. липопротеину:",
                     .first = "Выражена",
                     .second = "Чаще отсутствует"},
                    {.name = "ComboBox101",
                     .prompt = "Содержание в крови иммуноглобулинов:",
                     .first = "Выраженное увеличение иммуноглобулинов всех классов",
                     .second = "Без изменений или незначительное увеличение IgA и igM"},
                    {.name = "ComboBox102", .prompt = "СРП:", .first = "+", .second = "-"},
                    {.name = "ComboBox103",
                     .prompt = "Уровень аминотрансфераз в крови:",
                     .first = "Повышен",
                     .second = "Нормальный"},
                    {.name = "ComboBox104",
                     .prompt = "Уровень сиаловых кислот в крови:",
                     .first = "Увеличен",
                     .second = "Нормальный"},
                    {.name = "ComboBox105",
                     .prompt = "Проба на А-эмбрионспецифический белок:",
                     .first = "Положительная",
                     .second = "Отрицательная"},
                    {.name = "ComboBox106",
                     .prompt = "Гиперспленизм:",
                     .first = "Выражен",
                     .second = "Отсутствует или слабовыражен"},
                    {.name = "ComboBox107",
                     .prompt = "Пункционная биопсия печени:",
                     .first = "Очаги некроза, выр. регенер. гепатоцит., появл. многоядер. кл. гиперхроматоз ядер.",
                     .second = "Без признаков усиленной регенерации и воспалительной инфильтрации"},
                },
            .resultGroup = {}, // a nameless group
            .resultCaption = "Заключение:",
            .resultLabel = names::cirrhosisPhaseResult,
            .first = "  Активная фаза!",
            .second = "Неактивная фаза!",
            .calc = names::cirrhosisPhaseCalc,
            .again = names::cirrhosisPhaseAgain,
        }));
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
     .caption = "Венозное полнокровие конъюктивы:",
     .points = 11},
    {.kind = kit::InputKind::Check, .name = names::hepatomegaly, .caption = "Увеличение печени:", .points = 19},
    {.kind = kit::InputKind::Check, .name = names::telangiectasia, .caption = "Телеангиэктазии:", .points = 6},
    {.kind = kit::InputKind::Check, .name = names::palmarErythema, .caption = "Пальмарная эритема:", .points = 7},
    {.kind = kit::InputKind::Check, .name = names::gynaecomastia, .caption = "Гинекомастия:", .points = 5},
};

// A laboratory value: its edit field, the caption label above it, and what
// one unit of it adds to the score.
struct LabField {
    QString name;
    QString labelName;
    QString caption;
    double factor;
};
const std::vector<LabField> kAlcoholLabs = {
    {.name = names::gammaGt,
     .labelName = "Label16",
     .caption = "Содержание в крови у-глютамилтранспептидазы (ЕД\\л):",
     .factor = 0.016},
    {.name = names::aspartateAminotransferase,
     .labelName = "Label17",
     .caption = "Содержание в крови аспарагиновой аминотрансферазы (ЕД\\л):",
     .factor = 0.006},
    {.name = names::alkalinePhosphatase,
     .labelName = "Label18",
     .caption = "Содержание в крови щелочной фосфатазы (Ед\\л):",
     .factor = 0.01},
    {.name = names::meanCellVolume,
     .labelName = "Label19",
     .caption = "Средний корпускулярный объем эритроцитов (мкм*3)",
     .factor = 0.06},
};

constexpr long long kAbuseThresholdTenths = 124;
const QString kAbuse = QStringLiteral("Пациент может считаться злоупотребляющим алкоголем!");
const QString kNoAbuse = QStringLiteral("              Пациент не злоупотребляет алкоголем!");

// The score of what the page shows; a laboratory text that is not a number
// raises its conversion error.
AlcoholScore scoreOf(const kit::Page &page)
{
    const kit::PageReading reading = page.reading();
    std::vector<LabTerm> labs;
    for (const LabField &lab : kAlcoholLabs)
        labs.push_back({.text = reading.text(lab.name), .factor = lab.factor});
    return alcoholScore(reading.sum(), labs, kAbuseThresholdTenths, decimalSeparator());
}

// Every field is read before anything changes: a bad one leaves the page as
// it was, so the user corrects it and presses Calculate again.
void checkAlcoholFields(kit::Page &page) { scoreOf(page); }

void writeAlcoholScore(kit::Page &page)
{
    const AlcoholScore score = scoreOf(page);
    page.setText(names::alcoholVerdict, score.abuse ? kAbuse : kNoAbuse);
    QLabel *total = page.label(names::alcoholScore);
    applyLook(total, score.abuse ? Look::scoreAlarm : Look::scoreClear);
    total->setText(generalText(score.total, decimalSeparator()));
}

void clearAlcoholScore(kit::Page &page) { page.setText(names::alcoholScore, QString()); }
} // namespace

void buildAlcoholPage(SectionScreen &screen, QWidget *host)
{
    // The signs in the first column, each laboratory field under its caption
    // in the second, the score below them.
    std::vector<kit::Input> inputs = kAlcoholSigns;
    int row = 0;
    for (const LabField &lab : kAlcoholLabs) {
        inputs.push_back({.kind = kit::InputKind::Field, .name = lab.name, .row = row + 1, .column = 1});
        row += 2;
    }
    auto *page = buildPage(
        screen, host,
        {.inputs = std::move(inputs),
         .inputGroup = "GroupBox14",
         .inputGroupCaption = "Клинические признаки и лабораторные тесты:",
         .headingName = "Label15",
         .heading = "Клинические и лабораторные признаки для диагностики хронической алкогольной интоксикации:",
         .resultGroup = "GroupBox15",
         .resultGroupCaption = "Заключение:",
         .resultLabel = names::alcoholVerdict,
         .resultLook = Look::conclusion,
         .calcName = names::alcoholCalc,
         .againName = names::alcoholAgain,
         .steps = {kit::Step::ShowAgain, kit::Step::Hook},
         .check = checkAlcoholFields,
         .onCalculate = writeAlcoholScore,
         .onAgain = clearAlcoholScore});
    QLabel *verdict = page->label(names::alcoholVerdict);
    verdict->setMinimumWidth(640); // the longer verdict, with its leading spaces

    row = 0;
    for (const LabField &lab : kAlcoholLabs) {
        QLabel *caption = makeLabel(lab.labelName, lab.caption);
        caption->setWordWrap(true);
        page->inputGrid()->addWidget(caption, row, 1);
        page->adopt(caption);
        row += 2;
    }
    QLabel *score = makeLabel(names::alcoholScore, QString());
    applyLook(score, Look::scoreFigure);
    score->setMinimumHeight(60);
    page->inputGrid()->addWidget(score, row, 1, 4, 1);
    page->adopt(score);
}

// ---------------------------------------------------------------------------
// Liver cirrhosis versus congestive liver, with the percent panel.

void buildCongestiveLiverPage(SectionScreen &screen, QWidget *host)
{
    kit::PageDef def = twoWayDef({
        .headingName = "Label22",
        .heading =
            "Дифференциальная диагностика цирроза печени и \"застойной печени\" при наличии асцитического синдрома:",
        .signsGroup = "GroupBox16",
        .signsCaption = "Признаки:",
        .signs =
            {
                {.name = "ComboBox108",
                 .prompt = "Боли и ощущение тяжести в правом подреберье:",
                 .first = "Есть но незначительные",
                 .second = "Есть и выраженные"},
                {.name = "ComboBox109",
                 .prompt = "Метеоризм:",
                 .first = "Нет или незначителен",
                 .second = "Есть, выраженный"},
                {.name = "ComboBox110", .prompt = "Тошнота, рвота:", .first = "Нет", .second = "Да"},
                {.name = "ComboBox111", .prompt = "Гемморагический синдром:", .first = "Есть", .second = "Нет"},
                {.name = "ComboBox112",
                 .prompt = "Желтуха:",
                 .first = "Нет или незначительная",
                 .second = "Есть, выраженная"},
                {.name = "ComboBox113",
                 .prompt = "Край печени:",
                 .first = "Острый, плотный, малоболезненный",
                 .second = "Закругленный, плотно-эластический, болезненный"},
                {.name = "ComboBox114",
                 .prompt = "Симптом Плеша (гепатоюгулярный рефлекс):",
                 .first = "Отсутствует",
                 .second = "Имеется"},
                {.name = "ComboBox115",
                 .prompt = "Спленомегалия:",
                 .first = "Выражена значительно",
                 .second = "Нет или незначительная"},
                {.name = "ComboBox116",
                 .prompt = "\"Сосудистые звездочки\", \"печеночные ладони\":",
                 .first = "Имеются",
                 .second = "Отсутствуют"},
                {.name = "ComboBox117",
                 .prompt = "Признаки коллатерального кровотока:",
                 .first = "Имеются",
                 .second = "Отсутствуют"},
                {.name = "ComboBox118",
                 .prompt = "Эффект диуретической терапии:",
                 .first = "Уменьшение асцита",
                 .second = "Уменьшение отеков, размеров печени"},
                {.name = "ComboBox119",
                 .prompt = "Синдром цитолиза:",
                 .first = "Имеется, выражен значительно",
                 .second = "Нет или незначителен"},
                {.name = "ComboBox120", .prompt = "Гипоальбуминемия:", .first = "Имеется", .second = "Отсутствует"},
                {.name = "ComboBox121", .prompt = "Гипохолестеринемия:", .first = "Имеется", .second = "Отсутствует"},
                {.name = "ComboBox122",
                 .prompt = "Мезенхемально-воспалительный синдром:",
                 .first = "Выражен",
                 .second = "Отсутствует"},
                {.name = "ComboBox123",
                 .prompt = "Гипербилирубинемия:",
                 .first = "Имеется и выражена",
                 .second = "Нет или незначительна"},
            },
        .resultGroup = "GroupBox17",
        .resultCaption = "Заключение:",
        .resultLabel = names::congestiveResult,
        .first = "Цирроз печени!",
        .second = "Застойная печень!",
        .calc = names::congestiveCalc,
        .again = names::congestiveAgain,
    });
    def.conclusions[0].caption = "Цирроз печени:";
    def.conclusions[0].captionName = "Label24";
    def.conclusions[0].valueName = names::cirrhosisShare;
    def.conclusions[0].barName = names::cirrhosisBar;
    def.conclusions[1].caption = "Застойная печень:";
    def.conclusions[1].captionName = "Label25";
    def.conclusions[1].valueName = names::congestiveShare;
    def.conclusions[1].barName = names::congestiveBar;
    def.percentGroup = "GroupBox18";
    // The buttons swap last: an empty tally fails in the percent panel with
    // Calculate still shown.
    def.steps = {kit::Step::Conclusion, kit::Step::Percent, kit::Step::ShowAgain};
    buildPage(screen, host, std::move(def));
}

} // namespace tes::gi
