#pragma once
// Matching of the quick finder: which declared places (pages, scales,
// indicators) a typed query names, best first. No widgets.
//
// A query matches a place when it matches its title or one of its keywords:
//   1. exactly (the whole text, or one of its words);
//   2. by word prefixes: every word of the query begins a word of the text,
//      in order ("жировая эмб" → "Жировая эмболия");
//   3. by an in-order subsequence of letters ("клркр" → "Клиренс креатинина").
// Letters are compared without case, ё as е; runs of spaces and punctuation
// separate words. A query typed in the other keyboard layout (Latin keys
// with Russian letters meant, or the reverse: "ыщаф" for "sofa") matches as
// the query it was meant to be. Among matches of one kind, the earlier match
// in its text, then the shorter text, then the place declared first wins.

#include <QString>
#include <QStringList>

#include <vector>

namespace tes::finder {

struct Place {
    QString title;             // what the list shows
    QStringList keywords = {}; // other names: abbreviations, synonyms, Latin and Russian
};

// How well a query matches: the kind of match, then the position and length
// that rank matches of one kind.
struct Match {
    int place = -1; // index into the places searched
    int kind = 0;   // 0 exact, 1 word prefixes, 2 subsequence
    int position = 0;
    int length = 0;
};

// Letters without case, ё as е, every run of non-letters and non-digits one
// space, trimmed.
QString fold(const QString &text);

// The same keys read in the other keyboard layout (Russian ЙЦУКЕН against
// Latin QWERTY); characters without a counterpart stay.
QString otherLayout(const QString &text);

// The places the query matches, best first (at most `limit`). An empty or
// blank query matches nothing.
std::vector<Match> search(const std::vector<Place> &places, const QString &query, int limit = 50);

// The index of a search over folded texts, built once for a set of places.
class Index {
public:
    explicit Index(std::vector<Place> places);
    std::vector<Match> search(const QString &query, int limit = 50) const;
    const std::vector<Place> &places() const { return places_; }

private:
    struct Text {
        QString folded;
        QStringList words;
    };
    std::vector<Place> places_;
    std::vector<std::vector<Text>> texts_; // per place: title, then keywords
};

} // namespace tes::finder
