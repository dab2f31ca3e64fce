// The mechanical ventilation screen driven through its widgets: three hover
// lists that write into a text box and into edit fields, and clear them when
// the mouse moves over the free part of their group.

#include "framework/widgets/textbox.h"
#include "screens/respiratory/respiratory_names.h"
#include "tests/ui/pages/respiratory.h"

#include <QCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tes::test {
namespace {

namespace n = respiratory::names;

// Fixture on the ventilation screen page object; it has no message catcher, and TearDown only
// hides the form.
class Ventilation : public ::testing::Test, protected pages::Ventilation {
protected:
    // Hover positions depend on the window being exposed first.
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(form)); }
    void TearDown() override { form->hide(); }
};

TEST_F(Ventilation, ScreenAndPages)
{
    EXPECT_EQ(form->windowTitle(), "ИВЛ");
    EXPECT_EQ(form->size(), QSize(1016, 701));
    auto *pages = control<QTabWidget>(n::pageGroup);
    // ASSERT so that both tabText calls stay within range.
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), "Показания к ИВЛ:");
    EXPECT_EQ(pages->tabText(1), "Выбор параметров ИВЛ:");
    EXPECT_EQ(text(n::indications::title), "ОБЩИЕ ПОКАЗАНИЯ К ИСКУССТВЕННОЙ ВЕНТИЛЯЦИИ ЛЕГКИХ У ПАЦИЕНТОВ В ОРИТ:");
    EXPECT_EQ(text(n::settings::rateCaption), "ЧД цикл\\мин.");
    EXPECT_EQ(text(n::settings::ratioCaption), "Соотношение вдох\\выдох");
    // The rate field is read-only: only the hover lists write it.
    EXPECT_TRUE(control<QLineEdit>(n::settings::rate)->isReadOnly());
    // The four adult fields and the three children's fields, seven in all, start empty.
    EXPECT_EQ(texts(adultFields + childrenFields), QStringList(7, QString()));
}

// Each sign shows its one line alone, whatever the box held before.
TEST_F(Ventilation, IndicationShowsItsLineAlone)
{
    auto *box = control<QPlainTextEdit>(n::indications::values);
    // The box is seeded with two typed lines, so the first hover must replace them, not add to
    // them.
    box->setPlainText("typed\nby the user");
    const std::vector<std::pair<QString, QString>> cases = {
        {n::indications::breathingPattern, "Апноэ, патологические ритмы дыхания, тахипноэ более 40 в минуту."},
        {n::indications::clinicalPicture,
         "Спутанность сознания, повышенная влажность кожных покровов, цианоз, артериальная и венозная "
         "гипертензия, стойкая тахикардия."},
        {n::indications::vitalCapacity, "Прогрессирующее снижение (до 12 мл\\кг)."},
        {n::indications::airwayResistance, "Более 13 см Н2О\\л*с-1."},
        {n::indications::deadSpaceRatio, "Более 0,6."},
        {n::indications::alveolarArterialGradient, "Более 350."},
        {n::indications::paco2, "Прогрессирующее снижение (ниже 25 мм.рт.ст.)."},
    };
    for (const auto &[label, line] : cases) {
        hoverOver(label);
        // Whole-content compare: each sign's line replaces the previous sign's line.
        EXPECT_EQ(linesOf(box), QStringList{line}) << label.toStdString();
        EXPECT_EQ(colourOf(label), QColor(255, 0, 0));
    }
    // A sign the mouse has left turns green; the hovered one is red.
    EXPECT_EQ(colourOf(n::indications::breathingPattern), QColor(0, 128, 0));
    EXPECT_EQ(text(n::indications::airwayResistance), "Сопротивление дыхательных путей");
    EXPECT_EQ(text(n::indications::paco2), "РаСО2");
    // A move inside the PaCO2 label at (6, 4) keeps the text; only the free area of the signs
    // group clears it.
    hoverOver(n::indications::paco2, {6, 4});
    EXPECT_FALSE(box->toPlainText().isEmpty());
    moveOverFreeArea(n::indications::signs);
    EXPECT_TRUE(box->toPlainText().isEmpty());
}

