// The quick finder's matching: folding, the other keyboard layout, Russian
// word forms, look-alike letters, and the ranking of exact names, words,
// word beginnings and scattered letters.

#include "framework/core/finder.h"
#include "tests/core/test_util.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tes::finder;
using tes::test::str;

TEST(Finder, FoldsCaseYoAndPunctuation)
{
    EXPECT_EQ(str(fold("  Жёлтая  ЛИХОРАДКА:")), "желтая лихорадка");
    EXPECT_EQ(str(fold("SAPS-II (баллы)")), "saps ii баллы");
    EXPECT_EQ(str(fold(" .,; ")), "");
}

TEST(Finder, ReadsKeysInTheOtherLayout)
{
    EXPECT_EQ(str(otherLayout("ыщаф")), "sofa");
    EXPECT_EQ(str(otherLayout("ukfpuj")), "глазго");
    EXPECT_EQ(str(otherLayout("UKFPUJ")), "глазго");
    EXPECT_EQ(str(otherLayout(";tknjr")), "желток"); // punctuation keys are letters there
    EXPECT_EQ(str(otherLayout("2 + 2")), "2 + 2");
}

TEST(Finder, ComparesWordsByStemAndLookAlikeLettersAsOne)
{
    // Russian forms of one word share a stem; other words stay whole.
    EXPECT_EQ(stemOf("натрий"), stemOf("натрия"));
    EXPECT_EQ(stemOf("калий"), stemOf("калия"));
    EXPECT_NE(stemOf("калий"), stemOf("кальций"));
    EXPECT_EQ(stemOf("ожогах"), stemOf("ожог"));
    EXPECT_EQ(str(stemOf("sofa")), "sofa");
    // A Russian word with a Latin look-alike inside is still Russian.
    EXPECT_EQ(stemOf(QString::fromUtf8("натpия")), stemOf("натрий")); // Latin p
    // Cyrillic and Latin look-alikes are one letter: "РаО2" is "PaO2".
    EXPECT_EQ(str(lookAlikesAsLatin(fold("РаО2"))), "pao2");
    EXPECT_EQ(str(stemOf(fold("РаО2"))), "pao2");
    EXPECT_EQ(str(stemOf(fold("FiО2"))), "fio2"); // Cyrillic О
}

// Places as the program declares them: pages and scales, calculator
// indicators and frames, and input fields.
const std::vector<Place> kPlaces = {
    {.title = "SOFA", .keywords = {"СОФА", "Sequential Organ Failure Assessment"}},
    {.title = "Шкала ком Глазго", .keywords = {"GCS", "ШКГ", "Глазго", "Glasgow", "кома"}},
    {.title = "APACHE III", .keywords = {"апаче 3", "апаче III"}},
    {.title = "APACHE II", .keywords = {"апаче 2"}},
    {.title = "Жировая эмболия"},
    {.title = "Клиренс креатинина (мл\\мин):"},
    {.title = "Креатинин"},
    {.title = "Кровопотеря"},
    {.title = "ИВЛ"},
    {.title = "Параметры ИВЛ при поражении легких"},
    {.title = "Кальций ионизированный (ммоль\\л):"},
    {.title = "Клиренс калия (мл\\мин):"},
    {.title = "Калий:"},
    {.title = "Клиренс натрия (мл\\мин):"},
    {.title = "Натрий:"},
    {.title = "Фракционная экскреция натрия (%):"},
    {.title = "Клиренс безнатриевой воды (мл\\мин):"},
    {.title = "Формы хр. гломерулонефрита:"},
    {.title = "Хронический гломерулонефрит"},
    {.title = "Определение уровня поражения спинного мозга"},
    {.title = "Поражение спинного мозга на разных уровнях"},
    {.title = "Поражение периферической н.с."},
    {.title = "Расчет объема инфузии при ожогах", .keywords = {"ожоги", "Эванс", "Evans", "Moore", "Darrow"}},
    {.title = "Справка по программе", .keywords = {"Руководство пользователя", "Источники", "Помощь", "F1"}},
    {.title = "Справочные данные"},
    {.title = "Натрий (ммоль\\л):", .field = true},
    {.title = "Калий (ммоль\\л):", .field = true},
    {.title = "Натрий (ммоль\\сут.):", .field = true},
    {.title = "Если на ИВЛ или СРАР   -  РаО2\\FiO2:", .field = true}, // Cyrillic Р, а, О, С
    {.title = "PaO2 (мм.рт.ст.):", .field = true},                     // Latin
    {.title = "АаDO2 при FiO2<0,5:", .field = true},
    {.title = "РО2/FiO2:", .field = true},
    {.title = "% ожога:", .field = true},
};

struct QueryCase {
    const char *query;
    std::vector<const char *> first;   // the first rows, in this order
    std::vector<const char *> listed;  // rows listed anywhere
    std::vector<const char *> missing; // rows that must not be listed
};
// A case without first or listed rows lists nothing.

std::vector<std::string> titles(const QString &query)
{
    std::vector<std::string> out;
    for (const Match &m : search(kPlaces, query))
        out.push_back(str(kPlaces[static_cast<std::size_t>(m.place)].title));
    return out;
}

