#pragma once
// The severity scales screen: a plain left strip and twelve score pages.

#include "framework/widgets/screen.h"

namespace tes {

class TForm10 : public SectionScreen {
    Q_OBJECT
public:
    explicit TForm10(QWidget *parent = nullptr);
};

} // namespace tes
