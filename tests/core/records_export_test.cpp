// A patient's entries as CSV and as text, and the course of a score.

#include "framework/core/course.h"
#include "framework/core/records_export.h"

#include <gtest/gtest.h>

namespace tes::records {
namespace {

QDateTime day(int d, int hour = 8, int minute = 0) { return QDateTime(QDate(2024, 3, d), QTime(hour, minute)); }

Entry scored(qint64 id, const QDateTime &at, const QString &title, std::vector<Result> results)
{
    return {.id = id, .page = "scales/sofa", .title = title, .at = at, .results = std::move(results)};
}

// The three entries are given out of time order, and csv still writes them oldest first: entry 1
// (the 5th, 23:59) comes before entries 2 and 3 (the 6th, 09:05), which keep their given order.
TEST(RecordsExport, CsvHasTheLabelAHeaderAndARowPerResultInTimeOrder)
{
    const std::vector<Entry> entries = {
        scored(2, day(6, 9, 5), "Шкалы — SOFA",
               {{.name = "Сумма баллов:", .text = "  9  ", .value = 9, .unit = "баллы"},
                {.name = "Заключение:", .text = "Риск \"высокий\"; смертность > 40%"}}),
        scored(1, day(5, 23, 59), "Калькуляторы — Почки",
               {{.name = "Клиренс =", .text = "54,5", .value = 54.5, .unit = "мл/мин"}}),
        scored(3, day(6, 9, 5), "", {{.name = "Итог", .text = "строка 1\nстрока 2"}}),
    };
    // The label holds a ";" and quotes, so its field is quoted and each inner quote is doubled.
    const QByteArray file = csv("Палата 3; койка \"2\"", entries);
    // The file begins with the UTF-8 byte order mark, so the text is compared from byte 3 onward.
    ASSERT_TRUE(file.startsWith("\xEF\xBB\xBF"));
    // Each row shows a result's name without its trailing ":" or " =" (so "Клиренс =" becomes
    // "Клиренс") and its text trimmed ("  9  " becomes "9"), with a comma as the decimal mark.
    // Lines end in CRLF. An entry with an empty title shows its page path instead, and a result
    // with no unit ends in an empty field.
    EXPECT_EQ(QString::fromUtf8(file.mid(3)).toStdString(),
              "Метка;\"Палата 3; койка \"\"2\"\"\"\r\n"
              "Дата;Время;Страница;Результат;Значение;Единицы\r\n"
              "05.03.2024;23:59;Калькуляторы — Почки;Клиренс;54,5;мл/мин\r\n"
              "06.03.2024;09:05;Шкалы — SOFA;Сумма баллов;9;баллы\r\n"
              "06.03.2024;09:05;Шкалы — SOFA;Заключение;\"Риск \"\"высокий\"\"; смертность > 40%\";\r\n"
              "06.03.2024;09:05;scales/sofa;Итог;\"строка 1\nстрока 2\";\r\n");
}

// A field is quoted only when it holds a quote, ";", LF or CR. A decimal comma, an empty text and
// non-ASCII characters are written as they are.
TEST(RecordsExport, FieldsAreQuotedOnlyWhereTheyMustBe)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"12,4", "12,4"},
        {"a \"b\"", "\"a \"\"b\"\"\""},
        {"a;b", "\"a;b\""},
        {"a\nb", "\"a\nb\""},
        {"a\rb", "\"a\rb\""},
        {"", ""},
        {"Иванов 🙂", "Иванов 🙂"},
    };
    for (const auto &[text, field] : cases)
        EXPECT_EQ(csvField(text), field) << text.toStdString();
}

