#pragma once
// Declared content of the calculators screen: the input page and the result
// pages' panels and hints (the rows of the calculation run are in
// rules/calculation.h).

#include "framework/widgets/calcpanels.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/rules/calculation.h"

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
