/*
 * Builds help documents for a screen's pages and shows them in a help dialog kept per window,
 * opened with F1. helpOf flattens a screen definition into its page entries. The help namespace
 * turns a kit page's definition (inputs, points or votes, rules, grades, formulas) and any ladders
 * into sections of tables and text. It turns formula notations into sections that can also show
 * the formula with the current values put in. HelpWindow is a non-modal dialog, found by its
 * object name among its window's direct children and made on first use. installPageHelp picks the
 * deepest visible page on F1, and toggle closes the help when it already shows a document with the
 * same title.
 */
#include "framework/widgets/pagehelp.h"

#include "framework/core/errors.h"
#include "framework/core/numbers.h"
#include "framework/widgets/calcrun_widgets.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

namespace tes {

// Flattens groups into one list of pages, in declaration order; each page carries its own
// formulas.
ScreenHelp helpOf(const ScreenDef &def)
{
    ScreenHelp help;
    for (const GroupEntry &group : def.groups)
        for (const PageEntry &page : group.pages)
            help.pages.push_back({.entry = page, .formulas = page.formulas});
    return help;
}

namespace help {

namespace {

QString quoted(const QString &text) { return QStringLiteral("«") + text + QStringLiteral("»"); }

// A number of the page's unit as shown: whole points as integers, tenths
// and hundredths as decimals.
QString pointsText(long long points, int unit, QChar sep)
{
    // With a unit of 1 or less, points are whole numbers. Otherwise they are divided by the unit:
    // with unit 100, 1001 points shows as 10.01, written with the separator `sep`.
    if (unit <= 1)
        return intText(points);
    return generalText(static_cast<double>(points) / unit, sep);
}

// What an input is called on the page: its caption, prompt or frame.
QString inputCaption(const kit::Input &input)
{
    // The first of caption, prompt and frame caption whose plain text is not empty.
    for (const QString &text : {input.caption, input.prompt, input.frameCaption})
        if (!plain(text).isEmpty())
            return plain(text);
    return {};
}

// A conclusion as the help names it: its text, or the caption of its share
// where the page writes no text.
QString conclusionName(const kit::Conclusion &c) { return plain(c.text).isEmpty() ? plain(c.caption) : plain(c.text); }

QString votesText(const std::vector<Vote> &votes, const std::vector<kit::Conclusion> &conclusions, QChar sep)
{
    QStringList parts;
    for (const Vote &vote : votes) {
        // A vote's counter indexes the conclusions. One out of range shows as its bare number, and
        // a weight other than 1 is appended as "×weight". No votes at all gives a dash.
        const auto at = static_cast<std::size_t>(vote.counter);
        QString part =
            at < conclusions.size() ? quoted(conclusionName(conclusions[at])) : QString::number(vote.counter);
        if (vote.weight != 1.0)
            part += QStringLiteral(" ×") + generalText(vote.weight, sep);
        parts << part;
    }
    return parts.isEmpty() ? QStringLiteral("—") : parts.join(QStringLiteral(", "));
}

// Decides whether a page gets the table of inputs with their points or votes.
bool countsAnything(const kit::PageDef &def)
{
    for (const kit::Input &input : def.inputs) {
        if (input.points != 0 || !input.votes.empty())
            return true;
        for (const kit::Item &item : input.items)
            if (item.points != 0 || !item.votes.empty())
                return true;
    }
    return false;
}

// A sentinel that totalsOf uses for an open end and that rangeText tests against.
constexpr long long kNoEnd = 1LL << 60;

// A grade of a total (whole points in the page's unit) as its first and last
// total; an open end as ∓kNoEnd.
std::pair<long long, long long> totalsOf(const Interval &where)
{
    // Example: from 2.5 gives low 3. From 3 excluded gives low 4, because the ceiling equals the
    // bound. To 7 excluded gives high 6; to 7.5 gives high 7.
    long long low = -kNoEnd, high = kNoEnd;
    if (!std::isinf(where.from)) {
        const double first = std::ceil(where.from);
        low = static_cast<long long>(first) + (!where.fromIncluded && first == where.from ? 1 : 0);
    }
    if (!std::isinf(where.to)) {
        const double last = std::floor(where.to);
        high = static_cast<long long>(last) - (!where.toIncluded && last == where.to ? 1 : 0);
    }
    return {low, high};
}

QString rangeText(long long low, long long high, int unit, QChar sep)
{
    // A band of decimal totals starting just above a whole value (APACHE
    // III's "above 10 up to 20", in hundredths from 10,01).
    if (unit > 1 && low > -kNoEnd && (low - 1) % unit == 0) {
        const QString from = QStringLiteral("> ") + pointsText(low - 1, unit, sep);
        return high >= kNoEnd ? from : from + QStringLiteral(" и ≤ ") + pointsText(high, unit, sep);
    }
    // An open lower end shows only the upper bound, and an open upper end only the lower one.
    if (low <= -kNoEnd)
        return QStringLiteral("≤ ") + pointsText(high, unit, sep);
    if (high >= kNoEnd)
        return QStringLiteral("≥ ") + pointsText(low, unit, sep);
    if (low == high)
        return pointsText(low, unit, sep);
    return pointsText(low, unit, sep) + QStringLiteral("–") + pointsText(high, unit, sep);
}

// Unlike rangeText, this works on the raw bounds and shows whether each is included by its sign.
QString intervalText(const Interval &where, QChar sep)
{
    const bool noFloor = std::isinf(where.from), noCeiling = std::isinf(where.to);
    const auto num = [sep](double x) { return generalText(x, sep); };
    if (noFloor && noCeiling)
        return QStringLiteral("любое");
    if (noFloor)
        return (where.toIncluded ? QStringLiteral("≤ ") : QStringLiteral("< ")) + num(where.to);
    if (noCeiling)
        return (where.fromIncluded ? QStringLiteral("≥ ") : QStringLiteral("> ")) + num(where.from);
    // Equal bounds show a single value, without checking whether the ends are included.
    if (where.from == where.to)
        return num(where.from);
    if (where.fromIncluded && where.toIncluded)
        return num(where.from) + QStringLiteral("–") + num(where.to);
    // Bounds that are not both included show each with its sign, for example "> 2 и ≤ 5".
    return (where.fromIncluded ? QStringLiteral("≥ ") : QStringLiteral("> ")) + num(where.from) +
           (where.toIncluded ? QStringLiteral(" и ≤ ") : QStringLiteral(" и < ")) + num(where.to);
}

// Falls back to the raw name when no input has it.
QString captionOf(const kit::PageDef &def, const QString &input)
{
    for (const kit::Input &i : def.inputs)
        if (i.name == input)
            return inputCaption(i);
    return input;
}

} // namespace

Table inputsTable(const kit::PageDef &def, QChar sep)
{
    // Pages with conclusions tally votes, so their table names votes where others name points.
    const bool tally = !def.conclusions.empty();
    Table table{.header = {tally ? QStringLiteral("Признак") : QStringLiteral("Показатель"), QStringLiteral("Вариант"),
                           tally ? QStringLiteral("Голос за") : QStringLiteral("Баллы")}};
    // Points are in the page's unit, but for a page's own rule, which reads
    // its selectors' and boxes' points as whole points (APACHE III: whole
    // points times a category's factor in hundredths).
    const bool ownRule = !kit::worstGroupsOf(def.rule) && !kit::isRule(def.rule, kit::sumRule) &&
                         !kit::isRule(def.rule, kit::completeSumRule);
    const auto worth = [&](const kit::Input &input, long long points, const std::vector<Vote> &votes) {
        const int unit = ownRule && input.kind != kit::InputKind::CheckList ? 1 : def.format.unit;
        return tally ? votesText(votes, def.conclusions, sep) : pointsText(points, unit, sep);
    };
    for (const kit::Input &input : def.inputs) {
        QString caption = inputCaption(input);
        switch (input.kind) {
        case kit::InputKind::Selector:
        case kit::InputKind::CheckList:
            for (const kit::Item &item : input.items) {
                if (item.heading)
                    continue;
                table.rows.push_back({caption, plain(item.text), worth(input, item.points, item.votes)});
                // Only the first non-heading row of an input carries its caption; heading items
                // make no row.
                caption.clear(); // the input named on its first row only
            }
            break;
        case kit::InputKind::Check:
            table.rows.push_back(
                {plain(input.frameCaption), plain(input.caption), worth(input, input.points, input.votes)});
            break;
        case kit::InputKind::Field:
            // Fields make no rows.
            break; // read by the page's rule, which says how
        }
    }
    // Check boxes without a frame name nothing but their own text: no
    // column of names.
    if (std::all_of(table.rows.begin(), table.rows.end(), [](const QStringList &row) { return row[0].isEmpty(); })) {
        table.header.removeFirst();
        for (QStringList &row : table.rows)
            row.removeFirst();
    }
    return table;
}

Table gradesTable(const GradeTable &grades, const kit::TotalFormat &format, QChar sep)
{
    Table table{.header = {QStringLiteral("Сумма баллов"),
                           plain(grades.caption).isEmpty() ? QStringLiteral("Оценка") : plain(grades.caption)}};
    for (const Grade &grade : grades.grades) {
        const auto [low, high] = totalsOf(grade.where);
        // Each grade's interval becomes whole totals through totalsOf, then a text in the page's
        // unit.
        table.rows.push_back({rangeText(low, high, format.unit, sep), plain(grade.text)});
    }
    return table;
}

QStringList totalLines(const kit::PageDef &def)
{
    QStringList lines;
    // Pages that tally votes describe the vote and return early. A scoring page gets lines only
    // when it has a total label or grades.
    if (!def.conclusions.empty()) {
        lines << QStringLiteral("Каждый выбранный вариант добавляет голос заключению, за которое он говорит.");
        if (!def.resultLabel.isEmpty())
            lines << QStringLiteral("«Расчет» пишет заключение, набравшее больше голосов, чем любое другое; при "
                                    "равенстве — ни одного.");
        if (!def.percentGroup.isEmpty())
            lines << QStringLiteral("Доли заключений в процентах: голоса × 100 / сумма голосов, дробная часть "
                                    "отбрасывается.");
        return lines;
    }
    if (def.totalLabel.isEmpty() && def.grades.empty())
        return lines;
    // The rule's description is chosen in a fixed order: worst-of-groups first, then complete sum,
    // then the page's own totalRule text, then plain sum. Lines for superseded inputs and the live
    // note follow.
    if (const std::vector<kit::InputGroup> *groups = kit::worstGroupsOf(def.rule)) {
        lines << QStringLiteral("Сумма баллов: каждая группа показателей ниже дает один балл — худший (наибольший) "
                                "из своих показателей; каждый показатель вне групп добавляет свои баллы. Группа без "
                                "выбора не добавляет ничего.");
        for (const kit::InputGroup &group : *groups) {
            QStringList members;
            for (const QString &input : group.inputs)
                members << quoted(captionOf(def, input));
            lines << group.name + QStringLiteral(": ") + members.join(QStringLiteral(", "));
        }
    } else if (kit::isRule(def.rule, kit::completeSumRule)) {
        lines << QStringLiteral("Сумма баллов всех показателей. Сумма и оценка пишутся, только когда выбран каждый "
                                "показатель: показатель без выбора читался бы как худший.");
    } else if (!def.totalRule.isEmpty()) {
        lines << def.totalRule;
    } else if (kit::isRule(def.rule, kit::sumRule)) {
        lines << QStringLiteral("Сумма баллов всех выбранных вариантов; показатель без выбора не добавляет ничего.");
    }
    for (const kit::Input &input : def.inputs)
        if (!input.supersededBy.isEmpty())
            lines << QStringLiteral("Показатель %1 не учитывается, когда выбран показатель %2.")
                         .arg(quoted(inputCaption(input)), quoted(captionOf(def, input.supersededBy)));
    if (def.live)
        lines << QStringLiteral("Сумма пересчитывается при каждом выборе; %1 начинает заново.")
                     .arg(quoted(plain(def.resetText)));
    return lines;
}

std::vector<Section> sectionsOf(const kit::PageDef &def, QChar sep)
{
    std::vector<Section> sections;
    const bool tally = !def.conclusions.empty();
    // The sections come in this order: the inputs table (only when something counts), the
    // conclusions, how the result is formed, each grade table, then each formula.
    if (countsAnything(def))
        sections.push_back(
            {.heading = tally ? QStringLiteral("Признаки и голоса") : QStringLiteral("Показатели и баллы"),
             .blocks = {{.table = inputsTable(def, sep)}}});
    if (tally) {
        Table conclusions{.header = {QStringLiteral("Заключения")}};
        for (const kit::Conclusion &c : def.conclusions)
            conclusions.rows.push_back({conclusionName(c)});
        sections.push_back({.heading = QStringLiteral("Заключения"), .blocks = {{.table = conclusions}}});
    }
    if (const QStringList lines = totalLines(def); !lines.isEmpty()) {
        Section how{.heading =
                        tally ? QStringLiteral("Как выбирается заключение") : QStringLiteral("Как складывается сумма")};
        for (const QString &line : lines)
            how.blocks.push_back({.text = line});
        sections.push_back(std::move(how));
    }
    for (const GradeTable &grades : def.grades)
        sections.push_back(
            {.heading = QStringLiteral("Оценка суммы"), .blocks = {{.table = gradesTable(grades, def.format, sep)}}});
    for (const kit::FormulaResult &result : def.formulas) {
        Section section{.heading =
                            plain(result.caption).isEmpty() ? QStringLiteral("Результат") : plain(result.caption)};
        if (!result.notation.isEmpty())
            section.blocks.push_back({.text = result.notation, .formula = true});
        if (!result.verdict.grades.empty()) {
            Table verdict{.header = {QStringLiteral("Значение"), QStringLiteral("Заключение")}};
            for (const Grade &grade : result.verdict.grades)
                verdict.rows.push_back({intervalText(grade.where, sep), plain(grade.text)});
            section.blocks.push_back({.table = verdict});
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

std::vector<Section> sectionsOf(const kit::LadderDef &def)
{
    // Stages are named with Roman numerals up to the eighth and with Arabic numbers after that.
    static const QStringList numerals = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
    std::map<QString, QString> captions;
    Table stages{.header = {QStringLiteral("Стадия"), QStringLiteral("Признаки"), QStringLiteral("Заключение")}};
    for (std::size_t s = 0; s < def.stages.size(); ++s) {
        QStringList boxes;
        for (const auto &[name, caption] : def.stages[s]) {
            // Box names map to their captions, so that the rules below name boxes by caption; when
            // a name repeats, its last caption wins.
            captions[name] = plain(caption);
            boxes << plain(caption);
        }
        stages.rows.push_back(
            {s < static_cast<std::size_t>(numerals.size()) ? numerals[static_cast<int>(s)] : QString::number(s + 1),
             boxes.join(QStringLiteral("; ")),
             s < static_cast<std::size_t>(def.texts.size()) ? plain(def.texts[static_cast<int>(s)]) : QString()});
    }
    const auto named = [&captions](const QStringList &boxes) {
        QStringList out;
        for (const QString &b : boxes)
            out << quoted(captions.count(b) ? captions.at(b) : b);
        return out.join(QStringLiteral(", "));
    };
    Section rules{.heading = QStringLiteral("Когда стадия достигнута")};
    for (const kit::LadderRule &rule : def.rules) {
        // rule.stage counts from 1 into texts; a stage outside that range shows as its number.
        const QString stage = rule.stage >= 1 && rule.stage <= def.texts.size()
                                  ? quoted(plain(def.texts[rule.stage - 1]))
                                  : QString::number(rule.stage);
        QString condition;
        // target<T>() returns the stored callable only when it is exactly of that type. Any other
        // condition is described by the boxes whose click triggers the rule.
        if (const auto *atLeast = rule.holds.target<kit::AtLeastTicked>())
            condition = QStringLiteral("отмечено не менее %1 из: %2").arg(atLeast->count).arg(named(atLeast->boxes));
        else if (const auto *allAndAny = rule.holds.target<kit::AllAndAnyTicked>())
            condition = QStringLiteral("отмечены все из: %1 — и хотя бы один из: %2")
                            .arg(named(allAndAny->all), named(allAndAny->any));
        else
            condition = QStringLiteral("отмечен любой из: %1").arg(named(rule.clickedBy));
        rules.blocks.push_back({.text = stage + QStringLiteral(" — ") + condition + u'.'});
    }
    rules.blocks.push_back({.text = QStringLiteral("Признаки следующей стадии становятся доступны, когда достигнута "
                                                   "предыдущая; достигнутая стадия не снижается до %1.")
                                        .arg(quoted(plain(def.resetText)))});
    Section heading{.heading = plain(def.caption), .blocks = {{.table = stages}}};
    // Two sections: the ladder's caption over the table of stages, then the rules.
    return {heading, rules};
}

QString formulaWithValues(const calc::Notation &notation, calc::Values &values)
{
    try {
        const std::optional<calc::PutIn> put = calc::putIn(notation, values);
        if (!put)
            return {};
        // Rounded to hundredths before it is shown: 3.14159 shows as 3.14.
        const double rounded = std::round(put->value * 100) / 100;
        QString line = plain(notation.caption) + QStringLiteral(" = ") + put->text + QStringLiteral(" = ") +
                       generalText(rounded, values.separator());
        if (!notation.unit.isEmpty())
            line += u' ' + notation.unit;
        return line;
    } catch (const AppError &) {
        // Any AppError from putting values in yields an empty line, and a notation that putIn
        // cannot fill (nullopt) does the same, so the section simply omits it.
        return {}; // an operand empty or not a number, or the formula undefined for these values
    }
}

Section formulaSection(const calc::Notation &notation, const calc::Indicator *indicator, calc::Values *values)
{
    // The separator of the values in use when there are any, else the application's.
    const QChar sep = values ? values->separator() : decimalSeparator();
    QString heading = plain(notation.caption);
    if (notation.sex == calc::Sex::Male)
        heading += QStringLiteral(" (мужчины)");
    else if (notation.sex == calc::Sex::Female)
        heading += QStringLiteral(" (женщины)");
    // The anchor is the formula's result name, so a section can be linked to by it.
    Section section{.heading = heading, .anchor = notation.result};
    // Symbols are written as they stand, without substitution.
    const auto asWritten = [](const QString &symbol) { return symbol; };
    if (!notation.text.isEmpty())
        section.blocks.push_back(
            {.text = plain(notation.caption) + QStringLiteral(" = ") + calc::written(notation.text, sep, asWritten),
             .formula = true});
    if (notation.when)
        section.blocks.push_back({.text = QStringLiteral("Применяется, когда ") +
                                          calc::written(notation.when->text, sep, asWritten) + QStringLiteral(": ") +
                                          intervalText(notation.when->where, sep) + u'.'});
    QStringList where;
    for (const calc::Operand &operand : notation.operands)
        where << operand.symbol + QStringLiteral(" — ") + operand.caption;
    if (!where.isEmpty())
        section.blocks.push_back({.text = QStringLiteral("где ") + where.join(QStringLiteral("; ")) + u'.'});
    if (!notation.unit.isEmpty())
        section.blocks.push_back({.text = QStringLiteral("Единица: ") + notation.unit + u'.'});
    if (indicator)
        for (const QString &line : indicator->scale.lines())
            section.blocks.push_back({.text = line});
    for (const QString &line : notation.notes)
        section.blocks.push_back({.text = line});
    // The line with the patient's data appears only when values were given and the formula could
    // be computed.
    if (values) {
        const QString line = formulaWithValues(notation, *values);
        if (!line.isEmpty())
            section.blocks.push_back({.text = QStringLiteral("С данными пациента: ") + line, .formula = true});
    }
    return section;
}

Doc pageDoc(const HelpPage &page, const QWidget *pageWidget, calc::Values *values)
{
    const PageEntry &entry = page.entry;
    Doc doc{.title = plain(entry.caption),
            .about = entry.about,
            .sources = entry.sources,
            .mends = entry.mends,
            .notes = entry.notes};
    const QChar sep = values ? values->separator() : decimalSeparator();
    if (pageWidget) {
        std::vector<const kit::Page *> ladderPages;
        // The kit pages that ladders own are collected first, so the loop below skips them and
        // each ladder is described once by its own sections.
        const auto ladders = pageWidget->findChildren<kit::LadderPage *>();
        for (const kit::LadderPage *ladder : ladders)
            ladderPages.push_back(ladder->page());
        const auto pages = pageWidget->findChildren<kit::Page *>();
        // The count includes the ladders' pages. A heading is added only when there are several
        // pages and this page produced sections.
        const bool several = pages.size() > 1;
        for (const kit::Page *kitPage : pages) {
            if (std::find(ladderPages.begin(), ladderPages.end(), kitPage) != ladderPages.end())
                continue;
            const kit::PageDef &def = kitPage->def();
            std::vector<Section> sections = sectionsOf(def, sep);
            const QString heading = plain(def.heading.isEmpty() ? def.inputGroupCaption : def.heading);
            if (several && !sections.empty() && !heading.isEmpty())
                doc.sections.push_back({.heading = heading});
            doc.sections.insert(doc.sections.end(), sections.begin(), sections.end());
            // Each described page's mends and notes are appended after the entry's own.
            doc.mends << def.mends;
            doc.notes << def.notes;
        }
        for (const kit::LadderPage *ladder : ladders)
            for (Section &section : sectionsOf(ladder->def()))
                doc.sections.push_back(std::move(section));
    }
    for (const calc::Notation &notation : page.formulas) {
        const calc::Indicator *indicator = nullptr;
        // When several indicators share the result's label, the last one wins.
        for (const calc::Indicator &i : page.indicators)
            if (i.label == notation.result)
                indicator = &i;
        doc.sections.push_back(formulaSection(notation, indicator, values));
    }
    return doc;
}

} // namespace help

// ---- the window -------------------------------------------------------------

namespace {
// helpWindowOf finds the dialog by this object name, so each window has at most one found by it.
const QString kHelpName = QStringLiteral("FormHelp");
const QSize kHelpSize(480, 660);
} // namespace

HelpWindow::HelpWindow(QWidget *screen) : QDialog(screen), view_(new QTextBrowser(this))
{
    setObjectName(kHelpName);
    setModal(false);
    view_->setObjectName(QStringLiteral("helpText"));
    view_->setReadOnly(true);
    // Links in the text do not navigate; the view only shows and lets the text be selected.
    view_->setOpenLinks(false);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(view_);
    resize(kHelpSize);
    // F1 in the help closes it, as Esc does; so does closing its screen.
    auto *close = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 inside the help rejects the dialog, so pressing F1 again closes it.
    connect(close, &QShortcut::activated, this, &QDialog::reject);
    // The filter watches the screen, so hiding the screen can close the help.
    screen->installEventFilter(this);
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // parent() is the screen from the constructor; the dialog closes only when the screen hides
    // while the help is showing.
    if (watched == parent() && event->type() == QEvent::Hide && isVisible())
        reject();
    return QDialog::eventFilter(watched, event);
}

void HelpWindow::showDoc(const help::Doc &doc)
{
    title_ = doc.title;
    setWindowTitle(QStringLiteral("Справка: ") + doc.title);
    view_->setHtml(help::html(doc));
    placeBeside();
    show();
    // Placed a second time because the frame size is known only once the window is shown, and the
    // first placement may have used a different frame.
    placeBeside(); // again with the frame the window manager gave it
    raise();
    activateWindow();
    view_->setFocus(Qt::OtherFocusReason);
}

// Beside its screen where the desktop has room, else over the screen's side
// farther from the page's inputs (the right).
void HelpWindow::placeBeside()
{
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen *desktop = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!owner || !desktop)
        return;
    const QRect free = desktop->availableGeometry();
    const QRect at = owner->frameGeometry();
    // The window manager's frame around the client area, which may be zero before the first show.
    const QSize frame = frameGeometry().size() - geometry().size();
    const int width = kHelpSize.width() + frame.width();
    const int height = std::min(kHelpSize.height() + frame.height(), free.height());
    int x;
    // Right of the screen if the help fits there, else left of it, else against the desktop's
    // right edge, over the screen.
    if (at.right() + width <= free.right())
        x = at.right() + 1;
    else if (at.left() - width >= free.left())
        x = at.left() - width;
    else
        x = free.right() - width + 1;
    // Top-aligned with the screen, clamped so the help stays on the desktop; the max keeps the
    // range valid when the help is as tall as the free area.
    const int y = std::clamp(at.top(), free.top(), std::max(free.top(), free.bottom() - height + 1));
    // The client area is sized so that client plus frame comes to the clamped height.
    resize(kHelpSize.width(), height - frame.height());
    move(x, y);
}

HelpWindow *helpWindowOf(QWidget *window)
{
    // Only direct children are searched, so a help window owned by some other widget is not found.
    return window ? window->findChild<HelpWindow *>(kHelpName, Qt::FindDirectChildrenOnly) : nullptr;
}

namespace {

// The help window of `window`, made at its first F1.
HelpWindow *ownHelp(QWidget *window)
{
    HelpWindow *help = helpWindowOf(window);
    return help ? help : new HelpWindow(window);
}

// Shows `doc`, or closes the help when it shows this very document.
void toggle(QWidget *window, const help::Doc &doc)
{
    HelpWindow *help = ownHelp(window);
    // Documents are matched by title, so two documents with the same title count as the same one
    // and the second press closes the help.
    if (help->isVisible() && help->title() == doc.title) {
        help->reject();
        return;
    }
    help->showDoc(doc);
}

} // namespace

void showHelp(QWidget *window, const help::Doc &doc) { ownHelp(window)->showDoc(doc); }

void installPageHelp(QDialog *screen, ScreenHelp help)
{
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), screen);
    // The surface is shared by every F1 press through the lambda's copy of the pointer. It is made
    // on the first press that needs formulas, and it lives as long as the connection.
    auto surface = std::make_shared<std::unique_ptr<WidgetSurface>>();
    QObject::connect(f1, &QShortcut::activated, screen, [screen, help = std::move(help), surface] {
        // The deepest page in view.
        const HelpPage *current = nullptr;
        const QWidget *currentWidget = nullptr;
        for (const HelpPage &page : help.pages) {
            const QWidget *w = screen->findChild<QWidget *>(page.entry.name);
            // A later page replaces the current one only when it lies inside it. Among visible
            // pages that do not nest, the first one listed stays.
            if (w && w->isVisible() && (!currentWidget || currentWidget->isAncestorOf(w))) {
                current = &page;
                currentWidget = w;
            }
        }
        if (!current)
            return;
        std::unique_ptr<calc::Values> values;
        if (!current->formulas.empty()) {
            if (!*surface)
                *surface = std::make_unique<WidgetSurface>(screen);
            values = std::make_unique<calc::Values>(
                **surface, current->entry.sexChoice.isEmpty() ? help.sexChoice : current->entry.sexChoice);
        }
        // The values live only until the document is built, which is the only time pageDoc reads
        // them.
        toggle(screen, help::pageDoc(*current, currentWidget, values.get()));
    });
}

void installGuide(QWidget *window, std::function<help::Doc()> guide)
{
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    // The guide is built afresh at each press, so it reflects the window's state at that moment.
    QObject::connect(f1, &QShortcut::activated, window,
                     [window, guide = std::move(guide)] { toggle(window, guide()); });
}

} // namespace tes
