// The severity scales screen, driven through its widgets: its tabs, and the
// live totals of the SOFA and SAPS II pages (each total is the score of what
// the selectors show; "Очистить" blanks the page; everything survives
// closing and reopening the screen).

#include "tests/ui/pages/scales.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace tes::test {
namespace {
namespace sn = scales::names;
using pages::saps2;
using pages::sofa;

// Each pair holds a page's object name and the caption its tab must show, in tab order.
TEST(ScalesScreen, TabsInOrderWithTheirCaptions)
{
    const std::pair<QString, const char *> expected[] = {
        {sn::fatPage, "Жировая эмболия:"},
        {sn::sepsisPage, "Сепсис:"},
        {sn::sofa::page, "SOFA:"},
        {sn::saps2::page, "SAPS II:"},
        {sn::modsPage, "MODS - II"},
        {sn::odinPage, "ODIN"},
        {sn::vphPage, "ВПХ-СП:"},
        {sn::lodPage, "LOD:"},
        {sn::goldmanPage, "Критерии Голдмана:"},
        {sn::apache2::page, "APACHE II:"},
        {sn::apache3::page, "APACHE III:"},
        {sn::traumaPage, "Механическая травма:"},
    };
    // Built with Unopened so that the form's own title, size and tabs are read as constructed.
    const pages::Scales scales{pages::OpenScreen::Unopened{}};
    EXPECT_EQ(scales.form->windowTitle(), "Различные шкалы расчетов:");
    EXPECT_EQ(scales.form->size(), QSize(1017, 704));
    auto *strip = scales.control(sn::strip);
    ASSERT_NE(strip, nullptr);
    // The strip is checked for any child widget at all, not only for visible ones.
    EXPECT_TRUE(strip->findChildren<QWidget *>().isEmpty()) << "the left strip holds no controls";
    QTabWidget *pages = scales.tabs();
    ASSERT_NE(pages, nullptr);
    // The count is checked before the loop, so a missing or extra tab fails here and the loop
    // never indexes expected out of range.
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
    // Built the default way, so the first page shown and the blank selectors are those of a first
    // opening.
    const pages::Scales scales;
    EXPECT_EQ(scales.pageShown(), sn::fatPage);
    scales.expectBlank(sofa.selectors);
    scales.expectBlank(saps2.selectors);
    EXPECT_EQ(scales.total(sofa), QString());
    EXPECT_EQ(scales.total(saps2), QString());

    // When more than one group box carries the title, the loop keeps the last one found.
    QGroupBox *legend = nullptr;
    for (QGroupBox *group : scales.control(sn::sofa::page)->findChildren<QGroupBox *>())
        if (group->title() == "Определение:")
            legend = group;
    ASSERT_NE(legend, nullptr);
    QStringList lines;
    for (QLabel *label : legend->findChildren<QLabel *>())
        lines << label->text();
    // The lines are compared in the order findChildren returns the labels.
    EXPECT_EQ(lines, QStringList({"Не более 12 баллов предполагаются множественные органные дисфункции",
                                  "13-17 баллов - предполагается переход дисфункции в недостаточность",
                                  "24 балла -  указывает на высокую вероятность летального исхода"}));
    scales.close();
}

// close only hides the form, so showing it again must keep the page shown. reopen, checked next,
// must keep it too.
TEST(ScalesScreen, KeepsTheLastActivePage)
{
    const pages::Scales scales;
    scales.show(sn::saps2::page);
    scales.close();
    EXPECT_TRUE(scales.form->isHidden());
    scales.form->show();
    EXPECT_EQ(scales.pageShown(), sn::saps2::page);
    scales.show(sn::traumaPage);
    scales.reopen();
    EXPECT_EQ(scales.pageShown(), sn::traumaPage);
    scales.close();
}

// One user action on a live page and the total it then shows.
struct Step {
    QString selector;
    const char *item;
    const char *shows;
};
// score points at one of the shared page descriptions, which give the page, its selectors, its
// reset and its total.
struct LiveCase {
    const char *name;
    const pages::LiveScore *score;
    std::vector<Step> steps;
};

// Lets gtest print a failing parameter by its name instead of by its bytes.
void PrintTo(const LiveCase &c, std::ostream *os) { *os << c.name; }

// scales is a new member in each test, yet the screen's state outlives a test, which is what SetUp
// deals with.
class ScorePages : public ::testing::Test {
protected:
    const pages::Scales scales;

