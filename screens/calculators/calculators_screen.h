#pragma once
// The calculators screen: the input page of laboratory and bedside data, one
// calculation run that fills the result pages with their icons, and the drug
// infusion rate converters.

#include "framework/core/calcrun.h"
#include "framework/core/copytext.h"
#include "framework/widgets/screen.h"
#include "screens/calculators/rules/calculation.h"

#include <map>
#include <memory>
#include <vector>

class QButtonGroup;
class QLineEdit;
class QTabWidget;

namespace tes {

class ImageBox;
class WidgetSurface;

class TForm12 : public SectionScreen {
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);
    ~TForm12() override;

    // "Расчет": shows "Общие + ОАК + БХ:" and runs the calculation.
    void BitBtn1Click();
    // "Очистить!": empties every field of the screen, blanks every result
    // icon, clears the sex choice (calculators::screenReset). The
    // McClure-Aldrich selector answers at once (calculators::blisterTest).
    void BitBtn2Click();
    // Tool-tip colour and time for the whole application, and the hints of
    // the result icons.
    void FormActivate();

    calc::Sex sex() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildInputPage(QWidget *page);
    void buildPalette(QWidget *page);
    void buildGeneralPage(QWidget *page);
    void buildBloodVolumePage(QWidget *page);
    void buildUrinePage(QWidget *page);
    // The whole run as copied: the input page's frames, each result page's
    // frames, each under its page's caption.
    std::vector<CopyItem> copyItems() const;

    QTabWidget *pageControl2_ = nullptr;
    QWidget *tabSheet4_ = nullptr;
    QButtonGroup *sexChoice_ = nullptr;
    std::map<calc::Picture, const ImageBox *> palette_;
    calc::CalcRun run_;
    calc::Reset reset_;
    // The hints the result pages take at activation; the surface finds each
    // control once.
    std::vector<calculators::ControlHint> hints_;
    std::unique_ptr<WidgetSurface> surface_;
};

} // namespace tes
