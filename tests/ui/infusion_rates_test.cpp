// The drug infusion rate converters of the calculators screen: first the
// converters themselves (field texts in, lines out), then the page
// "Расчет инфузии:" driven through its widgets. Every case runs with a comma
// and with a point as the regional decimal separator.

#include "framework/widgets/screen.h"
#include "framework/widgets/textbox.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/calculators_screen.h"
#include "screens/calculators/infusion_rates.h"
#include "screens/calculators/rules/infusion_rates.h"
#include "tests/ui/ui_fixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <map>
#include <vector>

namespace tes::test {
namespace {

namespace names = calculators::names;

using calculators::InfusionConverter;
using Fields = std::map<QString, QString>;

// Sixty-three hyphens: the divider that the mcg/kg/min converter writes after an empty line and
// before its "Для инфузомата:" lines.
const QString kHyphens = QString(63, u'-');
// Error texts that AppError::text() is expected to carry for floating-point faults; the page tests
// expect the same texts with a period added.
const QString kDivByZero = QStringLiteral("Floating point division by zero");
const QString kInvalidOp = QStringLiteral("Invalid floating point operation");
const QString kOverflow = QStringLiteral("Floating point overflow");

// Builds the message expected for a field text that cannot be read as a number, with the text in
// single quotes; for an empty field this gives "'' is not a valid floating point value".
QString notFloat(const QString &text) { return u'\'' + text + QStringLiteral("' is not a valid floating point value"); }

// Texts of the tables below are written with a comma; `sep` takes its place.
QString withSep(QString text, QChar sep) { return text.replace(u',', sep); }
// The list is taken by value, so the caller's table stays written with commas and a rewritten copy
// is returned.
QStringList withSep(QStringList lines, QChar sep)
{
    for (QString &line : lines)
        line = withSep(line, sep);
    return lines;
}
// Only the field texts are rewritten; the field names are map keys and are left as they are.
Fields withSep(Fields fields, QChar sep)
{
    for (auto &[field, text] : fields)
        text = withSep(text, sep);
    return fields;
}

// The field texts of the examples every converter is known to answer.
const std::map<QString, Fields> &goodFields()
{
    // Built once, on the first call, and shared by the example, failure and reading-order tests,
    // which all start from these sets; each key is a converter's button name and maps to the texts
    // for all fields that converter reads.
    static const std::map<QString, Fields> fields = {
        {names::mcgKgMinCount,
         {{names::mcgKgMinRate, "5"},
          {names::mcgKgMinDrugMg, "200"},
          {names::mcgKgMinSolventMl, "50"},
          {names::mcgKgMinWeight, "80"}}},
        {names::mgKgHourCount,
         {{names::mgKgHourRate, "2"},
          {names::mgKgHourDrugMg, "500"},
          {names::mgKgHourSolventMl, "250"},
          {names::mgKgHourWeight, "75"}}},
        {names::mgMinCount, {{names::mgMinRate, "2"}, {names::mgMinDrugMg, "400"}, {names::mgMinSolventMl, "200"}}},
        {names::gHourCount, {{names::gHourRate, "6"}, {names::gHourDrugG, "10"}, {names::gHourSolventMl, "200"}}},
        {names::volumeCount, {{names::volumeMl, "500"}, {names::volumeHours, "8"}}},
        {names::doseCount, {{names::doseMgMin, "2"}, {names::doseMinutes, "120"}, {names::doseSolutionMl, "250"}}},
    };
    return fields;
}

// Lines as one readable text, for comparisons that print what they found.
std::string text(const QStringList &lines) { return lines.join(u'\n').toStdString(); }

// Copies the converter's good set and lays the changes over it; a change for a field not in the
// set adds that field. at() throws std::out_of_range for a button with no good set.
Fields goodWith(const QString &button, const Fields &changes)
{
    Fields fields = goodFields().at(button);
    for (const auto &[field, text] : changes)
        fields[field] = text;
    return fields;
}

// Linear search over the converter list, matched on the button name, so each table entry names its
// converter the same way the page does.
const InfusionConverter &converterOf(const QString &button)
{
    for (const InfusionConverter &c : calculators::infusionConverters()) {
        if (c.button == button)
            return c;
    }
    // An unknown button throws instead of returning a reference, so a mistyped name in a table
    // fails the test instead of running the wrong converter.
    throw std::invalid_argument("no converter " + button.toStdString());
}

struct Outcome {
    // Lines in the order the converter appended them; on failure, only those appended before the
    // error.
    QStringList lines;
    QString error; // empty when the converter ran to its end
};

// Runs one converter outside any widget. The field reader looks each name up in the map, and the
// sink appends each line. An AppError stops the run, and its text is kept beside the lines
// appended so far. Only AppError is caught, so a field missing from the map raises
// std::out_of_range from at(), which escapes and fails the test.
Outcome convert(const QString &button, const Fields &fields, QChar sep)
{
    Outcome out;
    // runConverter gets the separator explicitly, so these tests need no locale.
    try {
        calculators::runConverter(
            converterOf(button), [&fields](const QString &field) { return fields.at(field); },
            [&out](const QString &line) { out.lines << line; }, sep);
    } catch (const AppError &e) {
        // Lines appended before the throw stay in out.lines; the failure table checks exactly
        // that.
        out.error = e.text();
    }
    return out;
}

// One run that must end without error: the converter, the field texts written with commas, and the
// expected lines written with commas.
struct Example {
    const char *what;
    QString button;
    // Complete field texts: every field the converter reads must be here, or the reader's at()
    // throws.
    Fields fields;
    // For the good mcg/kg/min set: 200 mg in 50 ml is 4 mg/ml, or 4000 mcg per ml; 5 x 80 kg gives
    // 400 mcg/min, and 24000 mcg/h gives 24,0 mg/h. 400 / 4000 gives 0,10 ml/min. Its drop line of
    // 2,0 implies 20 drops per ml. 6,0 ml/h means 50 ml last 8,3 hours.
    QStringList lines;
};

// Each converter's good set, traced in the what texts, plus edge cases. In the second entry, 1000
// mg in 5 ml gives 200000 mcg per ml, shown as 2E5. 1000 mcg/min / 200000 is 0,005 ml/min, shown
// as 0,01. The drops (0,1) and ml/h (0,3) come from 0,005, not from 0,01, which would give 0,2 and
// 0,6. The time is 5 / 0,3 = 16,7 hours.
const std::vector<Example> &examples()
{
    // Worked numbers: the mg/kg/h decimal weight gives 0,5 x 62,5 = 31,25, so 31,3 mg/h and 31,25
    // / 4 = 7,8 ml/h. For g/h, 10 g in 200 ml is 50 mg/ml, and 1,5 g/h is 0,025 g/min, shown as
    // 0,0, yet 0,025 / 0,05 = 0,5 ml/min. Volume -3 ml in 1 h is -0,05 ml/min, which rounds to
    // -0,1. -1 ml in 24 h gives -0,04 ml/h, shown as 0,0.
    static const std::vector<Example> all = {
        {"mcg/kg/min: rate 5, 200 mg in 50 ml, weight 80",
         names::mcgKgMinCount,
         goodFields().at(names::mcgKgMinCount),
         {"4000 - мкг. в 1 мл. готового раствора!", "400 - мкг/мин.", "24,0 - мг/час.", "0,10 - мл/мин.",
          "2,0 - кап/минуту", "8,3ч. - время инфузии в часах", "", kHyphens, "Для инфузомата:", "6,0 - мл/час."}},
        {"mcg/kg/min: a strong solution in scientific form, later lines from the unrounded rate",
         names::mcgKgMinCount,
         {{names::mcgKgMinRate, "10"},
          {names::mcgKgMinDrugMg, "1000"},
          {names::mcgKgMinSolventMl, "5"},
          {names::mcgKgMinWeight, "100"}},
         {"2E5 - мкг. в 1 мл. готового раствора!", "1000 - мкг/мин.", "60,0 - мг/час.", "0,01 - мл/мин.",
          "0,1 - кап/минуту", "16,7ч. - время инфузии в часах", "", kHyphens, "Для инфузомата:", "0,3 - мл/час."}},
        {"mg/kg/h: 2 mg/kg/h, 500 mg in 250 ml, weight 75; per minute with two decimals, per hour with one",
         names::mgKgHourCount,
         goodFields().at(names::mgKgHourCount),
         {"2,00 - мг. в 1 мл. готового раствора!", "150,0 - мг/час.", "2,50 - мг/мин.", "75,0 - мл/час.",
          "1,25 - мл/мин.", "25,0 - кап/мин."}},
        {"mg/kg/h: a decimal weight",
         names::mgKgHourCount,
         {{names::mgKgHourRate, "0,5"},
          {names::mgKgHourDrugMg, "200"},
          {names::mgKgHourSolventMl, "50"},
          {names::mgKgHourWeight, "62,5"}},
         {"4,00 - мг. в 1 мл. готового раствора!", "31,3 - мг/час.", "0,52 - мг/мин.", "7,8 - мл/час.",
          "0,13 - мл/мин.", "2,6 - кап/мин."}},
        {"mg/kg/h: no dose",
         names::mgKgHourCount,
         {{names::mgKgHourRate, "0"},
          {names::mgKgHourDrugMg, "500"},
          {names::mgKgHourSolventMl, "250"},
          {names::mgKgHourWeight, "75"}},
         {"2,00 - мг. в 1 мл. готового раствора!", "0,0 - мг/час.", "0,00 - мг/мин.", "0,0 - мл/час.", "0,00 - мл/мин.",
          "0,0 - кап/мин."}},
        {"mg/kg/h: five integer digits at most, then scientific form",
         names::mgKgHourCount,
         {{names::mgKgHourRate, "200"},
          {names::mgKgHourDrugMg, "500"},
          {names::mgKgHourSolventMl, "250"},
          {names::mgKgHourWeight, "1000"}},
         {"2,00 - мг. в 1 мл. готового раствора!", "2E5 - мг/час.", "3333,30 - мг/мин.", "1E5 - мл/час.",
          "1666,70 - мл/мин.", "33333,0 - кап/мин."}},
        {"mg/min: 2 mg/min, 400 mg in 200 ml",
         names::mgMinCount,
         goodFields().at(names::mgMinCount),
         {"2,0 - мг. в 1 мл. готового раствора!", "120,0 - мг/час.", "1,0 - мл/мин.", "60,0 - мл/час.",
          "20,0 - кап/мин."}},
        {"g/h: 6 g/h, 10 g in 200 ml; the solution shown in mg per ml",
         names::gHourCount,
         goodFields().at(names::gHourCount),
         {"50,0 - мг. в 1 мл. готового раствора!", "0,1 - гр/мин.", "2,0 - мл/мин.", "120,0 - мл/час.",
          "40,0 - кап/мин."}},
        {"g/h: a decimal rate; 0.025 g/min shows 0,0 but the rates use it unrounded",
         names::gHourCount,
         {{names::gHourRate, "1,5"}, {names::gHourDrugG, "10"}, {names::gHourSolventMl, "200"}},
         {"50,0 - мг. в 1 мл. готового раствора!", "0,0 - гр/мин.", "0,5 - мл/мин.", "30,0 - мл/час.",
          "10,0 - кап/мин."}},
        {"volume and time: 500 ml in 8 hours",
         names::volumeCount,
         goodFields().at(names::volumeCount),
         {"1,0 - мл\\мин", "62,5 - мл\\час", "20,8 - кап\\мин"}},
        {"volume and time: a negative tie rounds away from zero",
         names::volumeCount,
         {{names::volumeMl, "-3"}, {names::volumeHours, "1"}},
         {"-0,1 - мл\\мин", "-3,0 - мл\\час", "-1,0 - кап\\мин"}},
        {"volume and time: negative values that round to zero show no minus",
         names::volumeCount,
         {{names::volumeMl, "-1"}, {names::volumeHours, "24"}},
         {"0,0 - мл\\мин", "0,0 - мл\\час", "0,0 - кап\\мин"}},
        {"dose and time: 2 mg/min for 120 minutes, 250 ml",
         names::doseCount,
         goodFields().at(names::doseCount),
         {"240,0 - необходимое кол-во вещества в мг.", "125,0 - мл\\час.", "41,7 - кап\\мин."}},
        {"dose and time: a decimal dose",
         names::doseCount,
         {{names::doseMgMin, "0,5"}, {names::doseMinutes, "90"}, {names::doseSolutionMl, "50"}},
         {"45,0 - необходимое кол-во вещества в мг.", "33,3 - мл\\час.", "11,1 - кап\\мин."}},
    };
    // The dose rows follow the same scheme: 2 mg/min x 120 min = 240 mg, and 250 ml over 120
    // minutes is 125 ml/h, or 41,7 drops per minute at 20 drops per ml.
    return all;
}

// Field texts with a bad field where the run must stop, and what it shows.
struct Failure {
    const char *what;
    QString button;
    // Only the fields that differ from goodWith's base set; goodWith fills in the rest.
    Fields changes; // over goodFields()
    QString error;
    // Empty when the failing field or operation comes before the first line, as with a zero
    // solvent, whose division comes first.
    QStringList lines; // appended before the failure
};

// Zero weight in mcg/kg/min gives 0 mcg/min, 0 ml/min and 0 drops, and then stops at the infusion
// time. With both drug and weight at zero, 0/0 gives the invalid-operation text, not division by
// zero. 1E308 mg in 0,001 ml passes the largest double before any line, and 1E200 x 1E200 in
// mg/kg/h passes it after the concentration line.
const std::vector<Failure> &failures()
{
    static const std::vector<Failure> all = {
        {"mcg/kg/min: empty solvent", names::mcgKgMinCount, {{names::mcgKgMinSolventMl, ""}}, notFloat(""), {}},
        {"mcg/kg/min: zero solvent", names::mcgKgMinCount, {{names::mcgKgMinSolventMl, "0"}}, kDivByZero, {}},
        {"mcg/kg/min: no drug in the solution",
         names::mcgKgMinCount,
         {{names::mcgKgMinDrugMg, "0"}},
         kDivByZero,
         {"0 - мкг. в 1 мл. готового раствора!", "400 - мкг/мин.", "24,0 - мг/час."}},
        {"mcg/kg/min: zero weight stops at the infusion time",
         names::mcgKgMinCount,
         {{names::mcgKgMinWeight, "0"}},
         kDivByZero,
         {"4000 - мкг. в 1 мл. готового раствора!", "0 - мкг/мин.", "0,0 - мг/час.", "0,00 - мл/мин.",
          "0,0 - кап/минуту"}},
        {"mcg/kg/min: no drug and zero weight",
         names::mcgKgMinCount,
         {{names::mcgKgMinDrugMg, "0"}, {names::mcgKgMinWeight, "0"}},
         kInvalidOp,
         {"0 - мкг. в 1 мл. готового раствора!", "0 - мкг/мин.", "0,0 - мг/час."}},
        {"mcg/kg/min: a concentration past the largest number",
         names::mcgKgMinCount,
         {{names::mcgKgMinDrugMg, "1E308"}, {names::mcgKgMinSolventMl, "0,001"}},
         kOverflow,
         {}},
        {"mg/kg/h: zero solvent", names::mgKgHourCount, {{names::mgKgHourSolventMl, "0"}}, kDivByZero, {}},
        {"mg/kg/h: no drug in the solution",
         names::mgKgHourCount,
         {{names::mgKgHourDrugMg, "0"}},
         kDivByZero,
         {"0,00 - мг. в 1 мл. готового раствора!", "150,0 - мг/час.", "2,50 - мг/мин."}},
        {"mg/kg/h: a dose past the largest number",
         names::mgKgHourCount,
         {{names::mgKgHourRate, "1E200"}, {names::mgKgHourWeight, "1E200"}},
         kOverflow,
         {"2,00 - мг. в 1 мл. готового раствора!"}},
        {"mg/min: zero solvent", names::mgMinCount, {{names::mgMinSolventMl, "0"}}, kDivByZero, {}},
        {"mg/min: no drug in the solution",
         names::mgMinCount,
         {{names::mgMinDrugMg, "0"}},
         kDivByZero,
         {"0,0 - мг. в 1 мл. готового раствора!", "120,0 - мг/час."}},
        {"mg/min: no drug and zero rate",
         names::mgMinCount,
         {{names::mgMinDrugMg, "0"}, {names::mgMinRate, "0"}},
         kInvalidOp,
         {"0,0 - мг. в 1 мл. готового раствора!", "0,0 - мг/час."}},
        {"g/h: zero solvent", names::gHourCount, {{names::gHourSolventMl, "0"}}, kDivByZero, {}},
        {"g/h: no drug in the solution",
         names::gHourCount,
         {{names::gHourDrugG, "0"}},
         kDivByZero,
         {"0,0 - мг. в 1 мл. готового раствора!", "0,1 - гр/мин."}},
        {"volume and time: zero time", names::volumeCount, {{names::volumeHours, "0"}}, kDivByZero, {}},
        {"volume and time: no volume in no time",
         names::volumeCount,
         {{names::volumeMl, "0"}, {names::volumeHours, "0"}},
         kInvalidOp,
         {}},
        {"dose and time: zero volume",
         names::doseCount,
         {{names::doseSolutionMl, "0"}},
         kDivByZero,
         {"240,0 - необходимое кол-во вещества в мг."}},
        {"dose and time: zero operation time",
         names::doseCount,
         {{names::doseMinutes, "0"}},
         kDivByZero,
         {"0,0 - необходимое кол-во вещества в мг."}},
        {"dose and time: zero dose",
         names::doseCount,
         {{names::doseMgMin, "0"}},
         kInvalidOp,
         {"0,0 - необходимое кол-во вещества в мг."}},
    };
    return all;
}

// The order in which each converter reads its fields, and how many lines it
// has appended before it first needs each one.
struct ReadingOrder {
    // Button name of the converter this order belongs to.
    QString button;
    // Pairs of field name and the number of lines already appended when that field is first read,
    // in the order the converter reads them. For example, mcg/kg/min reads drug and solvent before
    // its first line, which is the concentration, and reads rate and weight only after it.
    std::vector<std::pair<QString, int>> fields;
};

const std::vector<ReadingOrder> kReadingOrders = {
    {names::mcgKgMinCount,
     {{names::mcgKgMinDrugMg, 0}, {names::mcgKgMinSolventMl, 0}, {names::mcgKgMinRate, 1}, {names::mcgKgMinWeight, 1}}},
    {names::mgKgHourCount,
     {{names::mgKgHourDrugMg, 0}, {names::mgKgHourSolventMl, 0}, {names::mgKgHourRate, 1}, {names::mgKgHourWeight, 1}}},
    {names::mgMinCount, {{names::mgMinDrugMg, 0}, {names::mgMinSolventMl, 0}, {names::mgMinRate, 1}}},
    {names::gHourCount, {{names::gHourDrugG, 0}, {names::gHourSolventMl, 0}, {names::gHourRate, 1}}},
    {names::volumeCount, {{names::volumeMl, 0}, {names::volumeHours, 0}}},
    {names::doseCount, {{names::doseMgMin, 0}, {names::doseMinutes, 0}, {names::doseSolutionMl, 1}}},
};

struct Separator {
    const char *name;
    QLocale locale;
    QChar sep;
    QChar other; // the separator that is not a decimal point here
};

// The comma case uses Russian/Russia and the point case English/United States; the page tests
// install the locale, while the converter tests pass only the character.
const Separator kSeparators[] = {
    {"Comma", QLocale(QLocale::Russian, QLocale::Russia), u',', u'.'},
    {"Point", QLocale(QLocale::English, QLocale::UnitedStates), u'.', u','},
};

// Gives the instantiated tests the suffixes Comma and Point instead of numeric indexes.
std::string separatorName(const ::testing::TestParamInfo<Separator> &info) { return info.param.name; }
// Found by googletest through argument-dependent lookup, so failure messages name the separator
// instead of dumping the struct's bytes.
void PrintTo(const Separator &s, std::ostream *os) { *os << s.name; }

// ---------------------------------------------------------------------------
// The converters

class InfusionConverters : public ::testing::TestWithParam<Separator> {
protected:
    QChar sep() const { return GetParam().sep; }
};

// Every example must run to its end with no error text and produce exactly the expected lines,
// once with each separator.
TEST_P(InfusionConverters, LinesOfEachConverter)
{
    for (const Example &e : examples()) {
        SCOPED_TRACE(e.what);
        const Outcome out = convert(e.button, withSep(e.fields, sep()), sep());
        // Compared as std::string so googletest prints both texts when they differ.
        EXPECT_EQ(out.error.toStdString(), "");
        EXPECT_EQ(text(out.lines), text(withSep(e.lines, sep())));
    }
}

// Starts from the good set with the row's changes, then checks both the exact error text and the
// lines appended before it.
TEST_P(InfusionConverters, StopsWhereAFieldOrAnOperationFails)
{
    for (const Failure &f : failures()) {
        SCOPED_TRACE(f.what);
        const Outcome out = convert(f.button, withSep(goodWith(f.button, f.changes), sep()), sep());
        EXPECT_EQ(out.error.toStdString(), f.error.toStdString());
        EXPECT_EQ(text(out.lines), text(withSep(f.lines, sep())));
    }
}

// With this field and every later one unreadable, the message names this
// field: each converter reads its fields in its own order.
TEST_P(InfusionConverters, FirstBadFieldInReadingOrderIsNamed)
{
    // For the i-th field, that field and every later one get the text "bad" plus the field name,
    // while earlier fields stay good. So the message can only quote the i-th field if the
    // converter reads it before all later ones, and the line count shows how far the run got.
    for (const ReadingOrder &order : kReadingOrders) {
        for (std::size_t i = 0; i < order.fields.size(); ++i) {
            const auto &[field, linesBefore] = order.fields[i];
            SCOPED_TRACE(field.toStdString());
            Fields changes;
            for (std::size_t j = i; j < order.fields.size(); ++j)
                changes[order.fields[j].first] = QStringLiteral("bad") + order.fields[j].first;
            const Outcome out = convert(order.button, withSep(goodWith(order.button, changes), sep()), sep());
            EXPECT_EQ(out.error.toStdString(), notFloat("bad" + field).toStdString());
            // For mcg/kg/min, rate and weight expect one line: the concentration, which is built
            // from drug and solvent alone.
            EXPECT_EQ(out.lines.size(), linesBefore);
        }
    }
}

// For example, "80.5" under the comma separator or "80,5" under the point. The weight is read
// after the concentration line, so that one line is all that is appended.
TEST_P(InfusionConverters, NumberWithTheOtherSeparatorIsNotANumber)
{
    const QString weight = QStringLiteral("80") + GetParam().other + QStringLiteral("5");
    const Outcome out =
        convert(names::mcgKgMinCount, goodWith(names::mcgKgMinCount, {{names::mcgKgMinWeight, weight}}), sep());
    EXPECT_EQ(out.error.toStdString(), notFloat(weight).toStdString());
    EXPECT_EQ(text(out.lines), "4000 - мкг. в 1 мл. готового раствора!");
}

// Every TEST_P of InfusionConverters runs once for each entry of kSeparators.
INSTANTIATE_TEST_SUITE_P(Separators, InfusionConverters, ::testing::ValuesIn(kSeparators), separatorName);

// ---------------------------------------------------------------------------
// The page, through its widgets

// The page built into a screen of its own.
struct InfusionPage {
    // Members are built in declaration order, so the screen exists before the page is built into
    // it.
    SectionScreen screen{"FormT", "t", QSize(1016, 717), false};
    QWidget page;
    InfusionPage()
    {
        // The builder gets both objects; the page's widgets become children of page, so find()
        // reaches them from &page.
        calculators::buildInfusionRatesPage(screen, &page);
        page.show();
    }
};

// Where a converter's fields sit: a tab page of PageControl3 or a frame.
QWidget *hostOf(QWidget *root, const QString &button)
{
    // The host is the button's direct parent; nullptr when no widget has that name.
    auto *b = find<QPushButton>(root, button);
    return b ? b->parentWidget() : nullptr;
}

// The user opens the converter's tab (if it has one), types the fields and
// presses its button.
void typeAndPress(QWidget *root, const QString &button, const Fields &fields)
{
    // ASSERT_ macros here only return from this void helper, and the calling test carries on,
    // flagged as failed.
    QWidget *host = hostOf(root, button);
    ASSERT_NE(host, nullptr);
    auto *tabs = find<QTabWidget>(root, names::converterPages);
    ASSERT_NE(tabs, nullptr);
    // Only the four tab pages need showing; the two frame-hosted converters have no tab, so
    // indexOf gives -1 for them.
    if (tabs->indexOf(host) >= 0)
        showPage(root, host);
    // Fields are typed in the map's key order, not in reading order; the converter reads them only
    // when the button is pressed.
    for (const auto &[field, text] : fields)
        type(host, field, text);
    press(root, button);
}

QPlainTextEdit *memoOf(QWidget *root) { return find<QPlainTextEdit>(root, names::rateLines); }

// An empty memo gives an empty list rather than one empty line, so a failure that writes nothing
// compares equal to its {} expectation.
QStringList memoLines(QWidget *root)
{
    QPlainTextEdit *memo = memoOf(root);
    if (!memo || memo->toPlainText().isEmpty())
        return {};
    return linesOf(memo);
}

TEST(InfusionRatesPage, LayoutOfTheConverters)
{
    InfusionPage p;
    EXPECT_EQ(textOf(&p.page, "infusionHeading"), "Расчет скорости инфузии:");

    auto *tabs = find<QTabWidget>(&p.page, names::converterPages);
    ASSERT_NE(tabs, nullptr);
    const std::vector<std::pair<QString, QString>> pages = {{names::mcgKgMinPage, "мкг\\кг\\мин"},
                                                            {names::mgKgHourPage, "мг\\кг\\час"},
                                                            {names::mgMinPage, "мг\\мин"},
                                                            {names::gHourPage, "г\\час"}};
    // Asserted first so the loop below cannot index past pages.
    ASSERT_EQ(tabs->count(), static_cast<int>(pages.size()));
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->widget(i)->objectName(), pages[i].first);
        EXPECT_EQ(tabs->tabText(i), pages[i].second);
    }
    // The page opens on the mcg/kg/min tab.
    EXPECT_EQ(tabs->currentWidget()->objectName(), names::mcgKgMinPage);

