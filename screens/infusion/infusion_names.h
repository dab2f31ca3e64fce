/*
 * Names the infusion screen, its page group, its four pages and the controls on each page, grouped
 * by page. The page builders pass the same alias when they declare a control, when they place it
 * in the layout tree and when they wire its buttons, so one string identifies a control
 * throughout.
 */
#pragma once
// Every control of the infusion therapy screen that formulas, page builders
// and tests name, declared once: a domain alias for its object name.

#include <QString>

namespace tes::infusion::names {

// The screen and its pages
inline const QString screen = QStringLiteral("Form7");
// The single page group; infusionScreen lists its pages in the order Redford, burns, blood loss,
// nutrition.
inline const QString pages = QStringLiteral("PageControl1");
inline const QString redfordPage = QStringLiteral("TabSheet1");
inline const QString burnsPage = QStringLiteral("TabSheet2");
// The sheet numbers do not follow that order: blood loss is TabSheet4 and nutrition is TabSheet3.
inline const QString bloodLossPage = QStringLiteral("TabSheet4");
inline const QString nutritionPage = QStringLiteral("TabSheet3");

// Redford nomogram: data
inline const QString redfordHeading = QStringLiteral("Label1");
// The age and temperature controls are selectors whose items come from redfordAgeRows() and
// redfordTemperatures().
inline const QString redfordAge = QStringLiteral("ComboBox1");
inline const QString redfordWeight = QStringLiteral("Edit1");
inline const QString redfordRespRate = QStringLiteral("Edit2");
inline const QString redfordTemperature = QStringLiteral("ComboBox2");
// A radio group whose items come from paresisItems(); the two controls below it are check boxes.
inline const QString redfordParesis = QStringLiteral("RadioGroup1");
inline const QString redfordVomiting = QStringLiteral("CheckBox1");
inline const QString redfordDetox = QStringLiteral("CheckBox2");
// Redford nomogram: normal values of the age
inline const QString normalWeight = QStringLiteral("Edit3");
inline const QString normalNeed = QStringLiteral("Edit4");
inline const QString normalRespRate = QStringLiteral("Edit5");
inline const QString normalDiuresis = QStringLiteral("Edit6");
inline const QString normalHaematocrit = QStringLiteral("Edit27");
// Redford nomogram: conclusion
inline const QString redfordResultCaption = QStringLiteral("Label2");
inline const QString redfordResult = QStringLiteral("Label3");
// The Calculate and Again buttons are made by cycle() from the page's actions, not from its
// controls list; the same holds for the other button names below.
inline const QString redfordCalc = QStringLiteral("BitBtn1");
inline const QString redfordAgain = QStringLiteral("BitBtn2");

// Burns, adults
inline const QString adultWeight = QStringLiteral("Edit7");
inline const QString adultPercent = QStringLiteral("Edit8");
inline const QString evansDay = QStringLiteral("Edit9");
inline const QString evansColloids = QStringLiteral("Edit10");
inline const QString evansCrystalloids = QStringLiteral("Edit11");
inline const QString evansGlucose = QStringLiteral("Edit12");
inline const QString moore48h = QStringLiteral("Edit13");
inline const QString mooreFirst12h = QStringLiteral("Edit14");
inline const QString mooreNext12h = QStringLiteral("Edit15");
inline const QString mooreNext24h = QStringLiteral("Edit16");
inline const QString adultCalc = QStringLiteral("BitBtn3");
inline const QString adultAgain = QStringLiteral("BitBtn4");

// Burns, children
inline const QString childAge = QStringLiteral("ComboBox3");
inline const QString childWeight = QStringLiteral("Edit23");
inline const QString childPercent = QStringLiteral("Edit24");
// An output field, written when an age is chosen in the child age selector.
inline const QString childNeed = QStringLiteral("Edit17");
inline const QString darrowDay = QStringLiteral("Edit18");
inline const QString darrowColloids = QStringLiteral("Edit19");
inline const QString darrowCrystalloids = QStringLiteral("Edit20");
inline const QString darrowFirst8h = QStringLiteral("Edit21");
inline const QString darrowNext16h = QStringLiteral("Edit22");
inline const QString childCalc = QStringLiteral("BitBtn5");
inline const QString childAgain = QStringLiteral("BitBtn6");

// Blood-loss replacement
inline const QString heartRate = QStringLiteral("Edit30");
inline const QString systolicPressure = QStringLiteral("Edit31");
inline const QString lossWeight = QStringLiteral("Edit34");
// This and nutritionSex are also given to the screen table as each page's sexChoice.
inline const QString lossSex = QStringLiteral("RadioGroup5");
inline const QString lossHaematocrit = QStringLiteral("Edit32");
inline const QString lossHaemoglobin = QStringLiteral("Edit33");
// A single button with no Again partner.
inline const QString lossCount = QStringLiteral("BitBtn8");
// The three estimate boxes are created as editable; the page only writes into them.
inline const QString shockIndexLines = QStringLiteral("Memo2");
inline const QString haematocritLines = QStringLiteral("Memo3");
inline const QString haemoglobinLines = QStringLiteral("Memo4");

// Parenteral nutrition
inline const QString nutritionWeight = QStringLiteral("Edit25");
inline const QString nitrogen = QStringLiteral("Edit26");
inline const QString nutritionHeight = QStringLiteral("Edit28");
inline const QString nutritionAge = QStringLiteral("Edit29");
inline const QString nutritionSex = QStringLiteral("RadioGroup2");
// The items of these two radio groups come from temperatureFactors() and injuryFactors().
inline const QString temperatureFactor = QStringLiteral("RadioGroup3");
inline const QString injuryFactor = QStringLiteral("RadioGroup4");
inline const QString nutritionCalc = QStringLiteral("BitBtn7");
// Unlike the blood-loss boxes, this box is created read-only.
inline const QString nutritionLines = QStringLiteral("Memo1");

} // namespace tes::infusion::names
