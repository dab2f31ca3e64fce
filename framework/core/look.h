#pragma once
// The looks of the program's controls, each named by what the control shows
// (a page heading, a result, a verdict on black…). A declaration or a screen
// names a look; the colours and fonts behind each are one row of the table in
// framework/widgets/looks.cpp.

namespace tes {

enum class Look {
    // Headings and captions.
    pageHeading,   // the heading above a page's inputs
    subHeading,    // a page's title or conclusion line, a size smaller
    navyHeading,   // the heading of a calculator or infusion page
    listHeading,   // the heading of a reference list
    levelHeading,  // the heading of a level in a reference list, in alarm red
    listItem,      // a line of a reference list
    strongItem,    // an item or a field in bold
    classItem,     // a class a pointed item describes, larger
    description,   // the text a pointed item describes
    denseCaptions, // an input area of many long captions, in small type
    strongButton,  // a button in bold
    tabButton,     // a tab of a page group whose tabs wrap onto rows
    // Results written by the page kit.
    result,       // a conclusion or a grade
    total,        // a score's total, large and centred
    share,        // a conclusion's percent share
    panelResult,  // a calculator panel's result
    frameHeading, // a calculator frame's heading
    conclusion,   // a conclusion written in words
    // A calculator's conclusion, in a page title's type.
    conclusionLine,
    // Results set off on a dark ground.
    resultOnBlack,
    verdictOnBlack, // a result that warns: red
    totalOnBlack,
    verdictTotalOnBlack,
    stageOnBlack, // the stage a ladder reaches
    resultOnNavy,
    totalOnNavy,
    // A large score coloured by its meaning once it is written.
    scoreFigure,
    scoreAlarm,
    scoreClear,
    normalValue, // the normal value of a pointed measure
    // A note beside a result.
    noteFrame,
    noteText,
    // Fields and boxes the program writes.
    outputOnBlack,
    referenceOnBlack, // normal values to compare with
    valueOnBlack,
    linesOnNavy,
    alarmLinesOnNavy,
    valueLinesOnNavy,
    smallLinesOnNavy,
    memoOnNavy,
    textOnNavy,
    fieldOnNavy,
    signsOnNavy,
    descriptionOnGreen,
    descriptionOnSky,
    descriptionOnWhite,
    readingOnWhite,
    // Fields the user types into on a dark ground.
    inputOnNavy,
    rateInput,
    // An input showing what it cannot take (a selector's text that is no item).
    noSuchItem,
    // Areas.
    navyArea,
    skyPanel,
};

} // namespace tes
