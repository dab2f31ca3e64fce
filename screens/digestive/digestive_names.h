#pragma once
// The gastrointestinal screen's controls, each named once: the alias is what
// the pages, hooks and tests use; the string is the control's object name.
// Selectors that only the data tables mention are named there.

#include <QString>

namespace tes::gi::names {

// The screen, its side buttons and page groups.
inline const QString screen = QStringLiteral("Form9");
inline const QString stomachButton = QStringLiteral("BitBtn1");
inline const QString intestineButton = QStringLiteral("BitBtn6");
inline const QString liverButton = QStringLiteral("BitBtn13");
inline const QString stomachGroup = QStringLiteral("PageControl1");
inline const QString intestineGroup = QStringLiteral("PageControl2");
inline const QString liverGroup = QStringLiteral("PageControl3");

// Functional dyspepsia versus peptic ulcer.
inline const QString dyspepsiaPage = QStringLiteral("TabSheet1");
inline const QString dyspepsiaCalc = QStringLiteral("BitBtn2");
inline const QString dyspepsiaAgain = QStringLiteral("BitBtn3");
inline const QString dyspepsiaResult = QStringLiteral("Label2");
inline const QString localTenderness = QStringLiteral("ComboBox13"); // its Again prompt differs

// Benign versus malignant gastric ulcer.
inline const QString ulcerPage = QStringLiteral("TabSheet2");
inline const QString ulcerCalc = QStringLiteral("BitBtn4");
inline const QString ulcerAgain = QStringLiteral("BitBtn5");
inline const QString ulcerResult = QStringLiteral("Label4");

// Chronic enteritis versus chronic non-ulcerative colitis.
inline const QString enteritisPage = QStringLiteral("TabSheet3");
inline const QString enteritisCalc = QStringLiteral("BitBtn7");
inline const QString enteritisAgain = QStringLiteral("BitBtn8");
inline const QString enteritisResult = QStringLiteral("Label6");
inline const QString steatorrhoea = QStringLiteral("ComboBox33"); // its Again prompt differs

// Enteral versus pancreatic insufficiency.
inline const QString insufficiencyPage = QStringLiteral("TabSheet4");
inline const QString insufficiencyCalc = QStringLiteral("BitBtn9");
inline const QString insufficiencyAgain = QStringLiteral("BitBtn10");
inline const QString insufficiencyResult = QStringLiteral("Label8");
inline const QString absorption = QStringLiteral("ComboBox62"); // its Again prompt differs

// Colonic dyskinesia versus chronic colitis.
inline const QString dyskinesiaPage = QStringLiteral("TabSheet5");
inline const QString dyskinesiaCalc = QStringLiteral("BitBtn11");
inline const QString dyskinesiaAgain = QStringLiteral("BitBtn12");
inline const QString dyskinesiaResult = QStringLiteral("Label10");

// Autoimmune versus chronic viral hepatitis.
inline const QString hepatitisPage = QStringLiteral("TabSheet6");
inline const QString hepatitisCalc = QStringLiteral("BitBtn14");
inline const QString hepatitisAgain = QStringLiteral("BitBtn15");
inline const QString hepatitisResult = QStringLiteral("Label12");

// Active versus inactive phase of cirrhosis.
inline const QString cirrhosisPhasePage = QStringLiteral("TabSheet7");
inline const QString cirrhosisPhaseCalc = QStringLiteral("BitBtn16");
inline const QString cirrhosisPhaseAgain = QStringLiteral("BitBtn17");
inline const QString cirrhosisPhaseResult = QStringLiteral("Label14");

// Chronic alcohol intoxication.
inline const QString alcoholPage = QStringLiteral("TabSheet8");
inline const QString alcoholCalc = QStringLiteral("BitBtn18");
inline const QString alcoholAgain = QStringLiteral("BitBtn19");
inline const QString alcoholVerdict = QStringLiteral("Label20");
inline const QString alcoholScore = QStringLiteral("Label21");
inline const QString gammaGt = QStringLiteral("Edit1");
inline const QString aspartateAminotransferase = QStringLiteral("Edit2");
inline const QString alkalinePhosphatase = QStringLiteral("Edit3");
inline const QString meanCellVolume = QStringLiteral("Edit4");
inline const QString obesity = QStringLiteral("CheckBox1");
inline const QString underweight = QStringLiteral("CheckBox2");
inline const QString hypertension = QStringLiteral("CheckBox3");
inline const QString tremor = QStringLiteral("CheckBox4");
inline const QString polyneuropathy = QStringLiteral("CheckBox5");
inline const QString muscleAtrophy = QStringLiteral("CheckBox6");
inline const QString facialHyperaemia = QStringLiteral("CheckBox7");
inline const QString hyperhidrosis = QStringLiteral("CheckBox8");
inline const QString parotidEnlargement = QStringLiteral("CheckBox9");
inline const QString coatedTongue = QStringLiteral("CheckBox10");
inline const QString tattoo = QStringLiteral("CheckBox11");
inline const QString dupuytren = QStringLiteral("CheckBox12");
inline const QString conjunctivalCongestion = QStringLiteral("CheckBox13");
inline const QString hepatomegaly = QStringLiteral("CheckBox14");
inline const QString telangiectasia = QStringLiteral("CheckBox15");
inline const QString palmarErythema = QStringLiteral("CheckBox16");
inline const QString gynaecomastia = QStringLiteral("CheckBox17");

// Liver cirrhosis versus congestive liver.
inline const QString congestivePage = QStringLiteral("TabSheet9");
inline const QString congestiveCalc = QStringLiteral("BitBtn20");
inline const QString congestiveAgain = QStringLiteral("BitBtn21");
inline const QString congestiveResult = QStringLiteral("Label23");
inline const QString cirrhosisShare = QStringLiteral("Label26");
inline const QString congestiveShare = QStringLiteral("Label27");
inline const QString cirrhosisBar = QStringLiteral("ProgressBar1");
inline const QString congestiveBar = QStringLiteral("ProgressBar2");

} // namespace tes::gi::names
