#pragma once
// Small layout quirks of the nervous system screen's pages, applied after the
// kit has built a page.

#include <QString>
#include <QStringList>

class QLabel;
class QGroupBox;

namespace tes::kit {
class Page;
}

namespace tes::nervous {

// A caption label above a result label, inside the result's frame.
void captionAbove(kit::Page &page, const QString &result, QLabel *caption);

// A second heading line under the page's heading, in the heading's style.
void addHeadingLine(kit::Page &page, const QString &name, const QString &text);

// The named result frames of a page gathered, in this order, in one framed
// group placed where the first of them was.
QGroupBox *regroup(kit::Page &page, const QString &name, const QString &caption, const QStringList &members);

} // namespace tes::nervous
