/*
 * Declares the object names of the controls on Form3, Form4 and Form5 as inline QString constants,
 * grouped by page in nested namespaces. Names are unique within one screen but repeat across
 * screens: TabSheet1, GroupBox1 and Label1 each appear on all three, so a name alone does not
 * identify a control without its screen. Numbering runs screen-wide across pages, which is why the
 * pneumonia pages' combo boxes run 1 to 10 and then 11 to 18. Being inline, each constant is one
 * object shared by every file that includes the header.
 */
#pragma once
// The controls of the respiratory screen `Form3` and of the two screens it
// opens, the pneumonia screen `Form4` and the ventilation screen `Form5`:
// each declared once, by what it is on its page.

#include <QString>

namespace tes::respiratory::names {

// Each of the three screens keeps its pages in one group of this name.
inline const QString pageGroup = QStringLiteral("PageControl1");

// Form3, the respiratory screen.
inline const QString respiratoryScreen = QStringLiteral("Form3");
// Buttons on Form3 that belong to no page. Form3's BitBtn numbers are shared with the pages'
// buttons (2 to 5, 7, 8, 10 and 11), so a new button must take a number unused anywhere on the
// screen.
inline const QString diagnosticsButton = QStringLiteral("BitBtn1");
inline const QString pneumoniaButton = QStringLiteral("BitBtn6");
inline const QString ventilationButton = QStringLiteral("BitBtn9");

namespace breathing {
// Twelve pattern labels, Label1 to Label12, in GroupBox1, plus a description memo in GroupBox2 and
// a second memo named store. This page has no combo boxes and no calculate button.
inline const QString page = QStringLiteral("TabSheet1");
inline const QString patterns = QStringLiteral("GroupBox1"); // the items; a move over it clears the description
inline const QString descriptionGroup = QStringLiteral("GroupBox2");
inline const QString description = QStringLiteral("Memo1");
inline const QString store = QStringLiteral("Memo2");
inline const QString tachypnoea = QStringLiteral("Label1");
inline const QString dyspnoea = QStringLiteral("Label2");
inline const QString hyperpnoea = QStringLiteral("Label3");
inline const QString hyperventilation = QStringLiteral("Label4");
inline const QString hypoventilation = QStringLiteral("Label5");
inline const QString bradypnoea = QStringLiteral("Label6");
inline const QString cheyneStokes = QStringLiteral("Label7");
inline const QString biot = QStringLiteral("Label8");
inline const QString kussmaul = QStringLiteral("Label9");
inline const QString centralHyperventilation = QStringLiteral("Label10");
inline const QString ataxic = QStringLiteral("Label11");
inline const QString apneustic = QStringLiteral("Label12");
} // namespace breathing

namespace spirogram {
// Nine measure labels, Label13 to Label21, in GroupBox3, and one normal-value label in GroupBox4.
// These are followed by a tally of seven combo boxes in GroupBox5, whose result label is in a
// panel, Panel2, not in a group box as on the other tally pages.
inline const QString page = QStringLiteral("TabSheet2");
inline const QString measures = QStringLiteral("GroupBox3"); // the items; a move over it clears the normal value
inline const QString tidalVolume = QStringLiteral("Label13");
inline const QString inspiratoryReserve = QStringLiteral("Label14");
inline const QString expiratoryReserve = QStringLiteral("Label15");
inline const QString residualVolume = QStringLiteral("Label16");
inline const QString vitalCapacity = QStringLiteral("Label17");
inline const QString totalCapacity = QStringLiteral("Label18");
inline const QString forcedExpiration = QStringLiteral("Label19");
inline const QString inspiratoryCapacity = QStringLiteral("Label20");
inline const QString functionalResidualCapacity = QStringLiteral("Label21");
inline const QString normGroup = QStringLiteral("GroupBox4");
inline const QString normalValue = QStringLiteral("Label22");
inline const QString tallyGroup = QStringLiteral("GroupBox5");
// Combo boxes 1 to 7 belong to this page; Form3's next page continues at ComboBox8.
inline const QString fvc = QStringLiteral("ComboBox1");
inline const QString fev1 = QStringLiteral("ComboBox2");
inline const QString fev1ToFvc = QStringLiteral("ComboBox3");
inline const QString fef = QStringLiteral("ComboBox4");
inline const QString frc = QStringLiteral("ComboBox5");
inline const QString rv = QStringLiteral("ComboBox6");
inline const QString tlc = QStringLiteral("ComboBox7");
inline const QString resultPanel = QStringLiteral("Panel2");
inline const QString result = QStringLiteral("Label23");
// BitBtn2 and BitBtn3 continue Form3's screen-wide numbering after diagnosticsButton's BitBtn1.
inline const QString calculate = QStringLiteral("BitBtn2");
inline const QString again = QStringLiteral("BitBtn3");
} // namespace spirogram

namespace hypertension {
// Nine sign combo boxes, 8 to 16, in GroupBox6, with one result label in GroupBox7 and a calculate
// and again button pair.
inline const QString page = QStringLiteral("TabSheet3");
inline const QString signs = QStringLiteral("GroupBox6");
inline const QString complaints = QStringLiteral("ComboBox8");
inline const QString cyanosis = QStringLiteral("ComboBox9");
inline const QString breathingRate = QStringLiteral("ComboBox10");
inline const QString auscultation = QStringLiteral("ComboBox11");
inline const QString heartRate = QStringLiteral("ComboBox12");
inline const QString ecg = QStringLiteral("ComboBox13");
inline const QString radiology = QStringLiteral("ComboBox14");
inline const QString vitalCapacity = QStringLiteral("ComboBox15");
inline const QString rightVentricle = QStringLiteral("ComboBox16");
inline const QString resultGroup = QStringLiteral("GroupBox7");
inline const QString result = QStringLiteral("Label24");
inline const QString calculate = QStringLiteral("BitBtn4");
inline const QString again = QStringLiteral("BitBtn5");
} // namespace hypertension

namespace failure {
// Thirteen sign combo boxes, 17 to 29, in GroupBox8, with result Label25 in GroupBox9. Its buttons
// are BitBtn7 and BitBtn8 because BitBtn6 is already pneumoniaButton.
inline const QString page = QStringLiteral("TabSheet4");
inline const QString signs = QStringLiteral("GroupBox8");
inline const QString consciousness = QStringLiteral("ComboBox17");
inline const QString muscleTone = QStringLiteral("ComboBox18");
inline const QString pupils = QStringLiteral("ComboBox19");
inline const QString skinColour = QStringLiteral("ComboBox20");
inline const QString breathingRate = QStringLiteral("ComboBox21");
inline const QString tidalVolume = QStringLiteral("ComboBox22");
inline const QString minuteVolume = QStringLiteral("ComboBox23");
inline const QString heartRate = QStringLiteral("ComboBox24");
inline const QString bloodPressure = QStringLiteral("ComboBox25");
inline const QString spo2 = QStringLiteral("ComboBox26");
inline const QString paco2 = QStringLiteral("ComboBox27");
inline const QString diuresis = QStringLiteral("ComboBox28");
inline const QString lactate = QStringLiteral("ComboBox29");
inline const QString resultGroup = QStringLiteral("GroupBox9");
inline const QString result = QStringLiteral("Label25");
inline const QString calculate = QStringLiteral("BitBtn7");
inline const QString again = QStringLiteral("BitBtn8");
} // namespace failure

namespace lungInjury {
// Has a title label, Label26, and four measure combo boxes, 30 to 33, in GroupBox10. It has two
// outputs: grade (Label27 in GroupBox11) and score (Label28 in GroupBox12). Its buttons take
// BitBtn10 and BitBtn11, after ventilationButton's BitBtn9.
inline const QString page = QStringLiteral("TabSheet5");
inline const QString title = QStringLiteral("Label26");
inline const QString measures = QStringLiteral("GroupBox10");
inline const QString radiograph = QStringLiteral("ComboBox30");
inline const QString hypoxaemia = QStringLiteral("ComboBox31");
inline const QString peep = QStringLiteral("ComboBox32");
inline const QString compliance = QStringLiteral("ComboBox33");
inline const QString gradeGroup = QStringLiteral("GroupBox11");
inline const QString grade = QStringLiteral("Label27");
inline const QString scoreGroup = QStringLiteral("GroupBox12");
inline const QString score = QStringLiteral("Label28");
inline const QString calculate = QStringLiteral("BitBtn10");
inline const QString again = QStringLiteral("BitBtn11");
} // namespace lungInjury

// Form4, the pneumonia screen.
inline const QString pneumoniaScreen = QStringLiteral("Form4");

namespace severity {
// Form4's first page. These are the names severityTally in pneumonia_pages.cpp passes as its
// inputs, inputGroup, resultGroup, resultLabel, calcName and againName, so changing one here
// changes the name that page is built with.
inline const QString page = QStringLiteral("TabSheet1");
inline const QString signs = QStringLiteral("GroupBox1");
// Ten selectors, ComboBox1 to ComboBox10, in the order severityTally lists them.
inline const QString temperature = QStringLiteral("ComboBox1");
inline const QString breathingRate = QStringLiteral("ComboBox2");
inline const QString cyanosis = QStringLiteral("ComboBox3");
inline const QString intoxication = QStringLiteral("ComboBox4");
inline const QString consciousness = QStringLiteral("ComboBox5");
inline const QString extent = QStringLiteral("ComboBox6");
inline const QString complications = QStringLiteral("ComboBox7");
inline const QString comorbidity = QStringLiteral("ComboBox8");
inline const QString bloodCount = QStringLiteral("ComboBox9");
inline const QString fibrinogen = QStringLiteral("ComboBox10");
inline const QString resultGroup = QStringLiteral("GroupBox2");
// A different control from breathing::tachypnoea's Label1, which lives on Form3.
inline const QString result = QStringLiteral("Label1");
inline const QString calculate = QStringLiteral("BitBtn1");
inline const QString again = QStringLiteral("BitBtn2");
} // namespace severity

namespace atypical {
// Form4's second page, used by atypicalTally. Its TabSheet2, GroupBox3 and GroupBox4 follow the
// severity page's numbers on the same screen.
inline const QString page = QStringLiteral("TabSheet2");
inline const QString signs = QStringLiteral("GroupBox3");
inline const QString background = QStringLiteral("ComboBox11");
inline const QString ageSex = QStringLiteral("ComboBox12");
inline const QString onset = QStringLiteral("ComboBox13");
inline const QString lungSigns = QStringLiteral("ComboBox14");
inline const QString radiology = QStringLiteral("ComboBox15");
inline const QString laboratory = QStringLiteral("ComboBox16");
inline const QString otherOrgans = QStringLiteral("ComboBox17");
inline const QString complications = QStringLiteral("ComboBox18");
inline const QString resultGroup = QStringLiteral("GroupBox4");
inline const QString result = QStringLiteral("Label2");
inline const QString calculate = QStringLiteral("BitBtn3");
// BitBtn3 and BitBtn4 continue after the severity page's BitBtn1 and BitBtn2.
inline const QString again = QStringLiteral("BitBtn4");
} // namespace atypical

// Form5, the mechanical ventilation screen.
inline const QString ventilationScreen = QStringLiteral("Form5");

namespace indications {
// Form5's first page: a title label, thirteen item labels (Label2 to Label14) in GroupBox1, and
// two memos, values in GroupBox2 and a second one named store. It has no combo boxes or buttons.
inline const QString page = QStringLiteral("TabSheet1");
inline const QString title = QStringLiteral("Label1");
inline const QString signs = QStringLiteral("GroupBox1"); // the items; a move over it clears the values
inline const QString breathingPattern = QStringLiteral("Label2");
inline const QString clinicalPicture = QStringLiteral("Label3");
inline const QString minuteVolume = QStringLiteral("Label4");
inline const QString vitalCapacity = QStringLiteral("Label5");
inline const QString forcedExpiration = QStringLiteral("Label6");
inline const QString maskSuction = QStringLiteral("Label7");
inline const QString compliance = QStringLiteral("Label8");
inline const QString airwayResistance = QStringLiteral("Label9");
inline const QString deadSpaceRatio = QStringLiteral("Label10");
inline const QString pao2 = QStringLiteral("Label11");
inline const QString pao2ToFio2 = QStringLiteral("Label12");
inline const QString alveolarArterialGradient = QStringLiteral("Label13");
inline const QString paco2 = QStringLiteral("Label14");
inline const QString valuesGroup = QStringLiteral("GroupBox2");
inline const QString values = QStringLiteral("Memo1");
inline const QString store = QStringLiteral("Memo2");
} // namespace indications

namespace settings {
// Form5's second page: four syndrome labels in GroupBox3 and four adult edit fields. Edit1 to
// Edit4 pair in order with caption labels Label20 to Label23 in GroupBox4.
inline const QString page = QStringLiteral("TabSheet2");
inline const QString title = QStringLiteral("Label15");
inline const QString syndromes = QStringLiteral("GroupBox3"); // the items; a move over it clears the adult settings
inline const QString refractoryHypoxaemia = QStringLiteral("Label16");
inline const QString refractoryHypercapnia = QStringLiteral("Label17");
inline const QString obstructionAndStiffness = QStringLiteral("Label18");
inline const QString hypovolaemia = QStringLiteral("Label19");
inline const QString adultGroup = QStringLiteral("GroupBox4");
inline const QString rateCaption = QStringLiteral("Label20");
inline const QString ratioCaption = QStringLiteral("Label21");
inline const QString activeExpirationCaption = QStringLiteral("Label22");
inline const QString peepCaption = QStringLiteral("Label23");
inline const QString rate = QStringLiteral("Edit1");
inline const QString ratio = QStringLiteral("Edit2");
inline const QString activeExpiration = QStringLiteral("Edit3");
inline const QString peep = QStringLiteral("Edit4");
inline const QString childrenGroup = QStringLiteral("GroupBox5");
// Children's part: eleven age labels, Label24 to Label34, under Panel1, and three edit fields
// declared below.
inline const QString ages = QStringLiteral("Panel1"); // the items; a move over it clears the children's values
inline const QString underOneMonth = QStringLiteral("Label24");
inline const QString threeMonths = QStringLiteral("Label25");
inline const QString sixMonths = QStringLiteral("Label26");
inline const QString nineMonths = QStringLiteral("Label27");
inline const QString oneYear = QStringLiteral("Label28");
inline const QString twoYears = QStringLiteral("Label29");
inline const QString fourYears = QStringLiteral("Label30");
inline const QString sixYears = QStringLiteral("Label31");
inline const QString eightYears = QStringLiteral("Label32");
inline const QString twelveYears = QStringLiteral("Label33");
inline const QString fourteenYears = QStringLiteral("Label34");
// Group boxes 6 to 8 pair by name with edits 5 to 7: vitalCapacity, tidalVolume and
// breathsPerMinute.
inline const QString vitalCapacityGroup = QStringLiteral("GroupBox6");
inline const QString tidalVolumeGroup = QStringLiteral("GroupBox7");
inline const QString breathsGroup = QStringLiteral("GroupBox8");
inline const QString vitalCapacity = QStringLiteral("Edit5");
inline const QString tidalVolume = QStringLiteral("Edit6");
// Edit7 is the highest edit number on Form5, so a new edit field on either of its pages would take
// Edit8.
inline const QString breathsPerMinute = QStringLiteral("Edit7");
} // namespace settings

} // namespace tes::respiratory::names
