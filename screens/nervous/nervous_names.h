#pragma once
// The nervous system screen's controls: each declared once, by what it is.
// Tables, hooks and tests use these aliases; the strings are the controls'
// object names.

#include <QString>
#include <QStringList>

namespace tes::nervous::names {

// The screen, its side buttons, page groups and pages.
inline const QString screen = "Form2";
inline const QString diagnosticsButton = "BitBtn1";
inline const QString consciousnessButton = "BitBtn2";
inline const QString traumaButton = "BitBtn3";
inline const QString strokeButton = "BitBtn4";
inline const QString diagnosticsGroup = "PageControl1";
inline const QString consciousnessGroup = "PageControl2";
inline const QString traumaGroup = "PageControl3";
inline const QString strokeGroup = "PageControl4";

inline const QString cordLevelPage = "TabSheet1";
inline const QString peripheralPage = "TabSheet4";
inline const QString spinalLevelsPage = "TabSheet2";
inline const QString csfPage = "TabSheet3";
inline const QString consciousnessPage = "TabSheet5";
inline const QString glasgowPage = "TabSheet6";
inline const QString brainDeathPage = "TabSheet7";
inline const QString pupilsPage = "TabSheet8";
inline const QString herniationPage = "TabSheet9";
inline const QString transtentorialPage = "TabSheet10";
inline const QString polytraumaPage = "TabSheet11";
inline const QString traumaScorePage = "TabSheet12";
inline const QString deathCausesPage = "TabSheet13";
inline const QString compressionPage = "TabSheet16";
inline const QString strokePage = "TabSheet14";
inline const QString strokeCharacterPage = "TabSheet15";

// Reference pages: hover items, stores and visible boxes.
inline const QString peripheralHeading = "Label35";
inline const QString c5RootItem = "Label36";
inline const QString s1RootItem = "Label44";
inline const QString peripheralStore = "Memo4";
inline const QString peripheralBox = "Memo3";
inline const QString upperCervicalItem = "Label27";
inline const QString cervicalEnlargementItem = "Label28";
inline const QString thoracicItem = "Label29";
inline const QString lumbarEnlargementItem = "Label30";
inline const QString conusItem = "Label31";
inline const QString caudaEquinaItem = "Label32";
inline const QString spinalStore = "Memo2";
inline const QString spinalBox = "Memo1";
inline const QString clearConsciousItem = "Label45";
inline const QString moderateStuporItem = "Label46";
inline const QString deepStuporItem = "Label47";
inline const QString soporItem = "Label48";
inline const QString moderateComaItem = "Label49";
inline const QString deepComaItem = "Label50";
inline const QString terminalComaItem = "Label51";
inline const QString consciousnessPanel = "Panel2";
inline const QString consciousnessStore = "Memo9";
inline const QString definitionBox = "Memo5";
inline const QString leadingSignsBox = "Memo6";
inline const QString characteristicBox = "Memo7";
inline const QString brainDeathBox = "Memo8";
inline const QString pupilsHeading = "Label52";
inline const QString reactivePupilsItem = "Label53";
inline const QString bilateralMydriasisItem = "Label61";
inline const QString unilateralMydriasisItem = "Label62";
inline const QString pupilsStore = "Memo11";
inline const QString pupilsBox = "Memo10";

// Cerebrospinal fluid page.
inline const QString csfHeading = "Label33";
inline const QString csfFindings = "GroupBox1";
inline const QString csfColour = "ComboBox1";
inline const QString csfPressure = "ComboBox2";
inline const QString csfFlow = "ComboBox3";
inline const QString csfCytosis = "ComboBox4";
inline const QString csfLymphocytes = "ComboBox5";
inline const QString csfNeutrophils = "ComboBox6";
inline const QString csfProtein = "ComboBox7";
inline const QString csfSugar = "ComboBox8";
inline const QString csfPandy = "ComboBox9";
inline const QString csfPunctureEffect = "ComboBox10";
inline const QString csfResultGroup = "GroupBox2";
inline const QString csfResult = "Label34";
inline const QString csfCalc = "BitBtn5";
inline const QString csfAgain = "BitBtn6";
inline const QString csfPercent = "GroupBox37";
inline const QStringList csfShareCaptions = {"Label115", "Label116", "Label117", "Label118", "Label119"};
inline const QStringList csfShares = {"Label120", "Label121", "Label122", "Label123", "Label124"};
inline const QStringList csfBars = {"ProgressBar14", "ProgressBar15", "ProgressBar16", "ProgressBar17",
                                    "ProgressBar18"};

// Glasgow coma scale page.
inline const QString glasgowHeading = "Label68";
inline const QString glasgowEyes = "ComboBox32";
inline const QString glasgowVerbal = "ComboBox33";
inline const QString glasgowMotor = "ComboBox34";
inline const QString glasgowEyesCaption = "Label69";
inline const QString glasgowVerbalCaption = "Label70";
inline const QString glasgowMotorCaption = "Label71";
inline const QString glasgowTotalCaption = "Label72";
inline const QString glasgowTotal = "Label74";
inline const QString glasgowGrade = "Label73";
inline const QString glasgowCalc = "BitBtn11";
inline const QString glasgowAgain = "BitBtn12";

// Signs of herniation page.
inline const QString herniationHeading = "Label64";
inline const QString herniationHeading2 = "Label65";
inline const QString herniationSigns = "GroupBox10";
inline const QString herniationConsciousness = "ComboBox16";
inline const QString herniationPupilSize = "ComboBox17";
inline const QString herniationSphincters = "ComboBox26";
inline const QString herniationBreathing = "ComboBox27";
inline const QString herniationResultGroup = "GroupBox11";
inline const QString herniationResult = "Label66";
inline const QString herniationCalc = "BitBtn9";
inline const QString herniationAgain = "BitBtn10";
inline const QString herniationPercent = "GroupBox35";
inline const QStringList herniationShares = {"Label101", "Label102", "Label103", "Label104"};
inline const QStringList herniationBars = {"ProgressBar5", "ProgressBar6", "ProgressBar7", "ProgressBar8"};

// Transtentorial herniation page.
inline const QString transtentorialHeading = "Label63";
inline const QString transtentorialFindings = "GroupBox8";
inline const QString transtentorialBreathing = "ComboBox11";
inline const QString transtentorialPupils = "ComboBox12";
inline const QString transtentorialOculocephalic = "ComboBox13";
inline const QString transtentorialOculovestibular = "ComboBox14";
inline const QString transtentorialReflexes = "ComboBox15";
inline const QString transtentorialResultGroup = "GroupBox9";
inline const QString transtentorialResult = "Label88";
inline const QString transtentorialCalc = "BitBtn7";
inline const QString transtentorialAgain = "BitBtn8";
inline const QString transtentorialPercent = "GroupBox36";
inline const QStringList transtentorialShares = {"Label110", "Label111", "Label112", "Label113", "Label114"};
inline const QStringList transtentorialBars = {"ProgressBar9", "ProgressBar10", "ProgressBar11", "ProgressBar12",
                                               "ProgressBar13"};

// Hannover polytrauma code page.
inline const QString polytraumaGroup = "GroupBox12";
inline const QString polytraumaSkull = "ComboBox35";
inline const QString polytraumaChest = "ComboBox36";
inline const QString polytraumaAbdomen = "ComboBox37";
inline const QString polytraumaPelvis = "ComboBox38";
inline const QString polytraumaLimbs = "ComboBox39";
inline const QString polytraumaAge = "ComboBox40";
inline const QString polytraumaResults = "GroupBox19";
inline const QString polytraumaGradeGroup = "GroupBox20";
inline const QString polytraumaTotalGroup = "GroupBox21";
inline const QString polytraumaMortalityGroup = "GroupBox22";
inline const QString polytraumaGrade = "Label78";
inline const QString polytraumaTotal = "Label79";
inline const QString polytraumaMortality = "Label80";
inline const QString polytraumaCalc = "BitBtn13";
inline const QString polytraumaAgain = "BitBtn14";

// Trauma score page.
inline const QString traumaRespiratoryRate = "ComboBox41";
inline const QString traumaRespiratoryDepth = "ComboBox42";
inline const QString traumaBloodPressure = "ComboBox43";
inline const QString traumaCapillaryRefill = "ComboBox44";
inline const QString traumaGlasgow = "ComboBox45";
inline const QString traumaTotalGroup = "GroupBox30";
inline const QString traumaSurvivalGroup = "GroupBox31";
inline const QString traumaTotal = "Label85";
inline const QString traumaSurvival = "Label86";
inline const QString traumaCalc = "BitBtn15";
inline const QString traumaAgain = "BitBtn16";

// Causes of death page.
inline const QString deathTimeGroup = "GroupBox28";
inline const QString deathTime = "ComboBox46";
inline const QString deathCausesGroup = "GroupBox29";
inline const QStringList deathCauses = {"Label81", "Label82", "Label83", "Label84"};

// Brain compression page.
inline const QString compressionHeading = "Label130";
inline const QString compressionSigns = "GroupBox40";
inline const QString compressionAlcohol = "ComboBox68";
inline const QString compressionUnconsciousness = "ComboBox69";
inline const QString compressionConsciousness = "ComboBox70";
inline const QString compressionPsyche = "ComboBox71";
inline const QString compressionPupilReaction = "ComboBox73";
inline const QString compressionMotorReflexes = "ComboBox77";
inline const QString compressionParesis = "ComboBox79";
inline const QString compressionPulseRate = "ComboBox81";
inline const QString compressionPulseDisorder = "ComboBox82";
inline const QString compressionLucidInterval = "CheckBox31";
inline const QString compressionSwallowing = "CheckBox32";
inline const QString compressionCyanosis = "CheckBox33";
inline const QString compressionResultGroup = "GroupBox41";
inline const QString compressionResult = "Label131";
inline const QString compressionCalc = "BitBtn21";
inline const QString compressionAgain = "BitBtn22";

// Stroke diagnosis page.
inline const QString strokeSigns = "GroupBox32";
inline const QString strokeAge = "ComboBox47";
inline const QString strokeLook = "ComboBox49";
inline const QString strokeOnsetPace = "ComboBox51";
inline const QString strokeResultGroup = "GroupBox33";
inline const QString strokeResult = "Label87";
inline const QString strokeCalc = "BitBtn17";
inline const QString strokeAgain = "BitBtn18";
inline const QString strokePercent = "GroupBox34";
inline const QStringList strokeShares = {"Label93", "Label94", "Label95", "Label96"};
inline const QStringList strokeBars = {"ProgressBar1", "ProgressBar2", "ProgressBar3", "ProgressBar4"};

// Stroke character page.
inline const QString characterHeading = "Label125";
inline const QString characterSigns = "GroupBox38";
inline const QString characterGradualOnset = "CheckBox19";
inline const QString characterBloodInCsf = "CheckBox30";
inline const QString characterPercent = "GroupBox39";
inline const QString characterCalc = "BitBtn20";
inline const QString characterClear = "BitBtn19";
inline const QStringList characterShares = {"Label128", "Label129"};
inline const QStringList characterBars = {"ProgressBar19", "ProgressBar20"};

} // namespace tes::nervous::names
