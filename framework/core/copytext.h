#pragma once
// A page copied as text for the patient's record: its title, then the items
// it shows in page order (inputs with a value, results that show something,
// headings of the pages within it), one a line, and the same as a small HTML
// table that a word processor pastes as a table.

#include "framework/core/calc.h"
#include "framework/core/look.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tes {

struct CopyItem {
    enum class Kind { Input, Result, Heading };
    Kind kind = Kind::Result;
    QString caption = {}; // what the value is; empty where the value says it (a ticked box)
    QString value = {};   // as shown; a heading has none
};

struct CopiedPage {
    QString text;
    QString html;
};

// A caption as a copied line starts with it: one line, without the colons
// (or equals sign) that end it on the page.
QString copyCaption(const QString &caption);

// Whether a control of this look shows what the page works out (a
// conclusion, a total, a share, a calculator value, a reference text), as
// opposed to headings, captions and inputs.
bool showsResult(Look look);

// A result's text as copied: trimmed of the spaces that centre it, a share
// with its percent sign. Empty when the control shows no value ("-" is a
// value the calculation could not work out).
QString resultText(Look look, const QString &shown);

// A calculator value with what its icon says of its normal range.
QString withRange(const QString &value, calc::Picture picture);

// The page titled by its screen's and tab's captions; none when no result
// shows anything. Items without a value are left out, and so are headings
// with nothing under them.
std::optional<CopiedPage> composeCopy(const QStringList &title, const std::vector<CopyItem> &items);

} // namespace tes
