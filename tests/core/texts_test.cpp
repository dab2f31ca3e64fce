// Every text the screens and the main menu declare is spelled as the program
// writes it: each word in one script, "е" for "ё", none of the misspellings
// it once had. The texts are read from the sources as the compiler reads
// their string literals, so a verdict or a hover text that shows only after
// an action is checked too.

#include "tests/common/spelling.h"
#include "tests/core/test_util.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>
#include <vector>

namespace tes::test {
namespace {

struct Literal {
    int line = 0; // where it begins
    QString text;
};

// The string literals of a C++ source, adjacent ones joined as the compiler
// joins them ("…стойкая " "тахикардия." across two lines is one text),
// escapes read; comments and character literals skipped.
std::vector<Literal> literalsOf(const QString &src)
{
    std::vector<Literal> out;
    Literal run;
    bool inRun = false;
    const auto endRun = [&] {
        if (inRun)
            out.push_back(run);
        inRun = false;
    };
    const auto isHex = [](QChar c) { return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'); };
    const qsizetype n = src.size();
    int line = 1;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = src[i];
        if (c == u'\n') {
            ++line;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else if (src.mid(i, 2) == u"//") {
            i = src.indexOf(u'\n', i);
            if (i < 0)
                i = n;
        } else if (src.mid(i, 2) == u"/*") {
            const qsizetype end = src.indexOf(u"*/", i + 2);
            line += static_cast<int>(src.mid(i, end - i).count(u'\n'));
            i = end + 2;
        } else if (c == u'\'' && i > 0 && isHex(src[i - 1]) && i + 2 < n && isHex(src[i + 1]) && src[i + 2] != u'\'') {
            ++i; // a digit separator: 1'000
        } else if (c == u'\'') {
            endRun();
            qsizetype j = i + 1;
            while (j < n && src[j] != u'\'')
                j += src[j] == u'\\' ? 2 : 1;
            i = j + 1;
        } else if (c == u'"') {
            if (!inRun)
                run = Literal{line, {}};
            inRun = true;
            if (i > 0 && src[i - 1] == u'R') { // R"delimiter( … )delimiter"
                const qsizetype open = src.indexOf(u'(', i);
                const QString close = u')' + src.mid(i + 1, open - i - 1) + u'"';
                const qsizetype end = src.indexOf(close, open);
                run.text += src.mid(open + 1, end - open - 1);
                line += static_cast<int>(src.mid(i, end - i).count(u'\n'));
                i = end + close.size();
                continue;
            }
            qsizetype j = i + 1;
            for (; j < n && src[j] != u'"'; ++j) {
                if (src[j] != u'\\') {
                    run.text += src[j];
                    continue;
                }
                const QChar e = src[++j];
                if (e == u'u' || e == u'U') { // \uXXXX, \UXXXXXXXX: a character by its code
                    const int digits = e == u'u' ? 4 : 8;
                    const char32_t code = src.mid(j + 1, digits).toUInt(nullptr, 16);
                    run.text += QString::fromUcs4(&code, 1);
                    j += digits;
                    continue;
                }
                run.text += e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : e;
            }
            i = j + 1;
        } else {
            endRun();
            ++i;
        }
    }
    endRun();
    return out;
}

TEST(ProgramTexts, LiteralsAreReadAsTheCompilerJoinsThem)
{
    const QString source = QStringLiteral("// \"Олиурия\" in a comment\n"
                                          "const char *a = \"стойкая \"\n"
                                          "    \"тахикардия..\"; /* \"ё\" */ char c = '\"';\n"
                                          "int n = 1'000; QString b = QStringLiteral(\"(ммл\\\\л)\");\n"
                                          "auto r = R\"x(a \"ё\" b)x\";\n"
                                          "auto u = \"сегмента S\\u0422\";\n");
    const std::vector<Literal> literals = literalsOf(source);
    ASSERT_EQ(literals.size(), 4u);
    EXPECT_EQ(literals[0].line, 2);
    EXPECT_EQ(str(literals[0].text), "стойкая тахикардия..");
    EXPECT_EQ(literals[1].line, 4);
    EXPECT_EQ(str(literals[1].text), "(ммл\\л)");
    EXPECT_EQ(str(literals[2].text), "a \"ё\" b");
    EXPECT_EQ(literals[3].text, QStringLiteral("сегмента S") + QChar(0x0422)); // a Cyrillic Т
}

TEST(ProgramTexts, FaultsAreFoundInWordsNotAcrossThem)
{
    struct Case {
        const char *text;
        int faults;
    };
    const Case cases[] = {
        {"Cуточная потребность", 1},     // Latin C
        {"способноcть", 1},              // Latin c
        {"Коррекция 7,5% КCl", 1},       // Cyrillic К
        {"РаО2\\FiO2", 0},               // two words, each in one script
        {"Р2, Р3, aVF, P-pulmonale", 0}, // each word in one script
        {"Увеличены", 0},                // "величены" inside a longer word
        {"Средней величены.", 1},
        {"Изменения (ммл\\л)", 1},
        {"Жёлтая", 1},
        {"стойкая тахикардия..", 1},
        {"стойкая тахикардия.", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(spellingFaults(QString::fromUtf8(c.text)).size(), c.faults)
            << c.text << ": " << str(spellingFaults(QString::fromUtf8(c.text)).join(u"; "));
}

// The table itself: each misspelling is caught, and each mended text is clean.
TEST(ProgramTexts, EveryMisspellingIsCaughtAndEveryMendedTextClean)
{
    for (int i = 0; i < kMendCount; ++i) {
        const QString misspelt = QString::fromUtf8(kMends[i].misspelt);
        const QString mended = QString::fromUtf8(kMends[i].mended);
        EXPECT_FALSE(spellingFaults(misspelt).isEmpty()) << kMends[i].misspelt;
        EXPECT_TRUE(spellingFaults(mended).isEmpty())
            << kMends[i].mended << ": " << str(spellingFaults(mended).join(u"; "));
    }
}

TEST(ProgramTexts, EveryDeclaredTextIsSpelledAsTheProgramWritesIt)
{
    const QDir root(QStringLiteral(TESMARYN_SOURCE_DIR));
    QStringList read;
    for (const char *folder : {"app", "screens"}) {
        QDirIterator it(root.filePath(QString::fromLatin1(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << str(path);
            read << root.relativeFilePath(path);
            for (const Literal &literal : literalsOf(QString::fromUtf8(file.readAll())))
                for (const QString &fault : spellingFaults(literal.text))
                    ADD_FAILURE() << str(root.relativeFilePath(path)) << ":" << literal.line << ": " << str(fault);
        }
    }
    // The scan reached the declarations: the main menu's, a page's, a rule's.
    for (const char *file :
         {"app/menu_text.cpp", "screens/nervous/reference_stores.cpp", "screens/calculators/rules/general_steps.cpp"})
        EXPECT_TRUE(read.contains(QString::fromLatin1(file))) << file;
}

} // namespace
} // namespace tes::test
