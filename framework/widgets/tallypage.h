#pragma once
// A differential-diagnosis page declared as data: selectors whose items vote
// for conclusions, a result label for the strict leader, an optional percent
// panel, and the Calculate/Again cycle. The counters are the page's own and
// always those of what its selectors show.

#include "framework/core/tally.h"

#include <QObject>
#include <QString>
#include <vector>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace tes {

class CalcCycle;
class SectionScreen;
class Selector;

struct TallyItem {
    QString text;
    std::vector<Vote> votes;
};

struct TallySelector {
    QString name;
    QString prompt;      // shown at start
    QString againPrompt; // shown after Again; empty: the start prompt
    QString hint;
    std::vector<TallyItem> items;
};

struct Conclusion {
    QString text;        // written into the result label, leading spaces included
    QString caption;     // percent panel caption
    QString captionName; // percent panel controls
    QString valueName;
    QString barName;
};

struct TallyPageDef {
    QString headingName;
    QString heading;
    QString inputGroupName;
    QString inputGroupCaption;
    int columns = 2;
    std::vector<TallySelector> selectors;
    bool hintsOnFocus = false; // focus entering the input group switches hints on
    QString resultGroupName;
    QString resultGroupCaption;
    QString resultLabelName;
    QString resultLabelStart; // the result label's text at start
    QString calcName;
    QString calcText;
    QString againName;
    QString againText;
    std::vector<Conclusion> conclusions;
    QString percentGroupName; // empty: the page has no percent panel
};

inline const QString kPercentCaption = QStringLiteral("Процентное соотношение:");

class TallyPage : public QObject {
    Q_OBJECT
public:
    TallyPage(SectionScreen &screen, QWidget *page, TallyPageDef def);

    // The counters of what the page's selectors show, in conclusion order.
    std::vector<double> counters() const;

    void calculate(); // the Calculate button
    void again();     // the Again button

    QVBoxLayout *layout() const { return layout_; }

private:
    void fill();

    TallyPageDef def_;
    QVBoxLayout *layout_ = nullptr;
    std::vector<Selector *> selectors_;
    QLabel *result_ = nullptr;
    CalcCycle *cycle_ = nullptr;
    std::vector<QLabel *> values_;
    std::vector<QProgressBar *> bars_;
};

} // namespace tes
