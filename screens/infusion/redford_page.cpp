// "Номограмма Редфорда:": the data, the normal values of the chosen age, the
// conclusion and the Calculate/Again cycle.

#include "framework/widgets/calcclick.h"
#include "framework/widgets/calccycle.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/selector.h"
#include "framework/widgets/style.h"
#include "screens/infusion/infusion_names.h"
#include "screens/infusion/infusion_pages.h"
#include "screens/infusion/infusion_widgets.h"
#include "screens/infusion/rules/infusion_rules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

namespace tes::infusion {

namespace {

const QString kAgePrompt = QStringLiteral("Возраст:");
const QString kTemperaturePrompt = QStringLiteral("Температура:");
const QString kWeightPrompt = QStringLiteral("Масса тела:");
const QString kRespRatePrompt = QStringLiteral("Введите ЧДД:");

// The normal values shown for each age, with their frames.
struct NormalField {
    QString field;
    const char *caption;
};
const NormalField kNormalFields[] = {
    {names::normalWeight, "Масса тела (кг):"},    {names::normalRespRate, "ЧДД:"},
    {names::normalNeed, "Суточная потребность:"}, {names::normalDiuresis, "Диурез (мл\\сут):"},
    {names::normalHaematocrit, "Гематокрит %:"},
};

template <class T> T *child(QWidget *page, const QString &name) { return page->findChild<T *>(name); }

QStringList ageItems()
{
    QStringList items;
    for (const AgeRow &row : redfordAgeRows())
        items << row.item;
    return items;
}

QStringList temperatureItems()
{
    QStringList items;
    for (const TemperatureItem &item : redfordTemperatures())
        items << item.item;
    return items;
}

// Choosing an age shows its normal values.
void showNormalValues(QWidget *page, int age)
{
    if (age < 0)
        return;
    for (const FieldText &text : normalValueTexts(redfordAgeRows().at(static_cast<std::size_t>(age))))
        page->findChild<QLineEdit *>(text.field)->setText(text.text);
}

void calculate(QWidget *page, CalcCycle &cycle)
{
    WidgetSurface surface = surfaceOf(page);
    calc::press(redfordPress(), surface);
    child<QLabel>(page, names::redfordResultCaption)->show();
    cycle.showAgain();
}

void again(QWidget *page, CalcCycle &cycle)
{
    child<Selector>(page, names::redfordAge)->showPrompt(kAgePrompt);
    child<Selector>(page, names::redfordTemperature)->showPrompt(kTemperaturePrompt);
    child<QLineEdit>(page, names::redfordWeight)->setText(kWeightPrompt);
    child<QLineEdit>(page, names::redfordRespRate)->setText(kRespRatePrompt);
    for (const NormalField &f : kNormalFields)
        child<QLineEdit>(page, f.field)->clear();
    child<QLabel>(page, names::redfordResult)->clear();
    child<QLabel>(page, names::redfordResultCaption)->hide();
    child<QCheckBox>(page, names::redfordVomiting)->setChecked(false);
    child<QCheckBox>(page, names::redfordDetox)->setChecked(false);
    clearRadioGroup(child<QGroupBox>(page, names::redfordParesis));
    cycle.showCalculate();
}

QGroupBox *dataFrame(SectionScreen &screen)
{
    QGroupBox *frame = makeGroup(QStringLiteral("redfordDataFrame"), QStringLiteral("Необходимые данные:"));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(makeSelector(screen, names::redfordAge, ageItems(), kAgePrompt, {}, nullptr));
    layout->addWidget(makeField(names::redfordWeight, kWeightPrompt));
    layout->addWidget(makeField(names::redfordRespRate, kRespRatePrompt));
    layout->addWidget(
        makeSelector(screen, names::redfordTemperature, temperatureItems(), kTemperaturePrompt, {}, nullptr));
    layout->addWidget(makeRadioGroup(names::redfordParesis, QStringLiteral("Парез кишечника:"), paresisItems()));
    for (auto [name, text] : {std::pair{names::redfordVomiting, "Рвота не учтенная"},
                              std::pair{names::redfordDetox, "Необходима детоксикация"}}) {
        auto *box = new QCheckBox(QString::fromUtf8(text));
        box->setObjectName(name);
        layout->addWidget(box);
    }
    layout->addStretch(1);
    return frame;
}

QGroupBox *normalFrame()
{
    QGroupBox *frame =
        makeGroup(QStringLiteral("redfordNormalFrame"), QStringLiteral("Ориентировочные нормальные показатели:"));
    auto *layout = new QVBoxLayout(frame);
    for (const NormalField &f : kNormalFields) {
        QLineEdit *field = makeOutputField(f.field, Look::referenceOnBlack);
        layout->addWidget(framed(QString::fromUtf8(f.caption), field));
    }
    layout->addStretch(1);
    return frame;
}

QGroupBox *conclusionFrame()
{
    QGroupBox *frame = makeGroup(QStringLiteral("redfordConclusionFrame"), QStringLiteral("Заключение:"));
    auto *layout = new QHBoxLayout(frame);
    QLabel *caption = makeLabel(names::redfordResultCaption, QStringLiteral("Объем инфузионной терапии составляет="));
    caption->hide();
    QLabel *result = makeLabel(names::redfordResult, {});
    applyLook(caption, Look::subHeading);
    applyLook(result, Look::conclusionLine);
    layout->addWidget(caption);
    layout->addWidget(result, 1);
    return frame;
}

} // namespace

void buildRedfordPage(SectionScreen &screen, QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        makeHeading(names::redfordHeading, QStringLiteral("ОПРЕДЕЛЕНИЕ ОБЩЕГО ОБЪЕМА ИНФУЗИОННОЙ ТЕРАПИИ:")));
    auto *row = new QHBoxLayout;
    row->addWidget(dataFrame(screen), 1);
    row->addWidget(normalFrame(), 1);
    layout->addLayout(row, 1);
    layout->addWidget(conclusionFrame());

    auto cycle = std::make_shared<CalcCycle *>(nullptr);
    *cycle = new CalcCycle(
        page, names::redfordCalc, QStringLiteral("Расчет"), names::redfordAgain, QStringLiteral("Еще раз!"),
        [page, cycle] { calculate(page, **cycle); }, [page, cycle] { again(page, **cycle); });
    layout->addLayout((*cycle)->row());

    auto *age = child<Selector>(page, names::redfordAge);
    QObject::connect(age, &Selector::choiceChanged, page, [page, age] { showNormalValues(page, age->position()); });

    // A click takes a prompt away; typed numbers stay.
    installClickToEmpty(page, {{.field = names::redfordWeight, .prompt = kWeightPrompt},
                               {.field = names::redfordRespRate, .prompt = kRespRatePrompt}});
}

} // namespace tes::infusion
