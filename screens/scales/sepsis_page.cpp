// The sepsis page: two staged ladders of check boxes, one for adults and one
// for children, that name the stage reached in one shared label as soon as a
// box is clicked. A stage's boxes are enabled once the stage before it is
// reached; each ladder has its own "Очистить!".

#include "framework/widgets/errordisplay.h"
#include "framework/widgets/ladderpage.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/style.h"
#include "screens/scales/scales_names.h"
#include "screens/scales/scales_pages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace tes::scales {

namespace {

// The stages a ladder can reach, in order; 0 is the start.
enum Stage { none, inflammation, sepsis, severeSepsis, septicShock };

using kit::allAndAnyTicked;
using kit::atLeastTicked;
using kit::clickedBoxTicked;
using Ladder = kit::LadderDef;

// The adult ladder has four stages of boxes and one text per stage. Each rule names the stage it
// grants, the boxes it is tied to, and the test that must hold. Stage 1 needs at least two of the
// four first-stage boxes, so ticking fever and heart rate shows "Синдром системного
// воспалительного ответа!". Sepsis is reached in two ways: fever, leucocytes and thrombocytopenia
// are all ticked together with any one of ventilation, oliguria or lactate, or the focus box
// itself is ticked. Severe sepsis and shock follow from ticking any box of their stage.
Ladder adultLadder()
{
    using namespace names;
    // The same list serves as both the clicked set and the counted set, so clicking any
    // first-stage box recounts all four.
    const QStringList stage1 = {adultFever, adultHeartRate, adultBreathing, adultLeucocytes};
    // Any one of these four boxes gives severe sepsis.
    const QStringList stage3 = {adultConsciousness, adultHypoxaemia, adultAcidosis, adultDic};
    // Any one of these three boxes gives septic shock.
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

// The child ladder mirrors the adult one, but sepsis comes only from the focus box, which is its
// stage's only entry. Severe sepsis and shock have three and two boxes. Its stage-1 test is the
// same: at least two of four boxes.
Ladder childLadder()
{
    using namespace names;
    // This list is used both for the clicked set and the counted set of the two-box test.
    const QStringList stage1 = {childFever, childHeartRate, childBreathing, childLeucocytes};
    // Any ticked box among these three gives severe sepsis.
    const QStringList stage3 = {childConsciousness, childAcidosis, childDiuresis};
    // Either of these two boxes gives septic shock.
    const QStringList stage4 = {childInotropes, childHypotension};
    return {
        .group = "GroupBoxChildSepsis",
        .caption = "Диагностика сепсиса и септического шока у детей:",
        .reset = childReset,
        .resetText = "Очистить!",
        .stages = {{{childFever, "Гипертермия более 38гр. или гипотермия менее 36гр."},
                    {childHeartRate, "ЧСС более 90 ударов в минуту"},
                    {childBreathing, "Тахипноэ с ЧДД более 90 в минуту"},
                    {childLeucocytes, "Лейкоцитоз более 12тыс. или лейкопения менее 4тыс."}},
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

// Lays out the two ladders side by side in equal-width hosts, with the shared stage label below
// them and a stretch underneath that keeps the content at the top. Each LadderPage is given the
// same label, so both ladders write their stage into one place.
void buildSepsisPage(SectionScreen &screen, QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    auto *ladders = new QHBoxLayout;
    // The label starts empty, with no text until a stage is reached.
    QLabel *stage = makeLabel(names::sepsisStage, QString());
    applyLook(stage, Look::stageOnBlack);
    // A minimum height keeps the label's space on the page while it is empty.
    stage->setMinimumHeight(44);
    // The loop variable is a copy of each definition, so moving it into LadderPage leaves the
    // initializer list untouched.
    for (Ladder ladder : {adultLadder(), childLadder()}) {
        auto *host = new QWidget;
        // A stretch factor of 1 on both hosts gives the two ladders equal widths.
        ladders->addWidget(host, 1);
        new kit::LadderPage(screen, host, std::move(ladder), stage);
    }
    // The row of ladders goes in before the label so that the label sits beneath both.
    layout->addLayout(ladders);
    layout->addWidget(stage);
    layout->addStretch();
}

} // namespace tes::scales
