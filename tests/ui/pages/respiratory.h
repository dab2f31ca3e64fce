#pragma once
// The respiratory screen and the ventilation screen it opens, as a clinician
// works them: hover lists that write a description or fill fields, and
// clear them over the free part of their group.

#include "screens/respiratory/respiratory_names.h"
#include "tests/ui/pages/screen_page.h"

#include <QCursor>

namespace tes::test::pages {

// A screen of hover lists, opened with the mouse nowhere near its items.
class HoverScreen : public OpenScreen {
public:
    explicit HoverScreen(Screen screen) : OpenScreen(screen, Unopened{})
    {
        QCursor::setPos(-100, -100);
        form->show();
    }
};

class Respiratory : public HoverScreen {
public:
    Respiratory() : HoverScreen(Screen::respiratory) {}
    // A move over the free part of an item group.
    void moveOverFreeArea(const QString &group) const { OpenScreen::moveOverFreeArea(group, 12); }
    // The same item chosen in each of these selectors.
    void chooseAll(const QStringList &selectors, int position) const
    {
        for (const QString &selector : selectors)
            choose(selector, position);
    }
};

class Ventilation : public HoverScreen {
public:
    Ventilation() : HoverScreen(Screen::ventilation) {}
    void moveOverFreeArea(const QString &area) const { OpenScreen::moveOverFreeArea(area, 6); }

    inline static const QStringList adultFields = {
        respiratory::names::settings::rate, respiratory::names::settings::ratio,
        respiratory::names::settings::activeExpiration, respiratory::names::settings::peep};
    inline static const QStringList childrenFields = {respiratory::names::settings::vitalCapacity,
                                                      respiratory::names::settings::tidalVolume,
                                                      respiratory::names::settings::breathsPerMinute};
};

} // namespace tes::test::pages
