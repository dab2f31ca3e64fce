#pragma once
// Declared content of the calculators screen: the input page, the rows of the
// calculation run with their icon ranges, and the result pages' panels and
// hints.

#include "framework/core/calcrun.h"
#include "framework/widgets/calcpanels.h"
#include "screens/calculators/calc_names.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tes::calculators {

// ---- The input page ----

struct InputField {
    QString edit;
    QString caption;
};

// A framed group of input fields in columns; inner frames sit in the last
// column, below its fields.
struct InputFrame {
    QString name;
    QString caption;
    std::vector<std::vector<InputField>> columns;
    std::vector<InputFrame> inner;
};

// The hint every input field but the respiratory rate carries.
extern const QString kInputHint;
// Fields without that hint.
extern const QStringList kFieldsWithoutHint;
// Fields emptied by a mouse click into them (Edit1Click … Edit6Click).
std::vector<calc::ClickToEmpty> clickToEmpty();

// "Общие данные и анализы:": its first column holds the fields up to the
// sex choice, the second the fields after it.
InputFrame generalDataFrame();
InputFrame bloodCountFrame();
InputFrame chemistryFrame();
InputFrame urineFrame();

extern const QString kSexCaption;
extern const QStringList kSexItems;

// ---- The calculation run ----

// Every page's rows, in the run's order.
calc::CalcRun calculationRun();

// "Общие + ОАК + БХ:": steps 1 to 16, 18 to 20, 36, 59 to 61 and 64 to 70,
// and their icons.
std::vector<calc::Step> generalSteps();
std::vector<calc::IconRow> generalIcons();

// "Моча:": steps 46 to 58, 62 and 63, and their icons.
std::vector<calc::Step> urineSteps();
std::vector<calc::IconRow> urineIcons();

// "ОЦК и белковый обмен:": steps 17 and 21 to 45, and their icons.
std::vector<calc::Step> bloodVolumeSteps();
std::vector<calc::IconRow> bloodVolumeIcons();

// Step 24: the weight share of blood volume for a haematocrit, at the nearest
// whole value; none outside 15–90.
std::optional<double> bloodVolumeShare(double haematocrit);

// ---- Result pages ----

// A result label with its caption and, for most, an icon; frames of them.
using tes::ResultFrame;
using tes::ResultPanel;

// Tool-tip hints of a page's icons and selectors, assigned on activation.
struct ControlHint {
    QString control;
    QStringList lines;
};
// The joined text of a hint's lines.
QString hintText(const QStringList &lines);

// "Общие + ОАК + БХ:": general data (anthropometry and circulation), the
// red cell, liver and leucocyte indices, and the electrolytes with plasma
// osmolarity and aldosterone.
struct GeneralFrames {
    ResultFrame general;
    ResultFrame bloodIndices;
    ResultFrame electrolytes; // its panels sit beside its inner frames
};
GeneralFrames generalFrames();
std::vector<ControlHint> generalHints();

// "Моча:": one frame of panels in three columns.
ResultFrame urineResultFrame();
std::vector<ControlHint> urineHints();

std::vector<ResultFrame> bloodVolumeFrames();
std::vector<ControlHint> bloodVolumeHints();
// Every result page's hints.
std::vector<ControlHint> activationHints();

// The McClure-Aldrich blister test.
struct BlisterItem {
    QString item;
    QString volume; // Label107
    QString degree; // Label140
};
struct BlisterTest {
    QString frameName;
    QString frameCaption;
    QString prompt;
    QString volumeCaption;
    QString degreeCaption;
    std::vector<BlisterItem> items;
};
BlisterTest blisterTest();

} // namespace tes::calculators
