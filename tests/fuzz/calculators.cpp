// Fuzz target: the calculation run of the calculators screen. From the
// screen as built, every field of the input page takes a line of the input as
// typed text, the next line chooses the sex (1 male, 2 female, else none),
// and "Расчет" is pressed. The run must end with its results or a message,
// and never show "nan" or "inf"; every step of the run shows either a number
// in each of its results or "-" in each; and the screen shows what the
// calculation engine computes from the same texts: each result, and the
// message.

#include "framework/core/calcrun.h"
#include "framework/widgets/errordisplay.h"
#include "screens/calculators/calc_data.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/calculators_screen.h"
#include "screens/calculators/rules/calculation.h"
#include "tests/common/screen_faults.h"
#include "tests/fuzz/screen_fuzz.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace {

using namespace tes;
namespace names = calculators::names;

// The input page's fields, frame by frame, column by column.
void addFields(const calculators::InputFrame &frame, QStringList &fields)
{
    for (const auto &column : frame.columns)
        for (const calculators::InputField &field : column)
            fields << field.edit;
    for (const calculators::InputFrame &inner : frame.inner)
        addFields(inner, fields);
}

struct Target {
    TForm12 *form = nullptr;
    std::vector<QLineEdit *> fields;
    calc::CalcRun run = calculators::calculationRun();
    // Each step's results, as the step names them and as the screen shows them.
    std::vector<std::vector<std::pair<QString, QWidget *>>> results;
    std::optional<fuzz::StartState> start;
};

// What a result label (or a field the run writes) shows.
QString shownText(QWidget *result)
{
    if (auto *label = qobject_cast<QLabel *>(result))
        return label->text();
    return static_cast<QLineEdit *>(result)->text();
}

Target &target()
{
    static Target s;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startScreens();
    Target &s = target();
    s.form = &fuzz::screens().calculators();
    s.start.emplace(s.form);
    QStringList fieldNames;
    for (const calculators::InputFrame &frame : {calculators::generalDataFrame(), calculators::bloodCountFrame(),
                                                 calculators::chemistryFrame(), calculators::urineFrame()})
        addFields(frame, fieldNames);
    for (const QString &name : fieldNames)
        s.fields.push_back(s.form->findChild<QLineEdit *>(name));
    for (const calc::Step &step : s.run.steps) {
        auto &results = s.results.emplace_back();
        for (const QString &label : step.labels())
            results.emplace_back(label, s.form->findChild<QWidget *>(label));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Target &s = target();
    fuzz::Lines in(data, size);
    fuzz::Steps steps;
    fuzz::chooseSeparator(in);
    s.start->restore();
    fuzz::takeMessages();

    // The same texts and choice on the engine's own surface, kept in memory.
    calc::MapSurface expected;
    expected.sep = QLocale().decimalPoint().front();
    std::map<QLineEdit *, QString> typed;
    for (QLineEdit *field : s.fields) {
        const QString text = in.text();
        steps.add(QStringLiteral("type \"%1\" into %2").arg(text, field->objectName()));
        fuzz::typeInto(field, text);
        typed[field] = expected.texts[field->objectName()] = field->text();
    }
    const int sex = in.choice(2);
    if (sex >= 0) {
        steps.add(QStringLiteral("choose sex item %1").arg(sex + 1));
        s.form->findChild<QRadioButton *>(QStringLiteral("%1Item%2").arg(names::sex).arg(sex))->click();
    }
    expected.choices[names::sex] = sex;
    steps.add(QStringLiteral("press %1").arg(names::calculate));
    s.form->findChild<QPushButton *>(names::calculate)->click();

    const QStringList messages = fuzz::takeMessages();
    if (const QString fault = test::screenFault(s.form, typed, messages); !fault.isEmpty())
        steps.fail(fault);
    QString expectedMessage;
    try {
        calc::run(s.run, expected);
    } catch (const AppError &error) {
        expectedMessage = withFullStop(error.text());
    }
    if (messages != (expectedMessage.isEmpty() ? QStringList() : QStringList{expectedMessage}))
        steps.fail(
            QStringLiteral("messages \"%1\", the engine's \"%2\"").arg(messages.join("\", \""), expectedMessage));
    for (std::size_t i = 0; i < s.run.steps.size(); ++i) {
        const int number = s.run.steps[i].number;
        const auto &results = s.results[i];
        qsizetype numbers = 0;
        for (const auto &[label, widget] : results) {
            const QString shown = shownText(widget);
            if (shown != expected.texts.value(label))
                steps.fail(QStringLiteral("step %1: %2 shows \"%3\", the engine's \"%4\"")
                               .arg(number)
                               .arg(label, shown, expected.texts.value(label)));
            if (shown.isEmpty())
                steps.fail(QStringLiteral("step %1: %2 left empty").arg(number).arg(label));
            numbers += calc::showsNumber(shown) ? 1 : 0;
        }
        if (numbers != 0 && numbers != static_cast<qsizetype>(results.size()))
            steps.fail(QStringLiteral("step %1 written in part: %2 of %3 results")
                           .arg(number)
                           .arg(numbers)
                           .arg(results.size()));
    }
    return 0;
}
