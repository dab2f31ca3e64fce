// "Расчет объма инфузии при ожогах:": two independent halves, adults (A. J.
// Evans and F. D. Moore) and children (D.C. Darrow), each with its own
// Calculate/Again cycle.

#include "framework/widgets/calcclick.h"
#include "framework/widgets/calccycle.h"
#include "framework/widgets/selector.h"
#include "framework/widgets/style.h"
#include "screens/infusion/infusion_names.h"
#include "screens/infusion/infusion_pages.h"
#include "screens/infusion/infusion_widgets.h"
#include "screens/infusion/rules/infusion_rules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

namespace tes::infusion {

namespace {

const QString kChildAgePrompt = QStringLiteral("Возраст ребенка:");
const QString kChildWeightPrompt = QStringLiteral("Масса тела:");
const QString kChildPercentPrompt = QStringLiteral("% ожога:");

struct ResultField {
    QString field;
    const char *caption;
};

const ResultField kEvans[] = {
    {names::evansDay, "V в 1 сутки:"},
    {names::evansColloids, "Коллоиды:"},
    {names::evansCrystalloids, "Кристаллоиды:"},
    {names::evansGlucose, "5% глюкоза"},
};
const char *const kEvansNotes[] = {"2/3 суточного V вводится в первые 8ч.", "1/3 за оставшиеся 16ч.",
                                   "V 2е сутки = 1/2 V первых суток!"};
const ResultField kMoore[] = {
    {names::moore48h, "Объем за 48ч:"},
    {names::mooreFirst12h, "V первых 12ч.:"},
    {names::mooreNext12h, "V следующих 12ч.:"},
    {names::mooreNext24h, "V следующих 24ч.:"},
};
const ResultField kDarrow[] = {
    {names::darrowDay, "V в 1 сутки:"},
    {names::darrowColloids, "V коллоидов:"},
    {names::darrowCrystalloids, "V кристаллоидов:"},
    {names::darrowFirst8h, "V в первые 8 часов:"},
    {names::darrowNext16h, "V в следующие 16ч.:"},
};

template <class T> T *child(QWidget *page, const QString &name) { return page->findChild<T *>(name); }

// A frame of result fields, each with its caption to the left.
QGroupBox *resultFrame(const QString &name, const QString &caption, const ResultField *begin, const ResultField *end)
{
    QGroupBox *frame = makeGroup(name, caption);
    auto *grid = new QGridLayout(frame);
    int row = 0;
    for (const ResultField *f = begin; f != end; ++f, ++row) {
        QLineEdit *field = makeOutputField(f->field, Look::outputOnBlack);
        QLabel *label = makeLabel(f->field + QStringLiteral("Caption"), QString::fromUtf8(f->caption));
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    }
    grid->setColumnStretch(1, 1);
    return frame;
}

// Each half swaps its own buttons.
CalcCycle *addCycle(QWidget *page, QVBoxLayout *layout, const QString &calcName, const QString &againName,
                    void (*onCalculate)(QWidget *), void (*onAgain)(QWidget *))
{
    auto cycle = std::make_shared<CalcCycle *>(nullptr);
    *cycle = new CalcCycle(
        page, calcName, QStringLiteral("Расчет"), againName, QStringLiteral("Еще раз!"),
        [page, cycle, onCalculate] {
            onCalculate(page);
            (*cycle)->showAgain();
        },
        [page, cycle, onAgain] {
            onAgain(page);
            (*cycle)->showCalculate();
        });
    layout->addLayout((*cycle)->row());
    return *cycle;
}

void calculateAdults(QWidget *page)
{
    WidgetSurface surface = surfaceOf(page);
    calc::press(adultBurnsPress(), surface);
}

void againAdults(QWidget *page)
{
    for (const QString &name :
         {names::adultWeight, names::adultPercent, names::evansDay, names::evansColloids, names::evansCrystalloids,
          names::evansGlucose, names::moore48h, names::mooreFirst12h, names::mooreNext12h, names::mooreNext24h})
        child<QLineEdit>(page, name)->clear();
}

void calculateChildren(QWidget *page)
{
    WidgetSurface surface = surfaceOf(page);
    calc::press(childBurnsPress(), surface);
}

void againChildren(QWidget *page)
{
    child<Selector>(page, names::childAge)->showPrompt(kChildAgePrompt);
    child<QLineEdit>(page, names::childWeight)->setText(kChildWeightPrompt);
    child<QLineEdit>(page, names::childPercent)->setText(kChildPercentPrompt);
    for (const QString &name : {names::childNeed, names::darrowDay, names::darrowColloids, names::darrowCrystalloids,
                                names::darrowFirst8h, names::darrowNext16h})
        child<QLineEdit>(page, name)->clear();
}

QGroupBox *adultsHalf(QWidget *page)
{
    QGroupBox *half = makeGroup(QStringLiteral("adultsFrame"), QStringLiteral("Взрослые:"));
    auto *layout = new QVBoxLayout(half);
    auto *inputs = new QHBoxLayout;
    inputs->addWidget(captioned(QStringLiteral("Масса в кг:"), makeField(names::adultWeight)));
    inputs->addWidget(captioned(QStringLiteral("% ожога:"), makeField(names::adultPercent)));
    layout->addLayout(inputs);

    QGroupBox *evans = resultFrame(QStringLiteral("evansFrame"), QStringLiteral("Формула  A. J. Evans (мл):"),
                                   std::begin(kEvans), std::end(kEvans));
    auto *evansGrid = static_cast<QGridLayout *>(evans->layout());
    int row = evansGrid->rowCount();
    int note = 1;
    for (const char *text : kEvansNotes) {
        QLabel *label = makeLabel(QStringLiteral("evansNote") + QString::number(note++), QString::fromUtf8(text));
        evansGrid->addWidget(label, row++, 0, 1, 2);
    }
    layout->addWidget(evans);
    layout->addWidget(resultFrame(QStringLiteral("mooreFrame"), QStringLiteral("Формула F. D. Moore (мл):"),
                                  std::begin(kMoore), std::end(kMoore)));
    layout->addStretch(1);
    addCycle(page, layout, names::adultCalc, names::adultAgain, calculateAdults, againAdults);
    return half;
}

QStringList childAgeItems()
{
    QStringList items;
    for (const ChildAge &age : childAges())
        items << age.item;
    return items;
}

QGroupBox *childrenHalf(SectionScreen &screen, QWidget *page)
{
    QGroupBox *half = makeGroup(QStringLiteral("childrenFrame"), QStringLiteral("Дети:"));
    auto *layout = new QVBoxLayout(half);
    layout->addWidget(makeSelector(screen, names::childAge, childAgeItems(), kChildAgePrompt, {}, nullptr));
    layout->addWidget(makeField(names::childWeight, kChildWeightPrompt));
    layout->addWidget(makeField(names::childPercent, kChildPercentPrompt));
    layout->addWidget(framed(QStringLiteral("V физиологической потребности:"),
                             makeOutputField(names::childNeed, Look::valueOnBlack)));
    layout->addWidget(resultFrame(QStringLiteral("darrowFrame"), QStringLiteral("Формула D.C. Darrow:"),
                                  std::begin(kDarrow), std::end(kDarrow)));
    layout->addStretch(1);
    addCycle(page, layout, names::childCalc, names::childAgain, calculateChildren, againChildren);
    return half;
}

} // namespace

void buildBurnsPage(SectionScreen &screen, QWidget *page)
{
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(adultsHalf(page), 1);
    layout->addWidget(childrenHalf(screen, page), 1);

    // Choosing a child's age shows its physiological need.
    auto *age = child<Selector>(page, names::childAge);
    QObject::connect(age, &Selector::choiceChanged, page, [page, age] {
        const int item = age->position();
        if (item >= 0)
            child<QLineEdit>(page, names::childNeed)
                ->setText(childNeedText(childAges().at(static_cast<std::size_t>(item)).need));
    });

    // A click takes a prompt away; typed numbers stay.
    installClickToEmpty(page, {{.field = names::childWeight, .prompt = kChildWeightPrompt},
                               {.field = names::childPercent, .prompt = kChildPercentPrompt}});
}

} // namespace tes::infusion
