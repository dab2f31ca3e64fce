// Renders the README's pictures on a real X display: `tesmaryn_shots
// <folder>` writes one picture per screen (its first page filled as a user
// would, the window with its title bar as the window manager draws it) and
// the named shots of kShots; `tesmaryn_shots --every-page <folder>` writes
// every page of every screen, for looking the whole program over. Run it
// under Xvfb with a window manager: `scripts/with-display.sh
// build/dev/tesmaryn_shots docs/screenshots`.

#include "app/desktop.h"
#include "app/main_menu.h"
#include "app/screen_table.h"
#include "app/startup.h"
#include "framework/widgets/errordisplay.h"
#include "framework/widgets/pagehelp.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/selector.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/calculators_screen.h"
#include "screens/digestive/digestive_names.h"
#include "screens/respiratory/respiratory_names.h"
#include "tools/sample_patient.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <cstdio>
#include <functional>

namespace {

using tes::Screens;

// Shows a page of a screen as its tab (and side button) would.
void showPage(QWidget &form, QWidget *sheet)
{
    QTabWidget *group = nullptr; // the outermost: the page group
    for (QWidget *w = sheet; w && w != &form; w = w->parentWidget()) {
        QWidget *stack = w->parentWidget();
        auto *tabs = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr);
        if (!tabs || tabs->indexOf(w) < 0)
            continue;
        tabs->setCurrentWidget(w);
        group = tabs;
    }
    if (auto *screen = qobject_cast<tes::SectionScreen *>(&form); screen && group)
        screen->showGroup(group);
}

void showPage(QWidget &form, const QString &page) { showPage(form, form.findChild<QWidget *>(page)); }

// The first page of a screen as a user leaves it: an item chosen in each
// selector, every other box ticked, "Расчет" pressed.
void fillAsAUser(QWidget &form)
{
    QApplication::processEvents();
    for (auto *selector : form.findChildren<tes::Selector *>())
        if (selector->isVisible() && selector->isEnabled() && selector->count() > 0)
            selector->setCurrentIndex(std::min(1, selector->count() - 1));
    bool tick = true;
    for (auto *box : form.findChildren<QCheckBox *>())
        if (box->isVisible() && box->isEnabled()) {
            box->setChecked(tick);
            tick = !tick;
        }
    for (auto *button : form.findChildren<QPushButton *>())
        if (button->isVisible() && button->isEnabled() && button->text().startsWith(QStringLiteral("Расчет"))) {
            button->click();
            break;
        }
}

QWidget *mainMenu(Screens &s) { return s.form1.get(); }

// The quick finder over the main menu, a word typed: its forms found by
// their stem, the indicators before the input fields.
QWidget *finderOverMenu(Screens &s)
{
    QWidget *menu = s.form1.get();
    menu->show();
    if (!QTest::qWaitForWindowExposed(menu))
        return menu;
    s.find(menu, QStringLiteral("натрий"));
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FinderPopup") && w->isVisible())
            return w;
    return menu;
}

QWidget *csfAfterCalculate(Screens &s)
{
    QDialog &form = *s.form(tes::Screen::nervous);
    form.findChild<QPushButton *>("BitBtn1")->click();
    showPage(form, "TabSheet3");
    for (int i = 0; i < 10; ++i)
        form.findChild<QComboBox *>(QStringLiteral("ComboBox%1").arg(i + 1))->setCurrentIndex(0);
    form.findChild<QPushButton *>("BitBtn5")->click();
    return &form;
}

QWidget *sofaPage(Screens &s)
{
    QDialog &form = *s.form(tes::Screen::scales);
    showPage(form, "TabSheet1");
    const std::pair<const char *, int> picks[] = {{"ComboBox1", 2}, {"ComboBox2", 3}, {"ComboBox7", 1},
                                                  {"ComboBox4", 2}, {"ComboBox5", 0}, {"ComboBox6", 1},
                                                  {"ComboBox3", 2}};
    for (const auto &[name, position] : picks)
        form.findChild<QComboBox *>(name)->setCurrentIndex(position);
    return &form;
}

