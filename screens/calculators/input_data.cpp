// The input page of the calculators screen: its framed fields, their captions
// and hint; and what "Очистить!" resets, from the declared fields and icons.

#include "framework/core/numbers.h"
#include "screens/calculators/calc_data.h"
#include "screens/calculators/rules/infusion_rates.h"

namespace tes::calculators {

// The wording follows decimalSeparator(). A comma or a dot gets its own words; any other separator
// is shown as the character itself inside «», so the hint names whatever decimalSeparator()
// returns at the time it is built.
QString inputHint()
{
    const QChar sep = decimalSeparator();
    const QString how = sep == u','   ? QStringLiteral("через запятую")
                        : sep == u'.' ? QStringLiteral("через точку")
                                      : QStringLiteral("через «%1»").arg(sep);
    return QStringLiteral("Если нет данных 0 не вводить, оставить пустым! Дробные числа вводить %1!!!").arg(how);
}
const QStringList kFieldsWithoutHint = {names::respiratoryRate};
std::vector<calc::ClickToEmpty> clickToEmpty()
{
    return {{.field = names::age},
            {.field = names::weight},
            {.field = names::height},
            {.field = names::systolicPressure},
            {.field = names::diastolicPressure},
            {.field = names::pulse}};
}

// Sex is a choice, not an edit field, so screenReset lists names::sex under choices rather than
// fields.
const QString kSexCaption = QStringLiteral("Пол:");
const QStringList kSexItems = {"Мужской", "Женский"};

// A frame is its name, its caption, its columns of edit and caption pairs listed top to bottom,
// and its inner frames. Here the first column has seven fields and the second three, with no inner
// frame.
InputFrame generalDataFrame()
{
    return {names::generalDataFrame,
            "Общие данные и анализы:",
            {{{names::age, "Возраст:"},
              {names::weight, "Вес:"},
              {names::height, "Рост:"},
              {names::pulse, "Пульс:"},
              {names::systolicPressure, "Сист. АД:"},
              {names::diastolicPressure, "Диаст. АД:"},
              {names::respiratoryRate, "ЧДД:"}},
             {{names::haematocrit, "Гематокрит (%):"},
              {names::haemoglobin, "Гемоглобин (г\\л):"},
              {names::redCells, "Эритроциты (без множителя) "}}},
            {}};
}

InputFrame bloodCountFrame()
{
    return {names::bloodCountFrame,
            "Кровь:",
            {{{names::myelocytes, "Миелоциты:"},
              {names::juvenileNeutrophils, "Юные:"},
              {names::lymphocytes, "Лимфоциты:"},
              {names::plasmaCells, "Плазматические кл.:"},
              {names::basophils, "Базофилы:"},
              {names::neutrophils, "Нейтрофилы:"}},
             {{names::bandNeutrophils, "Палочкоядерные:"},
              {names::segmentedNeutrophils, "Сегментоядерные:"},
              {names::eosinophils, "Эозинофилы:"},
              {names::monocytes, "Моноциты:"},
              {names::sedimentationRate, "СОЭ (мм\\ч):"},
              {names::whiteCells, "Лейкоцитоз без множителя:"}}},
            {}};
}

InputFrame chemistryFrame()
{
    // The only frame with an inner frame. The electrolytes frame sits in the inner list, and
    // addFields reaches its five fields by recursion.
    return {names::biochemistryFrame,
            "Биохимия крови:",
            {{{names::urea, "Мочевина (ммоль\\л):"},
              {names::glucose, "Глюкоза (ммоль\\л):"},
              {names::bilirubin, "Билирубин (мкмоль\\л):"},
              {names::directBilirubin, "Билирубин прямой (мкмоль\\л):"},
              {names::indirectBilirubin, "Билирубин непрямой (мкмоль\\л):"},
              {names::alt, "АлАт (Ед\\л):"},
              {names::ast, "АсАТ (Ед\\л):"},
              {names::gldh, "ГлДГ (Ед\\л):"}},
             {{names::creatinine, "Креатинин (ммоль\\л):"},
              {names::totalProtein, "Общий белок (г\\л):"},
              {names::albumin, "Альбумин (г\\л):"},
              {names::amylase, "Амилаза Ед\\л:"}}},
            {{names::electrolytesFrame,
              "Электролиты:",
              {{{names::potassium, "Калий (ммоль\\л):"},
                {names::calcium, "Кальций (ммоль\\л):"},
                {names::sodium, "Натрий (ммоль\\л):"},
                {names::magnesium, "Магний (ммоль\\л):"},
                {names::chloride, "Хлор (ммоль\\л):"}}},
              {}}}};
}

InputFrame urineFrame()
{
    return {names::urineFrame,
            "Моча:",
            {{{names::urineVolume, "Суточное количество мочи (мл):"},
              {names::urineGravity, "Относительная плотность мочи:"},
              {names::urineCreatinine, "Креатинин (ммоль\\сут.):"},
              {names::urinePotassium, "Калий (ммоль\\сут.):"},
              {names::urineSodium, "Натрий (ммоль\\сут.):"},
              {names::urineUrea, "Мочевина (ммоль\\л):"}}},
            {}};
}

namespace {
// Appends edit names depth first: column by column, top to bottom within each, then each inner
// frame in turn. Duplicates are kept as they come.
void addFields(const InputFrame &frame, QStringList &fields)
{
    for (const std::vector<InputField> &column : frame.columns) {
        for (const InputField &field : column)
            fields << field.edit;
    }
    for (const InputFrame &inner : frame.inner)
        addFields(inner, fields);
}
} // namespace

// What reset clears comes from the same declarations the frames and converters are built from. A
// field added to a frame or a converter is therefore reset without a separate list to keep in
// step.
calc::Reset screenReset()
{
    calc::Reset reset{.choices = {names::sex}};
    // Each frame function is called afresh, in the order general data, blood, chemistry with its
    // electrolytes, then urine; that is also the order of the names in reset.fields.
    for (const InputFrame &frame : {generalDataFrame(), bloodCountFrame(), chemistryFrame(), urineFrame()})
        addFields(frame, reset.fields);
    // Converter inputs follow all frame fields, in converter order and top to bottom within each
    // converter.
    for (const InfusionConverter &converter : infusionConverters()) {
        for (const InfusionInput &input : converter.inputs)
            reset.fields << input.field;
    }
    // Only indicators with a non-empty icon add to icons; rows that are only a label and caption
    // contribute nothing.
    for (const calc::Indicator &indicator : indicators()) {
        if (!indicator.icon.isEmpty())
            reset.icons << indicator.icon;
    }
    return reset;
}

} // namespace tes::calculators
