/*
 * String identifiers for the controls of two live-total pages, one namespace per page. That lets
 * the same domain name (glasgow, oxygenation, bilirubin, diuresis, total, reset) stand for a
 * different control on each page. The variables are inline, so every file that includes the header
 * shares one definition of each. QStringLiteral builds each string's data at compile time.
 */
#pragma once
// The controls of the SOFA and SAPS II pages of the severity scales screen,
// each declared once under its domain name.

#include <QString>

namespace tes::scales::names {

namespace sofa {
// The page's own identifier sits beside its controls. No string in sofa repeats in saps2, so the
// two pages never share an identifier.
inline const QString page = QStringLiteral("TabSheet1");
inline const QString glasgow = QStringLiteral("ComboBox1");
inline const QString oxygenation = QStringLiteral("ComboBox2");
inline const QString hypotension = QStringLiteral("ComboBox3");
inline const QString creatinine = QStringLiteral("ComboBox4");
inline const QString diuresis = QStringLiteral("ComboBox5");
inline const QString bilirubin = QStringLiteral("ComboBox6");
inline const QString platelets = QStringLiteral("ComboBox7");
inline const QString total = QStringLiteral("Label1");
inline const QString reset = QStringLiteral("BitBtn2");
} // namespace sofa

namespace saps2 {
// Fifteen input controls run from glasgow to admission, followed by the total label and the reset
// button.
inline const QString page = QStringLiteral("TabSheet2");
inline const QString glasgow = QStringLiteral("ComboBox8");
inline const QString age = QStringLiteral("ComboBox9");
inline const QString heartRate = QStringLiteral("ComboBox10");
inline const QString bloodPressure = QStringLiteral("ComboBox11");
inline const QString temperature = QStringLiteral("ComboBox12");
inline const QString oxygenation = QStringLiteral("ComboBox13");
inline const QString urea = QStringLiteral("ComboBox14");
inline const QString leucocytes = QStringLiteral("ComboBox15");
inline const QString potassium = QStringLiteral("ComboBox16");
inline const QString sodium = QStringLiteral("ComboBox17");
inline const QString bicarbonate = QStringLiteral("ComboBox18");
inline const QString bilirubin = QStringLiteral("ComboBox19");
inline const QString chronic = QStringLiteral("ComboBox20");
inline const QString diuresis = QStringLiteral("ComboBox21");
inline const QString admission = QStringLiteral("ComboBox22");
inline const QString total = QStringLiteral("Label5");
inline const QString reset = QStringLiteral("BitBtn3");
} // namespace saps2

} // namespace tes::scales::names
