#include "framework/core/finder.h"

#include <algorithm>
#include <tuple>

namespace tes::finder {

namespace {

// The keys of the Russian layout in the order of the Latin keys they share.
constexpr char16_t kLatin[] = u"qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
constexpr char16_t kRussian[] = u"йцукенгшщзхъфывапролджэячсмитьбюё";
static_assert(std::size(kLatin) == std::size(kRussian));

bool wordChar(QChar c) { return c.isLetterOrNumber(); }

bool better(const Match &a, const Match &b)
{
    return std::tie(a.kind, a.position, a.length, a.place) < std::tie(b.kind, b.position, b.length, b.place);
}

// Where every query word begins a word of the text, in order: the offset of
// the first such word; -1 when they do not.
int prefixesAt(const QStringList &queryWords, const QStringList &words)
{
    int next = 0;
    int first = -1;
    int offset = 0;
    std::vector<int> starts;
    starts.reserve(words.size());
    for (const QString &w : words) {
        starts.push_back(offset);
        offset += static_cast<int>(w.size()) + 1;
    }
    for (const QString &q : queryWords) {
        while (next < words.size() && !words[next].startsWith(q))
            ++next;
        if (next >= words.size())
            return -1;
        if (first < 0)
            first = starts[static_cast<std::size_t>(next)];
        ++next;
    }
    return first;
}

// Where the letters of `letters` stand in order in `folded` (spaces skipped):
// the offset of the first; -1 when they do not.
int subsequenceAt(const QString &letters, const QString &folded)
{
    if (letters.isEmpty())
        return -1;
    int first = -1;
    int i = 0;
    for (int at = 0; at < folded.size() && i < letters.size(); ++at) {
        if (folded[at] == letters[i]) {
            if (first < 0)
                first = at;
            ++i;
        }
    }
    return i == letters.size() ? first : -1;
}

} // namespace

QString fold(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool gap = false;
    for (QChar c : text) {
        if (!wordChar(c)) {
            gap = !out.isEmpty();
            continue;
        }
        if (gap)
            out += u' ';
        gap = false;
        c = c.toLower();
        out += c == u'ё' ? QChar(u'е') : c;
    }
    return out;
}

QString otherLayout(const QString &text)
{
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

Index::Index(std::vector<Place> places) : places_(std::move(places))
{
    texts_.reserve(places_.size());
    for (const Place &p : places_) {
        std::vector<Text> texts;
        texts.reserve(static_cast<std::size_t>(p.keywords.size()) + 1);
        for (const QString &text : QStringList{p.title} + p.keywords) {
            const QString f = fold(text);
            texts.push_back({f, f.split(u' ', Qt::SkipEmptyParts)});
        }
        texts_.push_back(std::move(texts));
    }
}

std::vector<Match> Index::search(const QString &query, int limit) const
{
    std::vector<QString> meant;
    for (const QString &q : {fold(query), fold(otherLayout(query))})
        if (!q.isEmpty() && std::find(meant.begin(), meant.end(), q) == meant.end())
            meant.push_back(q);
    if (meant.empty())
        return {};
    struct Query {
        QString folded;
        QStringList words;
        QString letters;
    };
    std::vector<Query> queries;
    for (const QString &q : meant)
        queries.push_back({q, q.split(u' ', Qt::SkipEmptyParts), QString(q).remove(u' ')});

    std::vector<Match> found;
    for (std::size_t p = 0; p < texts_.size(); ++p) {
        Match best{.place = -1};
        for (const Text &t : texts_[p]) {
            const int length = static_cast<int>(t.folded.size());
            for (const Query &q : queries) {
                Match m{.place = static_cast<int>(p), .kind = 3, .position = 0, .length = length};
                if (t.folded == q.folded) {
                    m.kind = 0;
                } else if (const int at = prefixesAt(q.words, t.words); at >= 0) {
                    m.kind = 1;
                    m.position = at;
                } else if (const int sub = subsequenceAt(q.letters, t.folded); sub >= 0) {
                    m.kind = 2;
                    m.position = sub;
                } else {
                    continue;
                }
                if (best.place < 0 || better(m, best))
                    best = m;
            }
        }
        if (best.place >= 0)
            found.push_back(best);
    }
    std::sort(found.begin(), found.end(), better);
    if (limit >= 0 && found.size() > static_cast<std::size_t>(limit))
        found.resize(static_cast<std::size_t>(limit));
    return found;
}

std::vector<Match> search(const std::vector<Place> &places, const QString &query, int limit)
{
    return Index(places).search(query, limit);
}

} // namespace tes::finder
