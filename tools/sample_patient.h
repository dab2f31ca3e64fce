#pragma once
// A sample patient for the calculators screen, shared by the tests, the bench
// and the screenshot tool (not part of the program).

namespace tes {
class TForm12;
namespace calculators {
// Types a plausible value into every field of the input page (with the
// regional separator) and chooses "Мужской", so that one press of "Расчет"
// computes every result without an error.
void fillSamplePatient(TForm12 &form);
} // namespace calculators
} // namespace tes
