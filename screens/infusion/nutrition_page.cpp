// "Парентеральное питание:": the patient's data, sex, temperature and injury
// factors, "Расчет" and the plan in the read-only box.

#include "framework/widgets/errordisplay.h"
#include "framework/widgets/shape.h"
#include "framework/widgets/style.h"
#include "screens/infusion/infusion_names.h"
#include "screens/infusion/infusion_pages.h"
#include "screens/infusion/infusion_widgets.h"
#include "screens/infusion/rules/infusion_rules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tes::infusion {

namespace {

template <class Items> QStringList itemsOf(const Items &items)
{
    QStringList texts;
    for (const auto &item : items)
        texts << item.item;
    return texts;
}

} // namespace

void buildNutritionPage(SectionScreen &, QWidget *page)
{
    auto *layout = new QHBoxLayout(page);

    auto *left = new QVBoxLayout;
    left->addWidget(makeHeading(QStringLiteral("nutritionHeading"), QStringLiteral("Расчет парентерального питания:")));
    auto *fields = new QGridLayout;
    fields->addWidget(framed(QStringLiteral("Масса тела:"), makeField(names::nutritionWeight)), 0, 0);
    fields->addWidget(framed(QStringLiteral("Азот в гр. в 100мл."), makeField(names::nitrogen)), 0, 1);
    fields->addWidget(framed(QStringLiteral("Рост (см):"), makeField(names::nutritionHeight)), 1, 0);
    fields->addWidget(framed(QStringLiteral("Возраст (полных лет):"), makeField(names::nutritionAge)), 1, 1);
    left->addLayout(fields);
    auto *groups = new QHBoxLayout;
    auto *column = new QVBoxLayout;
    column->addWidget(makeRadioGroup(names::nutritionSex, QStringLiteral("Пол:"), {"Мужской", "Женский"}));
    column->addWidget(makeRadioGroup(names::temperatureFactor, QStringLiteral("Температурный фактор:"),
                                     itemsOf(temperatureFactors())));
    column->addStretch(1);
    groups->addLayout(column);
    groups->addWidget(makeRadioGroup(names::injuryFactor, QStringLiteral("Фактор увечья:"), itemsOf(injuryFactors())));
    left->addLayout(groups);
    QPushButton *calculate = makeButton(names::nutritionCalc, QStringLiteral("Расчет"));
    calculate->setMinimumSize(120, 32);
    left->addWidget(calculate, 0, Qt::AlignHCenter);
    left->addStretch(1);
    layout->addLayout(left, 1);

    // The plan: lime on dark blue, on a rounded dark blue panel.
    auto *panel = new Shape(QStringLiteral("nutritionPanel"), colour::kNavy);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(14, 14, 14, 14);
    panelLayout->addWidget(makeLinesBox(names::nutritionLines, Look::smallLinesOnNavy, true));
    layout->addWidget(panel, 1);
    layout->setStretch(0, 5);
    layout->setStretch(1, 6);

    QObject::connect(calculate, &QPushButton::clicked, page, [page] {
        runHandler([page] {
            WidgetSurface surface = surfaceOf(page);
            calc::press(nutritionPress(), surface);
        });
    });
}

} // namespace tes::infusion
