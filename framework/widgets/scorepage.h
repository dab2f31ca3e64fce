#pragma once
// Score pages: selectors in framed groups, each item worth some points, the
// score always that of what the selectors show. A live page rewrites its
// total label after every change and has a reset button; a calculated page
// shows its total and grade on Calculate and starts over on Again.

#include "framework/core/grading.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace tes {

class CalcCycle;
class SectionScreen;
class Selector;

struct ScoreItem {
    QString text;
    int points;
};

// Members left out of a designated initializer take their defaults.
struct ScoreSelector {
    QString groupName{}; // may be empty
    QString groupCaption;
    QString name;
    std::vector<ScoreItem> items;
    int row = 0; // place in the page's grid of groups
    int column = 0;
    int columnSpan = 1;
    QString prompt{}; // empty: the selector starts blank
    QString hint{};
};

// Points of each selector's current choice (nullopt: no choice) to a total.
using ScoreRule = std::function<int(const std::vector<std::optional<int>> &points)>;
int sumOfPoints(const std::vector<std::optional<int>> &points);

// The selectors of a score page, each in its framed group on a grid.
class ScoreSelectors : public QObject {
    Q_OBJECT
public:
    ScoreSelectors(SectionScreen &screen, QWidget *parent, const std::vector<ScoreSelector> &defs);

    QGridLayout *grid() const { return grid_; }
    // Points of each selector's current choice, in declaration order.
    std::vector<std::optional<int>> points() const;
    // Every selector back to its prompt (or blank) with no choice; `againPrompts`
    // overrides the start prompts where given.
    void showPrompts(const QStringList &againPrompts = {});

signals:
    void choiceChanged();

private:
    std::vector<ScoreSelector> defs_;
    QGridLayout *grid_ = nullptr;
    std::vector<Selector *> selectors_;
};

struct LiveScoreDef {
    std::vector<ScoreSelector> selectors;
    QString totalGroupName;
    QString totalGroupCaption = QStringLiteral("Сумма баллов:");
    QString totalLabelName;
    QString resetName;
    QString resetText;
    // Where the reset button stands: to the right of the total group, or
    // centred under it; and its size.
    enum class ResetPlace { Beside, Below };
    ResetPlace resetPlace = ResetPlace::Beside;
    QSize resetSize{100, 44};
    ScoreRule rule = sumOfPoints;
};

class LiveScorePage : public QObject {
    Q_OBJECT
public:
    LiveScorePage(SectionScreen &screen, QWidget *page, LiveScoreDef def);

    int total() const;
    void reset(); // the reset button

    QVBoxLayout *layout() const { return layout_; }
    QGridLayout *groups() const { return selectors_->grid(); }

signals:
    // After every change the total label was rewritten (grading hooks).
    void totalShown(int total);

private:
    void showTotal();

    LiveScoreDef def_;
    QVBoxLayout *layout_ = nullptr;
    ScoreSelectors *selectors_ = nullptr;
    QLabel *total_ = nullptr;
    QPushButton *reset_ = nullptr;
};

struct CalcScoreDef {
    std::vector<ScoreSelector> selectors;
    QStringList againPrompts; // prompts restored by Again where they differ
    QString totalGroupName;
    QString totalGroupCaption = QStringLiteral("Сумма баллов:");
    QString totalLabelName; // empty: the total is not shown
    QString gradeGroupName;
    QString gradeGroupCaption;
    QString gradeLabelName;
    std::vector<Grade> grades; // a total in no band writes no grade
    QString calcName;
    QString calcText = QStringLiteral("Расчет");
    QString againName;
    QString againText = QStringLiteral("Еще раз!");
    ScoreRule rule = sumOfPoints;
};

class CalcScorePage : public QObject {
    Q_OBJECT
public:
    CalcScorePage(SectionScreen &screen, QWidget *page, CalcScoreDef def);

    int total() const;
    void calculate(); // the Calculate button
    void again();     // the Again button

    QVBoxLayout *layout() const { return layout_; }
    QGridLayout *groups() const { return selectors_->grid(); }

private:
    CalcScoreDef def_;
    QVBoxLayout *layout_ = nullptr;
    ScoreSelectors *selectors_ = nullptr;
    QLabel *total_ = nullptr;
    QLabel *grade_ = nullptr;
    CalcCycle *cycle_ = nullptr;
};

} // namespace tes
