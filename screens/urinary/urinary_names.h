/*
 * Maps readable role names onto the object names the urinary screen's widgets carry, so the screen
 * definition and page builders can name a widget by its role instead of a name such as
 * "ComboBox12". Each constant is an inline const QString, so every file that includes the header
 * shares one definition. Groups follow tab order. Within each group come the title, the result
 * label, the calculate and again buttons, and then the sign selectors. The combo box numbers run
 * on unbroken from one page to the next.
 */
#pragma once
// The urinary screen's controls: one alias per object name.

#include <QString>

namespace tes::kidney::names {

// The dialog's own object name, the same string form8.cpp passes literally as its screen name.
inline const QString form = QStringLiteral("Form8");
// The tab widget holding the five pages; urinaryScreen gives it as the name of its only group.
inline const QString pages = QStringLiteral("PageControl1");

// Acute versus exacerbated chronic glomerulonephritis.
inline const QString exacerbationPage = QStringLiteral("TabSheet1");
// Titles and results are not numbered in pairs: Label1 to Label3 are the first three titles, while
// Label4 to Label6 are their results.
inline const QString exacerbationTitle = QStringLiteral("Label1");
inline const QString exacerbationResult = QStringLiteral("Label4");
inline const QString exacerbationCalc = QStringLiteral("BitBtn1");
inline const QString exacerbationAgain = QStringLiteral("BitBtn2");
// Ten sign selectors for this page, ComboBox1 to ComboBox10.
inline const QString streptococcalLink = QStringLiteral("ComboBox1");
inline const QString antibodyTitreRise = QStringLiteral("ComboBox2");
inline const QString exacerbationUrineGravity = QStringLiteral("ComboBox3");
inline const QString haematuriaToProteinuria = QStringLiteral("ComboBox4");
inline const QString proteinFractions = QStringLiteral("ComboBox5");
inline const QString exacerbationAnaemia = QStringLiteral("ComboBox6");
inline const QString leftVentricularHypertrophy = QStringLiteral("ComboBox7");
inline const QString angioretinopathy = QStringLiteral("ComboBox8");
inline const QString kidneySizeUltrasound = QStringLiteral("ComboBox9");
inline const QString exacerbationAzotaemia = QStringLiteral("ComboBox10");

// Acute glomerulonephritis versus acute pyelonephritis.
inline const QString pyelonephritisPage = QStringLiteral("TabSheet2");
// Second title and second result label: Label2 and Label5.
inline const QString pyelonephritisTitle = QStringLiteral("Label2");
inline const QString pyelonephritisResult = QStringLiteral("Label5");
inline const QString pyelonephritisCalc = QStringLiteral("BitBtn3");
inline const QString pyelonephritisAgain = QStringLiteral("BitBtn4");
// Ten sign selectors, ComboBox11 to ComboBox20.
inline const QString loinPain = QStringLiteral("ComboBox11");
inline const QString pyelonephritisDysuria = QStringLiteral("ComboBox12");
inline const QString pyelonephritisChills = QStringLiteral("ComboBox13");
inline const QString pyelonephritisOedema = QStringLiteral("ComboBox14");
inline const QString pyelonephritisLeucocyturia = QStringLiteral("ComboBox15");
inline const QString pyelonephritisBacteriuria = QStringLiteral("ComboBox16");
inline const QString pyelonephritisHaematuria = QStringLiteral("ComboBox17");
inline const QString nephroticSyndrome = QStringLiteral("ComboBox18");
inline const QString urineFindings = QStringLiteral("ComboBox19");
inline const QString pyelonephritisUltrasound = QStringLiteral("ComboBox20");

// Two sections on one page: acute glomerulonephritis versus acute renal
// failure, and versus congestive kidney.
inline const QString failureStasisPage = QStringLiteral("TabSheet3");
// The first section on this page has the usual title, result and button set. The second section
// has no title constant of its own.
inline const QString renalFailureTitle = QStringLiteral("Label3");
inline const QString renalFailureResult = QStringLiteral("Label6");
inline const QString renalFailureCalc = QStringLiteral("BitBtn5");
inline const QString renalFailureAgain = QStringLiteral("BitBtn6");
// Nine renal-failure signs, ComboBox21 to ComboBox29.
inline const QString renalFailureHistory = QStringLiteral("ComboBox21");
inline const QString latentPeriod = QStringLiteral("ComboBox22");
inline const QString earlyOedema = QStringLiteral("ComboBox23");
inline const QString earlyHypertension = QStringLiteral("ComboBox24");
inline const QString creatinineUrea = QStringLiteral("ComboBox25");
inline const QString renalFailureHaematuria = QStringLiteral("ComboBox26");
inline const QString renalFailureUrineGravity = QStringLiteral("ComboBox27");
inline const QString urineSodium = QStringLiteral("ComboBox28");
inline const QString castsAndTubularCells = QStringLiteral("ComboBox29");
// The only group box named in this header. The stasis result and buttons that follow, Label7 and
// BitBtn7/BitBtn8, continue the numbering of the section above.
inline const QString stasisSigns = QStringLiteral("GroupBox7");
inline const QString stasisResult = QStringLiteral("Label7");
inline const QString stasisCalc = QStringLiteral("BitBtn7");
inline const QString stasisAgain = QStringLiteral("BitBtn8");
// Five stasis signs, ComboBox30 to ComboBox34.
inline const QString stasisHistory = QStringLiteral("ComboBox30");
inline const QString skinColour = QStringLiteral("ComboBox31");
inline const QString oedemaPattern = QStringLiteral("ComboBox32");
inline const QString pulse = QStringLiteral("ComboBox33");
inline const QString stasisUrinalysis = QStringLiteral("ComboBox34");

// The four forms of chronic glomerulonephritis.
inline const QString formsPage = QStringLiteral("TabSheet4");
// From this page on, title and result take consecutive labels: Label8 and Label9 here, Label10 and
// Label11 on the last page.
inline const QString formsTitle = QStringLiteral("Label8");
inline const QString formsResult = QStringLiteral("Label9");
inline const QString formsCalc = QStringLiteral("BitBtn9");
inline const QString formsAgain = QStringLiteral("BitBtn10");
// Eleven signs, ComboBox35 to ComboBox45. Per the page's about text, each votes for one of four
// forms rather than one of two conclusions.
inline const QString formsHypertension = QStringLiteral("ComboBox35");
inline const QString formsOedema = QStringLiteral("ComboBox36");
inline const QString formsHaematuria = QStringLiteral("ComboBox37");
inline const QString albuminuria = QStringLiteral("ComboBox38");
inline const QString cylindruria = QStringLiteral("ComboBox39");
inline const QString formsAzotaemia = QStringLiteral("ComboBox40");
inline const QString hypoproteinaemia = QStringLiteral("ComboBox41");
inline const QString hypercholesterolaemia = QStringLiteral("ComboBox42");
inline const QString formsAnaemia = QStringLiteral("ComboBox43");
inline const QString fundusVessels = QStringLiteral("ComboBox44");
inline const QString kidneyFunction = QStringLiteral("ComboBox45");

// Chronic glomerulonephritis versus chronic pyelonephritis.
inline const QString chronicPage = QStringLiteral("TabSheet5");
inline const QString chronicTitle = QStringLiteral("Label10");
inline const QString chronicResult = QStringLiteral("Label11");
inline const QString chronicCalc = QStringLiteral("BitBtn11");
inline const QString chronicAgain = QStringLiteral("BitBtn12");
// Fifteen signs, ComboBox46 to ComboBox60, the largest set on any page.
inline const QString chronicHistory = QStringLiteral("ComboBox46");
inline const QString lumbarPain = QStringLiteral("ComboBox47");
inline const QString chronicDysuria = QStringLiteral("ComboBox48");
inline const QString bodyTemperature = QStringLiteral("ComboBox49");
inline const QString chronicChills = QStringLiteral("ComboBox50");
inline const QString chronicLeucocyturia = QStringLiteral("ComboBox51");
inline const QString chronicBacteriuria = QStringLiteral("ComboBox52");
inline const QString chronicHaematuria = QStringLiteral("ComboBox53");
inline const QString urineReaction = QStringLiteral("ComboBox54");
inline const QString proteinuria = QStringLiteral("ComboBox55");
inline const QString oedemaSyndrome = QStringLiteral("ComboBox56");
inline const QString toxicGranulation = QStringLiteral("ComboBox57");
inline const QString antibioticResponse = QStringLiteral("ComboBox58");
inline const QString asymmetricKidneys = QStringLiteral("ComboBox59");
inline const QString pelvicalycealSystem = QStringLiteral("ComboBox60");

} // namespace tes::kidney::names
