// F1: the help of every page, of the main menu, and what it says — the
// table of every declared score and tally page against what the page's model
// computes, a calculator result's formula with the patient's values against
// the number the page shows, and only the sources the program may cite.

#include "tests/ui/ui_fixture.h"

#include "app/main_menu.h"
#include "app/screen_table.h"
#include "framework/core/numbers.h"
#include "framework/widgets/pagehelp.h"
#include "framework/widgets/textbox.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/calculators_screen.h"
#include "screens/calculators/rules/calculation.h"
#include "screens/infusion/infusion_names.h"
#include "tools/sample_patient.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <cmath>

#include <set>

namespace tes::test {
namespace {

// The publications the program may cite, as the project's list of sources
// gives them; no other text may stand under "Источник".
const QStringList kAllowedSources = {
    "Vincent J-L, Moreno R, Takala J, et al. The SOFA (Sepsis-related Organ Failure Assessment) score to describe "
    "organ dysfunction/failure. Intensive Care Med. 1996;22(7):707–710.",
    "Moreno R, Vincent J-L, Matos R, et al. The use of maximum SOFA score to quantify organ dysfunction/failure in "
    "intensive care. Intensive Care Med. 1999;25:686–696.",
    "Singer M, Deutschman CS, Seymour CW, et al. The Third International Consensus Definitions for Sepsis and Septic "
    "Shock (Sepsis-3). JAMA. 2016;315(8):801–810.",
    "American College of Chest Physicians/Society of Critical Care Medicine Consensus Conference. Crit Care Med. "
    "1992;20(6):864–874.",
    "Le Gall J-R, Lemeshow S, Saulnier F. A new Simplified Acute Physiology Score (SAPS II) based on a "
    "European/North American multicenter study. JAMA. 1993;270(24):2957–2963.",
    "Knaus WA, Draper EA, Wagner DP, Zimmerman JE. APACHE II: a severity of disease classification system. Crit Care "
    "Med. 1985;13(10):818–829.",
    "Knaus WA, Wagner DP, Draper EA, et al. The APACHE III prognostic system. Chest. 1991;100(6):1619–1636.",
    "Marshall JC, Cook DJ, Christou NV, et al. Multiple organ dysfunction score: a reliable descriptor of a complex "
    "clinical outcome. Crit Care Med. 1995;23(10):1638–1652.",
    "Le Gall J-R, Klar J, Lemeshow S, et al. The Logistic Organ Dysfunction system. JAMA. 1996;276(10):802–810.",
    "Fagon J-Y, Chastre J, Novara A, et al. Characterization of intensive care unit patients using a model based on "
    "the presence or absence of organ dysfunctions and/or infection: the ODIN model. Intensive Care Med. "
    "1993;19(3):137–144.",
    "Goldman L, Caldera DL, Nussbaum SR, et al. Multifactorial index of cardiac risk in noncardiac surgical "
    "procedures. N Engl J Med. 1977;297(16):845–850.",
    "Teasdale G, Jennett B. Assessment of coma and impaired consciousness. A practical scale. Lancet. "
    "1974;2(7872):81–84.",
};

// Pages the list of sources names as citing none (by their tab captions).
const QStringList kWithoutSource = {
    "Номограмма Редфорда:",        "Расчет объема инфузии при ожогах:", "ВПХ-СП:",
    "Ганноверский код политравм:", "Хр. алкогольная интоксикация:",     "Жировая эмболия:",
    "Оценка повреждения легких"};

// A QTabWidget keeps its pages in an internal QStackedWidget, so a page's parent is that stack and
// the stack's parent is the tab widget.
bool isTabPage(const QWidget *w)
{
    auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
    return stack && qobject_cast<QTabWidget *>(stack->parentWidget());
}

// Every page the help knows, with the window that holds it.
struct KnownPage {
    QDialog *screen;
    HelpPage page;
    QWidget *widget;
};
// Screens described by a table get their help from that table, others from their help function,
// and an entry with neither adds no page; a page whose widget is not found gets a null widget.
std::vector<KnownPage> knownPages()
{
    std::vector<KnownPage> pages;
    for (const ScreenEntry &entry : screenTable()) {
        ScreenHelp help;
        if (entry.table)
            help = helpOf(entry.table());
        else if (entry.help)
            help = entry.help();
        // Each page is paired with its screen's window, so the page's widget is looked up inside
        // that window only.
        QDialog *screen = screens().form(entry.screen);
        for (const HelpPage &page : help.pages)
            pages.push_back({screen, page, screen->findChild<QWidget *>(page.entry.name)});
    }
    return pages;
}

// The page the help is about with `tab` shown: the page in view that the
// help knows and that holds no other such page in view (on a page of pages,
// the one shown within it).
const KnownPage *helpedPage(const std::vector<KnownPage> &pages, const QWidget *tab)
{
    const KnownPage *deepest = nullptr;
    for (const KnownPage &known : pages)
        if (known.widget && known.widget->window() == tab->window() && known.widget->isVisible() &&
            (!deepest || deepest->widget->isAncestorOf(known.widget)))
            deepest = &known;
    return deepest;
}

// The window is made active first so the key goes to it, and pending events are processed so the
// result of the key shows before the test checks.
void press(QWidget *window, Qt::Key key)
{
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, key);
    QApplication::processEvents();
}

bool helpShows(QWidget *window)
{
    HelpWindow *help = helpWindowOf(window);
    return help && help->isVisible();
}

// Walks every tab page of every built window, opens its help with F1 and checks the title, the
// text, where the help stands, and that Esc or F1 closes it.
TEST(Help, F1OpensTheHelpOfEveryPageBesideItAndEscOrF1AgainClosesIt)
{
    const std::vector<KnownPage> pages = knownPages();
    int checked = 0;
    for (QWidget *window : builtWindows()) {
        for (QWidget *tab : window->findChildren<QWidget *>()) {
            if (!isTabPage(tab))
                continue;
            showPage(window, tab);
            QApplication::processEvents();
            const KnownPage *known = helpedPage(pages, tab);
            // Every tab page must lie within a page the help knows, or F1 would have nothing to
            // show for it.
            ASSERT_NE(known, nullptr) << nameOf(tab) << ": a page the help does not know";
            const QString where = window->objectName() + " / " + tab->objectName();

            press(window, Qt::Key_F1);
            HelpWindow *help = helpWindowOf(window);
            ASSERT_TRUE(help && help->isVisible()) << where.toStdString() << ": F1 shows no help";
            EXPECT_EQ(help->objectName(), "FormHelp");
            EXPECT_EQ(help->windowTitle(), "Справка: " + help::plain(known->page.entry.caption)) << where.toStdString();
            EXPECT_TRUE(help->view()->toPlainText().contains(known->page.entry.about)) << where.toStdString();
            // Checks that the page has text saying what it is for; the previous line found this
            // text in the help window.
            EXPECT_FALSE(known->page.entry.about.isEmpty()) << where.toStdString() << ": no text of what it is for";
            EXPECT_TRUE(help->view()->isReadOnly());
            // Beside the page where the desktop has room, else at the desktop's right edge.
            const QRect desktop = window->screen()->availableGeometry();
            // The help must not overlap the window, unless it is pushed against the desktop's
            // right edge because there is no room beside it.
            EXPECT_TRUE(!help->frameGeometry().intersects(window->frameGeometry()) ||
                        help->frameGeometry().right() == desktop.right())
                << where.toStdString() << ": help at " << help->frameGeometry().x() << "," << help->frameGeometry().y()
                << " " << help->frameGeometry().width() << "x" << help->frameGeometry().height() << ", page at "
                << window->frameGeometry().x() << "," << window->frameGeometry().y() << " " << window->width()
                << ", desktop " << desktop.width() << "x" << desktop.height();

            press(help, Qt::Key_Escape);
            EXPECT_FALSE(helpShows(window)) << where.toStdString() << ": Esc leaves the help open";
            press(window, Qt::Key_F1);
            EXPECT_TRUE(helpShows(window)) << where.toStdString();
            // F1 pressed in the help window closes it, as F1 on the page does.
            press(help, Qt::Key_F1);
            EXPECT_FALSE(helpShows(window)) << where.toStdString() << ": F1 in the help leaves it open";
            // F1 twice on the page toggles the help on and off.
            press(window, Qt::Key_F1);
            press(window, Qt::Key_F1);
            EXPECT_FALSE(helpShows(window)) << where.toStdString() << ": F1 again on the page leaves the help open";
            ++checked;
        }
        // The window is hidden before the next one, so pages of different windows are never
        // visible together.
        window->hide();
    }
    // At least 61 pages must have been walked, so an empty screen table cannot pass unnoticed.
    EXPECT_GT(checked, 60);
}

TEST(Help, ClosingTheScreenClosesItsHelpAndOpeningItAgainShowsNone)
{
    QDialog *scales = open(Screen::scales);
    showPage(scales, "TabSheet1");
    press(scales, Qt::Key_F1);
    ASSERT_TRUE(helpShows(scales));
    // Esc goes to the screen here, not to the help, and closes both.
    press(scales, Qt::Key_Escape); // the screen's own Esc, the page having the focus
    EXPECT_FALSE(scales->isVisible());
    EXPECT_FALSE(helpShows(scales));
    scales->show();
    QApplication::processEvents();
    // Showing the screen again does not bring back its help.
    EXPECT_FALSE(helpShows(scales));
}

TEST(Help, F1OnTheMainMenuOpensTheUserGuide)
{
    QWidget *menu = screens().form1.get();
    menu->show();
    press(menu, Qt::Key_F1);
    HelpWindow *help = helpWindowOf(menu);
    ASSERT_TRUE(help && help->isVisible());
    // The main menu's help is the user guide, titled with the program's name.
    EXPECT_EQ(help->windowTitle(), "Справка: Tesmaryn");
    const QString text = help->view()->toPlainText();
    // Each shortcut, key, button caption and menu section must be named in the guide.
    for (const char *part : {"Ctrl+K", "Ctrl+F", "Ctrl+C", "Ctrl+S", "Ctrl+O", "Ctrl+P", "F1", "Esc", "Tab", "Enter",
                             "«Расчет»", "«Еще раз!»", "Оценочные шкалы", "Калькуляторы", "папке данных"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    press(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    press(menu, Qt::Key_F1);
    EXPECT_TRUE(help->isVisible());
    press(menu, Qt::Key_F1);
    EXPECT_FALSE(help->isVisible());
}

// Selecting all and pressing Ctrl+C must copy exactly the text the help shows.
TEST(Help, TheHelpsTextIsSelectedAndCopied)
{
    QDialog *scales = open(Screen::scales);
    showPage(scales, "TabSheet1");
    press(scales, Qt::Key_F1);
    HelpWindow *help = helpWindowOf(scales);
    ASSERT_TRUE(help && help->isVisible());
    QApplication::clipboard()->clear();
    help->view()->selectAll();
    QTest::keyClick(help->view(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    // One of the two texts is enough here, since the copied text is plain and the page's own title
    // may differ.
    EXPECT_TRUE(copied.contains("Справка") || copied.contains("SOFA"));
    EXPECT_TRUE(copied.contains("Креатинин (мкмоль\\л)"));
    EXPECT_TRUE(copied.contains("Vincent J-L"));
    EXPECT_EQ(help->view()->toPlainText(), copied);
}

// ---- what the help says ------------------------------------------------------

// What the page's model computes with one input showing one choice and
// every other input as it starts (nothing chosen, nothing ticked).
kit::PageReading alone(const kit::PageDef &def, std::size_t input, int choice)
{
    std::vector<kit::InputState> states(def.inputs.size());
    for (std::size_t i = 0; i < def.inputs.size(); ++i)
        states[i].rows.assign(def.inputs[i].items.size(), false);
    kit::InputState &state = states[input];
    switch (def.inputs[input].kind) {
    case kit::InputKind::Selector:
        state.choice = choice;
        break;
    case kit::InputKind::Check:
        state.ticked = true;
        break;
    case kit::InputKind::CheckList:
        state.rows[static_cast<std::size_t>(choice)] = true;
        break;
    case kit::InputKind::Field:
        break;
    }
    // The comma is passed as the separator, the one the help tables are read with.
    return kit::PageReading(def.inputs, std::move(states), QChar(u','));
}

// A conclusion with blank text is named by its caption instead.
QString conclusionOf(const kit::Conclusion &c) { return help::plain(c.text.trimmed().isEmpty() ? c.caption : c.text); }

// One row per item a user can choose, in the page's order: the input, the
// choice that shows it.
std::vector<std::pair<std::size_t, int>> choices(const kit::PageDef &def)
{
    std::vector<std::pair<std::size_t, int>> out;
    for (std::size_t i = 0; i < def.inputs.size(); ++i) {
        const kit::Input &input = def.inputs[i];
        if (input.kind == kit::InputKind::Check)
            out.emplace_back(i, 0);
        if (input.kind == kit::InputKind::Selector || input.kind == kit::InputKind::CheckList)
            for (std::size_t j = 0; j < input.items.size(); ++j)
                if (!input.items[j].heading)
                    out.emplace_back(i, static_cast<int>(j));
    }
    return out;
}

// For every page of every screen, checks that the help's table of points or votes has a row per
// choosable item and that each row agrees with what the page's rule or tally computes for that
// item chosen alone.
TEST(Help, EveryScoreAndTallyTableIsWhatThePageComputes)
{
    // The Russian locale is set so that numbers in the help are written with a comma, matching the
    // comma passed to sectionsOf and readFloat.
    QLocale::setDefault(QLocale(QLocale::Russian));
    int pages = 0, rows = 0;
    for (const KnownPage &known : knownPages()) {
        ASSERT_NE(known.widget, nullptr) << known.page.entry.name.toStdString();
        const help::Doc doc = help::pageDoc(known.page, known.widget, nullptr);
        for (const kit::Page *page : known.widget->findChildren<kit::Page *>()) {
            const kit::PageDef &def = page->def();
            const std::vector<help::Section> sections = help::sectionsOf(def, u',');
            // A page with conclusions is a tally and its table lists votes; otherwise it lists
            // points.
            const bool tally = !def.conclusions.empty();
            const QString where = known.page.entry.caption + " / " + def.inputs.front().name;
            const help::Table *table = nullptr;
            for (const help::Section &s : sections)
                if (s.heading == (tally ? "Признаки и голоса" : "Показатели и баллы"))
                    table = &s.blocks.front().table;
            // A page whose inputs count nothing (a ladder's boxes, a choice that only shows a text) has no table.
            const std::vector<std::pair<std::size_t, int>> chosen = choices(def);
            // A page counts if any item or check box carries points or votes; only such pages must
            // have a table.
            bool counts = false;
            for (const auto &[i, j] : chosen) {
                const kit::Input &in = def.inputs[i];
                const kit::Item *item =
                    in.kind == kit::InputKind::Check ? nullptr : &in.items[static_cast<std::size_t>(j)];
                counts =
                    counts || (item ? item->points != 0 || !item->votes.empty() : in.points != 0 || !in.votes.empty());
            }
            if (!counts) {
                EXPECT_EQ(table, nullptr) << where.toStdString();
                continue;
            }
            ASSERT_NE(table, nullptr) << where.toStdString();
            ++pages;
            // The same table stands in the page's whole help.
            bool inDoc = false;
            // Another section of the page's whole document must hold a table with the same rows.
            for (const help::Section &s : doc.sections)
                inDoc = inDoc || (!s.blocks.empty() && s.blocks.front().table.rows == table->rows);
            EXPECT_TRUE(inDoc) << where.toStdString();

            ASSERT_EQ(table->rows.size(), chosen.size()) << where.toStdString() << ": a row for every item";
            // A rule that is not a worst-by-group, sum or complete-sum rule is the page's own, and
            // its rows are not checked against a total.
            const bool ownRule = !kit::worstGroupsOf(def.rule) && !kit::isRule(def.rule, kit::sumRule) &&
                                 !kit::isRule(def.rule, kit::completeSumRule);
            for (std::size_t r = 0; r < chosen.size(); ++r) {
                const auto [i, j] = chosen[r];
                const kit::Input &input = def.inputs[i];
                const QStringList &row = table->rows[r];
                const QString item =
                    input.kind == kit::InputKind::Check ? input.caption : input.items[static_cast<std::size_t>(j)].text;
                // The item is the second-to-last column and its worth the last, whatever columns
                // come before them.
                const QString &shownItem = row[row.size() - 2], &worth = row.back();
                EXPECT_EQ(shownItem, help::plain(item)) << where.toStdString();
                const kit::PageReading reading = alone(def, i, j);
                if (tally) {
                    // The conclusions this choice alone votes for are those the help names.
                    const std::vector<double> counters = reading.counters(static_cast<int>(def.conclusions.size()));
                    for (std::size_t c = 0; c < counters.size(); ++c)
                        EXPECT_EQ(counters[c] > 0, worth.contains("«" + conclusionOf(def.conclusions[c]) + "»"))
                            << where.toStdString() << ": " << shownItem.toStdString() << " / "
                            << conclusionOf(def.conclusions[c]).toStdString();
                } else if (!ownRule && !kit::isRule(def.rule, kit::completeSumRule) && input.supersededBy.isEmpty()) {
                    // This choice alone: the page's total is the help's points.
                    const std::optional<long long> total = def.rule(reading);
                    ASSERT_TRUE(total.has_value()) << where.toStdString();
                    const double shown = readFloat(worth, u',');
                    // The shown points are in the page's unit, so they are multiplied by
                    // format.unit before comparing with the rule's whole-number total.
                    EXPECT_DOUBLE_EQ(shown * def.format.unit, static_cast<double>(*total))
                        << where.toStdString() << ": " << shownItem.toStdString();
                } else if (kit::isRule(def.rule, kit::completeSumRule)) {
                    // Every selector at its first item, this one at this item: the total grows by the
                    // help's points over those of the first item.
                    const auto total = [&, input = i](int choice) {
                        std::vector<kit::InputState> states(def.inputs.size());
                        for (std::size_t k = 0; k < def.inputs.size(); ++k)
                            states[k].choice = k == input ? choice : 0;
                        return *def.rule(kit::PageReading(def.inputs, std::move(states), QChar(u',')));
                    };
                    const help::Table firsts = *table;
                    // Walks back to this input's first row in the table, whose worth is the base
                    // of the difference.
                    std::size_t first = r;
                    while (first > 0 && chosen[first - 1].first == i)
                        --first;
                    EXPECT_DOUBLE_EQ((readFloat(worth, u',') - readFloat(firsts.rows[first].back(), u',')) *
                                         def.format.unit,
                                     static_cast<double>(total(j) - total(0)))
                        << where.toStdString() << ": " << shownItem.toStdString();
                }
                ++rows;
            }
            // Every band of every grade table, with its text, in order.
            for (const GradeTable &grades : def.grades) {
                const help::Table bands = help::gradesTable(grades, def.format, u',');
                ASSERT_EQ(bands.rows.size(), grades.grades.size()) << where.toStdString();
                for (std::size_t b = 0; b < grades.grades.size(); ++b) {
                    const Grade &grade = grades.grades[b];
                    EXPECT_EQ(bands.rows[b][1], help::plain(grade.text));
                    // Totals are whole points in the page's unit.
                    const bool hasTop = !std::isinf(grade.where.to);
                    const double top = grade.where.toIncluded ? grade.where.to : grade.where.to - 1;
                    const double inside = std::isinf(grade.where.from)
                                              ? top
                                              : (grade.where.fromIncluded ? grade.where.from : grade.where.from + 1);
                    // A total just inside the range must fall in this grade and no other.
                    EXPECT_EQ(grades.gradeOf(inside), &grade) << where.toStdString();
                    // The range ends with the grade's top, in the page's unit.
                    if (hasTop) {
                        const QString range = bands.rows[b][0];
                        // The top is the text after the last space or en dash of the range.
                        const QString last = range.mid(range.lastIndexOf(QRegularExpression("[ –]")) + 1);
                        EXPECT_DOUBLE_EQ(readFloat(last, u',') * def.format.unit, top)
                            << where.toStdString() << ": " << range.toStdString();
                    }
                }
            }
            // A total formed by the page's own rule is said in words.
            if (ownRule && (!def.totalLabel.isEmpty() || !def.grades.empty())) {
                EXPECT_FALSE(help::totalLines(def).isEmpty()) << where.toStdString() << ": its total is not explained";
            }
        }
    }
    // At least 40 pages with tables must have been checked.
    EXPECT_GE(pages, 40);
    EXPECT_GT(rows, 0);
}

// Pages that score some inputs once per organ by the worst value must name each group and its
// inputs.
TEST(Help, AScoreGroupedByOrganSaysWhichInputsScoreOnceByTheWorst)
{
    QDialog *scales = open(Screen::scales);
    const std::pair<QString, QStringList> cases[] = {
        {"TabSheet1", {"Почки: «Креатинин (мкмоль\\л)», «Суточный диурез (мл)»"}},
        {"TabSheet4",
         {"Неврологическая система: «Шкала Глазго»", "Почки: «Мочевина», «Креатинин», «Диурез»",
          "Кровь: «Лейкоциты (х10*9\\л)», «Тромбоциты»"}},
    };
    for (const auto &[page, groups] : cases) {
        showPage(scales, page);
        press(scales, Qt::Key_F1);
        const QString text = helpWindowOf(scales)->view()->toPlainText();
        EXPECT_TRUE(text.contains("худший (наибольший)"));
        for (const QString &group : groups)
            EXPECT_TRUE(text.contains(group)) << group.toStdString();
        // The second F1 closes the help before the next page is shown.
        press(scales, Qt::Key_F1);
    }
}

TEST(Help, ALadderSaysWhenEachStageIsReached)
{
    QDialog *scales = open(Screen::scales);
    showPage(scales, "TabSheet10");
    press(scales, Qt::Key_F1);
    const QString text = helpWindowOf(scales)->view()->toPlainText();
    // Each stage of the ladder is named with the rule that reaches it: a count, all of a list, or
    // any of it.
    EXPECT_TRUE(text.contains("«Синдром системного воспалительного ответа!» — отмечено не менее 2 из: «Гипертермия"));
    EXPECT_TRUE(text.contains("«Сепсис!» — отмечены все из:"));
    EXPECT_TRUE(text.contains("«Септический шок!!» — отмечен любой из:"));
}

TEST(Help, TheMendsOfTheScoresStandUnderInThisProgram)
{
    QDialog *scales = open(Screen::scales);
    const std::pair<QString, QStringList> cases[] = {
        {"TabSheet1", {"SOFA: креатинин", "SOFA: дозы вазопрессоров", "SOFA: дыхание"}},
        {"TabSheet4", {"LOD: баллы считаются по худшему", "LOD: протромбиновое"}},
        {"TabSheet5", {"Критерии Голдмана: эктопический ритм"}},
        {"TabSheet6", {"APACHE II: возраст 65–74", "APACHE II: шкала Глазго", "APACHE II: любое из тяжелых"}},
        {"TabSheet7", {"APACHE III: температура"}},
    };
    for (const auto &[page, mends] : cases) {
        showPage(scales, page);
        press(scales, Qt::Key_F1);
        const QString text = helpWindowOf(scales)->view()->toPlainText();
        // Every listed change must appear after this heading.
        const qsizetype mendsAt = text.indexOf("В этой программе");
        ASSERT_GE(mendsAt, 0) << page.toStdString();
        for (const QString &mend : mends)
            EXPECT_GT(text.indexOf(mend), mendsAt) << mend.toStdString();
        press(scales, Qt::Key_F1);
    }
}

// Each cited source must be on the allowed list, the pages listed as citing none must cite none,
// and the sources heading appears only when there is a source.
TEST(Help, EverySourceCitedIsOneOfTheAllowedAndPagesWithoutOneCiteNone)
{
    for (const KnownPage &known : knownPages()) {
        const help::Doc doc = help::pageDoc(known.page, known.widget, nullptr);
        for (help::Source source : doc.sources)
            EXPECT_TRUE(kAllowedSources.contains(help::sourceText(source)))
                << known.page.entry.caption.toStdString() << ": " << help::sourceText(source).toStdString();
        if (kWithoutSource.contains(known.page.entry.caption)) {
            EXPECT_TRUE(doc.sources.empty()) << known.page.entry.caption.toStdString();
        }
        // The sources' heading stands only where a source is cited.
        EXPECT_EQ(help::html(doc).contains("<h3>" + help::kSourcesHeading + "</h3>"), !doc.sources.empty());
    }
    // Every source value listed here must also read as allowed text, whether a page cites it or
    // not.
    for (help::Source source :
         {help::Source::sofa, help::Source::sepsis3, help::Source::sirs, help::Source::saps2, help::Source::apache2,
          help::Source::apache3, help::Source::mods, help::Source::lod, help::Source::odin, help::Source::goldman,
          help::Source::glasgow, help::Source::sofaMaximum})
        EXPECT_TRUE(kAllowedSources.contains(help::sourceText(source))) << help::sourceText(source).toStdString();
}

// ---- calculator formulas with the patient's values ----------------------------

class CalculatorHelp : public BothSeparators {};
// Creates this suite's cases for both decimal separators.
TES_BOTH_SEPARATORS(CalculatorHelp);

// The number at the end of a help line "… = … = 85,94 мл/мин".
double valueAtEnd(const QString &line, QChar sep)
{
    // Takes the last "= number" of a line, optionally followed by a unit with no "=" in it; for "…
    // = … = 85,94 мл/мин" it captures 85,94.
    static const QRegularExpression last(QStringLiteral("= (-?[0-9]+(?:[.,][0-9]+)?)(?: [^=]*)?$"));
    const QRegularExpressionMatch m = last.match(line);
    // A line without the match fails the test, and the empty capture is read as the number.
    EXPECT_TRUE(m.hasMatch()) << line.toStdString();
    return readFloat(m.captured(1), sep);
}

TEST_P(CalculatorHelp, AResultsFormulaWithThePatientsValuesGivesTheNumberThePageShows)
{
    namespace n = calculators::names;
    TForm12 &form = screens().calculators();
    form.show();
    // The sample patient is filled in and BitBtn1Click is called so that the page shows results to
    // compare with.
    calculators::fillSamplePatient(form);
    form.BitBtn1Click();
    const struct {
        QString page;
        QString label;
    } cases[] = {
        {n::bloodVolumePage, n::creatinineClearance},
        {n::generalPage, n::bodyMassIndex},
        {n::generalPage, n::meanPressure},
        {n::generalPage, n::strokeVolume},
        {n::urinePage, n::endogenousCreatinineClearance},
    };
    // A result as the help names it: its indicator's caption.
    const auto captionOf = [](const QString &label) {
        for (const calc::Indicator &indicator : calculators::indicators())
            if (indicator.label == label)
                return help::plain(indicator.caption);
        return QString();
    };
    for (const auto &c : cases) {
        showPage(&form, c.page);
        press(&form, Qt::Key_F1);
        HelpWindow *help = helpWindowOf(&form);
        ASSERT_TRUE(help && help->isVisible());
        const QStringList lines = help->view()->toPlainText().split(u'\n');
        QString line;
        // If several lines match, the last one is used.
        for (const QString &l : lines)
            if (l.startsWith("С данными пациента: " + captionOf(c.label) + " = "))
                line = l;
        ASSERT_FALSE(line.isEmpty()) << c.label.toStdString() << " has no formula with the patient's values";
        const double shown = readFloat(textOf(&form, c.label), sep());
        // A tolerance of 0.051 lets a value that differs from the line's by up to half a tenth
        // pass.
        EXPECT_NEAR(valueAtEnd(line, sep()), shown, 0.051) << line.toStdString();
        // The values put in are the fields' as typed (the weight of the sample patient among them).
        if (c.label == n::creatinineClearance || c.label == n::bodyMassIndex) {
            // The weight is looked for between spaces so that it matches the whole typed value,
            // not part of another number.
            EXPECT_TRUE(line.contains(" " + textOf(&form, n::weight) + " ")) << line.toStdString();
        }
        press(&form, Qt::Key_F1);
    }
}

// The infusion screen's calculators and the rate converters: the fields
// typed, the button pressed, the help's line with the values put in against
// the number the page shows (a field, or the last number of a box's line).
TEST_P(CalculatorHelp, AnInfusionResultsFormulaWithThePatientsValuesGivesTheNumberThePageShows)
{
    namespace in = infusion::names;
    namespace cn = calculators::names;
    QDialog *infusion = open(Screen::infusion);
    TForm12 &calculators = screens().calculators();
    // A result is read either from a field or from one line of a text box.
    struct Result {
        QString caption; // the result as the help names it
        QString shownIn; // a field, or a box
        int line = 0;    // the box's line
    };
    const struct {
        QWidget *screen;
        QString page;  // the tab page the help is of
        QString inner; // a tab page inside it the fields are on
        std::vector<std::pair<QString, QString>> fields;
        std::vector<std::pair<QString, int>> radios;
        QString button;
        std::vector<Result> results;
    } cases[] = {
        {infusion,
         in::burnsPage,
         {},
         {{in::adultWeight, "70"}, {in::adultPercent, "60"}},
         {},
         in::adultCalc,
         {{"Эванс: объем в 1 сутки", in::evansDay},
          {"Эванс: коллоиды", in::evansColloids},
          {"Мур: первые 12 часов", in::mooreFirst12h}}},
        {infusion,
         in::bloodLossPage,
         {},
         {{in::heartRate, "120"},
          {in::systolicPressure, "80"},
          {in::lossWeight, "70"},
          {in::lossHaematocrit, "30"},
          {in::lossHaemoglobin, "90"}},
         {{in::lossSex, 1}},
         in::lossCount,
         {{"Индекс Альговера", in::shockIndexLines},
          {"Объем кровопотери по гематокриту", in::haematocritLines},
          {"Объем кровопотери по гемоглобину", in::haemoglobinLines}}},
        {infusion,
         in::nutritionPage,
         {},
         {{in::nutritionWeight, "70"}, {in::nitrogen, "1"}, {in::nutritionHeight, "170"}, {in::nutritionAge, "40"}},
         {{in::nutritionSex, 0}, {in::temperatureFactor, 0}, {in::injuryFactor, 0}},
         in::nutritionCalc,
         {{"7,5% KCl", in::nutritionLines, 7}, {"0,9% NaCl", in::nutritionLines, 8}}},
        {&calculators,
         cn::infusionRatesPage,
         cn::mcgKgMinPage,
         {{cn::mcgKgMinRate, "5"},
          {cn::mcgKgMinDrugMg, "200"},
          {cn::mcgKgMinSolventMl, "50"},
          {cn::mcgKgMinWeight, "70"}},
         {},
         cn::mcgKgMinCount,
         {{"мкг/кг/мин: доза в час", cn::rateLines, 2}, {"мкг/кг/мин: скорость для инфузомата", cn::rateLines, 9}}},
        {&calculators,
         cn::infusionRatesPage,
         {},
         {{cn::volumeMl, "500"}, {cn::volumeHours, "3"}},
         {},
         cn::volumeCount,
         {{"Из объема и времени: капли", cn::rateLines, 2}}},
    };
    // Takes the last number in a line, ignoring any non-digit text after it, such as a unit.
    static const QRegularExpression lastNumber(QStringLiteral("(-?[0-9]+(?:[.,][0-9]+)?)[^0-9]*$"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        c.screen->show();
        showPage(c.screen, c.page);
        if (!c.inner.isEmpty())
            showPage(c.screen, c.inner);
        for (const auto &[field, text] : c.fields) {
            // Each field is cleared first so the typed text is its whole value.
            find<QLineEdit>(c.screen, field)->clear();
            type(c.screen, field, text);
        }
        for (const auto &[group, item] : c.radios)
            chooseRadio(c.screen, group, item);
        // Qualified to call tes::test's button press; this file's press takes a key.
        test::press(c.screen, c.button);
        press(c.screen, Qt::Key_F1);
        HelpWindow *help = helpWindowOf(c.screen);
        ASSERT_TRUE(help && help->isVisible());
        const QStringList helpLines = help->view()->toPlainText().split(u'\n');
        for (const Result &r : c.results) {
            SCOPED_TRACE(r.caption.toStdString());
            double shown = 0;
            // If shownIn names a text box the number is taken from its line; otherwise shownIn is
            // read as a field.
            if (auto *box = c.screen->findChild<QPlainTextEdit *>(r.shownIn)) {
                const QStringList lines = linesOf(box);
                // The box must have more lines than the index asked for.
                ASSERT_GT(lines.size(), r.line);
                const QRegularExpressionMatch m = lastNumber.match(lines[r.line]);
                ASSERT_TRUE(m.hasMatch()) << lines[r.line].toStdString();
                shown = readFloat(m.captured(1), sep());
            } else {
                shown = readFloat(textOf(c.screen, r.shownIn), sep());
            }
            QString line;
            for (const QString &l : helpLines)
                if (l.startsWith("С данными пациента: " + r.caption + " = "))
                    line = l;
            ASSERT_FALSE(line.isEmpty()) << "no formula with the patient's values";
            EXPECT_NEAR(valueAtEnd(line, sep()), shown, 0.051) << line.toStdString();
        }
        press(c.screen, Qt::Key_F1);
    }
}

TEST(Help, TheRedfordNomogramIsDescribedInWords)
{
    QDialog *infusion = open(Screen::infusion);
    showPage(infusion, infusion::names::redfordPage);
    press(infusion, Qt::Key_F1);
    const QString text = helpWindowOf(infusion)->view()->toPlainText();
    EXPECT_TRUE(text.contains("Суточный объем инфузии")) << text.toStdString();
    EXPECT_TRUE(text.contains("по таблице, а не по одной формуле"));
    EXPECT_TRUE(text.contains("Единица: мл."));
    // A nomogram read from a table has no formula, so no line with the patient's values appears.
    EXPECT_FALSE(text.contains("С данными пациента"));
    press(infusion, Qt::Key_F1);
}

TEST(Help, AFormulaWithoutItsDataShowsNoValues)
{
    TForm12 &form = screens().calculators();
    form.show();
    showPage(&form, calculators::names::bloodVolumePage);
    press(&form, Qt::Key_F1);
    const QString text = helpWindowOf(&form)->view()->toPlainText();
    // Without data entered the formula is shown with its symbols and the norm, and no values are
    // put in.
    EXPECT_TRUE(text.contains("Клиренс креатинина (мл\\мин) = Масса × (140 − Возраст) / (72 × Cr × 1000 / 88"));
    EXPECT_FALSE(text.contains("С данными пациента"));
    EXPECT_TRUE(text.contains("Норма: 80-160"));
}

} // namespace
} // namespace tes::test
