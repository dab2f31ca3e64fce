#pragma once
// The infusion therapy calculators as presses of the calculation engine
// (framework/core/calc.h), with their tables: the Redford age rows and
// temperature codes, the children's physiological need, the blood-loss
// replacement ladder, the nutrition factors.
//
// Every press computes from what its page shows at that moment: the chosen
// items of its selectors and radio groups, its ticked check boxes (a check
// box's choice is 1 when ticked, 0 when clear) and its fields. Nothing is
// kept between presses.
//
// Whole-number calculators read their fields as 32-bit integers, compute in
// 64 bits and raise "Integer overflow" when a result does not fit 32 bits;
// every result of a press is computed before the first one is written.

#include "framework/core/calc.h"
#include "framework/core/notation.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tes::infusion {

// ---------------------------------------------------------------------------
// Redford nomogram

// An age of the Redford selector: its normal values (shown right-aligned in
// the display fields) and what the calculation takes from it.
struct AgeRow {
    QString item;
    QString weight;      // Edit3
    QString need;        // Edit4
    QString respRate;    // Edit5
    QString diuresis;    // Edit6
    QString haematocrit; // Edit27
    int ageNeed = 0;
    int ageDiuresis = 0;
    int ageRespRate = 0;
    int respWidth = 12; // width the respiratory rate and diuresis are aligned to
};
const std::vector<AgeRow> &redfordAgeRows();

// A text a display field shows.
struct FieldText {
    QString field;
    QString text;
};
// The five display fields of an age row, in writing order, right-aligned by
// leading spaces.
std::vector<FieldText> normalValueTexts(const AgeRow &row);

struct TemperatureItem {
    QString item;
    int code = 0; // fever adds weight × code when the code is 10, 20, 30 or 40
};
const std::vector<TemperatureItem> &redfordTemperatures();
QStringList paresisItems();

// What the Redford calculation reads from its page.
struct RedfordData {
    int age = -1;         // item of the age selector
    long long weight = 0; // kg
    long long respRate = 0;
    int temperature = -1; // item of the temperature selector, -1: its prompt
    int paresis = -1;     // item of the paresis group, -1: none
    bool vomiting = false;
    bool detox = false;
};
// The daily volume in ml, 64-bit.
long long redfordTotal(const RedfordData &data);

// "Расчет": the age must be chosen, then weight and respiratory rate read as
// whole numbers; the volume is written as "2400мл.".
calc::Press redfordPress();

// ---------------------------------------------------------------------------
// Burns

struct AdultBurns {
    int day, colloids, crystalloids;          // A. J. Evans, burns over 50 % counted as 50 %
    int total48h, first12h, next12h, next24h; // F. D. Moore
};
// Raises "Integer overflow" when a result does not fit 32 bits.
AdultBurns adultBurns(long long weight, long long percent);
inline const QString kGlucoseText = QStringLiteral("2000мл");
calc::Press adultBurnsPress();

struct ChildAge {
    QString item;
    int need = 0; // ml a day
};
const std::vector<ChildAge> &childAges();
// "1700мл"
QString childNeedText(int need);

struct ChildBurns {
    int day, colloids, crystalloids, first8h, next16h; // D.C. Darrow
};
ChildBurns childBurns(long long need, long long weight, long long percent);
// The children's age must be chosen; the percent is read before the weight.
calc::Press childBurnsPress();

// ---------------------------------------------------------------------------
// Blood-loss replacement

// The replacement line for a loss of `litres`, chosen by the unrounded value.
QString ladderLine(double litres, QChar sep);
// Loss by haematocrit or haemoglobin: ((norm − value) / norm) × blood volume,
// never below 0.
double lossByIndicator(double weight, calc::Sex sex, double value, double maleNorm, double femaleNorm);
calc::Press bloodLossPress();
// "Считать": heart rate and systolic pressure read and divided before the
// boxes are emptied, then the press.
void pressBloodLoss(calc::Surface &surface);

// ---------------------------------------------------------------------------
// Parenteral nutrition

struct NutritionFactor {
    QString item;
    double factor = 0;
    int variant = 1; // nutrient shares: 1 (protein 0.15, carbohydrate 0.55) or 2 (0.2, 0.5)
};
const std::vector<NutritionFactor> &temperatureFactors();
const std::vector<NutritionFactor> &injuryFactors();
// Sex, temperature and injury must be chosen (in that order) before `Memo1`
// is emptied and written line by line.
calc::Press nutritionPress();

// ---------------------------------------------------------------------------
// The help's formulas of each page's results (infusion_notations.cpp)

std::vector<calc::Notation> redfordNotations();
std::vector<calc::Notation> burnsNotations();
std::vector<calc::Notation> bloodLossNotations();
std::vector<calc::Notation> nutritionNotations();

} // namespace tes::infusion
