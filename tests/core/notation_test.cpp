// The help's formulas: the notation evaluator, and every calculator result's
// notation against what the calculation run writes from the same fields.

#include "framework/core/errors.h"
#include "framework/core/help.h"
#include "framework/core/notation.h"
#include "framework/core/numbers.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/rules/calculation.h"
#include "screens/calculators/rules/notations.h"
#include "tests/core/test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace tes::calc {
namespace {

using tes::test::errorOf;

// Wraps evaluate with a lookup in the given map. A symbol that is not in the map throws
// std::invalid_argument, so a bad symbol surfaces the same way as bad syntax.
double eval(const QString &text, std::map<QString, double> values = {})
{
    return evaluate(text, [&values](const QString &s) {
        if (!values.count(s))
            throw std::invalid_argument("unknown symbol");
        return values.at(s);
    });
}

TEST(Notation, EvaluatesNumbersOperatorsParenthesesRootsAndSquares)
{
    // The cases show that × and * both multiply, − and - both subtract, and a comma or a dot can
    // mark decimals. ² squares the operand or group before it, √ takes the operand or group after
    // it, and a leading minus negates.
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"1 + 2 × 3", 7},      {"(1 + 2) × 3", 9},
        {"10 / 4", 2.5},       {"10 − 4 − 3", 3},
        {"2 × 3 / 4", 1.5},    {"−3 + 5", 2},
        {"−(2 + 3) × 2", -10}, {"0,5 + 0.25", 0.75},
        {"√16 + 1", 5},        {"√(9 × 4)", 6},
        {"3² + 1", 10},        {"(1 + 2)²", 9},
        {"2 * 3 - 1", 5},      {"100 + ПД / 2 − 0,6 × АДд", 100 + 40.0 / 2 - 0.6 * 80},
        {"Na²", 19600},
    };
    // Every case gets the same three symbols. Only the last two cases actually use them.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(eval(QString::fromUtf8(c.text), {{"ПД", 40}, {"АДд", 80}, {"Na", 140}}), c.value) << c.text;
}

TEST(Notation, NamesItsSymbolsOnceInOrderAndRejectsWhatIsNoFormula)
{
    // Symbols come back in order of first appearance, without repeats. Letters, Latin or Cyrillic,
    // digits and underscores form one symbol, as Ht and x_1 show.
    EXPECT_EQ(symbolsOf("(АДс − АДд) / 3 + АДд"), QStringList({"АДс", "АДд"}));
    EXPECT_EQ(symbolsOf("Ht² + 0,22 × Ht + x_1"), QStringList({"Ht", "x_1"}));
    // Dangling operators, unclosed parentheses, two adjacent numbers, unknown characters and empty
    // text are all refused as std::invalid_argument.
    for (const char *bad : {"1 +", "(1 + 2", "1 2", "1 $ 2", "", "× 3"})
        EXPECT_THROW(eval(QString::fromUtf8(bad)), std::invalid_argument) << bad;
    EXPECT_THROW(eval("a + 1"), std::invalid_argument);
    // Division by zero and a root of a negative number do not throw invalid_argument. They raise
    // these floating point messages instead.
    EXPECT_EQ(errorOf([] { eval("1 / (2 − 2)"); }), "Floating point division by zero");
    EXPECT_EQ(errorOf([] { eval("√(0 − 4)"); }), "Invalid floating point operation");
}

