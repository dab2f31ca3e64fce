/*
 * Maps a readable alias for every control on the nervous system screen to the object-name string
 * that control carries, so the screen definition and tests name a control by its role instead of
 * by its string. Single controls are QString constants. Runs of like controls, such as a page's
 * share captions, share labels and bars, are QStringLists, and the lists of one page all have the
 * same length. Each entry is a C++17 inline variable, so every translation unit that includes this
 * header shares one object. Nothing here creates or finds a widget: a string only matters where
 * other code assigns it or looks a control up by it.
 */
#pragma once
// The nervous system screen's controls: each declared once, by what it is.
// Tables and tests use these aliases; the strings are the controls'
// object names.

#include <QString>
#include <QStringList>

namespace tes::nervous::names {

// The screen, its side buttons, page groups and pages.
inline const QString screen = QStringLiteral("Form2");
// Each side button is tied to its page group only by the index in the screen definition, not by
// anything in these strings. Moving or renaming a button here does not change which group it
// opens.
inline const QString diagnosticsButton = QStringLiteral("BitBtn1");
inline const QString consciousnessButton = QStringLiteral("BitBtn2");
inline const QString traumaButton = QStringLiteral("BitBtn3");
inline const QString strokeButton = QStringLiteral("BitBtn4");
// These are the four page groups, one for each side button. A changed string changes the object
// name the group gets and the name any lookup must use, because both read this one constant.
inline const QString diagnosticsGroup = QStringLiteral("PageControl1");
inline const QString consciousnessGroup = QStringLiteral("PageControl2");
inline const QString traumaGroup = QStringLiteral("PageControl3");
inline const QString strokeGroup = QStringLiteral("PageControl4");

// The string suffixes do not follow the order in which the screen definition lists the pages.
// peripheralPage has a higher suffix than spinalLevelsPage and csfPage but is listed before them.
// compressionPage has the highest suffix yet closes the trauma group, ahead of the two stroke
// pages. Place or find a page by its alias, never by counting suffixes.
inline const QString cordLevelPage = QStringLiteral("TabSheet1");
inline const QString peripheralPage = QStringLiteral("TabSheet4");
inline const QString spinalLevelsPage = QStringLiteral("TabSheet2");
inline const QString csfPage = QStringLiteral("TabSheet3");
inline const QString consciousnessPage = QStringLiteral("TabSheet5");
inline const QString glasgowPage = QStringLiteral("TabSheet6");
inline const QString brainDeathPage = QStringLiteral("TabSheet7");
inline const QString pupilsPage = QStringLiteral("TabSheet8");
inline const QString herniationPage = QStringLiteral("TabSheet9");
inline const QString transtentorialPage = QStringLiteral("TabSheet10");
inline const QString polytraumaPage = QStringLiteral("TabSheet11");
inline const QString traumaScorePage = QStringLiteral("TabSheet12");
inline const QString deathCausesPage = QStringLiteral("TabSheet13");
inline const QString compressionPage = QStringLiteral("TabSheet16");
inline const QString strokePage = QStringLiteral("TabSheet14");
inline const QString strokeCharacterPage = QStringLiteral("TabSheet15");

// Reference pages: hover items, stores and visible boxes.
inline const QString movementLevelsHeading = QStringLiteral("Label1");
inline const QString sensoryLevelsHeading = QStringLiteral("Label11");
// There are nine movement-level items, kept in list order. Inserting or removing an entry shifts
// the index of every later one for any code that walks the list.
inline const QStringList movementLevels = {
    QStringLiteral("Label2"), QStringLiteral("Label3"), QStringLiteral("Label4"),
    QStringLiteral("Label5"), QStringLiteral("Label6"), QStringLiteral("Label7"),
    QStringLiteral("Label8"), QStringLiteral("Label9"), QStringLiteral("Label10")};
// There are fifteen sensory-level items, running through consecutive suffixes with no gap.
inline const QStringList sensoryLevels = {
    QStringLiteral("Label12"), QStringLiteral("Label13"), QStringLiteral("Label14"), QStringLiteral("Label15"),
    QStringLiteral("Label16"), QStringLiteral("Label17"), QStringLiteral("Label18"), QStringLiteral("Label19"),
    QStringLiteral("Label20"), QStringLiteral("Label21"), QStringLiteral("Label22"), QStringLiteral("Label23"),
    QStringLiteral("Label24"), QStringLiteral("Label25"), QStringLiteral("Label26")};
// This heading stays apart from the nine root items that follow, which are single constants, not a
// list.
inline const QString peripheralHeading = QStringLiteral("Label35");
// There is one hover item per root: c5 through t1, then l3 through s1, nine in all. Each is its
// own constant, so adding a root means a new alias here as well as its use elsewhere.
inline const QString c5RootItem = QStringLiteral("Label36");
inline const QString c6RootItem = QStringLiteral("Label37");
inline const QString c7RootItem = QStringLiteral("Label38");
inline const QString c8RootItem = QStringLiteral("Label39");
inline const QString t1RootItem = QStringLiteral("Label40");
inline const QString l3RootItem = QStringLiteral("Label41");
inline const QString l4RootItem = QStringLiteral("Label42");
inline const QString l5RootItem = QStringLiteral("Label43");
inline const QString s1RootItem = QStringLiteral("Label44");
// Each reference page pairs a store with a visible box. On the peripheral, spinal and pupils pages
// the store's string has the higher suffix of the two, so check the alias before swapping roles.
inline const QString peripheralStore = QStringLiteral("Memo4");
inline const QString peripheralBox = QStringLiteral("Memo3");
// There are six spinal level items, declared in the same top-to-bottom order that the page's help
// text describes.
inline const QString upperCervicalItem = QStringLiteral("Label27");
inline const QString cervicalEnlargementItem = QStringLiteral("Label28");
inline const QString thoracicItem = QStringLiteral("Label29");
inline const QString lumbarEnlargementItem = QStringLiteral("Label30");
inline const QString conusItem = QStringLiteral("Label31");
inline const QString caudaEquinaItem = QStringLiteral("Label32");
inline const QString spinalStore = QStringLiteral("Memo2");
inline const QString spinalBox = QStringLiteral("Memo1");
// There are seven consciousness grades, matching the seven gradations in this page's caption in
// the screen definition.
inline const QString clearConsciousItem = QStringLiteral("Label45");
inline const QString moderateStuporItem = QStringLiteral("Label46");
inline const QString deepStuporItem = QStringLiteral("Label47");
inline const QString soporItem = QStringLiteral("Label48");
inline const QString moderateComaItem = QStringLiteral("Label49");
inline const QString deepComaItem = QStringLiteral("Label50");
inline const QString terminalComaItem = QStringLiteral("Label51");
// This group holds one panel and one store next to four boxes, brainDeathBox among them. Unlike
// the peripheral, spinal and pupils entries, it is not a single store-and-box pair.
inline const QString consciousnessPanel = QStringLiteral("Panel2");
inline const QString consciousnessStore = QStringLiteral("Memo9");
inline const QString definitionBox = QStringLiteral("Memo5");
inline const QString leadingSignsBox = QStringLiteral("Memo6");
inline const QString characteristicBox = QStringLiteral("Memo7");
inline const QString brainDeathBox = QStringLiteral("Memo8");
// The pupils heading is followed by ten pupil-state items, each a separate constant.
inline const QString pupilsHeading = QStringLiteral("Label52");
inline const QString reactivePupilsItem = QStringLiteral("Label53");
inline const QString unreactivePupilsItem = QStringLiteral("Label54");
inline const QString narrowReactivePupilsItem = QStringLiteral("Label55");
inline const QString pinpointPupilsItem = QStringLiteral("Label56");
inline const QString bilateralMiosisItem = QStringLiteral("Label57");
inline const QString unilateralMiosisItem = QStringLiteral("Label58");
inline const QString fixedMidsizePupilsItem = QStringLiteral("Label59");
inline const QString midsizeUnreactivePupilsItem = QStringLiteral("Label60");
inline const QString bilateralMydriasisItem = QStringLiteral("Label61");
inline const QString unilateralMydriasisItem = QStringLiteral("Label62");
// These are the store and box for the pupils items above. As on the peripheral and spinal pages,
// the store has the higher suffix.
inline const QString pupilsStore = QStringLiteral("Memo11");
inline const QString pupilsBox = QStringLiteral("Memo10");

// Cerebrospinal fluid page.
inline const QString csfHeading = QStringLiteral("Label33");
// There are ten finding boxes: colour, pressure, flow, cytosis, lymphocytes, neutrophils, protein,
// sugar, Pandy and puncture effect. Their suffixes run 1 to 10 in declaration order.
inline const QString csfFindings = QStringLiteral("GroupBox1");
inline const QString csfColour = QStringLiteral("ComboBox1");
inline const QString csfPressure = QStringLiteral("ComboBox2");
inline const QString csfFlow = QStringLiteral("ComboBox3");
inline const QString csfCytosis = QStringLiteral("ComboBox4");
inline const QString csfLymphocytes = QStringLiteral("ComboBox5");
inline const QString csfNeutrophils = QStringLiteral("ComboBox6");
inline const QString csfProtein = QStringLiteral("ComboBox7");
inline const QString csfSugar = QStringLiteral("ComboBox8");
inline const QString csfPandy = QStringLiteral("ComboBox9");
inline const QString csfPunctureEffect = QStringLiteral("ComboBox10");
// The result label sits in its own group. The calc and again buttons come next; the page's help
// text says the calc button names the leading disease.
inline const QString csfResultGroup = QStringLiteral("GroupBox2");
inline const QString csfResult = QStringLiteral("Label34");
inline const QString csfCalc = QStringLiteral("BitBtn5");
inline const QString csfAgain = QStringLiteral("BitBtn6");
inline const QString csfPercent = QStringLiteral("GroupBox37");
// The CSF captions, shares and bars have five entries each. Code that walks them together by index
// stays in range only while all three keep the same length, so add to or remove from all of them
// at once.
inline const QStringList csfShareCaptions = {QStringLiteral("Label115"), QStringLiteral("Label116"),
                                             QStringLiteral("Label117"), QStringLiteral("Label118"),
                                             QStringLiteral("Label119")};
inline const QStringList csfShares = {QStringLiteral("Label120"), QStringLiteral("Label121"),
                                      QStringLiteral("Label122"), QStringLiteral("Label123"),
                                      QStringLiteral("Label124")};
inline const QStringList csfBars = {QStringLiteral("ProgressBar14"), QStringLiteral("ProgressBar15"),
                                    QStringLiteral("ProgressBar16"), QStringLiteral("ProgressBar17"),
                                    QStringLiteral("ProgressBar18")};

// Glasgow coma scale page.
inline const QString glasgowHeading = QStringLiteral("Label68");
inline const QString glasgowEyes = QStringLiteral("ComboBox32");
inline const QString glasgowVerbal = QStringLiteral("ComboBox33");
inline const QString glasgowMotor = QStringLiteral("ComboBox34");
inline const QString glasgowEyesCaption = QStringLiteral("Label69");
inline const QString glasgowVerbalCaption = QStringLiteral("Label70");
inline const QString glasgowMotorCaption = QStringLiteral("Label71");
inline const QString glasgowTotalCaption = QStringLiteral("Label72");
// The total label's suffix is higher than the grade label's, the reverse of the order in which
// they are declared.
inline const QString glasgowTotal = QStringLiteral("Label74");
inline const QString glasgowGrade = QStringLiteral("Label73");
inline const QString glasgowCalc = QStringLiteral("BitBtn11");
inline const QString glasgowAgain = QStringLiteral("BitBtn12");

// Signs of herniation page.
inline const QString herniationHeading = QStringLiteral("Label64");
inline const QString herniationHeading2 = QStringLiteral("Label65");
inline const QString herniationSigns = QStringLiteral("GroupBox10");
inline const QString herniationConsciousness = QStringLiteral("ComboBox16");
inline const QString herniationPupilSize = QStringLiteral("ComboBox17");
inline const QString herniationSphincters = QStringLiteral("ComboBox26");
inline const QString herniationBreathing = QStringLiteral("ComboBox27");
inline const QString herniationPupilReaction = QStringLiteral("ComboBox18");
inline const QString herniationGaze = QStringLiteral("ComboBox19");
inline const QString herniationMotorActivity = QStringLiteral("ComboBox20");
inline const QString herniationPosture = QStringLiteral("ComboBox21");
inline const QString herniationTonicSigns = QStringLiteral("ComboBox22");
inline const QString herniationTendonReflexes = QStringLiteral("ComboBox23");
inline const QString herniationPathologicalReflexes = QStringLiteral("ComboBox24");
inline const QString herniationEarlierFocalSigns = QStringLiteral("ComboBox25");
inline const QString herniationPulse = QStringLiteral("ComboBox28");
inline const QString herniationBloodPressure = QStringLiteral("ComboBox29");
inline const QString herniationTemperature = QStringLiteral("ComboBox30");
inline const QString herniationSweating = QStringLiteral("ComboBox31");
inline const QString herniationResultGroup = QStringLiteral("GroupBox11");
inline const QString herniationResult = QStringLiteral("Label66");
inline const QString herniationCalc = QStringLiteral("BitBtn9");
inline const QString herniationAgain = QStringLiteral("BitBtn10");
inline const QString herniationPercent = QStringLiteral("GroupBox35");
// The herniation captions, shares and bars have four entries each, kept equal in length like the
// other percentage lists.
inline const QStringList herniationShareCaptions = {QStringLiteral("Label97"), QStringLiteral("Label98"),
                                                    QStringLiteral("Label99"), QStringLiteral("Label100")};
inline const QStringList herniationShares = {QStringLiteral("Label101"), QStringLiteral("Label102"),
                                             QStringLiteral("Label103"), QStringLiteral("Label104")};
inline const QStringList herniationBars = {QStringLiteral("ProgressBar5"), QStringLiteral("ProgressBar6"),
                                           QStringLiteral("ProgressBar7"), QStringLiteral("ProgressBar8")};

// Transtentorial herniation page.
inline const QString transtentorialHeading = QStringLiteral("Label63");
inline const QString transtentorialFindings = QStringLiteral("GroupBox8");
inline const QString transtentorialBreathing = QStringLiteral("ComboBox11");
inline const QString transtentorialPupils = QStringLiteral("ComboBox12");
inline const QString transtentorialOculocephalic = QStringLiteral("ComboBox13");
inline const QString transtentorialOculovestibular = QStringLiteral("ComboBox14");
inline const QString transtentorialReflexes = QStringLiteral("ComboBox15");
inline const QString transtentorialResultGroup = QStringLiteral("GroupBox9");
inline const QString transtentorialResult = QStringLiteral("Label88");
inline const QString transtentorialCalc = QStringLiteral("BitBtn7");
inline const QString transtentorialAgain = QStringLiteral("BitBtn8");
inline const QString transtentorialPercent = QStringLiteral("GroupBox36");
// The transtentorial captions, shares and bars have five entries each and must change together.
inline const QStringList transtentorialShareCaptions = {QStringLiteral("Label105"), QStringLiteral("Label106"),
                                                        QStringLiteral("Label107"), QStringLiteral("Label108"),
                                                        QStringLiteral("Label109")};
inline const QStringList transtentorialShares = {QStringLiteral("Label110"), QStringLiteral("Label111"),
                                                 QStringLiteral("Label112"), QStringLiteral("Label113"),
                                                 QStringLiteral("Label114")};
inline const QStringList transtentorialBars = {QStringLiteral("ProgressBar9"), QStringLiteral("ProgressBar10"),
                                               QStringLiteral("ProgressBar11"), QStringLiteral("ProgressBar12"),
                                               QStringLiteral("ProgressBar13")};

// Hannover polytrauma code page.
inline const QString polytraumaGroup = QStringLiteral("GroupBox12");
inline const QString polytraumaSkull = QStringLiteral("ComboBox35");
inline const QString polytraumaChest = QStringLiteral("ComboBox36");
inline const QString polytraumaAbdomen = QStringLiteral("ComboBox37");
inline const QString polytraumaPelvis = QStringLiteral("ComboBox38");
inline const QString polytraumaLimbs = QStringLiteral("ComboBox39");
inline const QString polytraumaAge = QStringLiteral("ComboBox40");
inline const QString polytraumaSkullGroup = QStringLiteral("GroupBox13");
inline const QString polytraumaChestGroup = QStringLiteral("GroupBox14");
inline const QString polytraumaAbdomenGroup = QStringLiteral("GroupBox15");
inline const QString polytraumaPelvisGroup = QStringLiteral("GroupBox16");
inline const QString polytraumaLimbsGroup = QStringLiteral("GroupBox17");
inline const QString polytraumaAgeGroup = QStringLiteral("GroupBox18");
// The results group contains three sub-groups, for grade, total and mortality, each holding one
// label. The help text has the grade and mortality read from the total.
inline const QString polytraumaResults = QStringLiteral("GroupBox19");
inline const QString polytraumaGradeGroup = QStringLiteral("GroupBox20");
inline const QString polytraumaTotalGroup = QStringLiteral("GroupBox21");
inline const QString polytraumaMortalityGroup = QStringLiteral("GroupBox22");
inline const QString polytraumaGrade = QStringLiteral("Label78");
inline const QString polytraumaTotal = QStringLiteral("Label79");
inline const QString polytraumaMortality = QStringLiteral("Label80");
inline const QString polytraumaCalc = QStringLiteral("BitBtn13");
inline const QString polytraumaAgain = QStringLiteral("BitBtn14");

// Trauma score page.
inline const QString traumaRespiratoryRate = QStringLiteral("ComboBox41");
inline const QString traumaRespiratoryDepth = QStringLiteral("ComboBox42");
inline const QString traumaBloodPressure = QStringLiteral("ComboBox43");
inline const QString traumaCapillaryRefill = QStringLiteral("ComboBox44");
inline const QString traumaGlasgow = QStringLiteral("ComboBox45");
inline const QString traumaRespiratoryRateGroup = QStringLiteral("GroupBox23");
inline const QString traumaRespiratoryDepthGroup = QStringLiteral("GroupBox24");
inline const QString traumaBloodPressureGroup = QStringLiteral("GroupBox25");
inline const QString traumaCapillaryRefillGroup = QStringLiteral("GroupBox26");
inline const QString traumaGlasgowGroup = QStringLiteral("GroupBox27");
// The total and survival each sit in their own group, one label per group.
inline const QString traumaTotalGroup = QStringLiteral("GroupBox30");
inline const QString traumaSurvivalGroup = QStringLiteral("GroupBox31");
inline const QString traumaTotal = QStringLiteral("Label85");
inline const QString traumaSurvival = QStringLiteral("Label86");
inline const QString traumaCalc = QStringLiteral("BitBtn15");
inline const QString traumaAgain = QStringLiteral("BitBtn16");

// Causes of death page.
inline const QString deathTimeGroup = QStringLiteral("GroupBox28");
inline const QString deathTime = QStringLiteral("ComboBox46");
inline const QString deathCausesGroup = QStringLiteral("GroupBox29");
inline const QStringList deathCauses = {QStringLiteral("Label81"), QStringLiteral("Label82"), QStringLiteral("Label83"),
                                        QStringLiteral("Label84")};

// Brain compression page.
inline const QString compressionHeading = QStringLiteral("Label130");
inline const QString compressionSigns = QStringLiteral("GroupBox40");
inline const QString compressionAlcohol = QStringLiteral("ComboBox68");
inline const QString compressionUnconsciousness = QStringLiteral("ComboBox69");
inline const QString compressionConsciousness = QStringLiteral("ComboBox70");
inline const QString compressionPsyche = QStringLiteral("ComboBox71");
inline const QString compressionPupilReaction = QStringLiteral("ComboBox73");
inline const QString compressionMotorReflexes = QStringLiteral("ComboBox77");
inline const QString compressionParesis = QStringLiteral("ComboBox79");
inline const QString compressionPulseRate = QStringLiteral("ComboBox81");
inline const QString compressionPulseDisorder = QStringLiteral("ComboBox82");
inline const QString compressionSpeech = QStringLiteral("ComboBox72");
inline const QString compressionConjugateGaze = QStringLiteral("ComboBox74");
inline const QString compressionPupilWidth = QStringLiteral("ComboBox75");
inline const QString compressionMuscleTone = QStringLiteral("ComboBox76");
inline const QString compressionPathologicalReflexes = QStringLiteral("ComboBox78");
inline const QString compressionSeizures = QStringLiteral("ComboBox80");
inline const QString compressionBreathingRate = QStringLiteral("ComboBox83");
inline const QString compressionTemperature = QStringLiteral("ComboBox84");
// These three check boxes are yes-or-no signs, unlike the selection boxes above them.
inline const QString compressionLucidInterval = QStringLiteral("CheckBox31");
inline const QString compressionSwallowing = QStringLiteral("CheckBox32");
inline const QString compressionCyanosis = QStringLiteral("CheckBox33");
inline const QString compressionResultGroup = QStringLiteral("GroupBox41");
inline const QString compressionResult = QStringLiteral("Label131");
inline const QString compressionCalc = QStringLiteral("BitBtn21");
inline const QString compressionAgain = QStringLiteral("BitBtn22");

// Stroke diagnosis page.
inline const QString strokeSigns = QStringLiteral("GroupBox32");
inline const QString strokeAge = QStringLiteral("ComboBox47");
inline const QString strokeLook = QStringLiteral("ComboBox49");
inline const QString strokeOnsetPace = QStringLiteral("ComboBox51");
inline const QString strokeProdrome = QStringLiteral("ComboBox48");
inline const QString strokeOnset = QStringLiteral("ComboBox50");
inline const QString strokeConsciousness = QStringLiteral("ComboBox52");
inline const QString strokeFloatingGaze = QStringLiteral("ComboBox53");
inline const QString strokeHeadache = QStringLiteral("ComboBox54");
inline const QString strokeVomiting = QStringLiteral("ComboBox55");
inline const QString strokeAgitation = QStringLiteral("ComboBox56");
inline const QString strokeSeizures = QStringLiteral("ComboBox57");
inline const QString strokeMeningealSigns = QStringLiteral("ComboBox58");
inline const QString strokeParalysis = QStringLiteral("ComboBox59");
inline const QString strokePathologicalSigns = QStringLiteral("ComboBox60");
inline const QString strokeBreathing = QStringLiteral("ComboBox61");
inline const QString strokePulse = QStringLiteral("ComboBox62");
inline const QString strokeHeart = QStringLiteral("ComboBox63");
inline const QString strokeBloodPressure = QStringLiteral("ComboBox64");
inline const QString strokeCsf = QStringLiteral("ComboBox65");
inline const QString strokeFundus = QStringLiteral("ComboBox66");
inline const QString strokeEchoEncephalography = QStringLiteral("ComboBox67");
inline const QString strokeResultGroup = QStringLiteral("GroupBox33");
inline const QString strokeResult = QStringLiteral("Label87");
inline const QString strokeCalc = QStringLiteral("BitBtn17");
inline const QString strokeAgain = QStringLiteral("BitBtn18");
inline const QString strokePercent = QStringLiteral("GroupBox34");
// The stroke captions, shares and bars have four entries each and must stay equal in length.
inline const QStringList strokeShareCaptions = {QStringLiteral("Label89"), QStringLiteral("Label90"),
                                                QStringLiteral("Label91"), QStringLiteral("Label92")};
inline const QStringList strokeShares = {QStringLiteral("Label93"), QStringLiteral("Label94"),
                                         QStringLiteral("Label95"), QStringLiteral("Label96")};
inline const QStringList strokeBars = {QStringLiteral("ProgressBar1"), QStringLiteral("ProgressBar2"),
                                       QStringLiteral("ProgressBar3"), QStringLiteral("ProgressBar4")};

// Stroke character page.
inline const QString characterHeading = QStringLiteral("Label125");
inline const QString characterSigns = QStringLiteral("GroupBox38");
inline const QString characterGradualOnset = QStringLiteral("CheckBox19");
inline const QString characterBloodInCsf = QStringLiteral("CheckBox30");
inline const QString characterConsciousnessKept = QStringLiteral("CheckBox1");
inline const QString characterSoporOrComa = QStringLiteral("CheckBox2");
inline const QString characterSevereHeadache = QStringLiteral("CheckBox3");
inline const QString characterMildHeadache = QStringLiteral("CheckBox4");
inline const QString characterFacialHyperaemia = QStringLiteral("CheckBox5");
inline const QString characterPurpleFace = QStringLiteral("CheckBox6");
inline const QString characterVomiting = QStringLiteral("CheckBox7");
inline const QString characterTensePulse = QStringLiteral("CheckBox8");
inline const QString characterWeakPulse = QStringLiteral("CheckBox9");
inline const QString characterBreathingDisorder = QStringLiteral("CheckBox10");
inline const QString characterCirculatoryDisorder = QStringLiteral("CheckBox11");
inline const QString characterMeningealSigns = QStringLiteral("CheckBox12");
inline const QString characterHormetonia = QStringLiteral("CheckBox13");
inline const QString characterHeadacheWithMeningealSigns = QStringLiteral("CheckBox14");
inline const QString characterHemiplegiaConscious = QStringLiteral("CheckBox15");
inline const QString characterNoFocalSigns = QStringLiteral("CheckBox16");
inline const QString characterFever = QStringLiteral("CheckBox17");
inline const QString characterSuddenOnset = QStringLiteral("CheckBox18");
inline const QString characterWarningSigns = QStringLiteral("CheckBox20");
inline const QString characterOnsetUnderStrain = QStringLiteral("CheckBox21");
inline const QString characterAlcohol = QStringLiteral("CheckBox22");
inline const QString characterHypertension = QStringLiteral("CheckBox23");
inline const QString characterCoronaryDisease = QStringLiteral("CheckBox24");
inline const QString characterRheumaticHeart = QStringLiteral("CheckBox25");
inline const QString characterFluKidneysEclampsia = QStringLiteral("CheckBox26");
inline const QString characterHypotension = QStringLiteral("CheckBox27");
inline const QString characterCerebralAtherosclerosis = QStringLiteral("CheckBox28");
inline const QString characterOnsetInSleep = QStringLiteral("CheckBox29");
// The character page's captions, shares and bars have two entries each. Its captions are declared
// before the buttons, and its shares and bars after them.
inline const QString characterPercent = QStringLiteral("GroupBox39");
inline const QStringList characterShareCaptions = {QStringLiteral("Label126"), QStringLiteral("Label127")};
inline const QString characterCalc = QStringLiteral("BitBtn20");
// This page's reset alias is the only one on the screen not named with Again.
inline const QString characterClear = QStringLiteral("BitBtn19");
inline const QStringList characterShares = {QStringLiteral("Label128"), QStringLiteral("Label129")};
inline const QStringList characterBars = {QStringLiteral("ProgressBar19"), QStringLiteral("ProgressBar20")};

} // namespace tes::nervous::names
