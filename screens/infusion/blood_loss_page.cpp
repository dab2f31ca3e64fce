// "Возмещение кровопотери:": the data, the blood indicators, "Считать" and
// the three boxes of the estimates (shock index, haematocrit, haemoglobin).

#include "framework/widgets/errordisplay.h"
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tes::infusion {

namespace {

struct Input {
    QString field;
    const char *caption;
};

// Fields with their captions to the left, in a frame.
QGroupBox *inputFrame(const QString &name, const QString &caption, std::initializer_list<Input> inputs)
{
    QGroupBox *frame = makeGroup(name, caption);
    auto *grid = new QGridLayout(frame);
    int row = 0;
    for (const Input &input : inputs) {
        QLineEdit *field = makeField(input.field);
        QLabel *label = makeLabel(input.field + QStringLiteral("Caption"), QString::fromUtf8(input.caption));
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    return frame;
}

} // namespace

void buildBloodLossPage(SectionScreen &, QWidget *page)
{
    auto *layout = new QHBoxLayout(page);

    auto *left = new QVBoxLayout;
    left->addWidget(makeHeading(QStringLiteral("bloodLossHeading"), QStringLiteral("Возмещение острой кровопотери:")));
    left->addWidget(inputFrame(QStringLiteral("bloodLossDataFrame"), QStringLiteral("Необходимые данные:"),
                               {{names::heartRate, "ЧСС:"},
                                {names::systolicPressure, "АД систолическое:"},
                                {names::lossWeight, "Масса тела (кг):"}}));
    left->addWidget(makeRadioGroup(names::lossSex, QStringLiteral("Пол:"), {"Мужской", "Женский"}));
    left->addWidget(
        inputFrame(QStringLiteral("bloodIndicatorsFrame"), QStringLiteral("Показатели крови:"),
                   {{names::lossHaematocrit, "Гематокрит (%):"}, {names::lossHaemoglobin, "Гемоглобин г\\л :"}}));
    QPushButton *count = makeButton(names::lossCount, QStringLiteral("Считать"));
    count->setMinimumSize(120, 32);
    left->addWidget(count, 0, Qt::AlignHCenter);
    left->addStretch(1);
    layout->addLayout(left, 2);

    // The boxes can be typed into; the page only writes them.
    auto *boxes = new QVBoxLayout;
    boxes->setSpacing(0);
    boxes->addWidget(makeLinesBox(names::shockIndexLines, Look::alarmLinesOnNavy, false));
    boxes->addWidget(makeLinesBox(names::haematocritLines, Look::linesOnNavy, false));
    boxes->addWidget(makeLinesBox(names::haemoglobinLines, Look::valueLinesOnNavy, false));
    layout->addLayout(boxes, 3);

    QObject::connect(count, &QPushButton::clicked, page, [page] {
        runHandler([page] {
            WidgetSurface surface = surfaceOf(page);
            pressBloodLoss(surface);
        });
    });
}

} // namespace tes::infusion
