#pragma once
// A page's help as a document: what the page is for, tables of what it
// counts, how its total is formed, its formulas, where its score comes from,
// where this program deliberately differs from the table it was built from,
// and notes. The widgets (framework/widgets/pagehelp.h) compose it from the
// page's declaration; this file knows no widgets and writes it as HTML.

#include <QString>
#include <QStringList>
#include <vector>

namespace tes::help {

// A table with a header row; every row as many cells as the header.
struct Table {
    QStringList header;
    std::vector<QStringList> rows = {};
};

// A part of a section: a paragraph, or a table when the table has a header.
struct Block {
    QString text = {};
    Table table = {};
    bool formula = false; // a formula line: shown in a plain, even type
};

struct Section {
    QString heading;
    std::vector<Block> blocks = {};
    QString anchor = {}; // a name to scroll to (a result's object name)
};

// The publications the program cites; no other source is ever named.
enum class Source {
    sofa,       // Vincent 1996
    sepsis3,    // Singer 2016
    sirs,       // ACCP/SCCM 1992
    saps2,      // Le Gall 1993
    apache2,    // Knaus 1985
    apache3,    // Knaus 1991
    mods,       // Marshall 1995
    lod,        // Le Gall 1996
    odin,       // Fagon 1993
    goldman,    // Goldman 1977
    glasgow,    // Teasdale 1974
    sofaMaximum // Moreno 1999
};
// The reference as the help writes it.
QString sourceText(Source source);

struct Doc {
    QString title; // the page's caption
    QString about; // what the page is for
    std::vector<Section> sections = {};
    std::vector<Source> sources = {};
    QStringList mends = {}; // "В этой программе"
    QStringList notes = {};
};

// Headings of the document's fixed parts.
inline const QString kSourcesHeading = QStringLiteral("Источник");
inline const QString kMendsHeading = QStringLiteral("В этой программе");
inline const QString kNotesHeading = QStringLiteral("Примечания");

// The document as HTML for a text view: the title, the paragraphs, the
// tables with borders, the sources, mends and notes as lists. Every text is
// escaped.
QString html(const Doc &doc);

// A text as one line of the help: a run of spaces (as centred or wrapped
// page texts have) made one space, the colon ending a caption dropped.
QString plain(const QString &text);

} // namespace tes::help