QWidget *bloodVolumePage(Screens &s)
{
    tes::TForm12 &form = s.calculators();
    tes::calculators::fillSamplePatient(form);
    form.BitBtn1Click();
    showPage(form, "TabSheet5");
    return &form;
}

QWidget *inputPage(Screens &s)
{
    tes::TForm12 &form = s.calculators();
    showPage(form, "TabSheet3");
    return &form;
}

QWidget *infusionRates(Screens &s)
{
    namespace names = tes::calculators::names;
    tes::TForm12 &form = s.calculators();
    showPage(form, "TabSheet2");
    const std::pair<QString, const char *> typed[] = {{names::mcgKgMinRate, "5"},
                                                      {names::mcgKgMinDrugMg, "200"},
                                                      {names::mcgKgMinSolventMl, "50"},
                                                      {names::mcgKgMinWeight, "80"}};
    for (const auto &[name, text] : typed)
        form.findChild<QLineEdit *>(name)->setText(text);
    form.findChild<QPushButton *>(names::mcgKgMinCount)->click();
    return &form;
}

QWidget *lungInjuryPage(Screens &s)
{
    namespace names = tes::respiratory::names::lungInjury;
    QDialog &form = *s.form(tes::Screen::respiratory);
    showPage(form, names::page);
    const std::pair<QString, int> picks[] = {
        {names::radiograph, 2}, {names::hypoxaemia, 3}, {names::peep, 2}, {names::compliance, 2}};
    for (const auto &[name, position] : picks)
        form.findChild<QComboBox *>(name)->setCurrentIndex(position);
    form.findChild<QPushButton *>(names::calculate)->click();
    return &form;
}

QWidget *alcoholPage(Screens &s)
{
    namespace names = tes::gi::names;
    QDialog &form = *s.form(tes::Screen::digestive);
    showPage(form, names::alcoholPage);
    for (const QString &box : {names::tremor, names::facialHyperaemia, names::polyneuropathy})
        form.findChild<QCheckBox *>(box)->setChecked(true);
    form.findChild<QLineEdit *>(names::meanCellVolume)->setText("90,5");
    form.findChild<QPushButton *>(names::alcoholCalc)->click();
    return &form;
}

QWidget *apache3Page(Screens &s)
{
    QDialog &form = *s.form(tes::Screen::scales);
    showPage(form, "TabSheet7");
    return &form;
}

// F1 on a window as the user presses it; the help window it opens.
tes::HelpWindow *pressF1(QWidget &window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "%s is not active\n", qPrintable(window.objectName()));
    QTest::keyClick(&window, Qt::Key_F1);
    QApplication::processEvents();
    return tes::helpWindowOf(&window);
}

// The SOFA page with its help beside it.
QWidget *sofaHelp(Screens &s)
{
    QWidget *form = sofaPage(s);
    pressF1(*form);
    return form;
}

// The blood volume page after a run, its help scrolled to the creatinine
// clearance with the patient's values put in.
QWidget *creatinineClearanceHelp(Screens &s)
{
    QWidget *form = bloodVolumePage(s);
    if (tes::HelpWindow *help = pressF1(*form)) {
        QApplication::processEvents();
        help->view()->scrollToAnchor(tes::calculators::names::creatinineClearance);
    }
    return form;
}

struct Shot {
    QString file;
    std::function<QWidget *(Screens &)> prepare;
    bool desktop = false; // the whole desktop (a window and its help), not the window alone
};

