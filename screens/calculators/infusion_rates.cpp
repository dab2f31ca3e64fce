#include "screens/calculators/infusion_rates.h"

#include "framework/widgets/formpage.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/rules/infusion_rates.h"

namespace tes::calculators {

namespace {

const QString kButtonText = QStringLiteral("Считать");

// A converter's captions and fields, its button below them, on the right.
kit::Place fieldsOf(const InfusionConverter &converter)
{
    std::vector<kit::Place> rows;
    for (const InfusionInput &input : converter.inputs)
        rows.push_back(kit::field(input.field, input.caption));
    rows.push_back(kit::tableCell(converter.button, 1, Qt::AlignRight));
    rows.push_back(kit::stretch(1));
    return kit::table(std::move(rows), {0, 1});
}

} // namespace

void buildInfusionRatesPage(SectionScreen &screen, QWidget *page)
{
    using namespace kit;
    FormPage form{.controls = {fixedLabel(QStringLiteral("infusionHeading"), QStringLiteral("Расчет скорости инфузии:"),
                                          Look::navyHeading),
                               // The converters only ever write the box.
                               lines(names::rateLines, Look::memoOnNavy, true, QStringLiteral("memoPanel"))}};

    // Converters on pages of the inner page control, then the framed ones
    // (named after their button, with "Frame" appended). Each runs into the
    // one text box: emptied first, then one line after another.
    std::vector<Place> tabPages;
    std::vector<Place> left;
    for (const InfusionConverter &converter : infusionConverters()) {
        for (const InfusionInput &input : converter.inputs) {
            Control field = kit::input(input.field);
            field.look = Look::rateInput;
            form.controls.push_back(std::move(field));
        }
        // A converter works on its tab page or frame: a copy shows the one that wrote the box.
        const QString area = converter.page.isEmpty() ? converter.button + QStringLiteral("Frame") : converter.page;
        form.actions.push_back(button(converter.button, kButtonText, pressOn(pressOf(converter)), {110, 28}, area));
        if (!converter.page.isEmpty())
            tabPages.push_back(tabPage(area, converter.caption, {fieldsOf(converter)}));
        else
            left.push_back(frame(area, converter.caption, {fieldsOf(converter)}));
    }
    left.insert(left.begin(), tabs(names::converterPages, std::move(tabPages)));
    left.push_back(stretch(1));
    form.tree = column(
        {part(QStringLiteral("infusionHeading")), row({column(std::move(left), 1), part(names::rateLines, 1)}, 1)});
    buildFormPage(screen, page, std::move(form));
}

} // namespace tes::calculators
