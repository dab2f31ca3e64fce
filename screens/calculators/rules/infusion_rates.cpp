/*
 * Defines infusion rate converters, each a set of input fields and output lines whose formulas
 * give concentration, dose, flow and drop rate. makeConverters builds the list once and
 * infusionConverters hands out that single list. pressOf wraps a converter's lines into a press on
 * the rate lines, and runConverter runs it through a surface made of caller callbacks. Within a
 * converter the lines run in order, and later lines read by name the values that earlier ones
 * stored with let. rateNotations describes the same formulas in words.
 */
#include "screens/calculators/rules/infusion_rates.h"

#include "framework/core/errors.h"
#include "screens/calculators/calc_names.h"

namespace tes::calculators {

namespace {

// Every product in the formulas goes through here, so each one passes through checked.
double mul(double a, double b) { return checked(a * b); }

using S = calc::Values;

// A number line: the fields it reads first, its value, fixed P/D, its suffix.
calc::Output number(QStringList reads, calc::Formula value, int precision, int decimals, const QString &suffix)
{
    // The number is shown fixed to precision and decimals, followed by the suffix. A line with
    // empty reads takes its inputs only from values that earlier lines stored by name.
    return calc::line(names::rateLines, calc::inText({}, calc::fixed(precision, decimals), suffix), std::move(value),
                      std::move(reads));
}

// A line of fixed text, such as the blank line and the rule before the pump figure.
calc::Output text(const QString &line) { return calc::line(names::rateLines, line); }

// Drops per minute at 20 drops per millilitre.
constexpr double kDropsPerMl = 20.0;

// Each entry holds its …Count and …Page names, a title, the input fields with their labels, and
// the output lines in display order. A line that reads a named value must come after the line that
// stores it.
std::vector<InfusionConverter> makeConverters()
{
    // First converter worked through: 50 mg in 50 ml gives k = 1000 mcg/ml, and 70 kg at 5 gives m
    // = 350 mcg/min and 21 mg/h. That makes v = 0.35 ml/min, 7 drops/min, 50 / 0.35 / 60 ≈ 2.4 h
    // and 21 ml/h. In the g/h converter k stays in g/ml and only its line is scaled to mg: 10 g in
    // 200 ml at 3 g/h gives 0.05 g/min, 1 ml/min, 60 ml/h and 20 drops.
    std::vector<InfusionConverter> all;

    // mcg/kg/min (BitBtn3Click): the hours line shows "ч." before its suffix.
    all.push_back(
        {names::mcgKgMinCount,
         names::mcgKgMinPage,
         "мкг\\кг\\мин",
         {{names::mcgKgMinRate, "Скорость инфузии в мкг\\кг\\мин:"},
          {names::mcgKgMinDrugMg, "Количество мг в растворе:"},
          {names::mcgKgMinSolventMl, "Объем растворителя в мл.:"},
          {names::mcgKgMinWeight, "Масса тела:"}},
         {number(
              {names::mcgKgMinDrugMg, names::mcgKgMinSolventMl},
              [](S &s) { return s.let("k", mul(fdiv(s(names::mcgKgMinDrugMg), s(names::mcgKgMinSolventMl)), 1000)); },
              5, 0, " - мкг. в 1 мл. готового раствора!"),
          number(
              {names::mcgKgMinRate, names::mcgKgMinWeight},
              [](S &s) { return s.let("m", mul(s(names::mcgKgMinWeight), s(names::mcgKgMinRate))); }, 5, 0,
              " - мкг/мин."),
          number(
              {}, [](S &s) { return fdiv(mul(s.named("m"), 60), 1000); }, 5, 1, " - мг/час."),
          number(
              {}, [](S &s) { return s.let("v", fdiv(s.named("m"), s.named("k"))); }, 5, 2, " - мл/мин."),
          number(
              {}, [](S &s) { return mul(kDropsPerMl, s.named("v")); }, 5, 1, " - кап/минуту"),
          number(
              {}, [](S &s) { return fdiv(fdiv(s(names::mcgKgMinSolventMl), s.named("v")), 60); }, 5, 1,
              QStringLiteral("ч.") + " - время инфузии в часах"),
          text(QString()), text("---------------------------------------------------------------"),
          text("Для инфузомата:"),
          number(
              {}, [](S &s) { return mul(s.named("v"), 60); }, 5, 1, " - мл/час.")}});

    // mg/kg/h (BitBtn5Click): the concentration and the per-minute values
    // with two decimals, the per-hour values and the drops with one.
    all.push_back({names::mgKgHourCount,
                   names::mgKgHourPage,
                   "мг\\кг\\час",
                   {{names::mgKgHourRate, "Скорость инфузии в мг\\кг\\час:"},
                    {names::mgKgHourDrugMg, "Количество мг в растворе:"},
                    {names::mgKgHourSolventMl, "Объем растворителя в мл.:"},
                    {names::mgKgHourWeight, "Масса тела:"}},
                   {number(
                        {names::mgKgHourDrugMg, names::mgKgHourSolventMl},
                        [](S &s) { return s.let("k", fdiv(s(names::mgKgHourDrugMg), s(names::mgKgHourSolventMl))); }, 5,
                        2, " - мг. в 1 мл. готового раствора!"),
                    number(
                        {names::mgKgHourRate, names::mgKgHourWeight},
                        [](S &s) { return s.let("m", mul(s(names::mgKgHourWeight), s(names::mgKgHourRate))); }, 5, 1,
                        " - мг/час."),
                    number(
                        {}, [](S &s) { return fdiv(s.named("m"), 60); }, 5, 2, " - мг/мин."),
                    number(
                        {}, [](S &s) { return s.let("h", fdiv(s.named("m"), s.named("k"))); }, 5, 1, " - мл/час."),
                    number(
                        {}, [](S &s) { return s.let("n", fdiv(s.named("h"), 60)); }, 5, 2, " - мл/мин."),
                    number(
                        {}, [](S &s) { return mul(kDropsPerMl, s.named("n")); }, 5, 1, " - кап/мин.")}});

    // mg/min (BitBtn6Click).
    all.push_back(
        {names::mgMinCount,
         names::mgMinPage,
         "мг\\мин",
         {{names::mgMinRate, "Скорость инфузии в мг\\мин:"},
          {names::mgMinDrugMg, "Количество мг в растворе:"},
          {names::mgMinSolventMl, "Объем растворителя в мл.:"}},
         {number(
              {names::mgMinDrugMg, names::mgMinSolventMl},
              [](S &s) { return s.let("k", fdiv(s(names::mgMinDrugMg), s(names::mgMinSolventMl))); }, 5, 1,
              " - мг. в 1 мл. готового раствора!"),
          number(
              {names::mgMinRate}, [](S &s) { return mul(s(names::mgMinRate), 60); }, 5, 1, " - мг/час."),
          number(
              {}, [](S &s) { return s.let("n", fdiv(s(names::mgMinRate), s.named("k"))); }, 5, 1, " - мл/мин."),
          number(
              {}, [](S &s) { return mul(s.named("n"), 60); }, 5, 1, " - мл/час."),
          number(
              {}, [](S &s) { return mul(kDropsPerMl, s.named("n")); }, 5, 1, " - кап/мин.")}});

    // g/h (BitBtn7Click): the solution in grams per ml, its line in mg.
    all.push_back(
        {names::gHourCount,
         names::gHourPage,
         "г\\час",
         {{names::gHourRate, "Скорость инфузии в г\\час:"},
          {names::gHourDrugG, "Количество гр. в растворе:"},
          {names::gHourSolventMl, "Объем растворителя в мл.:"}},
         {number(
              {names::gHourDrugG, names::gHourSolventMl},
              [](S &s) { return mul(s.let("k", fdiv(s(names::gHourDrugG), s(names::gHourSolventMl))), 1000); }, 5, 1,
              " - мг. в 1 мл. готового раствора!"),
          number(
              {names::gHourRate}, [](S &s) { return s.let("g", fdiv(s(names::gHourRate), 60)); }, 5, 1, " - гр/мин."),
          number(
              {}, [](S &s) { return s.let("n", fdiv(s.named("g"), s.named("k"))); }, 5, 1, " - мл/мин."),
          number(
              {}, [](S &s) { return mul(s.named("n"), 60); }, 5, 1, " - мл/час."),
          number(
              {}, [](S &s) { return mul(kDropsPerMl, s.named("n")); }, 5, 1, " - кап/мин.")}});

    // Volume and time (BitBtn4Click): both rates come from h before line 1.
    all.push_back({names::volumeCount,
                   QString(),
                   "Расчет скорости из объема и времени ",
                   {{names::volumeMl, "Сколько требуется прокапать р-ра в мл.:"},
                    {names::volumeHours, "За сколько часов необходимо прокапать: "}},
                   {number(
                        {names::volumeMl, names::volumeHours},
                        [](S &s) {
                            // h is stored before the first line is shown so the second line can
                            // show it unchanged. For example, 500 ml over 4 h gives h = 125 ml/h,
                            // n ≈ 2.08 ml/min and about 41.7 drops/min.
                            const double h = s.let("h", fdiv(s(names::volumeMl), s(names::volumeHours)));
                            return s.let("n", fdiv(h, 60));
                        },
                        5, 1, " - мл\\мин"),
                    number(
                        {}, [](S &s) { return s.named("h"); }, 5, 1, " - мл\\час"),
                    number(
                        {}, [](S &s) { return mul(kDropsPerMl, s.named("n")); }, 5, 1, " - кап\\мин")}});

    // Dose and time (BitBtn8Click).
    all.push_back({names::doseCount,
                   QString(),
                   "Расчет скорости и кол-ва вещества:",
                   {{names::doseMgMin, "Доза в мг\\мин:"},
                    {names::doseMinutes, "Время операции в минутах:"},
                    {names::doseSolutionMl, "Объем раствора в мл.:"}},
                   {number(
                        {names::doseMgMin, names::doseMinutes},
                        [](S &s) { return s.let("q", mul(s(names::doseMinutes), s(names::doseMgMin))); }, 5, 1,
                        " - необходимое кол-во вещества в мг."),
                    number(
                        {names::doseSolutionMl},
                        [](S &s) {
                            // Reads the dose field again here, while q comes from the line before.
                            const double mgPerHour = mul(s(names::doseMgMin), 60);
                            // q / V is the concentration in mg/ml, so h works out to V × 60 /
                            // minutes. For example, 2 mg/min for 60 min gives q = 120 mg; in 60 ml
                            // that is 2 mg/ml, so 120 mg/h needs 60 ml/h and 20 drops/min.
                            return s.let("h", fdiv(mgPerHour, fdiv(s.named("q"), s(names::doseSolutionMl))));
                        },
                        5, 1, " - мл\\час."),
                    number(
                        {}, [](S &s) { return mul(kDropsPerMl, fdiv(s.named("h"), 60)); }, 5, 1, " - кап\\мин.")}});

    return all;
}

} // namespace

const std::vector<InfusionConverter> &infusionConverters()
{
    // Built on the first call only; a function-local static is initialised once even under
    // concurrent first calls. Every call returns this same vector, so references to its entries
    // stay valid.
    static const std::vector<InfusionConverter> converters = makeConverters();
    return converters;
}

calc::Press pressOf(const InfusionConverter &converter)
{
    calc::Press press;
    // Only the rate lines are listed to clear, and the converter's lines form the single step.
    press.clears = {names::rateLines};
    press.steps = {calc::unguarded(converter.lines)};
    return press;
}

namespace {

// Field texts from a callback, lines to a sink.
class CallbackSurface : public calc::MapSurface {
public:
    // Holds references to both callbacks, so they must outlive the surface; runConverter keeps it
    // only for one press.
    CallbackSurface(const FieldText &textOf, const LineSink &append, QChar separator) : textOf_(textOf), append_(append)
    {
        // sep is inherited from MapSurface and is set from the caller's separator.
        sep = separator;
    }
    // Every field text is fetched from the callback when it is read.
    QString text(const QString &name) const override { return textOf_(name); }
    // Clearing does nothing here, so the sink gets only this run's lines and any earlier lines are
    // left to the caller.
    void clearLines(const QString &) override {}
    // The target name is dropped, so every line goes to the one sink in the order the press
    // appends it.
    void appendLine(const QString &, const QString &line) override { append_(line); }

private:
    const FieldText &textOf_;
    const LineSink &append_;
};

} // namespace

void runConverter(const InfusionConverter &converter, const FieldText &textOf, const LineSink &append, QChar sep)
{
    CallbackSurface surface(textOf, append, sep);
    calc::press(pressOf(converter), surface);
}

// Gives one Notation per number line, in the same order as in makeConverters, and none for the
// blank and rule lines. A formula changed there needs its row changed here too.
std::vector<calc::Notation> rateNotations()
{
    namespace n = names;
    using calc::Notation;
    using calc::Operand;
    std::vector<Notation> all;
    // The lines of one converter: caption, notation, unit.
    const auto lines = [&all](const QString &converter, const std::vector<Operand> &operands,
                              std::initializer_list<std::tuple<QString, QString, QString>> rows) {
        // Each caption is prefixed with the converter name and a colon, and every row shares the
        // converter's operand list.
        for (const auto &[caption, text, unit] : rows)
            all.push_back({.result = n::rateLines,
                           .caption = converter + QStringLiteral(": ") + caption,
                           .text = text,
                           .operands = operands,
                           .unit = unit});
    };
    // Builders for operands that several converters share; each binds a short symbol used in the
    // formula texts to one converter's field.
    const auto drug = [](const QString &field) { return Operand{"Мг", field, "количество препарата в растворе, мг"}; };
    const auto solvent = [](const QString &field) { return Operand{"Мл", field, "объем растворителя, мл"}; };
    const auto weight = [](const QString &field) { return Operand{"Масса", field, "масса тела, кг"}; };

    // perMin is the flow v = m / k of the first converter. Drops, infusion time and pump rate are
    // written as 20 times it, Мл divided by it, and it times 60.
    const QString perMin = QStringLiteral("Масса × Доза / (Мг / Мл × 1000)");
    lines("мкг/кг/мин",
          {{"Доза", n::mcgKgMinRate, "скорость инфузии, мкг/кг/мин"},
           drug(n::mcgKgMinDrugMg),
           solvent(n::mcgKgMinSolventMl),
           weight(n::mcgKgMinWeight)},
          {{"концентрация", "Мг / Мл × 1000", "мкг/мл"},
           {"доза в минуту", "Масса × Доза", "мкг/мин"},
           {"доза в час", "Масса × Доза × 60 / 1000", "мг/ч"},
           {"скорость", perMin, "мл/мин"},
           {"капли", "20 × " + perMin, "кап/мин"},
           {"время инфузии", "Мл / (" + perMin + ") / 60", "ч"},
           {"скорость для инфузомата", perMin + " × 60", "мл/ч"}});
    // perHour is h = m / k in ml/h; the per-minute rows divide it by 60.
    const QString perHour = QStringLiteral("Масса × Доза / (Мг / Мл)");
    lines("мг/кг/ч",
          {{"Доза", n::mgKgHourRate, "скорость инфузии, мг/кг/ч"},
           drug(n::mgKgHourDrugMg),
           solvent(n::mgKgHourSolventMl),
           weight(n::mgKgHourWeight)},
          {{"концентрация", "Мг / Мл", "мг/мл"},
           {"доза в час", "Масса × Доза", "мг/ч"},
           {"доза в минуту", "Масса × Доза / 60", "мг/мин"},
           {"скорость в час", perHour, "мл/ч"},
           {"скорость в минуту", perHour + " / 60", "мл/мин"},
           {"капли", "20 × " + perHour + " / 60", "кап/мин"}});
    // mlPerMin is n = Доза / k; the per-hour row multiplies it by 60.
    const QString mlPerMin = QStringLiteral("Доза / (Мг / Мл)");
    lines("мг/мин",
          {{"Доза", n::mgMinRate, "скорость инфузии, мг/мин"}, drug(n::mgMinDrugMg), solvent(n::mgMinSolventMl)},
          {{"концентрация", "Мг / Мл", "мг/мл"},
           {"доза в час", "Доза × 60", "мг/ч"},
           {"скорость в минуту", mlPerMin, "мл/мин"},
           {"скорость в час", mlPerMin + " × 60", "мл/ч"},
           {"капли", "20 × " + mlPerMin, "кап/мин"}});
    // Г / Мл is k in g/ml, as that converter keeps it, so only the concentration row carries ×
    // 1000.
    const QString gramsPerMl = QStringLiteral("(Г / Мл)");
    lines("г/ч",
          {{"Доза", n::gHourRate, "скорость инфузии, г/ч"},
           {"Г", n::gHourDrugG, "количество препарата в растворе, г"},
           solvent(n::gHourSolventMl)},
          {{"концентрация", "Г / Мл × 1000", "мг/мл"},
           {"доза в минуту", "Доза / 60", "г/мин"},
           {"скорость в минуту", "Доза / 60 / " + gramsPerMl, "мл/мин"},
           {"скорость в час", "Доза / 60 / " + gramsPerMl + " × 60", "мл/ч"},
           {"капли", "20 × (Доза / 60 / " + gramsPerMl + ")", "кап/мин"}});
    lines("Из объема и времени", {{"V", n::volumeMl, "объем раствора, мл"}, {"Часы", n::volumeHours, "время, ч"}},
          {{"скорость в минуту", "V / Часы / 60", "мл/мин"},
           {"скорость в час", "V / Часы", "мл/ч"},
           {"капли", "20 × (V / Часы / 60)", "кап/мин"}});
    // This is h of the dose and time converter, with Мин × Доза standing for q.
    const QString mlPerHour = QStringLiteral("Доза × 60 / (Мин × Доза / V)");
    lines("Доза и время",
          {{"Доза", n::doseMgMin, "доза, мг/мин"},
           {"Мин", n::doseMinutes, "время операции, мин"},
           {"V", n::doseSolutionMl, "объем раствора, мл"}},
          {{"количество вещества", "Мин × Доза", "мг"},
           {"скорость", mlPerHour, "мл/ч"},
           {"капли", "20 × (" + mlPerHour + " / 60)", "кап/мин"}});
    return all;
}

} // namespace tes::calculators
