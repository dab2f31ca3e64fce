// The quick finder's matching: folding, the other keyboard layout, and the
// ranking of exact names, word prefixes and letter subsequences.

#include "framework/core/finder.h"
#include "tests/core/test_util.h"

#include <gtest/gtest.h>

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

const std::vector<Place> kPlaces = {
    {.title = "SOFA", .keywords = {"СОФА", "Sequential Organ Failure Assessment"}},
    {.title = "Шкала комы Глазго", .keywords = {"GCS", "ШКГ", "Glasgow"}},
    {.title = "APACHE III", .keywords = {"апаче 3", "апаче III"}},
    {.title = "APACHE II", .keywords = {"апаче 2"}},
    {.title = "Жировая эмболия"},
    {.title = "Клиренс креатинина (мл\\мин):"},
    {.title = "Креатинин"},
    {.title = "Кровопотеря"},
    {.title = "ИВЛ"},
    {.title = "Параметры ИВЛ при поражении легких"},
};

std::string first(const QString &query)
{
    const std::vector<Match> found = search(kPlaces, query);
    return found.empty() ? "<none>" : str(kPlaces[static_cast<std::size_t>(found.front().place)].title);
}

TEST(Finder, FirstMatchOfAQuery)
{
    const std::pair<const char *, const char *> cases[] = {
        {"sofa", "SOFA"},
        {"ыщаф", "SOFA"}, // typed in the Russian layout
        {"софа", "SOFA"},
        {"глазго", "Шкала комы Глазго"},
        {"ukfpuj", "Шкала комы Глазго"},
        {"gcs", "Шкала комы Глазго"},
        {"ШКГ", "Шкала комы Глазго"},
        {"апаче 3", "APACHE III"},
        {"apache iii", "APACHE III"}, // exact before "APACHE II" by prefixes
        {"apache ii", "APACHE II"},
        {"жировая эмб", "Жировая эмболия"},
        {"клиренс креатинина", "Клиренс креатинина (мл\\мин):"},
        {"креат", "Креатинин"}, // a prefix early in a shorter text first
        {"кровопотер", "Кровопотеря"},
        {"ивл", "ИВЛ"},                             // exact before the longer title that holds the word
        {"клркр", "Клиренс креатинина (мл\\мин):"}, // letters in order
        {"xyzzy", "<none>"},
        {"   ", "<none>"},
    };
    for (const auto &[query, title] : cases)
        EXPECT_EQ(first(QString::fromUtf8(query)), title) << query;
}

TEST(Finder, RanksExactThenPrefixThenSubsequence)
{
    const std::vector<Match> found = search(kPlaces, "ивл");
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0].kind, 0);
    EXPECT_EQ(found[1].kind, 1);
    EXPECT_EQ(str(kPlaces[static_cast<std::size_t>(found[1].place)].title), "Параметры ИВЛ при поражении легких");
    for (std::size_t i = 1; i < found.size(); ++i)
        EXPECT_LE(found[i - 1].kind, found[i].kind);
    EXPECT_EQ(search(kPlaces, "кр", 2).size(), 2u);
}

} // namespace
