#pragma once
// A score page with a live total: selectors in framed groups, each item worth
// some points; the total label shows the score of what the selectors show
// after every change, and a reset button blanks selectors and label.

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
    QGridLayout *groups() const { return groups_; }

signals:
    // After every change the total label was rewritten (grading hooks).
    void totalShown(int total);

private:
    void showTotal();

    LiveScoreDef def_;
    QVBoxLayout *layout_ = nullptr;
    QGridLayout *groups_ = nullptr;
    std::vector<Selector *> selectors_;
    QLabel *total_ = nullptr;
    QPushButton *reset_ = nullptr;
};

} // namespace tes