    // Each converter: where it sits, and its fields with their captions.
    struct Place {
        QString button;
        QString host;
        QString frameCaption;
        std::vector<std::pair<QString, QString>> inputs;
    };
    const Place places[] = {
        {names::mcgKgMinCount,
         names::mcgKgMinPage,
         "",
         {{names::mcgKgMinRate, "Скорость инфузии в мкг\\кг\\мин:"},
          {names::mcgKgMinDrugMg, "Количество мг в растворе:"},
          {names::mcgKgMinSolventMl, "Объем растворителя в мл.:"},
          {names::mcgKgMinWeight, "Масса тела:"}}},
        {names::mgKgHourCount,
         names::mgKgHourPage,
         "",
         {{names::mgKgHourRate, "Скорость инфузии в мг\\кг\\час:"},
          {names::mgKgHourDrugMg, "Количество мг в растворе:"},
          {names::mgKgHourSolventMl, "Объем растворителя в мл.:"},
          {names::mgKgHourWeight, "Масса тела:"}}},
        {names::mgMinCount,
         names::mgMinPage,
         "",
         {{names::mgMinRate, "Скорость инфузии в мг\\мин:"},
          {names::mgMinDrugMg, "Количество мг в растворе:"},
          {names::mgMinSolventMl, "Объем растворителя в мл.:"}}},
        {names::gHourCount,
         names::gHourPage,
         "",
         {{names::gHourRate, "Скорость инфузии в г\\час:"},
          {names::gHourDrugG, "Количество гр. в растворе:"},
          {names::gHourSolventMl, "Объем растворителя в мл.:"}}},
        {names::volumeCount,
         names::volumeCount + "Frame",
         "Расчет скорости из объема и времени ",
         {{names::volumeMl, "Сколько требуется прокапать р-ра в мл.:"},
          {names::volumeHours, "За сколько часов необходимо прокапать: "}}},
        {names::doseCount,
         names::doseCount + "Frame",
         "Расчет скорости и кол-ва вещества:",
         {{names::doseMgMin, "Доза в мг\\мин:"},
          {names::doseMinutes, "Время операции в минутах:"},
          {names::doseSolutionMl, "Объем раствора в мл.:"}}},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.button.toStdString());
        QWidget *host = hostOf(&p.page, place.button);
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->objectName(), place.host);
        // Tab-page converters have an empty frameCaption and skip this check; the two frame-hosted
        // ones must be a QGroupBox with that title.
        if (!place.frameCaption.isEmpty()) {
            auto *frame = qobject_cast<QGroupBox *>(host);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->title(), place.frameCaption);
        }
        EXPECT_EQ(find<QPushButton>(host, place.button)->text(), "Считать");
        for (const auto &[field, caption] : place.inputs) {
            auto *edit = find<QLineEdit>(host, field);
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->text().isEmpty());
            EXPECT_TRUE(edit->toolTip().isEmpty());
            // Each field's caption label is named after the field plus "Caption", and its buddy
            // must be that field.
            auto *label = find<QLabel>(host, field + "Caption");
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), caption);
            EXPECT_EQ(label->buddy(), edit);
        }
    }

    QPlainTextEdit *memo = memoOf(&p.page);
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    // Read-only: the memo is written only by the converters.
    EXPECT_TRUE(memo->isReadOnly());
}

