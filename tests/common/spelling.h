#pragma once
// How the program writes its texts, as a check on any text it shows: every
// word in one script (a Russian word all Cyrillic, a Latin abbreviation all
// Latin), "е" and never "ё", and none of the misspellings, wrong units and
// wrong words the program once had.

#include <QString>
#include <QStringList>

namespace tes::test {

// A text as it was once misspelt, and as the program writes it now.
struct Mend {
    const char *misspelt;
    const char *mended;
};
extern const Mend kMends[];
extern const int kMendCount;

// What is wrong with `text`, one line per fault; empty when nothing is.
// Words are runs of letters: digits and punctuation part them, so a formula
// such as "РаО2\FiO2" is two words, each in its own script. A misspelling
// counts only where it is not part of a longer word ("величены" is one, the
// end of "Увеличены" is not).
QStringList spellingFaults(const QString &text);

} // namespace tes::test
