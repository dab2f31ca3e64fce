#pragma once
// The program's windows besides the main menu, in start-up order. The main
// menu, the side buttons that open a screen on top of their own, the tests,
// the bench and the tools name a screen by this, never by a number.

namespace tes {

enum class Screen {
    nervous,        // Form2
    respiratory,    // Form3
    pneumonia,      // Form4, opened from the respiratory screen
    ventilation,    // Form5, opened from the respiratory screen
    cardiovascular, // Form6
    infusion,       // Form7
    urinary,        // Form8
    digestive,      // Form9
    scales,         // Form10
    calculators,    // Form12
    about,          // Form13
};

// The screen's identity as a word, for logs, reports and tool arguments.
constexpr const char *screenKey(Screen screen)
{
    switch (screen) {
    case Screen::nervous:
        return "nervous";
    case Screen::respiratory:
        return "respiratory";
    case Screen::pneumonia:
        return "pneumonia";
    case Screen::ventilation:
        return "ventilation";
    case Screen::cardiovascular:
        return "cardiovascular";
    case Screen::infusion:
        return "infusion";
    case Screen::urinary:
        return "urinary";
    case Screen::digestive:
        return "digestive";
    case Screen::scales:
        return "scales";
    case Screen::calculators:
        return "calculators";
    case Screen::about:
        return "about";
    }
    return "?";
}

} // namespace tes
