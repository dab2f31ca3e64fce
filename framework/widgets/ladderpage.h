#pragma once
// A stage ladder on a page: its check boxes by stage in a framed group (a kit
// page with a reset button), its rules (framework/core/ladder.h) and the label
// that names the stage reached. Later stages' boxes are enabled as the ladder
// climbs; the reset unticks every box, disables the later stages and empties
// the label.

#include "framework/core/ladder.h"

#include <QObject>
#include <QString>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace tes {
class SectionScreen;
}

namespace tes::kit {

class Page;

struct LadderDef {
    QString group;
    QString caption;
    QString reset;
    QString resetText;
    // Boxes by stage, stage 1 first: {name, caption}.
    std::vector<std::vector<std::pair<QString, QString>>> stages;
    QStringList texts;             // what the label shows on stages 1, 2, ...
    std::vector<LadderRule> rules; // in the order a click evaluates them
};

class LadderPage : public QObject {
    Q_OBJECT
public:
    // Builds the ladder into `host`; `stageLabel` may be shared with another
    // ladder (the last click of either names its stage).
    LadderPage(SectionScreen &screen, QWidget *host, LadderDef ladder, QLabel *stageLabel);

    int reached() const { return reached_; }
    const LadderDef &def() const { return ladder_; }
    // The page of its boxes.
    const Page *page() const { return page_; }

private:
    void clicked(const QString &box);
    void enableReachedStages();
    void restart();

    LadderDef ladder_;
    QLabel *label_;
    Page *page_ = nullptr;
    int reached_ = 0;
};

} // namespace tes::kit
