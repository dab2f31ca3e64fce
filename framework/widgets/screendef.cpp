/*
 * Builds a section screen from its table: page groups and their pages first, each page filled by
 * its builder, then side buttons, which either show a group by index or open another screen
 * through the application's opener. Tabs are then wrapped: explicit rows first, then any group
 * wider than its area, then tab controls nested in pages.
 */
#include "framework/widgets/screendef.h"

#include "framework/widgets/errordisplay.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/wrappedtabs.h"

#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace tes {

namespace {
// A function-local static, made on first use and shared by every screen built here.
ScreenOpener &opener()
{
    static ScreenOpener instance;
    return instance;
}
} // namespace

void setScreenOpener(ScreenOpener o) { opener() = std::move(o); }

void openScreen(Screen id, QWidget *over)
{
    // Before the application sets an opener, a press does nothing.
    if (opener())
        opener()(id, over);
}

std::unique_ptr<SectionScreen> buildScreen(const ScreenDef &def)
{
    auto screen = std::make_unique<SectionScreen>(def.name, def.caption, def.size, def.panel);
    if (!def.groupPanel.isEmpty())
        screen->nameGroupArea(def.groupPanel);
    std::vector<QTabWidget *> groups;
    for (const GroupEntry &g : def.groups) {
        QTabWidget *group = screen->addPageGroup(g.name);
        groups.push_back(group);
        for (const PageEntry &p : g.pages) {
            QWidget *page = screen->addPage(group, p.name, p.caption);
            if (p.build)
                p.build(*screen, page);
            if (p.name == g.active)
                group->setCurrentWidget(page);
        }
    }
    SectionScreen *raw = screen.get();
    for (const SideButton &b : def.sideButtons) {
        // A `shows` index past the last group makes `at` throw; a button that shows a group
        // ignores `opens`.
        QTabWidget *shows = b.shows >= 0 ? groups.at(static_cast<std::size_t>(b.shows)) : nullptr;
        QPushButton *button = screen->addSideButton(b.name, b.caption, shows);
        if (!shows && b.opens) {
            const Screen id = *b.opens;
            // Connected with the screen as context, so the connection goes when the screen does.
            QObject::connect(button, &QPushButton::clicked, raw,
                             [raw, id] { runHandler([&] { openScreen(id, raw); }); });
        }
    }
    // Runs after every button exists, since it takes the smallest font among them all.
    screen->evenSideButtonFonts();
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (def.groups[g].tabsPerRow > 0)
            wrapTabs(groups[g], def.groups[g].tabsPerRow);
    // A row of tabs wider than the area beside the side buttons wraps onto
    // several rows.
    const int room = def.size.width() - (def.panel ? kPanelWidth : 0) - kGroupAreaMargins;
    // For {1016, 705} with the panel: 1016 − 105 − 12 = 899 pixels.
    for (QTabWidget *group : groups)
        wrapTabsWiderThan(group, room);
    // Tabs inside a page wrap once the page is laid out, where they overflow.
    for (QTabWidget *inner : screen->findChildren<QTabWidget *>())
        if (std::find(groups.begin(), groups.end(), inner) == groups.end())
            wrapTabsWhenTheyOverflow(inner);
    return screen;
}

} // namespace tes
