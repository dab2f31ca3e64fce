#pragma once
// Result panels of the calculator pages, built from declared frames: a
// result label (black, lime text, fixed size) with its caption above it or
// to its left and, for most, a result icon; frames of panels in columns,
// with an optional heading, panels after it and inner frames.
//
// A result label is a Tab stop: the keyboard reaches each result, its hint
// (its normal range and notes) is its tooltip, shown as it takes the focus,
// and its accessible description; its caption labels it.
//
// Object names: the label is the panel's `label`, its caption
// `<label>Caption`, the icon `icon`, the frame `name`.

#include "framework/core/copytext.h"

#include <QString>
#include <QStringList>
#include <vector>

class QGroupBox;
class QLabel;
class QWidget;

namespace tes {

class WidgetSurface;

struct ResultPanel {
    QString label = {};
    QString caption = {};
    QString icon = {};   // empty: no icon
    QString unit = {};   // of its value, where the caption does not state it
    QString normal = {}; // its normal range as its hint states it (empty: none)
    QString hint = {};   // the result's tooltip and accessible description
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

// An empty result label, a Tab stop with `hint` as its tooltip.
QLabel *makeResultLabel(const QString &name, const QString &hint = {});
// A word-wrapped caption named `<control>Caption`.
QLabel *makeCaptionFor(const QString &control, const QString &text, bool wrap = true);
QWidget *makeResultPanel(const ResultPanel &panel, bool captionAbove);
QGroupBox *makeResultFrame(const ResultFrame &frame);

// What a frame shows, as copied: each panel that shows a value, in the
// frame's order (its panels, those after its heading, its inner frames),
// in the group of its frame's caption within `group` (and of the heading
// over it), with its unit, what its icon says of it and its norm.
std::vector<CopyItem> frameCopy(const ResultFrame &frame, const WidgetSurface &shown, const QStringList &group);

} // namespace tes
