// The pneumonia screen driven through its widgets: the severity and atypical
// pneumonia tallies, each counting only what its own selectors show.

#include "screens/respiratory/respiratory_names.h"
#include "tests/ui/ui_fixture.h"

#include <QTabWidget>

namespace tes::test {
namespace {

namespace n = respiratory::names;

// The ten severity selectors; PagesOwnTheirVotes uses the first three (temperature, breathing
// rate, cyanosis), so that test depends on this order.
const QStringList kSeverity = {n::severity::temperature,   n::severity::breathingRate, n::severity::cyanosis,
                               n::severity::intoxication,  n::severity::consciousness, n::severity::extent,
                               n::severity::complications, n::severity::comorbidity,   n::severity::bloodCount,
                               n::severity::fibrinogen};

// Google Test builds a new fixture for each test, so the form and catcher members below are set up
// again every time.
class Pneumonia : public ::testing::Test {
protected:
    // Member initialisation opens the screen before the test body runs.
    QDialog *form = open(Screen::pneumonia);
    MessageCatcher catcher;

    // Runs after every test, including one that failed early through an ASSERT.
    void TearDown() override
    {
        // Any message collected by the catcher during the test fails it.
        EXPECT_TRUE(catcher.messages.isEmpty());
        // Hides rather than closes the form.
        form->hide();
    }
    // Chooses the same position in every selector, in list order.
    void chooseAll(const QStringList &selectors, int position)
    {
        for (const QString &s : selectors)
            choose(form, s, position);
    }
};

TEST_F(Pneumonia, ScreenAndPages)
{
    EXPECT_EQ(form->windowTitle(), "Пневмонии:");
    EXPECT_EQ(form->size(), QSize(1016, 685));
    // Checks that the form has no child named "Panel1".
    EXPECT_EQ(form->findChild<QWidget *>("Panel1"), nullptr);
    auto *pages = find<QTabWidget>(form, n::pageGroup);
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), "Степени тяжести пневмонии:");
    EXPECT_EQ(pages->tabText(1), "Атипичные пневмонии:");
    EXPECT_EQ(pages->currentWidget()->objectName(), n::severity::page);
    EXPECT_EQ(textOf(form, n::severity::calculate), "Расчет.");
    EXPECT_EQ(textOf(form, n::atypical::calculate), "Расчет");
    // The doubled backslash in the source is a single backslash in the label.
    EXPECT_EQ(textOf(form, n::severity::fibrinogen), "Содержание фибриногена в крови (г\\л):");
    EXPECT_EQ(find<QComboBox>(form, n::severity::bloodCount)->itemText(2),
              "Выраженный лейкоцитоз, токсическая зернистость лейкоцитов, лимфопения, эозинофилия, высокое СОЭ, "
              "анемия ");
}

TEST_F(Pneumonia, SeverityGrades)
{
    const QStringList grades = {" Легкая степень тяжести!", "Средняя степень тяжести!", "        Тяжелая степень!"};
    // Positions 0, 1 and 2 map to the light, moderate and severe grades; the expected strings keep
    // their leading spaces, which the comparison checks exactly.
    for (int position = 0; position < 3; ++position) {
        chooseAll(kSeverity, position);
        press(form, n::severity::calculate);
        EXPECT_EQ(textOf(form, n::severity::result), grades[position]);
        EXPECT_FALSE(find<QPushButton>(form, n::severity::again)->isHidden());
        // Again clears the result and returns the selectors to their caption text, as the
        // temperature check shows, so the next pass starts from nothing.
        press(form, n::severity::again);
        EXPECT_EQ(textOf(form, n::severity::result), "");
        EXPECT_EQ(textOf(form, n::severity::temperature), "Температура тела:");
    }
    // Nothing chosen: nothing written.
    press(form, n::severity::calculate);
    EXPECT_EQ(textOf(form, n::severity::result), "");
}

TEST_F(Pneumonia, AtypicalKindsAndTies)
{
    showPage(form, n::atypical::page);
    pick(form, n::atypical::background, "Лица в тесно взаимодействующих коллективах");
    press(form, n::atypical::calculate);
    EXPECT_EQ(textOf(form, n::atypical::result), ""); // mycoplasma 1, chlamydia 1
    press(form, n::atypical::again);
    // After Again the first pick is repeated, and adding the radiology vote breaks the tie in
    // chlamydia's favour.
    pick(form, n::atypical::background, "Лица в тесно взаимодействующих коллективах");
    pick(form, n::atypical::radiology, "Рентгеннегативный вариант");
    press(form, n::atypical::calculate);
    EXPECT_EQ(textOf(form, n::atypical::result), "   Хламидийная пневмония.");
    press(form, n::atypical::again);
    // Age and sex plus complications, with nothing else chosen, lead to mycoplasma.
    pick(form, n::atypical::ageSex, "5-35");
    pick(form, n::atypical::complications, "ДВС-синдром, ИТШ, сепсис");
    press(form, n::atypical::calculate);
    EXPECT_EQ(textOf(form, n::atypical::result), "Микоплазменная пневмония.");
    press(form, n::atypical::again);
    pick(form, n::atypical::background,
         "Пациенты с сопутств. хрон. бронхо-пульмональной патологией; работающие в помещен. с кондиционерами");
    press(form, n::atypical::calculate);
    EXPECT_EQ(textOf(form, n::atypical::result), "Легионеллезная пневмония.");
}

// Votes cast on the severity page never reach the atypical page, and a
// selector stepped through all its items counts the last one only.
TEST_F(Pneumonia, PagesOwnTheirVotesAndCountTheLastChoice)
{
    // Three item-0 votes on the severity page, with nothing on the atypical page.
    chooseAll(kSeverity.mid(0, 3), 0);
    showPage(form, n::atypical::page);
    press(form, n::atypical::calculate);
    EXPECT_EQ(textOf(form, n::atypical::result), "");
    showPage(form, n::severity::page);
    press(form, n::severity::calculate);
    // Those three votes alone are enough for the light grade.
    EXPECT_EQ(textOf(form, n::severity::result), " Легкая степень тяжести!");
    press(form, n::severity::again);
    // Cyanosis stepped through items 0, 1 and 2 leaves one vote, on item 2, which is enough for
    // the severe grade.
    for (int position = 0; position < 3; ++position)
        choose(form, n::severity::cyanosis, position);
    press(form, n::severity::calculate);
    EXPECT_EQ(textOf(form, n::severity::result), "        Тяжелая степень!");
}

TEST_F(Pneumonia, StateSurvivesClosingAndOpening)
{
    showPage(form, n::atypical::page);
    // The onset item alone is enough for the chlamydia conclusion.
    pick(form, n::atypical::onset,
         "Начало с синдрома интоксикации; лихорадка без ознобов; легочные проявления на 3-4 день");
    press(form, n::atypical::calculate);
    form->close();
    // open() returns a form that still holds the chosen page, the result and the picked selector
    // item.
    form = open(Screen::pneumonia);
    EXPECT_EQ(find<QTabWidget>(form, n::pageGroup)->currentWidget()->objectName(), n::atypical::page);
    EXPECT_EQ(textOf(form, n::atypical::result), "   Хламидийная пневмония.");
    // The picked onset item sits at index 1 of its selector.
    EXPECT_EQ(find<QComboBox>(form, n::atypical::onset)->currentIndex(), 1);
    press(form, n::atypical::again);
    EXPECT_EQ(textOf(form, n::atypical::onset), "Начало заболевания:");
}

} // namespace
} // namespace tes::test
