/*
 * Runs the program's screens under a fuzzer. startScreens makes one application (on the offscreen
 * platform unless one is already set), builds and shows every screen, and collects error messages
 * in a list instead of showing them; it must run before screens(), pagesWithTypedFields or
 * drivePages. Lines splits an input into text lines and reads texts, numbers, choices and ticks
 * from them in order. StartState records a widget tree's contents and restores them, so each input
 * starts from the same page. PageDriver fills a page's fields, selectors, radio groups and check
 * boxes from the input, presses its buttons, and checks the page with screenFault after each
 * stage; Steps records every action and, on a fault, prints them and aborts.
 */
#include "tests/fuzz/screen_fuzz.h"

#include "framework/widgets/errordisplay.h"
#include "framework/widgets/screendef.h"
#include "tests/common/screen_faults.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

namespace tes::fuzz {

namespace {

// QApplication keeps a reference to argc and to the argv array, so both live in this object, which
// is never destroyed.
struct Program {
    int argc = 1;
    char name[8] = "fuzz";
    char *argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    std::unique_ptr<Screens> screens;
    QStringList messages;
};

// Kept to the end of the process, never destroyed: a fuzzer leaves by
// exit(), with no order left for tearing down an application.
Program &program()
{
    static Program *p = new Program;
    return *p;
}

// Controls below `root` that a user acts on: named, and not a part of a
// selector (its own line edit).
template <class T> std::vector<T *> controls(QWidget *root)
{
    // Names starting with "qt_" belong to Qt's own inner widgets, such as a tab widget's stack.
    std::vector<T *> out;
    for (T *w : root->findChildren<T *>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_") &&
            !qobject_cast<QComboBox *>(w->parentWidget()))
            out.push_back(w);
    return out;
}

// A read-only line edit is one the program writes into, so it is never typed into.
bool typedField(QLineEdit *e) { return !e->isReadOnly(); }

// Checks a radio button or clears it, whatever its group allows a user.
void setCheckedAnyway(QAbstractButton *b, bool on)
{
    // An exclusive group refuses to clear its checked button, so exclusivity is lifted for the
    // change and put back afterwards. This lets a group return to having no button checked.
    if (b->isChecked() == on)
        return;
    QButtonGroup *group = b->group();
    const bool exclusive = group && group->exclusive();
    const bool autoExclusive = b->autoExclusive();
    if (exclusive)
        group->setExclusive(false);
    b->setAutoExclusive(false);
    b->setChecked(on);
    b->setAutoExclusive(autoExclusive);
    if (exclusive)
        group->setExclusive(true);
}

} // namespace

Lines::Lines(const std::uint8_t *data, std::size_t size)
    : lines_(QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)).split(u'\n'))
{}

// Past the last line every read gives an empty text, so a short input types empty texts into the
// remaining fields.
QString Lines::text() { return next_ < lines_.size() ? lines_[next_++] : QString(); }

// Reads at most 9 leading ASCII digits, so the value stays below 10^9: "12x" gives 12 and
// "1234567890" gives 123456789. A line that does not start with a digit gives -1.
long long Lines::number()
{
    const QString line = text();
    long long n = 0;
    qsizetype i = 0;
    for (; i < line.size() && i < 9 && line[i] >= u'0' && line[i] <= u'9'; ++i)
        n = n * 10 + (line[i].unicode() - u'0');
    return i == 0 ? -1 : n;
}

// Zero or no digits means "none" (-1). With count 2, "1" gives 0, "2" gives 1, "3" gives -1 and
// "4" gives 0.
int Lines::choice(int count)
{
    const long long n = number();
    return n < 0 ? -1 : static_cast<int>(n % (count + 1)) - 1;
}

// A line without digits gives -1, and -1 % 2 is -1 in C++, so it does not tick.
bool Lines::tick() { return number() % 2 == 1; }

