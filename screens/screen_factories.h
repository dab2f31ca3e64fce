#pragma once
// The function that builds each section screen from its table. Only start-up
// calls them (app/screen_table.cpp); the screens know nothing of one another.

#include <QDialog>
#include <memory>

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
} // namespace tes
