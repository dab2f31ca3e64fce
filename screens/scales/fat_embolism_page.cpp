// The fat embolism page: weighted criteria summed into an index on "Расчет".

#include "framework/widgets/looks.h"
#include "framework/widgets/pagekit.h"
#include "framework/widgets/style.h"
#include "screens/scales/scales_names.h"
#include "screens/scales/scales_pages.h"

namespace tes::scales {

namespace {

// A tick-box input worth `weight` points when ticked; the page gives no rule of its own, and the
// ticked weights are summed into the index.
kit::Input weighted(const QString &name, const QString &caption, long long weight)
{
    return {.kind = kit::InputKind::Check, .name = name, .caption = caption, .points = weight};
}

// The nine weights add up to 43 at most. Ticking petechiae (9), the PaO2/FiO2 criterion (6) and
// low platelets (6) gives 21, which passes the note's threshold of 20.
kit::PageDef fatEmbolismPage()
{
    using namespace names;
    return {
        .inputs = {weighted(fatPetechiae, "Петехии", 9), weighted(fatPaO2FiO2, "РаО2/FiO2 менее 140", 6),
                   weighted(fatGlobules,
                            "Жировые глобулы в плазме крови размером более 7 мкм или более 5 глобул в поле зрения", 4),
                   weighted(fatGlasgow, "Состояние сознания по шкале ком Глазго менее 5 баллов", 2),
                   weighted(fatMentalChanges, "Нарушения психики", 2),
                   weighted(fatDeadSpace, "Величина альвеолярного мертвого пространства более 18%", 7),
                   weighted(fatHaematocrit, "Внезапное снижение гематокрита менее 0,28", 5),
                   weighted(fatPlatelets, "Снижение тромбоцитов менее 160 х 10 9/л", 6),
                   weighted(fatFever, "Повышение температуры тела более 38,5 ", 2)},
        .inputGroupCaption = "Критерии:",
        .heading = "Шкала для диагностики синдрома жировой эмболии",
        .totalCaption = "Индекс:",
        .totalLabel = fatIndex,
        .totalLook = Look::totalOnBlack,
        .calcName = fatCalc,
        .calcText = "Расчет",
        .againName = fatAgain,
    };
}

// The fixed note under the index: the legend for it, centred.
kit::Place fatEmbolismNote()
{
    const kit::Place text = kit::label(QString(),
                                       "при значении индекса 20 баллов и более синдром жировой эмболии "
                                       "диагностируется с точностью 89,3%.",
                                       Look::noteText, true);
    const kit::Place note = kit::looking(kit::frame(QString(), "Примечание:", {text}), Look::noteFrame);
    // The stretches on both sides keep the 420-wide note centred in its row.
    return kit::row({kit::stretch(0), kit::fixedWide(note, 420), kit::stretch(0)});
}

} // namespace

void buildFatEmbolismPage(SectionScreen &screen, QWidget *page)
{
    kit::PageDef def = fatEmbolismPage();
    // The note is attached after fatEmbolismPage returns, so the definition carries no `below`
    // part until this point.
    def.below = {fatEmbolismNote()};
    // kit::Page receives the definition by move, and the returned pointer is not kept here.
    new kit::Page(screen, page, std::move(def));
}

} // namespace tes::scales
