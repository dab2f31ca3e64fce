// The text and HTML table a copied page becomes.

#include "framework/core/copytext.h"

#include <gtest/gtest.h>

namespace tes {
namespace {

using Kind = CopyItem::Kind;

TEST(CopyText, TitleThenOneItemALineWithoutTrailingColonsOrCentringSpaces)
{
    const auto page = composeCopy({"Нервная система:", "Ликвор:"},
                                  {{.kind = Kind::Input, .caption = "Цвет ликвора:", .value = "Опалесцирующий."},
                                   {.kind = Kind::Input, .caption = "Давление:", .value = ""},
                                   {.kind = Kind::Input, .value = "Ригидность затылочных мышц"},
                                   {.kind = Kind::Result, .caption = "Заключение:", .value = "      Менингит!"},
                                   {.kind = Kind::Result, .caption = "Расчет =", .value = "1 234,5"}});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text.toStdString(), "Нервная система — Ликвор\n"
                                        "Цвет ликвора: Опалесцирующий.\n"
                                        "Ригидность затылочных мышц\n"
                                        "Заключение: Менингит!\n"
                                        "Расчет: 1 234,5");
}

TEST(CopyText, HtmlTableHasTheSameRowsEscaped)
{
    const auto page = composeCopy({"Шкалы:", "A<B"}, {{.kind = Kind::Input, .value = "Рвота & понос"},
                                                      {.kind = Kind::Result, .caption = "Сумма:", .value = "9"}});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->html.toStdString(), "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                                        "<tr><th colspan=\"2\" align=\"left\">Шкалы — A&lt;B</th></tr>"
                                        "<tr><td colspan=\"2\">Рвота &amp; понос</td></tr>"
                                        "<tr><td>Сумма</td><td>9</td></tr></table>");
}

TEST(CopyText, NothingWithoutAResultHowSoEverManyInputs)
{
    EXPECT_FALSE(composeCopy({"Шкалы", "SOFA"}, {{.kind = Kind::Input, .caption = "Глазго", .value = "15"},
                                                 {.kind = Kind::Result, .caption = "Сумма баллов", .value = "   "}}));
    EXPECT_FALSE(composeCopy({"Шкалы", "SOFA"}, {}));
}

TEST(CopyText, HeadingsWithNothingUnderThemAreLeftOut)
{
    const auto page =
        composeCopy({"Калькуляторы:", "Расчеты:"}, {{.kind = Kind::Heading, .caption = "Исходные данные:"},
                                                    {.kind = Kind::Input, .caption = "Рост", .value = "180"},
                                                    {.kind = Kind::Heading, .caption = "Общие:"},
                                                    {.kind = Kind::Result, .caption = "ИМТ", .value = ""},
                                                    {.kind = Kind::Heading, .caption = "ОЦК:"},
                                                    {.kind = Kind::Result, .caption = "ОЦК", .value = "5"},
                                                    {.kind = Kind::Heading, .caption = "Моча:"}});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text.toStdString(), "Калькуляторы — Расчеты\nИсходные данные\nРост: 180\nОЦК\nОЦК: 5");
}

TEST(CopyText, ResultTextsByLook)
{
    struct Case {
        Look look;
        const char *shown;
        const char *copied;
    };
    const Case cases[] = {
        {Look::share, "33", "33%"},         {Look::total, "  9  ", "9"},           {Look::panelResult, "-", ""},
        {Look::result, "Кома!\n", "Кома!"}, {Look::resultOnBlack, "", ""},         {Look::share, " ", ""},
        {Look::panelResult, "1,5", "1,5"},  {Look::panelResult, "1 234", "1 234"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(resultText(c.look, QString::fromUtf8(c.shown)).toStdString(), c.copied) << c.shown;
    EXPECT_EQ(withRange("7,2", calc::Picture::Above).toStdString(), "7,2 (выше нормы)");
    EXPECT_EQ(withRange("7,2", calc::Picture::Below).toStdString(), "7,2 (ниже нормы)");
    for (calc::Picture p :
         {calc::Picture::Normal, calc::Picture::Borderline, calc::Picture::Info, calc::Picture::Blank})
        EXPECT_EQ(withRange("7,2", p).toStdString(), "7,2");
    EXPECT_TRUE(showsResult(Look::verdictOnBlack));
    EXPECT_FALSE(showsResult(Look::pageHeading));
    EXPECT_FALSE(showsResult(Look::inputOnNavy));
}

} // namespace
} // namespace tes
