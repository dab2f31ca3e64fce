/*
 * Turns a patient's entries into the two exports, a tab-separated listing with one line per entry
 * and a semicolon-separated CSV with one line per result. Both sort their own copy of the entries
 * into time order first. Dates and times are written in the machine's local time. The page column
 * uses the entry's title, or its page key when no title was saved.
 */
#include "framework/core/records_export.h"

#include "framework/core/copytext.h"

#include <QStringList>
#include <algorithm>

namespace tes::records {
namespace {

void inTimeOrder(std::vector<Entry> &entries)
{
    // Entries saved for the same instant are ordered by id, so the same entries export in the same
    // order every time.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.at != b.at ? a.at < b.at : a.id < b.id; });
}

QString dateOf(const QDateTime &t) { return t.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")); }
QString timeOf(const QDateTime &t) { return t.toLocalTime().toString(QStringLiteral("HH:mm")); }
QString pageOf(const Entry &e) { return e.title.isEmpty() ? e.page : e.title; }

QString csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &f : fields)
        quoted << csvField(f);
    return quoted.join(u';') + QStringLiteral("\r\n");
}

} // namespace

QString mainResult(const Entry &entry)
{
    if (entry.results.empty())
        return {};
    const Result &first = entry.results.front();
    const QString caption = copyCaption(first.name);
    const QString text = first.text.simplified();
    // simplified() folds line breaks and runs of spaces in the shown text into single spaces, so
    // the main result stays on one line, which listing needs for its one line per entry.
    return caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
}

QString listing(std::vector<Entry> entries)
{
    inTimeOrder(entries);
    QString out;
    for (const Entry &e : entries)
        out += dateOf(e.at) + u' ' + timeOf(e.at) + u'\t' + pageOf(e).simplified() + u'\t' + mainResult(e) + u'\n';
    return out;
}

QString csvField(const QString &text)
{
    // A field without a separator, quote or line break is written as it is ("7" stays 7);
    // otherwise it is quoted with its quotes doubled: say "x" becomes "say ""x""".
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QByteArray csv(const QString &label, std::vector<Entry> entries)
{
    inTimeOrder(entries);
    QString out = csvLine({QStringLiteral("Метка"), label});
    out += csvLine({QStringLiteral("Дата"), QStringLiteral("Время"), QStringLiteral("Страница"),
                    QStringLiteral("Результат"), QStringLiteral("Значение"), QStringLiteral("Единицы")});
    for (const Entry &e : entries)
        for (const Result &r : e.results)
            out += csvLine({dateOf(e.at), timeOf(e.at), pageOf(e), copyCaption(r.name), r.text.trimmed(), r.unit});
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

} // namespace tes::records
