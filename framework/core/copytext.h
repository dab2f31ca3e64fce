#pragma once
// A page copied as text for the patient's record: the date and time, its
// title, then the items it shows in page order (inputs with a value, results
// that show something), one a line, each group of items under its heading,
// and the same as a small HTML table that a word processor pastes as a
// table.
//
// The copy is written for a record that is searched later: units with "/"
// rather than "\", Latin abbreviations in Latin letters even where the page
// types them with their Cyrillic look-alikes ("РаО2" is copied as "PaO2").

#include "framework/core/calc.h"
#include "framework/core/look.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tes {

struct CopyItem {
    enum class Kind { Input, Result };
    Kind kind = Kind::Result;
    QString caption = {};   // what the value is; empty where the value says it (a ticked box)
    QString value = {};     // as shown
    QStringList group = {}; // the captions of the groups it sits in, outermost first
    QString unit = {};      // written after the value (empty: none, or the caption states it)
    QStringList notes = {}; // said after the value in brackets: against its norm, its norm, its points
};

struct CopiedPage {
    QString text;
    QString html;
};

// A caption as a copied line starts with it: one line, without the colons
// (or equals sign) that end it on the page.
QString copyCaption(const QString &caption);

// Whether a control of this look shows what the page works out (a
// conclusion, a total, a share, a calculator value, a reference text), as
// opposed to headings, captions and inputs.
bool showsResult(Look look);

// A result's text as copied: trimmed of the spaces that centre it, a share
// with its percent sign. Empty when the control shows no value ("-" is a
// value the calculation could not work out).
QString resultText(Look look, const QString &shown);

// What a calculator icon says of its value against the norm ("выше нормы",
// "ниже нормы"); empty when it says nothing of it.
QString pictureNote(calc::Picture picture);

// The norm a hint states ("Норма: 70-105 мм.рт.ст." or "Идеальный вес (М:
// 20.7-26.4)"), as a note: "норма: 70-105 мм.рт.ст.". Empty for none.
QString normNote(const QString &normal);

// The points an item is worth, in the page's unit (10: tenths), with the
// Russian word for them: "1 балл", "3 балла", "0 баллов", "2,5 балла".
QString pointsNote(long long points, int unit, QChar sep);

// A text as the record keeps it: "\" between units written "/", and in each
// word that mixes the scripts, or starts with a letter and holds a digit,
// the look-alike letters of the other script replaced: a word whose
// Cyrillic letters all have Latin twins is written in Latin ("РаО2" →
// "PaO2", "Нb" → "Hb"), else one whose Latin letters all have Cyrillic
// twins in Cyrillic ("способноcть"); and the few Latin abbreviations typed
// in look-alikes alone ("рН", "ВЕ", "СРАР") in Latin.
QString forRecord(const QString &text);

// The date and time a copy was made, as its first line: "25.03.2025 14:05".
QString copyStamp(const QDateTime &when);

// The page titled by its screen's and tab's captions, made at `when`; none
// when no result shows anything. Items without a value are left out; a
// group's heading (its captions joined) goes before the first item of each
// run of items in it.
std::optional<CopiedPage> composeCopy(const QStringList &title, const std::vector<CopyItem> &items,
                                      const QDateTime &when);

} // namespace tes
