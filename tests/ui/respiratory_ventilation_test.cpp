// The mechanical ventilation screen driven through its widgets: three hover
// lists that write into a text box and into edit fields, and clear them when
// the mouse moves over the free part of their group.

#include "framework/widgets/textbox.h"
#include "screens/respiratory/respiratory_names.h"
#include "tests/ui/ui_fixture.h"

#include <QCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tes::test {
namespace {

namespace n = respiratory::names;

class Ventilation : public ::testing::Test {
protected:
    QDialog *form = nullptr;

    void SetUp() override
    {
        QCursor::setPos(-100, -100);
        form = open(Screen::ventilation);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void TearDown() override { form->hide(); }

    void hoverItem(const QString &name, QPoint at = {2, 2})
    {
        hover(find<QWidget>(form, name), at);
        QApplication::processEvents();
    }
    void moveOverFreeArea(const QString &area)
    {
        auto *w = find<QWidget>(form, area);
        QTest::mouseMove(w, {w->width() / 2, w->height() - 6});
        QApplication::processEvents();
    }
    QStringList fields(const QStringList &names) const
    {
        QStringList out;
        for (const QString &name : names)
            out << textOf(form, name);
        return out;
    }
    QColor colourOf(const QString &name) const
    {
        return find<QWidget>(form, name)->palette().color(QPalette::WindowText);
    }
};

const QStringList kAdult = {n::settings::rate, n::settings::ratio, n::settings::activeExpiration, n::settings::peep};
const QStringList kChildren = {n::settings::vitalCapacity, n::settings::tidalVolume, n::settings::breathsPerMinute};

TEST_F(Ventilation, ScreenAndPages)
{
    EXPECT_EQ(form->windowTitle(), "ИВЛ");
    EXPECT_EQ(form->size(), QSize(1016, 701));
    auto *pages = find<QTabWidget>(form, n::pageGroup);
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), "Показания к ИВЛ:");
    EXPECT_EQ(pages->tabText(1), "Выбор параметров ИВЛ:");
    EXPECT_EQ(textOf(form, n::indications::title),
              "ОБЩИЕ ПОКАЗАНИЯ К ИСКУСТВЕННОЙ ВЕНТИЛЯЦИИ ЛЕГКИХ У ПАЦИЕНТОВ В ОРИТ:");
    EXPECT_EQ(textOf(form, n::settings::rateCaption), "ЧД цикл\\мин.");
    EXPECT_EQ(textOf(form, n::settings::ratioCaption), "Соотношение вдох\\выдох");
    EXPECT_TRUE(find<QLineEdit>(form, n::settings::rate)->isReadOnly());
    EXPECT_EQ(fields(kAdult + kChildren), QStringList(7, QString()));
}

// Each sign shows its one line alone, whatever the box held before.
TEST_F(Ventilation, IndicationShowsItsLineAlone)
{
    auto *box = find<QPlainTextEdit>(form, n::indications::values);
    box->setPlainText("typed\nby the user");
    const std::vector<std::pair<QString, QString>> cases = {
        {"Label2", "Апноэ, патологические ритмы дыхания, тахипноэ более 40 в минуту."},
        {"Label3", "Спутанность сознания, повышенная влажность кожных покровов, цианоз, артериальная и венозная "
                   "гипертензия, стойкая тахикардия.."},
        {"Label5", "Прогрессирующее снижение (до 12 мл\\кг)."},
        {"Label9", "Более 13 см Н2О\\л*с-1."},
        {"Label10", "Более 0,6."},
        {"Label13", "Более 350."},
        {"Label14", "Прогрессирующее снижение (ниже 25 мм.рт.ст.)."},
    };
    for (const auto &[label, line] : cases) {
        hoverItem(label);
        EXPECT_EQ(linesOf(box), QStringList{line}) << label.toStdString();
        EXPECT_EQ(colourOf(label), QColor(255, 0, 0));
    }
    EXPECT_EQ(colourOf("Label2"), QColor(0, 128, 0));
    EXPECT_EQ(textOf(form, "Label9"), "Сопротивление дыхательных путей");
    EXPECT_EQ(textOf(form, "Label14"), "РаСО2");
    hoverItem("Label14", {6, 4});
    EXPECT_FALSE(box->toPlainText().isEmpty());
    moveOverFreeArea(n::indications::signs);
    EXPECT_TRUE(box->toPlainText().isEmpty());
}