void startScreens()
{
    Program &p = program();
    // Qt's notes on fonts and the offscreen platform would drown the report.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    p.app = std::make_unique<QApplication>(p.argc, p.argv);
    initApplication();
    // The Russian locale writes numbers with a comma; chooseSeparator may change this for each
    // input.
    QLocale::setDefault(QLocale(QLocale::Russian));
    p.screens = buildScreens();
    p.screens->buildAll();
    // A side button shows its screen beside, never modally.
    setScreenOpener([](Screen id, QWidget *) {
        if (QDialog *form = program().screens->form(id))
            form->show();
    });
    // Messages collect here until takeMessages hands them over.
    setErrorSink([](const QString &message) { program().messages << message; });
    // Shown, as the user sees them: what a handler hides or shows is then
    // the page's own state.
    for (const auto &[number, form] : p.screens->forms)
        form->show();
    QApplication::processEvents();
}

Screens &screens() { return *program().screens; }

// Empties the list, so each check sees only the messages produced since the last one.
QStringList takeMessages() { return std::exchange(program().messages, {}); }

void chooseSeparator(Lines &in)
{
    // Takes one line: "." switches to the C locale and its point, and any other line to the
    // Russian comma.
    QLocale::setDefault(QLocale(in.text() == QStringLiteral(".") ? QLocale::C : QLocale::Russian));
}

// Aborting makes the fuzzer keep the input; the numbered steps show how to repeat the fault by
// hand.
void Steps::fail(const QString &fault) const
{
    std::fprintf(stderr, "\nfault: %s\nsteps, with the separator \"%s\":\n", qPrintable(fault),
                 qPrintable(QLocale().decimalPoint()));
    for (qsizetype i = 0; i < steps_.size(); ++i)
        std::fprintf(stderr, "  %lld. %s\n", static_cast<long long>(i + 1), qPrintable(steps_[i]));
    std::fflush(stderr);
    std::abort();
}

// Selecting all first makes the insert replace the whole text. editingFinished then runs the
// handlers that leaving the field would run.
void typeInto(QLineEdit *field, const QString &text)
{
    field->selectAll();
    field->insert(text);
    emit field->editingFinished();
}

// ---------------------------------------------------------------------------

struct StartState::Kept {
    std::vector<std::pair<QLineEdit *, QString>> edits;
    std::vector<std::tuple<QComboBox *, int, QString>> selectors;
    std::vector<std::pair<QAbstractButton *, bool>> checked;
    std::vector<std::pair<QLabel *, QString>> labels;
    std::vector<std::pair<QPlainTextEdit *, QString>> boxes;
    std::vector<std::pair<QProgressBar *, int>> bars;
    std::vector<std::pair<QListWidgetItem *, Qt::CheckState>> rows;
    std::vector<std::pair<QWidget *, bool>> hidden;
};

StartState::StartState(QWidget *root)
{
    auto s = std::make_shared<Kept>();
    for (QLineEdit *e : root->findChildren<QLineEdit *>())
        s->edits.emplace_back(e, e->text());
    for (QComboBox *c : root->findChildren<QComboBox *>())
        s->selectors.emplace_back(c, c->currentIndex(), c->currentText());
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->isCheckable())
            s->checked.emplace_back(b, b->isChecked());
    for (QLabel *l : root->findChildren<QLabel *>())
        s->labels.emplace_back(l, l->text());
    for (QPlainTextEdit *t : root->findChildren<QPlainTextEdit *>())
        s->boxes.emplace_back(t, t->toPlainText());
    for (QProgressBar *b : root->findChildren<QProgressBar *>())
        s->bars.emplace_back(b, b->value());
    for (QListWidget *l : root->findChildren<QListWidget *>())
        for (int i = 0; i < l->count(); ++i)
            s->rows.emplace_back(l->item(i), l->item(i)->checkState());
    // isHidden is the widget's own hidden flag, so a child under a hidden parent keeps its own
    // setting.
    for (QWidget *w : root->findChildren<QWidget *>())
        s->hidden.emplace_back(w, w->isHidden());
    kept_ = std::move(s);
}

