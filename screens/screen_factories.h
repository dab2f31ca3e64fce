#pragma once
// The function that builds each section screen from its table. Only start-up
// and the quick finder call them (app/screen_table.cpp); the screens know nothing of one another.

#include "framework/widgets/finder_places.h"
#include "framework/widgets/pagehelp.h"
#include "framework/widgets/screendef.h"

#include <QDialog>
#include <memory>
#include <vector>

namespace tes {
std::unique_ptr<QDialog> makeNervousScreen();        // Form2
std::unique_ptr<QDialog> makeRespiratoryScreen();    // Form3
std::unique_ptr<QDialog> makePneumoniaScreen();      // Form4, opened from Form3
std::unique_ptr<QDialog> makeVentilationScreen();    // Form5, opened from Form3
std::unique_ptr<QDialog> makeCardiovascularScreen(); // Form6
std::unique_ptr<QDialog> makeInfusionScreen();       // Form7
std::unique_ptr<QDialog> makeUrinaryScreen();        // Form8
std::unique_ptr<QDialog> makeDigestiveScreen();      // Form9
std::unique_ptr<QDialog> makeScalesScreen();         // Form10
std::unique_ptr<QDialog> makeCalculatorsScreen();    // Form12

// The tables the screens above are built from (the quick finder reads them
// without building a screen).
ScreenDef nervousScreenTable();
ScreenDef respiratoryScreenTable();
ScreenDef pneumoniaScreenTable();
ScreenDef ventilationScreenTable();
ScreenDef cardiovascularScreenTable();
ScreenDef infusionScreenTable();
ScreenDef urinaryScreenTable();
ScreenDef digestiveScreenTable();
ScreenDef scalesScreenTable();
// The calculators screen's pages, result indicators and infusion
// converters, as the quick finder lists them.
std::vector<FinderEntry> calculatorsPlaces();
// The calculators screen's pages as F1 tells of them: what each is for, its
// results' formulas and normal ranges.
ScreenHelp calculatorsHelp();
} // namespace tes
