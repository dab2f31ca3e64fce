#pragma once
// Declared content of the calculators screen: the input page and the result
// pages' frames (the indicators, their steps and hints are in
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

// The hint every input field but the respiratory rate carries: it names the
// decimal separator numbers are read with (the user's regional settings').
QString inputHint();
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
// A frame's panels are the indicators of its block (rules/calculation.h),
// in their order.
using tes::ResultFrame;
using tes::ResultPanel;
std::vector<ResultPanel> panelsIn(const std::vector<calc::Indicator> &indicators, const QString &block);

// "Общие + ОАК + БХ:": general data (anthropometry and circulation), the
// red cell, liver and leucocyte indices, and the electrolytes with plasma
// osmolarity and aldosterone.
struct GeneralFrames {
    ResultFrame general;
    ResultFrame bloodIndices;
    ResultFrame electrolytes; // its panels sit beside its inner frames
};
GeneralFrames generalFrames();

// "Моча:": one frame of panels in three columns.
ResultFrame urineResultFrame();

std::vector<ResultFrame> bloodVolumeFrames();

// The frame of the McClure-Aldrich blister test (its reaction is
// blisterTest()).
struct BlisterFrame {
    QString frameName;
    QString frameCaption;
    QString prompt;
    QString volumeCaption;
    QString degreeCaption;
};
BlisterFrame blisterFrame();

// What "Очистить!" does: every field of the screen emptied (the input page's
// and the converters'), every result icon blanked, the sex unchosen.
calc::Reset screenReset();

} // namespace tes::calculators
