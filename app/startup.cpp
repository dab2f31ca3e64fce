#include "app/startup.h"

#include "app/finder.h"
#include "app/guide.h"
#include "app/main_menu.h"
#include "app/screen_table.h"
#include "framework/widgets/accessibility.h"
#include "framework/widgets/copyresult.h"
#include "framework/widgets/errordisplay.h"
#include "framework/widgets/keyboard.h"
#include "framework/widgets/pagehelp.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "framework/widgets/steadytabs.h"
#include "screens/calculators/calculators_screen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <clocale>

namespace tes {

namespace {
// A found indicator (a result label or a frame of them) scrolled into view
// and lit for a moment, in the lit look's colours.
void light(QWidget *indicator)
{
    for (QWidget *w = indicator->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w))
            area->ensureWidgetVisible(indicator);
    if (indicator->property(kFinderLit).toBool())
        return; // lit already: its own colours are kept to be restored
    const QPalette before = indicator->palette();
    const bool ownPalette = indicator->testAttribute(Qt::WA_SetPalette);
    const bool filled = indicator->autoFillBackground();
    QPalette lit = before;
    lit.setColor(QPalette::Window, kFinderLitBackground);
    lit.setColor(QPalette::WindowText, kFinderLitText);
    indicator->setPalette(lit);
    indicator->setAutoFillBackground(true);
    indicator->setProperty(kFinderLit, true);
    QTimer::singleShot(kFinderLitMs, indicator, [indicator, before, ownPalette, filled] {
        indicator->setPalette(ownPalette ? before : QPalette());
        indicator->setAutoFillBackground(filled);
        indicator->setProperty(kFinderLit, false);
    });
}

// Makes each tab page between `control` and `page` the current one of its
// tab control, outermost first.
void showTabsHolding(QWidget *control, QWidget *page)
{
    std::vector<QWidget *> inner;
    for (QWidget *w = control; w && w != page; w = w->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
            stack && qobject_cast<QTabWidget *>(stack->parentWidget()))
            inner.insert(inner.begin(), w);
    for (QWidget *tabPage : inner)
        static_cast<QTabWidget *>(tabPage->parentWidget()->parentWidget())->setCurrentWidget(tabPage);
}
} // namespace

Screens::Screens()
{
    runModal = [this](QDialog *window) {
        ++execDepth_;
        window->exec();
        --execDepth_;
    };
    finderKeys_ = std::make_unique<FinderKeys>([this](QWidget *over) { find(over); });
}

Screens::~Screens()
{
    finderKeys_.reset();
    delete finder_.data();
    finderIndex_.reset();
    setScreenOpener({});
    forms.clear();
    form1.reset();
}

QDialog *Screens::form(Screen id)
{
    auto found = forms.find(id);
    if (found != forms.end())
        return found->second.get();
    for (const ScreenEntry &entry : screenTable()) {
        if (entry.screen != id)
            continue;
        QDialog *screen = (forms[id] = entry.make()).get();
        // The hint time is application-wide once set: a screen built later
        // takes it too.
        applyHintTime(screen);
        // A screen reader names every input after its caption; Tab follows
        // each page's layout.
        nameInputs(screen);
        orderTabsOfPages(screen);
        steadyTabs(screen);
        // Ctrl+C and the context menu copy a page's result as text.
        installCopyResult(screen);
        // Every showing: the focus on the first control of the page shown.
        focusFirstControlOnShow(screen);
        // F1: the help of the page shown (a screen without pages: the guide).
        if (entry.table)
            installPageHelp(screen, helpOf(entry.table()));
        else if (entry.help)
            installPageHelp(screen, entry.help());
        else
            installGuide(screen, userGuide);
        return screen;
    }
    return nullptr;
}

TForm12 &Screens::calculators() { return static_cast<TForm12 &>(*form(Screen::calculators)); }

void Screens::buildAll()
{
    for (const ScreenEntry &entry : screenTable())
        prepare(form(entry.screen));
}

void Screens::prepare(QDialog *screen)
{
    // Not for a screen shown already (opened before its turn): its showing
    // has done it.
    if (screen && !screen->testAttribute(Qt::WA_WState_ExplicitShowHide))
        prepareFirstShow(screen);
}

void Screens::openModal(Screen id)
{
    QDialog *screen = form(id);
    if (!screen)
        return;
    openScreens();
    opened_.push_back(screen);
    runModal(screen);
}

std::vector<QDialog *> Screens::openScreens()
{
    std::erase_if(opened_, [](const QPointer<QDialog> &s) { return !s || !s->isVisible(); });
    std::vector<QDialog *> open;
    for (const QPointer<QDialog> &s : opened_)
        open.push_back(s.data());
    return open;
}

const FinderIndex &Screens::finderIndex()
{
    if (!finderIndex_) {
        // Every screen built: the index lists the input fields of their pages.
        for (const ScreenEntry &entry : screenTable())
            form(entry.screen);
        finderIndex_ =
            std::make_unique<FinderIndex>(buildFinderIndex([this](Screen id) -> const QWidget * { return form(id); }));
    }
    return *finderIndex_;
}

