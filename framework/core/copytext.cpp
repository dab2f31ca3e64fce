#include "framework/core/copytext.h"

namespace tes {

namespace {
// One line of a value as shown: line breaks of a wrapped label become spaces;
// the value's own spaces (a group separator) stay.
QString oneLine(QString text)
{
    text.replace(u'\n', u' ');
    return text.trimmed();
}

QString cell(const QString &text, int span = 1)
{
    const QString open = span > 1 ? QStringLiteral("<td colspan=\"%1\">").arg(span) : QStringLiteral("<td>");
    return open + text.toHtmlEscaped() + QStringLiteral("</td>");
}

QString headingRow(const QString &text)
{
    return QStringLiteral("<tr><th colspan=\"2\" align=\"left\">") + text.toHtmlEscaped() +
           QStringLiteral("</th></tr>");
}
} // namespace

QString copyCaption(const QString &caption)
{
    QString text = caption.simplified();
    while (!text.isEmpty() && (text.back() == u':' || text.back() == u'=' || text.back() == u' '))
        text.chop(1);
    return text;
}

bool showsResult(Look look)
{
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
    if (text.isEmpty() || text == QStringLiteral("-"))
        return {};
    return look == Look::share ? text + u'%' : text;
}

QString withRange(const QString &value, calc::Picture picture)
{
    switch (picture) {
    case calc::Picture::Above:
        return value + QStringLiteral(" (выше нормы)");
    case calc::Picture::Below:
        return value + QStringLiteral(" (ниже нормы)");
    default:
        return value;
    }
}

std::optional<CopiedPage> composeCopy(const QStringList &title, const std::vector<CopyItem> &items)
{
    // What stays: items with a value, headings with an item under them.
    std::vector<CopyItem> kept;
    bool anyResult = false;
    for (const CopyItem &item : items) {
        if (item.kind == CopyItem::Kind::Heading) {
            if (!kept.empty() && kept.back().kind == CopyItem::Kind::Heading)
                kept.pop_back();
            kept.push_back({.kind = item.kind, .caption = copyCaption(item.caption)});
            continue;
        }
        const QString value = oneLine(item.value);
        if (value.isEmpty())
            continue;
        anyResult = anyResult || item.kind == CopyItem::Kind::Result;
        kept.push_back({.kind = item.kind, .caption = copyCaption(item.caption), .value = value});
    }
    if (!kept.empty() && kept.back().kind == CopyItem::Kind::Heading)
        kept.pop_back();
    if (!anyResult)
        return std::nullopt;

    QStringList parts;
    for (const QString &part : title)
        if (const QString caption = copyCaption(part); !caption.isEmpty())
            parts << caption;
    const QString heading = parts.join(QStringLiteral(" — "));

    QStringList lines{heading};
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">") + headingRow(heading);
    for (const CopyItem &item : kept) {
        if (item.kind == CopyItem::Kind::Heading) {
            lines << item.caption;
            html += headingRow(item.caption);
        } else if (item.caption.isEmpty()) {
            lines << item.value;
            html += QStringLiteral("<tr>") + cell(item.value, 2) + QStringLiteral("</tr>");
        } else {
            lines << item.caption + QStringLiteral(": ") + item.value;
            html += QStringLiteral("<tr>") + cell(item.caption) + cell(item.value) + QStringLiteral("</tr>");
        }
    }
    html += QStringLiteral("</table>");
    return CopiedPage{.text = lines.join(u'\n'), .html = html};
}

} // namespace tes
