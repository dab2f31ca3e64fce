/*
 * Gives each control of the cardiovascular form a readable alias for its object name, grouped by
 * page. The screen definition and the page builders pass these strings as name fields, so the
 * string value is what identifies a control. Renaming an alias only touches its users; changing a
 * value changes the name every user passes. As C++17 inline variables, each constant has one
 * definition shared by every file that includes the header.
 */
#pragma once
// The cardiovascular screen's controls: one alias per object name.

#include <QString>
#include <QStringList>

namespace tes::cardio::names {

// Passed as the screen definition's name, alongside its caption and size.
inline const QString form = QStringLiteral("Form6");
// Given to the screen definition as its groupPanel.
inline const QString groupPanel = QStringLiteral("Panel2");

// Side buttons and the page groups they show.
inline const QString heartFailureButton = QStringLiteral("BitBtn1");
// The side buttons are BitBtn1, BitBtn2 and BitBtn9. In the screen definition they show groups 0,
// 1 and 2, which are the heart failure, angina and infarction groups in that order.
inline const QString anginaButton = QStringLiteral("BitBtn2");
inline const QString infarctionButton = QStringLiteral("BitBtn9");
// Each group name fills one entry of the screen definition's groups list, and the buttons' shows
// indices refer to that list's order.
inline const QString heartFailureGroup = QStringLiteral("PageControl1");
inline const QString anginaGroup = QStringLiteral("PageControl2");
inline const QString infarctionGroup = QStringLiteral("PageControl3");

// Pages.
inline const QString heartFailurePage = QStringLiteral("TabSheet1");
// The exertional and microvascular pages belong to the angina group, the ECG and asthma pages to
// the infarction group; heartFailurePage is the only page of its group.
inline const QString exertionalPage = QStringLiteral("TabSheet2");
inline const QString microvascularPage = QStringLiteral("TabSheet3");
inline const QString ecgPage = QStringLiteral("TabSheet4");
inline const QString asthmaPage = QStringLiteral("TabSheet5");

// Heart failure: the New York classes into two memos.
inline const QString nyhaTitle = QStringLiteral("Label1");
inline const QString nyhaClassGroup = QStringLiteral("GroupBox1");
// Four class labels held as one list, Label2 through Label5 in that order, rather than as four
// separate aliases.
inline const QStringList nyhaClasses = {QStringLiteral("Label2"), QStringLiteral("Label3"), QStringLiteral("Label4"),
                                        QStringLiteral("Label5")};
inline const QString nyhaDefinitionGroup = QStringLiteral("GroupBox2");
inline const QString nyhaDefinition = QStringLiteral("Memo1");
inline const QString nyhaTermsGroup = QStringLiteral("GroupBox3");
inline const QString nyhaTerms = QStringLiteral("Memo2");
// A third memo beside the two that have group box aliases; it has no group box of its own.
inline const QString nyhaStore = QStringLiteral("Memo3");

// Heart failure in myocardial infarction: the Killip classes into two fields.
inline const QString killipPanel = QStringLiteral("Panel4");
inline const QString killipTitle = QStringLiteral("Label6");
inline const QString killipClassGroup = QStringLiteral("GroupBox4");
// Laid out like nyhaClasses: four labels, Label7 through Label10 in order.
inline const QStringList killipClasses = {QStringLiteral("Label7"), QStringLiteral("Label8"), QStringLiteral("Label9"),
                                          QStringLiteral("Label10")};
inline const QString frequencyGroup = QStringLiteral("GroupBox5");
// The two Killip values are edits, Edit1 and Edit2, each inside its own group box.
inline const QString frequency = QStringLiteral("Edit1");
inline const QString mortalityGroup = QStringLiteral("GroupBox6");
inline const QString mortality = QStringLiteral("Edit2");

// Exertional versus vasospastic angina.
inline const QString exertionalSigns = QStringLiteral("GroupBox7");
inline const QString exertionalResultGroup = QStringLiteral("GroupBox8");
// Becomes the exertional page config's resultLabel. Its object number comes after the caption and
// share labels.
inline const QString exertionalResult = QStringLiteral("Label16");
inline const QString exertionalPercent = QStringLiteral("GroupBox9");
// The object numbers interleave. Caption Label12 and share Label14 belong to exertional angina,
// the page's first conclusion; caption Label13 and share Label15 belong to vasospastic angina, the
// second.
inline const QString exertionalCaption = QStringLiteral("Label12");
inline const QString exertionalBar = QStringLiteral("ProgressBar1");
inline const QString exertionalShare = QStringLiteral("Label14");
inline const QString vasospasticCaption = QStringLiteral("Label13");
inline const QString vasospasticBar = QStringLiteral("ProgressBar2");
inline const QString vasospasticShare = QStringLiteral("Label15");
// Passed as the exertional page config's calc and again buttons.
inline const QString exertionalCalc = QStringLiteral("BitBtn3");
inline const QString exertionalAgain = QStringLiteral("BitBtn4");
// ComboBox1 to ComboBox8, in the same order as the entries of the exertional sign list.
inline const QString attackTrigger = QStringLiteral("ComboBox1");
inline const QString attackTime = QStringLiteral("ComboBox2");
inline const QString painRiseAndFall = QStringLiteral("ComboBox3");
inline const QString exertionalEcg = QStringLiteral("ComboBox4");
inline const QString exerciseTestAttack = QStringLiteral("ComboBox5");
inline const QString exerciseTolerance = QStringLiteral("ComboBox6");
inline const QString exertionalAngiography = QStringLiteral("ComboBox7");
inline const QString betaBlockerEffect = QStringLiteral("ComboBox8");

// Microvascular versus atherosclerotic angina.
inline const QString microvascularTitle = QStringLiteral("Label17");
inline const QString microvascularSigns = QStringLiteral("GroupBox10");
// Same pattern as the exertional block, shifted on: GroupBox10 to 12, Label17 to Label22,
// ProgressBar3 and 4, BitBtn5 and 6.
inline const QString microvascularResultGroup = QStringLiteral("GroupBox11");
inline const QString microvascularResult = QStringLiteral("Label18");
inline const QString microvascularPercent = QStringLiteral("GroupBox12");
inline const QString microvascularCaption = QStringLiteral("Label19");
inline const QString microvascularBar = QStringLiteral("ProgressBar3");
inline const QString microvascularShare = QStringLiteral("Label21");
inline const QString atheroscleroticCaption = QStringLiteral("Label20");
inline const QString atheroscleroticBar = QStringLiteral("ProgressBar4");
inline const QString atheroscleroticShare = QStringLiteral("Label22");
inline const QString microvascularCalc = QStringLiteral("BitBtn5");
inline const QString microvascularAgain = QStringLiteral("BitBtn6");
// ComboBox9 to ComboBox16, in the order of the microvascular sign list.
inline const QString riskFactors = QStringLiteral("ComboBox9");
inline const QString sex = QStringLiteral("ComboBox10");
inline const QString age = QStringLiteral("ComboBox11");
inline const QString atherosclerosisSigns = QStringLiteral("ComboBox12");
inline const QString nitrateEffect = QStringLiteral("ComboBox13");
inline const QString chestPain = QStringLiteral("ComboBox14");
inline const QString ergometrineOutput = QStringLiteral("ComboBox15");
inline const QString microvascularAngiography = QStringLiteral("ComboBox16");

// ECG in pulmonary embolism versus posterior diaphragmatic infarction (no
// conclusion label).
inline const QString ecgTitle = QStringLiteral("Label23");
inline const QString ecgSigns = QStringLiteral("GroupBox13");
// This block has only a percent group and no result group or result label, so the ECG page config
// leaves those fields unset.
inline const QString ecgPercent = QStringLiteral("GroupBox14");
// Caption Label26 pairs with share Label24, and caption Label27 with share Label25: the shares are
// numbered before their captions.
inline const QString embolismCaption = QStringLiteral("Label26");
inline const QString embolismBar = QStringLiteral("ProgressBar5");
inline const QString embolismShare = QStringLiteral("Label24");
inline const QString posteriorCaption = QStringLiteral("Label27");
inline const QString posteriorBar = QStringLiteral("ProgressBar6");
inline const QString posteriorShare = QStringLiteral("Label25");
inline const QString ecgCalc = QStringLiteral("BitBtn7");
inline const QString ecgAgain = QStringLiteral("BitBtn8");
// ComboBox17 to ComboBox21, the five ECG signs.
inline const QString qWave = QStringLiteral("ComboBox17");
inline const QString stSegment = QStringLiteral("ComboBox18");
inline const QString sWave = QStringLiteral("ComboBox19");
inline const QString rightAtrialStrain = QStringLiteral("ComboBox20");
inline const QString axisDeviation = QStringLiteral("ComboBox21");

// Bronchial versus cardiac asthma.
inline const QString asthmaTitle = QStringLiteral("Label28");
inline const QString asthmaSigns = QStringLiteral("GroupBox15");
inline const QString asthmaResultGroup = QStringLiteral("GroupBox16");
inline const QString asthmaResult = QStringLiteral("Label29");
inline const QString asthmaPercent = QStringLiteral("GroupBox17");
// Caption Label30 and share Label32 belong to bronchial asthma, the page's first conclusion;
// Label31 and Label33 belong to cardiac asthma.
inline const QString bronchialCaption = QStringLiteral("Label30");
inline const QString bronchialBar = QStringLiteral("ProgressBar7");
inline const QString bronchialShare = QStringLiteral("Label32");
inline const QString cardiacCaption = QStringLiteral("Label31");
inline const QString cardiacBar = QStringLiteral("ProgressBar8");
inline const QString cardiacShare = QStringLiteral("Label33");
// The asthma buttons follow BitBtn9, which is the infarction side button, and so start at
// BitBtn10.
inline const QString asthmaCalc = QStringLiteral("BitBtn10");
inline const QString asthmaAgain = QStringLiteral("BitBtn11");
// ComboBox22 to ComboBox36: fifteen selectors in the order of the asthma sign list.
inline const QString history = QStringLiteral("ComboBox22");
inline const QString asthmaAge = QStringLiteral("ComboBox23");
inline const QString appearance = QStringLiteral("ComboBox24");
inline const QString handsAndFeet = QStringLiteral("ComboBox25");
inline const QString posture = QStringLiteral("ComboBox26");
inline const QString dyspnoea = QStringLiteral("ComboBox27");
inline const QString lungAuscultation = QStringLiteral("ComboBox28");
inline const QString heartAuscultation = QStringLiteral("ComboBox29");
inline const QString sputum = QStringLiteral("ComboBox30");
inline const QString eosinophilsInSputum = QStringLiteral("ComboBox31");
inline const QString redCellsInSputum = QStringLiteral("ComboBox32");
inline const QString asthmaEcg = QStringLiteral("ComboBox33");
inline const QString chestXRay = QStringLiteral("ComboBox34");
inline const QString nitroglycerin = QStringLiteral("ComboBox35");
inline const QString furosemide = QStringLiteral("ComboBox36");

} // namespace tes::cardio::names
