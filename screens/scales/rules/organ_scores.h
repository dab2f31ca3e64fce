#pragma once
// Formulas of the severity scales screen's organ-dysfunction pages: the
// pressure-adjusted heart rate, the ODIN probability of death, the LOD organs
// and mortality. No widgets.

#include "framework/core/pagemodel.h"

#include <vector>

namespace tes::scales {

// Mean arterial pressure: diastolic + (systolic − diastolic) / 3.
double meanPressure(double systolic, double diastolic);

// Pressure-adjusted heart rate: pulse / mean pressure × central venous
// pressure. A mean pressure of 0 raises the division error (0 / 0 the
// invalid operation error); an overflow raises its error.
double pressureAdjustedHeartRate(double systolic, double diastolic, double pulse, double cvp);

// ODIN: the coefficients of the ticked organ systems, in hundredths.
// x = Σ − 3.59; probability of death = eˣ / (1 + eˣ) × 100.
double odinDeathPercent(long long coefficientHundredths);

// LOD: logit = −3.4043 + 0.4173 × score; the mortality in per cent.
double lodMortalityPercent(long long score);

// LOD's six organs, each scored by its worst variable: neurological
// (Glasgow), cardiovascular (heart rate, systolic pressure), renal (urea,
// creatinine, diuresis), pulmonary (PaO2/FiO2), haematological (leucocytes,
// platelets), hepatic (bilirubin, prothrombin time). Their sum is 0 to 22.
std::vector<kit::InputGroup> lodOrgans();

// The mortality texts by LOD total, one band per total from 0 to 22.
std::vector<Grade> lodMortalityBands();

} // namespace tes::scales
