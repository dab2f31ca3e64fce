#pragma once
// The controls of the respiratory screen `Form3` and of the two screens it
// opens, the pneumonia screen `Form4` and the ventilation screen `Form5`:
// each declared once, by what it is on its page.

#include <QString>

namespace tes::respiratory::names {

// Each of the three screens keeps its pages in one group of this name.
inline const QString pageGroup = "PageControl1";

// Form3, the respiratory screen.
inline const QString respiratoryScreen = "Form3";
inline const QString diagnosticsButton = "BitBtn1";
inline const QString pneumoniaButton = "BitBtn6";
inline const QString ventilationButton = "BitBtn9";

namespace breathing {
inline const QString page = "TabSheet1";
inline const QString patterns = "GroupBox1"; // the items; a move over it clears the description
inline const QString descriptionGroup = "GroupBox2";
inline const QString description = "Memo1";
inline const QString store = "Memo2";
} // namespace breathing

namespace spirogram {
inline const QString page = "TabSheet2";
inline const QString measures = "GroupBox3"; // the items; a move over it clears the normal value
inline const QString normGroup = "GroupBox4";
inline const QString normalValue = "Label22";
inline const QString tallyGroup = "GroupBox5";
inline const QString fvc = "ComboBox1";
inline const QString fev1 = "ComboBox2";
inline const QString fev1ToFvc = "ComboBox3";
inline const QString fef = "ComboBox4";
inline const QString frc = "ComboBox5";
inline const QString rv = "ComboBox6";
inline const QString tlc = "ComboBox7";
inline const QString resultPanel = "Panel2";
inline const QString result = "Label23";
inline const QString calculate = "BitBtn2";
inline const QString again = "BitBtn3";
} // namespace spirogram

namespace hypertension {
inline const QString page = "TabSheet3";
inline const QString signs = "GroupBox6";
inline const QString complaints = "ComboBox8";
inline const QString cyanosis = "ComboBox9";
inline const QString breathingRate = "ComboBox10";
inline const QString auscultation = "ComboBox11";
inline const QString heartRate = "ComboBox12";
inline const QString ecg = "ComboBox13";
inline const QString radiology = "ComboBox14";
inline const QString vitalCapacity = "ComboBox15";
inline const QString rightVentricle = "ComboBox16";
inline const QString resultGroup = "GroupBox7";
inline const QString result = "Label24";
inline const QString calculate = "BitBtn4";
inline const QString again = "BitBtn5";
} // namespace hypertension

namespace failure {
inline const QString page = "TabSheet4";
inline const QString signs = "GroupBox8";
inline const QString consciousness = "ComboBox17";
inline const QString muscleTone = "ComboBox18";
inline const QString pupils = "ComboBox19";
inline const QString skinColour = "ComboBox20";
inline const QString breathingRate = "ComboBox21";
inline const QString tidalVolume = "ComboBox22";
inline const QString minuteVolume = "ComboBox23";
inline const QString heartRate = "ComboBox24";
inline const QString bloodPressure = "ComboBox25";
inline const QString spo2 = "ComboBox26";
inline const QString paco2 = "ComboBox27";
inline const QString diuresis = "ComboBox28";
inline const QString lactate = "ComboBox29";
inline const QString resultGroup = "GroupBox9";
inline const QString result = "Label25";
inline const QString calculate = "BitBtn7";
inline const QString again = "BitBtn8";
} // namespace failure

namespace lungInjury {
inline const QString page = "TabSheet5";
inline const QString title = "Label26";
inline const QString measures = "GroupBox10";
inline const QString radiograph = "ComboBox30";
inline const QString hypoxaemia = "ComboBox31";
inline const QString peep = "ComboBox32";
inline const QString compliance = "ComboBox33";
inline const QString gradeGroup = "GroupBox11";
inline const QString grade = "Label27";
inline const QString scoreGroup = "GroupBox12";
inline const QString score = "Label28";
inline const QString calculate = "BitBtn10";
inline const QString again = "BitBtn11";
} // namespace lungInjury

// Form4, the pneumonia screen.
inline const QString pneumoniaScreen = "Form4";

namespace severity {
inline const QString page = "TabSheet1";
inline const QString signs = "GroupBox1";
inline const QString temperature = "ComboBox1";
inline const QString breathingRate = "ComboBox2";
inline const QString cyanosis = "ComboBox3";
inline const QString intoxication = "ComboBox4";
inline const QString consciousness = "ComboBox5";
inline const QString extent = "ComboBox6";
inline const QString complications = "ComboBox7";
inline const QString comorbidity = "ComboBox8";
inline const QString bloodCount = "ComboBox9";
inline const QString fibrinogen = "ComboBox10";
inline const QString resultGroup = "GroupBox2";
inline const QString result = "Label1";
inline const QString calculate = "BitBtn1";
inline const QString again = "BitBtn2";
} // namespace severity

namespace atypical {
inline const QString page = "TabSheet2";
inline const QString signs = "GroupBox3";
inline const QString background = "ComboBox11";
inline const QString ageSex = "ComboBox12";
inline const QString onset = "ComboBox13";
inline const QString lungSigns = "ComboBox14";
inline const QString radiology = "ComboBox15";
inline const QString laboratory = "ComboBox16";
inline const QString otherOrgans = "ComboBox17";
inline const QString complications = "ComboBox18";
inline const QString resultGroup = "GroupBox4";
inline const QString result = "Label2";
inline const QString calculate = "BitBtn3";
inline const QString again = "BitBtn4";
} // namespace atypical

// Form5, the mechanical ventilation screen.
inline const QString ventilationScreen = "Form5";

namespace indications {
inline const QString page = "TabSheet1";
inline const QString title = "Label1";
inline const QString signs = "GroupBox1"; // the items; a move over it clears the values
inline const QString valuesGroup = "GroupBox2";
inline const QString values = "Memo1";
inline const QString store = "Memo2";
} // namespace indications

namespace settings {
inline const QString page = "TabSheet2";
inline const QString title = "Label15";
inline const QString syndromes = "GroupBox3"; // the items; a move over it clears the adult settings
inline const QString adultGroup = "GroupBox4";
inline const QString rateCaption = "Label20";
inline const QString ratioCaption = "Label21";
inline const QString activeExpirationCaption = "Label22";
inline const QString peepCaption = "Label23";
inline const QString rate = "Edit1";
inline const QString ratio = "Edit2";
inline const QString activeExpiration = "Edit3";
inline const QString peep = "Edit4";
inline const QString childrenGroup = "GroupBox5";
inline const QString ages = "Panel1"; // the items; a move over it clears the children's values
inline const QString vitalCapacityGroup = "GroupBox6";
inline const QString tidalVolumeGroup = "GroupBox7";
inline const QString breathsGroup = "GroupBox8";
inline const QString vitalCapacity = "Edit5";
inline const QString tidalVolume = "Edit6";
inline const QString breathsPerMinute = "Edit7";
} // namespace settings

} // namespace tes::respiratory::names
