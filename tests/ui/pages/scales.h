#pragma once
// The severity scales screen as a clinician works it: its one page group and
// the live score pages (SOFA, SAPS II, LOD), where each choice re-totals at
// once and "Очистить" blanks the page.

#include "screens/scales/apache_names.h"
#include "screens/scales/live_names.h"
#include "screens/scales/scales_names.h"
#include "tests/ui/pages/screen_page.h"

namespace tes::test::pages {

// A live score page: its selectors, the total they make and its reset.
struct LiveScore {
    QString page;
    QStringList selectors;
    QString total;
    QString reset;
};

inline const LiveScore sofa{scales::names::sofa::page,
                            {scales::names::sofa::glasgow, scales::names::sofa::oxygenation,
                             scales::names::sofa::hypotension, scales::names::sofa::creatinine,
                             scales::names::sofa::diuresis, scales::names::sofa::bilirubin,
                             scales::names::sofa::platelets},
                            scales::names::sofa::total,
                            scales::names::sofa::reset};

inline const LiveScore saps2{
    scales::names::saps2::page,
    {scales::names::saps2::glasgow, scales::names::saps2::age, scales::names::saps2::heartRate,
     scales::names::saps2::bloodPressure, scales::names::saps2::temperature, scales::names::saps2::oxygenation,
     scales::names::saps2::urea, scales::names::saps2::leucocytes, scales::names::saps2::potassium,
     scales::names::saps2::sodium, scales::names::saps2::bicarbonate, scales::names::saps2::bilirubin,
     scales::names::saps2::chronic, scales::names::saps2::diuresis, scales::names::saps2::admission},
    scales::names::saps2::total,
    scales::names::saps2::reset};

inline const LiveScore lod{scales::names::lodPage,
                           {scales::names::lodGlasgow, scales::names::lodHeartRate, scales::names::lodSystolic,
                            scales::names::lodUrea, scales::names::lodCreatinine, scales::names::lodDiuresis,
                            scales::names::lodPaO2FiO2, scales::names::lodLeucocytes, scales::names::lodPlatelets,
                            scales::names::lodBilirubin, scales::names::lodProthrombin},
                           scales::names::lodTotal,
                           scales::names::lodReset};

class Scales : public OpenScreen {
public:
    Scales() : OpenScreen(Screen::scales) {}
    explicit Scales(Unopened) : OpenScreen(Screen::scales, Unopened{}) {}

    QTabWidget *tabs() const { return control<QTabWidget>(scales::names::pages); }
    // The object name of the page on top.
    QString pageShown() const { return OpenScreen::pageShown(scales::names::pages); }

    // A live score page shown and blanked by its "Очистить".
    void startOver(const LiveScore &score) const
    {
        show(score.page);
        press(score.reset);
    }
    QString total(const LiveScore &score) const { return text(score.total); }
};

} // namespace tes::test::pages
