#pragma once
// The cardiovascular screen's controls: one alias per object name.

#include <QString>
#include <QStringList>

namespace tes::cardio::names {

inline const QString form = "Form6";

// Side buttons and the page groups they show.
inline const QString heartFailureButton = "BitBtn1";
inline const QString anginaButton = "BitBtn2";
inline const QString infarctionButton = "BitBtn9";
inline const QString heartFailureGroup = "PageControl1";
inline const QString anginaGroup = "PageControl2";
inline const QString infarctionGroup = "PageControl3";

// Pages.
inline const QString heartFailurePage = "TabSheet1";
inline const QString exertionalPage = "TabSheet2";
inline const QString microvascularPage = "TabSheet3";
inline const QString ecgPage = "TabSheet4";
inline const QString asthmaPage = "TabSheet5";

// Heart failure: the New York classes into two memos.
inline const QString nyhaTitle = "Label1";
inline const QString nyhaClassGroup = "GroupBox1";
inline const QStringList nyhaClasses = {"Label2", "Label3", "Label4", "Label5"};
inline const QString nyhaDefinitionGroup = "GroupBox2";
inline const QString nyhaDefinition = "Memo1";
inline const QString nyhaTermsGroup = "GroupBox3";
inline const QString nyhaTerms = "Memo2";
inline const QString nyhaStore = "Memo3";

// Heart failure in myocardial infarction: the Killip classes into two fields.
inline const QString killipPanel = "Panel4";
inline const QString killipTitle = "Label6";
inline const QString killipClassGroup = "GroupBox4";
inline const QStringList killipClasses = {"Label7", "Label8", "Label9", "Label10"};
inline const QString frequencyGroup = "GroupBox5";
inline const QString frequency = "Edit1";
inline const QString mortalityGroup = "GroupBox6";
inline const QString mortality = "Edit2";

// Exertional versus vasospastic angina.
inline const QString exertionalSigns = "GroupBox7";
inline const QString exertionalResultGroup = "GroupBox8";
inline const QString exertionalResult = "Label16";
inline const QString exertionalPercent = "GroupBox9";
inline const QString exertionalCaption = "Label12";
inline const QString exertionalBar = "ProgressBar1";
inline const QString exertionalShare = "Label14";
inline const QString vasospasticCaption = "Label13";
inline const QString vasospasticBar = "ProgressBar2";
inline const QString vasospasticShare = "Label15";
inline const QString exertionalCalc = "BitBtn3";
inline const QString exertionalAgain = "BitBtn4";

// Microvascular versus atherosclerotic angina.
inline const QString microvascularTitle = "Label17";
inline const QString microvascularSigns = "GroupBox10";
inline const QString microvascularResultGroup = "GroupBox11";
inline const QString microvascularResult = "Label18";
inline const QString microvascularPercent = "GroupBox12";
inline const QString microvascularCaption = "Label19";
inline const QString microvascularBar = "ProgressBar3";
inline const QString microvascularShare = "Label21";
inline const QString atheroscleroticCaption = "Label20";
inline const QString atheroscleroticBar = "ProgressBar4";
inline const QString atheroscleroticShare = "Label22";
inline const QString microvascularCalc = "BitBtn5";
inline const QString microvascularAgain = "BitBtn6";

// ECG in pulmonary embolism versus posterior diaphragmatic infarction (no
// conclusion label).
inline const QString ecgTitle = "Label23";
inline const QString ecgSigns = "GroupBox13";
inline const QString ecgPercent = "GroupBox14";
inline const QString embolismCaption = "Label26";
inline const QString embolismBar = "ProgressBar5";
inline const QString embolismShare = "Label24";
inline const QString posteriorCaption = "Label27";
inline const QString posteriorBar = "ProgressBar6";
inline const QString posteriorShare = "Label25";
inline const QString ecgCalc = "BitBtn7";
inline const QString ecgAgain = "BitBtn8";

// Bronchial versus cardiac asthma.
inline const QString asthmaTitle = "Label28";
inline const QString asthmaSigns = "GroupBox15";
inline const QString asthmaResultGroup = "GroupBox16";
inline const QString asthmaResult = "Label29";
inline const QString asthmaPercent = "GroupBox17";
inline const QString bronchialCaption = "Label30";
inline const QString bronchialBar = "ProgressBar7";
inline const QString bronchialShare = "Label32";
inline const QString cardiacCaption = "Label31";
inline const QString cardiacBar = "ProgressBar8";
inline const QString cardiacShare = "Label33";
inline const QString asthmaCalc = "BitBtn10";
inline const QString asthmaAgain = "BitBtn11";

} // namespace tes::cardio::names
