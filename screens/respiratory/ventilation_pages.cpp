// The mechanical ventilation screen's reference pages: the indications for
// ventilation (one line per sign, shown alone in the values box), and the
// choice of settings, for adult syndromes (four fields) and for children by
// age (three fields).

#include "screens/respiratory/respiratory_pages.h"

#include "framework/widgets/hovertexts.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/style.h"
#include "framework/widgets/textbox.h"
#include "screens/respiratory/respiratory_names.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tes::respiratory {

namespace n = names;

namespace {

// Indications: the store `Memo2`, one line per sign, in the signs' order.
const QStringList kIndicationsStore = {
    "Апноэ, патологические ритмы дыхания, тахипноэ более 40 в минуту.",
    "Спутанность сознания, повышенная влажность кожных покровов, цианоз, артериальная и венозная гипертензия, стойкая "
    "тахикардия.",
    "Прогрессирующее увеличение.",
    "Прогрессирующее снижение (до 12 мл\\кг).",
    "Ниже 10 мл\\кг.",
    "Менее 25 см Н2О.",
    "Менее 60 мл\\см Н2О.",
    "Более 13 см Н2О\\л*с-1.",
    "Более 0,6.",
    "Прогрессирующее снижение (ниже 70 мм.рт.ст. при FiO2=1,0).",
    "Ниже 200.",
    "Более 350.",
    "Прогрессирующее снижение (ниже 25 мм.рт.ст.).",
};

// One sign of the indications page: `name` becomes the hover item's name and `caption` its visible
// text, and the sign's value is the kIndicationsStore line at the same index.
struct Caption {
    QString name;
    QString caption;
};

// Matched to kIndicationsStore by position: buildIndicationsPage gives the i-th sign the i-th
// store line through `at(i)`. Both lists hold thirteen entries and must keep the same length and
// order; the fourth sign, "ЖЕЛ:", for example shows "Прогрессирующее снижение (до 12 мл\кг).".
const std::vector<Caption> kIndications = {
    {.name = n::indications::breathingPattern, .caption = "Характер дыхания:"},
    {.name = n::indications::clinicalPicture, .caption = "Клиническая картина:"},
    {.name = n::indications::minuteVolume, .caption = "МОД:"},
    {.name = n::indications::vitalCapacity, .caption = "ЖЕЛ:"},
    {.name = n::indications::forcedExpiration, .caption = "Объем форсированного выдоха:"},
    {.name = n::indications::maskSuction, .caption = "Разрежение при вдохе из герметичной маски:"},
    {.name = n::indications::compliance, .caption = "Растяжимость легких:"},
    {.name = n::indications::airwayResistance, .caption = "Сопротивление дыхательных путей"},
    {.name = n::indications::deadSpaceRatio, .caption = "VD\\Vt:"},
    {.name = n::indications::pao2, .caption = "РаО2:"},
    {.name = n::indications::pao2ToFio2, .caption = "РаО2\\FiO2:"},
    {.name = n::indications::alveolarArterialGradient, .caption = "D(A-a)O2 при FiO2 = 1,0:"},
    {.name = n::indications::paco2, .caption = "РаСО2"},
};

// Adult syndromes: the rate, the inspiration to expiration ratio, active
// expiration and PEEP; an empty text empties its field.
const std::vector<HoverTextItem> kSyndromes = {
    {.name = n::settings::refractoryHypoxaemia,
     .caption = "Неустранимая гипоксемия (РаО2 < 90мм.рт.ст.):",
     .texts = {"                    18 - 22", "                   1:4 - 1:3", "             Противопоказан",
               "                   Показано"}},
    {.name = n::settings::refractoryHypercapnia,
     .caption = "Неустранимая гиперкапния (РаСО2 > 45 мм.рт.ст.):",
     .texts = {"                    12 - 14", "                  1:1 - 1:1,3", "", "          Малоцелесообразен"}},
    {.name = n::settings::obstructionAndStiffness,
     .caption = "Нарушение бронхиальной проводимости, снижение растяжимости:",
     .texts = {"                    12 - 14", "                  1:1 - 1:1,3", "", "                   Показано"}},
    {.name = n::settings::hypovolaemia,
     .caption = "Гиповолемия, низкий сердечный выброс, низкое АД:",
     .texts = {"                    26 - 28", "                  1:4 - 1:3", "      Показан под контролем",
               " Относительно противопоказ."}},
};

// Children by age: vital capacity (ml), tidal volume (ml), breaths a minute.
struct ChildAge {
    QString name;
    QString caption;
    // Kept as numbers: childrenSettings passes each through padded, which right-aligns it in ten
    // characters, so 1200 shows as six spaces then "1200" and 15 as eight spaces then "15".
    int vitalCapacity;
    int tidalVolume;
    int breaths;
};

// Listed youngest first, and stackItems keeps this order top to bottom. The three numbers of each
// age fill the capacity, volume and breaths boxes in that order.
const std::vector<ChildAge> kChildAges = {
    {.name = n::settings::underOneMonth,
     .caption = "Менее 1го месяца:",
     .vitalCapacity = 120,
     .tidalVolume = 15,
     .breaths = 35},
    {.name = n::settings::threeMonths, .caption = "3 месяца:", .vitalCapacity = 180, .tidalVolume = 20, .breaths = 30},
    {.name = n::settings::sixMonths, .caption = "6 месяцев:", .vitalCapacity = 250, .tidalVolume = 30, .breaths = 20},
    {.name = n::settings::nineMonths, .caption = "9 месяцев:", .vitalCapacity = 300, .tidalVolume = 40, .breaths = 18},
    {.name = n::settings::oneYear, .caption = "1 год:", .vitalCapacity = 400, .tidalVolume = 50, .breaths = 18},
    {.name = n::settings::twoYears, .caption = "2 года:", .vitalCapacity = 500, .tidalVolume = 70, .breaths = 16},
    {.name = n::settings::fourYears, .caption = "4 года:", .vitalCapacity = 800, .tidalVolume = 90, .breaths = 16},
    {.name = n::settings::sixYears, .caption = "6 лет:", .vitalCapacity = 1200, .tidalVolume = 140, .breaths = 16},
    {.name = n::settings::eightYears, .caption = "8 лет:", .vitalCapacity = 1500, .tidalVolume = 170, .breaths = 16},
    {.name = n::settings::twelveYears, .caption = "12 лет:", .vitalCapacity = 1900, .tidalVolume = 200, .breaths = 15},
    {.name = n::settings::fourteenYears,
     .caption = "14 лет:",
     .vitalCapacity = 2250,
     .tidalVolume = 300,
     .breaths = 15},
};

// A value right-aligned in ten characters by leading spaces.
QString padded(int value) { return QString::number(value).rightJustified(10, u' '); }

// Every value box on the settings page gets its object name and the strongItem look here. The
// adult boxes are made read-only and the children's boxes editable.
QLineEdit *valueField(const QString &name, bool readOnly)
{
    auto *field = new QLineEdit;
    field->setObjectName(name);
    field->setReadOnly(readOnly);
    applyLook(field, Look::strongItem);
    return field;
}

// Puts the syndromes group beside a column of four value boxes. The kSyndromes texts reach the
// boxes by position, with text i going to targets[i].
QWidget *adultSettings(SectionScreen &screen)
{
    QGroupBox *syndromes = makeGroup(n::settings::syndromes, "Патологические синдромы:");
    QWidget *items = navyArea(syndromes);
    // Pairs of caption-label name and box name, in the order of each syndrome's `.texts`: rate,
    // ratio, active expiration, PEEP. The captions on the next line must keep the same order.
    const std::vector<std::pair<QString, QString>> fields = {
        {n::settings::rateCaption, n::settings::rate},
        {n::settings::ratioCaption, n::settings::ratio},
        {n::settings::activeExpirationCaption, n::settings::activeExpiration},
        {n::settings::peepCaption, n::settings::peep}};
    const QStringList captions = {"ЧД цикл\\мин.", "Соотношение вдох\\выдох", "Активный выдох", "ПДКВ"};
    QGroupBox *settings = makeGroup(n::settings::adultGroup, "Параметры ИВЛ:");
    auto *grid = new QGridLayout(settings);
    std::vector<QWidget *> targets;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Captions go on even rows and boxes on the odd row below them, so pair i takes rows 2i
        // and 2i+1; with four pairs that is rows 0 to 7.
        grid->addWidget(makeLabel(fields[i].first, captions[static_cast<int>(i)]), 2 * static_cast<int>(i), 0);
        QLineEdit *field = valueField(fields[i].second, true);
        grid->addWidget(field, 2 * static_cast<int>(i) + 1, 0);
        targets.push_back(field);
    }
    // The stretch goes on row 8, just past the last box, so the pairs stay packed at the top when
    // the group grows.
    grid->setRowStretch(static_cast<int>(2 * fields.size()), 1);

