/*
 * Turns a page's title and items into the plain text and the HTML table put on a patient record.
 * composeCopy keeps the items whose value is not empty once put on one line, writes a stamp line
 * and a title line, then one line per item, adding a group heading whenever the group changes.
 * Every title, heading, caption and value, though not the stamp, passes through forRecord, which
 * splits the text into words and rewrites look-alike letters word by word through twin tables
 * built once. The other public helpers format single captions, values and notes: captions without
 * their trailing colons, shares with a percent sign, norms and points as Russian notes.
 */
#include "framework/core/copytext.h"

#include "framework/core/numbers.h"

#include <QHash>

#include <cstdlib>

namespace tes {

namespace {
// One line of a value as shown: line breaks of a wrapped label become spaces,
// a run of spaces that aligns columns one space; a group separator stays.
QString oneLine(QString text)
{
    // Line breaks become spaces before trimming, so the words of a wrapped label are joined by a
    // space.
    text.replace(u'\n', u' ');
    text = text.trimmed();
    qsizetype at = 0;
    // The search restarts at the same position after each removal, so "a    b" shrinks one space
    // at a time to "a b"; only plain spaces are collapsed.
    while ((at = text.indexOf(QStringLiteral("  "), at)) >= 0)
        text.remove(at, 1);
    return text;
}

QString cell(const QString &text, int span = 1)
{
    // A span above 1 gives a cell across both columns, used for items without a caption; the text
    // is HTML-escaped.
    const QString open = span > 1 ? QStringLiteral("<td colspan=\"%1\">").arg(span) : QStringLiteral("<td>");
    return open + text.toHtmlEscaped() + QStringLiteral("</td>");
}

QString headingRow(const QString &text)
{
    return QStringLiteral("<tr><th colspan=\"2\" align=\"left\">") + text.toHtmlEscaped() +
           QStringLiteral("</th></tr>");
}

// Letters of one script that look like letters of the other.
const QHash<QChar, QChar> &latinTwins()
{
    // Built once on first use; the two strings pair letters by position, so they must stay the
    // same length.
    static const QHash<QChar, QChar> twins = [] {
        QHash<QChar, QChar> map;
        const QString cyrillic = QStringLiteral("АВЕКМНОРСТХУаеорсух");
        const QString latin = QStringLiteral("ABEKMHOPCTXYaeopcyx");
        for (qsizetype i = 0; i < cyrillic.size(); ++i)
            map.insert(cyrillic[i], latin[i]);
        return map;
    }();
    return twins;
}

const QHash<QChar, QChar> &cyrillicTwins()
{
    static const QHash<QChar, QChar> twins = [] {
        QHash<QChar, QChar> map;
        // The same pairs with key and value swapped.
        for (auto it = latinTwins().cbegin(); it != latinTwins().cend(); ++it)
            map.insert(it.value(), it.key());
        return map;
    }();
    return twins;
}

bool isCyrillic(QChar c) { return c.script() == QChar::Script_Cyrillic; }
bool isLatin(QChar c) { return c.script() == QChar::Script_Latin; }

// One word with the letters of `from` replaced by their twins, when every
// letter of that script has one.
bool replaceAll(QString &word, bool (*from)(QChar), const QHash<QChar, QChar> &twins)
{
    // The first pass only checks, so a word is rewritten wholly or not at all: if one letter of
    // that script has no twin, the word comes back unchanged with false.
    for (const QChar c : word)
        if (from(c) && !twins.contains(c))
            return false;
    for (QChar &c : word)
        if (from(c))
            c = twins.value(c);
    return true;
}

// Latin abbreviations the pages type in Cyrillic look-alikes that no rule
// tells from a Russian word (no digit, no Latin letter).
const QHash<QString, QString> &latinWords()
{
    // Exact, case-sensitive matches: these words hold no Latin letter or digit, so the mixing test
    // in wordForRecord would leave them in Cyrillic.
    static const QHash<QString, QString> words = {
        {QStringLiteral("рН"), QStringLiteral("pH")},
        {QStringLiteral("ВЕ"), QStringLiteral("BE")},
        {QStringLiteral("ВВ"), QStringLiteral("BB")},
        {QStringLiteral("СРАР"), QStringLiteral("CPAP")},
    };
    return words;
}

QString wordForRecord(QString word)
{
    if (const auto latin = latinWords().constFind(word); latin != latinWords().cend())
        return *latin;
    bool cyrillic = false;
    bool latin = false;
    bool digit = false;
    for (const QChar c : word) {
        cyrillic = cyrillic || isCyrillic(c);
        latin = latin || isLatin(c);
        digit = digit || c.isDigit();
    }
    // "РаО2" counts as an abbreviation (Cyrillic, a digit, a leading letter); "2Н" does not, since
    // it starts with a digit.
    const bool abbreviation = cyrillic && digit && word.front().isLetter();
    // Words in a single script without that digit pattern, such as plain Russian words, are
    // returned as they are.
    if (!(cyrillic && latin) && !abbreviation)
        return word;
    // Latin is tried first: "Нb" becomes "Hb". Only if that fails and the word holds Latin letters
    // are those turned Cyrillic; if both fail the word stays as it was.
    if (!replaceAll(word, isCyrillic, latinTwins()) && latin)
        replaceAll(word, isLatin, cyrillicTwins());
    return word;
}

QString itemValue(const CopyItem &item, const QString &value)
{
    QString text = value;
    if (!item.unit.isEmpty())
        text += (item.unit == QStringLiteral("%") ? QString() : QStringLiteral(" ")) + item.unit;
    QStringList notes;
    // Blank notes are dropped and the rest trimmed, then joined in brackets: "85 мм (выше нормы;
    // норма: 70-105)".
    for (const QString &note : item.notes)
        if (!note.trimmed().isEmpty())
            notes << note.trimmed();
    if (!notes.isEmpty())
        text += QStringLiteral(" (") + notes.join(QStringLiteral("; ")) + u')';
    return text;
}

QString groupHeading(const QStringList &group)
{
    QStringList parts;
    for (const QString &caption : group)
        if (const QString text = copyCaption(caption); !text.isEmpty())
            parts << text;
    return parts.join(QStringLiteral(" — "));
}
} // namespace

QString copyCaption(const QString &caption)
{
    // simplified turns line breaks and runs of whitespace into single spaces; then any mix of
    // trailing ':', '=' and spaces is cut: "Вес =: " becomes "Вес".
    QString text = caption.simplified();
    while (!text.isEmpty() && (text.back() == u':' || text.back() == u'=' || text.back() == u' '))
        text.chop(1);
    return text;
}

bool showsResult(Look look)
{
    // Only the looks listed return true; any other look returns false.
    switch (look) {
    case Look::result:
    case Look::total:
    case Look::share:
    case Look::panelResult:
    case Look::conclusion:
    case Look::conclusionLine:
    case Look::resultOnBlack:
    case Look::verdictOnBlack:
    case Look::totalOnBlack:
    case Look::verdictTotalOnBlack:
    case Look::stageOnBlack:
    case Look::resultOnNavy:
    case Look::totalOnNavy:
    case Look::scoreFigure:
    case Look::scoreAlarm:
    case Look::scoreClear:
    case Look::normalValue:
    case Look::outputOnBlack:
    case Look::referenceOnBlack:
    case Look::valueOnBlack:
    case Look::linesOnNavy:
    case Look::alarmLinesOnNavy:
    case Look::valueLinesOnNavy:
    case Look::smallLinesOnNavy:
    case Look::memoOnNavy:
    case Look::textOnNavy:
    case Look::fieldOnNavy:
    case Look::signsOnNavy:
    case Look::description:
    case Look::classItem:
    case Look::descriptionOnGreen:
    case Look::descriptionOnSky:
    case Look::descriptionOnWhite:
    case Look::readingOnWhite:
        return true;
    default:
        return false;
    }
}

QString resultText(Look look, const QString &shown)
{
    const QString text = oneLine(shown);
    // "-" counts as no value, so a result the calculation could not work out is not copied.
    if (text.isEmpty() || text == QStringLiteral("-"))
        return {};
    // "12,5" shown by a share becomes "12,5%".
    return look == Look::share ? text + u'%' : text;
}

QString pictureNote(calc::Picture picture)
{
    switch (picture) {
    case calc::Picture::Above:
        return QStringLiteral("выше нормы");
    case calc::Picture::Below:
        return QStringLiteral("ниже нормы");
    default:
        return {};
    }
}

QString normNote(const QString &normal)
{
    // A leading "Норма" in any case and an optional colon are cut and replaced by "норма: ":
    // "НОРМА 3-5" becomes "норма: 3-5"; a hint without the word is kept whole after the prefix.
    QString text = normal.simplified();
    if (text.isEmpty())
        return {};
    const QString word = QStringLiteral("Норма");
    if (text.startsWith(word, Qt::CaseInsensitive)) {
        text = text.mid(word.size()).trimmed();
        if (text.startsWith(u':'))
            text = text.mid(1).trimmed();
    }
    return QStringLiteral("норма: ") + text;
}

QString pointsNote(long long points, int unit, QChar sep)
{
    // A unit of zero or below is read as 1, so points are taken as whole and never divided by
    // zero.
    const int per = unit > 0 ? unit : 1;
    if (points % per != 0)
        return generalText(static_cast<double>(points) / per, sep) + QStringLiteral(" балла");
    const long long whole = points / per;
    const long long n = std::llabs(whole);
    QString word = QStringLiteral("баллов");
    // Russian plural rule: last two digits 11 to 14 give "баллов"; otherwise last digit 1 gives
    // "балл", 2 to 4 "балла", else "баллов". So 21 is "21 балл", 12 "12 баллов", 23 "23 балла";
    // the absolute value makes -1 "-1 балл".
    if (n % 100 < 11 || n % 100 > 14) {
        if (n % 10 == 1)
            word = QStringLiteral("балл");
        else if (n % 10 >= 2 && n % 10 <= 4)
            word = QStringLiteral("балла");
    }
    return intText(whole) + u' ' + word;
}

QString forRecord(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (!text[i].isLetterOrNumber()) {
            // Characters other than letters and digits are copied one by one, with "\" turned to
            // "/": "мл\кг" becomes "мл/кг".
            out += text[i] == u'\\' ? QChar(u'/') : text[i];
            ++i;
            continue;
        }
        const qsizetype start = i;
        // A whole run of letters and digits goes to wordForRecord at once, so "РаО2" is judged as
        // one word.
        while (i < text.size() && text[i].isLetterOrNumber())
            ++i;
        out += wordForRecord(text.mid(start, i - start));
    }
    return out;
}

