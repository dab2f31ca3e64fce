#pragma once
// Declared content of the severity scales screen's live pages.

#include "framework/widgets/pagekit.h"

#include <QStringList>

namespace tes::scales {

// The SOFA page: seven organ selectors with a live total.
kit::PageDef sofaPage();

// The fixed legend under the SOFA total: its group caption and lines.
struct Legend {
    QString caption;
    QStringList lines;
};
Legend sofaLegend();

// The SAPS II page: fifteen selectors with a live total.
kit::PageDef saps2Page();

} // namespace tes::scales
