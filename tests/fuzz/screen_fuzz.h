#pragma once
// Shared by the screen fuzz targets: the program's screens built once in an
// offscreen application, the input read as lines of text, the user's actions
// on a page, and the stop with a readable report when a screen goes wrong.
//
// An input is lines of UTF-8 text. Its first line picks the decimal
// separator ("." the point of C settings, anything else the comma of Russian
// settings); a field takes the next line as typed text; a choice reads the
// next line as a number (see Lines::choice). A line past the end is empty.

#include "app/startup.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tes::fuzz {

class Lines {
public:
    Lines(const std::uint8_t *data, std::size_t size);
    QString text();
    // A choice among `count` items: a line starting with the number n picks
    // item n mod (count + 1), counted from 1; 0 or no number is no choice (-1).
    int choice(int count);
    // A tick: a line starting with an odd number.
    bool tick();

private:
    long long number();
    QStringList lines_;
    qsizetype next_ = 0;
};

// The offscreen application and every screen, built once and shown; the
// messages a handler shows are caught.
void startScreens();
Screens &screens();

// The messages shown since the last call.
QStringList takeMessages();

// Sets the regional separator from the input's first line.
void chooseSeparator(Lines &in);

// What the user did with this input, for the report.
class Steps {
public:
    void add(const QString &step) { steps_ << step; }
    // Prints the fault and the steps, then aborts (libFuzzer keeps the input).
    [[noreturn]] void fail(const QString &fault) const;

private:
    QStringList steps_;
};

// The user selects a field's text and types (or pastes) `text` over it, then
// leaves the field.
void typeInto(QLineEdit *field, const QString &text);

// The state of a window or page as it was when this was made: texts of
// fields, labels and text boxes, choices, ticks, bars, what is hidden.
// restore() puts it back (no handler runs), so that every input starts from
// the same state and a finding replays alone.
class StartState {
public:
    explicit StartState(QWidget *root);
    void restore() const;

private:
    struct Kept;
    std::shared_ptr<const Kept> kept_;
};

// One page of a screen driven from the input: every typed field takes a
// line, every selector, radio group and check box a choice, then one line of
// presses (each character presses the page's button it selects, as long as
// that button is shown and enabled; a digit n the n-th button counted from
// 0, modulo their count). After every press the page must show
// nothing of what screenFault() forbids.
class PageDriver {
public:
    // The page's present state is its start state.
    explicit PageDriver(QWidget *page);
    QWidget *page() const { return page_; }
    // The lines it reads: fields, choices (with their counts), presses.
    QString layout() const;
    void drive(Lines &in, Steps &steps);

private:
    QWidget *page_;
    StartState start_;
    std::vector<QLineEdit *> fields_;
    std::vector<QComboBox *> selectors_;
    std::vector<std::vector<QAbstractButton *>> radioGroups_;
    std::vector<QAbstractButton *> checks_;
    std::vector<QPushButton *> buttons_;
};

// The tab pages of `screens` that hold a typed field, in the screens' order;
// each listed on stderr with the lines it reads.
std::vector<PageDriver> pagesWithTypedFields(const std::vector<Screen> &screens);

// One input on one of `pages`: after the separator, a line picks the page
// (n picks page n mod (count + 1), counted from 1; else the first), then
// the page is driven.
void drivePages(std::vector<PageDriver> &pages, const std::uint8_t *data, std::size_t size);

// The screens a page target drives (pages_target.cpp): each such target
// defines it.
std::vector<Screen> fuzzedScreens();

} // namespace tes::fuzz
