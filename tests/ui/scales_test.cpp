// The severity scales screen, driven through its widgets: its tabs, and the
// live totals of the SOFA and SAPS II pages (each total is the score of what
// the selectors show; "Очистить" blanks the page; everything survives
// closing and reopening the screen).

#include "tests/ui/ui_fixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace tes::test {
namespace {

const QStringList kSofaSelectors = combos(1, 7);

QStringList saps2Selectors() { return combos(8, 22); }

QTabWidget *tabs(QWidget *form) { return find<QTabWidget>(form, "PageControl1"); }

TEST(ScalesScreen, TabsInOrderWithTheirCaptions)
{
    const std::pair<const char *, const char *> expected[] = {
        {"TabSheet12", "Жировая эмболия:"}, {"TabSheet10", "Сепсис:"},    {"TabSheet1", "SOFA:"},
        {"TabSheet2", "SAPS II:"},          {"TabSheet11", "MODS - II"},  {"TabSheet13", "ODIN"},
        {"TabSheet3", "ВПХ-СП:"},           {"TabSheet4", "LOD:"},        {"TabSheet5", "Критерии Голдмана:"},
        {"TabSheet6", "APACHE II:"},        {"TabSheet7", "APACHE III:"}, {"TabSheet14", "Механическая травма:"},
    };
    QDialog &form = *screens().form(Screen::scales);
    EXPECT_EQ(form.windowTitle(), "Различные шкалы расчетов:");
    EXPECT_EQ(form.size(), QSize(1017, 704));
    auto *strip = find<QWidget>(&form, "Panel1");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->findChildren<QWidget *>().isEmpty()) << "the left strip holds no controls";
    QTabWidget *pages = tabs(&form);
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < pages->count(); ++i) {
        EXPECT_EQ(pages->widget(i)->objectName(), expected[i].first) << "tab " << i + 1;
        EXPECT_EQ(pages->tabText(i), expected[i].second) << "tab " << i + 1;
    }
}

// A screen as start-up builds it: the fat embolism page shows at the first
// opening, every score page is blank, the SOFA legend is in place.
TEST(ScalesScreen, FirstOpening)
{
    QDialog &form = *screens().form(Screen::scales);
    form.show();
    EXPECT_EQ(tabs(&form)->currentWidget()->objectName(), "TabSheet12");
    expectBlank(&form, kSofaSelectors);
    expectBlank(&form, saps2Selectors());
    EXPECT_EQ(textOf(&form, "Label1"), QString());
    EXPECT_EQ(textOf(&form, "Label5"), QString());

    QGroupBox *legend = nullptr;
    for (QGroupBox *group : find<QWidget>(&form, "TabSheet1")->findChildren<QGroupBox *>())
        if (group->title() == "Определение:")
            legend = group;
    ASSERT_NE(legend, nullptr);
    QStringList lines;
    for (QLabel *label : legend->findChildren<QLabel *>())
        lines << label->text();
    EXPECT_EQ(lines, QStringList({"Не более 12 баллов предпологаются множественные органные дисфункции",
                                  "13-17 баллов - предпологается переход дисфункции в недостаточность",
                                  "24 балла -  указвывает на высокую вероятность летального исхода"}));
    form.close();
}

TEST(ScalesScreen, KeepsTheLastActivePage)
{
    QDialog &form = *screens().form(Screen::scales);
    form.show();
    showPage(&form, "TabSheet2");
    form.close();
    EXPECT_TRUE(form.isHidden());
    form.show();
    EXPECT_EQ(tabs(&form)->currentWidget()->objectName(), "TabSheet2");
    showPage(&form, "TabSheet14");
    form.close();
    form.show();
    EXPECT_EQ(tabs(&form)->currentWidget()->objectName(), "TabSheet14");
    form.close();
}

// One user action on a live page and the total it then shows.
struct Step {
    const char *selector;
    const char *item;
    const char *shows;
};
struct LiveCase {
    const char *name;
    const char *page;
    std::vector<Step> steps;
};

void PrintTo(const LiveCase &c, std::ostream *os) { *os << c.name; }

class ScorePages : public ::testing::Test {
protected:
    QDialog &form = *open(Screen::scales);

    void SetUp() override
    {
        // Both pages start over, whatever earlier tests chose.
        showPage(&form, "TabSheet1");
        press(&form, "BitBtn2");
        showPage(&form, "TabSheet2");
        press(&form, "BitBtn3");
    }
};

