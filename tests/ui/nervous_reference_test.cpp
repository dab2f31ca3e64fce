// The reference pages of the nervous system screen, driven with the mouse:
// hover lists fill their windows, the bare page clears them, the three-box
// consciousness page, the pupils, the brain-death memo and the hints.

#include "framework/widgets/screen.h"
#include "framework/widgets/textbox.h"
#include "screens/nervous/nervous_names.h"
#include "tests/ui/ui_fixture.h"

#include <QCursor>
#include <QPlainTextEdit>

namespace tes::test {
namespace {
namespace names = nervous::names;

// form is opened in SetUp, after the cursor is parked, so no item is under the mouse when the
// screen first shows. The ASSERT stops the test if the window never becomes exposed.
class NervousReference : public ::testing::Test {
protected:
    QDialog *form = nullptr;

    void SetUp() override
    {
        QCursor::setPos(-100, -100); // nowhere near the items when the screen shows
        form = open(Screen::nervous);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void TearDown() override { form->close(); }

    // shown turns to the page and looks up its widget by the same name. It then lets pending
    // events run, so the page is laid out before a test measures it or hovers over it.
    QWidget *shown(const QString &page)
    {
        showPage(form, page);
        QWidget *sheet = find<QWidget>(form, page);
        QApplication::processEvents();
        return sheet;
    }
    // enter hovers the mouse over the named item's widget.
    void enter(const QString &item) { hover(find<QWidget>(form, item)); }
    // window keeps only the first size lines of the box, so text beyond the part a page writes is
    // not compared.
    QStringList window(const QString &box, int size) const
    {
        return linesOf(find<QPlainTextEdit>(form, box)).mid(0, size);
    }
    QColor colourOf(const QString &item) const
    {
        // The item's text colour is read from the WindowText role of its palette.
        return find<QWidget>(form, item)->palette().color(QPalette::WindowText);
    }
    // A point of the page with no control under it, level with `item`.
    QPoint bareBeside(QWidget *page, const QString &item) const
    {
        auto *label = find<QWidget>(form, item);
        const QPoint at(page->width() - 12, label->mapTo(page, label->rect().center()).y());
        EXPECT_EQ(page->childAt(at), nullptr);
        return at;
    }
};

// Entering a root fills the box from the top. A shorter block after a longer one must blank the
// lines it leaves over, or the end of the earlier text would remain. S1's seventh line is empty
// after L5's seven, and T1's four lines are followed by three empty ones.
TEST_F(NervousReference, ShorterBlockEmptiesTheRestOfTheWindow)
{
    shown(names::peripheralPage);
    enter(names::l5RootItem); // L5: seven lines
    EXPECT_EQ(window(names::peripheralBox, 7),
              QStringList({"1.  Боль - поясница, ягодичная область, заднебоковая поверхность бедра, наружная "
                           "поверхность ",
                           "       голени, наружная лодыжка, тыл стопы, иногда паховая область;",
                           "2.  Гипестезия - тыл стопы, большой палец, иногда 2 палец, наружная поверхность голени;",
                           "3.  Слабость - передняя большеберцовая мышца, длинный разгибатель большого пальца, "
                           "короткий ",
                           "       разгибатель пальцев, иногда и ягодичные мышцы;",
                           "4.  Снижение рефлекса - коленного;", "5.  Прочие - симптом Ласега."}));
    enter(names::s1RootItem); // S1: six lines, the seventh emptied
    const QStringList s1 = window(names::peripheralBox, 7);
    EXPECT_EQ(s1[0], "1.  Боль - поясничная, ягодичная области, задняя поверхность бедра, икроножная область, "
                     "пятка, ");
    EXPECT_EQ(s1[5], "5.  Прочие - симптомы Ласега.");
    EXPECT_EQ(s1[6], QString());
    enter(names::t1RootItem); // T1: four lines
    EXPECT_EQ(window(names::peripheralBox, 7),
              QStringList({"1.  Боль - см. корешок С8;", "2.  Гипестезия - локтевая поверхность предплечья;",
                           "3.  Слабость - мелких мышц кисти;", "4.  Прочие - синдром Горнера.", "", "", ""}));
}

// Hovering within the item, over a control with no handler, or over the box's viewport keeps the
// text. Only the bare page clears it, to seven empty lines.
TEST_F(NervousReference, MovesOverItemsAndControlsKeepTheTextTheBarePageClearsIt)
{
    QWidget *page = shown(names::peripheralPage);
    const QPoint bare = bareBeside(page, names::c5RootItem);
    enter(names::c5RootItem);
    const QStringList c5 = window(names::peripheralBox, 7);
    ASSERT_EQ(c5[4], "4.  Снижение рефлекса - с двуглавой мышцы.");
    hover(find<QWidget>(form, names::c5RootItem), QPoint(30, 4)); // moving within the item
    EXPECT_EQ(window(names::peripheralBox, 7), c5);
    hover(find<QWidget>(form, names::peripheralHeading)); // a control without a handler
    EXPECT_EQ(window(names::peripheralBox, 7), c5);
    hover(find<QPlainTextEdit>(form, names::peripheralBox)->viewport(), QPoint(20, 20)); // the box itself
    EXPECT_EQ(window(names::peripheralBox, 7), c5);
    hover(page, bare);
    EXPECT_EQ(window(names::peripheralBox, 7), QStringList(7, QString()));

    // The spinal levels page clears its own box the same way.
    QWidget *levels = shown(names::spinalLevelsPage);
    enter(names::caudaEquinaItem);
    EXPECT_EQ(window(names::spinalBox, 7), QStringList({"*  Периферический паралич нижних конечностей;",
                                                        "*  Анестезия ног, корешковые боли в ногах;",
                                                        "*  Истинное недержание мочи.", "", "", "", ""}));
    // On this page the bare point is taken level with the cauda equina item, the same way as on
    // the peripheral page.
    hover(levels, bareBeside(levels, names::caudaEquinaItem));
    EXPECT_EQ(window(names::spinalBox, 7), QStringList(7, QString()));
}

// Leaving an item for another puts the first one's own colour back. That colour differs by page:
// dark red on the pupils page and green on the consciousness page.
TEST_F(NervousReference, EnteredItemTurnsRedAndBackToItsColourOnLeaving)
{
    shown(names::pupilsPage);
    enter(names::reactivePupilsItem);
    EXPECT_EQ(colourOf(names::reactivePupilsItem), QColor(255, 0, 0));
    enter(names::unilateralMydriasisItem);
    EXPECT_EQ(colourOf(names::reactivePupilsItem), QColor(128, 0, 0));
    shown(names::consciousnessPage);
    enter(names::soporItem);
    EXPECT_EQ(colourOf(names::soporItem), QColor(255, 0, 0));
    enter(names::deepComaItem);
    EXPECT_EQ(colourOf(names::soporItem), QColor(0, 128, 0));
}

// Each consciousness grade writes three boxes, compared through windows of 4, 2 and 9 lines. A
// shorter text blanks the rest of its window, as the last three characteristic lines of moderate
// stupor show.
TEST_F(NervousReference, ConsciousnessGradesFillThreeBoxesAndStay)
{
    QWidget *page = shown(names::consciousnessPage);
    enter(names::moderateStuporItem);
    const QStringList definition = window(names::definitionBox, 4);
    EXPECT_EQ(definition, QStringList({"Нарушение сознания при сохранности ограниченного словесного контакта",
                                       "  на фоне повышения порога восприятия внешних раздражителей и снижения",
                                       "  собственной активности.", ""}));
    EXPECT_EQ(window(names::leadingSignsBox, 2),
              QStringList({"Частичная дезориентация, умеренная сонливость, выполнение всех команд.", ""}));
    const QStringList moderate = window(names::characteristicBox, 9);
    EXPECT_EQ(moderate[5], "  сохранности ориентации в собственной личности.");
    EXPECT_EQ(moderate.mid(6), QStringList(3, QString()));

    enter(names::deepStuporItem); // the same definition, other signs and characteristic
    EXPECT_EQ(window(names::definitionBox, 4), definition);
    EXPECT_EQ(window(names::leadingSignsBox, 2),
              QStringList({"Дезориентация, глубокая сонливость, выполнение лишь простых команд.", ""}));
    const QStringList deep = window(names::characteristicBox, 9);
    EXPECT_EQ(deep[2], "  по типу \"Да-Нет\". Нередко с персеверациями могут сообщить свое имя, фамилию и некоторые");
    EXPECT_EQ(deep[8], "  может быть сохранена.");

    enter(names::moderateComaItem); // two lines of leading signs fill that window
    EXPECT_EQ(window(names::leadingSignsBox, 2),
              QStringList({"Неразбудимость, не открывает глаза на боль и звук, не локализует болевые раздражи-",
                           "  тели (возможны некоординированные защитные движения)."}));
    enter(names::clearConsciousItem);
    EXPECT_EQ(window(names::definitionBox, 4),
              QStringList({"Полная сохранность сознания с адекватными реакциями на окружающее.", "", "", ""}));
    // Nothing clears this page: the last texts stay once the mouse is away.
    hover(page, QPoint(page->width() - 5, page->height() - 5));
    // After the mouse moves to the page corner, the texts of the last entered item, clear
    // consciousness, are still there.
    EXPECT_EQ(window(names::leadingSignsBox, 2), QStringList({"Бодрствование, всесторонняя ориентация.", ""}));
    EXPECT_EQ(window(names::characteristicBox, 9)[3], "  ситуациях и др.); возможна ретро- и антероградная амнезия.");
}

TEST_F(NervousReference, PupilsFillTenLinesAndKeepTheLastText)
{
    QWidget *page = shown(names::pupilsPage);
    auto *box = find<QPlainTextEdit>(form, names::pupilsBox);
    setLineOf(box, 10, "beyond the window");
    enter(names::bilateralMydriasisItem);
    const QStringList ten = window(names::pupilsBox, 10);
    EXPECT_EQ(ten[0], "Аноксия или ишемия головного мозга. ");
    EXPECT_EQ(ten[9], "  из ствола мозга. Тектальные повреждения.");
    enter(names::unilateralMydriasisItem);
    EXPECT_EQ(window(names::pupilsBox, 10),
              QStringList({"Увеличение внутричерепного давления ", "  (гематома).",
                           "Паралич 3 пары черепно-мозговых нервов.", "", "", "", "", "", "", ""}));
    EXPECT_EQ(lineOf(box, 10), "beyond the window");
    hover(page, QPoint(page->width() - 5, page->height() - 5));
    EXPECT_EQ(lineOf(box, 2), "Паралич 3 пары черепно-мозговых нервов.");
}

// Closing and showing the same form again does not reset the box: the conus text entered before
// the close is still there.
TEST_F(NervousReference, TextsStayWhileTheScreenIsClosed)
{
    shown(names::spinalLevelsPage);
    enter(names::conusItem);
    form->close();
    form->show();
    EXPECT_EQ(window(names::spinalBox, 3),
              QStringList({"*  Анестезия промежности;",
                           "*  Периферический тип расстройства тазовых функций (истинное недержание).", ""}));
}

// The form is a SectionScreen, so its hint switch can be read directly. Entering a cord-level item
// turns the switch on, and tooltips then appear on other pages too. Items without a hint, such as
// the cauda equina, keep an empty tooltip.
TEST_F(NervousReference, EnteringACordLevelSwitchesHintsOnForTheWholeScreen)
{
    auto &screen = static_cast<SectionScreen &>(*form);
    shown(names::spinalLevelsPage);
    EXPECT_FALSE(screen.hintsOn());
    EXPECT_TRUE(find<QWidget>(form, names::upperCervicalItem)->toolTip().isEmpty());
    EXPECT_TRUE(find<QWidget>(form, names::csfPressure)->toolTip().isEmpty());
    enter(names::upperCervicalItem);
    EXPECT_TRUE(screen.hintsOn());
    EXPECT_EQ(find<QWidget>(form, names::upperCervicalItem)->toolTip(),
              "Сегменты С1-С4 на уровне 1-4  шейных позвонков! ");
    EXPECT_EQ(find<QWidget>(form, names::thoracicItem)->toolTip(), "Т3-Т12!");
    EXPECT_TRUE(find<QWidget>(form, names::caudaEquinaItem)->toolTip().isEmpty());
    EXPECT_EQ(find<QWidget>(form, names::csfPressure)->toolTip(), "70-200"); // another page's hints too
    EXPECT_EQ(window(names::spinalBox, 7)[6],
              "     периостального рефлекса с шиловидного отростка лучевой кости (VI-VIII шейные сегменты);");
}

// These texts need no interaction: headings, list labels, the read-only brain-death memo of 44
// lines, and the line counts of the two boxes named as stores.
TEST_F(NervousReference, StaticPagesShowTheirTexts)
{
    EXPECT_EQ(textOf(form, names::movementLevelsHeading),
              "I.  Характер сохраненных движений и уровень неповрежденного спинного мозга:");
    // movementLevels and sensoryLevels are indexed from zero, so [8] is the ninth label and [14]
    // the fifteenth, matching the numbers in their texts.
    EXPECT_EQ(textOf(form, names::movementLevels[8]), "9.  Подошвенное сгибание стопы - S1-S2");
    EXPECT_EQ(textOf(form, names::sensoryLevelsHeading),
              "II.  Зоны сохранения болевой чувствительности и уровень неповрежденного спинного мозга:");
    EXPECT_EQ(textOf(form, names::sensoryLevels[14]), "15.  Область промежности, ануса - S3-S5");
    auto *memo = find<QPlainTextEdit>(form, names::brainDeathBox);
    EXPECT_TRUE(memo->isReadOnly());
    const QStringList lines = linesOf(memo);
    // The ASSERT stops the test before lines[43] is read if the memo is shorter.
    ASSERT_EQ(lines.size(), 44);
    EXPECT_EQ(lines[0], "1.  Полное и устойчивое отсутствие сознания (кома).");
    EXPECT_EQ(lines[17], "      веки. Голова поворачивается на 90° в одну сторону и удерживается в этом");
    EXPECT_EQ(lines[43], "10. Незаполнение мозговых сосудов при 2 аорто-краниальных введениях контраста.");
    EXPECT_EQ(linesOf(find<QPlainTextEdit>(form, names::peripheralStore)).size(), 49);
    EXPECT_EQ(linesOf(find<QPlainTextEdit>(form, names::consciousnessStore)).size(), 73);
}

} // namespace
} // namespace tes::test
