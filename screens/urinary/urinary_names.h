#pragma once
// The urinary screen's controls: one alias per object name.

#include <QString>

namespace tes::kidney::names {

inline const QString form = "Form8";
inline const QString pages = "PageControl1";

// Acute versus exacerbated chronic glomerulonephritis.
inline const QString exacerbationPage = "TabSheet1";
inline const QString exacerbationTitle = "Label1";
inline const QString exacerbationResult = "Label4";
inline const QString exacerbationCalc = "BitBtn1";
inline const QString exacerbationAgain = "BitBtn2";

// Acute glomerulonephritis versus acute pyelonephritis.
inline const QString pyelonephritisPage = "TabSheet2";
inline const QString pyelonephritisTitle = "Label2";
inline const QString pyelonephritisResult = "Label5";
inline const QString pyelonephritisCalc = "BitBtn3";
inline const QString pyelonephritisAgain = "BitBtn4";

// Two sections on one page: acute glomerulonephritis versus acute renal
// failure, and versus congestive kidney.
inline const QString failureStasisPage = "TabSheet3";
inline const QString renalFailureTitle = "Label3";
inline const QString renalFailureResult = "Label6";
inline const QString renalFailureCalc = "BitBtn5";
inline const QString renalFailureAgain = "BitBtn6";
inline const QString stasisSigns = "GroupBox7";
inline const QString stasisResult = "Label7";
inline const QString stasisCalc = "BitBtn7";
inline const QString stasisAgain = "BitBtn8";

// The four forms of chronic glomerulonephritis.
inline const QString formsPage = "TabSheet4";
inline const QString formsTitle = "Label8";
inline const QString formsResult = "Label9";
inline const QString formsCalc = "BitBtn9";
inline const QString formsAgain = "BitBtn10";

// Chronic glomerulonephritis versus chronic pyelonephritis.
inline const QString chronicPage = "TabSheet5";
inline const QString chronicTitle = "Label10";
inline const QString chronicResult = "Label11";
inline const QString chronicCalc = "BitBtn11";
inline const QString chronicAgain = "BitBtn12";

} // namespace tes::kidney::names
