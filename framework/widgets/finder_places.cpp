#include "framework/widgets/finder_places.h"

#include "framework/widgets/screendef.h"

namespace tes {

QString plainCaption(const QString &caption)
{
    QString text = caption.trimmed();
    while (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

std::vector<FinderEntry> placesOf(Screen screen, const ScreenDef &def)
{
    const QString screenCaption = plainCaption(def.caption);
    std::vector<FinderEntry> places;
    places.push_back({{screenCaption, def.keywords}, screenCaption, {.screen = screen}});
    // The side button that shows each page group, where one does.
    std::vector<QString> showsGroup(def.groups.size());
    for (const SideButton &b : def.sideButtons) {
        if (b.shows < 0 || b.shows >= static_cast<int>(def.groups.size()))
            continue;
        showsGroup[static_cast<std::size_t>(b.shows)] = b.name;
        places.push_back(
            {{plainCaption(b.caption), b.keywords}, screenCaption, {.screen = screen, .sideButton = b.name}});
    }
    for (std::size_t g = 0; g < def.groups.size(); ++g) {
        for (const PageEntry &p : def.groups[g].pages)
            places.push_back({{plainCaption(p.caption), p.keywords},
                              screenCaption,
                              {.screen = screen, .sideButton = showsGroup[g], .pages = {p.name}}});
    }
    return places;
}

} // namespace tes
