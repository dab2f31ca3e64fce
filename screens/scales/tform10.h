#pragma once
// The severity scales screen: a plain left strip and twelve score pages.

#include "framework/widgets/screen.h"

#include <QString>
#include <map>

class QTabWidget;

namespace tes {

class LiveScorePage;

class TForm10 : public SectionScreen {
    Q_OBJECT
public:
    explicit TForm10(QWidget *parent = nullptr);

    // A tab page by its name (`TabSheet1` ... `TabSheet14`).
    QWidget *page(const QString &name) const { return pages_.at(name); }

    LiveScorePage &sofa() { return *sofa_; }
    LiveScorePage &saps2() { return *saps2_; }

    // The live totals: always the score of what the page's selectors show.
    int sofaTotal() const;
    int saps2Total() const;

    // "Очистить" of the SOFA and the SAPS II page.
    void BitBtn2Click();
    void BitBtn3Click();

private:
    QTabWidget *PageControl1 = nullptr;
    std::map<QString, QWidget *> pages_;
    LiveScorePage *sofa_ = nullptr;
    LiveScorePage *saps2_ = nullptr;
};

} // namespace tes
