#pragma once
// Declared content of the severity scales screen's pages.

#include "framework/widgets/scorepage.h"

#include <QStringList>

namespace tes::scales {

// The SOFA page: seven organ selectors with a live total.
LiveScoreDef sofaPage();

// The fixed legend under the SOFA total: its group caption and lines.
struct Legend {
    QString caption;
    QStringList lines;
};
Legend sofaLegend();

// The SOFA total: every organ's points once, the kidney scored once as the
// worse of the creatinine and the urine-output points (positions in
// `selectors` of the two renal selectors).
ScoreRule sofaRule(std::size_t creatinine, std::size_t diuresis);

// The SAPS II page: fifteen selectors with a live total.
LiveScoreDef saps2Page();

} // namespace tes::scales