TEST(Notation, IsWrittenWithTheSeparatorAndTheValuesPutIn)
{
    // put replaces only "Масса"; every other symbol is written back as it stands.
    const auto put = [](const QString &s) { return s == "Масса" ? QStringLiteral("70,5") : s; };
    // Number literals take the given separator (1.5 becomes 1,5), and symbols are replaced by what
    // put returns.
    EXPECT_EQ(written("0,6 × Масса + 1.5", u',', put), "0,6 × 70,5 + 1,5");
    EXPECT_EQ(written("0,6 × Масса", u'.', [](const QString &s) { return s; }), "0.6 × Масса");

    MapSurface surface;
    surface.sep = u',';
    surface.texts = {{"Edit1", "120"}, {"Edit2", "-2,5"}};
    // values reads surface by reference. That is why changing surface.texts below changes what the
    // later putIn calls see.
    Values values(surface);
    const Notation mean{
        .result = "Label1", .text = "АДд + (АДс − АДд) / 3", .operands = {{"АДс", "Edit1"}, {"АДд", "Edit2"}}};
    const std::optional<PutIn> in = putIn(mean, values);
    ASSERT_TRUE(in);
    // A negative operand is wrapped in parentheses and a positive one is not. The value is the
    // formula evaluated from the same fields: −2,5 + 122,5 / 3.
    EXPECT_EQ(in->text, "(-2,5) + (120 − (-2,5)) / 3");
    EXPECT_DOUBLE_EQ(in->value, -2.5 + 122.5 / 3);
    // An empty field raises as the run does; a condition not met, or a
    // coefficient from a table, puts nothing in.
    surface.texts["Edit2"] = "";
    EXPECT_EQ(errorOf([&] { putIn(mean, values); }), "'' is not a valid floating point value");
    surface.texts["Edit2"] = "80";
    Notation when = mean;
    // With АДс at 120, АДс − 200 is −80, which is not above 0, so putIn returns nothing.
    when.when = Condition{"АДс − 200", above(0)};
    EXPECT_FALSE(putIn(when, values));
    Notation table = mean;
    // An operand with no field is a coefficient with no field to read, so the notation cannot be
    // put in.
    table.operands.push_back({"k", {}});
    EXPECT_FALSE(putIn(table, values));
}

// ---- every calculator result ------------------------------------------------

namespace n = calculators::names;

// Patients: every field typed (with a comma), as the user types them.
using Patient = std::map<QString, QString>;
// Field texts use comma decimals to match surface.sep set to ',' in the test below.
Patient typical()
{
    return {{n::age, "40"},
            {n::weight, "70"},
            {n::height, "175"},
            {n::pulse, "80"},
            {n::systolicPressure, "120"},
            {n::diastolicPressure, "80"},
            {n::respiratoryRate, "16"},
            {n::haematocrit, "42"},
            {n::haemoglobin, "140"},
            {n::redCells, "4,5"},
            {n::myelocytes, "0"},
            {n::juvenileNeutrophils, "1"},
            {n::lymphocytes, "30"},
            {n::plasmaCells, "0"},
            {n::basophils, "1"},
            {n::neutrophils, "60"},
            {n::bandNeutrophils, "3"},
            {n::segmentedNeutrophils, "57"},
            {n::eosinophils, "2"},
            {n::monocytes, "6"},
            {n::sedimentationRate, "10"},
            {n::whiteCells, "7"},
            {n::urea, "5,5"},
            {n::glucose, "5"},
            {n::bilirubin, "15"},
            {n::directBilirubin, "4"},
            {n::indirectBilirubin, "11"},
            {n::alt, "30"},
            {n::ast, "25"},
            {n::gldh, "5"},
            {n::creatinine, "0,1"},
            {n::totalProtein, "65"},
            {n::albumin, "35"},
            {n::amylase, "60"},
            {n::potassium, "3,8"},
            {n::calcium, "2,3"},
            {n::sodium, "136"},
            {n::magnesium, "0,9"},
            {n::chloride, "98"},
            {n::urineVolume, "1500"},
            {n::urineGravity, "1018"},
            {n::urineCreatinine, "12"},
            {n::urinePotassium, "60"},
            {n::urineSodium, "150"},
            {n::urineUrea, "300"}};
}
// The other side of every condition: a potassium and sodium excess, a base
// excess above 0, the gravity typed as a fraction, little urine, no
// eosinophils.
Patient excesses()
{
    // Each change flips one condition of the typical patient, so that the conditional notations on
    // the other side are also applied.
    Patient p = typical();
    p[n::potassium] = "5,6";
    p[n::sodium] = "150";
    p[n::chloride] = "104";
    p[n::urineGravity] = "1,024";
    p[n::urineVolume] = "400";
    p[n::eosinophils] = "0";
    p[n::haematocrit] = "30";
    return p;
}
// A minute diuresis between 0,35 and 2 ml/min is the typical patient's; above 2:
Patient polyuria()
{
    Patient p = typical();
    p[n::urineVolume] = "3500";
    p[n::sodium] = "130";
    p[n::chloride] = "90";
    return p;
}