    // The items are created inside the navy area, lime with blue for highlight, and the boxes are
    // handed over in the same order as `fields`.
    auto *list = new HoverTexts(screen, items,
                                {.items = kSyndromes, .normal = colour::kLime, .highlight = colour::kBlue}, targets);
    stackItems(items, list->labels());
    // Tied to the syndromes group, not to the navy area; navyArea passes moves over the area on to
    // that group.
    list->clearOnMouseMove(syndromes);

    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    // The wrapper adds no margin of its own around the two groups. The 3 to 2 stretch gives the
    // syndromes three fifths of the width, the same split the children group uses.
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(syndromes, 3);
    row->addWidget(settings, 2);
    return box;
}

// Builds the children group: the ages on the left, and on the right three editable boxes, each in
// its own framed group, that take an age's capacity, volume and breaths.
QWidget *childrenSettings(SectionScreen &screen)
{
    QGroupBox *children = makeGroup(n::settings::childrenGroup, "Параметры вентиляции у детей:");
    auto *ages = new QWidget;
    ages->setObjectName(n::settings::ages);
    QLineEdit *vitalCapacity = valueField(n::settings::vitalCapacity, false);
    QLineEdit *tidalVolume = valueField(n::settings::tidalVolume, false);
    QLineEdit *breaths = valueField(n::settings::breathsPerMinute, false);

    // Each age's numbers become padded text, so item i's three texts line up with the three boxes
    // passed below.
    std::vector<HoverTextItem> items;
    for (const ChildAge &age : kChildAges)
        items.push_back({.name = age.name,
                         .caption = age.caption,
                         .texts = {padded(age.vitalCapacity), padded(age.tidalVolume), padded(age.breaths)}});
    // Navy text on the plain `ages` widget, with no highlight colour given, unlike the adult list.
    auto *list = new HoverTexts(screen, ages, {.items = std::move(items), .normal = colour::kNavy},
                                {vitalCapacity, tidalVolume, breaths});
    stackItems(ages, list->labels());
    // No navy area covers `ages`, so the moves are taken from `ages` itself.
    list->clearOnMouseMove(ages);

    auto *values = new QVBoxLayout;
    values->addWidget(groupWith(n::settings::vitalCapacityGroup, "ЖЕЛ (мл):", vitalCapacity));
    values->addWidget(groupWith(n::settings::tidalVolumeGroup, "ДО (мл):", tidalVolume));
    values->addWidget(groupWith(n::settings::breathsGroup, "ЧД в мин.:", breaths));
    // The stretch keeps the three framed boxes at the top of their column.
    values->addStretch();
    auto *row = new QHBoxLayout(children);
    row->addWidget(ages, 3);
    row->addLayout(values, 2);
    return children;
}

} // namespace