void StartState::restore() const
{
    // Only what differs: a label that shows a picture keeps it.
    const Kept &s = *kept_;
    for (const auto &[w, hidden] : s.hidden)
        if (w->isHidden() != hidden)
            w->setHidden(hidden);
    for (const auto &[e, text] : s.edits) {
        // Signals are blocked so that putting values back runs no handler and computes nothing.
        const QSignalBlocker quiet(e);
        if (e->text() != text)
            e->setText(text);
    }
    for (const auto &[c, index, text] : s.selectors) {
        const QSignalBlocker quiet(c);
        // The index is set even when it is unchanged; an editable selector then gets its typed
        // text back.
        c->setCurrentIndex(index);
        if (c->isEditable() && c->currentText() != text)
            c->setEditText(text);
    }
    for (const auto &[b, on] : s.checked) {
        const QSignalBlocker quiet(b);
        setCheckedAnyway(b, on);
    }
    for (const auto &[l, text] : s.labels)
        if (l->text() != text)
            l->setText(text);
    for (const auto &[t, text] : s.boxes) {
        const QSignalBlocker quiet(t);
        if (t->toPlainText() != text)
            t->setPlainText(text);
    }
    for (const auto &[b, value] : s.bars)
        b->setValue(value);
    for (const auto &[item, state] : s.rows) {
        // List items are not objects of their own, so the list widget's signals are blocked
        // instead.
        const QSignalBlocker quiet(item->listWidget());
        item->setCheckState(state);
    }
}

PageDriver::PageDriver(QWidget *page) : page_(page), start_(page)
{
    for (QLineEdit *e : controls<QLineEdit>(page))
        if (typedField(e))
            fields_.push_back(e);
    selectors_ = controls<QComboBox>(page);
    std::map<QWidget *, std::size_t> groupOf;
    for (QRadioButton *r : controls<QRadioButton>(page)) {
        // Radio buttons are grouped by their parent widget, and groups are numbered in the order
        // they are first met: a new parent gets the next index, radioGroups_.size().
        auto [at, added] = groupOf.try_emplace(r->parentWidget(), radioGroups_.size());
        if (added)
            radioGroups_.emplace_back();
        radioGroups_[at->second].push_back(r);
    }
    for (QCheckBox *c : controls<QCheckBox>(page))
        checks_.push_back(c);
    buttons_ = controls<QPushButton>(page);
}

// The one-line description printed next to each page number, naming what the input's lines drive
// in order.
QString PageDriver::layout() const
{
    QStringList lines;
    for (QLineEdit *e : fields_)
        lines << e->objectName();
    for (QComboBox *c : selectors_)
        lines << QStringLiteral("%1 (%2 items)").arg(c->objectName()).arg(c->count());
    for (const auto &group : radioGroups_)
        lines << QStringLiteral("%1 (%2 items)").arg(group.front()->parentWidget()->objectName()).arg(group.size());
    for (QAbstractButton *b : checks_)
        lines << b->objectName();
    QStringList buttons;
    for (QPushButton *b : buttons_)
        buttons << b->objectName();
    lines << QStringLiteral("presses of %1").arg(buttons.join(u' '));
    return lines.join(QStringLiteral(", "));
}

