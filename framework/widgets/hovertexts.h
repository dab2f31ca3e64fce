#pragma once
// A reference page's hover list that writes fixed texts straight into result
// controls: labels, single-line fields, or multi-line boxes. The mouse
// entering an item writes each of its texts into its target (a multi-line box
// is cleared whole and gets the text as its only line, which it may wrap); the
// area around the items empties every target.

#include "framework/widgets/hoverlist.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <vector>

namespace tes {

class SectionScreen;

struct HoverTextItem {
    QString name;      // object name of the item label
    QString caption;   // its text
    QStringList texts; // one per target, in the targets' order; a missing one empties its target
    QString hint = {};
};

struct HoverTextsDef {
    std::vector<HoverTextItem> items;
    QColor normal;
    QColor highlight = QColor(255, 0, 0);
    bool hintsOnEnter = false;
};

class HoverTexts : public QObject {
    Q_OBJECT
public:
    // Makes the item labels (children of `itemsParent`, placed by the caller);
    // `targets` are QLabel, QLineEdit or QPlainTextEdit controls.
    HoverTexts(SectionScreen &screen, QWidget *itemsParent, HoverTextsDef def, std::vector<QWidget *> targets);

    const std::vector<HoverLabel *> &labels() const { return labels_; }

    void enter(int item);
    void leave(int item);
    void clear(); // every target emptied

    // Mouse moves over `area` itself (not over an item) empty the targets.
    void clearOnMouseMove(QWidget *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SectionScreen &screen_;
    HoverTextsDef def_;
    std::vector<QWidget *> targets_;
    std::vector<HoverLabel *> labels_;
    std::vector<QWidget *> clearAreas_;
};

// Writes `text` into a label, a single-line field or a multi-line box (the
// box cleared whole first).
void setTargetText(QWidget *target, const QString &text);

} // namespace tes
