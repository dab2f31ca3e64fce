/*
 * Makes the calculators screen as a `TForm12` dialog for its caller.
 */
#include "screens/calculators/calculators_screens.h"
#include "screens/calculators/tform12.h"

namespace tes {
std::unique_ptr<QDialog> makeForm12() { return std::make_unique<TForm12>(); }
} // namespace tes