// Input lines are read in a fixed order: one per field, one per selector, one per radio group, one
// per check box, then one line of presses.
void PageDriver::drive(Lines &in, Steps &steps)
{
    start_.restore();
    takeMessages();
    std::map<QLineEdit *, QString> typed;
    const auto check = [&]() {
        const QString fault = test::screenFault(page_, typed, takeMessages());
        if (!fault.isEmpty())
            steps.fail(fault);
    };
    for (QLineEdit *field : fields_) {
        // The line is read even for a disabled field, so later lines keep their meaning whatever
        // the page's state.
        const QString text = in.text();
        if (!field->isEnabled())
            continue;
        steps.add(QStringLiteral("type \"%1\" into %2").arg(text, field->objectName()));
        typeInto(field, text);
        typed[field] = field->text();
    }
    check(); // what leaving a field shows
    for (QComboBox *selector : selectors_) {
        const int item = in.choice(selector->count());
        if (item < 0 || !selector->isEnabled())
            continue;
        steps.add(QStringLiteral("pick item %1 of %2").arg(item + 1).arg(selector->objectName()));
        // As the list does: the item becomes the current one, then activated.
        selector->setCurrentIndex(item);
        // setCurrentIndex does not emit activated, so handlers connected to it would otherwise
        // never run.
        emit selector->activated(item);
    }
    for (const auto &group : radioGroups_) {
        const int item = in.choice(static_cast<int>(group.size()));
        if (item < 0 || !group[static_cast<std::size_t>(item)]->isEnabled())
            continue;
        steps.add(QStringLiteral("click %1").arg(group[static_cast<std::size_t>(item)]->objectName()));
        group[static_cast<std::size_t>(item)]->click();
    }
    for (QAbstractButton *box : checks_) {
        const bool ticked = in.tick();
        if (box->isChecked() != ticked && box->isEnabled()) {
            steps.add(QStringLiteral("click %1").arg(box->objectName()));
            box->click();
        }
    }
    check();
    // At most a few presses: what one press leaves, the next one meets.
    const QString presses = in.text().left(6);
    for (QChar code : presses) {
        if (buttons_.empty())
            break;
        const int digit = code.digitValue();
        // Each character chooses a button by its digit value, or else by its code, modulo the
        // button count. With 3 buttons, "5a" presses buttons 2 (5 % 3) and 1 (97 % 3).
        QPushButton *button = buttons_[static_cast<std::size_t>(digit >= 0 ? digit : code.unicode()) % buttons_.size()];
        if (button->isHidden() || !button->isEnabled())
            continue;
        steps.add(QStringLiteral("press %1").arg(button->objectName()));
        button->click();
        check();
    }
}

// Walks up from each typed field to the nearest widget whose parent is the stack inside a
// QTabWidget, that is, a tab page. Fields outside any tab page add no page. Pages are then listed
// in the order findChildren returns the tab widgets, and that order fixes the page numbers.
std::vector<PageDriver> pagesWithTypedFields(const std::vector<Screen> &ids)
{
    std::vector<QWidget *> pages;
    for (Screen id : ids) {
        QWidget *screen = screens().form(id);
        std::set<QWidget *> holders;
        for (QLineEdit *e : controls<QLineEdit>(screen)) {
            if (!typedField(e))
                continue;
            // The innermost tab page that holds the field.
            for (QWidget *w = e; w && w != screen; w = w->parentWidget()) {
                QWidget *stack = w->parentWidget();
                auto *tabs = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr);
                if (tabs && tabs->indexOf(w) >= 0) {
                    holders.insert(w);
                    break;
                }
            }
        }
        for (QTabWidget *tabs : screen->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i)
                if (holders.count(tabs->widget(i)))
                    pages.push_back(tabs->widget(i));
    }
    std::vector<PageDriver> drivers;
    for (QWidget *page : pages) {
        drivers.emplace_back(page);
        // The numbered list on stderr lets a failing input's first choice be matched to its page.
        std::fprintf(stderr, "page %lld: %s/%s: %s\n", static_cast<long long>(drivers.size()),
                     qPrintable(page->window()->objectName()), qPrintable(page->objectName()),
                     qPrintable(drivers.back().layout()));
    }
    return drivers;
}

void drivePages(std::vector<PageDriver> &pages, const std::uint8_t *data, std::size_t size)
{
    Lines in(data, size);
    Steps steps;
    chooseSeparator(in);
    // A choice of -1 (no digits, or a multiple of count + 1) falls to the first page. With 3
    // pages, "0" gives page 0 and "2" gives page 1.
    PageDriver &page = pages[static_cast<std::size_t>(std::max(0, in.choice(static_cast<int>(pages.size()))))];
    steps.add(QStringLiteral("on %1/%2:").arg(page.page()->window()->objectName(), page.page()->objectName()));
    page.drive(in, steps);
}

} // namespace tes::fuzz
