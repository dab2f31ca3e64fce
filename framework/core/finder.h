#pragma once
// Matching of the quick finder: which declared places (pages, scales,
// indicators, input fields) a typed query names, best first. No widgets.
//
// A query matches a place when it matches its title or one of its keywords:
//   0. exactly (the whole text);
//   1. word by word: every word of the query is a word of the text, in
//      order, in any of its forms: Russian words compare by their stems
//      ("натрий" finds "Клиренс натрия");
//   2. by word beginnings: every word of the query is a word of the text or
//      begins one, in order ("жировая эмб" → "Жировая эмболия");
//   3. by scattered letters: the letters of the query in order anywhere in
//      the text ("клркр" → "Клиренс креатинина"), only for a query of more
//      than three letters and only when no place matches in a better way.
// Letters are compared without case, ё as е, and a Latin letter and the
// Cyrillic letter that looks the same as one ("РаО2" and "PaO2"); runs of
// spaces and punctuation separate words. A query typed in the other keyboard
// layout (Latin keys with Russian letters meant, or the reverse: "ыщаф" for
// "sofa") matches as the query it was meant to be. Among matches of one
// kind, pages, scales and indicators come before input fields, then the
// earlier match in its text, the shorter text, the place declared first.

#include <QString>
#include <QStringList>

#include <vector>

namespace tes::finder {

struct Place {
    QString title;             // what the list shows
    QStringList keywords = {}; // other names: abbreviations, synonyms, Latin and Russian
    bool field = false;        // an input field of a page (listed after the places that match as well)
};

// How well a query matches: the kind of match, then the position and length
// that rank matches of one kind.
struct Match {
    int place = -1; // index into the places searched
    int kind = 0;   // 0 exact, 1 words, 2 word beginnings, 3 scattered letters
    int position = 0;
    int length = 0;
};

// Letters without case, ё as е, every run of non-letters and non-digits one
// space, trimmed.
QString fold(const QString &text);

// The same keys read in the other keyboard layout (Russian ЙЦУКЕН against
// Latin QWERTY); characters without a counterpart stay.
QString otherLayout(const QString &text);

// A folded word as matching compares it: each Cyrillic letter that looks
// like a Latin one written as that Latin letter ("рао2" → "pao2").
QString lookAlikesAsLatin(const QString &word);

// The stem of a folded word, compared as lookAlikesAsLatin: a Russian word
// (one with a Cyrillic letter that has no Latin look-alike, or Cyrillic
// only) by Snowball's Russian stemmer, its Latin look-alike letters read as
// Cyrillic first; any other word whole.
QString stemOf(const QString &word);

// The places the query matches, best first (at most `limit`). An empty or
// blank query matches nothing.
std::vector<Match> search(const std::vector<Place> &places, const QString &query, int limit = 50);

// The index of a search over folded texts, built once for a set of places.
class Index {
public:
    explicit Index(std::vector<Place> places);
    std::vector<Match> search(const QString &query, int limit = 50) const;
    const std::vector<Place> &places() const { return places_; }

    struct Word {
        QString form; // folded, look-alikes as Latin
        QString stem; // stemOf
        int offset = 0;
    };
    struct Text {
        QString whole;   // folded, look-alikes as Latin
        QString letters; // the same without spaces
        std::vector<Word> words;
    };

private:
    std::vector<Place> places_;
    std::vector<std::vector<Text>> texts_; // per place: title, then keywords
};

} // namespace tes::finder