    void SetUp() override
    {
        // Both pages start over, whatever earlier tests chose.
        scales.startOver(sofa);
        scales.startOver(saps2);
    }
};

// Each kLiveCases entry runs with a fresh ScorePages fixture, so every case begins on blank SOFA
// and SAPS II pages.
class LiveTotals : public ScorePages, public ::testing::WithParamInterface<LiveCase> {};

TEST_P(LiveTotals, ShowsTheScoreOfWhatThePageShows)
{
    // Every step checks both the selector text and the total, so a pick that silently misses its
    // item fails at that step.
    const LiveCase &c = GetParam();
    scales.show(c.score->page);
    for (const Step &step : c.steps) {
        SCOPED_TRACE(step.selector.toStdString() + " " + step.item);
        scales.pick(step.selector, step.item);
        EXPECT_EQ(scales.selector(step.selector)->currentText(), step.item);
        EXPECT_EQ(scales.total(*c.score), step.shows);
    }
}

// Totals are cumulative across a case's steps. For example, SOFA Glasgow "3-5" shows 4 and
// changing it to "6-9" shows 3, so points replace and do not add. In the kidney cases, creatinine
// "Более 440" (4) with diuresis "200-500" (3) still shows 4.
const LiveCase kLiveCases[] = {
    // SOFA: Glasgow, PaO2/FiO2, platelets, creatinine, diuresis, bilirubin,
    // hypotension.
    {"SofaSameChoiceTwiceCountsOnce", &sofa, {{sn::sofa::glasgow, "3-5", "4"}, {sn::sofa::glasgow, "3-5", "4"}}},
    {"SofaChangedChoiceReplacesItsPoints",
     &sofa,
     {{sn::sofa::glasgow, "3-5", "4"},
      {sn::sofa::glasgow, "6-9", "3"},
      {sn::sofa::glasgow, "15", "0"},
      {sn::sofa::glasgow, "13-14", "1"}}},
    {"SofaZeroItemFirstShowsZero", &sofa, {{sn::sofa::oxygenation, "Более 400", "0"}}},
    {"SofaDiuresisItems",
     &sofa,
     {{sn::sofa::diuresis, "200-500", "3"},
      {sn::sofa::diuresis, "Менее 200", "4"},
      {sn::sofa::diuresis, "Более 500мл в сутки", "0"}}},
    {"SofaWorstItemsGiveTheScaleMaximum",
     &sofa,
     {{sn::sofa::glasgow, "3-5", "4"},
      {sn::sofa::oxygenation, "Менее 100", "8"},
      {sn::sofa::platelets, "Менее 20", "12"},
      {sn::sofa::creatinine, "Более 440", "16"},
      {sn::sofa::diuresis, "Менее 200", "16"},
      {sn::sofa::bilirubin, "Более 204", "20"},
      {sn::sofa::hypotension,
       "Допамин >15 мкг\\кг*мин, или адреналин >0,1 мкг\\кг*мин или норадреналин >0,1 мкг\\кг*мин", "24"}}},
    {"SofaEveryOrganOnce",
     &sofa,
     {{sn::sofa::glasgow, "13-14", "1"},
      {sn::sofa::oxygenation, "200-299", "3"},
      {sn::sofa::platelets, "50-20", "6"},
      {sn::sofa::bilirubin, "102-204", "9"},
      {sn::sofa::hypotension, "Допамин ≤5 мкг\\кг*мин, добутамин в любой дозе", "11"},
      {sn::sofa::creatinine, "171-299", "13"}}},
    // The kidney counts once, with the worse of creatinine and diuresis.
    {"SofaKidneyCreatinineWorse",
     &sofa,
     {{sn::sofa::creatinine, "Более 440", "4"},
      {sn::sofa::diuresis, "200-500", "4"},
      {sn::sofa::diuresis, "Более 500мл в сутки", "4"}}},
    {"SofaKidneyDiuresisWorse",
     &sofa,
     {{sn::sofa::creatinine, "110-170", "1"},
      {sn::sofa::diuresis, "200-500", "3"},
      {sn::sofa::diuresis, "Менее 200", "4"},
      {sn::sofa::creatinine, "300-440", "4"},
      {sn::sofa::creatinine, "Менее 110", "4"},
      {sn::sofa::diuresis, "Более 500мл в сутки", "0"}}},
    {"SofaKidneyWithOtherOrgans",
     &sofa,
     {{sn::sofa::glasgow, "10-12", "2"},
      {sn::sofa::diuresis, "200-500", "5"},
      {sn::sofa::creatinine, "171-299", "5"},
      {sn::sofa::creatinine, "Более 440", "6"},
      {sn::sofa::bilirubin, "20-32", "7"}}},
    // SAPS II.
    {"Saps2GlasgowThenAge", &saps2, {{sn::saps2::glasgow, "Менее 6", "26"}, {sn::saps2::age, "Более 80", "44"}}},
    {"Saps2SameChoiceTwiceCountsOnce", &saps2, {{sn::saps2::chronic, "ВИЧ", "17"}, {sn::saps2::chronic, "ВИЧ", "17"}}},
    {"Saps2ZeroItemFirstShowsZero", &saps2, {{sn::saps2::glasgow, "14-15", "0"}}},
    {"Saps2ChangedChoiceReplacesItsPoints",
     &saps2,
     {{sn::saps2::glasgow, "Менее 6", "26"},
      {sn::saps2::glasgow, "6-8", "13"},
      {sn::saps2::chronic, "Метастатический рак", "22"},
      {sn::saps2::chronic, "Гематологические опухоли", "23"},
      {sn::saps2::glasgow, "14-15", "10"}}},
    {"Saps2WorstItems",
     &saps2,
     {{sn::saps2::glasgow, "Менее 6", "26"},
      {sn::saps2::age, "Более 80", "44"},
      {sn::saps2::heartRate, "Менее 40", "55"},
      {sn::saps2::bloodPressure, "Менее 70", "68"},
      {sn::saps2::temperature, "Более 39", "71"},
      {sn::saps2::oxygenation, "Менее 100", "82"},
      {sn::saps2::urea, "Более 30", "92"},
      {sn::saps2::leucocytes, "Менее 1", "104"},
      {sn::saps2::potassium, "Менее 3", "107"},
      {sn::saps2::sodium, "Менее 125", "112"},
      {sn::saps2::bicarbonate, "Менее 15", "118"},
      {sn::saps2::bilirubin, "Более 102,5", "127"},
      {sn::saps2::chronic, "ВИЧ", "144"},
      {sn::saps2::diuresis, "Менее 500", "155"},
      {sn::saps2::admission, "Экстренная операция", "163"}}},
    {"Saps2MiddleItems",
     &saps2,
     {{sn::saps2::age, "60-69", "12"},
      {sn::saps2::heartRate, "120-159", "16"},
      {sn::saps2::bloodPressure, "Более 200", "18"},
      {sn::saps2::oxygenation, "Более 200", "24"},
      {sn::saps2::urea, "10-29,9", "30"},
      {sn::saps2::leucocytes, "Более 20", "33"},
      {sn::saps2::potassium, "Более 5", "36"},
      {sn::saps2::sodium, "Более 145", "37"},
      {sn::saps2::bicarbonate, "15-19", "40"},
      {sn::saps2::bilirubin, "68,4-102,5", "44"},
      {sn::saps2::diuresis, "500-999", "48"},
      {sn::saps2::admission, "Поступление в ОРИТ", "54"}}},
};

// The generator uses each case's name as the test name, so every name must be made only of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(ScalesScreen, LiveTotals, ::testing::ValuesIn(kLiveCases),
                         [](const auto &info) { return std::string(info.param.name); });

