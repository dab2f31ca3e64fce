#pragma once
// Copying a page's result as text for the patient's record: Ctrl+C (unless
// the focus is in a text field holding a selection, which keeps copying the
// selection) and "Копировать результат" in the page's context menu put the
// page on the clipboard as text and as an HTML table
// (framework/core/copytext.h), and say so in a brief tooltip.
//
// A page that declares its copy (declareCopy: the page kit, form pages and
// the calculators do) is copied as it declares. Any other page is read from
// its controls in page order: selectors with a chosen item (by their prompt
// or caption), ticked boxes and radio buttons, typed fields, and every
// control whose look shows a result (by the caption beside or above it, or
// the frame around it alone), a calculator value with what its icon says; a
// frame around several values, and each page of a tab control, head the
// values in them.

#include "framework/core/copytext.h"

#include <functional>
#include <vector>

class QWidget;

namespace tes {

// The prompt a selector or field shows until the user gives a value: the
// caption of its value, and no value while it shows the prompt (empty:
// none). A reference box's prompt is the item it shows.
void declarePrompt(QWidget *control, const QString &prompt);

// The page the user is on: the current page of the screen's visible page
// group (null when the screen has none).
QWidget *currentPage(QWidget *screen);

// What a page copies, read from its declaration and what its controls show.
using CopySource = std::function<std::vector<CopyItem>()>;
// `page` (or a part of a page) copies what `source` gives.
void declareCopy(QWidget *page, CopySource source);

// What `page` shows, in page order.
std::vector<CopyItem> pageItems(QWidget *page);

// The current page of `screen` as copied; none when it shows no result.
std::optional<CopiedPage> copiedPage(QWidget *screen);

// Ctrl+C and the context menu item on every page of `screen` (a screen
// without page groups gets nothing).
void installCopyResult(QWidget *screen);

} // namespace tes