void Screens::find(QWidget *over, const QString &typed)
{
    if (finder_ && finder_->isVisible())
        return;
    auto *popup = new FinderPopup(finderIndex(), over, typed);
    finder_ = popup;
    QObject::connect(popup, &FinderPopup::chosen, form1.get(), [this](int entry) {
        // Once the popup has closed.
        const FinderTarget target = finderIndex().entries[static_cast<std::size_t>(entry)].target;
        QTimer::singleShot(0, form1.get(), [this, target] { goTo(target); });
    });
    // Not modal: the keys typed while it opens reach it through the window
    // that still has the keyboard.
    popup->show();
    popup->raise();
    popup->activateWindow();
}

void Screens::goTo(const FinderTarget &target)
{
    if (target.guide) {
        // Beside the screen on top (an open screen is modal: the main
        // menu's windows take no keys), else beside the main menu.
        const std::vector<QDialog *> open = openScreens();
        showHelp(open.empty() ? static_cast<QWidget *>(form1.get()) : open.back(), userGuide());
        return;
    }
    const std::vector<Screen> chain = finderIndex().chainTo(target.screen);
    const std::vector<QDialog *> open = openScreens();
    std::size_t keep = 0;
    while (keep < open.size() && keep < chain.size() && open[keep] == form(chain[keep]))
        ++keep;
    // The screens off the way close, the top one first.
    for (std::size_t j = open.size(); j-- > keep;)
        open[j]->hide();
    openFrom(chain, keep, target);
}

void Screens::openFrom(std::vector<Screen> chain, std::size_t next, const FinderTarget &target)
{
    // A closed screen's modal loop must end before the next one opens.
    if (execDepth_ > static_cast<int>(next)) {
        QTimer::singleShot(0, form1.get(), [this, chain, next, target] { openFrom(chain, next, target); });
        return;
    }
    if (next == chain.size()) {
        showPlace(target);
        return;
    }
    QDialog *screen = form(chain[next]);
    // Runs once the screen is up (inside its modal loop).
    QTimer::singleShot(0, screen, [this, chain, next, target] { openFrom(chain, next + 1, target); });
    openModal(chain[next]);
}

void Screens::showPlace(const FinderTarget &target)
{
    QDialog *screen = form(target.screen);
    if (!screen)
        return;
    if (!target.sideButton.isEmpty())
        if (auto *button = screen->findChild<QPushButton *>(target.sideButton))
            button->click();
    QWidget *page = screen;
    for (const QString &name : target.pages) {
        QWidget *inner = page->findChild<QWidget *>(name);
        if (!inner)
            break;
        page = inner;
        showTabsHolding(page, screen);
    }
    QWidget *field = target.field.isEmpty() ? nullptr : page->findChild<QWidget *>(target.field);
    if (field) {
        showTabsHolding(field, page);
        // A frame of choices (radio buttons) gives it to its first.
        if (!(field->focusPolicy() & Qt::TabFocus))
            field = firstInput(field);
    }
    if (field)
        giveFocus(field, Qt::TabFocusReason);
    else
        focusFirstControl(currentPage(screen) ? currentPage(screen) : page);
    if (!target.indicator.isEmpty())
        if (auto *indicator = page->findChild<QWidget *>(target.indicator))
            light(indicator);
}

void initApplication()
{
    QApplication::setApplicationName(kAppTitle);
    // A focus ring and Enter on buttons, in every window.
    installKeyboardAccess();
    // Number texts are the program's own; keep the C library's at "C".
    std::setlocale(LC_NUMERIC, "C");
}

namespace {
std::unique_ptr<Screens> withMenu()
{
    auto s = std::make_unique<Screens>();
    s->form1 = std::make_unique<TForm1>();
    Screens *raw = s.get();
    for (const ScreenEntry &entry : screenTable())
        if (!entry.menuButton.isEmpty())
            s->form1->setScreen(entry.menuButton, [raw, id = entry.screen] { raw->openModal(id); });
    s->form1->setFinder([raw](const QString &typed) { raw->find(raw->form1.get(), typed); });
    // F1 on the main menu: the user guide.
    installGuide(s->form1.get(), userGuide);
    // A side button opens another screen modally on top of its own.
    setScreenOpener([raw](Screen id, QWidget *) { raw->openModal(id); });
    return s;
}

// Builds the screens still missing, one in each turn of the event loop, and
// prepares each for its first showing in the turn after.
void buildInTurns(Screens *s, std::size_t next, std::function<void()> ready)
{
    const auto &table = screenTable();
    if (next >= table.size()) {
        if (ready)
            ready();
        return;
    }
    QDialog *screen = s->form(table[next].screen);
    QTimer::singleShot(0, s->form1.get(), [s, screen, next, ready = std::move(ready)]() mutable {
        s->prepare(screen);
        QTimer::singleShot(0, s->form1.get(), [s, next, ready = std::move(ready)]() mutable {
            buildInTurns(s, next + 1, std::move(ready));
        });
    });
}
} // namespace

std::unique_ptr<Screens> buildScreens() { return withMenu(); }

std::unique_ptr<Screens> startUp(std::function<void()> menuShown, std::function<void()> ready)
{
    auto s = withMenu();
    s->form1->show();
    QApplication::processEvents();
    if (menuShown)
        menuShown();
    QTimer::singleShot(0, s->form1.get(),
                       [raw = s.get(), ready = std::move(ready)]() mutable { buildInTurns(raw, 0, std::move(ready)); });
    return s;
}

} // namespace tes