// Entries are listed oldest first, one line each: the date and time, a tab, the title, a tab, then
// the first result's name and trimmed text. An empty name leaves just the text, and a newline
// inside the text becomes a space.
TEST(RecordsExport, ListingHasALinePerEntryWithItsMainResult)
{
    const std::vector<Entry> entries = {
        scored(2, day(6), "Шкалы — SOFA", {{.name = "Сумма баллов:", .text = " 9 "}, {.name = "x", .text = "y"}}),
        scored(1, day(5, 7, 30), "Шкалы — Глазго", {{.name = "", .text = "Ясное\nсознание"}}),
        scored(3, day(7), "Шкалы — SOFA", {}),
    };
    EXPECT_EQ(listing(entries).toStdString(), "05.03.2024 07:30\tШкалы — Глазго\tЯсное сознание\n"
                                              "06.03.2024 08:00\tШкалы — SOFA\tСумма баллов: 9\n"
                                              "07.03.2024 08:00\tШкалы — SOFA\t\n");
    // No entries give an empty text, not a lone newline.
    EXPECT_EQ(listing({}), "");
}

// The expected flags mark a change of 2 or more. 6−4=2 is a rise from both the previous and the
// first value. 9−5=4 and 9−4=5 are rises, and so is 11−9=2. The second 11 is not the maximum
// again, but its 7 from the first still counts. The final 7 is −4 from the previous but +3 from
// the first.
TEST(Course, SofaChangesFromThePreviousAndTheFirstEntryWithRisesOfTwoMarked)
{
    // A week of SOFA: admission 4, a rise to 6 on day 2 (marked from the
    // previous and the first), 5, then 9 (marked), 11 (the stay's maximum
    // reached first), 11 again, and 7.
    const std::vector<CoursePoint> week = {{day(1), 4},  {day(2), 6},  {day(3), 5}, {day(4), 9},
                                           {day(5), 11}, {day(6), 11}, {day(7), 7}};
    // The result has one step per point, in the given order, plus the course's maximum value.
    const CourseChanges c = courseChanges(week);
    ASSERT_EQ(c.steps.size(), week.size());
    EXPECT_EQ(c.maximum, 11);
    const struct {
        std::optional<double> fromPrevious;
        double fromFirst;
        bool riseFromPrevious, riseFromFirst, maximum;
    } expected[] = {
        {std::nullopt, 0, false, false, false},
        {2, 2, true, true, false},
        {-1, 1, false, false, false},
        {4, 5, true, true, false},
        {2, 7, true, true, true},
        {0, 7, false, true, false},
        {-4, 3, false, true, false},
    };
    // Every field of every step is checked, and SCOPED_TRACE names the index of any step that
    // differs.
    for (std::size_t i = 0; i < week.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.steps[i].at, week[i].at);
        EXPECT_EQ(c.steps[i].value, week[i].value);
        EXPECT_EQ(c.steps[i].fromPrevious, expected[i].fromPrevious);
        EXPECT_EQ(c.steps[i].fromFirst, expected[i].fromFirst);
        EXPECT_EQ(c.steps[i].riseFromPrevious, expected[i].riseFromPrevious);
        EXPECT_EQ(c.steps[i].riseFromFirst, expected[i].riseFromFirst);
        EXPECT_EQ(c.steps[i].maximum, expected[i].maximum);
    }
}

// Changes are exact as printed: 14.4−12.4 is exactly 2, so it is a rise, and 16.3−14.4 is exactly
// 1.9, so it is not. Plain double subtraction would miss both by a tiny fraction.
TEST(Course, DecimalTotalsDifferAsPrintedAndAnEmptyCourseHasNoMaximum)
{
    const CourseChanges c = courseChanges({{day(1), 12.4}, {day(2), 14.4}, {day(3), 16.3}});
    EXPECT_EQ(c.steps[1].fromPrevious, 2);
    EXPECT_TRUE(c.steps[1].riseFromPrevious);
    EXPECT_EQ(c.steps[2].fromPrevious, 1.9);
    EXPECT_FALSE(c.steps[2].riseFromPrevious);
    EXPECT_TRUE(c.steps[2].maximum);
    // An empty course has no steps and no maximum at all, rather than a maximum of zero.
    const CourseChanges none = courseChanges({});
    EXPECT_TRUE(none.steps.empty());
    EXPECT_FALSE(none.maximum);
}

} // namespace
} // namespace tes::records
