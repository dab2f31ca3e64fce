// The quick finder's speed: building its index from the declared screens,
// and one search over the whole index per keystroke (median and max of 100
// queries, typed one letter at a time).

#include "app/finder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<double> builds;
    std::size_t places = 0;
    std::size_t keywords = 0;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        const tes::FinderIndex index = tes::buildFinderIndex();
        builds.push_back(t.nsecsElapsed() / 1e6);
        places = index.entries.size();
        keywords = 0;
        for (const tes::FinderEntry &e : index.entries)
            keywords += e.place.keywords.size();
    }
    std::size_t indicators = 0;
    const tes::FinderIndex index = tes::buildFinderIndex();
    for (const tes::FinderEntry &e : index.entries)
        indicators += e.target.indicator.isEmpty() ? 0 : 1;

    // Prefixes of real queries, as each keystroke searches again.
    const QStringList words = {"sofa",    "ыщаф",    "софа",       "глазго",      "gcs",
                               "шкг",     "апаче 3", "apache iii", "ликвор",      "клиренс креатинина",
                               "редфорд", "ожог",    "кровопотер", "жировая эмб", "пневмон",
                               "ивл",     "сепсис",  "ukfpuj",     "калий",       "xyz"};
    QStringList queries;
    for (const QString &w : words)
        for (int n = 1; n <= w.size() && queries.size() < 100; ++n)
            queries << w.left(n);
    while (queries.size() < 100)
        queries << words.at(queries.size() % words.size());

    std::vector<double> searches;
    for (const QString &q : queries) {
        QElapsedTimer t;
        t.start();
        const auto matches = index.index.search(q, 50);
        searches.push_back(t.nsecsElapsed() / 1e6);
        (void)matches;
    }
    std::printf("index: %zu places (%zu indicators), %zu keywords\n", places, indicators, keywords);
    // The first build is the one the program makes, at the first search.
    std::printf("index build: first %.3f ms, then median %.3f ms, max %.3f ms (goal < 5 ms)\n", builds.front(),
                medianOf(builds), *std::max_element(builds.begin(), builds.end()));
    std::printf("search, %zu queries: median %.3f ms, max %.3f ms (goal < 2 ms)\n", searches.size(), medianOf(searches),
                *std::max_element(searches.begin(), searches.end()));
    return 0;
}
