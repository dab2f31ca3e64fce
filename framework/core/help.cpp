/*
 * Turns a help document into one HTML string: the title, the about paragraph, each section's
 * anchor, heading and blocks, then the sources, mends and notes as headed lists, in that fixed
 * order. Every piece of text passes through esc before it is spliced into markup, and small
 * helpers build the tables and lists that html appends. sourceText maps each Source to its fixed
 * reference string, and plain reduces a page caption to a single help line.
 */
#include "framework/core/help.h"

#include <QRegularExpression>

namespace tes::help {

// Each enumerator returns a fixed string; a value outside the enumeration falls out of the switch
// and gets an empty string.
QString sourceText(Source source)
{
    switch (source) {
    case Source::sofa:
        return QStringLiteral("Vincent J-L, Moreno R, Takala J, et al. The SOFA (Sepsis-related Organ Failure "
                              "Assessment) score to describe organ dysfunction/failure. Intensive Care Med. "
                              "1996;22(7):707–710.");
    case Source::sofaMaximum:
        return QStringLiteral("Moreno R, Vincent J-L, Matos R, et al. The use of maximum SOFA score to quantify organ "
                              "dysfunction/failure in intensive care. Intensive Care Med. 1999;25:686–696.");
    case Source::sepsis3:
        return QStringLiteral("Singer M, Deutschman CS, Seymour CW, et al. The Third International Consensus "
                              "Definitions for Sepsis and Septic Shock (Sepsis-3). JAMA. 2016;315(8):801–810.");
    case Source::sirs:
        return QStringLiteral("American College of Chest Physicians/Society of Critical Care Medicine Consensus "
                              "Conference. Crit Care Med. 1992;20(6):864–874.");
    case Source::saps2:
        return QStringLiteral("Le Gall J-R, Lemeshow S, Saulnier F. A new Simplified Acute Physiology Score (SAPS II) "
                              "based on a European/North American multicenter study. JAMA. 1993;270(24):2957–2963.");
    case Source::apache2:
        return QStringLiteral("Knaus WA, Draper EA, Wagner DP, Zimmerman JE. APACHE II: a severity of disease "
                              "classification system. Crit Care Med. 1985;13(10):818–829.");
    case Source::apache3:
        return QStringLiteral("Knaus WA, Wagner DP, Draper EA, et al. The APACHE III prognostic system. Chest. "
                              "1991;100(6):1619–1636.");
    case Source::mods:
        return QStringLiteral("Marshall JC, Cook DJ, Christou NV, et al. Multiple organ dysfunction score: a reliable "
                              "descriptor of a complex clinical outcome. Crit Care Med. 1995;23(10):1638–1652.");
    case Source::lod:
        return QStringLiteral("Le Gall J-R, Klar J, Lemeshow S, et al. The Logistic Organ Dysfunction system. JAMA. "
                              "1996;276(10):802–810.");
    case Source::odin:
        return QStringLiteral("Fagon J-Y, Chastre J, Novara A, et al. Characterization of intensive care unit patients "
                              "using a model based on the presence or absence of organ dysfunctions and/or infection: "
                              "the ODIN model. Intensive Care Med. 1993;19(3):137–144.");
    case Source::goldman:
        return QStringLiteral("Goldman L, Caldera DL, Nussbaum SR, et al. Multifactorial index of cardiac risk in "
                              "noncardiac surgical procedures. N Engl J Med. 1977;297(16):845–850.");
    case Source::glasgow:
        return QStringLiteral(
            "Teasdale G, Jennett B. Assessment of coma and impaired consciousness. A practical scale. "
            "Lancet. 1974;2(7872):81–84.");
    }
    return {};
}

QString plain(const QString &text)
{
    // Static, so the pattern is compiled once and reused by every call.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString line = text;
    line.replace(blanks, QStringLiteral(" "));
    line = line.trimmed();
    // Colons are chopped one at a time and the line is trimmed again: "  Вес  :: " becomes "Вес
    // ::", then "Вес :", then "Вес ", and finally "Вес".
    while (line.endsWith(u':'))
        line.chop(1);
    return line.trimmed();
}

namespace {

// toHtmlEscaped turns <, >, & and the double quote into entities, so a text can sit inside a
// double-quoted attribute such as the anchor name as well as in element content.
QString esc(const QString &text) { return text.toHtmlEscaped(); }

// Header cells get a shaded, left-aligned background; rows are written cell for cell as given, and
// their cell count is not checked against the header here.
QString tableHtml(const Table &table)
{
    QString out = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>");
    for (const QString &cell : table.header)
        out += QStringLiteral("<th align=\"left\" bgcolor=\"#e8ecf4\">") + esc(cell) + QStringLiteral("</th>");
    out += QStringLiteral("</tr>");
    for (const QStringList &row : table.rows) {
        out += QStringLiteral("<tr>");
        for (const QString &cell : row)
            out += QStringLiteral("<td>") + esc(cell) + QStringLiteral("</td>");
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table>");
}

QString listHtml(const QString &heading, const QStringList &lines)
{
    // An empty list returns an empty string, so html leaves out the heading along with the list.
    if (lines.isEmpty())
        return {};
    QString out = QStringLiteral("<h3>") + esc(heading) + QStringLiteral("</h3><ul>");
    for (const QString &line : lines)
        out += QStringLiteral("<li>") + esc(line) + QStringLiteral("</li>");
    return out + QStringLiteral("</ul>");
}

} // namespace

QString html(const Doc &doc)
{
    QString out = QStringLiteral("<h2>") + esc(doc.title) + QStringLiteral("</h2>");
    if (!doc.about.isEmpty())
        out += QStringLiteral("<p>") + esc(doc.about) + QStringLiteral("</p>");
    for (const Section &section : doc.sections) {
        // An anchor is written only when set, just ahead of its section's heading.
        if (!section.anchor.isEmpty())
            out += QStringLiteral("<a name=\"") + esc(section.anchor) + QStringLiteral("\"></a>");
        if (!section.heading.isEmpty())
            out += QStringLiteral("<h3>") + esc(section.heading) + QStringLiteral("</h3>");
        for (const Block &block : section.blocks) {
            // A non-empty header makes the block a table, and its text and formula flag are
            // ignored; otherwise formula chooses a monospace paragraph over a plain one.
            if (!block.table.header.isEmpty())
                out += tableHtml(block.table);
            else if (block.formula)
                out +=
                    QStringLiteral("<p style=\"font-family: monospace\">") + esc(block.text) + QStringLiteral("</p>");
            else
                out += QStringLiteral("<p>") + esc(block.text) + QStringLiteral("</p>");
        }
    }
    // Sources are listed in the document's order; a repeated Source appears repeatedly.
    QStringList sources;
    for (Source source : doc.sources)
        sources << sourceText(source);
    out += listHtml(kSourcesHeading, sources);
    out += listHtml(kMendsHeading, doc.mends);
    out += listHtml(kNotesHeading, doc.notes);
    return out;
}

} // namespace tes::help
