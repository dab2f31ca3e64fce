// The intestine pages: chronic enteritis versus chronic non-ulcerative
// colitis, enteral versus pancreatic insufficiency, colonic dyskinesia versus
// chronic colitis.

#include "screens/digestive/digestive_names.h"
#include "screens/digestive/digestive_pages.h"

namespace tes::gi {

// Builds three two-way differential pages for the intestine: chronic enteritis against chronic
// non-ulcerative colitis, enteral against pancreatic insufficiency, and colonic dyskinesia against
// chronic colitis. Each function holds only data: one designated-initializer definition with a
// heading, a group of two-option signs, a conclusion group, two conclusion texts and the names of
// its Calculate and Again controls. That definition goes through twoWayDef and then, with the
// screen and host widget, to buildPage, which does the layout and the deciding. In each sign,
// checked against its page, the option typical of the first conclusion is `first` and the one
// typical of the second is `second`. Widgets are found by object name, either a literal such as
// "ComboBox30" or a constant from digestive_names.h.
void buildEnteritisPage(SectionScreen &screen, QWidget *host)
{
    // Twenty signs: ComboBox30, ComboBox32 and ComboBox34 to ComboBox50, plus the steatorrhoea
    // sign named through names. Each `first` is the enteritis finding and each `second` the
    // colitis finding. For example, stool "до 6-8 раз в сутки" pairs with "Хронический энтерит!"
    // and "10-15 раз в сутки" with the colitis verdict. A new sign must keep that order. The
    // steatorrhoea sign is the only one here whose prompt has no colon; its againPrompt is the
    // same text with the colon. The nine leading spaces of the first conclusion are part of the
    // string handed to buildPage, so keep them when editing the wording.
    buildPage(
        screen, host,
        twoWayDef({
            .headingName = "Label5",
            .heading = "Дифференциальная диагностика хронического энтерита и хронического неязвенного колита:",
            .signsGroup = "GroupBox5",
            .signsCaption = "Признаки:",
            .signs =
                {
                    {.name = "ComboBox30",
                     .prompt = "Частота стула при диарее:",
                     .first = "до 6-8 раз в сутки",
                     .second = "10-15 раз в сутки"},
                    {.name = "ComboBox32",
                     .prompt = "Объем каловых масс:",
                     .first = "Полифекалия (больше 300г. за сутки)",
                     .second = "Не увеличен или незначительно"},
                    {.name = names::steatorrhoea,
                     .prompt = "Стеаторея",
                     .first = "Да",
                     .second = "Нет",
                     .againPrompt = "Стеаторея:"},
                    {.name = "ComboBox34",
                     .prompt = "Видимые остатки непереваренной пищи в кале:",
                     .first = "Да",
                     .second = "Нет"},
                    {.name = "ComboBox35",
                     .prompt = "Слизь на поверхности кала:",
                     .first = "Небольшое количество",
                     .second = "В большом количестве"},
                    {.name = "ComboBox36", .prompt = "Кровь в кале:", .first = "Нет", .second = "Да"},
                    {.name = "ComboBox37",
                     .prompt = "Локализация боли в животе:",
                     .first = "В околопупочной области",
                     .second = "В подвздошной областях и боковых отделах живота"},
                    {.name = "ComboBox38", .prompt = "Тенезмы:", .first = "Нет", .second = "Да"},
                    {.name = "ComboBox39",
                     .prompt = "Чувство неполного опорожнения кишечника:",
                     .first = "Нет",
                     .second = "Да"},
                    {.name = "ComboBox40", .prompt = "Похудание:", .first = "Значительное", .second = "Незначительное"},
                    {.name = "ComboBox41",
                     .prompt = "Трофические расстройства (выпадение волос, ломкость ногтей):",
                     .first = "Да",
                     .second = "Нет"},
                    {.name = "ComboBox42", .prompt = "Болезненность в точке Поргеса:", .first = "Да", .second = "Нет"},
                    {.name = "ComboBox43",
                     .prompt = "Спазм, урчание, болезненность терминал. отрезка подвздошной к.:",
                     .first = "Да",
                     .second = "Нет"},
                    {.name = "ComboBox44", .prompt = "Анемия:", .first = "Да", .second = "Нет"},
                    {.name = "ComboBox45", .prompt = "Гипопротеинемия с отеками:", .first = "Да", .second = "Нет"},
                    {.name = "ComboBox46",
                     .prompt = "Пальпаторная болезненность толстой кишки:",
                     .first = "Нет",
                     .second = "Да"},
                    {.name = "ComboBox47",
                     .prompt = "Шум плеска в слепой кишке при пальпации:",
                     .first = "Да",
                     .second = "Нет"},
                    {.name = "ComboBox48",
                     .prompt = "Копрограмма:",
                     .first = "Непереваренная клетчатка, крахмал, мышечные волокна",
                     .second = "Слизь, лейкоциты, клетки кишечного эпителия, эритроциты"},
                    {.name = "ComboBox49",
                     .prompt = "Нарушения всасывательной функции тонкой кишки:",
                     .first = "Да",
                     .second = "Нет"},
                    {.name = "ComboBox50",
                     .prompt = "Колоноскопия:",
                     .first = "Нет изменений",
                     .second = "Воспалительные изменения в толстой кишке"},
                },
            .resultGroup = "GroupBox6",
            .resultCaption = "Заключение:",
            .resultLabel = names::enteritisResult,
            .first = "         Хронический энтерит!",
            .second = "Хронический неязвенный колит!",
            .calc = names::enteritisCalc,
            .again = names::enteritisAgain,
        }));
}

// Enteral against pancreatic insufficiency. It is built the same way as the enteritis page, but it
// uses its own widget names and its own result, Calculate and Again names.
void buildInsufficiencyPage(SectionScreen &screen, QWidget *host)
{
    // Thirteen signs: ComboBox31, ComboBox51 to ComboBox61, and the absorption sign. ComboBox31 is
    // here although ComboBox30 and ComboBox32 are on the enteritis page, so these numbers only
    // identify widgets and say nothing about order. The heading speaks of enteral and pancreatic
    // insufficiency, but the verdicts read "Хронический энтерит!" and "Хронический панкреатит!".
    // Each sign's `first` is the enteritis finding, for example pain around the navel and no
    // girdle pain, and `second` the pancreatitis finding. The enteritis text has three leading
    // spaces here and nine on the other page. Each string is used only on its own page.
    buildPage(
        screen, host,
        twoWayDef({
            .headingName = "Label7",
            .heading = "Дифференциальная диагностика энтеральной и панкреатической недостаточности:",
            .signsGroup = "GroupBox7",
            .signsCaption = "Признаки:",
            .signs =
                {
                    {.name = "ComboBox31", .prompt = "Сильные боли в животе:", .first = "Нет", .second = "Да"},
                    {.name = "ComboBox51",
                     .prompt = "Локализация боли:",
                     .first = "В околопупочной области и правой подвздошной области",
                     .second = "В верхней половине живота"},
                    {.name = "ComboBox52", .prompt = "Опоясывающий характер боли:", .first = "Нет", .second = "Да"},
                    {.name = "ComboBox53", .prompt = "Рвота:", .first = "Нет", .second = "Да"},
                    {.name = "ComboBox54",
                     .prompt = "Данные пальпации живота:",
                     .first = "Болезненность в т. Поргеса, урчание при прощупывании терм. отрезка подвздошной кишки",
                     .second = "Болезненность в проекции поджелудочной железы"},
                    {.name = "ComboBox55",
                     .prompt = "Желтуха:",
                     .first = "Нет",
                     .second = "Да (при псевдотуморозной форме, увелич. головки поджел. железы)"},
                    {.name = "ComboBox56", .prompt = "Сахарный диабет:", .first = "Нет", .second = "Да"},
                    {.name = "ComboBox57",
                     .prompt = "Поджелудочная железа при УЗИ:",
                     .first = "Не изменена",
                     .second = "Диффузные изменения, увеличена"},
                    {.name = "ComboBox58", .prompt = "Гипопротеинемия:", .first = "Да", .second = "Нет"},
                    {.name = "ComboBox59", .prompt = "Гипокальциемия:", .first = "Да", .second = "Нет"},
                    {.name = "ComboBox60", .prompt = "Анемия:", .first = "Да", .second = "Нет"},
                    {.name = "ComboBox61",
                     .prompt = "Активность ферментов в биоптате кишки:",
                     .first = "Снижена",
                     .second = "Нормальная"},
                    // "способноcть" at start has a Latin "c" before "ть"; the Again prompt is all Cyrillic.
                    {.name = names::absorption,
                     .prompt = "Всасывательная способноcть тонкой кишки:",
                     .first = "Снижена",
                     .second = "Нормальная",
                     .againPrompt = "Всасывательная способность тонкой кишки:"},
                },
            .resultGroup = "GroupBox8",
            .resultCaption = "Заключение:",
            .resultLabel = names::insufficiencyResult,
            .first = "   Хронический энтерит!",
            .second = "Хронический панкреатит!",
            .calc = names::insufficiencyCalc,
            .again = names::insufficiencyAgain,
        }));
}

// Colonic dyskinesia against chronic colitis. It has ten signs, with the dyskinesia finding first
// in each.
void buildDyskinesiaPage(SectionScreen &screen, QWidget *host)
{
    // Several option texts here are split into adjacent string literals, which the compiler joins
    // into one. The space at the end of the first piece, as in "заболевания других органов, ", is
    // the only separator between the pieces; without it the words run together. The signs run from
    // ComboBox63 to ComboBox72. This page's resultCaption is "Заключение" with no colon, while the
    // other two pages use "Заключение:". Each caption is shown as written.
    buildPage(
        screen, host,
        twoWayDef({
            .headingName = "Label9",
            .heading = "Дифференциальная диагностика дискинезии толстой кишки и хронического колита:",
            .signsGroup = "GroupBox9",
            .signsCaption = "Признаки:",
            .signs =
                {
                    {.name = "ComboBox63",
                     .prompt = "Этиологические факторы:",
                     .first = "Психоэмоциональные травмы, перенесенные операции, заболевания других органов, "
                              "алиментарные нарушения",
                     .second = "Инфекции (особенно дизентерия), дисбактериоз, сенсибилизация к аутофлоре"},
                    {.name = "ComboBox64",
                     .prompt = "Связь обострения с психогенными факторами:",
                     .first = "Отчетливая",
                     .second = "Отсутствует"},
                    {.name = "ComboBox65",
                     .prompt = "Симптомы вегето-сосудистой лабильности:",
                     .first = "Выражены",
                     .second = "Отсутствуют или нерезко выражены"},
                    {.name = "ComboBox66",
                     .prompt = "Пальпация живота:",
                     .first = "Отсутствие выраженной болезненности кишки, зон кожной гипертензии, иногда определяются "
                              "спастические и растянутые участки",
                     .second = "Выраженные зоны кожной гиперестезии в подвздошной и поясничной областях, болезненность "
                               "кишки, ограничение подвижности"},
                    {.name = "ComboBox67",
                     .prompt = "Характер стула:",
                     .first = "Запор, иногда с чередованием с кратковременным поносом, кал без слизи, отсутствуют "
                              "непереваренные остатки пищи",
                     .second = "Понос, примеси крови, слизи, остатков пищи, ложные и императивные позывы"},
                    {.name = "ComboBox68",
                     .prompt = "Копрологические данные:",
                     .first = "Отсутствуют воспалительные элементы, иногда признаки ускорения и замедления моторики "
                              "толстой кишки",
                     .second = "Воспалительный синдром (лейкоциты, слизь, положительная р-ция Трибуле), частые "
                               "признаки нарушения пищева-ия, увелич. содер. киш. ферментов"},
                    {.name = "ComboBox69",
                     .prompt = "Эндоскопия:",
                     .first = "Слизистая оболочка нормальной окраски, иногда незначительная гиперемия, наложение слизи",
                     .second = "Атрофия, гиперемия, язвы, явления криптита, усиленного слизеобразования"},
                    {.name = "ComboBox70",
                     .prompt = "Биопсия толстой кишки:",
                     .first = "Без патологии или признаки колопатии, поверхностное воспаление",
                     .second = "Воспалительные дистрофические, атрофические изменения слизистой оболочки"},
                    {.name = "ComboBox71",
                     .prompt = "Иммунобиологическое состояние:",
                     .first = "Без существенных изменений",
                     .second = "Снижение неспецифической резистентности, сенсибилизация к аутомикрофлоре"},
                    {.name = "ComboBox72",
                     .prompt = "Рентгенологические данные:",
                     .first = "Без патологии или спастическая гаустрация, неравномерная моторика, прерывистое "
                              "наполнение кишки",
                     .second = "Изменение рельефа слизистой оболочки кишки, утолщение стенок, язвы, периопроцесс"},
                },
            .resultGroup = "GroupBox10",
            .resultCaption = "Заключение",
            .resultLabel = names::dyskinesiaResult,
            .first = "       Дискинезия!",
            .second = "Хронический колит!",
            .calc = names::dyskinesiaCalc,
            .again = names::dyskinesiaAgain,
        }));
}

} // namespace tes::gi
