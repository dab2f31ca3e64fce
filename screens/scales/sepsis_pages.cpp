// The fat embolism page (weighted criteria summed into an index on
// "Расчет") and the sepsis page: two staged ladders of check boxes, one for
// adults and one for children, that name the stage reached in one shared
// label as soon as a box is clicked. A stage's boxes are enabled once the
// stage before it is reached; each ladder has its own "Очистить!".

#include "framework/widgets/errordisplay.h"
#include "framework/widgets/ladderpage.h"
#include "framework/widgets/pagekit.h"
#include "framework/widgets/style.h"
#include "screens/scales/result_look.h"
#include "screens/scales/scales_names.h"
#include "screens/scales/scales_pages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace tes::scales {

namespace {

// ---- Fat embolism -----------------------------------------------------

kit::Input weighted(const QString &name, const QString &caption, long long weight)
{
    // A ticked box of this kind adds its weight to the index, and an unticked one adds nothing.
    return {.kind = kit::InputKind::Check, .name = name, .caption = caption, .points = weight};
}

// The nine weights are 9, 6, 4, 2, 2, 7, 5, 6 and 2, for a maximum of 43. Petechiae, PaO2/FiO2 and
// platelets give 9 + 6 + 6 = 21, which meets the threshold of 20 named in the note. The index is
// computed on the "Расчет" button, not live.
kit::PageDef fatEmbolismPage()
{
    using namespace names;
    // These are designated initializers, so the fields must keep their declaration order.
    return {
        .inputs = {weighted(fatPetechiae, "Петехии", 9), weighted(fatPaO2FiO2, "РаО2/FiО2 менее 140", 6),
                   weighted(fatGlobules,
                            "Жировые глобулы в плазме крови размером более 7 мкм или более 5 глобул в поле зрения", 4),
                   weighted(fatGlasgow, "Состояние сознания по шкале ком Глазго менее 5 баллов", 2),
                   weighted(fatMentalChanges, "Нарушения психики", 2),
                   weighted(fatDeadSpace, "Величина альвеолярного мертвого пространства более 18%", 7),
                   weighted(fatHaematocrit, "Внезапное снижение гематокрита менее 0,28 г/л", 5),
                   weighted(fatPlatelets, "Снижение тромбоцитов менее 160 х 10 9/л", 6),
                   weighted(fatFever, "Повышение температуры тела более 38,5 ", 2)},
        .inputGroupCaption = "Критерии:",
        .heading = "Шкала для диагностики синдрома жировой эмболии",
        .totalCaption = "Индекс:",
        .totalLabel = fatIndex,
        .calcName = fatCalc,
        .calcText = "Расчет",
        .againName = fatAgain,
    };
}

// The fixed note beside the index: the legend for it.
QGroupBox *fatEmbolismNote()
{
    // The group has no control name, only its caption.
    QGroupBox *group = makeGroup(QString(), "Примечание:");
    // The group is coloured red, and the note text below is given black explicitly so it does not
    // take the group's colour.
    setTextColour(group, colour::kRed);
    QLabel *text = makeLabel(QString(), "при значении индекса 20 баллов и более синдром жировой эмболии "
                                        "диагностируется с точностью 89,3%.");
    setTextColour(text, Qt::black);
    // Word wrap lets the long sentence fit within the group's fixed width.
    text->setWordWrap(true);
    (new QVBoxLayout(group))->addWidget(text);
    // A fixed width of 420 keeps the note from stretching when it is centred between the stretches
    // added in the builder.
    group->setFixedWidth(420);
    return group;
}

// ---- Sepsis ladders ------------------------------------------------------

// The stages a ladder can reach, in order; 0 is the start.
enum Stage { none, inflammation, sepsis, severeSepsis, septicShock };

using kit::allAndAnyTicked;
using kit::atLeastTicked;
using kit::clickedBoxTicked;
using Ladder = kit::LadderDef;

// The adult ladder: stage 1 needs two of four signs; sepsis needs either the three-plus-one
// combination or the focus box; any box of stage 3 or 4 gives that stage.
Ladder adultLadder()
{
    using namespace names;
    // One list serves as both the clicked set and the counted set of the two-box test.
    const QStringList stage1 = {adultFever, adultHeartRate, adultBreathing, adultLeucocytes};
    // The four severe sepsis boxes, any one of which is enough.
    const QStringList stage3 = {adultConsciousness, adultHypoxaemia, adultAcidosis, adultDic};
    // The three shock boxes, any one of which is enough.
    const QStringList stage4 = {adultHypotension, adultVasopressors, adultHighCardiacIndex};
    return {
        .group = "GroupBoxAdultSepsis",
        .caption = "Диагностика сепсиса у взрослых:",
        .reset = adultReset,
        .resetText = "Очистить!",
        .stages = {{{adultFever, "Гипертермия более 38 или гипотермия менее 36гр."},
                    {adultHeartRate, "ЧСС более 90 ударов в минуту"},
                    {adultBreathing, "ЧДД более 20 в минуту"},
                    {adultLeucocytes, "Лейкоцитоз более 12тыс. или лейкопения менее 4тыс."}},
                   {{adultFocus, "Доказанный активный очаг инфекции:"},
                    {adultThrombocytopenia, "Тромбоцитопения"},
                    {adultVentilation, "ОДН требующая ИВЛ"},
                    {adultOliguria, "Олигурия менее 25 мл\\ч"},
                    {adultLactate, "Уровень лактата более 4 ммоль\\л"}},
                   {{adultConsciousness, "Нарушение сознания (менее 14 баллов по шк. Глазго)"},
                    {adultHypoxaemia, "Гипоксемия (при РаО2 менее 75 мм.рт.ст.)"},
                    {adultAcidosis, "Метаболический ацидоз (рН менее 7,3 или ВЕ менее 10)"},
                    {adultDic, "Синдром ДВС (число тромбоцитов на 25% ниже нормы)"}},
                   {{adultHypotension, "Выраженная гипотензия, несмотря на высокий темп инфуз. терап."},
                    {adultVasopressors, "Нормальное АД, поддерживаемое использованием вазопрессоров"},
                    {adultHighCardiacIndex, "Высокий сердечный индекс на фоне низкого ОПСС"}}},
        .texts = {"Синдром системного воспалительного ответа!", "Сепсис!", "Тяжелый сепсис!", "Септический шок!!"},
        .rules = {{.stage = inflammation, .clickedBy = stage1, .holds = atLeastTicked(2, stage1)},
                  {.stage = sepsis,
                   .clickedBy = {adultFever, adultLeucocytes, adultThrombocytopenia, adultVentilation, adultOliguria,
                                 adultLactate},
                   .holds = allAndAnyTicked({adultFever, adultLeucocytes, adultThrombocytopenia},
                                            {adultVentilation, adultOliguria, adultLactate})},
                  {.stage = sepsis, .clickedBy = {adultFocus}, .holds = clickedBoxTicked},
                  {.stage = severeSepsis, .clickedBy = stage3, .holds = clickedBoxTicked},
                  {.stage = septicShock, .clickedBy = stage4, .holds = clickedBoxTicked}},
    };
}

// The child ladder: two of four signs give stage 1, and the focus box alone gives sepsis. Any of
// the three stage-3 boxes or the two stage-4 boxes gives that stage.
Ladder childLadder()
{
    using namespace names;
    // One list serves as both the clicked set and the counted set of the two-box test.
    const QStringList stage1 = {childFever, childHeartRate, childBreathing, childLeucocytes};
    // The three child severe sepsis boxes.
    const QStringList stage3 = {childConsciousness, childAcidosis, childDiuresis};
    // The two child shock boxes.
    const QStringList stage4 = {childInotropes, childHypotension};
    return {
        .group = "GroupBoxChildSepsis",
        .caption = "Диагностика сепсиса и септического шока у детей:",
        .reset = childReset,
        .resetText = "Очистить!",
        .stages = {{{childFever, "Гипертермия более 38гр. или гипотермия менее 36гр."},
                    {childHeartRate, "ЧСС более 90 ударов в минуту"},
                    {childBreathing, "Тахипноэ с ЧДД более 90 в минуту"},
                    {childLeucocytes, "Лейкоцитоз более 12тыс. или лейкопенияя менее 4тыс."}},
                   {{childFocus, "Очаг инфекции"}},
                   {{childConsciousness, "Нарушение сознания (менее 15 баллов по шк. Глазго)"},
                    {childAcidosis, "рН менее 7,2 при нормальных показателях РаСО2"},
                    {childDiuresis, "Снижение диуреза менее 1мл\\кг\\ч в течение 2х часов"}},
                   {{childInotropes, "Необходимость инотропной поддержки для стабилиз. гемодинамики"},
                    {childHypotension, "Гипотензия, сохраняющаяся несмотря на в\\в введение кристалл."}}},
        .texts = {"Синдром системного воспалительного ответа!", "Сепсис!", "Тяжелый сепсис!!", "Септический шок!!"},
        .rules = {{.stage = inflammation, .clickedBy = stage1, .holds = atLeastTicked(2, stage1)},
                  {.stage = sepsis, .clickedBy = {childFocus}, .holds = clickedBoxTicked},
                  {.stage = severeSepsis, .clickedBy = stage3, .holds = clickedBoxTicked},
                  {.stage = septicShock, .clickedBy = stage4, .holds = clickedBoxTicked}},
    };
}

} // namespace