// Pictures named in the README besides the gallery.
std::vector<Shot> namedShots()
{
    return {
        {"main-menu.png", mainMenu},
        {"csf-page.png", csfAfterCalculate},
        {"sofa-page.png", sofaPage},
        {"calculators-blood-volume.png", bloodVolumePage},
        {"calculators-input.png", inputPage},
        {"calculators-infusion-rates.png", infusionRates},
        {"lung-injury-page.png", lungInjuryPage},
        {"alcohol-page.png", alcoholPage},
        {"apache3-page.png", apache3Page},
        {"finder.png", finderOverMenu, true},
        {"help-sofa.png", sofaHelp, true},
        {"help-creatinine-clearance.png", creatinineClearanceHelp, true},
    };
}

// The gallery: every screen with its first page filled.
std::vector<Shot> gallery()
{
    std::vector<Shot> shots;
    for (const tes::ScreenEntry &entry : tes::screenTable()) {
        const tes::Screen id = entry.screen;
        shots.push_back({QStringLiteral("screen-%1.png").arg(QLatin1String(tes::screenKey(id))), [id](Screens &s) {
                             QDialog *form = s.form(id);
                             if (id == tes::Screen::calculators)
                                 tes::calculators::fillSamplePatient(s.calculators());
                             form->show();
                             const QList<QTabWidget *> groups = form->findChildren<QTabWidget *>();
                             if (!groups.isEmpty())
                                 showPage(*form, groups.front()->widget(0));
                             fillAsAUser(*form);
                             return form;
                         }});
    }
    return shots;
}

// The window as it stands on the display, title bar and frame included (or
// the whole desktop).
bool save(QWidget *w, const QString &path, bool desktop = false)
{
    if (!desktop) {
        w->show();
        w->raise();
        w->activateWindow();
    }
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    QTest::qWait(300); // the window manager's frame drawn
    QApplication::processEvents();
    const QRect frame = desktop ? w->screen()->geometry() : w->frameGeometry();
    const QPixmap shot = w->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    return shot.save(path);
}

// Every page of every screen, one picture each: <screen>-<page>.png.
int everyPage(Screens &s, const QString &folder)
{
    int failures = 0;
    std::vector<std::pair<QString, QWidget *>> windows{{QStringLiteral("menu"), s.form1.get()}};
    for (const tes::ScreenEntry &entry : tes::screenTable())
        windows.emplace_back(QLatin1String(tes::screenKey(entry.screen)), s.form(entry.screen));
    for (const auto &[key, window] : windows) {
        const QList<QTabWidget *> groups = window->findChildren<QTabWidget *>();
        if (groups.isEmpty())
            failures += !save(window, QStringLiteral("%1/%2.png").arg(folder, key));
        for (QTabWidget *tabs : groups)
            for (int i = 0; i < tabs->count(); ++i) {
                showPage(*window, tabs->widget(i));
                failures +=
                    !save(window, QStringLiteral("%1/%2-%3.png").arg(folder, key, tabs->widget(i)->objectName()));
            }
        window->hide();
    }
    return failures;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tes::initApplication();
    tes::setUpDesktop();
    QLocale::setDefault(QLocale(QLocale::Russian));
    // A message is printed, not shown: nothing waits for a click.
    tes::setErrorSink([](const QString &message) { std::fprintf(stderr, "message: %s\n", qPrintable(message)); });
    QStringList arguments = QApplication::arguments().mid(1);
    const bool pages = arguments.removeAll(QStringLiteral("--every-page")) > 0;
    const QString folder = arguments.value(0, QStringLiteral("docs/screenshots"));
    QDir().mkpath(folder);

    auto screens = tes::buildScreens();
    if (pages)
        return everyPage(*screens, folder) == 0 ? 0 : 1;
    int failures = 0;
    std::vector<Shot> shots = gallery();
    for (Shot &shot : namedShots())
        shots.push_back(std::move(shot));
    for (const Shot &shot : shots) {
        QWidget *w = shot.prepare(*screens);
        const QString path = folder + u'/' + shot.file;
        if (!save(w, path, shot.desktop)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
        if (tes::HelpWindow *help = tes::helpWindowOf(w))
            help->hide();
        w->hide();
        screens->form1->hide();
    }
    return failures == 0 ? 0 : 1;
}