class LiveTotals : public ScorePages, public ::testing::WithParamInterface<LiveCase> {};

TEST_P(LiveTotals, ShowsTheScoreOfWhatThePageShows)
{
    const LiveCase &c = GetParam();
    showPage(&form, c.page);
    const QString label = QString(c.page) == "TabSheet1" ? "Label1" : "Label5";
    for (const Step &step : c.steps) {
        SCOPED_TRACE(std::string(step.selector) + " " + step.item);
        pick(&form, step.selector, step.item);
        EXPECT_EQ(find<QComboBox>(&form, step.selector)->currentText(), step.item);
        EXPECT_EQ(textOf(&form, label), step.shows);
    }
}

const LiveCase kLiveCases[] = {
    // SOFA: Glasgow, PaO2/FiO2, platelets, creatinine, diuresis, bilirubin,
    // hypotension.
    {"SofaSameChoiceTwiceCountsOnce", "TabSheet1", {{"ComboBox1", "3-5", "4"}, {"ComboBox1", "3-5", "4"}}},
    {"SofaChangedChoiceReplacesItsPoints",
     "TabSheet1",
     {{"ComboBox1", "3-5", "4"}, {"ComboBox1", "6-9", "3"}, {"ComboBox1", "15", "0"}, {"ComboBox1", "13-14", "1"}}},
    {"SofaZeroItemFirstShowsZero", "TabSheet1", {{"ComboBox2", "Более 400", "0"}}},
    {"SofaDiuresisItems",
     "TabSheet1",
     {{"ComboBox5", "200-500", "3"}, {"ComboBox5", "Менее 200", "4"}, {"ComboBox5", "Более 500мл в сутки", "0"}}},
    {"SofaWorstItemsGiveTheScaleMaximum",
     "TabSheet1",
     {{"ComboBox1", "3-5", "4"},
      {"ComboBox2", "Менее 100", "8"},
      {"ComboBox7", "Менее 20", "12"},
      {"ComboBox4", "Более 440", "16"},
      {"ComboBox5", "Менее 200", "16"},
      {"ComboBox6", "Более 204", "20"},
      {"ComboBox3", "Допамин >5 мкг\\кг*мин, или адреналин >0,1 мкг\\мин или норадреналин >0,1 мкг\\мин", "24"}}},
    {"SofaEveryOrganOnce",
     "TabSheet1",
     {{"ComboBox1", "13-14", "1"},
      {"ComboBox2", "200-299", "3"},
      {"ComboBox7", "50-20", "6"},
      {"ComboBox6", "102-204", "9"},
      {"ComboBox3", "Допамин < 5мкг\\кг*мин, добутамин в любой дозе", "11"},
      {"ComboBox4", "171-299", "13"}}},
    // The kidney counts once, with the worse of creatinine and diuresis.
    {"SofaKidneyCreatinineWorse",
     "TabSheet1",
     {{"ComboBox4", "Более 440", "4"}, {"ComboBox5", "200-500", "4"}, {"ComboBox5", "Более 500мл в сутки", "4"}}},
    {"SofaKidneyDiuresisWorse",
     "TabSheet1",
     {{"ComboBox4", "110-170", "1"},
      {"ComboBox5", "200-500", "3"},
      {"ComboBox5", "Менее 200", "4"},
      {"ComboBox4", "300-440", "4"},
      {"ComboBox4", "Менее 110", "4"},
      {"ComboBox5", "Более 500мл в сутки", "0"}}},
    {"SofaKidneyWithOtherOrgans",
     "TabSheet1",
     {{"ComboBox1", "10-12", "2"},
      {"ComboBox5", "200-500", "5"},
      {"ComboBox4", "171-299", "5"},
      {"ComboBox4", "Более 440", "6"},
      {"ComboBox6", "20-32", "7"}}},
    // SAPS II.
    {"Saps2GlasgowThenAge", "TabSheet2", {{"ComboBox8", "Менее 6", "26"}, {"ComboBox9", "Более 80", "44"}}},
    {"Saps2SameChoiceTwiceCountsOnce", "TabSheet2", {{"ComboBox20", "ВИЧ", "17"}, {"ComboBox20", "ВИЧ", "17"}}},
    {"Saps2ZeroItemFirstShowsZero", "TabSheet2", {{"ComboBox8", "14-15", "0"}}},
    {"Saps2ChangedChoiceReplacesItsPoints",
     "TabSheet2",
     {{"ComboBox8", "Менее 6", "26"},
      {"ComboBox8", "6-8", "13"},
      {"ComboBox20", "Метастатический рак", "22"},
      {"ComboBox20", "Гематологические опухоли", "23"},
      {"ComboBox8", "14-15", "10"}}},
    {"Saps2WorstItems",
     "TabSheet2",
     {{"ComboBox8", "Менее 6", "26"},
      {"ComboBox9", "Более 80", "44"},
      {"ComboBox10", "Менее 40", "55"},
      {"ComboBox11", "Менее 70", "68"},
      {"ComboBox12", "Более 39", "71"},
      {"ComboBox13", "Менее 100", "82"},
      {"ComboBox14", "Более 30", "92"},
      {"ComboBox15", "Менее 1", "104"},
      {"ComboBox16", "Менее 3", "107"},
      {"ComboBox17", "Менее 125", "112"},
      {"ComboBox18", "Менее 15", "118"},
      {"ComboBox19", "Более 102,5", "127"},
      {"ComboBox20", "ВИЧ", "144"},
      {"ComboBox21", "Менее 500", "155"},
      {"ComboBox22", "Экстренная операция", "163"}}},
    {"Saps2MiddleItems",
     "TabSheet2",
     {{"ComboBox9", "60-69", "12"},
      {"ComboBox10", "120-159", "16"},
      {"ComboBox11", "Более 200", "18"},
      {"ComboBox13", "Более 200", "24"},
      {"ComboBox14", "10-29,9", "30"},
      {"ComboBox15", "Более 20", "33"},
      {"ComboBox16", "Более 5", "36"},
      {"ComboBox17", "Более 145", "37"},
      {"ComboBox18", "15-19", "40"},
      {"ComboBox19", "68,4-102,5", "44"},
      {"ComboBox21", "500-999", "48"},
      {"ComboBox22", "Поступление в ОРИТ", "54"}}},
};