// "Очистить" blanks the page's selectors and its total; the next choice
// counts alone.
TEST_F(ScorePages, ClearStartsOver)
{
    // before fills the page and is cleared by its reset. after must show its points alone, and
    // again re-picks an item from before to show it counts as new.
    struct Page {
        const pages::LiveScore *score;
        std::vector<std::pair<QString, const char *>> before;
        Step after;
        Step again; // an item chosen before the reset, chosen anew
    };
    // SOFA: Glasgow "6-9" gives 3, then creatinine "Более 440" adds 4 for 7. SAPS II: age "40-59"
    // gives 7, then Glasgow "Менее 6" adds 26 for 33.
    const Page pages[] = {
        {&sofa,
         {{sn::sofa::glasgow, "3-5"},
          {sn::sofa::creatinine, "Более 440"},
          {sn::sofa::diuresis, "Менее 200"},
          {sn::sofa::bilirubin, "33-101"}},
         {sn::sofa::glasgow, "6-9", "3"},
         {sn::sofa::creatinine, "Более 440", "7"}},
        {&saps2,
         {{sn::saps2::glasgow, "Менее 6"}, {sn::saps2::age, "Более 80"}, {sn::saps2::chronic, "ВИЧ"}},
         {sn::saps2::age, "40-59", "7"},
         {sn::saps2::glasgow, "Менее 6", "33"}},
    };
    for (const Page &p : pages) {
        SCOPED_TRACE(p.score->page.toStdString());
        scales.show(p.score->page);
        for (const auto &[selector, item] : p.before)
            scales.pick(selector, item);
        // Guards that the reset below has a nonblank total to clear.
        ASSERT_NE(scales.total(*p.score), QString());
        scales.press(p.score->reset);
        scales.expectBlank(p.score->selectors);
        EXPECT_EQ(scales.total(*p.score), QString());
        scales.pick(p.after.selector, p.after.item);
        EXPECT_EQ(scales.total(*p.score), p.after.shows);
        scales.pick(p.again.selector, p.again.item);
        EXPECT_EQ(scales.total(*p.score), p.again.shows);
    }
}

