/*
 * Holds every look's colours, font size, weight and alignment in one table, and puts them on
 * controls or takes them off again. applyLook finds a look's row by a linear search. It writes the
 * row's name into the control's "role" property, so that lookNamed can map the control back to its
 * row. It then sets only the attributes that the row fills in. dropLook clears the role and the
 * colours. applyHintLook is separate: it changes the tool-tip palette for the whole application.
 */
#include "framework/widgets/looks.h"

#include "framework/widgets/style.h"

#include <QLabel>
#include <QPalette>
#include <QToolTip>
#include <QVariant>

#include <stdexcept>

namespace tes {

namespace {
using namespace colour;
// Short aliases keep each table row on one line. A row with kBold or kNormal makes applyLook call
// setFontStyle; a row left at Weight::keep changes no font.
constexpr Weight kBold = Weight::bold;
constexpr Weight kNormal = Weight::normal;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
const QColor kBlack{Qt::black};
const QColor kWhite{Qt::white};
const QColor kYellow{Qt::yellow};
// Red on black or navy, light enough to read (contrast above 5:1 on both).
const QColor kRedOnDark{255, 96, 96};
// An input's text it cannot take: dark red on pale red (contrast 6.8:1).
const QColor kErrorText{160, 0, 0};
const QColor kErrorGround{255, 224, 224};

// Trailing fields left at their defaults leave that attribute as the control has it: an invalid
// colour, pixel size 0 or Weight::keep. For example, listItem sets only navy text, and tabButton
// sets nothing but its role name. Names should be distinct, because lookNamed returns the first
// row whose name matches.
const std::vector<LookRow> kTable = {
    {Look::pageHeading, "pageHeading", kMaroon, {}, 19, kBold},
    {Look::subHeading, "subHeading", kMaroon, {}, 17, kBold},
    {Look::navyHeading, "navyHeading", kNavy, {}, 19, kBold},
    {Look::listHeading, "listHeading", kMaroon, {}, 15, kBold},
    {Look::levelHeading, "levelHeading", kRed, {}, 15, kBold},
    {Look::listItem, "listItem", kNavy},
    {Look::strongItem, "strongItem", {}, {}, 14, kBold},
    {Look::classItem, "classItem", {}, {}, 16, kBold},
    {Look::description, "description", {}, {}, 15, kNormal},
    {Look::denseCaptions, "denseCaptions", {}, {}, 10, kNormal},
    {Look::strongButton, "strongButton", {}, {}, 0, kBold},
    {Look::tabButton, "tabButton"},
    {Look::result, "result", kRed, {}, 16, kBold},
    {Look::total, "total", kRed, {}, 32, kBold, kCentre},
    {Look::share, "share", kRed, {}, 0, kBold},
    {Look::panelResult, "panelResult", kLime, kBlack},
    {Look::frameHeading, "frameHeading", {}, {}, 0, kBold},
    {Look::conclusion, "conclusion", kMaroon, {}, 16, kBold},
    {Look::conclusionLine, "conclusionLine", kMaroon, {}, 17, kBold},
    {Look::resultOnBlack, "resultOnBlack", kLime, kBlack, 16, kBold, kCentre},
    {Look::verdictOnBlack, "verdictOnBlack", kRedOnDark, kBlack, 16, kBold, kCentre},
    {Look::totalOnBlack, "totalOnBlack", kLime, kBlack, 32, kBold, kCentre},
    {Look::verdictTotalOnBlack, "verdictTotalOnBlack", kRedOnDark, kBlack, 32, kBold, kCentre},
    {Look::stageOnBlack, "stageOnBlack", kRedOnDark, kBlack, 22, kBold, kCentre},
    {Look::resultOnNavy, "resultOnNavy", kYellow, kNavy, 16, kBold, kCentre},
    {Look::totalOnNavy, "totalOnNavy", kYellow, kNavy, 32, kBold, kCentre},
    {Look::scoreFigure, "scoreFigure", {}, {}, 40, kBold, kCentre},
    {Look::scoreAlarm, "scoreAlarm", kRed, {}, 40, kBold, kCentre},
    {Look::scoreClear, "scoreClear", kGreen, {}, 40, kBold, kCentre},
    {Look::normalValue, "normalValue", kRed, {}, 18, kBold},
    {Look::noteFrame, "noteFrame", kRed},
    {Look::noteText, "noteText", kBlack},
    {Look::outputOnBlack, "outputOnBlack", kLime, kBlack, 0, kBold},
    {Look::referenceOnBlack, "referenceOnBlack", kRedOnDark, kBlack, 0, kBold},
    {Look::valueOnBlack, "valueOnBlack", kYellow, kBlack, 0, kBold},
    {Look::linesOnNavy, "linesOnNavy", kLime, kNavy, 14, kBold},
    {Look::alarmLinesOnNavy, "alarmLinesOnNavy", kRedOnDark, kNavy, 14, kBold},
    {Look::valueLinesOnNavy, "valueLinesOnNavy", kYellow, kNavy, 14, kBold},
    {Look::smallLinesOnNavy, "smallLinesOnNavy", kLime, kNavy, 12, kBold},
    {Look::memoOnNavy, "memoOnNavy", kLime, kNavy, 15, kBold},
    {Look::textOnNavy, "textOnNavy", kLime, kNavy, 0, kBold},
    {Look::fieldOnNavy, "fieldOnNavy", kRedOnDark, kNavy, 16, kBold},
    {Look::signsOnNavy, "signsOnNavy", kYellow, kNavy, 16, kBold},
    {Look::descriptionOnGreen, "descriptionOnGreen", kMaroon, kMoneyGreen, 0, kBold},
    {Look::descriptionOnSky, "descriptionOnSky", kMaroon, kSkyBlue, 0, kBold},
    {Look::descriptionOnWhite, "descriptionOnWhite", kNavy, kWhite, 11, kBold},
    {Look::readingOnWhite, "readingOnWhite", kNavy, kWhite, 0, kBold},
    {Look::inputOnNavy, "inputOnNavy", kYellow, kNavy, 0, kBold},
    // Bold and large as the fields on navy the program writes: thin red
    // strokes on navy blur to a dull purple.
    {Look::rateInput, "rateInput", kRedOnDark, kNavy, 16, kBold},
    {Look::noSuchItem, "noSuchItem", kErrorText, kErrorGround},
    {Look::navyArea, "navyArea", {}, kNavy},
    {Look::skyPanel, "skyPanel", {}, kSkyBlue},
};
} // namespace

const std::vector<LookRow> &lookTable() { return kTable; }

const LookRow &lookRow(Look look)
{
    // A linear scan over the table; the first row with this look wins.
    for (const LookRow &row : kTable) {
        if (row.look == look)
            return row;
    }
    // Reached only for a Look value that has no row in kTable, so every look applyLook or lookRow
    // is given needs a row here.
    throw std::logic_error("a look without a row");
}

const LookRow *lookNamed(const QString &name)
{
    for (const LookRow &row : kTable) {
        // Compares the property's text with the row's Latin-1 name, case-sensitively; the first
        // match wins.
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

void applyLook(QWidget *widget, Look look)
{
    const LookRow &row = lookRow(look);
    // The role is set before any colour, from the row's name, so that lookNamed can later recover
    // the row from the control.
    widget->setProperty(kRoleProperty, QString::fromLatin1(row.name));
    if (row.text.isValid())
        setTextColour(widget, row.text);
    if (row.background.isValid())
        setBackground(widget, row.background);
    // Size and weight are applied together. strongButton, for example, passes size 0 with bold,
    // and the header defines 0 as the control's own size.
    if (row.weight != Weight::keep)
        setFontStyle(widget, row.pixelSize, row.weight == Weight::bold);
    // Alignment reaches only QLabel controls; any other widget given an aligned look keeps its own
    // alignment.
    if (row.alignment != Qt::Alignment())
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setAlignment(row.alignment);
}

void dropLook(QWidget *widget)
{
    // An invalid QVariant removes the dynamic property, so lookNamed no longer finds a row for
    // this control.
    widget->setProperty(kRoleProperty, QVariant());
    // A default palette with auto-fill off lets the control show the colours it inherits again;
    // the font set by applyLook is left as it is.
    widget->setPalette(QPalette());
    widget->setAutoFillBackground(false);
}

void applyHintLook()
{
    // Starts from the current tool-tip palette, so only the base colour changes and every other
    // role keeps its value.
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, Qt::white);
    QToolTip::setPalette(tips);
}

} // namespace tes