INSTANTIATE_TEST_SUITE_P(ScalesScreen, LiveTotals, ::testing::ValuesIn(kLiveCases),
                         [](const auto &info) { return std::string(info.param.name); });

// "Очистить" blanks the page's selectors and its total; the next choice
// counts alone.
TEST_F(ScorePages, ClearStartsOver)
{
    struct Page {
        const char *sheet;
        const char *reset;
        const char *label;
        QStringList selectors;
        std::vector<std::pair<const char *, const char *>> before;
        Step after;
        Step again; // an item chosen before the reset, chosen anew
    };
    const Page pages[] = {
        {"TabSheet1",
         "BitBtn2",
         "Label1",
         kSofaSelectors,
         {{"ComboBox1", "3-5"}, {"ComboBox4", "Более 440"}, {"ComboBox5", "Менее 200"}, {"ComboBox6", "33-101"}},
         {"ComboBox1", "6-9", "3"},
         {"ComboBox4", "Более 440", "7"}},
        {"TabSheet2",
         "BitBtn3",
         "Label5",
         saps2Selectors(),
         {{"ComboBox8", "Менее 6"}, {"ComboBox9", "Более 80"}, {"ComboBox20", "ВИЧ"}},
         {"ComboBox9", "40-59", "7"},
         {"ComboBox8", "Менее 6", "33"}},
    };
    for (const Page &p : pages) {
        SCOPED_TRACE(p.sheet);
        showPage(&form, p.sheet);
        for (const auto &[selector, item] : p.before)
            pick(&form, selector, item);
        ASSERT_NE(textOf(&form, p.label), QString());
        press(&form, p.reset);
        expectBlank(&form, p.selectors);
        EXPECT_EQ(textOf(&form, p.label), QString());
        pick(&form, p.after.selector, p.after.item);
        EXPECT_EQ(textOf(&form, p.label), p.after.shows);
        pick(&form, p.again.selector, p.again.item);
        EXPECT_EQ(textOf(&form, p.label), p.again.shows);
    }
}

