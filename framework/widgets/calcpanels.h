#pragma once
// Result panels of the calculator pages, built from declared frames: a
// result label (black, lime text, fixed size) with its caption above it or
// to its left and, for most, a result icon; frames of panels in columns,
// with an optional heading, panels after it and inner frames.
//
// Object names: the label is the panel's `label`, its caption
// `<label>Caption`, the icon `icon`, the frame `name`.

#include <QString>
#include <vector>

class QGroupBox;
class QLabel;
class QWidget;

namespace tes {

struct ResultPanel {
    QString label = {};
    QString caption = {};
    QString icon = {}; // empty: no icon
};

struct ResultFrame {
    QString name = {};
    QString caption = {};
    int columns = 1;
    bool captionAbove = false; // caption over the result, else to its left
    std::vector<ResultPanel> panels = {};
    QString headingName = {}; // a heading label above `after`
    QString heading = {};
    std::vector<ResultPanel> after = {};
    std::vector<ResultFrame> inner = {};
};

// An empty result label.
QLabel *makeResultLabel(const QString &name);
// A word-wrapped caption named `<control>Caption`.
QLabel *makeCaptionFor(const QString &control, const QString &text, bool wrap = true);
QWidget *makeResultPanel(const ResultPanel &panel, bool captionAbove);
QGroupBox *makeResultFrame(const ResultFrame &frame);

} // namespace tes
