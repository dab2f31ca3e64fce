#pragma once
// The nervous system screen: four side buttons, each showing one of four
// page groups.

#include "framework/widgets/screen.h"

class QTabWidget;

namespace tes {

class TallyPage;

class TForm2 : public SectionScreen {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    TallyPage &csf() { return *csf_; }

    // Side buttons.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

private:
    QTabWidget *groups_[4] = {};
    TallyPage *csf_ = nullptr;
};

} // namespace tes
