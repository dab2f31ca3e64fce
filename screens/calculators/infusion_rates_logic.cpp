/*
 * Holds the table of six infusion converters and runs one of them for each button press.
 * makeConverters describes each converter as a list of lines, and infusionConverters keeps that
 * list in a function-local static built on first use. runConverter gives each press a fresh
 * InfusionScope and parses the fields a line lists just before it evaluates that line. It then
 * formats the value with fixedText and passes it to the sink. Lines share results through let and
 * named, so a line may use only fields read by itself or an earlier line, and names set by earlier
 * lines.
 */
#include "screens/calculators/infusion_rates_logic.h"

#include "framework/core/errors.h"
#include "framework/core/numbers.h"

#include <stdexcept>

namespace tes::calculators {

double InfusionScope::field(const QString &name) const
{
    const auto it = fields_.find(name);
    if (it == fields_.end())
        throw std::logic_error("infusion converter uses unread field " + name.toStdString());
    return it->second;
}

// Overwrites any earlier value under the same name. Returning the value lets one expression both
// store a result for later lines and print it, as the first BitBtn3 line does with k.
double InfusionScope::let(const QString &name, double value)
{
    named_[name] = value;
    return value;
}

// Names are set only by let while lines are evaluated, so the order of a converter's lines decides
// what is available. Moving a line that reads v above the line that lets v makes every press throw
// here.
double InfusionScope::named(const QString &name) const
{
    const auto it = named_.find(name);
    if (it == named_.end())
        throw std::logic_error("infusion converter uses unset value " + name.toStdString());
    return it->second;
}

namespace {

// Every product in the formulas goes through checked() from numbers.h instead of being used raw.
double mul(double a, double b) { return checked(a * b); }

using S = InfusionScope;

// A number line: the fields it reads first, its value, fixed P/D, its suffix.
InfusionLine number(QStringList reads, std::function<double(S &)> value, int precision, int decimals,
                    const QString &suffix)
{
    // precision and decimals are only stored here; runConverter's fixedText call uses them. reads
    // is the list runConverter parses before it calls value.
    return InfusionLine{std::move(reads), std::move(value), precision, decimals, suffix};
}

// With no reads and an empty value, runConverter appends this text unchanged. BitBtn3 uses it for
// its blank line, its dashed rule and the heading before the pump rate.
InfusionLine text(const QString &line) { return InfusionLine{{}, {}, 0, 0, line}; }

// Drops per minute at 20 drops per millilitre.
constexpr double kDropsPerMl = 20.0;

// Worked BitBtn3 press with 50 mg in 50 ml, 70 kg and 5 mcg/kg/min: k = 50/50*1000 = 1000 and m =
// 70*5 = 350. That gives 350*60/1000 = 21 mg/h, v = 350/1000 = 0.35 ml/min, 20*0.35 = 7 drops/min,
// 50/0.35/60 ≈ 2.4 h and 0.35*60 = 21 ml/h. The push order here is the order infusionConverters
// returns.
std::vector<InfusionConverter> makeConverters()
{
    std::vector<InfusionConverter> all;

    // mcg/kg/min (BitBtn3Click): the hours line shows "ч." before its suffix.
    all.push_back(
        {"BitBtn3",
         "TabSheet7",
         "мкг\\кг\\мин",
         {{"Edit48", "Скорость инфузии в мкг\\кг\\мин:"},
          {"Edit12", "Количество мг в растворе:"},
          {"Edit46", "Объем растворителя в мл.:"},
          {"Edit47", "Масса тела:"}},
         {number(
              {"Edit12", "Edit46"},
              [](S &s) { return s.let("k", mul(fdiv(s.field("Edit12"), s.field("Edit46")), 1000)); }, 5, 0,
              " - мкг. в 1 мл. готового раствора!"),
          number(
              {"Edit48", "Edit47"}, [](S &s) { return s.let("m", mul(s.field("Edit47"), s.field("Edit48"))); }, 5, 0,
              " - мкг/мин."),
          number(
              {}, [](S &s) { return fdiv(mul(s.named("m"), 60), 1000); }, 5, 1, " - мг/час."),
          number(
              {}, [](S &s) { return s.let("v", fdiv(s.named("m"), s.named("k"))); }, 5, 2, " - мл/мин."),
          number(
              {}, [](S &s) { return mul(kDropsPerMl, s.named("v")); }, 5, 1, " - кап/минуту"),
          number(
              {}, [](S &s) { return fdiv(fdiv(s.field("Edit46"), s.named("v")), 60); }, 5, 1,
              QStringLiteral("ч.") + " - время инфузии в часах"),
          text(QString()), text("---------------------------------------------------------------"),
          text("Для инфузомата:"),
          number(
              {}, [](S &s) { return mul(s.named("v"), 60); }, 5, 1, " - мл/час.")}});

    // mg/kg/h (BitBtn5Click): every number without decimals.
    all.push_back(
        {"BitBtn5",
         "TabSheet8",
         "мг\\кг\\час",
         {{"Edit55", "Скорость инфузии в мг\\кг\\час:"},
          {"Edit54", "Количество мг в растворе:"},
          {"Edit53", "Объем растворителя в мл.:"},
          {"Edit52", "Масса тела:"}},
         {number(
              {"Edit54", "Edit53"}, [](S &s) { return s.let("k", fdiv(s.field("Edit54"), s.field("Edit53"))); }, 5, 0,
              " - мг. в 1 мл. готового раствора!"),
          number(
              {"Edit55", "Edit52"}, [](S &s) { return s.let("m", mul(s.field("Edit52"), s.field("Edit55"))); }, 5, 0,
              " - мг/час."),
          number(
              {}, [](S &s) { return fdiv(s.named("m"), 60); }, 5, 0, " - мг/мин."),
          number(
              {}, [](S &s) { return s.let("h", fdiv(s.named("m"), s.named("k"))); }, 5, 0, " - мл/час."),
          number(
              {}, [](S &s) { return s.let("n", fdiv(s.named("h"), 60)); }, 5, 0, " - мл/мин."),
          number(
              {}, [](S &s) { return mul(kDropsPerMl, s.named("n")); }, 5, 0, " - кап/мин.")}});

    // mg/min (BitBtn6Click).
    all.push_back(
        {"BitBtn6",
         "TabSheet9",
         "мг\\мин",
         {{"Edit56", "Скорость инфузии в мг\\мин:"},
          {"Edit57", "Количество мг в растворе:"},
          {"Edit58", "Объем растворителя в мл.:"}},
         {number(
              {"Edit57", "Edit58"}, [](S &s) { return s.let("k", fdiv(s.field("Edit57"), s.field("Edit58"))); }, 5, 1,
              " - мг. в 1 мл. готового раствора!"),
          number(
              {"Edit56"}, [](S &s) { return mul(s.field("Edit56"), 60); }, 5, 1, " - мг/час."),
          number(
              {}, [](S &s) { return s.let("n", fdiv(s.field("Edit56"), s.named("k"))); }, 5, 1, " - мл/мин."),
          number(
              {}, [](S &s) { return mul(s.named("n"), 60); }, 5, 1, " - мл/час."),
          number(
              {}, [](S &s) { return mul(kDropsPerMl, s.named("n")); }, 5, 1, " - кап/мин.")}});

    // g/h (BitBtn7Click): the solution in grams per ml, its line in mg.
    all.push_back({"BitBtn7",
                   "TabSheet10",
                   "г\\час",
                   {{"Edit61", "Скорость инфузии в г\\час:"},
                    {"Edit60", "Количество гр. в растворе:"},
                    {"Edit59", "Объем растворителя в мл.:"}},
                   {number(
                        {"Edit60", "Edit59"},
                        [](S &s) { return mul(s.let("k", fdiv(s.field("Edit60"), s.field("Edit59"))), 1000); }, 5, 1,
                        " - мг. в 1 мл. готового раствора!"),
                    number(
                        {"Edit61"}, [](S &s) { return s.let("g", fdiv(s.field("Edit61"), 60)); }, 5, 1, " - гр/мин."),
                    number(
                        {}, [](S &s) { return s.let("n", fdiv(s.named("g"), s.named("k"))); }, 5, 1, " - мл/мин."),
                    number(
                        {}, [](S &s) { return mul(s.named("n"), 60); }, 5, 1, " - мл/час."),
                    number(
                        {}, [](S &s) { return mul(kDropsPerMl, s.named("n")); }, 5, 1, " - кап/мин.")}});

    // Volume and time (BitBtn4Click): both rates come from h before line 1.
    all.push_back(
        {"BitBtn4",
         QString(),
         "Расчет скорости из объема и времени ",
         {{"Edit50", "Сколько требуется прокапать р-ра в мл.:"}, {"Edit51", "За сколько часов необходимо прокапать: "}},
         {number(
              {"Edit50", "Edit51"},
              [](S &s) {
                  // h is the ml/h rate. It is set here, although this line prints ml/min, because
                  // the next line only reads it back. For 500 ml over 4 h: h = 125, n = 125/60 ≈
                  // 2.1 ml/min and drops 20*2.083 ≈ 41.7.
                  const double h = s.let("h", fdiv(s.field("Edit50"), s.field("Edit51")));
                  return s.let("n", fdiv(h, 60));
              },
              5, 1, " - мл\\мин"),
          number(
              {}, [](S &s) { return s.named("h"); }, 5, 1, " - мл\\час"),
          number(
              {}, [](S &s) { return mul(kDropsPerMl, s.named("n")); }, 5, 1, " - кап\\мин")}});

    // Dose and time (BitBtn8Click).
    all.push_back(
        {"BitBtn8",
         QString(),
         "Расчет скорости и кол-ва вещества:",
         {{"Edit62", "Доза в мг\\мин:"}, {"Edit63", "Время операции в минутах:"}, {"Edit64", "Объем раствора в мл.:"}},
         {number(
              {"Edit62", "Edit63"}, [](S &s) { return s.let("q", mul(s.field("Edit63"), s.field("Edit62"))); }, 5, 1,
              " - необходимое кол-во вещества в мг."),
          number(
              {"Edit64"},
              [](S &s) {
                  // The first line already read Edit62 and Edit63, and the scope keeps them for
                  // the rest of this press, so only Edit64 is listed here. Example: 2 mg/min for
                  // 120 min in 50 ml gives q = 240 mg and 4.8 mg/ml. The rate is 120 mg/h, so h =
                  // 120/4.8 = 25 ml/h, then 20*25/60 ≈ 8.3 drops/min.
                  const double mgPerHour = mul(s.field("Edit62"), 60);
                  return s.let("h", fdiv(mgPerHour, fdiv(s.named("q"), s.field("Edit64"))));
              },
              5, 1, " - мл\\час."),
          number(
              {}, [](S &s) { return mul(kDropsPerMl, fdiv(s.named("h"), 60)); }, 5, 1, " - кап\\мин.")}});

    return all;
}

} // namespace

const std::vector<InfusionConverter> &infusionConverters()
{
    // Built once on the first call, with thread-safe initialisation of C++ static locals, and kept
    // for the program's life, so references into it stay valid. The page builder and screenReset
    // both walk this same list.
    static const std::vector<InfusionConverter> converters = makeConverters();
    return converters;
}

void runConverter(const InfusionConverter &converter, const FieldText &textOf, const LineSink &append, QChar sep)
{
    // A new scope for each press, so no field or named value from an earlier press or from another
    // converter reaches this one.
    InfusionScope scope;
    for (const InfusionLine &line : converter.lines) {
        // A field is parsed when the first line that lists it comes up. A bad text raises from
        // readFloat after every earlier line has already gone to append.
        for (const QString &field : line.reads)
            scope.setField(field, readFloat(textOf(field), sep));
        // An empty std::function marks a text-only line. Calling it would throw
        // std::bad_function_call, so this test has to come before the call.
        if (line.value)
            append(fixedText(line.value(scope), line.precision, line.decimals, sep) + line.text);
        else
            append(line.text);
    }
}

} // namespace tes::calculators