TEST(Finder, QueryTable)
{
    const QueryCase cases[] = {
        // Names, abbreviations, other layout, word beginnings.
        {"sofa", {"SOFA"}, {}, {}},
        {"ыщаф", {"SOFA"}, {}, {}}, // typed in the Russian layout
        {"софа", {"SOFA"}, {}, {}},
        {"глазго", {"Шкала ком Глазго"}, {}, {}},
        {"ukfpuj", {"Шкала ком Глазго"}, {}, {}},
        {"gcs", {"Шкала ком Глазго"}, {}, {}},
        {"ШКГ", {"Шкала ком Глазго"}, {}, {}},
        {"апаче 3", {"APACHE III"}, {}, {}},
        {"apache iii", {"APACHE III"}, {}, {}}, // exact before "APACHE II" by word beginnings
        {"apache ii", {"APACHE II"}, {}, {}},
        {"жировая эмб", {"Жировая эмболия"}, {}, {}},
        {"клиренс креатинина", {"Клиренс креатинина (мл\\мин):"}, {}, {}},
        {"креат", {"Креатинин"}, {}, {}}, // a beginning early in a shorter text first
        {"кровопотер", {"Кровопотеря"}, {}, {}},
        {"ивл", {"ИВЛ", "Параметры ИВЛ при поражении легких"}, {}, {}}, // exact before the longer title
        {"клркр", {"Клиренс креатинина (мл\\мин):"}, {}, {}},           // scattered letters, nothing better
        {"xyzzy", {}, {}, {"SOFA"}},
        {"   ", {}, {}, {"SOFA"}},
        // Russian word forms by their stems; places before input fields.
        {"натрий",
         {"Натрий:", "Клиренс натрия (мл\\мин):", "Фракционная экскреция натрия (%):"},
         {"Натрий (ммоль\\л):", "Натрий (ммоль\\сут.):"},
         {"Калий:"}},
        {"натрия", {"Натрий:", "Клиренс натрия (мл\\мин):"}, {"Натрий (ммоль\\л):"}, {}},
        {"yfnhbq vvjkm", {"Натрий (ммоль\\л):"}, {}, {}}, // "натрий ммоль" in the Latin layout
        {"калий",
         {"Калий:", "Клиренс калия (мл\\мин):", "Калий (ммоль\\л):"},
         {},
         {"Кальций ионизированный (ммоль\\л):", "Натрий:"}},
        {"клиренс калия", {"Клиренс калия (мл\\мин):"}, {}, {"Клиренс натрия (мл\\мин):"}},
        {"ожоги", {"Расчет объема инфузии при ожогах"}, {"% ожога:"}, {}},
        {"справка", {"Справка по программе"}, {}, {"Справочные данные"}},
        {"справку", {"Справка по программе"}, {}, {"Справочные данные"}},
        {"источник", {"Справка по программе"}, {}, {}},
        {"источникам", {"Справка по программе"}, {}, {}},
        // Latin and Cyrillic look-alikes are one letter.
        {"pao2", {}, {"Если на ИВЛ или СРАР   -  РаО2\\FiO2:", "PaO2 (мм.рт.ст.):"}, {"РО2/FiO2:"}},
        {"PaO2", {}, {"Если на ИВЛ или СРАР   -  РаО2\\FiO2:", "PaO2 (мм.рт.ст.):"}, {"РО2/FiO2:"}},
        {"РаО2", {}, {"Если на ИВЛ или СРАР   -  РаО2\\FiO2:", "PaO2 (мм.рт.ст.):"}, {"РО2/FiO2:"}},
        {"fio2", {}, {"Если на ИВЛ или СРАР   -  РаО2\\FiO2:", "АаDO2 при FiO2<0,5:", "РО2/FiO2:"}, {}},
        {"срар", {"Если на ИВЛ или СРАР   -  РаО2\\FiO2:"}, {}, {}},
        {"cpap", {"Если на ИВЛ или СРАР   -  РаО2\\FiO2:"}, {}, {}},
        // Noise: no scattered letters for three letters or fewer, nor where
        // anything matches better.
        {"asa", {}, {}, {"Формы хр. гломерулонефрита:", "Хронический гломерулонефрит"}},
        {"ожог",
         {"Расчет объема инфузии при ожогах"},
         {},
         {"Определение уровня поражения спинного мозга", "Поражение спинного мозга на разных уровнях"}},
        {"кмг", {}, {}, {"Шкала ком Глазго"}},
    };
    for (const QueryCase &c : cases) {
        const std::vector<std::string> found = titles(QString::fromUtf8(c.query));
        SCOPED_TRACE(c.query);
        ASSERT_GE(found.size(), c.first.size());
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(found[i], c.first[i]) << "row " << i;
        for (const char *row : c.listed)
            EXPECT_NE(std::find(found.begin(), found.end(), row), found.end()) << row << " is not listed";
        for (const char *row : c.missing)
            EXPECT_EQ(std::find(found.begin(), found.end(), row), found.end()) << row << " is listed";
        if (c.first.empty() && c.listed.empty()) {
            EXPECT_TRUE(found.empty()) << "lists " << found.front();
        }
    }
}

TEST(Finder, RanksByKindThenPlacesBeforeFields)
{
    const std::vector<Match> found = search(kPlaces, "натрий");
    ASSERT_GE(found.size(), 5u);
    for (std::size_t i = 1; i < found.size(); ++i) {
        const Match &a = found[i - 1], &b = found[i];
        EXPECT_LE(a.kind, b.kind);
        if (a.kind == b.kind) {
            EXPECT_LE(kPlaces[static_cast<std::size_t>(a.place)].field,
                      kPlaces[static_cast<std::size_t>(b.place)].field);
        }
    }
    EXPECT_EQ(search(kPlaces, "кр", 2).size(), 2u);
}

} // namespace
