#pragma once
// A patient's entries taken out of the program: a CSV file that a
// spreadsheet opens as columns, and plain text to paste into a medical
// record. Both list the entries in time order, the earliest first.

#include "framework/core/records.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace tes::records {

// The entry's main result on one line: its first result's caption and text
// ("Сумма баллов: 7"), or the text alone where the result has no caption.
QString mainResult(const Entry &entry);

// One line per entry: date and time, page, main result, separated by tabs,
// each line ending in a line break.
QString listing(std::vector<Entry> entries);

// The CSV file: UTF-8 with a byte order mark (a spreadsheet set up for
// Russian otherwise reads the file in its own single-byte code page), fields
// separated by ";" (the list separator where the decimal separator is a
// comma) and lines by CR LF. A first line holds the patient's label, then a
// header line, then one line per result: date, time, page, result, value
// (the text shown), unit. A field with a quote, a ";" or a line break is
// quoted, its quotes doubled.
QByteArray csv(const QString &label, std::vector<Entry> entries);

// A field as the CSV file writes it.
QString csvField(const QString &text);

} // namespace tes::records
