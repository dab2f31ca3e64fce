// One read model of what the user sees: a formula reads a score page's
// reading and a calculator's surface through the same Values, and shows the
// same text on both.

#include "framework/core/calc.h"
#include "framework/core/pagemodel.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace tes {
namespace {

using test::errorOf;
using test::str;

const std::vector<kit::Input> kInputs = {
    {.name = "ComboBox1", .items = {{.text = "×1", .points = 2}, {.text = "×2", .points = 5}}},
    {.kind = kit::InputKind::Field, .name = "Edit1"},
    {.kind = kit::InputKind::Check, .name = "CheckBox1", .points = 7},
};

// A dose: the field's number times the chosen factor, in a text.
const calc::Formula kDose = [](calc::Values &v) { return v("Edit1") * (v.choice("ComboBox1") + 1); };
const calc::Format kDoseText = calc::inText("Доза - ", calc::fixed(5, 2), " мг");

TEST(ShownTest, AFormulaShowsTheSameTextOnAPageAndOnACalculator)
{
    struct Case {
        QChar sep;
        QString field;
        int choice;
        std::string shows; // or the error raised
    };
    const Case cases[] = {
        {u',', "1,5", 1, "Доза - 3,00 мг"},
        {u'.', "1.25", 0, "Доза - 1.25 мг"},
        {u',', "1.5", 1, "'1.5' is not a valid floating point value"}, // the other separator
        {u'.', "1,5", 1, "'1,5' is not a valid floating point value"},
        {u',', "", 0, "'' is not a valid floating point value"},
    };
    for (const Case &c : cases) {
        const kit::PageReading page(kInputs, {{.choice = c.choice}, {.text = c.field}, {}}, c.sep);
        calc::MapSurface surface;
        surface.sep = c.sep;
        surface.texts["Edit1"] = c.field;
        surface.choices["ComboBox1"] = c.choice;
        for (const Shown *shown : {static_cast<const Shown *>(&page), static_cast<const Shown *>(&surface)}) {
            calc::Values values(*shown);
            std::string text;
            const std::string error = errorOf([&] { text = str(calc::textOf(kDoseText, kDose, values)); });
            EXPECT_EQ(error == "<no error>" ? text : error, c.shows) << str(c.field) << (shown == &page);
        }
    }
}

TEST(ShownTest, APageFormulaReadsTicksAndPoints)
{
    const calc::Formula quarter = [](calc::Values &v) { return v.ticked("CheckBox1") ? v.sum() / 4.0 : -1.0; };
    const kit::PageReading ticked(kInputs, {{.choice = 1}, {.text = "9"}, {.ticked = true}}, u',');
    const kit::PageReading clear(kInputs, {{.choice = 1}, {.text = "9"}, {}}, u',');
    calc::Values onTicked(ticked), onClear(clear);
    EXPECT_EQ(calc::textOf(calc::general(), quarter, onTicked), "3");
    EXPECT_EQ(calc::textOf(calc::general(), quarter, onClear), "-1");
}

// A wrong number is worse than none: what a reader does not show, or a name
// the page lacks, is a fault of the table, never a zero.
TEST(ShownTest, ReadingWhatIsNotThereIsAFaultOfTheTable)
{
    calc::MapSurface surface;
    const calc::Values onSurface(surface);
    EXPECT_THROW(onSurface.sum(), std::logic_error);
    EXPECT_THROW(onSurface.ticked("CheckBox1"), std::logic_error);

    const kit::PageReading page(kInputs, {{}, {}, {}});
    const calc::Values onPage(page);
    EXPECT_THROW(onPage.text("Edit2"), std::logic_error);
    EXPECT_THROW(onPage.ticked("CheckBox2"), std::logic_error);
}

} // namespace
} // namespace tes
