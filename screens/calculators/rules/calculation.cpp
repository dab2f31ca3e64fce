// The calculation run: every result page's rows, in the run's order.

#include "screens/calculators/rules/calculation.h"

namespace tes::calculators {

calc::CalcRun calculationRun()
{
    calc::CalcRun run;
    run.sexChoice = names::sex;
    run.add(generalSteps(), generalIcons());
    run.add(bloodVolumeSteps(), bloodVolumeIcons());
    run.add(urineSteps(), urineIcons());
    return run;
}

} // namespace tes::calculators