TEST_F(Ventilation, AdultSyndromesFillTheFourFields)
{
    show(n::settings::page);
    // The expected adult values in field order, each padded with leading spaces.
    const QStringList hypoxaemia = {"                    18 - 22", "                   1:4 - 1:3",
                                    "             Противопоказан", "                   Показано"};
    hoverOver(n::settings::refractoryHypoxaemia);
    EXPECT_EQ(texts(adultFields), hypoxaemia);
    EXPECT_EQ(colourOf(n::settings::refractoryHypoxaemia), QColor(0, 0, 255));
    // Straight on to the next item: every field rewritten, active expiration emptied.
    hoverOver(n::settings::refractoryHypercapnia);
    // The third field is emptied, not left with the previous syndrome's value.
    EXPECT_EQ(texts(adultFields), QStringList({"                    12 - 14", "                  1:1 - 1:1,3", "",
                                               "          Малоцелесообразен"}));
    // The syndrome the mouse has left turns green, while the hovered one is blue.
    EXPECT_EQ(colourOf(n::settings::refractoryHypoxaemia), QColor(0, 255, 0));
    hoverOver(n::settings::obstructionAndStiffness);
    // Obstruction with stiffness shares rate and ratio with refractory hypercapnia and differs
    // only in the fourth field.
    EXPECT_EQ(texts(adultFields), QStringList({"                    12 - 14", "                  1:1 - 1:1,3", "",
                                               "                   Показано"}));
    hoverOver(n::settings::hypovolaemia);
    EXPECT_EQ(texts(adultFields), QStringList({"                    26 - 28", "                  1:4 - 1:3",
                                               "      Показан под контролем", " Относительно противопоказ."}));
    hoverOver(n::settings::hypovolaemia, {12, 5});
    // A move inside the hypovolaemia label keeps the fourth field, which is the PEEP field.
    EXPECT_EQ(text(n::settings::peep), " Относительно противопоказ.");
    moveOverFreeArea(n::settings::syndromes);
    // The free area of the syndromes group empties all four fields.
    EXPECT_EQ(texts(adultFields), QStringList(4, QString()));
}

TEST_F(Ventilation, ChildrenByAgeFillTheThreeFields)
{
    show(n::settings::page);
    struct Age {
        QString label;
        QStringList values;
    };
    const std::vector<Age> ages = {
        {n::settings::underOneMonth, {"       120", "        15", "        35"}},
        {n::settings::threeMonths, {"       180", "        20", "        30"}},
        {n::settings::sixMonths, {"       250", "        30", "        20"}},
        {n::settings::nineMonths, {"       300", "        40", "        18"}},
        {n::settings::oneYear, {"       400", "        50", "        18"}},
        {n::settings::twoYears, {"       500", "        70", "        16"}},
        {n::settings::fourYears, {"       800", "        90", "        16"}},
        {n::settings::sixYears, {"      1200", "       140", "        16"}},
        {n::settings::eightYears, {"      1500", "       170", "        16"}},
        {n::settings::twelveYears, {"      1900", "       200", "        15"}},
        {n::settings::fourteenYears, {"      2250", "       300", "        15"}},
    };
    for (const Age &age : ages) {
        hoverOver(age.label);
        EXPECT_EQ(texts(childrenFields), age.values) << age.label.toStdString();
        EXPECT_EQ(colourOf(age.label), QColor(255, 0, 0));
    }
    EXPECT_EQ(text(n::settings::underOneMonth), "Менее 1го месяца:");
    EXPECT_EQ(colourOf(n::settings::underOneMonth), QColor(0, 0, 128));
    // The adult fields are not touched by the children's list.
    EXPECT_EQ(texts(adultFields), QStringList(4, QString()));
    moveOverFreeArea(n::settings::ages);
    EXPECT_EQ(texts(childrenFields), QStringList(3, QString()));
}

TEST_F(Ventilation, TextsStayAfterClosingAndOpening)
{
    show(n::settings::page);
    hoverOver(n::settings::sixYears);
    // The adult list is hovered last, yet the children's value survives below, because the two
    // lists write different fields.
    hoverOver(n::settings::refractoryHypoxaemia);
    reopen();
    EXPECT_EQ(pageShown(n::pageGroup), n::settings::page);
    EXPECT_EQ(text(n::settings::vitalCapacity), "      1200");
    // The rate comes from refractory hypoxaemia, the last item hovered before reopening.
    EXPECT_EQ(text(n::settings::rate), "                    18 - 22");
}

} // namespace
} // namespace tes::test