// A SOFA selector's items in list order, each alone showing its points.
struct Bands {
    // Each pair holds an item text and the total that item alone must show.
    QString selector;
    std::vector<std::pair<QString, const char *>> items;
};

// The creatinine bands (µmol/l) of the published SOFA; circulation by the
// published doses, catecholamines per kilogram: dopamine up to 5 scores 2,
// above 5 (or adrenaline or noradrenaline up to 0,1) 3, above 15 (or either
// above 0,1) 4.
TEST_F(ScorePages, SofaBandsAsPublished)
{
    const Bands selectors[] = {
        {sn::sofa::creatinine,
         {{"Менее 110", "0"}, {"110-170", "1"}, {"171-299", "2"}, {"300-440", "3"}, {"Более 440", "4"}}},
        {sn::sofa::hypotension,
         {{"Среднее АД более 70мм.рт.ст", "0"},
          {"Среднее АД менее 70мм.рт.ст, без инотропной поддержки", "1"},
          {"Допамин ≤5 мкг\\кг*мин, добутамин в любой дозе", "2"},
          {"Допамин >5 мкг\\кг*мин или адреналин ≤0,1 мкг\\кг*мин или норадреналин ≤0,1 мкг\\кг*мин", "3"},
          {"Допамин >15 мкг\\кг*мин, или адреналин >0,1 мкг\\кг*мин или норадреналин >0,1 мкг\\кг*мин", "4"}}},
    };
    scales.show(sn::sofa::page);
    for (const Bands &bands : selectors) {
        SCOPED_TRACE(bands.selector.toStdString());
        // Starting over for each selector keeps the other selector's band out of the total. Within
        // the loop each pick replaces the one before, so the total is the band alone.
        scales.startOver(sofa);
        auto *selector = scales.selector(bands.selector);
        ASSERT_NE(selector, nullptr);
        // The item count is checked first, so an extra or missing band fails before the texts are
        // compared one by one.
        ASSERT_EQ(selector->count(), static_cast<int>(bands.items.size()));
        for (int i = 0; i < selector->count(); ++i) {
            const auto &[item, points] = bands.items[static_cast<std::size_t>(i)];
            SCOPED_TRACE(item.toStdString());
            EXPECT_EQ(selector->itemText(i), item);
            scales.pick(bands.selector, item);
            EXPECT_EQ(scales.total(sofa), points);
        }
    }
}

