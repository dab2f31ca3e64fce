#pragma once
// Object names of the main menu's, the splash's and the About window's controls.

#include <QString>

namespace tes::names {

namespace menu {
inline const QString window = QStringLiteral("Form1");
inline const QString respiratory = QStringLiteral("BitBtn1");
inline const QString cardiovascular = QStringLiteral("BitBtn2");
inline const QString infusion = QStringLiteral("BitBtn3");
inline const QString urinary = QStringLiteral("BitBtn4");
inline const QString digestive = QStringLiteral("BitBtn5");
inline const QString scales = QStringLiteral("BitBtn6");
inline const QString nervous = QStringLiteral("BitBtn7");
inline const QString calculators = QStringLiteral("BitBtn8");
inline const QString about = QStringLiteral("BitBtn9");
inline const QString exit = QStringLiteral("BitBtn10");
inline const QString finder = QStringLiteral("BitBtnFind");
inline const QString description = QStringLiteral("Memo1");       // what the hovered button opens
inline const QString descriptions = QStringLiteral("Memo2");      // the hidden store of descriptions
inline const QString banner = QStringLiteral("Shape1");           // the band above the buttons
inline const QString descriptionFrame = QStringLiteral("Shape2"); // the red frame round the description
} // namespace menu

namespace splash {
inline const QString window = QStringLiteral("Form11");
} // namespace splash

namespace about {
inline const QString window = QStringLiteral("Form13");
inline const QString title = QStringLiteral("Label1");
inline const QString note = QStringLiteral("Memo1");
inline const QString ok = QStringLiteral("BitBtn1");
} // namespace about

} // namespace tes::names