// The members are built in order: the locale is set, the catcher is installed, then the page is
// built. They are destroyed in reverse, so the locale is restored last.
class InfusionRatesPageTest : public ::testing::TestWithParam<Separator> {
protected:
    LocaleScope locale{GetParam().locale};
    MessageCatcher catcher;
    InfusionPage p;
    QChar sep() const { return GetParam().sep; }
};

// All examples run one after another on the same page, so an exact match also shows that each
// press replaces the earlier converter's lines rather than adding to them.
TEST_P(InfusionRatesPageTest, EachButtonWritesItsLinesIntoTheBox)
{
    for (const Example &e : examples()) {
        SCOPED_TRACE(e.what);
        typeAndPress(&p.page, e.button, withSep(e.fields, sep()));
        EXPECT_EQ(text(memoLines(&p.page)), text(withSep(e.lines, sep())));
    }
    // A good run must raise no message box.
    EXPECT_EQ(text(catcher.messages), "");
}

TEST_P(InfusionRatesPageTest, ErrorShowsItsMessageAndKeepsTheEarlierLines)
{
    // Before each failure, the volume converter fills the memo with its three lines. A failure
    // expecting no lines then proves the press emptied the memo before the error.
    for (const Failure &f : failures()) {
        SCOPED_TRACE(f.what);
        // The box still holds another converter's lines: the press empties it.
        typeAndPress(&p.page, names::volumeCount, withSep(goodFields().at(names::volumeCount), sep()));
        ASSERT_EQ(memoLines(&p.page).size(), 3);
        catcher.messages.clear();

        typeAndPress(&p.page, f.button, withSep(goodWith(f.button, f.changes), sep()));
        // The page shows the converter's error text with a period appended.
        EXPECT_EQ(text(catcher.messages), (f.error + u'.').toStdString());
        EXPECT_EQ(text(memoLines(&p.page)), text(withSep(f.lines, sep())));
    }
}

