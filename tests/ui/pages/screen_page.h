#pragma once
// What every page object builds on: a screen the user has opened, its
// controls reached by the aliases of the screen's names header. Each action
// is the shared fixture's, so it asserts the control is there, in view and
// enabled before the user acts on it.

#include "tests/ui/ui_fixture.h"

#include <QApplication>
#include <QTabWidget>

namespace tes::test::pages {

class OpenScreen {
public:
    // Opens the screen, as its menu button does.
    explicit OpenScreen(Screen screen) : form(open(screen)) {}
    // The screen as start-up built it, not yet shown.
    struct Unopened {};
    OpenScreen(Screen screen, Unopened) : form(screens().form(screen)) {}

    QDialog *form;

    void show(const QString &page) const { showPage(form, page); }
    void show(QWidget *page) const { showPage(form, page); }
    void showPageOf(const QString &control) const { tes::test::showPageOf(form, control); }
    void choose(const QString &selector, int position) const { tes::test::choose(form, selector, position); }
    void pick(const QString &selector, const QString &item) const { tes::test::pick(form, selector, item); }
    void press(const QString &button) const { tes::test::press(form, button); }
    void tick(const QString &box, bool on = true) const { tes::test::tick(form, box, on); }
    void tickRow(const QString &list, int row, bool on = true) const { tes::test::tickRow(form, list, row, on); }
    void type(const QString &field, const QString &text) const { tes::test::type(form, field, text); }

    QString text(const QString &control) const { return textOf(form, control); }
    QStringList texts(const QStringList &controls) const { return textsOf(form, controls); }
    int bar(const QString &bar) const { return barOf(form, bar); }
    QList<int> bars(const QStringList &bars) const { return barsOf(form, bars); }
    bool hidden(const QString &control) const { return tes::test::hidden(form, control); }
    bool shown(const QString &control) const { return !hidden(control); }
    void expectBlank(const QStringList &selectors) const { tes::test::expectBlank(form, selectors); }
    // The colour of a control's text.
    QColor colourOf(const QString &name) const { return control(name)->palette().color(QPalette::WindowText); }
    template <class T = QWidget> T *control(const QString &name) const { return find<T>(form, name); }
    QComboBox *selector(const QString &name) const { return find<QComboBox>(form, name); }
    // The object name of the page a page group shows.
    QString pageShown(const QString &group) const
    {
        auto *tabs = find<QTabWidget>(form, group);
        return tabs && tabs->currentWidget() ? tabs->currentWidget()->objectName() : QString();
    }

    // The mouse moves onto an item of a hover list.
    void hoverOver(const QString &item, QPoint at = QPoint(2, 2)) const
    {
        hover(control(item), at);
        QApplication::processEvents();
    }
    // The mouse moves onto the free part of a hover list's area, `above` its
    // bottom edge, away from every item.
    void moveOverFreeArea(const QString &area, int above) const
    {
        auto *w = control(area);
        QTest::mouseMove(w, {w->width() / 2, w->height() - above});
        QApplication::processEvents();
    }

    // Closing the screen and opening it again, as from the main menu.
    void close() const { form->close(); }
    void reopen() const
    {
        form->close();
        form->show();
    }
};

// A page that tallies findings into shares: choices, Calculate, the leading
// conclusion, a percent and a bar per condition, and Again.
struct TallyControls {
    QString page;
    QStringList findings;
    QString calculate;
    QString again;
    QString conclusion;
    QStringList shares;
    QStringList bars;
};

class TallyPage : public OpenScreen {
public:
    TallyPage(Screen screen, TallyControls controls) : OpenScreen(screen), is(std::move(controls)) { show(is.page); }

    const TallyControls is;

    // The same item chosen in every finding.
    void chooseAll(int position) const
    {
        for (const QString &finding : is.findings)
            choose(finding, position);
    }
    // `first` findings on their first item, then `second` on their second.
    void vote(int first, int second) const
    {
        for (int i = 0; i < first; ++i)
            choose(is.findings[i], 0);
        for (int i = first; i < first + second; ++i)
            choose(is.findings[i], 1);
    }
    void calculate() const { press(is.calculate); }
    void again() const { press(is.again); }
    // Which of the two buttons the page shows.
    bool offersCalculate() const { return !hidden(is.calculate); }
    bool offersAgain() const { return !hidden(is.again); }
    // "" on a page with no conclusion label.
    QString conclusion() const { return is.conclusion.isEmpty() ? QString() : text(is.conclusion); }
    QStringList shares() const { return texts(is.shares); }
    QList<int> bars() const { return OpenScreen::bars(is.bars); }
};

} // namespace tes::test::pages
