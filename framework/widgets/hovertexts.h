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

class HoverTexts : public HoverItems {
    Q_OBJECT
public:
    // Makes the item labels (children of `itemsParent`, placed by the caller);
    // `targets` are QLabel, QLineEdit or QPlainTextEdit controls.
    HoverTexts(SectionScreen &screen, QWidget *itemsParent, HoverTextsDef def, std::vector<QWidget *> targets);

    void clear() override; // every target emptied

protected:
    void show(int item) override;

private:
    HoverTextsDef def_;
    std::vector<QWidget *> targets_;
};

// Writes `text` into a label, a single-line field or a multi-line box (the
// box cleared whole first).
void setTargetText(QWidget *target, const QString &text);

} // namespace tes
