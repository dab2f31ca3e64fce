/*
 * Maps each control's form name ("ComboBox41", "Label27" and so on) to a readable alias, grouped
 * by page, so that page builders and the screen definition refer to controls by role rather than
 * by form name. The names are inline const QStrings, so every file that includes this header
 * shares one definition of each. A control is found by the form name string, so changing an alias
 * is harmless, but changing a string on the right cuts the link to the control of that name. The
 * form numbers run out of order across pages, and no order should be inferred from them. Within
 * this header, no two aliases share a form name.
 */
#pragma once
// Controls of the severity scales screen's organ, trauma, cardiac-risk,
// fat embolism and sepsis pages: each declared once with its domain alias.

#include <QString>

namespace tes::scales::names {

// The screen and its one page group.
inline const QString screen = QStringLiteral("Form10");
// The one page group of the screen; the screen definition uses it as the group's name.
inline const QString pages = QStringLiteral("PageControl1");
inline const QString strip = QStringLiteral("Panel1"); // the empty strip on the left

// MODS II (TabSheet11).
inline const QString modsPage = QStringLiteral("TabSheet11");
// The six MODS II selectors. The numbering jumps from ComboBox41 to ComboBox84, so the numbers do
// not follow the order on the page.
inline const QString modsLungs = QStringLiteral("ComboBox41");
inline const QString modsKidneys = QStringLiteral("ComboBox84");
inline const QString modsLiver = QStringLiteral("ComboBox85");
inline const QString modsPar = QStringLiteral("ComboBox86");
inline const QString modsPlatelets = QStringLiteral("ComboBox87");
inline const QString modsGlasgow = QStringLiteral("ComboBox88");
// The four MODS II outputs: the total and three prognosis labels.
inline const QString modsTotal = QStringLiteral("Label27");
inline const QString modsIcuMortality = QStringLiteral("Label28");
inline const QString modsHospitalMortality = QStringLiteral("Label29");
inline const QString modsIcuDays = QStringLiteral("Label30");
// The MODS II reset button.
inline const QString modsReset = QStringLiteral("BitBtn1");

// The pressure-adjusted heart rate calculator on the MODS II page.
inline const QString parSystolic = QStringLiteral("Edit2");
// The four PAR inputs are plain edit fields, not selectors.
inline const QString parDiastolic = QStringLiteral("Edit3");
inline const QString parPulse = QStringLiteral("Edit4");
inline const QString parCvp = QStringLiteral("Edit5");
// The PAR calculation is run from its own button, and its result goes to its own label (Label45).
inline const QString parCalc = QStringLiteral("BitBtn20");
inline const QString parResult = QStringLiteral("Label45");

// ODIN (TabSheet13).
inline const QString odinPage = QStringLiteral("TabSheet13");
// The seven ODIN organ and infection check boxes, CheckBox51 to CheckBox57.
inline const QString odinLungs = QStringLiteral("CheckBox51");
inline const QString odinKidneys = QStringLiteral("CheckBox52");
inline const QString odinCirculation = QStringLiteral("CheckBox53");
inline const QString odinLiver = QStringLiteral("CheckBox54");
inline const QString odinBlood = QStringLiteral("CheckBox55");
inline const QString odinNeurology = QStringLiteral("CheckBox56");
inline const QString odinInfection = QStringLiteral("CheckBox57");
// The two ODIN outputs: the count of ticked systems and the death probability.
inline const QString odinCount = QStringLiteral("Label36");
inline const QString odinDeath = QStringLiteral("Label37");
// ODIN has a calculate button and a separate "again" button, not a live total.
inline const QString odinCalc = QStringLiteral("BitBtn16");
inline const QString odinAgain = QStringLiteral("BitBtn17");

// LOD (TabSheet4).
inline const QString lodPage = QStringLiteral("TabSheet4");
// The eleven LOD selectors. lodSystolic is ComboBox46, out of sequence, and ComboBox41 belongs to
// MODS II.
inline const QString lodGlasgow = QStringLiteral("ComboBox35");
inline const QString lodHeartRate = QStringLiteral("ComboBox36");
inline const QString lodSystolic = QStringLiteral("ComboBox46");
inline const QString lodUrea = QStringLiteral("ComboBox37");
inline const QString lodCreatinine = QStringLiteral("ComboBox38");
inline const QString lodDiuresis = QStringLiteral("ComboBox39");
inline const QString lodPaO2FiO2 = QStringLiteral("ComboBox40");
inline const QString lodLeucocytes = QStringLiteral("ComboBox42");
inline const QString lodPlatelets = QStringLiteral("ComboBox43");
inline const QString lodBilirubin = QStringLiteral("ComboBox44");
inline const QString lodProthrombin = QStringLiteral("ComboBox45");
// The LOD total and its mortality label.
inline const QString lodTotal = QStringLiteral("Label12");
inline const QString lodMortality = QStringLiteral("Label13");
inline const QString lodReset = QStringLiteral("BitBtn5");

// ВПХ-СП (TabSheet3).
inline const QString vphPage = QStringLiteral("TabSheet3");
// The twelve ВПХ-СП selectors, ComboBox23 to ComboBox34.
inline const QString vphSkin = QStringLiteral("ComboBox23");
inline const QString vphBreathing = QStringLiteral("ComboBox24");
inline const QString vphAuscultation = QStringLiteral("ComboBox25");
inline const QString vphSpeech = QStringLiteral("ComboBox26");
inline const QString vphPain = QStringLiteral("ComboBox27");
inline const QString vphReflexes = QStringLiteral("ComboBox28");
inline const QString vphPupils = QStringLiteral("ComboBox29");
inline const QString vphPulseRhythm = QStringLiteral("ComboBox30");
inline const QString vphPulseRate = QStringLiteral("ComboBox31");
inline const QString vphSystolic = QStringLiteral("ComboBox32");
inline const QString vphBloodLoss = QStringLiteral("ComboBox33");
inline const QString vphPeristalsis = QStringLiteral("ComboBox34");
// The four ВПХ-СП outputs. Label10 (complications) comes before Label9 (condition) here, so the
// label numbers do not give their order.
inline const QString vphTotal = QStringLiteral("Label7");
inline const QString vphMortality = QStringLiteral("Label8");
inline const QString vphComplications = QStringLiteral("Label10");
inline const QString vphCondition = QStringLiteral("Label9");
inline const QString vphReset = QStringLiteral("BitBtn4");

// Goldman criteria (TabSheet5).
inline const QString goldmanPage = QStringLiteral("TabSheet5");
// The fifteen Goldman criteria check boxes, CheckBox1 to CheckBox15.
inline const QString goldmanAge = QStringLiteral("CheckBox1");
inline const QString goldmanInfarction = QStringLiteral("CheckBox2");
inline const QString goldmanGallop = QStringLiteral("CheckBox3");
inline const QString goldmanAorticStenosis = QStringLiteral("CheckBox4");
inline const QString goldmanEctopicRhythm = QStringLiteral("CheckBox5");
inline const QString goldmanVentricularExtrasystoles = QStringLiteral("CheckBox6");
inline const QString goldmanBloodGases = QStringLiteral("CheckBox7");
inline const QString goldmanPotassium = QStringLiteral("CheckBox8");
inline const QString goldmanUrea = QStringLiteral("CheckBox9");
inline const QString goldmanTransaminase = QStringLiteral("CheckBox10");
inline const QString goldmanLiverDisease = QStringLiteral("CheckBox11");
inline const QString goldmanBedridden = QStringLiteral("CheckBox12");
inline const QString goldmanLaparotomy = QStringLiteral("CheckBox13");
inline const QString goldmanThoracotomy = QStringLiteral("CheckBox14");
inline const QString goldmanEmergency = QStringLiteral("CheckBox15");
// The Goldman outputs: points, risk class and risk.
inline const QString goldmanPoints = QStringLiteral("Label18");
inline const QString goldmanClass = QStringLiteral("Label19");
inline const QString goldmanRisk = QStringLiteral("Label20");
inline const QString goldmanCalc = QStringLiteral("BitBtn8");
inline const QString goldmanAgain = QStringLiteral("BitBtn9");

// Mechanical trauma (TabSheet14).
inline const QString traumaPage = QStringLiteral("TabSheet14");
// The six mechanical trauma selectors, ComboBox89 to ComboBox94.
inline const QString traumaConsciousness = QStringLiteral("ComboBox89");
inline const QString traumaSystolic = QStringLiteral("ComboBox90");
inline const QString traumaHeartRate = QStringLiteral("ComboBox91");
inline const QString traumaAge = QStringLiteral("ComboBox92");
inline const QString traumaRegions = QStringLiteral("ComboBox93");
inline const QString traumaCombination = QStringLiteral("ComboBox94");
// The trauma page has a single points label, filled on its calculate button.
inline const QString traumaPoints = QStringLiteral("Label39");
inline const QString traumaCalc = QStringLiteral("BitBtn18");
inline const QString traumaAgain = QStringLiteral("BitBtn19");

// Fat embolism (TabSheet12).
inline const QString fatPage = QStringLiteral("TabSheet12");
// The nine fat embolism criteria, CheckBox42 to CheckBox50. Each one carries the weight given in
// the fat embolism page definition.
inline const QString fatPetechiae = QStringLiteral("CheckBox42");
inline const QString fatPaO2FiO2 = QStringLiteral("CheckBox43");
inline const QString fatGlobules = QStringLiteral("CheckBox44");
inline const QString fatGlasgow = QStringLiteral("CheckBox45");
inline const QString fatMentalChanges = QStringLiteral("CheckBox46");
inline const QString fatDeadSpace = QStringLiteral("CheckBox47");
inline const QString fatHaematocrit = QStringLiteral("CheckBox48");
inline const QString fatPlatelets = QStringLiteral("CheckBox49");
inline const QString fatFever = QStringLiteral("CheckBox50");
// fatIndex is the page's total label, and the builder also looks it up by this name to restyle it.
inline const QString fatIndex = QStringLiteral("Label34");
inline const QString fatCalc = QStringLiteral("BitBtn14");
inline const QString fatAgain = QStringLiteral("BitBtn15");

// Sepsis (TabSheet10): two ladders and their shared label.
inline const QString sepsisPage = QStringLiteral("TabSheet10");
// One label shared by both sepsis ladders; whichever ladder last reports a stage sets its text.
inline const QString sepsisStage = QStringLiteral("Label26");
// The sixteen adult ladder boxes, CheckBox16 to CheckBox31, across four stages.
inline const QString adultFever = QStringLiteral("CheckBox16");
inline const QString adultHeartRate = QStringLiteral("CheckBox17");
inline const QString adultBreathing = QStringLiteral("CheckBox18");
inline const QString adultLeucocytes = QStringLiteral("CheckBox19");
inline const QString adultFocus = QStringLiteral("CheckBox20");
inline const QString adultThrombocytopenia = QStringLiteral("CheckBox21");
inline const QString adultVentilation = QStringLiteral("CheckBox22");
inline const QString adultOliguria = QStringLiteral("CheckBox23");
inline const QString adultLactate = QStringLiteral("CheckBox24");
inline const QString adultConsciousness = QStringLiteral("CheckBox25");
inline const QString adultHypoxaemia = QStringLiteral("CheckBox26");
inline const QString adultAcidosis = QStringLiteral("CheckBox27");
inline const QString adultDic = QStringLiteral("CheckBox28");
inline const QString adultHypotension = QStringLiteral("CheckBox29");
inline const QString adultVasopressors = QStringLiteral("CheckBox30");
inline const QString adultHighCardiacIndex = QStringLiteral("CheckBox31");
// The adult ladder's own reset button; the child ladder has a separate one.
inline const QString adultReset = QStringLiteral("BitBtn12");
// The ten child ladder boxes, CheckBox32 to CheckBox41.
inline const QString childFever = QStringLiteral("CheckBox32");
inline const QString childHeartRate = QStringLiteral("CheckBox33");
inline const QString childBreathing = QStringLiteral("CheckBox34");
inline const QString childLeucocytes = QStringLiteral("CheckBox35");
inline const QString childFocus = QStringLiteral("CheckBox36");
inline const QString childConsciousness = QStringLiteral("CheckBox37");
inline const QString childAcidosis = QStringLiteral("CheckBox38");
inline const QString childDiuresis = QStringLiteral("CheckBox39");
inline const QString childInotropes = QStringLiteral("CheckBox40");
inline const QString childHypotension = QStringLiteral("CheckBox41");
// The child ladder's reset button.
inline const QString childReset = QStringLiteral("BitBtn13");

} // namespace tes::scales::names