QString copyStamp(const QDateTime &when) { return when.toString(QStringLiteral("dd.MM.yyyy HH:mm")); }

std::optional<CopiedPage> composeCopy(const QStringList &title, const std::vector<CopyItem> &items,
                                      const QDateTime &when)
{
    // What stays: items with a value.
    std::vector<CopyItem> kept;
    // Only a Result item that keeps a value counts; a page with inputs alone gives no copy.
    bool anyResult = false;
    for (const CopyItem &item : items) {
        const QString value = oneLine(item.value);
        if (value.isEmpty())
            continue;
        anyResult = anyResult || item.kind == CopyItem::Kind::Result;
        CopyItem copy = item;
        // The kept copy holds the cleaned caption and value that every later step uses.
        copy.caption = copyCaption(item.caption);
        copy.value = value;
        kept.push_back(std::move(copy));
    }
    if (!anyResult)
        return std::nullopt;

    QStringList parts;
    for (const QString &part : title)
        if (const QString caption = copyCaption(part); !caption.isEmpty())
            parts << caption;
    // Title parts that are empty after copyCaption are dropped before joining with " — ".
    const QString heading = forRecord(parts.join(QStringLiteral(" — ")));
    const QString stamp = copyStamp(when);

    QStringList lines{stamp, heading};
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">") + headingRow(stamp) +
                   headingRow(heading);
    // Points at the previous item's group inside `kept`, which is not changed in the loop; a
    // heading is written whenever the group differs from the one before, so a group that comes
    // back after another gets its heading again.
    const QStringList *group = nullptr;
    for (const CopyItem &item : kept) {
        if (!group || *group != item.group) {
            // A group whose captions are all empty still becomes the tracked group but writes no
            // heading.
            if (const QString text = forRecord(groupHeading(item.group)); !text.isEmpty()) {
                lines << text;
                html += headingRow(text);
            }
            group = &item.group;
        }
        const QString value = forRecord(itemValue(item, item.value));
        // Without a caption the value stands alone on its line and spans both table columns.
        if (item.caption.isEmpty()) {
            lines << value;
            html += QStringLiteral("<tr>") + cell(value, 2) + QStringLiteral("</tr>");
        } else {
            const QString caption = forRecord(item.caption);
            lines << caption + QStringLiteral(": ") + value;
            html += QStringLiteral("<tr>") + cell(caption) + cell(value) + QStringLiteral("</tr>");
        }
    }
    html += QStringLiteral("</table>");
    return CopiedPage{.text = lines.join(u'\n'), .html = html};
}

} // namespace tes
