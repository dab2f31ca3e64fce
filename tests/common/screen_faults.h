#pragma once
// What a screen must never show, whatever the user did: shared by the soak
// and the fuzz targets.

#include <QString>
#include <QStringList>

#include <map>

class QLineEdit;
class QWidget;

namespace tes::test {

// What is wrong on `screen` now, empty when nothing is: "nan" or "inf" in
// any text the program wrote (labels, fields, text boxes; a field that still
// holds the text in `typed` is the user's own), a progress bar or a percent
// value outside 0..100, a message in `messages` that is empty or shows
// "nan"/"inf" outside the user's text it quotes.
QString screenFault(QWidget *screen, const std::map<QLineEdit *, QString> &typed, const QStringList &messages);

} // namespace tes::test
