#include "screens/calculators/infusion_rates.h"

#include "framework/widgets/calcrun_widgets.h"
#include "framework/widgets/errordisplay.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/shape.h"
#include "framework/widgets/style.h"
#include "framework/widgets/textbox.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/rules/infusion_rates.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tes::calculators {

namespace {

const QString kButtonText = QStringLiteral("Считать");

// The output box: lime text on dark blue, without border, on a rounded dark
// blue panel. The converters only ever write it.
QPlainTextEdit *makeOutputBox(QWidget *&panel)
{
    auto *frame = new Shape(QStringLiteral("memoPanel"), colour::kNavy);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(14, 14, 14, 14);

    QPlainTextEdit *memo = makeTextBox(names::rateLines, {}, 0, true, frame);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    applyLook(memo, Look::memoOnNavy);
    layout->addWidget(memo);
    panel = frame;
    return memo;
}

// A converter's captions and fields, its button below them; the button runs
// the converter into the text box of `page`: emptied first, then one line
// after another.
void buildConverter(const InfusionConverter &converter, QWidget *host, QWidget *page)
{
    auto *grid = new QGridLayout(host);
    int row = 0;
    for (const InfusionInput &input : converter.inputs) {
        QLabel *caption = makeLabel(input.field + QStringLiteral("Caption"), input.caption);
        auto *edit = new QLineEdit;
        edit->setObjectName(input.field);
        applyLook(edit, Look::rateInput);
        caption->setBuddy(edit);
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    QPushButton *button = makeButton(converter.button, kButtonText);
    button->setMinimumSize(110, 28);
    grid->addWidget(button, row, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row + 1, 1);

    QObject::connect(button, &QPushButton::clicked, button, [&converter, page] {
        WidgetSurface surface(page);
        runHandler([&] { calc::press(pressOf(converter), surface); });
    });
}

} // namespace

void buildInfusionRatesPage(SectionScreen &screen, QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    QLabel *heading = makeLabel(QStringLiteral("infusionHeading"), QStringLiteral("Расчет скорости инфузии:"));
    applyLook(heading, Look::navyHeading);
    layout->addWidget(heading);

    auto *row = new QHBoxLayout;
    layout->addLayout(row, 1);
    auto *left = new QVBoxLayout;
    row->addLayout(left, 1);

    auto *tabs = new QTabWidget;
    tabs->setObjectName(names::converterPages);
    left->addWidget(tabs);

    QWidget *memoPanel = nullptr;
    makeOutputBox(memoPanel);
    row->addWidget(memoPanel, 1);

    // Converters on pages of the inner page control, then the framed ones
    // (named after their button, with "Frame" appended).
    for (const InfusionConverter &converter : infusionConverters()) {
        QWidget *host = nullptr;
        if (!converter.page.isEmpty()) {
            host = screen.addPage(tabs, converter.page, converter.caption);
        } else {
            host = makeGroup(converter.button + QStringLiteral("Frame"), converter.caption);
            left->addWidget(host);
        }
        buildConverter(converter, host, page);
    }
    left->addStretch(1);
    tabs->setCurrentIndex(0);
}

} // namespace tes::calculators