// Lets kit::Page build the criteria, the index and the buttons, then looks up the index label by
// name to restyle it. It then adds the note row into the page's own layout.
void buildFatEmbolismPage(SectionScreen &screen, QWidget *page)
{
    auto *fat = new kit::Page(screen, page, fatEmbolismPage());
    QLabel *index = fat->label(names::fatIndex);
    // The index label is restyled as lime on black after the page has built it.
    onBlack(index, colour::kLime);
    auto *row = new QHBoxLayout;
    // The stretches on both sides centre the fixed-width note.
    row->addStretch();
    row->addWidget(fatEmbolismNote());
    row->addStretch();
    // The row is inserted at count() - 1, just before the layout's last item, so whatever the page
    // put last stays last. On an empty layout the index is -1, and a Qt box layout appends at a
    // negative index.
    fat->layout()->insertLayout(fat->layout()->count() - 1, row);
}

// Places two ladders side by side with one shared stage label below them. Both LadderPages receive
// that same label, so each writes its stage into it.
void buildSepsisPage(SectionScreen &screen, QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    auto *ladders = new QHBoxLayout;
    QLabel *stage = makeLabel(names::sepsisStage, QString());
    // The stage label is styled here directly, as red on black.
    onBlack(stage, colour::kRed);
    // The text is set to 22 point bold.
    setFontStyle(stage, 22, true);
    // A minimum height keeps the label's space while it has no text.
    stage->setMinimumHeight(44);
    // Each definition is copied into the loop variable and then moved into its LadderPage.
    for (Ladder ladder : {adultLadder(), childLadder()}) {
        auto *host = new QWidget;
        // Both hosts take stretch 1, so the two ladders share the width equally.
        ladders->addWidget(host, 1);
        new kit::LadderPage(screen, host, std::move(ladder), stage);
    }
    layout->addLayout(ladders);
    // The label is added after the row of ladders so it sits beneath both.
    layout->addWidget(stage);
    // The trailing stretch keeps the ladders and label at the top of the page.
    layout->addStretch();
}

} // namespace tes::scales