// Stepping through a selector's items with the keyboard counts only the item
// it ends on.
TEST_F(ScorePages, KeyboardSteppingCountsTheLastItemOnly)
{
    // Five Down presses land on "3-5". The total is 4, that item's points alone, and not a sum of
    // the items passed.
    scales.show(sn::sofa::page);
    auto *glasgow = scales.selector(sn::sofa::glasgow);
    ASSERT_NE(glasgow, nullptr);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(glasgow, Qt::Key_Down);
    EXPECT_EQ(glasgow->currentText(), "3-5");
    EXPECT_EQ(scales.total(sofa), "4");
    // Up moves to the item before, and the total becomes its 3.
    QTest::keyClick(glasgow, Qt::Key_Up);
    EXPECT_EQ(scales.total(sofa), "3");

    scales.show(sn::saps2::page);
    auto *age = scales.selector(sn::saps2::age);
    ASSERT_NE(age, nullptr);
    // Six Down presses on a blank age land on "Более 80", which alone shows 18.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(age, Qt::Key_Down);
    EXPECT_EQ(age->currentText(), "Более 80");
    EXPECT_EQ(scales.total(saps2), "18");
}

// Typed text is no choice: the item it replaced no longer counts.
TEST_F(ScorePages, TypingDropsTheChoice)
{
    scales.show(sn::saps2::page);
    // Glasgow "Менее 6" (26) plus age "40-59" (7) gives 33.
    scales.pick(sn::saps2::glasgow, "Менее 6");
    scales.pick(sn::saps2::age, "40-59");
    EXPECT_EQ(scales.total(saps2), "33");
    auto *glasgow = scales.selector(sn::saps2::glasgow);
    ASSERT_NE(glasgow, nullptr);
    QTest::keyClick(glasgow->lineEdit(), Qt::Key_End);
    // Typing at the end turns the text into "Менее 67", which matches no item. Glasgow's 26 drops
    // out and leaves 7, and the HIV item's 17 then makes 24.
    QTest::keyClicks(glasgow->lineEdit(), "7");
    EXPECT_EQ(glasgow->currentText(), "Менее 67");
    EXPECT_EQ(scales.total(saps2), "7");
    scales.pick(sn::saps2::chronic, "ВИЧ");
    EXPECT_EQ(scales.total(saps2), "24");
}

// Closing the screen and opening it again keeps the choices and totals of
// both pages; further choices go on from what the pages show.
TEST_F(ScorePages, SurviveClosingAndReopening)
{
    scales.show(sn::saps2::page);
    // SAPS II Glasgow "9-10" plus emergency surgery shows 15. SOFA oxygenation "100-199" plus
    // diuresis "Менее 200" shows 7, of which diuresis gives 4.
    scales.pick(sn::saps2::glasgow, "9-10");
    scales.pick(sn::saps2::admission, "Экстренная операция");
    scales.show(sn::sofa::page);
    scales.pick(sn::sofa::oxygenation, "100-199");
    scales.pick(sn::sofa::diuresis, "Менее 200");
    scales.close();
    ASSERT_TRUE(scales.form->isHidden());

    scales.form->show();
    EXPECT_EQ(scales.pageShown(), sn::sofa::page);
    EXPECT_EQ(scales.selector(sn::sofa::oxygenation)->currentText(), "100-199");
    EXPECT_EQ(scales.selector(sn::sofa::diuresis)->currentText(), "Менее 200");
    EXPECT_EQ(scales.total(sofa), "7");
    EXPECT_EQ(scales.selector(sn::saps2::glasgow)->currentText(), "9-10");
    EXPECT_EQ(scales.selector(sn::saps2::admission)->currentText(), "Экстренная операция");
    EXPECT_EQ(scales.total(saps2), "15");

    // The kidney already scores 4 from diuresis, so creatinine "Более 440" leaves the total at 7.
    scales.pick(sn::sofa::creatinine, "Более 440");
    EXPECT_EQ(scales.total(sofa), "7");
    // Oxygenation "300-399" lowers the total by 2, to 5, so it replaces the kept choice instead of
    // adding to it.
    scales.pick(sn::sofa::oxygenation, "300-399");
    EXPECT_EQ(scales.total(sofa), "5");
    scales.show(sn::saps2::page);
    // Glasgow "11-13" lowers the kept 15 to 13.
    scales.pick(sn::saps2::glasgow, "11-13");
    EXPECT_EQ(scales.total(saps2), "13");
    scales.close();
}

} // namespace
} // namespace tes::test