// Builds the indications page: the signs stacked in a green list on the left and one values box on
// the right, with each sign's single store line as its only text.
void buildIndicationsPage(SectionScreen &screen, QWidget *page)
{
    QGroupBox *signs = makeGroup(n::indications::signs, "КЛИНИЧЕСКИЕ ПРИЗНАКИ:");
    QPlainTextEdit *values = makeTextBox(n::indications::values, {}, 1, false);
    // Lines wrap at the box width, so a long line such as the clinical-picture one stays inside
    // the box.
    values->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    applyLook(values, Look::signsOnNavy);
    // A hidden box holding all thirteen store lines, parented to the page but placed in no layout.
    // The hover items take their texts from kIndicationsStore directly, not from this box.
    QPlainTextEdit *store = makeTextBox(n::indications::store, kIndicationsStore, kIndicationsStore.size(), true, page);
    store->hide();

    std::vector<HoverTextItem> items;
    for (std::size_t i = 0; i < kIndications.size(); ++i)
        items.push_back({.name = kIndications[i].name,
                         .caption = kIndications[i].caption,
                         .texts = {kIndicationsStore.at(static_cast<int>(i))}});
    auto *list = new HoverTexts(screen, signs, {.items = std::move(items), .normal = colour::kGreen}, {values});
    stackItems(signs, list->labels());
    list->clearOnMouseMove(signs);

    auto *column = new QVBoxLayout(page);
    column->addWidget(
        pageTitle(n::indications::title, "ОБЩИЕ ПОКАЗАНИЯ К ИСКУССТВЕННОЙ ВЕНТИЛЯЦИИ ЛЕГКИХ У ПАЦИЕНТОВ В ОРИТ:"));
    auto *row = new QHBoxLayout;
    row->addWidget(signs, 1);
    row->addWidget(groupWith(n::indications::valuesGroup, "ПОКАЗАТЕЛИ:", values), 1);
    // The signs and the values share the row equally, and the row's stretch of 1 gives it the
    // height left under the title.
    column->addLayout(row, 1);
}

// Stacks the title, the adult block and the children group. Only the children group gets a
// stretch, so it takes the extra height.
void buildSettingsPage(SectionScreen &screen, QWidget *page)
{
    auto *column = new QVBoxLayout(page);
    column->addWidget(pageTitle(n::settings::title,
                                "Рекомендации по выбору параметров ИВЛ при некоторых патологических состояниях:"));
    column->addWidget(adultSettings(screen));
    column->addWidget(childrenSettings(screen), 1);
}

} // namespace tes::respiratory
