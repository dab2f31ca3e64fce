#pragma once
// The calculators screen: the input page of laboratory and bedside data, one
// calculation run that fills the result pages with their icons, and the drug
// infusion rate converters.

#include "framework/core/calcrun.h"
#include "framework/widgets/screen.h"

#include <QPointer>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QButtonGroup;
class QLineEdit;
class QTabWidget;

namespace tes {

class ImageBox;
class Selector;
class WidgetSurface;

class TForm12 : public SectionScreen {
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);
    ~TForm12() override;

    // "Расчет": shows "Общие + ОАК + БХ:" and runs the calculation.
    void BitBtn1Click();
    // "Очистить!": empties every field of the screen, blanks every result
    // icon, clears the sex choice.
    void BitBtn2Click();
    // The McClure-Aldrich selector answers at once.
    void ComboBox1Change();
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

    QTabWidget *pageControl2_ = nullptr;
    QWidget *tabSheet4_ = nullptr;
    QButtonGroup *sexChoice_ = nullptr;
    Selector *comboBox1_ = nullptr;
    std::map<calc::Picture, const ImageBox *> palette_;
    const ImageBox *emptyPicture_ = nullptr; // Image72
    calc::CalcRun run_;
    std::unique_ptr<WidgetSurface> surface_;
    // The controls that take a hint at activation, with their hint, found
    // once: searching the screen for each took longer than the rest.
    std::vector<std::pair<QPointer<QWidget>, QString>> activationHints_;
};

} // namespace tes