// The format the run writes a result in (its last output to that label).
Format formatOf(const CalcRun &run, const QString &label)
{
    Format format;
    for (const Step &step : run.steps)
        for (const Output &output : step.outputs)
            if (output.target == label && output.sink == Output::Sink::Set)
                format = output.format;
    return format;
}

TEST(CalculatorNotations, EveryResultsFormulaGivesWhatTheRunWrites)
{
    const std::vector<Notation> notations = calculators::notations();
    // The set holds (result, index) pairs because several notations can share one result label,
    // for example the variants for either side of a condition.
    std::set<std::pair<QString, int>> used;
    // Three patients times two sexes gives six complete runs. Each run needs a fresh surface so
    // that nothing carries over between them.
    for (const Patient &patient : {typical(), excesses(), polyuria()})
        for (Sex sex : {Sex::Male, Sex::Female}) {
            MapSurface surface;
            surface.sep = u',';
            for (const auto &[field, text] : patient)
                surface.texts[field] = text;
            surface.choices[n::sex] = static_cast<int>(sex);
            const CalcRun run = calculators::calculationRun();
            ASSERT_NO_THROW(calc::run(run, surface));
            // Values also reads the sex choice, so sex-dependent notations can pick their variant.
            Values values(surface, n::sex);
            for (std::size_t i = 0; i < notations.size(); ++i) {
                const Notation &notation = notations[i];
                const std::optional<PutIn> in = putIn(notation, values);
                // A notation that is not met, or that has a table coefficient, is skipped for this
                // patient and may still be covered by another.
                if (!in)
                    continue;
                used.insert({notation.result, static_cast<int>(i)});
                const QString shown = surface.texts.value(notation.result);
                // Must hold before the comparison, so that an error text in a label is reported as
                // such and not as a number mismatch.
                ASSERT_TRUE(showsNumber(shown)) << notation.result.toStdString() << " shows " << shown.toStdString();
                if (notation.result == n::plasmaDeficit) {
                    // The plasma deficit reads its share back rounded to a whole percent.
                    EXPECT_NEAR(in->value, readFloat(shown.mid(shown.startsWith(u'+') ? 1 : 0).chopped(1), u','),
                                0.5)
                        << in->text.toStdString();
                    continue;
                }
                // The formula's value written as the run writes the result.
                EXPECT_EQ(formatOf(run, notation.result).text(in->value, u','), shown)
                    << notation.result.toStdString() << ": " << in->text.toStdString();
            }
        }
    // Every notation that can be computed was, for some patient of some sex.
    for (std::size_t i = 0; i < notations.size(); ++i) {
        if (computable(notations[i])) {
            EXPECT_TRUE(used.count({notations[i].result, static_cast<int>(i)}))
                << notations[i].result.toStdString() << " " << notations[i].text.toStdString() << " never applied";
        }
    }
}

TEST(CalculatorNotations, EveryIndicatorHasAFormulaOrSaysWhereItComesFrom)
{
    const std::vector<Notation> notations = calculators::notations();
    // Each indicator must have at least one notation whose result is its label, and each such
    // notation must have a formula or notes.
    for (const Indicator &indicator : calculators::indicators()) {
        bool found = false;
        for (const Notation &notation : notations)
            if (notation.result == indicator.label) {
                found = true;
                EXPECT_TRUE(!notation.text.isEmpty() || !notation.notes.isEmpty()) << indicator.label.toStdString();
                // Every symbol is a declared operand.
                QStringList symbols = notation.text.isEmpty() ? QStringList() : symbolsOf(notation.text);
                if (notation.when)
                    symbols << symbolsOf(notation.when->text);
                for (const QString &symbol : symbols) {
                    bool declared = false;
                    for (const Operand &o : notation.operands)
                        declared = declared || o.symbol == symbol;
                    EXPECT_TRUE(declared) << indicator.label.toStdString() << ": " << symbol.toStdString();
                }
            }
        EXPECT_TRUE(found) << indicator.label.toStdString() << " " << indicator.caption.toStdString();
    }
}

} // namespace
} // namespace tes::calc
