#pragma once
// The calculators screen.

#include "framework/widgets/screen.h"

namespace tes {

class TForm12 : public SectionScreen {
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);
};

} // namespace tes