TEST_P(InfusionRatesPageTest, FieldTypedWithTheOtherSeparator)
{
    // The page reads numbers through the installed locale, so the other separator is rejected
    // exactly as in the direct converter test.
    const QString weight = QStringLiteral("80") + GetParam().other + QStringLiteral("5");
    Fields fields = withSep(goodFields().at(names::mcgKgMinCount), sep());
    fields[names::mcgKgMinWeight] = weight;
    typeAndPress(&p.page, names::mcgKgMinCount, fields);
    EXPECT_EQ(text(catcher.messages), ("'" + weight + "' is not a valid floating point value.").toStdString());
    EXPECT_EQ(text(memoLines(&p.page)), "4000 - мкг. в 1 мл. готового раствора!");
}

// A converter reads only its own fields: the others may hold anything.
TEST_P(InfusionRatesPageTest, ConvertersAreIndependent)
{
    // The volume converter reads the volume first, so its message quotes "abc"; the mg/min run
    // that follows must not be affected by those fields.
    typeAndPress(&p.page, names::volumeCount, {{names::volumeMl, "abc"}, {names::volumeHours, ""}});
    typeAndPress(&p.page, names::mgMinCount, withSep(goodFields().at(names::mgMinCount), sep()));
    EXPECT_EQ(text(memoLines(&p.page)), text(withSep({"2,0 - мг. в 1 мл. готового раствора!", "120,0 - мг/час.",
                                                      "1,0 - мл/мин.", "60,0 - мл/час.", "20,0 - кап/мин."},
                                                     sep())));
    EXPECT_EQ(text(catcher.messages), "'abc' is not a valid floating point value.");
}

