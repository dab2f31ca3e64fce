/*
 * Gives each control of the APACHE II and APACHE III pages one shared name string, grouped by page
 * in two namespaces. The pages build controls under these names and find them by them, as
 * apache3_page.cpp does with n::nonOperated to fetch a check list from the built page. Each
 * constant is a C++17 inline variable, so every file that includes this header shares one
 * definition. No value repeats across the two pages, so a name picks out a single control; a new
 * control needs a value not yet used here.
 */
#pragma once
// The controls of the APACHE II and APACHE III pages of the severity scales
// screen, each declared once under its domain name.

#include <QString>

namespace tes::scales::names {

namespace apache2 {
inline const QString page = QStringLiteral("TabSheet6");
inline const QString age = QStringLiteral("ComboBox47");
inline const QString chronic = QStringLiteral("ComboBox48");
inline const QString temperature = QStringLiteral("ComboBox49");
inline const QString meanPressure = QStringLiteral("ComboBox50");
inline const QString heartRate = QStringLiteral("ComboBox51");
inline const QString respiratoryRate = QStringLiteral("ComboBox52");
inline const QString oxygenation = QStringLiteral("ComboBox53");
inline const QString sodium = QStringLiteral("ComboBox54");
inline const QString potassium = QStringLiteral("ComboBox55");
inline const QString creatinine = QStringLiteral("ComboBox56");
inline const QString ph = QStringLiteral("ComboBox57");
inline const QString bicarbonate = QStringLiteral("ComboBox58");
inline const QString haematocrit = QStringLiteral("ComboBox59");
inline const QString leucocytes = QStringLiteral("ComboBox60");
inline const QString glasgow = QStringLiteral("Edit1");
inline const QString points = QStringLiteral("Label16");
inline const QString calculate = QStringLiteral("BitBtn6");
inline const QString again = QStringLiteral("BitBtn7");
} // namespace apache2

namespace apache3 {
inline const QString page = QStringLiteral("TabSheet7");
inline const QString age = QStringLiteral("ComboBox61");
inline const QString chronic = QStringLiteral("ComboBox62");
inline const QString commands = QStringLiteral("ComboBox63");
inline const QString painLocalisation = QStringLiteral("ComboBox64");
inline const QString flexion = QStringLiteral("ComboBox65");
inline const QString decerebration = QStringLiteral("ComboBox66");
inline const QString pco2 = QStringLiteral("ComboBox67");
inline const QString ph = QStringLiteral("ComboBox68");
inline const QString heartRate = QStringLiteral("ComboBox69");
inline const QString meanPressure = QStringLiteral("ComboBox70");
inline const QString temperature = QStringLiteral("ComboBox71");
inline const QString respiratoryRate = QStringLiteral("ComboBox72");
inline const QString pao2 = QStringLiteral("ComboBox73");
inline const QString aado2 = QStringLiteral("ComboBox74");
inline const QString haematocrit = QStringLiteral("ComboBox75");
inline const QString leucocytes = QStringLiteral("ComboBox76");
inline const QString creatinine = QStringLiteral("ComboBox77");
inline const QString diuresis = QStringLiteral("ComboBox78");
inline const QString urea = QStringLiteral("ComboBox79");
inline const QString sodium = QStringLiteral("ComboBox80");
inline const QString albumin = QStringLiteral("ComboBox81");
inline const QString bilirubin = QStringLiteral("ComboBox82");
inline const QString glucose = QStringLiteral("ComboBox83");
// categories names the tab control that apache3Layout fills with the two category tabs,
// nonOperatedTab first and operatedTab second, each holding one of the two check lists below.
inline const QString categories = QStringLiteral("PageControl2");
inline const QString nonOperatedTab = QStringLiteral("TabSheet8");
inline const QString operatedTab = QStringLiteral("TabSheet9");
inline const QString nonOperated = QStringLiteral("CheckListBox1");
inline const QString operated = QStringLiteral("CheckListBox2");
// points, mortality and stay are the three result labels apache3Layout sets side by side; points
// is also the page's total label and the other two take the grade tables' texts.
inline const QString points = QStringLiteral("Label23");
inline const QString mortality = QStringLiteral("Label24");
inline const QString stay = QStringLiteral("Label25");
// calculate and again are the names the APACHE III page definition gives its two buttons.
inline const QString calculate = QStringLiteral("BitBtn10");
inline const QString again = QStringLiteral("BitBtn11");
} // namespace apache3

} // namespace tes::scales::names
