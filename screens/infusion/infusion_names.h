#pragma once
// Every control of the infusion therapy screen that formulas, page builders
// and tests name, declared once: a domain alias for its object name.

namespace tes::infusion::names {

// The screen and its pages
inline constexpr char screen[] = "Form7";
inline constexpr char pages[] = "PageControl1";
inline constexpr char redfordPage[] = "TabSheet1";
inline constexpr char burnsPage[] = "TabSheet2";
inline constexpr char bloodLossPage[] = "TabSheet4";
inline constexpr char nutritionPage[] = "TabSheet3";

// Redford nomogram: data
inline constexpr char redfordHeading[] = "Label1";
inline constexpr char redfordAge[] = "ComboBox1";
inline constexpr char redfordWeight[] = "Edit1";
inline constexpr char redfordRespRate[] = "Edit2";
inline constexpr char redfordTemperature[] = "ComboBox2";
inline constexpr char redfordParesis[] = "RadioGroup1";
inline constexpr char redfordVomiting[] = "CheckBox1";
inline constexpr char redfordDetox[] = "CheckBox2";
// Redford nomogram: normal values of the age
inline constexpr char normalWeight[] = "Edit3";
inline constexpr char normalNeed[] = "Edit4";
inline constexpr char normalRespRate[] = "Edit5";
inline constexpr char normalDiuresis[] = "Edit6";
inline constexpr char normalHaematocrit[] = "Edit27";
// Redford nomogram: conclusion
inline constexpr char redfordResultCaption[] = "Label2";
inline constexpr char redfordResult[] = "Label3";
inline constexpr char redfordCalc[] = "BitBtn1";
inline constexpr char redfordAgain[] = "BitBtn2";

// Burns, adults
inline constexpr char adultWeight[] = "Edit7";
inline constexpr char adultPercent[] = "Edit8";
inline constexpr char evansDay[] = "Edit9";
inline constexpr char evansColloids[] = "Edit10";
inline constexpr char evansCrystalloids[] = "Edit11";
inline constexpr char evansGlucose[] = "Edit12";
inline constexpr char moore48h[] = "Edit13";
inline constexpr char mooreFirst12h[] = "Edit14";
inline constexpr char mooreNext12h[] = "Edit15";
inline constexpr char mooreNext24h[] = "Edit16";
inline constexpr char adultCalc[] = "BitBtn3";
inline constexpr char adultAgain[] = "BitBtn4";

// Burns, children
inline constexpr char childAge[] = "ComboBox3";
inline constexpr char childWeight[] = "Edit23";
inline constexpr char childPercent[] = "Edit24";
inline constexpr char childNeed[] = "Edit17";
inline constexpr char darrowDay[] = "Edit18";
inline constexpr char darrowColloids[] = "Edit19";
inline constexpr char darrowCrystalloids[] = "Edit20";
inline constexpr char darrowFirst8h[] = "Edit21";
inline constexpr char darrowNext16h[] = "Edit22";
inline constexpr char childCalc[] = "BitBtn5";
inline constexpr char childAgain[] = "BitBtn6";

// Blood-loss replacement
inline constexpr char heartRate[] = "Edit30";
inline constexpr char systolicPressure[] = "Edit31";
inline constexpr char lossWeight[] = "Edit34";
inline constexpr char lossSex[] = "RadioGroup5";
inline constexpr char lossHaematocrit[] = "Edit32";
inline constexpr char lossHaemoglobin[] = "Edit33";
inline constexpr char lossCount[] = "BitBtn8";
inline constexpr char shockIndexLines[] = "Memo2";
inline constexpr char haematocritLines[] = "Memo3";
inline constexpr char haemoglobinLines[] = "Memo4";

// Parenteral nutrition
inline constexpr char nutritionWeight[] = "Edit25";
inline constexpr char nitrogen[] = "Edit26";
inline constexpr char nutritionHeight[] = "Edit28";
inline constexpr char nutritionAge[] = "Edit29";
inline constexpr char nutritionSex[] = "RadioGroup2";
inline constexpr char temperatureFactor[] = "RadioGroup3";
inline constexpr char injuryFactor[] = "RadioGroup4";
inline constexpr char nutritionCalc[] = "BitBtn7";
inline constexpr char nutritionLines[] = "Memo1";

} // namespace tes::infusion::names
