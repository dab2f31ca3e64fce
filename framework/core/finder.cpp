/*
 * Builds a search index over places, each a title plus keywords, and ranks places against a query
 * that may be typed in the wrong keyboard layout or with Cyrillic and Latin look-alikes mixed.
 * Every text is folded to lower-case words joined by single spaces, its look-alike Cyrillic
 * letters are written as Latin, and each Russian word also gets a Snowball stem. A search tries
 * the query as typed and in the other layout, keeps each place's best match over all its texts and
 * both queries, and orders the places by match kind, field, position, length and index.
 */
#include "framework/core/finder.h"

#include <libstemmer.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <tuple>

namespace tes::finder {

namespace {

// The keys of the Russian layout in the order of the Latin keys they share.
constexpr char16_t kLatin[] = u"qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
constexpr char16_t kRussian[] = u"йцукенгшщзхъфывапролджэячсмитьбюё";
// The two tables pair by index, so a position found in one is valid in the other.
static_assert(std::size(kLatin) == std::size(kRussian));

// Cyrillic letters (lower case) and the Latin letters that look the same in
// upper or lower case.
constexpr std::u16string_view kCyrillicLookAlikes = u"авекмнорстух";
constexpr std::u16string_view kLatinLookAlikes = u"abekmhopctyx";
// Paired by position like the layout tables.
static_assert(kCyrillicLookAlikes.size() == kLatinLookAlikes.size());

bool wordChar(QChar c) { return c.isLetterOrNumber(); }

// Only the basic Cyrillic block, U+0400 to U+04FF.
bool cyrillic(QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; }

bool better(const Match &a, bool aField, const Match &b, bool bField)
{
    // Lexicographic: lower kind wins (0 same text, 1 same words, 2 word beginnings, 3 scattered
    // letters), then a place whose field is false, then an earlier position, a shorter text and a
    // lower place index.
    return std::tie(a.kind, aField, a.position, a.length, a.place) <
           std::tie(b.kind, bField, b.position, b.length, b.place);
}

QString swapLetters(QString word, std::u16string_view from, std::u16string_view to)
{
    for (QChar &c : word)
        if (const auto at = from.find(c.unicode()); at != std::u16string_view::npos)
            c = QChar(to[at]);
    return word;
}

// Whether a folded word is Russian: a Cyrillic letter without a Latin
// look-alike, or Cyrillic letters only.
bool russian(const QString &word)
{
    bool latin = false;
    for (QChar c : word) {
        // One Cyrillic letter without a Latin look-alike decides at once; otherwise the word is
        // Russian only with no non-Cyrillic letter and at least one Cyrillic letter. Digits count
        // as neither.
        if (cyrillic(c) && kCyrillicLookAlikes.find(c.unicode()) == std::u16string_view::npos)
            return true;
        latin = latin || (c.isLetter() && !cyrillic(c));
    }
    return !latin && std::any_of(word.begin(), word.end(), [](QChar c) { return cyrillic(c); });
}

// Snowball's Russian stemmer, one for each thread (a stemmer is not shared).
class Stemmer {
public:
    // If the stemmer cannot be created the pointer is null and stem returns words unchanged.
    Stemmer() : stemmer_(sb_stemmer_new("russian", "UTF_8"), sb_stemmer_delete) {}
    QString stem(const QString &word) const
    {
        if (!stemmer_)
            return word;
        const QByteArray utf8 = word.toUtf8();
        const sb_symbol *out =
            sb_stemmer_stem(stemmer_.get(), reinterpret_cast<const sb_symbol *>(utf8.constData()), utf8.size());
        if (!out)
            return word;
        // The stemmer owns the output buffer until its next call, so it is copied into a QString
        // here, using sb_stemmer_length.
        return QString::fromUtf8(reinterpret_cast<const char *>(out), sb_stemmer_length(stemmer_.get()));
    }

private:
    std::unique_ptr<sb_stemmer, void (*)(sb_stemmer *)> stemmer_;
};

QString russianStem(const QString &word)
{
    // Each thread creates its own stemmer on first use there.
    thread_local const Stemmer stemmer;
    return stemmer.stem(word);
}

std::vector<Index::Word> wordsOf(const QString &folded)
{
    std::vector<Index::Word> words;
    int offset = 0;
    for (const QString &w : folded.split(u' ', Qt::SkipEmptyParts)) {
        words.push_back({lookAlikesAsLatin(w), stemOf(w), offset});
        // fold leaves exactly one space between words, so size plus one is where the next word
        // starts: "ab cd" gives offsets 0 and 3.
        offset += static_cast<int>(w.size()) + 1;
    }
    return words;
}

Index::Text textOf(const QString &text)
{
    const QString folded = fold(text);
    const QString whole = lookAlikesAsLatin(folded);
    // The second text is the whole text without spaces, so scattered letters can match across word
    // breaks.
    return {whole, QString(whole).remove(u' '), wordsOf(folded)};
}

// A shared stem lets different inflections of one Russian word match.
bool sameWord(const Index::Word &q, const Index::Word &w) { return q.form == w.form || q.stem == w.stem; }
// A query word also matches any text word that starts with it: "гипер" matches "гипертония".
bool beginsWord(const Index::Word &q, const Index::Word &w) { return sameWord(q, w) || w.form.startsWith(q.form); }

// Where every query word matches a word of the text, in order: the offset
// of the first such word; -1 when they do not.
template <class Matches>
int wordsAt(const std::vector<Index::Word> &query, const std::vector<Index::Word> &words, Matches matches)
{
    std::size_t next = 0;
    int first = -1;
    for (const Index::Word &q : query) {
        // Greedy: each query word takes the first text word after the previous match; other words
        // may lie between. An empty query gives -1.
        while (next < words.size() && !matches(q, words[next]))
            ++next;
        if (next >= words.size())
            return -1;
        if (first < 0)
            first = words[next].offset;
        ++next;
    }
    return first;
}

// Where the letters of `letters` stand in order in `text`: the offset of the
// first; -1 when they do not.
int subsequenceAt(const QString &letters, const QString &text)
{
    if (letters.isEmpty())
        return -1;
    int first = -1;
    qsizetype i = 0;
    // Greedy, leftmost; positions count within the text without spaces.
    for (qsizetype at = 0; at < text.size() && i < letters.size(); ++at) {
        if (text[at] == letters[i]) {
            if (first < 0)
                first = static_cast<int>(at);
            ++i;
        }
    }
    return i == letters.size() ? first : -1;
}

constexpr qsizetype kLeastScatteredLetters = 4; // a scattered-letters match needs a query this long

} // namespace

QString fold(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool gap = false;
    for (QChar c : text) {
        if (!wordChar(c)) {
            // A gap is remembered only once a word has been written, so the result has no leading
            // or trailing space.
            gap = !out.isEmpty();
            continue;
        }
        if (gap)
            out += u' ';
        gap = false;
        c = c.toLower();
        // Lower-cased first, then "ё" folded to "е": "  Ёж-Кот " gives "еж кот".
        out += c == u'ё' ? QChar(u'е') : c;
    }
    return out;
}

QString otherLayout(const QString &text)
{
    // Lower-cased first so capitals map too; each character is looked up in the Latin table first
    // and converted once, and characters in neither table stay.
    QString out = text.toLower();
    const std::u16string_view latin(kLatin), russian(kRussian);
    for (QChar &c : out) {
        if (const auto at = latin.find(c.unicode()); at != std::u16string_view::npos)
            c = QChar(russian[at]);
        else if (const auto back = russian.find(c.unicode()); back != std::u16string_view::npos)
            c = QChar(latin[back]);
    }
    return out;
}

QString lookAlikesAsLatin(const QString &word) { return swapLetters(word, kCyrillicLookAlikes, kLatinLookAlikes); }

QString stemOf(const QString &word)
{
    if (!russian(word))
        return lookAlikesAsLatin(word);
    // A Russian word is made wholly Cyrillic so the stemmer sees Cyrillic letters; the stem is
    // mapped back to Latin look-alikes so it compares with stems of other words and forms, which
    // are mapped the same way.
    return lookAlikesAsLatin(russianStem(swapLetters(word, kLatinLookAlikes, kCyrillicLookAlikes)));
}

Index::Index(std::vector<Place> places) : places_(std::move(places))
{
    texts_.reserve(places_.size());
    for (const Place &p : places_) {
        std::vector<Text> texts;
        texts.reserve(static_cast<std::size_t>(p.keywords.size()) + 1);
        // texts_[p] runs parallel to places_[p]: the title first, then each keyword.
        texts.push_back(textOf(p.title));
        for (const QString &keyword : p.keywords)
            texts.push_back(textOf(keyword));
        texts_.push_back(std::move(texts));
    }
}

std::vector<Match> Index::search(const QString &query, int limit) const
{
    std::vector<Text> queries;
    for (const QString &meant : {query, otherLayout(query)}) {
        Text q = textOf(meant);
        // Empty queries and a second query that reads the same as the first are dropped.
        if (!q.whole.isEmpty() &&
            std::none_of(queries.begin(), queries.end(), [&q](const Text &known) { return known.whole == q.whole; }))
            queries.push_back(std::move(q));
    }
    if (queries.empty())
        return {};

    // Used only in the final sort; matches within one place are compared with field false on both
    // sides.
    const auto field = [this](const Match &m) { return places_[static_cast<std::size_t>(m.place)].field; };
    std::vector<Match> found;
    for (std::size_t p = 0; p < texts_.size(); ++p) {
        Match best{.place = -1};
        for (const Text &t : texts_[p]) {
            const int length = static_cast<int>(t.whole.size());
            for (const Text &q : queries) {
                Match m{.place = static_cast<int>(p), .kind = 0, .position = 0, .length = length};
                // The kinds are tried in order and the first that holds is used for this text and
                // query.
                if (t.whole == q.whole) {
                    m.kind = 0;
                } else if (const int at = wordsAt(q.words, t.words, sameWord); at >= 0) {
                    m.kind = 1;
                    m.position = at;
                } else if (const int begins = wordsAt(q.words, t.words, beginsWord); begins >= 0) {
                    m.kind = 2;
                    m.position = begins;
                } else if (const int sub = subsequenceAt(q.letters, t.letters);
                           sub >= 0 && q.letters.size() >= kLeastScatteredLetters) {
                    m.kind = 3;
                    m.position = sub;
                } else {
                    continue;
                }
                if (best.place < 0 || better(m, false, best, false))
                    best = m;
            }
        }
        if (best.place >= 0)
            found.push_back(best);
    }
    // Scattered letters only where nothing matches better.
    if (std::any_of(found.begin(), found.end(), [](const Match &m) { return m.kind < 3; }))
        std::erase_if(found, [](const Match &m) { return m.kind == 3; });
    std::sort(found.begin(), found.end(),
              [&field](const Match &a, const Match &b) { return better(a, field(a), b, field(b)); });
    // A negative limit keeps every match; a limit of 0 returns none.
    if (limit >= 0 && found.size() > static_cast<std::size_t>(limit))
        found.resize(static_cast<std::size_t>(limit));
    return found;
}

std::vector<Match> search(const std::vector<Place> &places, const QString &query, int limit)
{
    // Builds a new index on every call.
    return Index(places).search(query, limit);
}

} // namespace tes::finder
