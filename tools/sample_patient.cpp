/*
 * Fills the calculators screen's input fields with a fixed sample patient: each field is looked up
 * by object name and, when present, gets its value with every comma replaced by the separator
 * decimalSeparator() returns. Afterwards the radio button named RadioGroup1Item0 is checked, if
 * the form has one.
 */
#include "tools/sample_patient.h"

#include "framework/core/numbers.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/calculators_screen.h"

#include <QLineEdit>
#include <QRadioButton>

namespace tes {

namespace calculators {

void fillSamplePatient(TForm12 &form)
{
    // Values are written with a comma and only the separator is adapted, so one table serves
    // either locale. Example: "4,5" becomes "4.5" when the separator is a point, and stays "4,5"
    // with a comma.
    static const std::pair<QString, const char *> kValues[] = {
        {names::age, "40"},
        {names::weight, "70"},
        {names::height, "175"},
        {names::pulse, "80"},
        {names::systolicPressure, "120"},
        {names::diastolicPressure, "80"},
        {names::respiratoryRate, "16"},
        {names::haematocrit, "42"},
        {names::haemoglobin, "140"},
        {names::redCells, "4,5"},
        {names::myelocytes, "1"},
        {names::juvenileNeutrophils, "1"},
        {names::lymphocytes, "30"},
        {names::plasmaCells, "1"},
        {names::basophils, "1"},
        {names::neutrophils, "60"},
        {names::bandNeutrophils, "4"},
        {names::segmentedNeutrophils, "56"},
        {names::eosinophils, "3"},
        {names::monocytes, "6"},
        {names::sedimentationRate, "10"},
        {names::whiteCells, "7"},
        {names::urea, "5"},
        {names::glucose, "5"},
        {names::bilirubin, "15"},
        {names::directBilirubin, "4"},
        {names::indirectBilirubin, "11"},
        {names::alt, "30"},
        {names::ast, "25"},
        {names::gldh, "5"},
        {names::creatinine, "0,1"},
        {names::totalProtein, "70"},
        {names::albumin, "38"},
        {names::amylase, "60"},
        {names::potassium, "4,5"},
        {names::calcium, "2,4"},
        {names::sodium, "140"},
        {names::magnesium, "0,9"},
        {names::chloride, "100"},
        {names::urineVolume, "1500"},
        {names::urineGravity, "1018"},
        {names::urineCreatinine, "12"},
        {names::urinePotassium, "60"},
        {names::urineSodium, "150"},
        {names::urineUrea, "300"},
    };
    const QChar sep = decimalSeparator();
    for (const auto &[name, value] : kValues) {
        // A name with no matching line edit is skipped without an error, and the other fields are
        // still filled.
        if (auto *edit = form.findChild<QLineEdit *>(name))
            edit->setText(QString::fromLatin1(value).replace(u',', sep));
    }
    // Checked directly with setChecked, not by a click, and only when that button is found.
    if (auto *male = form.findChild<QRadioButton *>(QStringLiteral("RadioGroup1Item0")))
        male->setChecked(true);
}

} // namespace calculators

} // namespace tes