INSTANTIATE_TEST_SUITE_P(Separators, InfusionRatesPageTest, ::testing::ValuesIn(kSeparators), separatorName);

// The calculators screen hosts the converters on its page "Расчет инфузии:".
TEST(InfusionRatesOnForm12, ConvertersWorkOnTheCalculatorsScreen)
{
    // The calculators screen is shared with other tests, so the state it was found in is restored
    // at the end.
    LocaleScope locale(kSeparators[0].locale);
    MessageCatcher catcher;
    QWidget *form = &screens().calculators();
    auto *pageControl1 = find<QTabWidget>(form, names::pages);
    auto *tabSheet2 = find<QWidget>(form, names::infusionRatesPage);
    ASSERT_NE(pageControl1, nullptr);
    ASSERT_NE(tabSheet2, nullptr);
    EXPECT_EQ(pageControl1->tabText(pageControl1->indexOf(tabSheet2)), "Расчет инфузии:");

    // Every control of the converters is on that page, and its name is
    // nowhere else on the screen (the screen has one Memo1).
    QStringList controls = {names::converterPages, names::mcgKgMinPage, names::mgKgHourPage,
                            names::mgMinPage,      names::gHourPage,    names::rateLines};
    // Collects every converter's button and every input field, so that each name must occur once
    // on the whole screen and lie inside the infusion page.
    for (const InfusionConverter &c : calculators::infusionConverters()) {
        controls << c.button;
        for (const calculators::InfusionInput &input : c.inputs)
            controls << input.field;
    }
    for (const QString &name : controls) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(form->findChildren<QWidget *>(name).size(), 1);
        EXPECT_NE(tabSheet2->findChild<QWidget *>(name), nullptr);
    }

    // Saved so the screen can be put back on the page it showed before.
    const int shownPage = pageControl1->currentIndex();
    showPage(form, tabSheet2);
    // The mg/min good set holds only integers, so no withSep is needed under the comma locale.
    typeAndPress(tabSheet2, names::mgMinCount, goodFields().at(names::mgMinCount));
    EXPECT_EQ(text(memoLines(tabSheet2)), text({"2,0 - мг. в 1 мл. готового раствора!", "120,0 - мг/час.",
                                                "1,0 - мл/мин.", "60,0 - мл/час.", "20,0 - кап/мин."}));
    EXPECT_EQ(text(catcher.messages), "");

    // Leave the shared screen as it was found.
    for (const auto &[field, value] : goodFields().at(names::mgMinCount))
        find<QLineEdit>(tabSheet2, field)->clear();
    memoOf(tabSheet2)->clear();
    find<QTabWidget>(tabSheet2, names::converterPages)->setCurrentIndex(0);
    pageControl1->setCurrentIndex(shownPage);
}

} // namespace
} // namespace tes::test