TEST_F(Ventilation, AdultSyndromesFillTheFourFields)
{
    showPage(form, n::settings::page);
    const QStringList hypoxaemia = {"                    18 - 22", "                   1:4 - 1:3",
                                    "             Противопоказан", "                   Показано"};
    hoverItem("Label16");
    EXPECT_EQ(fields(kAdult), hypoxaemia);
    EXPECT_EQ(colourOf("Label16"), QColor(0, 0, 255));
    // Straight on to the next item: every field rewritten, active expiration emptied.
    hoverItem("Label17");
    EXPECT_EQ(fields(kAdult), QStringList({"                    12 - 14", "                  1:1 - 1:1,3", "",
                                           "          Малоцелесообразен"}));
    EXPECT_EQ(colourOf("Label16"), QColor(0, 255, 0));
    hoverItem("Label18");
    EXPECT_EQ(fields(kAdult), QStringList({"                    12 - 14", "                  1:1 - 1:1,3", "",
                                           "                   Показано"}));
    hoverItem("Label19");
    EXPECT_EQ(fields(kAdult), QStringList({"                    26 - 28", "                  1:4 - 1:3",
                                           "      Показан под контролем", " Относительно противопоказ."}));
    hoverItem("Label19", {12, 5});
    EXPECT_EQ(textOf(form, n::settings::peep), " Относительно противопоказ.");
    moveOverFreeArea(n::settings::syndromes);
    EXPECT_EQ(fields(kAdult), QStringList(4, QString()));
}

TEST_F(Ventilation, ChildrenByAgeFillTheThreeFields)
{
    showPage(form, n::settings::page);
    struct Age {
        QString label;
        QStringList values;
    };
    const std::vector<Age> ages = {
        {"Label24", {"       120", "        15", "        35"}},
        {"Label25", {"       180", "        20", "        30"}},
        {"Label26", {"       250", "        30", "        20"}},
        {"Label27", {"       300", "        40", "        18"}},
        {"Label28", {"       400", "        50", "        18"}},
        {"Label29", {"       500", "        70", "        16"}},
        {"Label30", {"       800", "        90", "        16"}},
        {"Label31", {"      1200", "       140", "        16"}},
        {"Label32", {"      1500", "       170", "        16"}},
        {"Label33", {"      1900", "       200", "        15"}},
        {"Label34", {"      2250", "       300", "        15"}},
    };
    for (const Age &age : ages) {
        hoverItem(age.label);
        EXPECT_EQ(fields(kChildren), age.values) << age.label.toStdString();
        EXPECT_EQ(colourOf(age.label), QColor(255, 0, 0));
    }
    EXPECT_EQ(textOf(form, "Label24"), "Менее 1го месяца:");
    EXPECT_EQ(colourOf("Label24"), QColor(0, 0, 128));
    // The adult fields are not touched by the children's list.
    EXPECT_EQ(fields(kAdult), QStringList(4, QString()));
    moveOverFreeArea(n::settings::ages);
    EXPECT_EQ(fields(kChildren), QStringList(3, QString()));
}

TEST_F(Ventilation, TextsStayAfterClosingAndOpening)
{
    showPage(form, n::settings::page);
    hoverItem("Label31");
    hoverItem("Label16");
    form->close();
    form = open(Screen::ventilation);
    EXPECT_EQ(find<QTabWidget>(form, n::pageGroup)->currentWidget()->objectName(), n::settings::page);
    EXPECT_EQ(textOf(form, n::settings::vitalCapacity), "      1200");
    EXPECT_EQ(textOf(form, n::settings::rate), "                    18 - 22");
}

} // namespace
} // namespace tes::test