// The creatinine bands (µmol/l) of the published SOFA: each item alone
// scores its points, in list order.
TEST_F(ScorePages, CreatinineBands)
{
    showPage(&form, "TabSheet1");
    const std::pair<const char *, const char *> bands[] = {
        {"Менее 110", "0"}, {"110-170", "1"}, {"171-299", "2"}, {"300-440", "3"}, {"Более 440", "4"}};
    auto *creatinine = find<QComboBox>(&form, "ComboBox4");
    ASSERT_NE(creatinine, nullptr);
    ASSERT_EQ(creatinine->count(), static_cast<int>(std::size(bands)));
    for (int i = 0; i < creatinine->count(); ++i) {
        SCOPED_TRACE(bands[i].first);
        EXPECT_EQ(creatinine->itemText(i), bands[i].first);
        pick(&form, "ComboBox4", bands[i].first);
        EXPECT_EQ(textOf(&form, "Label1"), bands[i].second);
    }
}

// Stepping through a selector's items with the keyboard counts only the item
// it ends on.
TEST_F(ScorePages, KeyboardSteppingCountsTheLastItemOnly)
{
    showPage(&form, "TabSheet1");
    auto *glasgow = find<QComboBox>(&form, "ComboBox1");
    ASSERT_NE(glasgow, nullptr);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(glasgow, Qt::Key_Down);
    EXPECT_EQ(glasgow->currentText(), "3-5");
    EXPECT_EQ(textOf(&form, "Label1"), "4");
    QTest::keyClick(glasgow, Qt::Key_Up);
    EXPECT_EQ(textOf(&form, "Label1"), "3");

    showPage(&form, "TabSheet2");
    auto *age = find<QComboBox>(&form, "ComboBox9");
    ASSERT_NE(age, nullptr);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(age, Qt::Key_Down);
    EXPECT_EQ(age->currentText(), "Более 80");
    EXPECT_EQ(textOf(&form, "Label5"), "18");
}

// Typed text is no choice: the item it replaced no longer counts.
TEST_F(ScorePages, TypingDropsTheChoice)
{
    showPage(&form, "TabSheet2");
    pick(&form, "ComboBox8", "Менее 6");
    pick(&form, "ComboBox9", "40-59");
    EXPECT_EQ(textOf(&form, "Label5"), "33");
    auto *glasgow = find<QComboBox>(&form, "ComboBox8");
    ASSERT_NE(glasgow, nullptr);
    QTest::keyClick(glasgow->lineEdit(), Qt::Key_End);
    QTest::keyClicks(glasgow->lineEdit(), "7");
    EXPECT_EQ(glasgow->currentText(), "Менее 67");
    EXPECT_EQ(textOf(&form, "Label5"), "7");
    pick(&form, "ComboBox20", "ВИЧ");
    EXPECT_EQ(textOf(&form, "Label5"), "24");
}

// Closing the screen and opening it again keeps the choices and totals of
// both pages; further choices go on from what the pages show.
TEST_F(ScorePages, SurviveClosingAndReopening)
{
    form.show();
    showPage(&form, "TabSheet2");
    pick(&form, "ComboBox8", "9-10");
    pick(&form, "ComboBox22", "Экстренная операция");
    showPage(&form, "TabSheet1");
    pick(&form, "ComboBox2", "100-199");
    pick(&form, "ComboBox5", "Менее 200");
    form.close();
    ASSERT_TRUE(form.isHidden());

    form.show();
    EXPECT_EQ(tabs(&form)->currentWidget()->objectName(), "TabSheet1");
    EXPECT_EQ(find<QComboBox>(&form, "ComboBox2")->currentText(), "100-199");
    EXPECT_EQ(find<QComboBox>(&form, "ComboBox5")->currentText(), "Менее 200");
    EXPECT_EQ(textOf(&form, "Label1"), "7");
    EXPECT_EQ(find<QComboBox>(&form, "ComboBox8")->currentText(), "9-10");
    EXPECT_EQ(find<QComboBox>(&form, "ComboBox22")->currentText(), "Экстренная операция");
    EXPECT_EQ(textOf(&form, "Label5"), "15");

    pick(&form, "ComboBox4", "Более 440");
    EXPECT_EQ(textOf(&form, "Label1"), "7");
    pick(&form, "ComboBox2", "300-399");
    EXPECT_EQ(textOf(&form, "Label1"), "5");
    showPage(&form, "TabSheet2");
    pick(&form, "ComboBox8", "11-13");
    EXPECT_EQ(textOf(&form, "Label5"), "13");
    form.close();
}

} // namespace
} // namespace tes::test
