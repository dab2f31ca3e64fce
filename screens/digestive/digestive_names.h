/*
 * Gives every control of the gastrointestinal screen one alias for its object name, grouped by the
 * page that holds it. Most page blocks share a pattern: a tab sheet, a Calc and an Again button, a
 * result label, a heading label, a signs group box with the selectors, then a result group box,
 * plus extra labels, fields, check boxes or bars where a page needs them. Because the aliases are
 * inline constants, each is a single object across every translation unit that includes this
 * header, so the pages, the screen table and the tests all compare against the same string.
 */
#pragma once
// The gastrointestinal screen's controls, each named once: the alias is what
// the pages and tests use; the string is the control's object name.
// Selectors that only the data tables mention are named there.

#include <QString>

namespace tes::gi::names {

// The screen, its side buttons and page groups.
inline const QString screen = QStringLiteral("Form9");
// The three side buttons. In the screen table, their .shows values 0, 1 and 2 select the stomach,
// intestine and liver groups, in the order those groups are listed there.
inline const QString stomachButton = QStringLiteral("BitBtn1");
inline const QString intestineButton = QStringLiteral("BitBtn6");
inline const QString liverButton = QStringLiteral("BitBtn13");
// One page control per side button. The screen table places them in the panel named by groupPanel
// and lists their pages.
inline const QString stomachGroup = QStringLiteral("PageControl1");
inline const QString intestineGroup = QStringLiteral("PageControl2");
inline const QString liverGroup = QStringLiteral("PageControl3");
inline const QString groupPanel = QStringLiteral("Panel2");

// Functional dyspepsia versus peptic ulcer.
inline const QString dyspepsiaPage = QStringLiteral("TabSheet1");
// The object-name numbers do not follow the order of the aliases: localTenderness, ComboBox13,
// sits beside the buttons and the result rather than among the signs. Count a page's selectors by
// alias, not by number; this page has fifteen, ComboBox1 to ComboBox15.
inline const QString dyspepsiaCalc = QStringLiteral("BitBtn2");
inline const QString dyspepsiaAgain = QStringLiteral("BitBtn3");
inline const QString dyspepsiaResult = QStringLiteral("Label2");
inline const QString localTenderness = QStringLiteral("ComboBox13");
inline const QString dyspepsiaHeading = QStringLiteral("Label1");
inline const QString dyspepsiaSigns = QStringLiteral("GroupBox1");
inline const QString dailyPainRhythm = QStringLiteral("ComboBox1");
inline const QString seasonalPain = QStringLiteral("ComboBox2");
inline const QString perennialPainRhythm = QStringLiteral("ComboBox3");
inline const QString progressiveCourse = QStringLiteral("ComboBox4");
inline const QString illnessDuration = QStringLiteral("ComboBox5");
inline const QString illnessOnset = QStringLiteral("ComboBox6");
inline const QString reliefAfterMeals = QStringLiteral("ComboBox7");
inline const QString nightPain = QStringLiteral("ComboBox8");
inline const QString painWithEmotion = QStringLiteral("ComboBox9");
inline const QString nausea = QStringLiteral("ComboBox10");
inline const QString stool = QStringLiteral("ComboBox11");
inline const QString dyspepsiaWeightLoss = QStringLiteral("ComboBox12");
inline const QString neuroticSigns = QStringLiteral("ComboBox14");
inline const QString dyspepsiaXRay = QStringLiteral("ComboBox15");
inline const QString dyspepsiaResultGroup = QStringLiteral("GroupBox2");

// Benign versus malignant gastric ulcer.
inline const QString ulcerPage = QStringLiteral("TabSheet2");
// This page's fourteen selectors run in order from ComboBox16 to ComboBox29.
inline const QString ulcerCalc = QStringLiteral("BitBtn4");
inline const QString ulcerAgain = QStringLiteral("BitBtn5");
inline const QString ulcerResult = QStringLiteral("Label4");
inline const QString ulcerHeading = QStringLiteral("Label3");
inline const QString ulcerSigns = QStringLiteral("GroupBox3");
inline const QString ulcerPatientAge = QStringLiteral("ComboBox16");
inline const QString ulcerHistoryLength = QStringLiteral("ComboBox17");
inline const QString ulcerPainPattern = QStringLiteral("ComboBox18");
inline const QString epigastricTenderness = QStringLiteral("ComboBox19");
inline const QString earlyGreying = QStringLiteral("ComboBox20");
inline const QString appetite = QStringLiteral("ComboBox21");
inline const QString ulcerWeightLoss = QStringLiteral("ComboBox22");
inline const QString emotionalState = QStringLiteral("ComboBox23");
inline const QString ulcerAnaemia = QStringLiteral("ComboBox24");
inline const QString ulcerSedimentationRate = QStringLiteral("ComboBox25");
inline const QString gregersenTest = QStringLiteral("ComboBox26");
inline const QString gastricAcidity = QStringLiteral("ComboBox27");
inline const QString gastricFluoroscopy = QStringLiteral("ComboBox28");
inline const QString gastroscopy = QStringLiteral("ComboBox29");
inline const QString ulcerResultGroup = QStringLiteral("GroupBox4");

// Chronic enteritis versus chronic non-ulcerative colitis.
inline const QString enteritisPage = QStringLiteral("TabSheet3");
// This page has twenty selectors, from ComboBox30 to ComboBox50 without ComboBox31. ComboBox31
// belongs to the insufficiency page as severeAbdominalPain, so the numbering here jumps from
// diarrhoeaFrequency to stoolVolume.
inline const QString enteritisCalc = QStringLiteral("BitBtn7");
inline const QString enteritisAgain = QStringLiteral("BitBtn8");
inline const QString enteritisResult = QStringLiteral("Label6");
inline const QString steatorrhoea = QStringLiteral("ComboBox33"); // its Again prompt differs
inline const QString enteritisHeading = QStringLiteral("Label5");
inline const QString enteritisSigns = QStringLiteral("GroupBox5");
inline const QString diarrhoeaFrequency = QStringLiteral("ComboBox30");
inline const QString stoolVolume = QStringLiteral("ComboBox32");
inline const QString undigestedFood = QStringLiteral("ComboBox34");
inline const QString mucusOnStool = QStringLiteral("ComboBox35");
inline const QString bloodInStool = QStringLiteral("ComboBox36");
inline const QString enteritisPainSite = QStringLiteral("ComboBox37");
inline const QString tenesmus = QStringLiteral("ComboBox38");
inline const QString incompleteEmptying = QStringLiteral("ComboBox39");
inline const QString enteritisWeightLoss = QStringLiteral("ComboBox40");
inline const QString trophicDisorders = QStringLiteral("ComboBox41");
inline const QString porgesTenderness = QStringLiteral("ComboBox42");
inline const QString terminalIleumSigns = QStringLiteral("ComboBox43");
inline const QString enteritisAnaemia = QStringLiteral("ComboBox44");
inline const QString oedematousHypoproteinaemia = QStringLiteral("ComboBox45");
inline const QString colonTenderness = QStringLiteral("ComboBox46");
inline const QString caecalSplash = QStringLiteral("ComboBox47");
inline const QString enteritisCoprogram = QStringLiteral("ComboBox48");
inline const QString smallBowelAbsorption = QStringLiteral("ComboBox49");
inline const QString colonoscopy = QStringLiteral("ComboBox50");
inline const QString enteritisResultGroup = QStringLiteral("GroupBox6");

// Enteral versus pancreatic insufficiency.
inline const QString insufficiencyPage = QStringLiteral("TabSheet4");
// This page has thirteen selectors: ComboBox31 and ComboBox51 to ComboBox62. Here absorption,
// ComboBox62, is listed next to the result label rather than with the other signs.
inline const QString insufficiencyCalc = QStringLiteral("BitBtn9");
inline const QString insufficiencyAgain = QStringLiteral("BitBtn10");
inline const QString insufficiencyResult = QStringLiteral("Label8");
inline const QString absorption = QStringLiteral("ComboBox62");
inline const QString insufficiencyHeading = QStringLiteral("Label7");
inline const QString insufficiencySigns = QStringLiteral("GroupBox7");
inline const QString severeAbdominalPain = QStringLiteral("ComboBox31");
inline const QString insufficiencyPainSite = QStringLiteral("ComboBox51");
inline const QString girdlePain = QStringLiteral("ComboBox52");
inline const QString vomiting = QStringLiteral("ComboBox53");
inline const QString abdominalPalpation = QStringLiteral("ComboBox54");
inline const QString insufficiencyJaundice = QStringLiteral("ComboBox55");
inline const QString diabetes = QStringLiteral("ComboBox56");
inline const QString pancreasUltrasound = QStringLiteral("ComboBox57");
inline const QString hypoproteinaemia = QStringLiteral("ComboBox58");
inline const QString hypocalcaemia = QStringLiteral("ComboBox59");
inline const QString insufficiencyAnaemia = QStringLiteral("ComboBox60");
inline const QString mucosalEnzymes = QStringLiteral("ComboBox61");
inline const QString insufficiencyResultGroup = QStringLiteral("GroupBox8");

// Colonic dyskinesia versus chronic colitis.
inline const QString dyskinesiaPage = QStringLiteral("TabSheet5");
// This page's ten selectors run in order from ComboBox63 to ComboBox72.
inline const QString dyskinesiaCalc = QStringLiteral("BitBtn11");
inline const QString dyskinesiaAgain = QStringLiteral("BitBtn12");
inline const QString dyskinesiaResult = QStringLiteral("Label10");
inline const QString dyskinesiaHeading = QStringLiteral("Label9");
inline const QString dyskinesiaSigns = QStringLiteral("GroupBox9");
inline const QString aetiology = QStringLiteral("ComboBox63");
inline const QString psychogenicFlares = QStringLiteral("ComboBox64");
inline const QString vegetativeLability = QStringLiteral("ComboBox65");
inline const QString dyskinesiaPalpation = QStringLiteral("ComboBox66");
inline const QString stoolPattern = QStringLiteral("ComboBox67");
inline const QString dyskinesiaCoprogram = QStringLiteral("ComboBox68");
inline const QString endoscopy = QStringLiteral("ComboBox69");
inline const QString colonBiopsy = QStringLiteral("ComboBox70");
inline const QString immuneState = QStringLiteral("ComboBox71");
inline const QString dyskinesiaXRay = QStringLiteral("ComboBox72");
inline const QString dyskinesiaResultGroup = QStringLiteral("GroupBox10");

// Autoimmune versus chronic viral hepatitis.
inline const QString hepatitisPage = QStringLiteral("TabSheet6");
// This page's thirteen selectors run in order from ComboBox73 to ComboBox85, starting with sex and
// age.
inline const QString hepatitisCalc = QStringLiteral("BitBtn14");
inline const QString hepatitisAgain = QStringLiteral("BitBtn15");
inline const QString hepatitisResult = QStringLiteral("Label12");
inline const QString hepatitisHeading = QStringLiteral("Label11");
inline const QString hepatitisSigns = QStringLiteral("GroupBox11");
inline const QString hepatitisSex = QStringLiteral("ComboBox73");
inline const QString hepatitisAge = QStringLiteral("ComboBox74");
inline const QString hepatitisAetiology = QStringLiteral("ComboBox75");
inline const QString viralMarkers = QStringLiteral("ComboBox76");
inline const QString autoantibodies = QStringLiteral("ComboBox77");
inline const QString hepatitisCourse = QStringLiteral("ComboBox78");
inline const QString extrahepaticSigns = QStringLiteral("ComboBox79");
inline const QString hepatitisAminotransferases = QStringLiteral("ComboBox80");
inline const QString liverInfiltrate = QStringLiteral("ComboBox81");
inline const QString lupusCells = QStringLiteral("ComboBox82");
inline const QString hypergammaglobulinaemia = QStringLiteral("ComboBox83");
inline const QString interferonResponse = QStringLiteral("ComboBox84");
inline const QString glucocorticoidResponse = QStringLiteral("ComboBox85");
inline const QString hepatitisResultGroup = QStringLiteral("GroupBox12");

// Active versus inactive phase of cirrhosis.
inline const QString cirrhosisPhasePage = QStringLiteral("TabSheet7");
// This page has twenty-two selectors, from ComboBox86 to ComboBox107. The screen table describes
// it as each selected sign voting for its own phase.
inline const QString cirrhosisPhaseCalc = QStringLiteral("BitBtn16");
inline const QString cirrhosisPhaseAgain = QStringLiteral("BitBtn17");
inline const QString cirrhosisPhaseResult = QStringLiteral("Label14");
inline const QString cirrhosisPhaseHeading = QStringLiteral("Label13");
inline const QString cirrhosisPhaseSigns = QStringLiteral("GroupBox13");
inline const QString cirrhosisCourse = QStringLiteral("ComboBox86");
inline const QString fever = QStringLiteral("ComboBox87");
inline const QString cirrhosisPhaseJaundice = QStringLiteral("ComboBox88");
inline const QString dyspepticSigns = QStringLiteral("ComboBox89");
inline const QString spiderNaevi = QStringLiteral("ComboBox90");
inline const QString ascites = QStringLiteral("ComboBox91");
inline const QString haemorrhages = QStringLiteral("ComboBox92");
inline const QString cirrhosisWeightLoss = QStringLiteral("ComboBox93");
inline const QString weakness = QStringLiteral("ComboBox94");
inline const QString itching = QStringLiteral("ComboBox95");
inline const QString dilatedVeins = QStringLiteral("ComboBox96");
inline const QString neuropsychicSigns = QStringLiteral("ComboBox97");
inline const QString cirrhosisSedimentationRate = QStringLiteral("ComboBox98");
inline const QString gammaGlobulins = QStringLiteral("ComboBox99");
inline const QString lymphocyteSensitisation = QStringLiteral("ComboBox100");
inline const QString immunoglobulins = QStringLiteral("ComboBox101");
inline const QString reactiveProtein = QStringLiteral("ComboBox102");
inline const QString cirrhosisAminotransferases = QStringLiteral("ComboBox103");
inline const QString sialicAcids = QStringLiteral("ComboBox104");
inline const QString alphaFetoprotein = QStringLiteral("ComboBox105");
inline const QString hypersplenism = QStringLiteral("ComboBox106");
inline const QString liverBiopsy = QStringLiteral("ComboBox107");

// Chronic alcohol intoxication.
inline const QString alcoholPage = QStringLiteral("TabSheet8");
// Unlike the other pages, this one takes input through four edit fields and seventeen check boxes
// instead of combo boxes, and it shows its outcome in two labels, alcoholVerdict and alcoholScore.
// The screen table's description adds sign points and weighted blood values into one sum.
inline const QString alcoholCalc = QStringLiteral("BitBtn18");
inline const QString alcoholAgain = QStringLiteral("BitBtn19");
inline const QString alcoholVerdict = QStringLiteral("Label20");
inline const QString alcoholScore = QStringLiteral("Label21");
inline const QString alcoholHeading = QStringLiteral("Label15");
inline const QString alcoholSigns = QStringLiteral("GroupBox14");
inline const QString alcoholResultGroup = QStringLiteral("GroupBox15");
// The four fields pair with the four caption labels below in the same order: Edit1 with Label16,
// Edit2 with Label17, Edit3 with Label18, Edit4 with Label19. Keep the pairs aligned when renaming
// either side.
inline const QString gammaGt = QStringLiteral("Edit1");
inline const QString aspartateAminotransferase = QStringLiteral("Edit2");
inline const QString alkalinePhosphatase = QStringLiteral("Edit3");
inline const QString meanCellVolume = QStringLiteral("Edit4");
inline const QString gammaGtCaption = QStringLiteral("Label16");
inline const QString aspartateAminotransferaseCaption = QStringLiteral("Label17");
inline const QString alkalinePhosphataseCaption = QStringLiteral("Label18");
inline const QString meanCellVolumeCaption = QStringLiteral("Label19");
// One check box per sign, CheckBox1 to CheckBox17, with no gaps in the numbering.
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
// This page has sixteen selectors, from ComboBox108 to ComboBox123. Besides the result label, it
// shows one share label and one progress bar for each of the two conclusions, grouped in
// GroupBox18; the screen table describes these shares as percentages.
inline const QString congestiveCalc = QStringLiteral("BitBtn20");
inline const QString congestiveAgain = QStringLiteral("BitBtn21");
inline const QString congestiveResult = QStringLiteral("Label23");
// The cirrhosis side uses Label26 and ProgressBar1 with caption Label24; the congestive side uses
// Label27 and ProgressBar2 with caption Label25. Each label, bar and caption trio belongs to one
// conclusion, so swapping a single member would show a share under the wrong heading.
inline const QString cirrhosisShare = QStringLiteral("Label26");
inline const QString congestiveShare = QStringLiteral("Label27");
inline const QString cirrhosisBar = QStringLiteral("ProgressBar1");
inline const QString congestiveBar = QStringLiteral("ProgressBar2");
inline const QString congestiveHeading = QStringLiteral("Label22");
inline const QString congestiveSigns = QStringLiteral("GroupBox16");
inline const QString rightUpperQuadrantPain = QStringLiteral("ComboBox108");
inline const QString flatulence = QStringLiteral("ComboBox109");
inline const QString nauseaVomiting = QStringLiteral("ComboBox110");
inline const QString haemorrhagicSyndrome = QStringLiteral("ComboBox111");
inline const QString congestiveJaundice = QStringLiteral("ComboBox112");
inline const QString liverEdge = QStringLiteral("ComboBox113");
inline const QString pleshSign = QStringLiteral("ComboBox114");
inline const QString splenomegaly = QStringLiteral("ComboBox115");
inline const QString spiderNaeviPalms = QStringLiteral("ComboBox116");
inline const QString collateralCirculation = QStringLiteral("ComboBox117");
inline const QString diureticEffect = QStringLiteral("ComboBox118");
inline const QString cytolysis = QStringLiteral("ComboBox119");
inline const QString hypoalbuminaemia = QStringLiteral("ComboBox120");
inline const QString hypocholesterolaemia = QStringLiteral("ComboBox121");
inline const QString mesenchymalInflammation = QStringLiteral("ComboBox122");
inline const QString hyperbilirubinaemia = QStringLiteral("ComboBox123");
inline const QString congestiveResultGroup = QStringLiteral("GroupBox17");
inline const QString cirrhosisShareCaption = QStringLiteral("Label24");
inline const QString congestiveShareCaption = QStringLiteral("Label25");
inline const QString congestiveSharesGroup = QStringLiteral("GroupBox18");

} // namespace tes::gi::names
