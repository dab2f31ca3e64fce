// The text and HTML table a copied page becomes.

#include "framework/core/copytext.h"

#include <gtest/gtest.h>

namespace tes {
namespace {

using Kind = CopyItem::Kind;

// A fixed moment keeps the stamp line stable; the expected texts show it as "07.03.2025 09:05", so
// seconds are dropped and day and month carry leading zeros.
const QDateTime kWhen(QDate(2025, 3, 7), QTime(9, 5, 30));

TEST(CopyText, StampTitleThenOneItemALineWithoutTrailingColonsOrAligningSpaces)
{
    // Each item is expected to become "caption: value". The caption's trailing colon or " =" is
    // dropped, and the value loses its leading spaces and has inner runs of spaces squeezed to
    // one. A captionless item shows its value alone, and an item with an empty value is left out.
    // The title parts lose their colons and are joined with " — ".
    const auto page =
        composeCopy({"Нервная система:", "Ликвор:"},
                    {{.kind = Kind::Input, .caption = "Цвет ликвора:", .value = "Опалесцирующий."},
                     {.kind = Kind::Input, .caption = "Давление:", .value = ""},
                     {.kind = Kind::Input, .value = "Ригидность затылочных мышц"},
                     {.kind = Kind::Result, .caption = "Заключение:", .value = "      Менингит!"},
                     {.kind = Kind::Result, .caption = "Расчет =", .value = "1 234,5"},
                     {.kind = Kind::Input, .caption = "Креатинин", .value = ">5,7 мг/дл     ...    >500"}},
                    kWhen);
    // The result is tested as a boolean before its fields are read, so a page that was not made
    // stops the test here instead of being dereferenced.
    ASSERT_TRUE(page);
    // Lines are joined by "\n" with none after the last, the stamp first and the title second.
    EXPECT_EQ(page->text.toStdString(), "07.03.2025 09:05\n"
                                        "Нервная система — Ликвор\n"
                                        "Цвет ликвора: Опалесцирующий.\n"
                                        "Ригидность затылочных мышц\n"
                                        "Заключение: Менингит!\n"
                                        "Расчет: 1 234,5\n"
                                        "Креатинин: >5,7 мг/дл ... >500");
}

TEST(CopyText, HtmlTableHasTheSameRowsEscaped)
{
    // The group "Признаки:" should give a heading row of its own, and the result's note goes in
    // parentheses after its value.
    const auto page = composeCopy({"Шкалы:", "A<B"},
                                  {{.kind = Kind::Input, .value = "Рвота & понос", .group = {"Признаки:"}},
                                   {.kind = Kind::Result, .caption = "Сумма:", .value = "9", .notes = {"выше нормы"}}},
                                  kWhen);
    ASSERT_TRUE(page);
    // Heading rows span both columns and are left-aligned. A captionless item fills one cell over
    // both columns, while a captioned one takes two cells. "<" and "&" are written as entities.
    EXPECT_EQ(page->html.toStdString(), "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                                        "<tr><th colspan=\"2\" align=\"left\">07.03.2025 09:05</th></tr>"
                                        "<tr><th colspan=\"2\" align=\"left\">Шкалы — A&lt;B</th></tr>"
                                        "<tr><th colspan=\"2\" align=\"left\">Признаки</th></tr>"
                                        "<tr><td colspan=\"2\">Рвота &amp; понос</td></tr>"
                                        "<tr><td>Сумма</td><td>9 (выше нормы)</td></tr></table>");
}

TEST(CopyText, NothingWithoutAResultHowSoEverManyInputs)
{
    // A result whose value is only spaces counts as showing nothing, so inputs alone, however
    // many, make no page.
    EXPECT_FALSE(composeCopy({"Шкалы", "SOFA"},
                             {{.kind = Kind::Input, .caption = "Глазго", .value = "15"},
                              {.kind = Kind::Result, .caption = "Сумма баллов", .value = "   "}},
                             kWhen));
    // An empty item list gives no page either.
    EXPECT_FALSE(composeCopy({"Шкалы", "SOFA"}, {}, kWhen));
}

// Two rows of one caption stay apart under their groups' headings; a group
// whose items show nothing has no heading, and a heading is written once for
// a run of items in its group.
TEST(CopyText, GroupsHeadTheirRunsOfItems)
{
    // Every input group shares its first part and differs in the second, so each heading reads
    // "Исходные данные — <frame>".
    const auto input = [](const char *frame) { return QStringList{"Исходные данные:", frame}; };
    // "Электролиты" is the group with nothing shown, since its only item has an empty value. The
    // backslash in "ммоль\л" comes out as "/", because the whole copy goes through forRecord.
    const auto page = composeCopy(
        {"Калькуляторы:", "Расчеты:"},
        {{.kind = Kind::Input, .caption = "Мочевина (ммоль\\л):", .value = "6", .group = input("Биохимия крови:")},
         {.kind = Kind::Input, .caption = "Глюкоза (ммоль\\л):", .value = "5", .group = input("Биохимия крови:")},
         {.kind = Kind::Input, .caption = "Калий (ммоль\\л):", .value = "", .group = input("Электролиты:")},
         {.kind = Kind::Input, .caption = "Мочевина (ммоль\\л):", .value = "400", .group = input("Моча:")},
         {.kind = Kind::Result, .caption = "ОЦК", .value = "5", .group = {"ОЦК и белковый обмен:", "Кровь:"}}},
        kWhen);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text.toStdString(), "07.03.2025 09:05\n"
                                        "Калькуляторы — Расчеты\n"
                                        "Исходные данные — Биохимия крови\n"
                                        "Мочевина (ммоль/л): 6\n"
                                        "Глюкоза (ммоль/л): 5\n"
                                        "Исходные данные — Моча\n"
                                        "Мочевина (ммоль/л): 400\n"
                                        "ОЦК и белковый обмен — Кровь\n"
                                        "ОЦК: 5");
}

TEST(CopyText, ValueWithItsUnitThenItsNotes)
{
    // No item sets .kind, yet a page is expected, so the default kind must satisfy the rule above
    // that a shown result is needed.
    const auto page = composeCopy({"Калькуляторы"},
                                  {{.caption = "Нормальная масса тела:", .value = "71,25", .unit = "кг"},
                                   {.caption = "Процент потери массы тела:", .value = "-4,4", .unit = "%"},
                                   {.caption = "Среднее АД.:",
                                    .value = "63,3",
                                    .unit = "мм.рт.ст.",
                                    .notes = {"ниже нормы", "норма: 70-105 мм.рт.ст."}},
                                   {.caption = "Индекс Кердо:", .value = "10", .notes = {"", " "}}},
                                  kWhen);
    ASSERT_TRUE(page);
    // A unit follows its value after a space, except "%", which is joined directly. Notes are
    // joined with "; " inside one pair of parentheses. Empty or blank notes are dropped, and with
    // none left no parentheses are written.
    EXPECT_EQ(page->text.toStdString(), "07.03.2025 09:05\n"
                                        "Калькуляторы\n"
                                        "Нормальная масса тела: 71,25 кг\n"
                                        "Процент потери массы тела: -4,4%\n"
                                        "Среднее АД.: 63,3 мм.рт.ст. (ниже нормы; норма: 70-105 мм.рт.ст.)\n"
                                        "Индекс Кердо: 10");
}

TEST(CopyText, ResultTextsByLook)
{
    struct Case {
        Look look;
        const char *shown;
        const char *copied;
    };
    // Read each case as look, shown text, copied text. share adds "%", total trims spaces, and a
    // lone "-" of panelResult means no value. result drops its trailing newline, blank text stays
    // empty, and numbers with a comma or an inner space pass unchanged.
    const Case cases[] = {
        {Look::share, "33", "33%"},         {Look::total, "  9  ", "9"},           {Look::panelResult, "-", ""},
        {Look::result, "Кома!\n", "Кома!"}, {Look::resultOnBlack, "", ""},         {Look::share, " ", ""},
        {Look::panelResult, "1,5", "1,5"},  {Look::panelResult, "1 234", "1 234"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(resultText(c.look, QString::fromUtf8(c.shown)).toStdString(), c.copied) << c.shown;
    // Only the Above and Below pictures carry a note; the loop below checks that the other four
    // give none.
    EXPECT_EQ(pictureNote(calc::Picture::Above).toStdString(), "выше нормы");
    EXPECT_EQ(pictureNote(calc::Picture::Below).toStdString(), "ниже нормы");
    for (calc::Picture p :
         {calc::Picture::Normal, calc::Picture::Borderline, calc::Picture::Info, calc::Picture::Blank})
        EXPECT_TRUE(pictureNote(p).isEmpty());
    // verdictOnBlack counts as showing a result, while a heading look and an input look do not.
    EXPECT_TRUE(showsResult(Look::verdictOnBlack));
    EXPECT_FALSE(showsResult(Look::pageHeading));
    EXPECT_FALSE(showsResult(Look::inputOnNavy));
}

TEST(CopyText, NormsAsNotes)
{
    // A norm text starting with "Норма:" is lowercased at that word only. Any other text gets
    // "норма: " put in front of it, and a blank one gives nothing.
    EXPECT_EQ(normNote("Норма: 70-105 мм.рт.ст.").toStdString(), "норма: 70-105 мм.рт.ст.");
    EXPECT_EQ(normNote("Норма: до 0.1").toStdString(), "норма: до 0.1");
    EXPECT_EQ(normNote("Идеальный вес (М: 20.7-26.4)").toStdString(), "норма: Идеальный вес (М: 20.7-26.4)");
    EXPECT_TRUE(normNote("  ").isEmpty());
}

TEST(CopyText, PointsWithTheirRussianWord)
{
    struct Case {
        long long points;
        int unit;
        const char *text;
    };
    // Read as points, unit, text. The shown number is points divided by unit, written with the
    // given separator and with no ",0" for whole values (30/10 gives "3"). The word follows the
    // last digits and ignores the sign: 1 and 21 take "балл", 2–4 and 22 take "балла", 0, 5–20 and
    // 114 take "баллов", and a fractional value takes "балла".
    const Case cases[] = {
        {1, 1, "1 балл"},     {3, 1, "3 балла"},       {0, 1, "0 баллов"},     {5, 1, "5 баллов"},
        {11, 1, "11 баллов"}, {12, 1, "12 баллов"},    {21, 1, "21 балл"},     {22, 1, "22 балла"},
        {-1, 1, "-1 балл"},   {-5, 1, "-5 баллов"},    {114, 1, "114 баллов"}, {25, 10, "2,5 балла"},
        {30, 10, "3 балла"},  {-15, 10, "-1,5 балла"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pointsNote(c.points, c.unit, u',').toStdString(), c.text) << c.points << "/" << c.unit;
    // The separator argument alone decides between "2,5" and "2.5".
    EXPECT_EQ(pointsNote(25, 10, u'.').toStdString(), "2.5 балла");
}

// What the record keeps: units with "/", Latin abbreviations in Latin, Russian
// words in Cyrillic, and every other word as it was.
TEST(CopyText, ForRecord)
{
    struct Case {
        const char *shown;
        const char *kept;
    };
    const Case cases[] = {
        {"РаО2\\FiO2 (мм.рт.ст)", "PaO2/FiO2 (мм.рт.ст)"}, // Cyrillic Р, а, О
        {"Мочевина (ммоль\\л)", "Мочевина (ммоль/л)"},
        {"FiО2 и РаСО2", "FiO2 и PaCO2"},                             // a mixed word, a Cyrillic one
        {"Среднее содержание Нb в Er", "Среднее содержание Hb в Er"}, // Cyrillic Н in "Нb"
        {"КCL, СаСl и Н2О", "KCL, CaCl и H2O"},
        {"Cуточная способноcть", "Суточная способность"}, // Latin C and c in Russian words
        {"Сегменты С5-С6, Т12", "Сегменты C5-C6, T12"},
        {"(х10*9\\л)", "(x10*9/л)"},
        {"V 2е сутки, 2х долей, 16ч.", "V 2е сутки, 2х долей, 16ч."},  // a word that starts with a digit
        {"Uосм мосм\\кг, АД 120", "Uосм мосм/кг, АД 120"},             // a mixed word with letters of no twin
        {"Сопор, а не кома, СН, ОАК", "Сопор, а не кома, СН, ОАК"},    // Russian words of twins only stay
        {"рН, ВЕ (ммоль\\л), ВВ, СРАР", "pH, BE (ммоль/л), BB, CPAP"}, // and these, known, do not
    };
    for (const Case &c : cases) {
        // forRecord works on the whole string, so each case mixes words that must change with
        // words that must stay.
        const QString kept = forRecord(QString::fromUtf8(c.shown));
        EXPECT_EQ(kept.toStdString(), c.kept) << c.shown;
    }
    // The whole copy goes through it.
    const auto page = composeCopy({"Шкалы", "SOFA"}, {{.caption = "РаО2\\FiO2", .value = "200-299"}}, kWhen);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->text.endsWith("PaO2/FiO2: 200-299")) << page->text.toStdString();
    EXPECT_TRUE(page->html.contains("<td>PaO2/FiO2</td>")) << page->html.toStdString();
}

} // namespace
} // namespace tes
